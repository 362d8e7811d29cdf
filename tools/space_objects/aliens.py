# SPDX-License-Identifier: GPL-3.0-or-later
"""The twenty-two aliens (21, 22, 34-53): each on a little planet, each with parts of its own and
a touch animation of its own, and a voice."""

import math

from svg import (INK, big_eye, blush, circle, closed_eye, ellipse, eye, line, open_mouth, path, polygon, rect, shine,
                 smile)
from alien_kit import (ART, Alien, fade, merge, move, pulses, roll, scale, steps, swap, there_and_back, wave)
from nodes import curve, image, node

W, H = 220, 230


def ball(d, cx, cy, r, colours, sw=7):
    return [circle(cx, cy, r, d.radial(*colours), sw=sw), shine(cx - r * 0.38, cy - r * 0.45, r * 0.22, r * 0.14)]


def face(cx, cy, s=1.0, mouth="smile"):
    out = [eye(cx - 22 * s, cy, s), eye(cx + 22 * s, cy, s), blush(cx - 38 * s, cy + 16 * s, s),
           blush(cx + 38 * s, cy + 16 * s, s)]
    if mouth == "smile":
        out.append(smile(cx, cy + 16 * s, 18 * s, 8 * s))
    elif mouth == "open":
        out.append(open_mouth(cx, cy + 14 * s, 22 * s, 12 * s))
    return out


def voice(notes, wave_="triangle", rate=10, length=0.6, sweep=None):
    v = {"duration": length, "wave": wave_, "volume": 0.28,
         "envelope": {"attack": 0.01, "decay": 0.12, "sustain": 0.6, "release": 0.15}}
    if len(notes) == 1:
        v["pitch"] = notes[0]
        if sweep:
            v["sweep"] = {"semitones": sweep}
    else:
        v["arpeggio"] = {"notes": notes, "rate": rate}
    return {"voices": [v]}


# --- the aliens, in catalog order -------------------------------------------------------------

def dolly_ribbon():
    a = Alien(21, "dolly_ribbon", W, H, voice(["E6", "C6", "E6", "G6"], "sine", 9), [0, 3])
    a.part("body", (30, 60, 160, 170), lambda d: ball(d, 110, 150, 74, ("#ffe6f2", "#ff9cc8", "#e0609a")) +
           [smile(110, 178, 20, 9), blush(62, 168), blush(158, 168)], pivot=(0.5, 0))

    def eyes(d, closed=False):
        out = []
        for x in (82, 138):
            if closed:
                out.append(closed_eye(x, 142, 1.5))
            else:
                out += [ellipse(x, 142, 13, 16, INK, stroke=None), circle(x - 4, 136, 4.5, "#ffffff", stroke=None)]
            for k in range(3):  # long lashes
                ang = -0.9 + k * 0.55
                out.append(line(x + 12 * math.sin(ang) * (1 if x > 110 else -1), 128 - 4 * k + 6,
                                x + 26 * math.sin(ang) * (1 if x > 110 else -1), 118 - 6 * k + 6, sw=4))
        return out
    a.part("eyes", (50, 100, 120, 64), eyes)
    a.draw("eyes_wink", (50, 100, 120, 64), lambda d: eyes(d, True))
    a.part("ribbon", (50, 20, 120, 70), lambda d: [
        path("M110 55 C80 20 50 30 58 58 C62 80 90 70 110 55 Z", "#ff3b6b", sw=6),
        path("M110 55 C140 20 170 30 162 58 C158 80 130 70 110 55 Z", "#ff3b6b", sw=6),
        circle(110, 55, 12, "#ffd0e0", sw=5)], pivot=(0.5, 0.35))
    a.anime("blink with the long lashes", "eyes", 1.2,
            **swap([a.sprite("eyes"), a.sprite("eyes_wink")], steps((0, 0), (0.15, 1), (0.35, 0), (0.55, 1), (0.75, 0))))
    a.anime("ribbon wiggle", "ribbon", 1.2, **roll(-18, 18, wave(3, 1.2)))
    return a


def peppy_jeppy():
    a = Alien(22, "peppy_jeppy", W, H, voice(["C6", "E6", "G6", "C7"], "square", 12), [1, 2])
    a.part("armL", (10, 110, 60, 40), lambda d: [path("M62 130 Q40 128 22 116", stroke=INK, sw=14),
                                                path("M62 130 Q40 128 22 116", stroke="#ffd93c", sw=8)],
           pivot=(0.9, 0.5))
    a.part("armR", (150, 110, 60, 40), lambda d: [path("M158 130 Q180 128 198 116", stroke=INK, sw=14),
                                                 path("M158 130 Q180 128 198 116", stroke="#ffd93c", sw=8)],
           pivot=(0.1, 0.5))
    a.part("body", (30, 70, 160, 160), lambda d: ball(d, 110, 150, 76, ("#fffbd0", "#ffd93c", "#f0a800")),
           pivot=(0.5, 0))
    a.part("face", (50, 110, 120, 80), lambda d: face(110, 140, 1.2))
    a.draw("face_laugh", (50, 110, 120, 80), lambda d: [closed_eye(84, 138, 1.4), closed_eye(136, 138, 1.4),
                                                         open_mouth(110, 156, 40, 20), blush(66, 160), blush(154, 160)])
    a.anime("hop for joy", ".", 1.0, **move(0, 0, 0, 70, curve((0, 0), (0.2, 1), (0.4, 0), (0.6, 1), (0.8, 0), (1, 0))))
    a.anime("big laugh", "face", 1.0, **swap([a.sprite("face"), a.sprite("face_laugh")], steps((0, 1), (0.9, 1))))
    a.anime("left arm up", "armL", 1.0, **roll(0, -60, there_and_back(0.2, 0.7, 0.9)))
    a.anime("right arm up", "armR", 1.0, **roll(0, 60, there_and_back(0.2, 0.7, 0.9)))
    return a


def simba():
    a = Alien(34, "simba", W, H, voice(["A3"], "saw", length=0.7, sweep=-5), [2, 4])

    def mane(d):
        pts = []
        for i in range(24):
            r = 98 if i % 2 == 0 else 76
            ang = i * math.pi / 12
            pts.append((110 + r * math.cos(ang), 128 + r * math.sin(ang)))
        return [polygon(pts, d.radial("#ffcf70", "#ff8a1f", "#c85a10"), sw=7)]
    a.part("mane", (6, 24, 208, 208), mane)
    a.part("head", (40, 58, 140, 150), lambda d: ball(d, 110, 130, 64, ("#fff0c0", "#ffc94d", "#e09a20")) +
           [circle(66, 76, 16, "#ffc94d", sw=5), circle(154, 76, 16, "#ffc94d", sw=5),
            eye(88, 118, 1.1), eye(132, 118, 1.1), ellipse(110, 142, 12, 8, INK, stroke=None)], pivot=(0.5, 0.2))
    a.part("mouth", (80, 140, 60, 50), lambda d: [path("M110 150 Q100 164 90 158 M110 150 Q120 164 130 158", sw=4)])
    a.draw("mouth_roar", (80, 140, 60, 50), lambda d: [path("M88 152 Q110 196 132 152 Z", "#e8506e", sw=5),
                                                        polygon([(92, 154), (98, 164), (104, 154)], "#ffffff", sw=2),
                                                        polygon([(116, 154), (122, 164), (128, 154)], "#ffffff", sw=2)])
    a.anime("the mane puffs up", "mane", 1.2, **scale(1, 1.22, there_and_back(0.15, 0.7, 1.0, 1.2)))
    a.anime("roar", "mouth", 1.2, **swap([a.sprite("mouth"), a.sprite("mouth_roar")], steps((0, 1), (0.85, 0))))
    a.anime("head shake", "head", 1.2, **roll(-8, 8, wave(4, 1.2)))
    return a


def tulipa():
    a = Alien(35, "tulipa", W, H, voice(["G5", "B5", "D6", "G6"], "sine", 8, 0.8), [0, 1])
    a.part("stem", (96, 140, 28, 90), lambda d: [rect(102, 140, 16, 90, "#4fbf5a", rx=6, sw=5)], pivot=(0.5, 0))
    leaf = lambda x1, flip: [path(f"M110 215 Q{110 + flip * 70} 200 {110 + flip * 80} 150 Q{110 + flip * 30} 170 110 215 Z",
                                  "#6ad66a", sw=5)]
    a.part("leafL", (20, 140, 96, 85), lambda d: leaf(0, -1), pivot=(0.95, 0.1))
    a.part("leafR", (104, 140, 96, 85), lambda d: leaf(0, 1), pivot=(0.05, 0.1))

    def flower(d, open_):
        fill = d.radial("#ffe0ea", "#ff5a8a", "#d02a5a")
        if open_:
            out = [path("M110 150 C40 150 30 70 60 50 C80 80 90 90 110 96 Z", fill, sw=6),
                   path("M110 150 C180 150 190 70 160 50 C140 80 130 90 110 96 Z", fill, sw=6),
                   path("M76 140 Q70 60 110 36 Q150 60 144 140 Z", fill, sw=6)]
        else:
            out = [path("M70 140 Q60 80 80 50 L95 76 L110 40 L125 76 L140 50 Q160 80 150 140 Q110 160 70 140 Z",
                        fill, sw=6)]
        return out + [eye(96, 112, 0.9), eye(124, 112, 0.9), smile(110, 126, 14, 6), blush(82, 124, 0.8),
                      blush(138, 124, 0.8)]
    a.part("flower", (20, 30, 180, 130), lambda d: flower(d, False), pivot=(0.5, 0.1))
    a.draw("flower_open", (20, 30, 180, 130), lambda d: flower(d, True))
    a.anime("bloom", "flower", 1.4, **merge(swap([a.sprite("flower"), a.sprite("flower_open")], steps((0, 0), (0.2, 1), (1.3, 0))),
                                             scale(1, 1.12, there_and_back(0.3, 1.0, 1.3, 1.4))))
    a.anime("left leaf waves", "leafL", 1.4, **roll(-20, 20, wave(2, 1.4)))
    a.anime("right leaf waves", "leafR", 1.4, **roll(20, -20, wave(2, 1.4)))
    return a


def poopy():
    a = Alien(36, "poopy", W, H, voice(["C4", "G3", "C4"], "saw", 7, 0.6), [2, 4])

    def body(d):
        fill = d.radial("#d8a070", "#9a5a2a", "#6a3a18")
        return [path("M30 222 Q20 186 56 180 Q40 150 76 140 Q70 110 104 102 Q100 76 116 60 Q124 92 146 104 "
                     "Q174 116 160 144 Q196 154 180 182 Q204 192 192 222 Z", fill, sw=7),
                path("M62 182 Q110 196 160 180 M82 142 Q110 152 140 142", stroke="#6a3a18", sw=5),
                shine(84, 120, 12, 7)] + face(110, 170, 1.0)
    a.part("body", (14, 54, 192, 176), body, pivot=(0.5, 0))
    a.part("stink", (130, 20, 80, 80), lambda d: [path("M150 90 Q140 76 152 64 Q164 52 152 36", stroke="#9ad66a", sw=6),
                                                 path("M178 90 Q168 76 180 64 Q192 52 180 36", stroke="#9ad66a", sw=6)],
           hidden=True)
    a.anime("squash and stretch", "body", 1.2,
            **scale([1, 1, 1], [1.25, 0.78, 1], curve((0, 0), (0.15, 1), (0.3, -0.3), (0.45, 1), (0.6, 0), (1.2, 0))))
    a.anime("a whiff rises", "stink", 1.2, **merge(fade(0, 1, there_and_back(0.2, 0.7, 1.1, 1.2)),
                                                    move(0, 0, 0, 40, curve((0, 0), (1.2, 1)))))
    return a


def teru_teru():
    a = Alien(37, "teru_teru", W, H, voice(["D6", "A5", "D6"], "sine", 6, 0.8), [1, 3])

    def doll(d, sunny=False):
        cloth = d.radial("#ffffff", "#f2f4fa", "#c8cce0")
        out = [path("M110 120 Q60 150 50 226 L170 226 Q160 150 110 120 Z", cloth, sw=7),
               path("M70 226 Q80 210 90 226 Q100 210 110 226 Q120 210 130 226 Q140 210 150 226", stroke=INK, sw=4)]
        out += ball(d, 110, 90, 56, ("#ffffff", "#f4f6fb", "#d0d4e4"))
        out += [path("M84 132 Q110 144 136 132", stroke="#ff4d5e", sw=8), circle(110, 138, 8, "#ff4d5e", sw=4)]
        if sunny:
            out += [closed_eye(90, 86, 1.2), closed_eye(130, 86, 1.2), open_mouth(110, 104, 26, 12)]
        else:
            out += face(110, 86, 0.9)
        return out
    a.part("doll", (40, 30, 140, 200), doll, pivot=(0.5, 0))
    a.draw("doll_sunny", (40, 30, 140, 200), lambda d: doll(d, True))

    def sun(d):
        rays = [line(190 + 30 * math.cos(i * math.pi / 4), 30 + 30 * math.sin(i * math.pi / 4),
                     190 + 42 * math.cos(i * math.pi / 4), 30 + 42 * math.sin(i * math.pi / 4), "#ffb020", 6)
                for i in range(8)]
        return rays + [circle(190, 30, 22, "#ffd93c", sw=5)]
    a.part("sun", (144, -16, 92, 92), sun, hidden=True)
    a.anime("sway on the breeze", "doll", 1.6, **roll(-16, 16, wave(2, 1.6)))
    a.anime("a sunny smile", "doll", 1.6, **swap([a.sprite("doll"), a.sprite("doll_sunny")], steps((0, 1), (1.5, 0))))
    a.anime("the sun comes out", "sun", 1.6, **merge(fade(0, 1, there_and_back(0.3, 1.2, 1.6, 1.6)),
                                                      roll(0, 90, curve((0, 0), (1.6, 1)))))
    return a


def seahorse():
    a = Alien(38, "seahorse", W, H, voice(["B5", "D6", "F#6"], "sine", 14, 0.5), [0, 1])

    def body(d):
        fill = d.radial("#fff0c0", "#ffb84d", "#e07a20")
        return [path("M120 40 Q168 44 166 90 Q164 120 140 132 Q160 160 140 190 Q124 214 100 206 Q80 198 92 184 "
                     "Q116 192 122 172 Q126 150 104 136 Q80 118 90 90 Q60 96 50 82 Q46 66 74 62 Q90 40 120 40 Z",
                     fill, sw=7),
                path("M150 56 L172 40 L168 64 M160 78 L182 72 L170 92", stroke=INK, sw=5),
                path("M112 150 Q120 140 112 130 M116 176 Q124 166 116 156", stroke="#e07a20", sw=5),
                eye(104, 74, 1.1), blush(122, 92), shine(134, 60, 10, 6)]
    a.part("body", (30, 30, 170, 190), body, pivot=(0.5, 0.2))
    a.part("fin", (136, 110, 50, 50), lambda d: [path("M142 120 Q180 110 178 136 Q170 152 142 146 Z", "#7ad0ff", sw=5)],
           pivot=(0.1, 0.5))
    a.part("bubbles", (40, 0, 70, 80), lambda d: [circle(60, 60, 9, "#bff0ff", sw=3.5), circle(80, 34, 7, "#bff0ff", sw=3),
                                                  circle(62, 12, 5, "#bff0ff", sw=3)], hidden=True)
    a.anime("bob in the water", "body", 1.4, **move(0, -12, 0, 24, wave(2, 1.4)))
    a.anime("fin flutter", "fin", 1.4, **scale([1, 1, 1], [0.4, 1, 1], pulses(6, 1.4)))
    a.anime("bubbles", "bubbles", 1.4, **merge(fade(0, 1, there_and_back(0.2, 0.9, 1.4, 1.4)),
                                                move(0, 0, -10, 50, curve((0, 0), (1.4, 1)))))
    return a


def frilly():
    a = Alien(39, "frilly", W, H, voice(["E5", "G#5", "B5", "E6"], "triangle", 16, 0.6), [3, 0])

    a.part("skirt", (30, 130, 160, 100), lambda d: [
        path("M70 140 L150 140 L186 206 Q176 226 162 210 Q150 228 136 210 Q124 228 110 210 Q96 228 84 210 "
             "Q70 228 58 210 Q44 226 34 206 Z", d.radial("#fff0fb", "#d08aff", "#9a4ad0"), sw=6),
        path("M54 184 Q110 200 166 184", stroke="#ffffff", sw=5)], pivot=(0.5, 0.85))
    a.part("head", (50, 30, 120, 120), lambda d: ball(d, 110, 96, 54, ("#e6fff4", "#7ae8b8", "#2fb080")) +
           face(110, 96, 0.9) + [path("M80 50 Q70 30 84 26 M140 50 Q150 30 136 26", stroke=INK, sw=5),
                                 circle(84, 26, 7, "#ff7ac8", sw=4), circle(136, 26, 7, "#ff7ac8", sw=4)],
           pivot=(0.5, 0))
    a.anime("frills swish", "skirt", 1.2, **roll(-14, 14, wave(4, 1.2)))
    a.anime("head sways the other way", "head", 1.2, **roll(10, -10, wave(4, 1.2)))
    a.anime("twirl", ".", 1.2, **scale([1, 1, 1], [-1, 1, 1], curve((0, 0), (0.3, 1), (0.6, 0), (1.2, 0))))
    return a


def stripey():
    a = Alien(40, "stripey", W, H, voice(["C5", "E5", "C5", "E5"], "square", 8), [2, 3])

    def body(d, colours):
        out = [path("M50 226 Q40 120 110 36 Q180 120 170 226 Z", d.radial("#ffffff", colours[0], colours[0]), sw=7)]
        for i, y in enumerate((90, 130, 170, 206)):
            half = 30 + i * 14
            out.append(path(f"M{110 - half:.1f} {y} Q110 {y + 14} {110 + half:.1f} {y} L{110 + half + 4:.1f} {y + 16} "
                            f"Q110 {y + 30} {110 - half - 4:.1f} {y + 16} Z", colours[1], stroke=None))
        return out + [path("M50 226 Q40 120 110 36 Q180 120 170 226 Z", "none", sw=7)] + face(110, 100, 0.9)
    a.part("body", (30, 26, 160, 204), lambda d: body(d, ("#7ac8ff", "#2f6fe0")), pivot=(0.5, 0))
    a.draw("body_b", (30, 26, 160, 204), lambda d: body(d, ("#ffd36a", "#ff6a3c")))
    a.draw("body_c", (30, 26, 160, 204), lambda d: body(d, ("#a8f08a", "#2fa84f")))
    a.anime("stripes change colour", "body", 1.5,
            **swap([a.sprite("body"), a.sprite("body_b"), a.sprite("body_c")],
                   steps((0, 1), (0.25, 2), (0.5, 0), (0.75, 1), (1.0, 2), (1.25, 0))))
    a.anime("stretch up", "body", 1.5, **scale([1, 1, 1], [0.92, 1.15, 1], pulses(3, 1.5)))
    return a


def elder():
    a = Alien(41, "elder", W, H, voice(["G4", "D5", "G4"], "triangle", 4, 0.9), [0, 1])
    a.part("trunk", (60, 110, 100, 120), lambda d: [
        path("M70 226 Q80 170 80 120 L140 120 Q140 170 150 226 Z", d.radial("#d8a070", "#9a6a3a", "#6a4020"), sw=7),
        path("M96 226 Q100 200 96 180 M126 226 Q122 200 126 184", stroke="#6a4020", sw=4)], pivot=(0.5, 0))

    def crown(d):
        fill = d.radial("#c8f5a0", "#3fae4a", "#1f7a30")
        return [path("M110 4 L176 96 L150 96 L190 150 L30 150 L70 96 L44 96 Z", fill, sw=7),
                circle(80, 80, 6, "#ff6a5a", sw=3), circle(140, 120, 6, "#ff6a5a", sw=3), circle(112, 50, 6, "#ffd93c", sw=3)]
    a.part("crown", (20, 0, 180, 156), crown, pivot=(0.5, 0.05))
    a.part("face", (70, 110, 80, 40), lambda d: [path("M80 122 Q92 114 100 122 M120 122 Q128 114 140 122", sw=5)])
    a.part("beard", (74, 130, 72, 90), lambda d: [
        path("M78 134 Q110 146 142 134 Q146 180 110 214 Q74 180 78 134 Z", "#ffffff", sw=6),
        path("M96 150 Q100 176 110 196 M124 150 Q120 176 110 196", stroke="#c8ccdc", sw=4)], pivot=(0.5, 0.95))
    a.part("leaf", (150, 120, 40, 40), lambda d: [path("M156 140 Q170 120 186 136 Q172 156 156 140 Z", "#6ad66a", sw=4)],
           hidden=True)
    a.anime("the crown sways", "crown", 1.6, **roll(-8, 8, wave(2, 1.6)))
    a.anime("beard wags", "beard", 1.6, **roll(-12, 12, wave(3, 1.6)))
    a.anime("a leaf falls", "leaf", 1.6, **merge(fade(0, 1, there_and_back(0.1, 1.2, 1.6, 1.6)),
                                                  move(0, 0, 30, -110, curve((0, 0), (1.6, 1))),
                                                  roll(0, 200, curve((0, 0), (1.6, 1)))))
    return a


def jack():
    a = Alien(42, "jack", W, H, voice(["C5", "C6"], "square", 1, 0.5, None), [2, 4])
    a.voice = {"voices": [{"duration": 0.5, "wave": "square", "pitch": "C5", "sweep": {"semitones": 14}, "volume": 0.22,
                           "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0.6, "release": 0.15}}]}
    a.part("spring", (90, 80, 40, 80), lambda d: [path("M110 160 L96 150 L124 140 L96 130 L124 120 L96 110 L124 100 "
                                                      "L110 90", stroke="#c0c4d0", sw=6)], pivot=(0.5, 0))
    a.part("head", (60, 40, 100, 100), lambda d: ball(d, 110, 86, 42, ("#fff0f0", "#ff8a8a", "#d84a4a")) +
           [big_eye(94, 80, 0.7), big_eye(126, 80, 0.7), open_mouth(110, 100, 18, 10),
            polygon([(90, 48), (110, 14), (130, 48)], "#7ad0ff", sw=5), circle(110, 14, 6, "#ffd93c", sw=3)],
           pivot=(0.5, 0))

    def box(d):
        fill = d.radial("#fff3b0", "#ffc94d", "#e09a20")
        return [rect(44, 140, 132, 88, fill, rx=10, sw=7),
                polygon([(110, 160), (118, 178), (138, 180), (122, 192), (128, 212), (110, 200), (92, 212), (98, 192),
                         (82, 180), (102, 178)], "#ff5a8a", sw=4)]
    a.part("box", (38, 134, 144, 96), box, pivot=(0.5, 0))
    a.part("lid", (38, 124, 144, 24), lambda d: [rect(40, 128, 140, 16, "#ff8a3d", rx=6, sw=6)], pivot=(0.02, 0.5))
    a.anime("boing! out of the box", "head", 1.3,
            **move(0, 0, 0, 90, curve((0, 0), (0.15, 1.3), (0.3, 0.85), (0.45, 1.1), (0.6, 1), (1.0, 1), (1.3, 0))))
    a.anime("the spring stretches", "spring", 1.3,
            **scale([1, 1, 1], [1, 2.2, 1], curve((0, 0), (0.15, 1.3), (0.3, 0.85), (0.45, 1.1), (0.6, 1), (1.0, 1), (1.3, 0))))
    a.anime("the lid flips open", "lid", 1.3, **roll(0, 120, there_and_back(0.1, 1.0, 1.3, 1.3)))
    return a


def octavia():
    a = Alien(43, "octavia", W, H, voice(["F5", "A5", "C6", "A5"], "sine", 10, 0.7), [1, 3])
    tentacle_fill = "#b070e0"
    for i, x in enumerate((46, 82, 138, 174)):
        bend = -1 if x < 110 else 1
        a.part(f"leg{i}", (x - 26, 140, 52, 90), lambda d, x=x, bend=bend: [
            path(f"M{x} 146 Q{x + bend * 16} 190 {x - bend * 6} 212 Q{x + bend * 6} 226 {x + bend * 20} 216",
                 stroke=INK, sw=22),
            path(f"M{x} 146 Q{x + bend * 16} 190 {x - bend * 6} 212 Q{x + bend * 6} 226 {x + bend * 20} 216",
                 stroke=tentacle_fill, sw=13)], pivot=(0.5, 0.95))
    a.part("head", (30, 20, 160, 150), lambda d: [
        path("M36 150 Q30 26 110 24 Q190 26 184 150 Q110 168 36 150 Z", d.radial("#f0dcff", "#b070e0", "#7a3ab0"), sw=7),
        shine(80, 58, 20, 12), circle(70, 130, 6, "#7a3ab0", stroke=None), circle(150, 130, 6, "#7a3ab0", stroke=None)] +
           face(110, 100, 1.1), pivot=(0.5, 0.05))
    for i, phase in enumerate((0.0, 0.12, 0.24, 0.36)):
        a.anime(f"tentacle {i + 1} waves", f"leg{i}", 1.4,
                **roll(-25, 25, curve((0, 0.5), (0.2 + phase, 1), (0.5 + phase, 0), (0.8 + phase, 1), (1.4, 0.5))))
    a.anime("head bobs", "head", 1.4, **move(0, 0, 0, 14, pulses(3, 1.4)))
    return a


def pitter_patter():
    a = Alien(44, "pitter_patter", W, H, voice(["A5", "E6", "A5", "E6", "A5"], "triangle", 18, 0.5), [0, 2])
    wing = lambda flip: [path(f"M110 130 Q{110 + flip * 70} 60 {110 + flip * 100} 90 Q{110 + flip * 90} 120 "
                              f"{110 + flip * 100} 140 Q{110 + flip * 70} 150 110 150 Z", "#bff0ff", sw=6),
                         path(f"M{110 + flip * 40} 110 Q{110 + flip * 60} 120 {110 + flip * 80} 114", stroke="#7ac8ff", sw=4)]
    a.part("wingL", (6, 70, 108, 86), lambda d: wing(-1), pivot=(0.95, 0.3))
    a.part("wingR", (106, 70, 108, 86), lambda d: wing(1), pivot=(0.05, 0.3))
    a.part("body", (50, 80, 120, 150), lambda d: ball(d, 110, 158, 56, ("#e6fff4", "#5ae0a0", "#2aa070")) +
           face(110, 152, 0.9) + [polygon([(104, 168), (116, 168), (110, 178)], "#ffb020", sw=3),
                                  path("M92 214 L86 228 M128 214 L134 228", sw=6)], pivot=(0.5, 0))
    a.anime("flap flap", "wingL", 1.2, **roll(-35, 25, pulses(6, 1.2)))
    a.anime("flap flap", "wingR", 1.2, **roll(35, -25, pulses(6, 1.2)))
    a.anime("flutter up", ".", 1.2, **move(0, 0, 0, 50, there_and_back(0.4, 0.8, 1.2, 1.2)))
    return a


def thwomp():
    a = Alien(45, "thwomp", W, H, voice(["C4"], "saw", length=0.5, sweep=-12), [4, 2])

    def block(d, angry):
        fill = d.radial("#e0e4ee", "#9aa0b4", "#60667e")
        out = [rect(34, 60, 152, 166, fill, rx=22, sw=8)]
        out += [polygon([(34, 90), (18, 100), (34, 110)], "#9aa0b4", sw=5),
                polygon([(186, 90), (202, 100), (186, 110)], "#9aa0b4", sw=5),
                polygon([(34, 170), (18, 180), (34, 190)], "#9aa0b4", sw=5),
                polygon([(186, 170), (202, 180), (186, 190)], "#9aa0b4", sw=5)]
        if angry:
            out += [path("M64 106 L96 120 M156 106 L124 120", sw=7), big_eye(84, 132, 0.9, "#2f6fe0"),
                    big_eye(136, 132, 0.9, "#2f6fe0"), rect(80, 170, 60, 26, "#ffffff", rx=6, sw=5),
                    line(95, 170, 95, 196, sw=3), line(110, 170, 110, 196, sw=3), line(125, 170, 125, 196, sw=3)]
        else:
            out += [big_eye(84, 130, 0.9), big_eye(136, 130, 0.9), smile(110, 176, 30, 10, 5)]
        return out
    a.part("block", (14, 54, 192, 176), lambda d: block(d, False), pivot=(0.5, 0))
    a.draw("block_angry", (14, 54, 192, 176), lambda d: block(d, True))
    a.part("dust", (0, 190, 220, 40), lambda d: [ellipse(30, 212, 26, 14, "#e8e0d0", sw=4),
                                                 ellipse(190, 212, 26, 14, "#e8e0d0", sw=4)], hidden=True)
    slam = curve((0, 0), (0.35, 1), (0.55, 1), (0.65, 0), (0.7, 0.06), (0.75, 0), (1.3, 0))
    a.anime("rise up and slam down", "block", 1.3, **move(0, 0, 0, 80, slam))
    a.anime("angry face", "block", 1.3, **swap([a.sprite("block"), a.sprite("block_angry")], steps((0, 1), (1.2, 0))))
    a.anime("dust clouds", "dust", 1.3, **merge(fade(0, 1, curve((0, 0), (0.64, 0), (0.7, 1), (1.3, 0))),
                                                 scale(0.6, 1.4, curve((0, 0), (0.64, 0), (1.3, 1)))))
    return a


def moya():
    a = Alien(46, "moya", W, H, voice(["D5", "E5", "F5", "G5", "A5", "B5", "C6"], "triangle", 16, 0.55), [3, 4])
    a.part("body", (20, 40, 180, 190), lambda d: [
        path("M30 226 Q20 140 60 90 Q100 40 160 70 Q210 110 190 226 Z", d.radial("#ffe0f0", "#ff7ab8", "#c8407a"), sw=7),
        shine(76, 96, 18, 10), smile(110, 200, 26, 10)], pivot=(0.5, 0))
    spots = [(70, 110), (110, 92), (150, 110), (60, 150), (100, 140), (140, 150), (120, 176)]
    for i, (x, y) in enumerate(spots):
        a.part(f"eye{i}", (x - 18, y - 20, 36, 40), lambda d, x=x, y=y: [big_eye(x, y, 0.95)])
        a.draw(f"eye{i}_shut", (x - 18, y - 20, 36, 40), lambda d, x=x, y=y: [closed_eye(x, y + 2, 1.4)])
        t0 = 0.12 * i
        a.anime(f"eye {i + 1} blinks", f"eye{i}", 1.4,
                **swap([a.sprite(f"eye{i}"), a.sprite(f"eye{i}_shut")],
                       steps((0, 0), (round(t0 + 0.05, 3), 1), (round(t0 + 0.25, 3), 0), (1.4, 0))))
    return a


def leelo():
    a = Alien(47, "leelo", W, H, voice(["E4"], "saw", length=0.7, sweep=7), [4, 0])
    a.part("tail", (60, 160, 100, 70), lambda d: [path("M80 160 Q60 210 110 226 Q140 216 120 200 Q100 190 140 160 Z",
                                                       "#7a6af0", sw=6)], pivot=(0.5, 1))
    a.part("body", (40, 30, 140, 150), lambda d: ball(d, 110, 100, 64, ("#e8e0ff", "#9a8aff", "#5a4ad0")) +
           [path("M60 60 L40 30 L78 48 Z M160 60 L180 30 L142 48 Z", "#ffd93c", sw=5),
            big_eye(88, 92, 0.9, "#d0304a"), big_eye(132, 92, 0.9, "#d0304a"),
            path("M86 124 Q110 140 134 124 Q110 150 86 124 Z", "#3a1a3a", sw=5)], pivot=(0.5, 0.1))
    a.part("tongue", (94, 126, 32, 70), lambda d: [path("M98 130 L122 130 Q124 190 110 194 Q96 190 98 130 Z",
                                                       "#ff5a8a", sw=5), line(110, 140, 110, 176, "#d0304a", 3)],
           pivot=(0.5, 0.94))
    a.anime("out comes the tongue", "tongue", 1.3,
            **scale([1, 0.2, 1], [1, 1.6, 1], curve((0, 0), (0.25, 1), (0.4, 0.8), (0.55, 1), (0.7, 0.8), (1.0, 1), (1.3, 0))))
    a.anime("the genie wobbles", "body", 1.3, **roll(-6, 6, wave(3, 1.3)))
    a.anime("smoky tail swirls", "tail", 1.3, **roll(-20, 20, wave(2, 1.3)))
    return a


def thumbster():
    a = Alien(48, "thumbster", W, H, voice(["G5", "C6"], "square", 6, 0.5), [1, 2])

    def thumb(d, wink):
        fill = d.radial("#fff0e0", "#ffc8a0", "#e0905a")
        out = [path("M60 226 L60 80 Q60 20 110 20 Q160 20 160 80 L160 226 Z", fill, sw=7),
               path("M78 78 Q78 40 110 40 Q142 40 142 78 Q110 92 78 78 Z", "#ffe8f0", sw=5),
               path("M72 180 Q110 190 148 180 M72 200 Q110 210 148 200", stroke="#e0905a", sw=4)]
        if wink:
            out += [eye(92, 124), closed_eye(128, 124, 1.1), open_mouth(110, 146, 22, 10)]
        else:
            out += [eye(92, 124), eye(128, 124), smile(110, 146, 18, 8)]
        return out + [blush(78, 144), blush(142, 144)]
    a.part("thumb", (50, 14, 120, 216), lambda d: thumb(d, False), pivot=(0.5, 0))
    a.draw("thumb_wink", (50, 14, 120, 216), lambda d: thumb(d, True))
    a.part("sparkle", (150, 20, 50, 50), lambda d: [polygon([(175, 24), (181, 39), (196, 45), (181, 51), (175, 66),
                                                              (169, 51), (154, 45), (169, 39)], "#ffe14d", sw=4)],
           hidden=True)
    a.anime("thumbs up bow", "thumb", 1.2, **roll(0, -22, there_and_back(0.25, 0.7, 1.0, 1.2)))
    a.anime("wink", "thumb", 1.2, **swap([a.sprite("thumb"), a.sprite("thumb_wink")], steps((0, 0), (0.25, 1), (1.0, 0))))
    a.anime("sparkle", "sparkle", 1.2, **merge(fade(0, 1, there_and_back(0.3, 0.8, 1.1, 1.2)),
                                                roll(0, 90, curve((0, 0), (1.2, 1)))))
    return a


def mop_head():
    a = Alien(49, "mop_head", W, H, voice(["C5", "D5", "C5", "D5", "C5"], "saw", 14, 0.6), [3, 1])
    a.part("feet", (60, 196, 100, 34), lambda d: [ellipse(84, 214, 20, 12, "#ff8a3d", sw=5),
                                                  ellipse(136, 214, 20, 12, "#ff8a3d", sw=5)])

    def strands(tops, y_top, length, sway):
        """Wavy strands hanging from y_top, two waves each, the outer ones splayed out."""
        out = []
        for i, x in enumerate(tops):
            spread = (x - 110) * 0.2
            y_end = y_top + length - (i % 3) * 10 - (i % 2) * 6
            w = sway if i % 2 else -sway
            mx, my = x + spread / 2, (y_top + y_end) / 2
            out.append(f"M{x:.1f} {y_top:.1f} Q{x + w:.1f} {(y_top + my) / 2:.1f} {mx:.1f} {my:.1f} "
                       f"Q{mx - w:.1f} {(my + y_end) / 2:.1f} {x + spread:.1f} {y_end:.1f}")
        return " ".join(out)

    def hair(d):
        # a shaggy mop: a crown of curly tufts over strands so close that they make one mass,
        # its round ends a ragged fringe; thin lines and curls show the hair
        mass = strands([36 + 10 * i for i in range(15)], 96, 104, 7)
        lines = strands([50 + 15 * i for i in range(9)], 118, 70, 6)
        tufts = [(110 + 70 * math.cos(a), 100 - 64 * math.sin(a), 22 + 4 * (k % 3))
                 for k, a in enumerate([0.05 + 0.378 * j for j in range(9)])]
        tufts.append((110, 96, 62))
        curl = "M{x:.1f} {y:.1f} q-10 -2 -7 -11 q5 -8 12 -2 q6 6 -1 10"
        curls = " ".join(curl.format(x=x, y=y) for x, y in ((68, 60), (110, 40), (152, 60), (84, 82), (138, 84)))
        fill = d.radial("#d0fff6", "#45dccd", "#23a094")
        # both outlines first, then both colours: no outline runs between the crown and the mass
        return ([path(mass, stroke=INK, sw=26)] + [circle(x, y, r, INK, stroke=INK, sw=14) for x, y, r in tufts] +
                [path(mass, stroke="#34c8bb", sw=17)] + [circle(x, y, r, fill, stroke=None) for x, y, r in tufts] +
                [path(lines, stroke="#1a8a80", sw=5), path(curls, stroke="#1a8a80", sw=5),
                 shine(80, 58, 20, 9, 0.55)])
    a.part("hair", (6, 4, 208, 208), hair, pivot=(0.5, 0.1))
    a.part("eyes", (70, 100, 80, 40), lambda d: [circle(94, 120, 10, "#ffffff", sw=4), circle(126, 120, 10, "#ffffff", sw=4),
                                                 circle(95, 122, 5, INK, stroke=None), circle(127, 122, 5, INK, stroke=None),
                                                 smile(110, 133, 12, 4, 3)])
    a.draw("eyes_peek", (70, 100, 80, 40), lambda d: [big_eye(94, 120, 1.0), big_eye(126, 120, 1.0)])
    a.anime("shake shake", "hair", 1.2, **roll(-15, 15, wave(5, 1.2)))
    a.anime("eyes peek out", "eyes", 1.2, **merge(swap([a.sprite("eyes"), a.sprite("eyes_peek")], steps((0, 1), (1.1, 0))),
                                                   move(0, 0, 0, -8, pulses(5, 1.2))))
    return a


def blue_pants():
    a = Alien(50, "blue_pants", W, H, voice(["G4", "B4", "D5"], "square", 9, 0.5), [2, 0])
    arm = lambda x, flip: [path(f"M{x} 120 L{x + flip * 40} 96", stroke=INK, sw=20),
                           path(f"M{x} 120 L{x + flip * 40} 96", stroke="#7ad66a", sw=12),
                           circle(x + flip * 44, 92, 11, "#7ad66a", sw=5)]
    a.part("armL", (10, 74, 72, 60), lambda d: arm(70, -1), pivot=(0.83, 0.2))
    a.part("armR", (138, 74, 72, 60), lambda d: arm(150, 1), pivot=(0.17, 0.2))
    a.part("body", (40, 20, 140, 210), lambda d: [
        path("M76 226 L76 196 M144 226 L144 196", stroke=INK, sw=16),
        path("M76 226 L76 196 M144 226 L144 196", stroke="#7ad66a", sw=9)] +
           ball(d, 110, 110, 66, ("#e0ffd0", "#7ad66a", "#3fa040")) +
           [path("M50 140 L170 140 L168 196 L120 196 L110 176 L100 196 L52 196 Z", "#3f7ae0", sw=6),
            circle(80, 150, 5, "#ffd93c", sw=2.5), circle(140, 150, 5, "#ffd93c", sw=2.5),
            polygon([(76, 52), (86, 24), (98, 48)], "#ffffff", sw=4), polygon([(122, 48), (134, 24), (144, 52)], "#ffffff", sw=4),
            big_eye(92, 92, 0.8), big_eye(128, 92, 0.8), open_mouth(110, 116, 30, 10)], pivot=(0.5, 0))
    jacks = curve((0, 0), (0.2, 1), (0.4, 0), (0.6, 1), (0.8, 0), (1.0, 0))
    a.anime("jumping jacks: left arm", "armL", 1.0, **roll(0, -80, jacks))
    a.anime("jumping jacks: right arm", "armR", 1.0, **roll(0, 80, jacks))
    a.anime("jumping jacks: jump", ".", 1.0, **move(0, 0, 0, 36, jacks))
    return a


def chikuwa():
    a = Alien(51, "chikuwa", W, H, voice(["E5", "C5", "E5", "C5"], "sine", 12, 0.6), [0, 4])

    def tube(d):
        fill = d.linear([(0, "#fff3d0"), (0.3, "#f0c070"), (0.6, "#c87a30"), (1, "#f0c070")], 0, 0, 1, 0)
        out = [rect(62, 30, 96, 196, fill, rx=40, sw=7)]
        for y in (60, 96, 190):
            out.append(path(f"M70 {y} Q110 {y + 10} 150 {y}", stroke="#a05a20", sw=4))
        out += [ellipse(110, 44, 26, 10, "#fff8e8", sw=5), ellipse(110, 44, 12, 5, INK, stroke=None)]
        return out + face(110, 140, 0.8)
    a.part("tube", (54, 22, 112, 208), tube, pivot=(0.5, 0))
    a.part("steam", (84, -4, 52, 40), lambda d: [path("M100 30 Q92 20 100 10 M120 30 Q112 20 120 10", stroke="#ffffff", sw=5)],
           hidden=True)
    a.anime("spin round", "tube", 1.4, **scale([1, 1, 1], [-1, 1, 1], curve((0, 0), (0.25, 1), (0.5, 0), (0.75, 1), (1.0, 0))))
    a.anime("hop", ".", 1.4, **move(0, 0, 0, 30, there_and_back(0.5, 0.6, 1.0, 1.4)))
    a.anime("steam from the hole", "steam", 1.4, **merge(fade(0, 1, there_and_back(0.9, 1.1, 1.4, 1.4)),
                                                         move(0, 0, 0, 30, curve((0, 0), (0.9, 0), (1.4, 1)))))
    return a


def triangle_man():
    a = Alien(52, "triangle_man", W, H, voice(["C4"], "saw", length=0.7, sweep=19), [4, 1])
    a.part("flame", (80, 180, 60, 60), lambda d: [path("M88 184 Q110 250 132 184 Z", "#ffb020", sw=5),
                                                  path("M98 186 Q110 226 122 186 Z", "#fffbe0", stroke=None)],
           pivot=(0.5, 1), hidden=True)
    a.part("body", (30, 10, 160, 220), lambda d: [
        path("M72 226 L64 196 M148 226 L156 196", stroke=INK, sw=10),
        polygon([(110, 16), (186, 196), (34, 196)], d.radial("#ffffff", "#ff6a5a", "#c0302a"), sw=8),
        circle(110, 120, 26, "#bff0ff", sw=6), eye(101, 118, 0.8), eye(119, 118, 0.8), smile(110, 128, 12, 5, 3),
        polygon([(40, 196), (20, 210), (70, 200)], "#ffd93c", sw=5), polygon([(180, 196), (200, 210), (150, 200)], "#ffd93c", sw=5),
        path("M80 170 L140 170", stroke="#ffd93c", sw=6)], pivot=(0.5, 0))
    launch = curve((0, 0), (0.2, 0), (0.6, 1), (0.9, 1), (1.4, 0))
    a.anime("blast off", ".", 1.4, **move(0, 0, 0, 110, launch))
    a.anime("engine fire", "flame", 1.4, **merge(fade(0, 1, curve((0, 0), (0.1, 1), (1.1, 1), (1.4, 0))),
                                                  scale([1, 0.6, 1], [1.1, 1.6, 1], pulses(5, 1.4))))
    a.anime("shiver before lift-off", "body", 1.4, **roll(-4, 4, curve((0, 0.5), (0.05, 1), (0.1, 0), (0.15, 1), (0.2, 0.5), (1.4, 0.5))))
    return a


def apollo():
    a = Alien(53, "apollo", W, H, voice(["G4", "C5", "E5", "G5"], "triangle", 6, 0.8), [1, 3])
    a.part("armL", (26, 120, 60, 60), lambda d: [path("M76 130 L46 168", stroke=INK, sw=26),
                                                 path("M76 130 L46 168", stroke="#f2f4fa", sw=17)], pivot=(0.83, 0.83))
    a.part("body", (50, 110, 120, 120), lambda d: [
        path("M84 226 L84 200 M136 226 L136 200", stroke=INK, sw=22), path("M84 226 L84 200 M136 226 L136 200",
                                                                           stroke="#f2f4fa", sw=13),
        rect(60, 120, 100, 90, d.radial("#ffffff", "#eef0f6", "#b8bcd0"), rx=24, sw=7),
        rect(92, 140, 36, 26, "#4c8fe0", rx=5, sw=4), circle(102, 153, 4, "#ff4d5e", stroke=None),
        circle(118, 153, 4, "#7dff9a", stroke=None)], pivot=(0.5, 0))
    a.part("head", (44, 20, 132, 120), lambda d: [
        circle(110, 76, 54, d.radial("#ffffff", "#eef0f6", "#b8bcd0"), sw=7),
        ellipse(110, 80, 38, 30, d.radial("#8fd8ff", "#2f6fe0", "#1a2a6a"), sw=5),
        eye(97, 80, 0.8), eye(123, 80, 0.8), smile(110, 92, 12, 5, 3), shine(96, 62, 10, 5, 0.8)], pivot=(0.5, 0.1))
    a.part("armR", (134, 60, 60, 90), lambda d: [path("M144 136 Q170 110 156 80", stroke=INK, sw=26),
                                                 path("M144 136 Q170 110 156 80", stroke="#f2f4fa", sw=17)],
           pivot=(0.17, 0.1))
    a.part("visor", (72, 50, 76, 60), lambda d: [ellipse(110, 80, 34, 26, "#ffffff", stroke=None, opacity=0.8)],
           hidden=True)
    a.anime("salute", "armR", 1.4, **roll(0, 40, there_and_back(0.2, 1.0, 1.3, 1.4)))
    a.anime("a proud nod", "head", 1.4, **roll(0, -10, pulses(2, 1.4)))
    a.anime("the visor gleams", "visor", 1.4, **fade(0, 1, curve((0, 0), (0.5, 0), (0.7, 1), (0.9, 0), (1.4, 0))))
    return a


ALIENS = [dolly_ribbon, peppy_jeppy, simba, tulipa, poopy, teru_teru, seahorse, frilly, stripey, elder, jack,
          octavia, pitter_patter, thwomp, moya, leelo, thumbster, mop_head, blue_pants, chikuwa, triangle_man, apollo]

# The little planets aliens stand on, each with a colour and a ground of its own.
PLANET_R = 80


def _meadow(c, r):
    out = []
    for x, y in ((-0.45, 0.1), (0.3, 0.35), (-0.1, 0.6), (0.5, -0.15)):
        gx, gy = c + x * r, c + y * r
        out.append(path(f"M{gx - 9:.1f} {gy:.1f} L{gx - 5:.1f} {gy - 10:.1f} L{gx:.1f} {gy:.1f} L{gx + 5:.1f} {gy - 10:.1f} "
                        f"L{gx + 9:.1f} {gy:.1f}", stroke="#1f8a4a", sw=3.5))
    for x, y, petal in ((-0.2, -0.25, "#ffffff"), (0.15, 0.05, "#ffe14d"), (-0.45, 0.45, "#ff8ab0")):
        fx, fy = c + x * r, c + y * r
        out += [circle(fx, fy, 6.5, petal, sw=2.5), circle(fx, fy, 2.6, "#ff9a3c", stroke=None)]
    return out


def _craters(c, r):
    out = []
    for x, y, rr in ((-0.35, 0.15, 0.2), (0.32, -0.12, 0.15), (0.12, 0.5, 0.12), (-0.05, -0.45, 0.09)):
        cx, cy, cr = c + x * r, c + y * r, rr * r
        out += [ellipse(cx, cy, cr, cr * 0.82, "#6a3fc8", sw=3),
                path(f"M{cx - cr * 0.7:.1f} {cy + cr * 0.3:.1f} Q{cx:.1f} {cy + cr * 0.95:.1f} {cx + cr * 0.7:.1f} "
                     f"{cy + cr * 0.3:.1f}", stroke="#e6dcff", sw=3)]
    return out


def _dunes(c, r):
    out = []
    for k, y in enumerate((-0.45, -0.1, 0.25, 0.6)):
        yy = c + y * r
        half = r * math.sqrt(max(0.0, 1 - (y + 0.06) ** 2)) - 6
        out.append(path(f"M{c - half:.1f} {yy:.1f} Q{c - half / 2:.1f} {yy - 9:.1f} {c:.1f} {yy:.1f} "
                        f"T{c + half:.1f} {yy:.1f}", stroke="#c8501a" if k % 2 else "#fff0c8", sw=6))
    return out


def _islands(c, r):
    out = []
    for x, y, rx, ry in ((-0.35, -0.2, 0.3, 0.2), (0.35, 0.3, 0.25, 0.17)):
        ix, iy = c + x * r, c + y * r
        out += [ellipse(ix, iy, rx * r, ry * r, "#ffe08a", sw=3.5),
                ellipse(ix, iy - 2, rx * r * 0.7, ry * r * 0.6, "#5ad46a", stroke=None)]
    out.append(path(f"M{c - 0.25 * r:.1f} {c + 0.45 * r:.1f} q6 -6 12 0 t12 0 M{c + 0.1 * r:.1f} {c - 0.5 * r:.1f} "
                    f"q6 -6 12 0 t12 0", stroke="#ffffff", sw=3.5))
    return out


def _sprinkles(c, r):
    out = []
    for k, (x, y, a) in enumerate(((-0.4, -0.1, 30), (0.1, -0.4, -40), (0.42, 0.05, 70), (-0.15, 0.35, -10),
                                   (0.3, 0.5, 45), (-0.5, 0.4, 80), (0.05, 0.05, -70))):
        sx, sy = c + x * r, c + y * r
        dx, dy = 7 * math.cos(math.radians(a)), 7 * math.sin(math.radians(a))
        colour = ("#ffffff", "#ffe14d", "#7af0ff", "#a0ff7a")[k % 4]
        out += [line(sx - dx, sy - dy, sx + dx, sy + dy, INK, 8), line(sx - dx, sy - dy, sx + dx, sy + dy, colour, 4)]
    return out


PLANETS = [("planet_mint", ("#e6ffe0", "#4fd07a", "#1f9a50"), _meadow),
           ("planet_lilac", ("#f0e6ff", "#a47aff", "#5a36c8"), _craters),
           ("planet_peach", ("#fff0d0", "#ff9a4a", "#d8601a"), _dunes),
           ("planet_sky", ("#e6f8ff", "#3aa8ff", "#1a5ad8"), _islands),
           ("planet_rose", ("#ffe6f2", "#ff6aa8", "#d0306a"), _sprinkles)]


def planet_art(colours, ground):
    from svg import Defs, picture
    d = Defs()
    r = PLANET_R
    size = 2 * r + 8
    c = size / 2
    shapes = [circle(c, c, r, d.radial(*colours), sw=7)] + ground(c, r)
    shapes += [shine(c - r * 0.4, c - r * 0.5, r * 0.2, r * 0.11), circle(c, c, r, "none", sw=7)]
    return picture((0, 0, size, size), shapes, d)


def build():
    art, templates, recipes = {}, {}, {}
    for name, colours, ground in PLANETS:
        art[ART + name] = planet_art(colours, ground)
    for make in ALIENS:
        a = make()
        art.update(a.art)
        voice_name = "obj_alien_" + a.slug
        recipes[voice_name] = a.voice
        parts = [a.node_of(n, b, p, h) for n, b, p, h in a.parts]
        body = node("alien", (0, PLANET_R), (a.w, a.h), [{"type": "BoxCollider", "size": [a.w * 0.8, a.h * 0.85],
                                                           "offset": [0, a.h * 0.45]}],
                    children=parts, pivot=(0.5, 0))
        planet_sprites = [ART + PLANETS[i][0] for i in a.planets]
        comp = {"type": "Alien", "figure": "alien", "collider": ".", "planetImage": "planet",
                "planetLooks": planet_sprites, "parts": a.animes, "sizeRect": "planet",
                "sounds": [voice_name]}
        size = 2 * PLANET_R + 8
        # The root's rectangle is centred on the planet and reaches over the alien's head.
        templates[a.no] = {"name": f"obj_{a.no:03d}", "size": [max(size, a.w), 2 * (PLANET_R + a.h)],
                           "components": [{"type": "CircleCollider", "radius": PLANET_R}, comp],
                           "children": [node("planet", (0, 0), (size, size), [image(planet_sprites[0])]), body]}
    return art, templates, recipes


def voice_names():
    return ["obj_alien_" + make().slug for make in ALIENS]
