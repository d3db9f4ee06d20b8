#!/usr/bin/env python3
"""The layering check finds each kind of fault in a small made-up tree, and passes a sound one."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check_layers.py")

LIBRARIES = """\
wl_engine_core engine/core:
wl_quiz rules/quiz: wl_engine_core
wl_level rules/level: wl_quiz wl_engine_core
wl_level_components components/level: wl_level
wl_scenes scenes: wl_level_components
"""

SOUND = {
    "engine/core/Log.h": "",
    "rules/quiz/Question.h": '#include "engine/core/Log.h"\n',
    "rules/level/LevelDef.h": '#include "rules/quiz/Question.h"\n',
    "rules/level/LevelDef.cpp": '#include "rules/level/LevelDef.h"\n#include <vector>\n',
    "components/level/GameLevel.h": '#include "rules/level/LevelDef.h"\n',
    "scenes/GameScene.cpp": '#include "components/level/GameLevel.h"\n',
}

CASES = [
    # (what is changed, a text the report must hold)
    ({"engine/core/Log.h": '#include "rules/quiz/Question.h"\n'},
     'engine/core/Log.h: upward include of "rules/quiz/Question.h" (engine wl_engine_core -> rules wl_quiz)'),
    ({"rules/level/LevelDef.h": '#include "components/level/GameLevel.h"\n'},
     'rules/level/LevelDef.h: upward include of "components/level/GameLevel.h" (rules wl_level -> components wl_level_components)'),
    ({"rules/quiz/Question.h": '#include "rules/level/LevelDef.h"\n'},
     'rules/quiz/Question.h: includes "rules/level/LevelDef.h" but wl_quiz does not depend on wl_level'),
    ({"rules/quiz/LevelDef.cpp": '#include "rules/level/LevelDef.h"\n'},
     "rules/quiz/LevelDef.cpp: its header rules/level/LevelDef.h lives in another folder"),
    ({"rules/menu/Menu.h": ""}, "rules/menu/Menu.h: in no library's folder"),
]


def run(files, libraries=LIBRARIES):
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
    code, out = run(SOUND)
    if code != 0:
        print(f"a sound tree fails the check:\n{out}")
        failures += 1
    for change, expected in CASES:
        code, out = run({**SOUND, **change})
        if code != 1 or expected not in out:
            print(f"expected exit 1 and '{expected}', got {code}:\n{out}")
            failures += 1
    code, out = run(SOUND, LIBRARIES.replace("wl_quiz rules/quiz: wl_engine_core", "wl_quiz rules/quiz: wl_engine_core wl_level_components"))
    if code != 1 or "library cycle: wl_level -> wl_quiz -> wl_level_components -> wl_level" not in out:
        print(f"a declared cycle is not reported, got {code}:\n{out}")
        failures += 1
    print(f"layering check: {len(CASES) + 2 - failures} of {len(CASES) + 2} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
