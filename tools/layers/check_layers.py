#!/usr/bin/env python3
"""Checks that the top-level folders form layers.

Fails (exit 1, one line per problem) when
  - the includes between top-level folders form a cycle,
  - the links between the folders' libraries (target_link_libraries of tw_*
    targets in each folder's CMakeLists.txt files) form a cycle,
  - platform/ includes a game folder (any other top-level folder), or
  - a game folder includes app/.
The layer graph itself is written in README.md (developer section).

    check_layers.py [ROOT]      ROOT defaults to the checkout holding this file
"""

import collections
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/', re.M)
LINK = re.compile(r"target_link_libraries\s*\(\s*(\S+)([^)]*)\)", re.S)
LIBRARY = re.compile(r"add_library\s*\(\s*(\S+)")
# Folders that are programs or checks around the game, not layers of it.
NOT_GAME = {"platform", "app", "tests", "bench", "fuzz", "tools", "scripts", "docs", "assets"}


def top_folders(root):
    return sorted(d for d in os.listdir(root)
                  if os.path.isdir(os.path.join(root, d)) and not d.startswith(".") and d != "build")


def files_under(root, folder, predicate):
    for where, dirs, files in os.walk(os.path.join(root, folder)):
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        for name in sorted(files):
            if predicate(name):
                yield os.path.join(where, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def include_edges(root, folders):
    """folder -> {included folder: first file that includes it}"""
    edges = collections.defaultdict(dict)
    for folder in folders:
        for path in files_under(root, folder, lambda n: n.endswith(SOURCE_SUFFIXES)):
            for target in INCLUDE.findall(read(path)):
                if target in folders and target != folder:
                    edges[folder].setdefault(target, os.path.relpath(path, root))
    return edges


def link_edges(root, folders):
    """folder -> {linked folder: CMakeLists.txt that links it}, for tw_* libraries"""
    owner, links = {}, []
    for folder in folders:
        for path in files_under(root, folder, lambda n: n == "CMakeLists.txt"):
            text = re.sub(r"#.*", "", read(path))
            for target in LIBRARY.findall(text):
                owner[target] = folder
            for target, rest in LINK.findall(text):
                for used in re.findall(r"\$\{lib\}|\btw_\w+", rest):
                    links.append((folder, target, used, os.path.relpath(path, root)))
            # `foreach(lib tw_a tw_b) ... target_link_libraries(x ${lib})` links every listed library.
            for names, body in re.findall(r"foreach\s*\(\s*lib\s+([^)]*)\)(.*?)endforeach", text, re.S):
                for target, rest in LINK.findall(body):
                    if "${lib}" in rest:
                        links += [(folder, target, used, os.path.relpath(path, root)) for used in names.split()]
    edges = collections.defaultdict(dict)
    for folder, _, used, path in links:
        if used in owner and owner[used] != folder:
            edges[folder].setdefault(owner[used], path)
    return edges


def cycles(edges, folders):
    """Each cycle once, as a list of folders starting at its smallest name."""
    found, state, stack = set(), {}, []

    def visit(u):
        state[u] = "open"
        stack.append(u)
        for v in sorted(edges.get(u, {})):
            if state.get(v) == "open":
                loop = stack[stack.index(v):]
                start = loop.index(min(loop))
                found.add(tuple(loop[start:] + loop[:start]))
            elif v not in state:
                visit(v)
        stack.pop()
        state[u] = "done"

    for folder in folders:
        if folder not in state:
            visit(folder)
    return sorted(found)


def describe(loop, edges):
    steps = [f"{a} -> {b} ({edges[a][b]})" for a, b in zip(loop, loop[1:] + loop[:1])]
    return ", ".join(steps)


def problems(root):
    folders = top_folders(root)
    includes = include_edges(root, folders)
    links = link_edges(root, folders)
    out = []
    for loop in cycles(includes, folders):
        out.append("include cycle: " + describe(list(loop), includes))
    for loop in cycles(links, folders):
        out.append("link cycle: " + describe(list(loop), links))
    for target, path in sorted(includes.get("platform", {}).items()):
        out.append(f"platform/ includes {target}/ ({path}); the engine knows no game folder")
    for folder in folders:
        if folder not in NOT_GAME and "app" in includes.get(folder, {}):
            out.append(f"{folder}/ includes app/ ({includes[folder]['app']}); no game folder includes the program")
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    found = problems(root)
    for line in found:
        print(line)
    if not found:
        print("the top-level folders form layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
