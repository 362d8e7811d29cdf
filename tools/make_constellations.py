#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the constellation templates (templates/objects/NNN.json under assets/) and the notice of
the star data they come from: the real figures from the star lists that
tools/celestial/extract_star_lists.js took from the d3-celestial star maps
(tools/celestial/real_figures.json), the invented ones from tools/celestial/invented_figures.json.
Each star list is scaled to the template size and becomes lines and touchable stars. A figure
whose few lines alone show nothing a child could name (the compass and the air pump) also gets
a faint picture of the thing it is named for behind its stars (art/objects/constellation/figure_NNN.svg).
The output is committed."""

import json
import math
import os
import sys

import generated_files

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "space_objects"))
from svg import circle, path, picture, polygon  # noqa: E402

GENERATOR = generated_files.generator_name(__file__)
CELESTIAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "celestial")

# Drawn size of a star of each band and its sprite, canvas units.
STAR_LOOK = {"L": (64, "objects/constellation/star_l"), "M": (46, "objects/constellation/star_m"), "S": (32, "objects/constellation/star_s")}
# Every star is a touch target of at least 120 x 120 canvas units for small fingers.
COLLIDER_RADIUS = 60
# The longest side of a figure's star centres, canvas units.
FIGURE_EXTENT = 560
LINE_THICKNESS = 8
LINE_SPRITE = "objects/constellation/line"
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


# --- the pictures behind the figures -----------------------------------------------------------
# Pale and see-through, so that the stars and their lines still lead; drawn in the template's
# units, y up, about the figure's middle.
PICTURE_LINE = "#c8d6ff"
PICTURE_FILL = "#ffffff"


def _along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def _across(a, b, half_width):
    """A sideways offset of half_width from the line a-b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return (-dy / length * half_width, dx / length * half_width)


def _band(a, b, half_a, half_b):
    """The outline of a strip from a to b, half_a wide at a and half_b at b."""
    oa, ob = _across(a, b, half_a), _across(a, b, half_b)
    return [(a[0] + oa[0], a[1] + oa[1]), (b[0] + ob[0], b[1] + ob[1]), (b[0] - ob[0], b[1] - ob[1]),
            (a[0] - oa[0], a[1] - oa[1])]


def compass_picture(stars):
    """A drawing compass: its head and grip at the bright star, a needle leg and a pencil leg."""
    needle, hinge, pencil = (s[:2] for s in stars)
    tips = _along(needle, pencil, 0.5)
    away = math.hypot(hinge[0] - tips[0], hinge[1] - tips[1])
    grip = (hinge[0] + (hinge[0] - tips[0]) / away * 24, hinge[1] + (hinge[1] - tips[1]) / away * 24)
    return [("poly", _band(hinge, _along(hinge, needle, 0.88), 22, 8), PICTURE_FILL, 0.35),
            ("poly", _band(_along(hinge, needle, 0.88), needle, 6, 1), "#e8eeff", 0.8),
            ("poly", _band(hinge, _along(hinge, pencil, 0.62), 22, 14), PICTURE_FILL, 0.35),
            ("poly", _band(_along(hinge, pencil, 0.62), _along(hinge, pencil, 0.86), 15, 15), "#ffd23c", 0.75),
            ("poly", _band(_along(hinge, pencil, 0.86), pencil, 15, 2), "#ffe6b8", 0.75),
            ("circle", (grip, 9), PICTURE_LINE, 0.7),
            ("circle", (hinge, 30), PICTURE_FILL, 0.4),
            ("circle", (hinge, 12), PICTURE_LINE, 0.7)]


def pump_picture(stars):
    """An air pump: its barrel standing on a foot, the handle on top and the hose to a nozzle."""
    nozzle, handle, foot = (s[:2] for s in stars)
    bar = _across(foot, handle, 58)
    # the hose leaves the barrel's top and sags a little on its way to the nozzle
    start = _along(foot, handle, 0.62)
    mid = _along(start, nozzle, 0.5)
    return [("hose", (start, (mid[0], mid[1] - 40), _along(start, nozzle, 0.9)), PICTURE_LINE, 0.6),
            ("poly", _band(foot, _along(foot, handle, 0.7), 30, 30), PICTURE_FILL, 0.35),
            ("poly", _band(_along(foot, handle, -0.02), _along(foot, handle, 0.06), 36, 36), "#ff8aa8", 0.7),
            ("poly", _band((handle[0] - bar[0], handle[1] - bar[1]), (handle[0] + bar[0], handle[1] + bar[1]), 9, 9),
             "#ff8aa8", 0.7),
            ("poly", _band(_along(start, nozzle, 0.9), nozzle, 10, 5), PICTURE_LINE, 0.7)]


FIGURE_PICTURES = {99: compass_picture, 100: pump_picture}


def picture_art(shapes, width, height):
    """The picture's SVG, covering the template's rectangle."""
    def at(p):
        return (p[0] + width / 2, height / 2 - p[1])
    out = []
    for kind, geometry, fill, opacity in shapes:
        if kind == "poly":
            out.append(polygon([at(p) for p in geometry], fill, stroke=PICTURE_LINE, sw=4, opacity=opacity))
        elif kind == "circle":
            (cx, cy), r = at(geometry[0]), geometry[1]
            out.append(circle(cx, cy, r, fill, stroke=PICTURE_LINE, sw=4, opacity=opacity))
        else:
            a, c, b = (at(p) for p in geometry)
            out.append(path(f"M{a[0]:.1f} {a[1]:.1f} Q{c[0]:.1f} {c[1]:.1f} {b[0]:.1f} {b[1]:.1f}",
                            stroke=PICTURE_LINE, sw=14, opacity=opacity))
    return picture((0, 0, width, height), out)


def picture_sprite(no):
    return f"objects/constellation/figure_{no:03d}"


def template(no, figure):
    """A figure's template: its picture, if it has one, then the lines, then the stars over them."""
    stars = fitted(figure["stars"])
    names = star_names(stars)
    margin = STAR_LOOK["L"][0]
    width = max(abs(s[0]) for s in stars) * 2 + margin
    height = max(abs(s[1]) for s in stars) * 2 + margin
    size = [half_up(width), half_up(height)]
    behind = []
    if no in FIGURE_PICTURES:
        behind.append({"name": "Picture", "pos": [0, 0], "size": size,
                       "components": [{"type": "Image", "sprite": picture_sprite(no), "raycastTarget": False}]})
    return {"name": f"{no:03d}", "size": size,
            "components": [{"type": "Constellation", "sizeRect": ".",
                            "sounds": SOUNDS}],
            "children": behind + [line_node(stars[i], stars[j], names[i], names[j]) for i, j in figure["lines"]]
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
    for no, draw in FIGURE_PICTURES.items():
        t = template(no, figures[no])
        art = picture_art(draw(fitted(figures[no]["stars"])), *t["size"])
        files[f"art/{picture_sprite(no)}.svg"] = generated_files.marked_svg(art, GENERATOR)
    return files


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
