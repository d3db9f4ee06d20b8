#!/usr/bin/env python3
"""Checks the layering of src/ against the libraries CMake declares.

    tools/check_layers.py SRC_DIR LIBRARIES_FILE

LIBRARIES_FILE is build/wl_libraries.txt, written at configure time: one line per library,
"name folder: dependency dependency ...". A file belongs to the library of the deepest
folder that holds it. The check fails, naming the edge, when
  - the declared libraries depend on each other in a cycle;
  - a file includes a header of a higher layer (engine < rules < components < scenes < app:
    the top folder under src/ names the layer),
    or the engine includes a game header;
  - a file includes a header of a folder that is not below its own in the folder order
    (FOLDER_ORDER: the order of the folders within each layer, kept here apart from CMake,
    so that a wrong DEPS line cannot let an upward include through), or a library folder has
    no place in that order;
  - a file includes a header of a library its own library does not depend on (directly or
    through others), so the include graph never holds an edge CMake does not know;
  - a rules file names a type that a component header defines (rules know no scene part:
    a question names its place, and the components find the marker);
  - a source file's own header (same name) lives in another folder.
Exit code 0 when all holds, 1 with one line per fault otherwise.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
LAYER_NAMES = ["engine", "rules", "components", "scenes", "app"]

# Within a layer a folder includes only folders of a lower rank (docs/architecture.md, the
# folder map). Folders of one rank know nothing of each other.
FOLDER_ORDER = {
    "engine/core": 0,
    "engine/prefs": 1, "engine/anim": 1, "engine/render": 1, "engine/audio": 1,
    "engine/physics": 2,
    "engine/input": 3,
    "engine/ui": 4, "engine/platform": 4,
    "engine/platform/sdl": 5, "engine/platform/web": 5,
    "rules/vocabulary": 0, "rules/documents": 0,
    "rules/map": 1, "rules/edit": 1, "rules/level": 1,
    "rules/quiz": 2, "rules/exam": 2,
    "rules/typing": 3, "rules/review": 3, "rules/share": 3,
    "components/audio": 0, "components/loading": 0, "components/motion": 0,
    "components/map": 1,
    "components/quiz": 2,
    "components/level": 3,
    "components/menu": 4,
    "components/edit": 5,
    "scenes": 0,
    "app": 0, "app/desktop": 1, "app/web": 1,
}

# A type a header defines at the top level: a class or struct with a body, an enumeration,
# an alias.
TYPE_DEFINITION = re.compile(
    r'^(?:class|struct)\s+(\w+)\b[^;]*$|^enum\s+(?:class\s+)?(\w+)\b|^using\s+(\w+)\s*=', re.M)
COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'', re.S)
WORD = re.compile(r'\b[A-Za-z_]\w*\b')


def layer_of(folder):
    """The layer of a folder by its top folder: src/engine, src/rules, src/components, src/scenes, src/app."""
    return LAYER_NAMES.index(folder.split("/")[0])


def read_libraries(path):
    libraries = {}  # folder -> (name, [deps])
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line:
            continue
        head, _, deps = line.partition(":")
        name, folder = head.split()
        libraries[folder] = (name, deps.split())
    return libraries


def find_cycle(graph):
    """A list of names that closes a cycle, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in graph.get(node, ()):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def closure(graph, start):
    seen, todo = set(), [start]
    while todo:
        for nxt in graph.get(todo.pop(), ()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def component_types(src):
    """Type name -> the component header that defines it."""
    types = {}
    for folder, _, files in os.walk(os.path.join(src, "components")):
        for file in sorted(files):
            if not file.endswith(".h"):
                continue
            path = os.path.join(folder, file)
            text = open(path, encoding="utf-8", errors="replace").read()
            for match in TYPE_DEFINITION.finditer(text):
                name = next(group for group in match.groups() if group)
                types.setdefault(name, os.path.relpath(path, src).replace(os.sep, "/"))
    return types


def check(src, libraries):
    faults = []
    graph = {name: deps for name, deps in libraries.values()}
    cycle = find_cycle(graph)
    if cycle:
        faults.append("library cycle: " + " -> ".join(cycle))
    folders = sorted(libraries, key=len, reverse=True)

    def owner(path):  # path relative to src/
        for folder in folders:
            if path.startswith(folder + "/"):
                return folder
        return None

    for folder in sorted(libraries):
        if folder not in FOLDER_ORDER:
            faults.append(f"{folder}: a library folder with no place in the folder order "
                          "(FOLDER_ORDER in tools/check_layers.py)")
    components = component_types(src)
    reach = {name: closure(graph, name) for name in graph}
    for root, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(root, file), src).replace(os.sep, "/")
            mine = owner(rel)
            if mine is None:
                faults.append(f"{rel}: in no library's folder")
                continue
            name = libraries[mine][0]
            text = open(os.path.join(root, file), encoding="utf-8", errors="replace").read()
            if layer_of(mine) == LAYER_NAMES.index("rules"):
                code = COMMENT_OR_TEXT.sub(" ", text)
                for word in sorted({word for word in WORD.findall(code) if word in components}):
                    faults.append(f"{rel}: names the component type {word} ({components[word]})")
            for included in INCLUDE.findall(text):
                theirs = owner(included)
                if theirs is None:
                    if not os.path.exists(os.path.join(root, included)):
                        faults.append(f"{rel}: includes \"{included}\", which is in no library's folder")
                    continue
                if file.endswith(".cpp") and os.path.basename(included)[:-2] == file[:-4] and theirs != mine:
                    faults.append(f"{rel}: its header {included} lives in another folder")
                if theirs == mine:
                    continue
                other = libraries[theirs][0]
                if layer_of(theirs) > layer_of(mine):
                    faults.append(f"{rel}: upward include of \"{included}\" "
                                  f"({LAYER_NAMES[layer_of(mine)]} {name} -> {LAYER_NAMES[layer_of(theirs)]} {other})")
                elif (layer_of(theirs) == layer_of(mine) and mine in FOLDER_ORDER and theirs in FOLDER_ORDER
                      and FOLDER_ORDER[theirs] >= FOLDER_ORDER[mine]):
                    way = "upward" if FOLDER_ORDER[theirs] > FOLDER_ORDER[mine] else "sideways"
                    faults.append(f"{rel}: {way} folder include of \"{included}\" "
                                  f"({mine}, rank {FOLDER_ORDER[mine]} -> {theirs}, rank {FOLDER_ORDER[theirs]})")
                elif other not in reach[name]:
                    faults.append(f"{rel}: includes \"{included}\" but {name} does not depend on {other} "
                                  f"(add it to DEPS in src/{mine}/CMakeLists.txt, or drop the include)")
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    faults = check(argv[1], read_libraries(argv[2]))
    for fault in faults:
        print("layering: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
