# SPDX-License-Identifier: GPL-3.0-or-later
"""The weather clouds: rain (17), rainbow (18) and thunder (20), their art and templates."""

import math

from svg import INK, Defs, blush, circle, closed_eye, ellipse, eye, open_mouth, path, picture, polygon, shine, smile
from nodes import curve, image, node, template

ART = "objects/cloud/"


def cloud_outline(w, h):
    """A fluffy cloud path filling a w x h box from (0, 0): a flat-ish bottom and round bumps."""
    x0, y0, x1, y1 = 8, 8, w - 8, h - 8
    bottom = y1 - h * 0.08
    bumps = [(0.16, 0.62, 0.17), (0.34, 0.38, 0.22), (0.58, 0.30, 0.25), (0.80, 0.50, 0.19)]
    d = f"M{x0 + w * 0.10:.1f} {bottom:.1f} "
    d += f"Q{x0:.1f} {bottom:.1f} {x0:.1f} {y0 + h * 0.68:.1f} "
    for bx, by, r in bumps:
        cx, cy, rr = x0 + (x1 - x0) * bx, y0 + (y1 - y0) * by, h * r * 1.6
        d += f"Q{cx - rr * 0.7:.1f} {cy - rr:.1f} {cx:.1f} {cy - rr * 0.55:.1f} "
    d += f"Q{x1:.1f} {y0 + h * 0.30:.1f} {x1:.1f} {y0 + h * 0.66:.1f} "
    d += f"Q{x1:.1f} {bottom:.1f} {x1 - w * 0.10:.1f} {bottom:.1f} Z"
    return d


def cloud_art(w, h, light, mid, dark, face):
    defs = Defs()
    fill = defs.radial(light, mid, dark, cx="40%", cy="25%", r="80%")
    cx, cy = w / 2, h * 0.60
    shapes = [path(cloud_outline(w, h), fill, sw=7),
              shine(w * 0.33, h * 0.36, w * 0.11, h * 0.07)]
    shapes += face(cx, cy)
    return picture((0, 0, w, h), shapes, defs)


def happy_face(cx, cy):
    return [closed_eye(cx - 34, cy - 6, 1.3), closed_eye(cx + 34, cy - 6, 1.3), smile(cx, cy + 10, 24, 10),
            blush(cx - 58, cy + 8), blush(cx + 58, cy + 8)]


def sleepy_rain_face(cx, cy):
    return [eye(cx - 32, cy - 6, 1.2), eye(cx + 32, cy - 6, 1.2), smile(cx, cy + 14, 16, 6),
            blush(cx - 56, cy + 8), blush(cx + 56, cy + 8)]


def thunder_face(cx, cy):
    brows = [path(f"M{cx - 48:.1f} {cy - 26:.1f} L{cx - 20:.1f} {cy - 16:.1f}", sw=6),
             path(f"M{cx + 48:.1f} {cy - 26:.1f} L{cx + 20:.1f} {cy - 16:.1f}", sw=6)]
    return brows + [eye(cx - 32, cy - 4, 1.2), eye(cx + 32, cy - 4, 1.2), open_mouth(cx, cy + 12, 30, 14)]


def drop_art():
    defs = Defs()
    fill = defs.radial("#e6f7ff", "#6cc6ff", "#2f7fe0", cx="40%", cy="60%", r="70%")
    d = "M20 4 C28 18 36 30 36 40 A16 16 0 0 1 4 40 C4 30 12 18 20 4 Z"
    return picture((0, 0, 40, 60), [path(d, fill, sw=4), shine(14, 40, 4, 6, 0.8)], defs)


def bolt_art(w, h):
    defs = Defs()
    fill = defs.linear([(0, "#fffbd0"), (1, "#ffd21f")])
    pts = [(w * 0.55, 4), (w * 0.12, h * 0.52), (w * 0.46, h * 0.52), (w * 0.28, h - 4), (w * 0.90, h * 0.40),
           (w * 0.56, h * 0.40), (w * 0.84, 4)]
    return picture((0, 0, w, h), [polygon(pts, fill, sw=6)], defs)


RAINBOW = ["#ff5a5a", "#ff9a3c", "#ffd93c", "#6ad66a", "#4cb4ff", "#5a6cff", "#a35aff"]


def rainbow_art(r_out, band):
    """Seven bands over a half circle whose centre is the bottom middle of the picture."""
    w, h = 2 * r_out + 8, r_out + 8
    cx, cy = w / 2, h - 2
    shapes = []
    for i, colour in enumerate(RAINBOW):
        ro = r_out - i * band
        ri = ro - band
        d = (f"M{cx - ro:.1f} {cy:.1f} A{ro:.1f} {ro:.1f} 0 0 1 {cx + ro:.1f} {cy:.1f} "
             f"L{cx + ri:.1f} {cy:.1f} A{ri:.1f} {ri:.1f} 0 0 0 {cx - ri:.1f} {cy:.1f} Z")
        shapes.append(path(d, colour, stroke=None))
    ri = r_out - len(RAINBOW) * band
    outline = (f"M{cx - r_out:.1f} {cy:.1f} A{r_out:.1f} {r_out:.1f} 0 0 1 {cx + r_out:.1f} {cy:.1f} "
               f"L{cx + ri:.1f} {cy:.1f} A{ri:.1f} {ri:.1f} 0 0 0 {cx - ri:.1f} {cy:.1f} Z")
    shapes.append(path(outline, "none", sw=6))
    return picture((0, 0, w, h), shapes)


CLOUD_W, CLOUD_H = 300, 180
RAINBOW_R = 140


def art():
    return {
        ART + "rain_cloud": cloud_art(CLOUD_W, CLOUD_H, "#ffffff", "#c9d8ea", "#8ea6c4", sleepy_rain_face),
        ART + "rain_drop": drop_art(),
        ART + "rainbow_cloud": cloud_art(CLOUD_W, CLOUD_H, "#ffffff", "#f4f2ff", "#cfc8f0", happy_face),
        ART + "rainbow_cloud_small": cloud_art(200, 120, "#ffffff", "#fff0f6", "#f0c8dc",
                                               lambda cx, cy: [closed_eye(cx - 22, cy - 4), closed_eye(cx + 22, cy - 4),
                                                               smile(cx, cy + 8, 14, 6)]),
        ART + "rainbow": rainbow_art(RAINBOW_R, 12),
        ART + "thunder_cloud": cloud_art(CLOUD_W, CLOUD_H, "#9a8fb8", "#5d5482", "#383058", thunder_face),
        ART + "bolt": bolt_art(70, 150),
    }


# What a cloud answers a touch with, though the touch passes through it to steer the rocket.
TOUCH_SOUND = "obj_cloud_puff"


def cloud_base(no, family, fields, sounds, children, size):
    """size: the rectangle, centred on the cloud's place, that the whole show stays inside."""
    comp = dict({"type": family, "endsByItself": True, "ignoresTouches": True, "sizeRect": "cloud",
                 "cloud": "cloud", "sounds": sounds}, **fields)
    return template(no, [comp], children, size)


def cloud_node(sprite, pos=(0, 0), size=(CLOUD_W, CLOUD_H), name="cloud"):
    # The collider lets a photo name the cloud; touches pass through it to steer the rocket
    # (ignoresTouches) and are answered with TOUCH_SOUND.
    return node(name, pos, size, [image(ART + sprite), {"type": "BoxCollider", "size": [size[0] * 0.8, size[1] * 0.7]}])


def rain():
    # Drops start just under the cloud and fall dropSpeed x cycle = 300 units.
    xs = [-110, -75, -40, -5, 30, 65, 100, -58, 48]
    drops = [node(f"drop{i}", (x, -70 - (i % 3) * 22), (40, 60), [image(ART + "rain_drop")]) for i, x in enumerate(xs)]
    fields = {"fadeInTime": 1.0, "waitTime": 0.8, "fadeOutTime": 1.0, "rainTime": 4.5, "dropSpeed": 260,
              "dropInterval": 0.14, "dropPanel": "rains",
              "drops": [f"rains/drop{i}" for i in range(len(xs))]}
    children = [node("rains", (0, 0), (300, 400), children=drops), cloud_node("rain_cloud")]
    return cloud_base(17, "RainCloud", fields,
                      ["obj_cloud_arrive", "obj_cloud_arrive2", "obj_rain", TOUCH_SOUND], children, (340, 900))


def rainbow():
    # The rainbow's pivot is the middle of its foot line, between the two clouds; the big cloud
    # (the object's own place) sits on its right foot, the small one on its left.
    r = RAINBOW_R
    arc = node("panelRainbow", (-r + 10, -30), (2 * r + 8, r + 8), [image(ART + "rainbow")], pivot=(0.5, 0),
               rot=[0, 0, -180])
    fields = {"fadeInTime": 1.0, "waitTime": 0.4, "fadeOutTime": 1.0, "riseTime": 1.4,
              "showTime": 2.6, "rainbowFadeTime": 1.2, "smallCloud": "cloud2", "rainbow": "panel/panelRainbow",
              "rainbowPanel": "panel", "rainbowArc": "panel/panelRainbow"}
    children = [node("panel", (0, 0), (0, 0), children=[arc]),
                node("cloud2", (-2 * r + 20, -40), (200, 120), [image(ART + "rainbow_cloud_small")]),
                cloud_node("rainbow_cloud", (0, -20))]
    return cloud_base(18, "RainbowCloud", fields,
                      ["obj_cloud_arrive", "obj_cloud_arrive2", "obj_rainbow", TOUCH_SOUND], children,
                      (2 * (2 * r + 100), 2 * r + 200))


def thunder():
    # Brightness over a flash: mostly lit, with a flicker or two, so a photo catches the bolts.
    flashes = [curve((0, 0), (0.05, 1), (0.4, 1), (0.5, 0.2), (0.6, 1), (0.85, 0.9), (1, 0)),
               curve((0, 0), (0.1, 1), (0.3, 0.3), (0.4, 1), (0.9, 1), (1, 0)),
               curve((0, 0), (0.15, 0.2), (0.25, 1), (0.35, 0.4), (0.45, 1), (0.95, 0.8), (1, 0))]
    bolts = [node(f"bolt{i}", (x, y), (70, 150), [image(ART + "bolt")], rot=[0, 0, a])
             for i, (x, y, a) in enumerate([(-80, -110, -12), (10, -130, 6), (95, -105, 16)])]
    fields = {"fadeInTime": 1.0, "waitTime": 0.8, "fadeOutTime": 1.0, "flashTime": 4.0, "boltPanel": "bolts",
              "bolts": [f"bolts/bolt{i}" for i in range(len(bolts))], "flashCurves": flashes}
    children = [node("bolts", (0, 0), (300, 300), children=bolts), cloud_node("thunder_cloud")]
    return cloud_base(20, "ThunderCloud", fields,
                      ["obj_cloud_arrive", "obj_thunder_rumble", "obj_thunder_crack", TOUCH_SOUND], children,
                      (340, 560))


def templates():
    return {17: rain(), 18: rainbow(), 20: thunder()}


def recipes():
    env = lambda a, d, s, r: {"attack": a, "decay": d, "sustain": s, "release": r}
    return {
        "obj_cloud_arrive": {"voices": [{"duration": 0.5, "wave": "sine", "pitch": "C5", "sweep": {"to": "G5"},
                                         "volume": 0.3, "envelope": env(0.08, 0.2, 0.5, 0.3)},
                                        {"start": 0.1, "duration": 0.4, "wave": "noise", "pitch": 2000,
                                         "volume": 0.06, "envelope": env(0.2, 0.1, 0.5, 0.3)}]},
        "obj_cloud_arrive2": {"voices": [{"duration": 0.6, "wave": "triangle", "arpeggio": {"notes": ["E5", "G5", "C6"],
                                                                                            "rate": 8},
                                          "volume": 0.3, "envelope": env(0.05, 0.2, 0.5, 0.3)}]},
        # A soft poof of air with a little falling tone.
        TOUCH_SOUND: {"seed": 2, "voices": [{"duration": 0.18, "wave": "noise", "pitch": 900, "volume": 0.2,
                                             "envelope": env(0.03, 0.1, 0.4, 0.25)},
                                            {"duration": 0.2, "wave": "sine", "pitch": "G5", "sweep": {"semitones": -7},
                                             "volume": 0.2, "envelope": env(0.02, 0.1, 0.5, 0.2)}]},
        "obj_rain": {"seed": 3, "voices": [{"duration": 1.0, "wave": "noise", "pitch": 6000, "volume": 0.12,
                                            "envelope": env(0.15, 0.3, 0.7, 0.45)}] +
                     [{"start": 0.15 * i, "duration": 0.05, "wave": "sine", "pitch": ["C7", "G6", "E7", "A6"][i % 4],
                       "volume": 0.12, "envelope": env(0.002, 0.04, 0.2, 0.05)} for i in range(8)]},
        "obj_rainbow": {"voices": [{"start": 0.09 * i, "duration": 0.35, "wave": "sine", "pitch": n, "volume": 0.22,
                                    "envelope": env(0.01, 0.2, 0.4, 0.4)}
                                   for i, n in enumerate(["C5", "D5", "E5", "G5", "A5", "C6", "E6"])]},
        # The deep roll, and the crackle above it that a small speaker can play.
        "obj_thunder_rumble": {"seed": 5, "voices": [{"duration": 0.8, "wave": "noise", "pitch": 200, "volume": 0.3,
                                                      "envelope": env(0.1, 0.3, 0.6, 0.6)},
                                                     {"duration": 0.8, "wave": "noise", "pitch": 2400, "volume": 0.3,
                                                      "envelope": env(0.05, 0.3, 0.5, 0.6)},
                                                     {"duration": 0.8, "wave": "sine", "pitch": 55, "volume": 0.15,
                                                      "envelope": env(0.15, 0.3, 0.6, 0.6)}]},
        "obj_thunder_crack": {"seed": 9, "voices": [{"duration": 0.25, "wave": "noise", "pitch": 3000, "volume": 0.3,
                                                     "envelope": env(0.002, 0.15, 0.2, 0.3)},
                                                    {"duration": 0.6, "wave": "noise", "pitch": 1200, "volume": 0.3,
                                                     "envelope": env(0.01, 0.3, 0.3, 0.5)}]},
    }
