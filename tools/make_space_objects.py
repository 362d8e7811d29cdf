#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the art, templates and sound recipes of the weather clouds (17, 18, 20), the vehicles
(14, 15, 16) and the aliens (21, 22, 34-53): art/objects/{cloud,vehicle,alien}/*.svg,
templates/objects/NNN.json and audio/*.json under assets/. The templates name their sounds by
the clips' names; the loader checks that each one exists. The output is committed."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "space_objects"))
sys.path.insert(0, HERE)

import aliens  # noqa: E402
import clouds  # noqa: E402
import generated_files  # noqa: E402
import vehicles  # noqa: E402

GENERATOR = generated_files.generator_name(__file__)


def json_text(value):
    return generated_files.json_text(value, GENERATOR, indent=1, ensure_ascii=False)


def outputs():
    art = {}
    templates = {}
    recipes = {}
    for family in (clouds, vehicles):
        art.update(family.art())
        templates.update(family.templates())
        recipes.update(family.recipes())
    alien_art, alien_templates, alien_recipes = aliens.build()
    art.update(alien_art)
    templates.update(alien_templates)
    recipes.update(alien_recipes)
    files = {f"art/{name}.svg": generated_files.marked_svg(svg, GENERATOR) for name, svg in art.items()}
    files.update({f"templates/objects/{no:03d}.json": json_text(t) for no, t in templates.items()})
    files.update({f"audio/{name}.json": json_text(recipe) for name, recipe in recipes.items()})
    return files


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
