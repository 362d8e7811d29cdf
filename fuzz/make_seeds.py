#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the seed corpus of every fuzz target from what the repository already holds (scenes,
templates, recipes, scenarios, settings, catalog texts), one folder per target under OUT.
JPEG seeds come from the jpeg_seeds program, which the caller runs itself."""
import glob
import json
import os
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def files(pattern):
    return sorted(glob.glob(os.path.join(ROOT, pattern), recursive=True))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def walk(value):
    """Every object and list inside a JSON value, the value first."""
    yield value
    children = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    for child in children:
        yield from walk(child)


def json_parts(paths, wanted):
    """The parts of the JSON files that `wanted` picks out, each as its own text, without repeats."""
    seen = set()
    for path in paths:
        for part in walk(json.loads(read(path))):
            picked = wanted(part)
            if picked is None:
                continue
            text = json.dumps(picked, ensure_ascii=False, sort_keys=True)
            if text not in seen:
                seen.add(text)
                yield text.encode()


def particle_settings(part):
    if isinstance(part, dict) and part.get("type") == "ParticleEmitter" and "settings" in part:
        return part["settings"]
    return None


def curve_or_gradient(part):
    if isinstance(part, dict) and isinstance(part.get("keys"), list):
        return part
    return None


def marked_texts():
    """The catalog's Japanese names and the tips with their reading aids."""
    seen = set()
    for path in files("po/*.po"):
        for text in re.findall(r'"([^"\n]*\[[^"\n]*:[^"\n]*\][^"\n]*)"', read(path).decode()):
            if text not in seen:
                seen.add(text)
                yield text.encode()


def remote_answers():
    yield json.dumps({
        "Interstitial_retryInterval": 50, "ReviewRequest_iosUseApi": True, "AdaptiveBanner_on": True,
        "PictureBookButton_on": False, "TrackingPermissionDialog_on": False,
        "TrackingPermissionDialog_type": 0, "TrackingPermissionDialog_startCount": 2,
        "CommonDialog_contents": json.dumps({
            "isDisplay": True, "caption": "おしらせ", "button1Text": "OK", "button1Type": 1,
            "button1Url": "https://example.org/", "button2Text": "", "button2Type": 0}),
    }).encode()
    yield b'{"Interstitial_retryInterval": -1, "CommonDialog_contents": "[1]", "unknown": null}'


def picture_names():
    yield b"PIC_V02_240501134501_016000036000.jpg"
    yield b"PIC_V02_240501134501_.jpg"
    yield b"PIC_V02_991231235959_114009000000021001.jpg"


def config_files():
    """Settings files as lock file, NUL, user file."""
    for path in files("tests/fixtures/settings/**/*.conf"):
        yield read(path)
        yield b"lang=ja\nfullscreen\n\0" + read(path)
    yield b"offline\nads=none\nparental_gate=on\n\0offline=0\nads=house\nwindowed=yes\nwindow=800x600\n"


def cache_entries():
    """A raster of 4 × 2 ARGB pixels (format, width, height, folded words) and a short clip."""
    argb8888 = 0x16362004
    words = [0x80000005, 0xff0b1033, 3, 0xffffffff, 0xff2b2140, 0xff1d2b6e]
    yield b"\0" + struct.pack("<3I", argb8888, 4, 2) + struct.pack("<%dI" % len(words), *words)
    samples = [0, 1000, -1000, 32767, -32768, 0]
    clip = b"PLSYNCLP" + struct.pack("<IQIIQ", 1, 42, 44100, 2, len(samples)) + struct.pack("<%dh" % len(samples), *samples)
    yield b"\1" + clip + b"\0" * 8


def message_catalogs():
    """Every translation compiled by msgfmt, as the game reads it, and in the other byte order."""
    import subprocess
    for path in files("po/*.po"):
        for endianness in ["little", "big"]:
            yield subprocess.run(["msgfmt", f"--endianness={endianness}", "-o", "-", path],
                                 check=True, capture_output=True).stdout


def stored_values():
    """A first start's ticks, a usage hit's local time, a book date, a window size, a safe area."""
    for text in ["5247671837043123456", "20240501134501123", "240501134501", "800x600", "0,44,0,34"]:
        yield text.encode()


SEEDS = {
    "picture_name_fuzz": picture_names,
    "prefs_file_fuzz": lambda: [b'{"SE": 0, "BGM": -1, "FROMSCENENO": "s01_Title", "DICOPENFLAG": 1}', b"{}"],
    "ruby_markup_fuzz": marked_texts,
    "scene_file_fuzz": lambda: (read(p) for p in files("assets/scenes/*.json")),
    "template_file_fuzz": lambda: (read(p) for p in files("assets/templates/**/*.json")),
    "scenario_script_fuzz": lambda: (read(p) for p in files("tests/**/scenarios/**/*.json")),
    "config_file_fuzz": config_files,
    "remote_answer_fuzz": remote_answers,
    "synth_recipe_fuzz": lambda: (read(p) for p in files("assets/audio/*.json")),
    "particle_settings_fuzz": lambda: json_parts(files("assets/templates/**/*.json"), particle_settings),
    "cache_files_fuzz": cache_entries,
    "stored_values_fuzz": stored_values,
    "message_catalog_fuzz": message_catalogs,
    "catalog_file_fuzz": lambda: [read(p) for p in files("assets/catalog/*.jsonl")],
    "curve_field_fuzz": lambda: json_parts(files("assets/templates/**/*.json") + files("assets/scenes/*.json"),
                                           curve_or_gradient),
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_seeds.py OUT")
    out = sys.argv[1]
    for target, seeds in SEEDS.items():
        folder = os.path.join(out, target)
        os.makedirs(folder, exist_ok=True)
        count = 0
        for count, seed in enumerate(seeds(), 1):
            with open(os.path.join(folder, "seed-%04d" % count), "wb") as f:
                f.write(seed)
        print("%s: %d seeds" % (target, count))


if __name__ == "__main__":
    main()
