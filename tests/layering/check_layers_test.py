#!/usr/bin/env python3
"""The layering check finds each kind of fault in a small made-up tree, and passes a sound one."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check_layers.py")

LIBRARIES = """\
wl_engine_core engine/core:
wl_map rules/map: wl_engine_core
wl_level rules/level: wl_engine_core
wl_quiz rules/quiz: wl_level wl_engine_core
wl_map_components components/map: wl_quiz
wl_level_components components/level: wl_map_components wl_quiz
wl_scenes scenes: wl_level_components
"""

SOUND = {
    "engine/core/Log.h": "",
    "rules/map/MapAsset.h": '#include "engine/core/Log.h"\n',
    "rules/level/LevelEntry.h": '#include "engine/core/Log.h"\n',
    "rules/level/LevelEntry.cpp": '#include "rules/level/LevelEntry.h"\n#include <vector>\n',
    # A component may be named in a comment or a text; code names only the place.
    "rules/quiz/Question.h": '#include "rules/level/LevelEntry.h"\n'
                             '// The MarkerControl of its place is found by the quiz.\n'
                             'const char* kWho = "MarkerControl";\nstruct QuestionPlace {};\n',
    "components/map/MarkerControl.h": '#include "rules/quiz/Question.h"\nclass MarkerControl : public Component {\n};\n',
    "components/level/GameLevel.h": '#include "components/map/MarkerControl.h"\n',
    "scenes/GameScene.cpp": '#include "components/level/GameLevel.h"\n',
}

CASES = [
    # (what is changed, the libraries (None: as above), a text the report must hold)
    ({"engine/core/Log.h": '#include "rules/quiz/Question.h"\n'}, None,
     'engine/core/Log.h: upward include of "rules/quiz/Question.h" (engine wl_engine_core -> rules wl_quiz)'),
    ({"rules/level/LevelEntry.h": '#include "components/level/GameLevel.h"\n'}, None,
     'rules/level/LevelEntry.h: upward include of "components/level/GameLevel.h" '
     '(rules wl_level -> components wl_level_components)'),
    # The folder order holds whatever CMake says: here wl_level is declared over wl_quiz.
    ({"rules/level/LevelEntry.h": '#include "rules/quiz/Question.h"\n',
      "rules/quiz/Question.h": '#include "engine/core/Log.h"\n'},
     LIBRARIES.replace("wl_level rules/level: wl_engine_core", "wl_level rules/level: wl_quiz wl_engine_core")
              .replace("wl_quiz rules/quiz: wl_level wl_engine_core", "wl_quiz rules/quiz: wl_engine_core"),
     'rules/level/LevelEntry.h: upward folder include of "rules/quiz/Question.h" '
     '(rules/level, rank 1 -> rules/quiz, rank 2)'),
    ({"rules/level/LevelEntry.h": '#include "rules/map/MapAsset.h"\n'},
     LIBRARIES.replace("wl_level rules/level: wl_engine_core", "wl_level rules/level: wl_map wl_engine_core"),
     'rules/level/LevelEntry.h: sideways folder include of "rules/map/MapAsset.h" '
     '(rules/level, rank 1 -> rules/map, rank 1)'),
    ({"rules/quiz/Question.h": 'class MarkerControl;\nstruct Question { Ref<MarkerControl> marker; };\n'}, None,
     "rules/quiz/Question.h: names the component type MarkerControl (components/map/MarkerControl.h)"),
    ({"rules/quiz/Question.h": '#include "rules/map/MapAsset.h"\n'}, None,
     'rules/quiz/Question.h: includes "rules/map/MapAsset.h" but wl_quiz does not depend on wl_map'),
    ({"rules/quiz/LevelEntry.cpp": '#include "rules/level/LevelEntry.h"\n'}, None,
     "rules/quiz/LevelEntry.cpp: its header rules/level/LevelEntry.h lives in another folder"),
    ({"rules/menu/Menu.h": ""}, None, "rules/menu/Menu.h: in no library's folder"),
    ({"rules/lists/List.h": '#include "engine/core/Log.h"\n'}, LIBRARIES + "wl_lists rules/lists: wl_engine_core\n",
     "rules/lists: a library folder with no place in the folder order"),
    ({}, LIBRARIES.replace("wl_level rules/level: wl_engine_core", "wl_level rules/level: wl_engine_core wl_level_components"),
     "library cycle: wl_level -> wl_level_components -> wl_map_components -> wl_quiz -> wl_level"),
]


def run(files, libraries):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        with open(os.path.join(root, "libraries.txt"), "w", encoding="utf-8") as out:
            out.write(libraries)
        done = subprocess.run([sys.executable, CHECK, os.path.join(root, "src"), os.path.join(root, "libraries.txt")],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = 0
    code, out = run(SOUND, LIBRARIES)
    if code != 0:
        print(f"a sound tree fails the check:\n{out}")
        failures += 1
    for change, libraries, expected in CASES:
        code, out = run({**SOUND, **change}, libraries or LIBRARIES)
        if code != 1 or expected not in out:
            print(f"expected exit 1 and '{expected}', got {code}:\n{out}")
            failures += 1
    print(f"layering check: {len(CASES) + 1 - failures} of {len(CASES) + 1} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
