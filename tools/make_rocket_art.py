#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the rocket art (assets/art/rockets/*.svg) and the rocket templates
(assets/templates/rockets/*.json): two ready-made rockets and three custom bodies, each body
with four wing and four skirt variants that fit its outline.

Every part is drawn in one shared 240 x 360 rocket frame (y down, like SVG); each part's SVG is
cropped to its own box and its node placed where the box sits in the frame, so the parts line
up on the body by construction. The output is committed; the workshop scenes
(tools/make_workshop_scenes.py) take the custom rockets' parts from rockets() directly."""

import math
import re

import generated_files

GENERATOR = generated_files.generator_name(__file__)
OUT = "#2b2140"          # the outline colour of all art
FRAME_W, FRAME_H = 240, 360
SPRITE = "rockets/"


# --- drawing: elements in frame coordinates that remember their extent --------------------

class Part:
    """One image: SVG elements plus the frame points they reach (control points included)."""

    def __init__(self):
        self.defs, self.elems, self.points = [], [], []
        self.pad = 8

    def grad(self, gid, c0, c1, radial=True, cx=0.35, cy=0.3, r=0.8):
        if radial:
            # percentages: the rasteriser reads bare numbers as pixels even in bounding-box units
            self.defs.append(f'<radialGradient id="{gid}" cx="{cx * 100:g}%" cy="{cy * 100:g}%" r="{r * 100:g}%">'
                             f'<stop offset="0" stop-color="{c0}"/><stop offset="1" stop-color="{c1}"/>'
                             f'</radialGradient>')
        else:
            self.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
                             f'<stop offset="0" stop-color="{c0}"/><stop offset="1" stop-color="{c1}"/>'
                             f'</linearGradient>')
        return f"url(#{gid})"

    def path(self, d, fill, stroke=OUT, width=9, opacity=None):
        nums = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
        self.points += list(zip(nums[0::2], nums[1::2]))
        self._add(f'<path d="{d}" fill="{fill}"', stroke, width, opacity)

    def circle(self, cx, cy, r, fill, stroke=OUT, width=8, opacity=None):
        self.points += [(cx - r, cy - r), (cx + r, cy + r)]
        self._add(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"', stroke, width, opacity)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=0, opacity=None, rot=0):
        self.points += [(cx - max(rx, ry), cy - max(rx, ry)), (cx + max(rx, ry), cy + max(rx, ry))]
        tr = f' transform="rotate({rot:g} {cx:g} {cy:g})"' if rot else ""
        self._add(f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"{tr} fill="{fill}"',
                  stroke, width, opacity)

    def line(self, x0, y0, x1, y1, width=8, color=OUT):
        self.points += [(x0, y0), (x1, y1)]
        self.elems.append(f'<path d="M{x0:g} {y0:g} L{x1:g} {y1:g}" fill="none" stroke="{color}" '
                          f'stroke-width="{width}" stroke-linecap="round"/>')

    def _add(self, head, stroke, width, opacity):
        s = head
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
        if opacity is not None:
            s += f' opacity="{opacity}"'
        self.elems.append(s + "/>")

    def box(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (math.floor(min(xs) - self.pad), math.floor(min(ys) - self.pad),
                math.ceil(max(xs) + self.pad), math.ceil(max(ys) + self.pad))

    def svg(self):
        x0, y0, x1, y1 = self.box()
        w, h = x1 - x0, y1 - y0
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="{x0} {y0} {w} {h}">\n'
                + (f'  <defs>{"".join(self.defs)}</defs>\n' if self.defs else "")
                + "".join(f"  {e}\n" for e in self.elems) + "</svg>\n")

    def mirrored(self):
        """The same image flipped left to right about the frame's centre line."""
        m = Part()
        m.pad = self.pad
        m.defs = list(self.defs)
        m.points = [(FRAME_W - x, y) for x, y in self.points]
        m.elems = [f'<g transform="translate({FRAME_W} 0) scale(-1 1)">{"".join(self.elems)}</g>']
        return m


def star_path(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def highlight(p, cx, cy, rx, ry, rot=-20):
    p.ellipse(cx, cy, rx, ry, "#ffffff", opacity=0.55, rot=rot)


def window(p, cx, cy, r, rim="#ffd23f"):
    p.circle(cx, cy, r + 7, rim, width=8)
    p.circle(cx, cy, r, p.grad(f"glass{len(p.defs)}", "#d8f6ff", "#3aa0ff"), width=6)
    p.ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.18, "#ffffff", opacity=0.9, rot=-35)


# --- bodies ------------------------------------------------------------------------------

class Body:
    """A body outline with the facts its parts fit to: the left edge as a cubic from the bottom
    corner to the nose, where the skirt hangs, and where the wings take root."""

    def __init__(self, name, left_cubic, bottom_y, skirt_half, wing_y, palette):
        self.name, self.left, self.bottom_y, self.skirt_half = name, left_cubic, bottom_y, skirt_half
        self.wing_y = wing_y        # (top, bottom) of the wing roots
        self.pal = palette          # body, body shade, accent, accent shade, trim

    def edge_x(self, y):
        """x of the body's left edge at height y (the point of the cubic closest in y)."""
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = self.left
        best = None
        for i in range(401):
            t = i / 400
            u = 1 - t
            py = u**3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t**3 * y3
            px = u**3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t**3 * x3
            if best is None or abs(py - y) < best[0]:
                best = (abs(py - y), px)
        return best[1]

    def outline(self):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = self.left
        m = lambda x: FRAME_W - x  # noqa: E731
        top = f"L{m(x3):g} {y3:g} " if x3 != FRAME_W / 2 else ""  # a flat top unless it ends in a nose
        return (f"M{x0:g} {y0:g} C{x1:g} {y1:g} {x2:g} {y2:g} {x3:g} {y3:g} {top}"
                f"C{m(x2):g} {y2:g} {m(x1):g} {y1:g} {m(x0):g} {y0:g} Z")


def body_classic(b, decor="portholes"):
    p = Part()
    p.path(b.outline(), p.grad("hull", b.pal[0], b.pal[1], cx=0.35, cy=0.35, r=0.75), width=10)
    # nose cone: the outline's top part in the accent colour
    y_cut = 96
    xl = b.edge_x(y_cut)
    p.path(f"M{xl:.1f} {y_cut} C{xl + 8:.1f} 66 {120 - 34} 38 120 24 C{120 + 34} 38 {240 - xl - 8:.1f} 66 "
           f"{240 - xl:.1f} {y_cut} Q120 {y_cut + 16} {xl:.1f} {y_cut} Z",
           p.grad("nose", b.pal[2], b.pal[3], cx=0.3, cy=0.3), width=9)
    if decor == "portholes":
        window(p, 120, 156, 30)
        window(p, 120, 232, 14, rim=b.pal[2])
    else:  # a star emblem under the window and a band above the bottom
        window(p, 120, 150, 30)
        p.path(star_path(120, 226, 26, 12), p.grad("star", "#fff3a0", "#ffb020"), width=7)
        yb = b.bottom_y - 22
        xb = b.edge_x(yb)
        p.path(f"M{xb + 2:.1f} {yb} Q120 {yb + 10} {238 - xb:.1f} {yb} L{240 - b.edge_x(b.bottom_y) - 1:.1f} "
               f"{b.bottom_y} L{b.edge_x(b.bottom_y) + 1:.1f} {b.bottom_y} Z", b.pal[2], width=7)
    highlight(p, 88, 150, 9, 40, rot=8)
    return p


def body_egg(b):
    p = Part()
    p.path("M120 44 C200 44 210 178 192 252 C184 290 152 302 120 302 C88 302 56 290 48 252 "
           "C30 178 40 44 120 44 Z", p.grad("hull", b.pal[0], b.pal[1], cx=0.38, cy=0.32, r=0.8), width=10)
    p.line(120, 44, 120, 18, width=8)
    p.circle(120, 16, 11, p.grad("ball", "#ffb3d9", "#ff5aa8"), width=7)
    # a wavy band of the accent colour round the middle
    p.path("M44 206 Q82 222 120 206 Q158 190 196 206 L196 234 Q158 218 120 234 Q82 250 44 234 Z",
           p.grad("band", b.pal[2], b.pal[3], radial=False), width=7)
    window(p, 120, 128, 38, rim=b.pal[2])
    for cx, cy in ((76, 270), (120, 282), (164, 270)):
        p.circle(cx, cy, 7, "#ffffff", width=5)
    highlight(p, 74, 120, 12, 44, rot=12)
    return p


def body_slim(b):
    p = Part()
    p.path(b.outline(), p.grad("hull", b.pal[0], b.pal[1], cx=0.3, cy=0.35, r=0.8), width=10)
    p.path("M120 12 C132 26 143 46 151 74 Q120 86 89 74 C97 46 108 26 120 12 Z",
           p.grad("nose", b.pal[2], b.pal[3], cx=0.3, cy=0.3), width=9)
    window(p, 120, 128, 20, rim="#ffffff")
    window(p, 120, 190, 20, rim="#ffffff")
    for yb in (236, 262):
        xl = b.edge_x(yb)
        p.path(f"M{xl + 1:.1f} {yb} L{239 - xl:.1f} {yb} L{239 - b.edge_x(yb + 12):.1f} {yb + 12} "
               f"L{b.edge_x(yb + 12) + 1:.1f} {yb + 12} Z", b.pal[2], width=6)
    highlight(p, 100, 150, 6, 46, rot=4)
    return p


def body_bubble(b):
    """A rocket with a glass dome on top and a little green pilot waving inside."""
    p = Part()
    p.path(b.outline(), p.grad("hull", b.pal[0], b.pal[1], cx=0.35, cy=0.4, r=0.8), width=10)
    # the pilot first, then the glass over it
    p.circle(120, 96, 30, p.grad("alien", "#b8ff8a", "#46c93a"), width=7)
    p.line(104, 70, 96, 52, width=6)
    p.line(136, 70, 144, 52, width=6)
    p.circle(96, 50, 6, "#ffd23f", width=5)
    p.circle(144, 50, 6, "#ffd23f", width=5)
    for ex in (109, 131):
        p.circle(ex, 92, 9, "#ffffff", width=4)
        p.circle(ex + 1, 93, 5, OUT, stroke=None)
        p.circle(ex + 3, 90, 2, "#ffffff", stroke=None)
    p.path("M108 108 Q120 118 132 108", "none", width=5)
    p.path("M62 128 C62 52 178 52 178 128 Z", "#bfefff", width=9, opacity=0.45)
    p.path("M62 128 C62 52 178 52 178 128", "none", width=9)
    p.ellipse(92, 84, 8, 18, "#ffffff", opacity=0.7, rot=30)
    # trim ring under the dome and hearts on the hull
    p.path("M56 124 Q120 142 184 124 L184 144 Q120 162 56 144 Z", b.pal[2], width=8)
    for cx, cy, s in ((120, 210, 1.0), (86, 246, 0.6), (154, 246, 0.6)):
        p.path(f"M{cx} {cy + 16 * s:.1f} C{cx - 30 * s:.1f} {cy - 4 * s:.1f} {cx - 14 * s:.1f} {cy - 22 * s:.1f} "
               f"{cx} {cy - 8 * s:.1f} C{cx + 14 * s:.1f} {cy - 22 * s:.1f} {cx + 30 * s:.1f} {cy - 4 * s:.1f} "
               f"{cx} {cy + 16 * s:.1f} Z", "#ff5aa8", width=6)
    highlight(p, 78, 200, 8, 36, rot=8)
    return p


# --- wings: four shapes, each rooted inside the body's edge so the joint is hidden ----------

def wing_parts(b, kind):
    y0, y1 = b.wing_y
    xr = b.edge_x((y0 + y1) / 2) + 16  # root, inside the hull
    xe = b.edge_x(y1)                  # the hull's edge at the wing's lower root
    acc = lambda p: p.grad("wing", b.pal[2], b.pal[3], cx=0.3, cy=0.3)  # noqa: E731
    p = Part()
    fires = []
    if kind == 1:    # swept fin
        p.path(f"M{xr:.1f} {y0} Q{xe - 34:.1f} {y0 + 26} {xe - 58:.1f} {y1 + 30} "
               f"Q{xe - 62:.1f} {y1 + 50} {xe - 40:.1f} {y1 + 40} L{xr:.1f} {y1} Z", acc(p))
        p.path(f"M{xe - 8:.1f} {y0 + 40} Q{xe - 30:.1f} {y0 + 58} {xe - 44:.1f} {y1 + 22}", "none",
               stroke="#ffffff", width=5, opacity=0.6)
    elif kind == 2:  # round bird wing with feather scallops
        p.path(f"M{xr:.1f} {y0 - 10} C{xe - 56:.1f} {y0 - 36} {xe - 96:.1f} {y1 - 10} {xe - 62:.1f} {y1 + 18} "
               f"Q{xe - 50:.1f} {y1 + 2} {xe - 36:.1f} {y1 + 20} Q{xe - 24:.1f} {y1 + 4} {xe - 8:.1f} {y1 + 18} "
               f"L{xr:.1f} {y1} Z", acc(p))
        p.ellipse(xe - 40, y0 + 24, 8, 18, "#ffffff", opacity=0.5, rot=40)
    elif kind == 3:  # slim fin with a star at its tip
        tip = (xe - 56, y1 + 16)
        p.path(f"M{xr:.1f} {y0 + 10} L{tip[0] + 10:.1f} {tip[1] - 6:.1f} L{xr:.1f} {y1} Z", acc(p))
        p.path(star_path(tip[0], tip[1], 28, 13, turn=-110), p.grad("star", "#fff3a0", "#ffb020"), width=8)
        p.ellipse(tip[0] - 6, tip[1] - 8, 4, 7, "#ffffff", opacity=0.8, rot=-30)
    else:            # a strut carrying a booster pod with its own flame
        cx = xe - 46
        p.path(f"M{xr:.1f} {y0 + 18} L{cx:.1f} {y0 + 30} L{cx:.1f} {y0 + 52} L{xr:.1f} {y0 + 44} Z", acc(p), width=8)
        top, bottom = y0 - 24, y1 + 14
        p.path(f"M{cx - 20:.1f} {bottom} L{cx - 20:.1f} {top + 30} C{cx - 20:.1f} {top + 8} {cx - 8:.1f} {top} "
               f"{cx:.1f} {top - 8} C{cx + 8:.1f} {top} {cx + 20:.1f} {top + 8} {cx + 20:.1f} {top + 30} "
               f"L{cx + 20:.1f} {bottom} Z", p.grad("pod", "#ffffff", "#c9d3f0"), width=8)
        p.path(f"M{cx - 20:.1f} {top + 22} C{cx - 14:.1f} {top + 6} {cx - 6:.1f} {top} {cx:.1f} {top - 8} "
               f"C{cx + 6:.1f} {top} {cx + 14:.1f} {top + 6} {cx + 20:.1f} {top + 22} Z", acc(p), width=7)
        p.path(f"M{cx - 14:.1f} {bottom} L{cx + 14:.1f} {bottom} L{cx + 18:.1f} {bottom + 14} "
               f"L{cx - 18:.1f} {bottom + 14} Z", "#8a94b8", width=7)
        p.ellipse(cx - 9, top + 44, 4, 16, "#ffffff", opacity=0.7)
        fires.append((cx, bottom + 12, 34))
    return p, fires


# --- skirts: four nozzles hung under the body's bottom --------------------------------------

def skirt_parts(b, kind):
    yb, hb = b.bottom_y, b.skirt_half
    grey = lambda p: p.grad("metal", "#e4e9f7", "#7d88b0", cx=0.3, cy=0.2)  # noqa: E731
    p = Part()
    fires = []
    if kind == 1:    # one bell
        p.path(f"M{120 - 28} {yb - 14} L{120 + 28} {yb - 14} L{120 + 44} {yb + 40} Q120 {yb + 50} {120 - 44} {yb + 40} Z",
               grey(p))
        p.path(f"M{120 - 36} {yb + 14} Q120 {yb + 22} {120 + 36} {yb + 14}", "none", stroke=b.pal[2], width=8)
        fires.append((120, yb + 44, 76))
    elif kind == 2:  # twin bells
        for cx in (120 - 26, 120 + 26):
            p.path(f"M{cx - 14} {yb - 14} L{cx + 14} {yb - 14} L{cx + 22} {yb + 34} Q{cx} {yb + 42} {cx - 22} {yb + 34} Z",
                   grey(p))
            fires.append((cx, yb + 38, 40))
    elif kind == 3:  # a round skirt in the accent colour with three small nozzles
        for cx in (120 - hb + 12, 120, 120 + hb - 12):
            p.path(f"M{cx - 10} {yb + 24} L{cx + 10} {yb + 24} L{cx + 14} {yb + 46} L{cx - 14} {yb + 46} Z", grey(p), width=7)
            fires.append((cx, yb + 44, 28))
        p.path(f"M{120 - hb + 10} {yb - 14} L{120 + hb - 10} {yb - 14} L{120 + hb + 10} {yb + 22} "
               f"Q120 {yb + 40} {120 - hb - 10} {yb + 22} Z", p.grad("skirt", b.pal[2], b.pal[3], cx=0.3, cy=0.2))
        p.path(f"M{120 - hb + 2} {yb + 12} Q120 {yb + 26} {120 + hb - 2} {yb + 12}", "none",
               stroke="#ffffff", width=5, opacity=0.6)
    else:            # a tulip of three petals round one big nozzle
        p.path(f"M{120 - 22} {yb - 12} L{120 + 22} {yb - 12} L{120 + 32} {yb + 40} Q120 {yb + 48} {120 - 32} {yb + 40} Z",
               grey(p))
        for side in (-1, 1):
            x = 120 + side * 30
            p.path(f"M{x} {yb - 16} C{x + side * 34} {yb - 6} {x + side * 40} {yb + 30} {x + side * 22} {yb + 46} "
                   f"C{x + side * 12} {yb + 30} {x} {yb + 18} {x - side * 6} {yb + 6} Z",
                   p.grad(f"petal{side}", b.pal[2], b.pal[3], cx=0.4, cy=0.2), width=8)
        fires.append((120, yb + 44, 60))
    return p, fires


# --- flames ------------------------------------------------------------------------------

def flame_svg(outer, mid, inner, wobble):
    w, h = 80, 150
    p = Part()
    p.pad = 0
    p.points = [(0, 0), (w, h)]
    p.path(f"M6 4 Q{40 - wobble} 0 74 4 C86 40 66 96 40 146 C14 96 -6 40 6 4 Z",
           p.grad("fire", inner, outer, cx=0.5, cy=0.1, r=0.9), stroke=OUT, width=6)
    p.path("M20 8 Q40 6 60 8 C64 40 52 76 40 104 C28 76 16 40 20 8 Z", mid, stroke=None, opacity=0.9)
    p.path("M30 10 Q40 9 50 10 C52 30 46 50 40 66 C34 50 28 30 30 10 Z", "#fffbe0", stroke=None, opacity=0.9)
    return p.svg().replace('viewBox="0 0 80 150"', 'viewBox="-4 -4 88 156"').replace(
        'width="80" height="150"', 'width="88" height="156"')


def burn_svg():
    p = Part()
    p.pad = 0
    p.points = [(0, 0), (90, 110)]
    p.path("M45 106 C8 104 4 70 18 48 C22 62 30 64 32 58 C28 36 40 16 52 4 C52 24 66 30 70 44 "
           "C74 38 76 32 74 24 C92 46 90 102 45 106 Z", p.grad("burn", "#ffe680", "#ff3d1f", cx=0.5, cy=0.8, r=0.8),
           width=6)
    p.path("M45 96 C26 94 24 76 32 64 C36 72 42 72 44 66 C46 54 52 46 58 40 C60 56 66 62 64 74 C62 88 56 96 45 96 Z",
           "#fff3b0", stroke=None, opacity=0.9)
    return p.svg().replace('viewBox="0 0 90 110"', 'viewBox="-4 -4 98 118"').replace(
        'width="90" height="110"', 'width="98" height="118"')


# --- templates ---------------------------------------------------------------------------

def center_of(box):
    x0, y0, x1, y1 = box
    return ((x0 + x1) / 2, (y0 + y1) / 2)


def rect_node(name, box, parent_center, pivot=(0.5, 0.5), sprite=None, children=None, active=True):
    """A node whose rect is `box` (frame units) under a parent whose rect centre is
    `parent_center`; with a sprite, the node carries the image."""
    x0, y0, x1, y1 = box
    px, py = x0 + pivot[0] * (x1 - x0), y1 - pivot[1] * (y1 - y0)
    node = {"name": name, "pivot": list(pivot),
            "pos": [round(px - parent_center[0], 1), round(parent_center[1] - py, 1)],
            "size": [x1 - x0, y1 - y0]}
    if not active:
        node["active"] = False
    if sprite:
        node["components"] = [{"type": "Image", "sprite": SPRITE + sprite, "raycastTarget": False}]
    if children:
        node["children"] = children
    return node


def fire_nodes(fires, parent_center, sprite="flame"):
    """Flame points: a rect whose top edge is the nozzle (scaling grows the flame downwards),
    holding the flame image."""
    nodes = []
    for i, (x, y, w) in enumerate(fires, 1):
        h = round(w * 1.8)
        flame = {"name": "flame", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                 "components": [{"type": "Image", "sprite": SPRITE + sprite, "raycastTarget": False}]}
        nodes.append(rect_node(f"fire{i}", (x - w / 2, y, x + w / 2, y + h), parent_center,
                               pivot=(0.5, 1), children=[flame]))
    return nodes


def add_svg(art, name, part_or_text):
    art[name] = part_or_text if isinstance(part_or_text, str) else part_or_text.svg()


def wing_node(art, prefix, n, wing, fires):
    left = wing
    right = wing.mirrored()
    lbox, rbox = left.box(), right.box()
    box = (min(lbox[0], rbox[0]), min(lbox[1], rbox[1]), max(lbox[2], rbox[2]), max(lbox[3], rbox[3]))
    add_svg(art, f"{prefix}_wing{n}_l", left)
    add_svg(art, f"{prefix}_wing{n}_r", right)
    c = center_of(box)
    both = fires + [(FRAME_W - x, y, w) for x, y, w in fires]
    children = fire_nodes(both, c) + [
        rect_node("wingL", lbox, c, pivot=(1, 0.5), sprite=f"{prefix}_wing{n}_l"),
        rect_node("wingR", rbox, c, pivot=(0, 0.5), sprite=f"{prefix}_wing{n}_r")]
    node = rect_node(f"wing{n}", box, (FRAME_W / 2, FRAME_H / 2), children=children)
    node["components"] = [{"type": "WingFlutter", "leftWing": f"wing{n}/wingL", "rightWing": f"wing{n}/wingR"}]
    return node


def skirt_node(art, prefix, n, skirt, fires):
    box = skirt.box()
    add_svg(art, f"{prefix}_skirts{n}", skirt)
    c = center_of(box)
    children = fire_nodes(fires, c) + [rect_node("skirts", box, c, sprite=f"{prefix}_skirts{n}")]
    # pivot on the top edge: the launch pad stands the rocket on the skirt's bottom
    return rect_node(f"skirts{n}", box, (FRAME_W / 2, FRAME_H / 2), pivot=(0.5, 1), children=children)


BURN_SPOTS = ((92, 150), (150, 200), (108, 250))


def fire_paths(children):
    """Paths from the rocket's root to every flame of its wings and skirts, in order."""
    return [f"{part['name']}/{c['name']}" for part in children for c in part.get("children", [])
            if c["name"].startswith("fire")]


def rocket_template(art, prefix, body_part, wings, skirts, custom):
    root_c = (FRAME_W / 2, FRAME_H / 2)
    add_svg(art, f"{prefix}_body", body_part)
    bbox = body_part.box()
    children = [wing_node(art, prefix, n, w, f) for n, (w, f) in enumerate(wings, 1)]
    children += [skirt_node(art, prefix, n, s, f) for n, (s, f) in enumerate(skirts, 1)]
    children.append(rect_node("body", bbox, root_c, sprite=f"{prefix}_body"))
    children += [rect_node(f"burn{i}", (x - 40, y - 50, x + 40, y + 50), root_c, pivot=(0.5, 0),
                           sprite="burn_fire", active=False) for i, (x, y) in enumerate(BURN_SPOTS, 1)]
    bx0, by0, bx1, by1 = bbox
    return {
        "name": prefix, "size": [FRAME_W, FRAME_H],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [bx1 - bx0 - 40, by1 - by0 - 40],
             "offset": [round((bx0 + bx1) / 2 - root_c[0], 1), round(root_c[1] - (by0 + by1) / 2, 1)]},
            {"type": "TriggerBody"},
            {"type": "RocketContacts"},
            # a custom rocket gets the flames of the parts it keeps when it is built
            {"type": "RocketFlames", "flames": [] if custom else fire_paths(children)},
            {"type": "RocketBurn", "fireImages": [f"burn{i}" for i in range(1, len(BURN_SPOTS) + 1)]}],
        "children": children}


def left_edge(bottom_x, bottom_y, c1, c2, nose=(120, 24)):
    return [(bottom_x, bottom_y), c1, c2, nose]


PALETTES = {
    "red":    ("#ffffff", "#c9d3f0", "#ff5a6e", "#d63050", "#ffd23f"),
    "yellow": ("#fff3a0", "#ffb020", "#b46bff", "#7a3fd6", "#ffffff"),
    "mint":   ("#c8fff0", "#38c9a8", "#ff8a3c", "#e0561f", "#ffffff"),
    "star":   ("#ffffff", "#d0d8f4", "#3aa0ff", "#1f6fd6", "#ffd23f"),
    "pink":   ("#ffd6ec", "#ff7ab8", "#8a5cff", "#5a34c9", "#ffd23f"),
}


def rockets():
    """The rocket art {name: SVG text} and the rocket templates {name: template}."""
    art, templates = {}, {}
    add_svg(art, "flame", flame_svg("#ff5a1f", "#ffb020", "#fff6b0", 0))
    add_svg(art, "burn_fire", burn_svg())

    customs = [
        Body("classic", left_edge(56, 286, (44, 140), (70, 60)), 286, 58, (196, 270), PALETTES["red"]),
        Body("egg", [(48, 252), (30, 178), (40, 44), (120, 44)], 298, 46, (176, 246), PALETTES["yellow"]),
        Body("slim", left_edge(80, 290, (76, 120), (90, 50), nose=(120, 12)), 290, 40, (204, 280),
             PALETTES["mint"]),
    ]
    drawers = {"classic": body_classic, "egg": body_egg, "slim": body_slim}
    for i, b in enumerate(customs):
        prefix = f"custom{i}"
        templates[prefix] = rocket_template(art, prefix, drawers[b.name](b),
                                            [wing_parts(b, k) for k in range(1, 5)],
                                            [skirt_parts(b, k) for k in range(1, 5)], custom=True)

    ready = [
        (Body("star", left_edge(56, 286, (44, 140), (70, 60)), 286, 58, (196, 270), PALETTES["star"]),
         lambda b: body_classic(b, decor="star"), 1, 1),
        (Body("bubble", left_edge(58, 284, (44, 180), (54, 124), nose=(60, 124)), 284, 52, (190, 268),
              PALETTES["pink"]), body_bubble, 2, 4),
    ]
    for i, (b, draw, wing_kind, skirt_kind) in enumerate(ready):
        prefix = f"ready{i}"
        templates[prefix] = rocket_template(art, prefix, draw(b), [wing_parts(b, wing_kind)],
                                            [skirt_parts(b, skirt_kind)], custom=False)
    return art, templates


def outputs():
    art, templates = rockets()
    files = {f"art/{SPRITE}{name}.svg": generated_files.marked_svg(text, GENERATOR) for name, text in art.items()}
    files.update({f"templates/rockets/{name}.json": generated_files.json_text(t, GENERATOR, indent=2)
                  for name, t in templates.items()})
    return files


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
