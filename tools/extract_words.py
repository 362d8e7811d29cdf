#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes po/plomet.pot, the template of every translation: each word the game shows, from
  - the C++ sources: the literal texts given to Language::translate (xgettext);
  - the scene and template files: every Text's text that holds a letter, and the credits' own
    headings;
  - the catalog: each object's name, in the context "object <no>/<no2>";
  - the desktop entry and the AppStream metainfo (xgettext's own rules for them).

  tools/extract_words.py            write po/plomet.pot
  tools/extract_words.py --print    print it instead
Needs python3 and xgettext/msgcat (Debian's gettext)."""

import glob
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_DIRS = ["engine", "base", "sound", "catalog", "frame", "widgets", "rocket", "objects", "services",
               "book", "game", "workshop", "title", "app"]
CATALOG_ROWS = "assets/catalog/objects.jsonl"
PLAIN_NAME_END = ", without reading aids"
DESKTOP_FILES = ["data/plomet.desktop.in", "data/io.github.plomet.Plomet.metainfo.xml.in"]
HEADER = '''# The words of Plomet, the template every translation starts from (see po/README.md).
# Made by tools/extract_words.py; edit the sources, not this file.
# SPDX-License-Identifier: GPL-3.0-or-later
msgid ""
msgstr ""
"Project-Id-Version: plomet\\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"

'''


def quoted(text):
    """A PO string: escaped, and split after each line break as msgcat writes it."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    parts = escaped.split("\n")
    if len(parts) == 1:
        return f'"{escaped}"'
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join(f'"{line}"' for line in lines)


def entry(msgid, context=None, where=None, note=None):
    out = []
    if note:
        out.append(f"#. {note}")
    if where:
        out.append(f"#: {where}")
    if context:
        out.append(f"msgctxt {quoted(context)}")
    out.append(f"msgid {quoted(msgid)}")
    out.append('msgstr ""')
    return "\n".join(out) + "\n"


def walk(value):
    yield value
    children = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    for child in children:
        yield from walk(child)


def scene_words():
    """(msgid, context, file) of the scene and template files' words."""
    files = sorted(glob.glob(os.path.join(ROOT, "assets/scenes/*.json")) +
                   glob.glob(os.path.join(ROOT, "assets/templates/**/*.json"), recursive=True))
    for path in files:
        rel = os.path.relpath(path, ROOT)
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for part in walk(data):
            if not isinstance(part, dict):
                continue
            if part.get("type") == "Text" and any(c.isalpha() for c in part.get("text", "")):
                yield part["text"], None, rel
            if part.get("type") == "CreditsText":
                for heading in part.get("headings", []):
                    yield heading, "credits", rel


def catalog_names():
    """(msgid, context, file) of every object's name, in catalog order."""
    with open(os.path.join(ROOT, CATALOG_ROWS), encoding="utf-8") as f:
        rows = [json.loads(line) for line in f if line.strip() and not line.startswith("#")]
    for row in rows:
        context = f"object {row['no']}/{row['no2']}"
        yield row["name"], context, CATALOG_ROWS
        if row.get("own_plain_name"):
            yield row["name"], context + PLAIN_NAME_END, CATALOG_ROWS


def run(args):
    # The tools read and write UTF-8 whatever the caller's locale.
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(args, check=True, capture_output=True, text=True, cwd=ROOT, env=env).stdout


def source_words(scratch):
    """The C++ sources' and desktop files' messages, as xgettext finds them (a PO text)."""
    sources = sorted(os.path.relpath(p, ROOT) for d in SOURCE_DIRS
                     for p in glob.glob(os.path.join(ROOT, d, "**/*.[ch]*"), recursive=True)
                     if p.endswith((".cpp", ".h")))
    code = os.path.join(scratch, "code.pot")
    run(["xgettext", "--language=C++", "--from-code=UTF-8", "--keyword=", "--keyword=translate:1,1t",
         "--keyword=translate:1c,2,2t", "--keyword=translatedLater:1", "--add-comments=Translators:", "--add-location=file", "--omit-header",
         "--sort-by-file", "-o", code] + sources)
    desktop = [f for f in DESKTOP_FILES if os.path.exists(os.path.join(ROOT, f))]
    outputs = [code] if os.path.exists(code) else []
    if desktop:
        other = os.path.join(scratch, "desktop.pot")
        run(["xgettext", "--from-code=UTF-8", "--add-location=file", "--omit-header", "-o", other] + desktop)
        if os.path.exists(other):
            outputs.append(other)
    return outputs


def template():
    with tempfile.TemporaryDirectory() as scratch:
        own = os.path.join(scratch, "own.pot")
        seen = set()
        parts = []
        for msgid, context, where in list(scene_words()) + list(catalog_names()):
            if (context, msgid) in seen:
                continue
            seen.add((context, msgid))
            note = "Keep the reading aids' markup [base:reading] where the language has them." \
                if context and context.startswith("object ") else None
            parts.append(entry(msgid, context, where, note))
        with open(own, "w", encoding="utf-8") as f:
            f.write(HEADER + "\n".join(parts))
        # msgcat joins the three in a fixed order and keeps one entry per message.
        merged = run(["msgcat", "--use-first", "--no-wrap", "--add-location=file", own] + source_words(scratch))
    return merged


def main():
    text = template()
    if "--print" in sys.argv:
        sys.stdout.write(text)
        return
    with open(os.path.join(ROOT, "po", "plomet.pot"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
