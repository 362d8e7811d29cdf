#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the art, templates and sound recipes of the weather clouds (17, 18, 20), the vehicles
(14, 15, 16) and the aliens (21, 22, 34-53): assets/art/objects/{cloud,vehicle,alien}/*.svg,
assets/templates/objects/NNN.json and assets/audio/*.json. The space objects name their sounds by
their number in the game scene's clip table (tools/make_game_scene.py). Run from the repository
root; the output is committed."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "space_objects"))
sys.path.insert(0, HERE)

import aliens  # noqa: E402
import clouds  # noqa: E402
import vehicles  # noqa: E402
from make_game_scene import FIRST_OBJECT_CLIP, OBJECT_CLIPS  # noqa: E402


def clip(name):
    if name not in OBJECT_CLIPS:
        sys.exit(f"{name} is not in the game scene's clip table (tools/make_game_scene.py OBJECT_CLIPS)")
    return FIRST_OBJECT_CLIP + OBJECT_CLIPS.index(name)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path, value):
    write(path, json.dumps(value, indent=1, ensure_ascii=False) + "\n")


def main():
    art = {}
    templates = {}
    recipes = {}
    for family in (clouds, vehicles):
        art.update(family.art())
        templates.update(family.templates(clip))
        recipes.update(family.recipes())
    alien_art, alien_templates, alien_recipes = aliens.build(clip)
    art.update(alien_art)
    templates.update(alien_templates)
    recipes.update(alien_recipes)
    for name, svg in art.items():
        write(os.path.join("assets", "art", name + ".svg"), svg)
    for no, t in templates.items():
        write_json(os.path.join("assets", "templates", "objects", f"{no:03d}.json"), t)
    for name, recipe in recipes.items():
        write_json(os.path.join("assets", "audio", name + ".json"), recipe)
    print(f"{len(art)} pictures, {len(templates)} templates, {len(recipes)} recipes")


if __name__ == "__main__":
    main()
