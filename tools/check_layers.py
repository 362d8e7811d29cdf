#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every include of the program's sources points down its floors.

Each folder may include only itself and the folders its row allows; an include of any other
folder runs up a floor or across to a folder it must not know, and is reported with its file
and line. The table is also checked to be free of circles. docs/ARCHITECTURE.md describes the
floors; this check is what holds them.

    tools/check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

# What each folder may include besides itself, from the bottom floor up.
ALLOWED = {
    "engine": set(),
    "base": {"engine"},
    "sound": {"engine", "base"},
    "catalog": {"engine", "base"},
    "frame": {"engine", "base", "sound"},
    "widgets": {"engine", "base", "sound", "catalog", "frame"},
    "rocket": {"engine", "base", "sound", "catalog", "frame"},
    "objects": {"engine", "base", "sound", "catalog", "frame", "widgets", "rocket"},
    "services": {"engine", "base", "sound", "catalog", "frame", "widgets"},
    # The scenes know the floors below them, not each other; the flight shows the book's
    # research summary, so the game scene may use the book's panel.
    "book": {"engine", "base", "sound", "catalog", "frame", "widgets", "rocket", "objects", "services"},
    "game": {"engine", "base", "sound", "catalog", "frame", "widgets", "rocket", "objects", "services", "book"},
    "workshop": {"engine", "base", "sound", "catalog", "frame", "widgets", "rocket", "objects", "services"},
    "title": {"engine", "base", "sound", "catalog", "frame", "widgets", "rocket", "objects", "services"},
    "app": {"engine", "base", "sound", "catalog", "frame", "widgets", "rocket", "objects", "services",
            "book", "game", "workshop", "title"},
}
# main.cpp starts the game and knows only the composition root.
MAIN_ALLOWED = {"app"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")


def circles(table):
    """Folders that can reach themselves through the table."""
    found = set()
    for start in table:
        seen, todo = set(), list(table[start])
        while todo:
            folder = todo.pop()
            if folder == start:
                found.add(start)
                break
            if folder in seen:
                continue
            seen.add(folder)
            todo.extend(table.get(folder, ()))
    return sorted(found)


def bad_includes(path, allowed, own):
    problems = []
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            folder = match.group(1)
            if folder != own and folder in ALLOWED and folder not in allowed:
                problems.append(f"{path}:{number}: {own or 'main.cpp'} must not include {folder}/ ({line.strip()})")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    os.chdir(root)
    problems = [f"the table has a circle through {folder}/" for folder in circles(ALLOWED)]
    checked = 0
    for folder, allowed in ALLOWED.items():
        for directory, _, files in sorted(os.walk(folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    problems += bad_includes(os.path.join(directory, name), allowed, folder)
                    checked += 1
    if os.path.exists("main.cpp"):
        problems += bad_includes("main.cpp", MAIN_ALLOWED, "")
        checked += 1
    for problem in problems:
        print(problem)
    print(f"{checked} source files checked: {len(problems)} include(s) against the floors")
    return 1 if problems or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
