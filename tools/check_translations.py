#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations in po/: the template is what tools/extract_words.py makes from the
sources today; each <code>.po compiles (msgfmt --check), translates every message of the
template and nothing else, marks none fuzzy, and keeps each message's placeholders ({name})
as the original has them. Names every problem and exits 1 when there is one.

  tools/check_translations.py [PO_FOLDER]"""

import glob
import json
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import extract_words  # noqa: E402

PLACEHOLDER = re.compile(r"\{[A-Za-z_]+\}")


def messages(text):
    """{(context, msgid): (msgstr, fuzzy)} of a PO text, the header left out."""
    found = {}
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, current, fuzzy = {}, None, False
        for line in block.splitlines():
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            if line.startswith("#"):
                continue
            m = re.match(r'(msgctxt|msgid|msgstr) (".*")$', line)
            if m:
                current = m.group(1)
                fields[current] = json.loads(m.group(2))
            elif line.startswith('"') and current:
                fields[current] += json.loads(line)
        if fields.get("msgid"):
            found[(fields.get("msgctxt"), fields["msgid"])] = (fields.get("msgstr", ""), fuzzy)
    return found


def describe(key):
    context, msgid = key
    return (f"[{context}] " if context else "") + json.dumps(msgid, ensure_ascii=False)


def check(folder):
    problems = []
    template_path = os.path.join(folder, "plomet.pot")
    with open(template_path, encoding="utf-8") as f:
        committed = f.read()
    if committed != extract_words.template():
        problems.append(f"{template_path}: not what the sources hold now; run tools/extract_words.py")
    originals = messages(committed)
    for path in sorted(glob.glob(os.path.join(folder, "*.po"))):
        run = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path], capture_output=True, text=True,
                             env=dict(os.environ, LC_ALL="C.UTF-8"))
        if run.returncode != 0:
            problems.append(f"{path}: msgfmt --check refuses it:\n{run.stderr.strip()}")
        with open(path, encoding="utf-8") as f:
            translated = messages(f.read())
        for key in originals:
            if key not in translated:
                problems.append(f"{path}: no translation of {describe(key)}")
                continue
            words, fuzzy = translated[key]
            if not words:
                problems.append(f"{path}: {describe(key)} is not translated")
            elif fuzzy:
                problems.append(f"{path}: {describe(key)} is marked fuzzy")
            elif sorted(PLACEHOLDER.findall(words)) != sorted(PLACEHOLDER.findall(key[1])):
                problems.append(f"{path}: {describe(key)} has the placeholders "
                                f"{sorted(PLACEHOLDER.findall(words))}, the original "
                                f"{sorted(PLACEHOLDER.findall(key[1]))}")
        for key in translated:
            if key not in originals:
                problems.append(f"{path}: {describe(key)} is not in the template any more")
    return problems


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(extract_words.ROOT, "po")
    problems = check(folder)
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
