# SPDX-License-Identifier: GPL-3.0-or-later
"""The vehicles: flying saucers (14), rocket cars (15) and rocket trains (16), their art,
templates and sounds. Cars and trains are drawn facing left, as the game turns them towards their
travel direction from there; their flames come out at the back, on the right."""

from svg import (INK, Defs, blush, circle, closed_eye, ellipse, eye, line, open_mouth, path, picture, polygon, rect,
                 shine, smile)
from nodes import curve, flame, image, node, template

ART = "objects/vehicle/"

# --- flying saucers -------------------------------------------------------------------------

UFO_W, UFO_H = 230, 150


def saucer(disc, dome, lights, extra=()):
    d = Defs()
    disc_fill = d.radial(*disc, cx="40%", cy="30%")
    dome_fill = d.radial(*dome, cx="35%", cy="25%")
    cx = UFO_W / 2
    shapes = [ellipse(cx, 64, 52, 50, dome_fill, sw=6), shine(cx - 18, 40, 14, 10, 0.7),
              ellipse(cx, 92, 108, 34, disc_fill, sw=7), ellipse(cx, 84, 84, 12, "#ffffff", stroke=None, opacity=0.35)]
    for i, x in enumerate([-72, -36, 0, 36, 72]):
        shapes.append(circle(cx + x, 100 + (abs(x) < 40) * 4, 8, lights[i % len(lights)], sw=3.5))
    shapes += list(extra)
    return picture((0, 0, UFO_W, UFO_H), shapes, d)


def jellyfish():
    d = Defs()
    bell = d.radial("#fff0fb", "#ffa8e4", "#c75fd0", cx="40%", cy="30%")
    cx = UFO_W / 2
    shapes = []
    for i, x in enumerate([-60, -30, 0, 30, 60]):
        wob = 12 if i % 2 else -12
        shapes.append(path(f"M{cx + x:.1f} 86 Q{cx + x + wob:.1f} 112 {cx + x:.1f} 128 Q{cx + x - wob:.1f} 138 "
                           f"{cx + x + 4:.1f} 146", stroke="#c75fd0", sw=7))
    shapes += [path(f"M{cx - 92:.1f} 92 Q{cx - 92:.1f} 8 {cx:.1f} 8 Q{cx + 92:.1f} 8 {cx + 92:.1f} 92 "
                    f"Q{cx + 70:.1f} 80 {cx + 46:.1f} 94 Q{cx + 23:.1f} 80 {cx:.1f} 94 Q{cx - 23:.1f} 80 {cx - 46:.1f} 94 "
                    f"Q{cx - 70:.1f} 80 {cx - 92:.1f} 92 Z", bell, sw=7),
               shine(cx - 34, 34, 18, 11, 0.7),
               eye(cx - 28, 58), eye(cx + 28, 58), smile(cx, 70, 16, 7), blush(cx - 52, 70), blush(cx + 52, 70),
               circle(cx - 60, 40, 5, "#ffffff", stroke=None, opacity=0.8), circle(cx + 50, 30, 4, "#ffffff", stroke=None,
                                                                                   opacity=0.8)]
    return picture((0, 0, UFO_W, UFO_H), shapes, d)


def ufo_alien(cx, colour):
    """A small passenger looking out of the dome."""
    return [ellipse(cx, 70, 26, 24, colour, sw=4), eye(cx - 9, 66, 0.7), eye(cx + 9, 66, 0.7), smile(cx, 76, 10, 4, 3)]


UFOS = {
    "ufo_silver": lambda: saucer(("#ffffff", "#c3cad8", "#7c8699"), ("#e8fdff", "#8fe3ff", "#3aa6d8"),
                                 ["#ffe14d", "#ff6d8a", "#7dff9a"], ufo_alien(UFO_W / 2, "#9dff8a")),
    "ufo_purple": lambda: saucer(("#f0dcff", "#a066e0", "#5e2f9e"), ("#fff2fb", "#ffb8ec", "#e070c0"),
                                 ["#fff27a", "#7af0ff"], ufo_alien(UFO_W / 2, "#ffd36a")),
    "ufo_pink": lambda: saucer(("#fff0f6", "#ff9cc8", "#e0508f"), ("#ffffff", "#fff2b0", "#ffc94d"),
                               ["#ffffff", "#ff4d7a"],
                               [path("M115 58 C105 44 88 54 100 68 L115 80 L130 68 C142 54 125 44 115 58 Z",
                                     "#ff4d7a", sw=4)]),
    "ufo_jellyfish": jellyfish,
}

# --- rocket cars ----------------------------------------------------------------------------

CAR_W, CAR_H = 230, 140


def wheels(y=112, xs=(62, 168), fill="#4a4560"):
    out = []
    for x in xs:
        out += [circle(x, y, 18, fill, sw=6), circle(x, y, 7, "#d8d8e8", stroke=None)]
    return out


def car_body(fill, d, roof=None, window="#bff0ff"):
    """A rounded car body facing left, with a window at the front and fins at the back."""
    fins = [polygon([(196, 46), (226, 24), (222, 70)], fill, sw=6), polygon([(196, 98), (226, 118), (220, 84)], fill, sw=6)]
    body = path("M20 96 Q14 64 44 56 L78 54 Q96 24 136 24 L176 26 Q206 30 208 60 L210 96 Q208 110 190 110 "
                "L40 110 Q22 110 20 96 Z", fill, sw=7)
    win = path("M86 56 Q102 34 132 34 L140 34 L140 56 Z", d.radial("#ffffff", window, "#6ab8e0"), sw=5)
    win2 = path("M150 34 L172 35 Q190 38 192 56 L150 56 Z", d.radial("#ffffff", window, "#6ab8e0"), sw=5)
    nose_light = circle(26, 82, 7, "#fff3a0", sw=3.5)
    return fins + [body, win, win2, nose_light]


# The cars with flashing lights get room above the roof, so that a light's glow is drawn whole
# rather than cut flat by the picture's edge. The room is above only: the wheels stay on the
# picture's bottom edge, where a car lands.
LIGHT_ROOM = 34


def light_picture(shapes, d):
    return picture((0, -LIGHT_ROOM, CAR_W, CAR_H + LIGHT_ROOM), shapes, d)


def siren(x, y, colour, glow, d):
    out = [rect(x - 14, y - 14, 28, 18, colour, rx=7, sw=5), shine(x - 5, y - 9, 5, 2.5, 0.8)]
    if glow:
        halo = d.radial_fade(colour)
        out.insert(0, circle(x, y - 5, 32, halo, stroke=None))
    return out


def ambulance(phase):
    d = Defs()
    s = car_body(d.radial("#ffffff", "#f4f4fa", "#c8cad8"), d)
    s += [rect(30, 72, 172, 10, "#ff4d5e", stroke=None), rect(140, 64, 40, 40, "#ffffff", rx=6, sw=4),
          rect(155, 68, 10, 32, "#ff4d5e", stroke=None), rect(144, 79, 32, 10, "#ff4d5e", stroke=None)]
    s += siren(118, 26, "#ff3b4f" if phase == 0 else "#ffb0b8", phase == 0, d)
    s += wheels()
    return light_picture(s, d)


def police(phase):
    d = Defs()
    s = car_body(d.linear([(0, "#ffffff"), (0.55, "#f0f0f6"), (0.56, "#2e2b45"), (1, "#1c1a2e")]), d)
    s += [polygon([(150, 70), (155, 82), (168, 82), (158, 90), (162, 102), (150, 94), (138, 102), (142, 90), (132, 82),
                   (145, 82)], "#ffd84d", sw=3.5)]
    s += siren(104, 26, "#ff3b4f" if phase == 0 else "#4d8bff", True, d)
    s += wheels()
    return light_picture(s, d)


def fire_truck(phase):
    d = Defs()
    s = car_body(d.radial("#ff9a8a", "#ff3b30", "#b81d1d"), d)
    ladder = [rect(60, 10, 150, 14, "#f2f2f2", rx=4, sw=4)] + [line(70 + 16 * i, 10, 70 + 16 * i, 24, sw=3.5)
                                                               for i in range(9)]
    s = s[:2] + ladder + s[2:]
    s += [rect(30, 84, 174, 8, "#ffffff", stroke=None), circle(160, 78, 9, "#ffd84d", sw=3.5)]
    s += siren(50, 8, "#ffe14d" if phase == 0 else "#ff8a3d", phase == 0, d)
    s += wheels()
    return light_picture(s, d)


def taxi():
    d = Defs()
    s = car_body(d.radial("#fff7b0", "#ffd21f", "#e0a400"), d)
    s += [rect(110, 6, 44, 20, "#ffffff", rx=6, sw=4), rect(120, 12, 24, 8, "#ffd21f", stroke=None)]
    for i in range(10):
        s.append(rect(34 + i * 16, 78, 8, 8, INK, stroke=None))
        s.append(rect(42 + i * 16, 86, 8, 8, INK, stroke=None))
    s += wheels()
    return picture((0, 0, CAR_W, CAR_H), s, d)


def pirates():
    d = Defs()
    hull = d.radial("#8a6a52", "#5a3d2b", "#36231a")
    s = [line(132, 10, 132, 70, sw=7),
         path("M136 12 L200 20 Q190 40 200 60 L136 62 Z", "#23202f", sw=5),
         circle(166, 34, 10, "#ffffff", sw=3), circle(162, 33, 2.5, INK, stroke=None), circle(170, 33, 2.5, INK, stroke=None),
         line(152, 50, 180, 42, "#ffffff", 4), line(152, 42, 180, 50, "#ffffff", 4),
         path("M10 66 L218 66 Q214 112 170 118 L60 118 Q18 112 10 66 Z", hull, sw=7),
         rect(10, 62, 208, 10, "#c9963f", rx=4, sw=4)]
    s += [circle(x, 90, 9, "#ffe9a0", sw=4) for x in (70, 110, 150)]
    s += [polygon([(196, 70), (226, 58), (222, 96)], "#5a3d2b", sw=5)]
    return picture((0, 0, CAR_W, CAR_H), s, d)


def shark():
    d = Defs()
    body = d.radial("#e8eef6", "#8fa3bd", "#56657e", cx="40%", cy="30%")
    s = [polygon([(120, 38), (150, 4), (162, 42)], "#8fa3bd", sw=6),
         polygon([(196, 64), (228, 26), (222, 112), (196, 86)], "#8fa3bd", sw=6),
         path("M8 76 Q30 36 110 34 Q180 34 204 70 Q180 112 110 112 Q30 112 8 76 Z", body, sw=7),
         path("M16 84 Q60 110 120 108 Q170 106 196 80 Q150 96 110 96 Q50 96 16 84 Z", "#ffffff", stroke=None),
         path("M14 80 L60 80", sw=4),
         polygon([(22, 80), (28, 88), (34, 80), (40, 88), (46, 80), (52, 88), (58, 80)], "#ffffff", sw=3),
         eye(52, 60, 1.1), path("M120 60 Q128 72 120 84 M134 60 Q142 72 134 84", sw=4),
         polygon([(100, 108), (120, 132), (130, 108)], "#8fa3bd", sw=5)]
    return picture((0, 0, CAR_W, CAR_H), s, d)


def dust_cart():
    """A cab in front and a big bin behind it, with rubbish poking out of the top: a banana skin
    and a fish bone."""
    d = Defs()
    s = [polygon([(198, 50), (226, 30), (222, 72)], "#3fbf5a", sw=6),
         polygon([(198, 98), (226, 118), (220, 84)], "#3fbf5a", sw=6)]
    # the rubbish, its lower end hidden behind the bin's front wall: a banana skin's three
    # flaps and a fish bone, drawn as thick strokes so they read from afar
    flaps = "M124 50 Q106 40 102 24 M124 50 Q124 26 130 6 M124 50 Q140 36 150 30"
    s += [path(flaps, stroke=INK, sw=15), path(flaps, stroke="#ffe14d", sw=8),
          circle(130, 7, 3.5, "#8a5a32", stroke=None)]
    spine = "M160 52 L190 16"
    ribs = "".join(f"M{175 + 30 * k - 12:.1f} {52 - 36 * k - 6:.1f} L{175 + 30 * k + 6:.1f} {52 - 36 * k + 10:.1f} "
                   for k in (-0.2, 0.05, 0.3))
    s += [path(spine + ribs, stroke=INK, sw=11), path(spine + ribs, stroke="#ffffff", sw=5),
          path("M184 22 Q184 6 198 2 Q206 14 196 26 Z", "#ffffff", sw=5), circle(195, 12, 2.6, INK, stroke=None)]
    # the bin and the cab in front of it
    s += [rect(96, 44, 108, 68, d.radial("#d8ffc8", "#3fbf5a", "#1f8a3a"), rx=12, sw=7),
          rect(104, 52, 92, 7, "#ffffff", rx=3.5, stroke=None, opacity=0.5)]
    s += [line(120 + 22 * i, 66, 120 + 22 * i, 100, "#1f8a3a", 5) for i in range(4)]
    s += [path("M18 98 Q14 72 32 66 L46 64 Q54 40 76 40 L98 40 L98 110 L36 110 Q20 110 18 98 Z",
               d.radial("#ffffff", "#f2f4fa", "#c4c8d8"), sw=7),
          path("M52 64 Q58 48 72 48 L88 48 L88 64 Z", d.radial("#ffffff", "#bff0ff", "#6ab8e0"), sw=5),
          rect(20, 80, 76, 10, "#3fbf5a", stroke=None), circle(26, 86, 7, "#fff3a0", sw=3.5),
          rect(66, 30, 20, 12, "#ff9a3c", rx=5, sw=4)]
    s += wheels()
    return picture((0, 0, CAR_W, CAR_H), s, d)


def whale():
    d = Defs()
    body = d.radial("#c4e6ff", "#3f8ef0", "#1f55b8", cx="40%", cy="30%")
    s = [path("M60 18 Q50 0 40 8 M60 18 Q62 2 72 4 M60 18 Q74 6 84 14", stroke="#7cd0ff", sw=6),
         polygon([(192, 60), (228, 30), (222, 62), (230, 96), (192, 82)], "#3f8ef0", sw=6),
         path("M10 78 Q10 26 90 26 Q170 26 200 70 Q176 118 96 118 Q10 118 10 78 Z", body, sw=7),
         path("M14 88 Q40 112 96 112 Q150 112 180 92", "#ffffff", stroke=None, opacity=0.85)]
    s += [line(30 + 14 * i, 96, 36 + 14 * i, 110, "#9ccaf0", 3) for i in range(8)]
    s += [eye(56, 66, 1.1), smile(34, 84, 18, 6), blush(74, 80)]
    return picture((0, 0, CAR_W, CAR_H), s, d)


def koi():
    d = Defs()
    body = d.radial("#ffd6d0", "#ff5a4a", "#c8262a", cx="40%", cy="30%")
    s = [polygon([(188, 70), (228, 30), (218, 70), (228, 112)], "#ff5a4a", sw=6),
         polygon([(90, 30), (110, 8), (150, 12), (160, 34)], "#ff5a4a", sw=5),
         path("M8 72 Q30 30 100 28 Q170 30 196 70 Q170 112 100 114 Q30 112 8 72 Z", body, sw=7)]
    for r in range(3):
        for c in range(4):
            x, y = 86 + c * 22, 50 + r * 20 + (c % 2) * 8
            s.append(path(f"M{x - 8:.1f} {y:.1f} Q{x:.1f} {y + 10:.1f} {x + 8:.1f} {y:.1f}", stroke="#c8262a", sw=3))
    s += [circle(40, 60, 11, "#ffffff", sw=4), circle(42, 61, 5, INK, stroke=None), path("M62 46 Q70 72 62 98", sw=4),
          path("M12 76 Q20 82 28 78", sw=4), polygon([(120, 104), (140, 128), (150, 104)], "#ff5a4a", sw=5)]
    return picture((0, 0, CAR_W, CAR_H), s, d)


CARS = [("car_ambulance", ambulance), ("car_police", police), ("car_fire_truck", fire_truck), ("car_taxi", taxi),
        ("car_pirates", pirates), ("car_shark", shark), ("car_dust_cart", dust_cart), ("car_whale", whale),
        ("car_koi", koi)]
CAR_LIGHT_LOOKS = 3
# Each look's own sound, by look; the car's table then ends with the horn every touch sounds.
CAR_SOUNDS = ["obj_siren_ambulance", "obj_siren_police", "obj_siren_fire", "obj_car_taxi", "obj_car_pirates",
              "obj_car_shark", "obj_car_dust_cart", "obj_car_whale", "obj_car_koi"]
# Where each car lands: a planet with room for it (catalog number, sub-number). The fire
# truck's cat planet shows its ears when it comes.
CAR_DESTINATIONS = [(6, 2), (6, 6), (7, -1), (6, 3), (6, 9), (32, -1), (30, -1), (6, 4), (6, 7)]

# --- rocket trains --------------------------------------------------------------------------

TOP_W, TOP_H = 180, 120
MID_W, MID_H = 150, 100


def bullet_engine(body, stripe, nose_right=False):
    d = Defs()
    fill = d.radial(*body, cx="40%", cy="30%")
    s = [path("M6 88 Q10 40 70 26 L170 22 Q176 22 176 30 L176 92 Q176 100 168 100 L16 100 Q6 100 6 88 Z", fill, sw=7),
         path("M10 80 L176 80", stroke=stripe, sw=10),
         path("M36 42 Q58 32 84 30 L84 50 L30 54 Z", d.radial("#ffffff", "#9fe8ff", "#3aa0d8"), sw=5)]
    s += [rect(96 + 26 * i, 36, 18, 16, "#9fe8ff", rx=4, sw=4) for i in range(3)]
    s += [circle(18, 84, 5, "#fff3a0", sw=3), eye(56, 66, 0.8), smile(44, 70, 10, 4, 3)]
    s += [circle(x, 104, 8, "#4a4560", sw=4) for x in (40, 80, 120, 160)]
    box = (0, 0, TOP_W, TOP_H)
    if nose_right:
        return picture(box, [f'<g transform="translate({TOP_W} 0) scale(-1 1)">'] + s + ["</g>"], d)
    return picture(box, s, d)


def bullet_car(body, stripe):
    d = Defs()
    fill = d.radial(*body, cx="40%", cy="30%")
    s = [rect(4, 14, MID_W - 8, 66, fill, rx=14, sw=7), path(f"M6 62 L{MID_W - 6} 62", stroke=stripe, sw=9)]
    s += [rect(16 + 32 * i, 26, 20, 18, "#9fe8ff", rx=4, sw=4) for i in range(4)]
    s += [circle(x, 86, 8, "#4a4560", sw=4) for x in (30, 60, 90, 120)]
    return picture((0, 0, MID_W, MID_H), s, d)


def steam_engine(boiler, trim):
    d = Defs()
    fill = d.radial(*boiler, cx="40%", cy="30%")
    s = [rect(34, 6, 26, 30, "#3a3550", rx=4, sw=6), rect(28, 2, 38, 10, "#3a3550", rx=4, sw=5),
         rect(114, 14, 60, 70, d.radial("#ffffff", trim, trim), rx=8, sw=7),
         rect(130, 26, 28, 24, "#bff0ff", rx=4, sw=4),
         rect(10, 36, 110, 50, fill, rx=22, sw=7), circle(20, 60, 14, "#f2d36a", sw=5),
         path("M2 96 L22 80 L30 96 Z", "#c0c4d0", sw=4), rect(8, 84, 168, 10, "#3a3550", rx=4, sw=4),
         circle(74, 46, 6, "#f2d36a", sw=3), path("M98 38 L98 84", stroke="#f2d36a", sw=5),
         shine(62, 44, 20, 4, 0.6), eye(50, 58, 0.8), smile(40, 70, 12, 5, 3), blush(62, 70, 0.6)]
    s += [circle(x, 100, r, "#ff4d5e", sw=5) for x, r in ((40, 14), (80, 14), (146, 14))]
    s += [line(40, 100, 146, 100, "#c0c4d0", 5)]
    return picture((0, 0, TOP_W, TOP_H), s, d)


def steam_car(body, roof, coal=False):
    d = Defs()
    fill = d.radial(*body, cx="40%", cy="30%")
    if coal:
        s = [path("M16 40 Q40 20 75 24 Q110 20 134 40 Z", "#2e2b3a", sw=5), rect(8, 34, MID_W - 16, 46, fill, rx=8, sw=7)]
    else:
        s = [path(f"M4 26 Q{MID_W / 2} 4 {MID_W - 4} 26 Z", roof, sw=6), rect(8, 24, MID_W - 16, 56, fill, rx=8, sw=7)]
        s += [rect(20 + 30 * i, 34, 20, 20, "#ffe9a0", rx=4, sw=4) for i in range(4)]
    s += [circle(x, 86, 9, "#ff4d5e", sw=4) for x in (34, 116)]
    return picture((0, 0, MID_W, MID_H), s, d)


TRAINS = [
    ("train_bullet", lambda: bullet_engine(("#ffffff", "#f2f4fa", "#c4c8d8"), "#2f6fe0"),
     lambda: bullet_car(("#ffffff", "#f2f4fa", "#c4c8d8"), "#2f6fe0"),
     lambda: bullet_engine(("#ffffff", "#f2f4fa", "#c4c8d8"), "#2f6fe0", nose_right=True)),
    ("train_doctor_yellow", lambda: bullet_engine(("#fffbd0", "#ffe14d", "#e0b400"), "#2f6fe0"),
     lambda: bullet_car(("#fffbd0", "#ffe14d", "#e0b400"), "#2f6fe0"),
     lambda: bullet_engine(("#fffbd0", "#ffe14d", "#e0b400"), "#2f6fe0", nose_right=True)),
    ("train_steam", lambda: steam_engine(("#d0ffc0", "#34c05a", "#17853a"), "#34c05a"),
     lambda: steam_car(("#a0d8ff", "#4c8fe0", "#2a5aa8"), "#e8342c"),
     lambda: steam_car(("#d0ffc0", "#34c05a", "#17853a"), "#34c05a", coal=True)),
    ("train_red_steam", lambda: steam_engine(("#ffb0a0", "#e8342c", "#a01818"), "#e8342c"),
     lambda: steam_car(("#fff0b0", "#ffcc33", "#d09000"), "#e8342c"),
     lambda: steam_car(("#ffb0a0", "#e8342c", "#a01818"), "#e8342c", coal=True)),
]
TRAIN_DESTINATIONS = [(6, 2), (6, 12), (6, 6), (6, 3)]


def puff_art():
    d = Defs()
    fill = d.radial("#ffffff", "#eef0f8", "#c8ccdc", cx="40%", cy="30%")
    return picture((0, 0, 80, 70), [path("M14 56 Q0 40 16 30 Q16 8 40 12 Q60 2 68 24 Q82 34 70 52 Q60 66 40 60 "
                                         "Q24 68 14 56 Z", fill, sw=5)], d)


def art():
    out = {ART + k: f() for k, f in UFOS.items()}
    for i, (name, draw) in enumerate(CARS):
        if i < CAR_LIGHT_LOOKS:
            out[ART + name] = draw(0)
            out[ART + name + "_b"] = draw(1)
        else:
            out[ART + name] = draw()
    for name, top, mid, btm in TRAINS:
        out[ART + name + "_top"] = top()
        out[ART + name + "_mid"] = mid()
        out[ART + name + "_btm"] = btm()
    out[ART + "smoke_puff"] = puff_art()
    return out


def saucers():
    comp = {"type": "Saucer", "looks": [ART + k for k in UFOS], "bobHeight": 18, "bobTime": 1.6,
            "flames": ".", "sizeRect": ".", "sounds": ["obj_ufo_arrive", "obj_ufo_whoosh"]}
    return {"name": "obj_014", "size": [UFO_W, UFO_H],
            "components": [image(ART + "ufo_silver"), {"type": "CircleCollider", "radius": 90}, comp,
                           {"type": "RocketFlames", "flames": ["fire"]}],
            "children": [flame("fire", (0, -58), (50, 80))]}


def cars():
    fire_at = [CAR_W / 2 - 22, -4]
    # a light car's picture is taller above: its middle, and so the flame, sits lower on it
    light_fire_at = [fire_at[0], fire_at[1] - LIGHT_ROOM / 2]
    comp = {"type": "RocketCar", "looks": [ART + n for n, _ in CARS],
            "lightLooks": [ART + n + "_b" if i < CAR_LIGHT_LOOKS else None for i, (n, _) in enumerate(CARS)],
            "lightIntervals": [0.35, 0.3, 0.4, 0, 0, 0, 0, 0, 0],
            "flamePlaces": [light_fire_at if i < CAR_LIGHT_LOOKS else fire_at for i in range(len(CARS))],
            "cruiseTimeMin": 4, "cruiseTimeMax": 7, "speedChangeMin": 1.5,
            "speedChangeMax": 3.5, "destinations": [n for n, _ in CAR_DESTINATIONS],
            "destinationVariants": [v for _, v in CAR_DESTINATIONS],
            "speaker": ".", "bobHeight": 14, "bobTime": 1.3, "flames": ".", "sizeRect": ".",
            "sounds": CAR_SOUNDS + ["obj_car_horn"]}
    return {"name": "obj_015", "size": [CAR_W, CAR_H],
            "components": [image(ART + "car_ambulance"), {"type": "BoxCollider", "size": [CAR_W, CAR_H]}, comp,
                           {"type": "RocketFlames", "flames": ["fire"]},
                           {"type": "AudioSourceNode", "volume": 0.8}],
            "children": [flame("fire", fire_at, (60, 110), rot=[0, 0, 90])]}


def trains():
    sets = [{"engine": ART + n + "_top", "middle": ART + n + "_mid", "last": ART + n + "_btm",
             "flame": "rockets/flame"} for n, _, _, _ in TRAINS]
    smoke = {"type": "TrainSmoke", "puffs": [f"cars/top/smoke{i}" for i in range(5)],
             "driftX": curve((0, 0), (1, 1)), "driftY": curve((0, 0), (1, 1)),
             "alpha": curve((0, 0), (0.15, 1), (0.7, 0.8), (1.2, 0)),
             "scale": curve((0, 0.4), (1.2, 1.6)), "showTime": 2.5, "puffTime": 1.2, "driftWidth": 50,
             "riseHeight": 150}
    comp = {"type": "RocketTrain", "looks": sets, "engineCar": "cars/top", "middleCar": "cars/mid",
            "lastCar": "cars/btm", "flame": "cars/top/fire", "smoke": ".",
            "cruiseTimeMin": 4, "cruiseTimeMax": 7, "speedChangeMin": 2, "speedChangeMax": 4,
            "destinations": [n for n, _ in TRAIN_DESTINATIONS], "destinationVariants": [v for _, v in TRAIN_DESTINATIONS],
            "flames": ".", "sizeRect": "cars/top",
            "sounds": ["obj_train_arrive", "obj_train_horn", "obj_train_whistle", "obj_train_brake"]}
    # The smoke rises from the engine's chimney and turns with it.
    puffs = [node(f"smoke{i}", (-44, 62), (80, 70), [image(ART + "smoke_puff")]) for i in range(5)]
    # The flame part takes the look's flame picture at its own size; the flame component scales it.
    fire = node("fire", (TOP_W / 2 - 8, -10), (92, 150), [image("rockets/flame")], pivot=(0.5, 1), rot=[0, 0, 90])
    cars_node = node("cars", (0, 0), (0, 0), children=[
        node("btm", (0, 0), (MID_W, MID_H), [image(ART + TRAINS[0][0] + "_btm")]),
        node("mid", (0, 0), (MID_W, MID_H), [image(ART + TRAINS[0][0] + "_mid")]),
        node("top", (0, 0), (TOP_W, TOP_H), [image(ART + TRAINS[0][0] + "_top")],
             children=[fire] + puffs)])
    return {"name": "obj_016", "size": [TOP_W, TOP_H],
            "components": [{"type": "BoxCollider", "size": [TOP_W, TOP_H]}, comp, smoke,
                           {"type": "RocketFlames", "flames": ["cars/top/fire"]}],
            "children": [cars_node]}


def templates():
    return {14: saucers(), 15: cars(), 16: trains()}


def _env(a, d, s, r):
    return {"attack": a, "decay": d, "sustain": s, "release": r}


# A siren is a gentle two-tone that loops in the background, well below the music: one voice a
# tone, each fading into the next, so the loop's end joins its start like any change of tone.
SIREN_TRIM = 0.35


def _siren(notes, tone, wave):
    return {"volume": SIREN_TRIM, "loop": True,
            "voices": [{"start": tone * i, "duration": tone, "wave": wave, "pitch": n, "volume": 0.5,
                        "envelope": _env(0.02, 0.0, 1.0, 0.02)} for i, n in enumerate(notes)]}


def recipes():
    return {
        "obj_ufo_arrive": {"voices": [{"duration": 0.9, "wave": "sine", "pitch": "C5", "sweep": {"to": "C6"},
                                       "volume": 0.25, "envelope": _env(0.05, 0.2, 0.7, 0.3)},
                                      {"duration": 0.9, "wave": "triangle", "arpeggio": {"notes": ["G6", "C7"], "rate": 14},
                                       "volume": 0.1, "envelope": _env(0.1, 0.2, 0.6, 0.3)}]},
        # A touched saucer spins off with a whoosh: air rising in pitch over a soft gliding tone.
        "obj_ufo_whoosh": {"seed": 6, "voices": [{"duration": 0.4, "wave": "noise", "pitch": 1200,
                                                  "sweep": {"semitones": 12}, "volume": 0.2,
                                                  "envelope": _env(0.15, 0.1, 0.8, 0.3)},
                                                 {"duration": 0.4, "wave": "sine", "pitch": "E5", "sweep": {"to": "B5"},
                                                  "volume": 0.15, "envelope": _env(0.1, 0.1, 0.7, 0.3)}]},
        "obj_siren_ambulance": _siren(["B5", "G5"], 0.8, "sine"),
        "obj_siren_police": _siren(["E6", "C6"], 0.5, "square"),
        "obj_siren_fire": _siren(["D6", "A5"], 0.4, "triangle"),
        "obj_car_taxi": {"voices": [{"start": 0.25 * i, "duration": 0.18, "wave": "square", "pitch": "E5",
                                     "volume": 0.14, "envelope": _env(0.005, 0.05, 0.6, 0.05)} for i in range(2)]},
        "obj_car_pirates": {"voices": [{"start": 0.18 * i, "duration": 0.2, "wave": "triangle", "pitch": n,
                                        "volume": 0.25, "envelope": _env(0.01, 0.1, 0.5, 0.1)}
                                       for i, n in enumerate(["D5", "A4", "D5", "F5", "E5", "D5"])]},
        "obj_car_shark": {"voices": [{"start": 0.3 * i, "duration": 0.22, "wave": "saw", "pitch": n, "volume": 0.16,
                                      "envelope": _env(0.01, 0.1, 0.6, 0.1)} for i, n in enumerate(["E3", "F3", "E3", "F3"])]},
        "obj_car_dust_cart": {"voices": [{"start": 0.12 * i, "duration": 0.1, "wave": "square", "pitch": n, "volume": 0.12,
                                          "envelope": _env(0.005, 0.05, 0.5, 0.05)}
                                         for i, n in enumerate(["C6", "E6", "G6", "E6", "C6", "G5"])]},
        # The song's octave above carries it on a small speaker.
        "obj_car_whale": {"voices": [{"duration": 1.05, "wave": "sine", "chord": ["G3", "G4"], "sweep": {"semitones": 7},
                                      "volume": 0.3, "envelope": _env(0.2, 0.3, 0.7, 0.4)},
                                     {"start": 0.2, "duration": 0.5, "wave": "noise", "pitch": 5000, "volume": 0.08,
                                      "envelope": _env(0.05, 0.2, 0.4, 0.3)}]},
        "obj_car_koi": {"voices": [{"start": 0.14 * i, "duration": 0.12, "wave": "sine", "pitch": n, "volume": 0.22,
                                    "envelope": _env(0.005, 0.08, 0.4, 0.1)}
                                   for i, n in enumerate(["C6", "G5", "C6", "E6"])]},
        # Every touch of a car: a friendly two-tone beep-beep.
        "obj_car_horn": {"voices": [{"start": 0.2 * i, "duration": 0.12, "wave": "triangle", "chord": ["F4", "A4"],
                                     "volume": 0.3, "envelope": _env(0.01, 0.04, 0.8, 0.06)} for i in range(2)]},
        "obj_train_arrive": {"voices": [{"start": 0.22 * i, "duration": 0.12, "wave": "noise", "pitch": 800,
                                         "volume": 0.2, "envelope": _env(0.005, 0.06, 0.3, 0.06)} for i in range(4)] +
                             [{"duration": 0.9, "wave": "sine", "pitch": "C4", "sweep": {"to": "G4"}, "volume": 0.2,
                               "envelope": _env(0.05, 0.2, 0.6, 0.3)}]},
        "obj_train_horn": {"voices": [{"duration": 0.45, "wave": "saw", "chord": ["E4", "G#4", "B4"], "volume": 0.15,
                                       "envelope": _env(0.02, 0.05, 0.9, 0.1)},
                                      {"start": 0.55, "duration": 0.6, "wave": "saw", "chord": ["E4", "G#4", "B4"],
                                       "volume": 0.15, "envelope": _env(0.02, 0.05, 0.9, 0.15)}]},
        "obj_train_whistle": {"seed": 4, "voices": [{"duration": 0.9, "wave": "sine", "chord": ["D6", "F#6", "A6"],
                                                     "volume": 0.18, "envelope": _env(0.05, 0.1, 0.9, 0.2)},
                                                    {"duration": 0.9, "wave": "noise", "pitch": 9000, "volume": 0.07,
                                                     "envelope": _env(0.05, 0.1, 0.8, 0.2)}]},
        # A touch stop: the brakes let out their air over a soft thump.
        "obj_train_brake": {"seed": 8, "voices": [{"duration": 0.35, "wave": "noise", "pitch": 4000,
                                                   "sweep": {"semitones": -12}, "volume": 0.18,
                                                   "envelope": _env(0.03, 0.15, 0.5, 0.3)},
                                                  {"duration": 0.12, "wave": "triangle", "pitch": "G4",
                                                   "sweep": {"semitones": -3}, "volume": 0.12,
                                                   "envelope": _env(0.01, 0.08, 0.3, 0.1)}]},
    }
