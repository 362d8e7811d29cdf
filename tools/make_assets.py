#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes every generated asset: runs each generator of tools/ and writes what they make into the
repository's assets/ (or into --out DIR). A file there that carries a generator's marker but that
no generator makes any more is removed, so the folder ends as a run from a clean tree leaves it.

  tools/make_assets.py [--out DIR]
  tools/make_assets.py --check --out SCRATCH

--check makes everything into the scratch folder instead, compares it with the committed assets,
names every file that differs (and its generator), removes the scratch folder and exits 1 when
anything differs. Needs only python3."""

import argparse
import difflib
import importlib
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generated_files  # noqa: E402

# Every generator, each a module of tools/ with an outputs() function. Each builds its files
# from code and committed data alone, never from another generator's files, so the order is
# free; it is kept as the data flows: the rocket parts that the workshop shows first.
GENERATORS = ["make_rocket_art", "make_game_scene", "make_space_objects", "make_constellations",
              "make_title_art", "make_title_scene", "make_book_scene", "make_plain_scenes",
              "make_workshop_scenes"]


def generate():
    """{path under assets/: (generator, text)} of every generator's files."""
    made = {}
    for module_name in GENERATORS:
        module = importlib.import_module(module_name)
        generator = generated_files.generator_name(module.__file__)
        for rel, text in module.outputs().items():
            if rel in made:
                sys.exit(f"{rel} is made by both {made[rel][0]} and {generator}")
            made[rel] = (generator, text)
    return made


def marked_files(root):
    """{path under root: generator} of the files there that carry a generator's marker."""
    found = {}
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            generator = generated_files.marker_of(path)
            if generator:
                found[os.path.relpath(path, root).replace(os.sep, "/")] = generator
    return found


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def first_difference(committed, generated):
    """The first changed lines of a file, as a short unified diff."""
    diff = difflib.unified_diff(committed.decode("utf-8", "replace").splitlines(),
                                generated.decode("utf-8", "replace").splitlines(),
                                "committed", "generated", n=0, lineterm="")
    lines = list(diff)[2:8]
    return "\n".join("      " + line[:160] for line in lines)


def stale_files(made, root):
    """Files under root that carry a marker but that no generator makes now: {path: generator}."""
    return {rel: generator for rel, generator in marked_files(root).items() if rel not in made}


def differences(made, generated_root, committed_root):
    """Every way the committed assets disagree with what the generators made into
    generated_root: a list of (generator, path, what), sorted by generator and path."""
    found = []
    for rel, (generator, _) in made.items():
        generated = read_bytes(os.path.join(generated_root, rel))
        committed = read_bytes(os.path.join(committed_root, rel))
        if committed is None:
            found.append((generator, rel, "is made but not committed"))
        elif committed != generated:
            found.append((generator, rel, "differs from what its generator makes:\n"
                          + first_difference(committed, generated)))
    for rel, generator in stale_files(made, committed_root).items():
        found.append((generator, rel, "carries the marker of a generator that no longer makes it"))
    return sorted(found)


def report(found):
    generator = None
    for gen, rel, what in found:
        if gen != generator:
            generator = gen
            print(f"{gen}:")
        print(f"  assets/{rel} {what}")
    print(f"{len(found)} generated file(s) out of date: edit the generator, not the file, "
          f"then run tools/make_assets.py and commit what it writes")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", help="the asset folder to write into (default: assets/)")
    parser.add_argument("--check", action="store_true",
                        help="make into the scratch folder --out, compare with assets/ and remove the folder")
    args = parser.parse_args()
    if args.check and not args.out:
        parser.error("--check needs a scratch folder: --out DIR")
    out = os.path.abspath(args.out or generated_files.ASSETS)
    if args.check and os.path.realpath(out) == os.path.realpath(generated_files.ASSETS):
        parser.error("--check needs a scratch folder other than assets/")

    made = generate()
    if args.check:
        shutil.rmtree(out, ignore_errors=True)
        try:
            generated_files.write_files(out, {rel: text for rel, (_, text) in made.items()})
            found = differences(made, out, generated_files.ASSETS)
        finally:
            shutil.rmtree(out, ignore_errors=True)
        if found:
            report(found)
            return 1
        print(f"all {len(made)} generated files match their generators")
        return 0

    generated_files.write_files(out, {rel: text for rel, (_, text) in made.items()})
    for rel, generator in sorted(stale_files(made, out).items()):
        os.remove(os.path.join(out, rel))
        print(f"removed {rel}: {generator} no longer makes it")
    print(f"wrote {len(made)} generated files into {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
