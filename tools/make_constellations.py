#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the constellation templates (templates/objects/NNN.json under assets/) and the notice of
the star data they come from: the real figures from the star lists that
tools/celestial/extract_star_lists.js took from the d3-celestial star maps
(tools/celestial/real_figures.json), the invented ones from tools/celestial/invented_figures.json.
Each star list is scaled to the template size and becomes lines and touchable stars. The output
is committed."""

import json
import math
import os

import generated_files

GENERATOR = generated_files.generator_name(__file__)
CELESTIAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "celestial")

# Drawn size of a star of each band and its sprite, canvas units.
STAR_LOOK = {"L": (64, "objects/seiza/star_l"), "M": (46, "objects/seiza/star_m"), "S": (32, "objects/seiza/star_s")}
# Every star is a touch target of at least 120 x 120 canvas units for small fingers.
COLLIDER_RADIUS = 60
# The longest side of a figure's star centres, canvas units.
FIGURE_EXTENT = 560
LINE_THICKNESS = 8
LINE_SPRITE = "objects/seiza/line"
# Local sounds 0, 1, 2 (large, medium, small star hit): the soft, bright and tiny star chimes, a
# C major chord from low to high, so any run through a figure plays a little tune; then 3, the
# twinkle a touched star answers with.
SOUNDS = ["obj_star_chime_l", "obj_star_chime_m", "obj_star_chime_s", "obj_star_twinkle"]


def read_json(name):
    with open(os.path.join(CELESTIAL, name), encoding="utf-8") as f:
        return json.load(f)


def half_up(value):
    """Rounds to the nearest whole number, halves upwards (the rounding the figures were made with)."""
    whole = math.floor(value)
    return whole + 1 if value - whole >= 0.5 else whole


def tenths(value):
    return half_up(value * 10) / 10


def plain_number(value):
    """A whole float as an int, so the files read 12 rather than 12.0 (and never -0)."""
    return int(value) if isinstance(value, float) and value.is_integer() else value


def fitted(stars):
    """The stars centred and scaled so that their longest side is FIGURE_EXTENT."""
    xs, ys = [s[0] for s in stars], [s[1] for s in stars]
    scale = FIGURE_EXTENT / max(max(xs) - min(xs), max(ys) - min(ys))
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    return [(tenths((x - cx) * scale), tenths((y - cy) * scale), band) for x, y, band in stars]


def star_names(stars):
    """Names by band, numbered from 1 within each band: StarL1, StarM1, StarS1, StarS2, ..."""
    count = {band: 0 for band in STAR_LOOK}
    names = []
    for _, _, band in stars:
        count[band] += 1
        names.append(f"Star{band}{count[band]}")
    return names


def line_node(a, b, name_a, name_b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    return {"name": f"Line_{name_a}_{name_b}",
            "pos": [plain_number(tenths((a[0] + b[0]) / 2)), plain_number(tenths((a[1] + b[1]) / 2))],
            "size": [plain_number(tenths(math.hypot(dx, dy))), LINE_THICKNESS],
            "rot": plain_number(half_up(math.atan2(dy, dx) * 180 / math.pi * 100) / 100),
            "components": [{"type": "Image", "sprite": LINE_SPRITE, "raycastTarget": False}]}


def star_node(star, name):
    x, y, band = star
    size, sprite = STAR_LOOK[band]
    return {"name": name, "pos": [plain_number(x), plain_number(y)], "size": [size, size],
            "components": [{"type": "Image", "sprite": sprite, "raycastTarget": False},
                           {"type": "CircleCollider", "radius": COLLIDER_RADIUS}]}


def template(no, figure):
    """A figure's template: lines first, so the stars are drawn over them."""
    stars = fitted(figure["stars"])
    names = star_names(stars)
    margin = STAR_LOOK["L"][0]
    width = max(abs(s[0]) for s in stars) * 2 + margin
    height = max(abs(s[1]) for s in stars) * 2 + margin
    return {"name": f"{no:03d}", "size": [half_up(width), half_up(height)],
            "components": [{"type": "Constellation", "sizeRect": ".",
                            "sounds": SOUNDS}],
            "children": [line_node(stars[i], stars[j], names[i], names[j]) for i, j in figure["lines"]]
            + [star_node(s, n) for s, n in zip(stars, names)]}


def notice(real, numbers):
    files = " ".join(f"{no:03d}.json" for no in numbers)
    return (f"The star positions, magnitudes and figure lines of the constellation templates\n{files}\n"
            f"in this folder were taken from the data of {real['source']}\n"
            f"by tools/celestial/extract_star_lists.js and tools/make_constellations.py; the data is\n"
            f"distributed under this licence:\n\n" + "\n".join(real["licence"]) + "\n")


def outputs():
    real = read_json("real_figures.json")
    invented = read_json("invented_figures.json")
    real_numbers = sorted(int(no) for no in real["figures"])
    figures = {int(no): f for no, f in real["figures"].items()}
    figures.update({int(no): f for no, f in invented["figures"].items()})
    files = {f"templates/objects/{no:03d}.json":
             generated_files.json_text(template(no, figures[no]), GENERATOR, indent=1)
             for no in sorted(figures)}
    files["templates/objects/constellations_LICENSE.txt"] = notice(real, real_numbers)
    return files


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
