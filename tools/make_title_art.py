#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the title scene's art (assets/art/title/*.svg): the game's name as a logo, the
shooting star on its arm, round icon buttons, the sound switches, the windows and the keys of
the grown-ups' gate. Icons are drawn as a white glyph with a dark outline over a round,
shaded button, like the other buttons of the game. The output is committed."""

import math

import generated_files

GENERATOR = generated_files.generator_name(__file__)
OUT = "#2b2140"
ART = "art/title/"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def radial(gid, c0, c1, cx=38, cy=30, r=85):
    return (f'    <radialGradient id="{gid}" cx="{cx}%" cy="{cy}%" r="{r}%">\n'
            f'      <stop offset="0" stop-color="{c0}"/>\n      <stop offset="1" stop-color="{c1}"/>\n'
            f'    </radialGradient>\n')


def linear(gid, c0, c1):
    return (f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            f'      <stop offset="0" stop-color="{c0}"/>\n      <stop offset="1" stop-color="{c1}"/>\n'
            f'    </linearGradient>\n')


def stroke_twice(d, width=12, color="#ffffff", fill="none"):
    """A glyph stroke: a wide dark line under a narrower coloured one."""
    return (f'  <path d="{d}" fill="{fill}" stroke="{OUT}" stroke-width="{width + 14}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def filled(d, color="#ffffff", width=8):
    return f'  <path d="{d}" fill="{color}" stroke="{OUT}" stroke-width="{width}" stroke-linejoin="round"/>\n'


def round_button(glyph, c0, c1):
    """A 200 x 200 round button with a glyph drawn in its middle."""
    defs = radial("g", c0, c1)
    body = (f'  <circle cx="100" cy="100" r="88" fill="url(#g)" stroke="{OUT}" stroke-width="10"/>\n'
            f'  <path d="M52 62 Q76 36 112 38" fill="none" stroke="#ffffff" stroke-width="10" '
            f'stroke-linecap="round" opacity="0.45"/>\n' + glyph)
    return svg(200, 200, body, defs)


def gear_path(cx, cy, r_out, r_in, teeth):
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        r = r_out if k % 4 in (1, 2) else r_in
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def star_path(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        a = math.radians(turn + 180 * k / points)
        r = r_out if k % 2 == 0 else r_in
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


GLYPHS = {
    # settings: a gear with a hole
    "button_settings": (filled(gear_path(100, 100, 60, 46, 8)) +
                        f'  <circle cx="100" cy="100" r="18" fill="#5b8def" stroke="{OUT}" stroke-width="8"/>\n',
                        "#9cc3ff", "#3d6fd8"),
    # share: three dots joined
    "button_share": (stroke_twice("M72 100 L128 68 M72 100 L128 132", 8) +
                     filled("M50 100 a22 22 0 1 0 44 0 a22 22 0 1 0 -44 0 Z") +
                     filled("M106 68 a22 22 0 1 0 44 0 a22 22 0 1 0 -44 0 Z") +
                     filled("M106 132 a22 22 0 1 0 44 0 a22 22 0 1 0 -44 0 Z"),
                     "#ffd27a", "#f08a24"),
    # the maker: a little house
    "button_maker": (filled("M52 102 L100 56 L148 102 L136 102 L136 146 L64 146 L64 102 Z") +
                     filled("M88 146 L88 116 L112 116 L112 146 Z", "#ff9ec4"),
                     "#ffb3d1", "#e0457b"),
    # the picture-book site: an open book under a globe
    "button_picture_book": (filled("M46 92 Q72 80 98 92 L98 150 Q72 138 46 150 Z") +
                            filled("M102 92 Q128 80 154 92 L154 150 Q128 138 102 150 Z") +
                            f'  <circle cx="100" cy="62" r="24" fill="#7ad0ff" stroke="{OUT}" stroke-width="8"/>\n'
                            f'  <path d="M76 62 L124 62 M100 38 Q86 62 100 86 Q114 62 100 38" fill="none" '
                            f'stroke="{OUT}" stroke-width="5"/>\n',
                            "#b6f0a0", "#3aa655"),
    # credits: a heart (who made the game)
    "button_credit": (filled("M100 150 C40 110 44 62 76 60 C92 59 100 72 100 80 C100 72 108 59 124 60 "
                             "C156 62 160 110 100 150 Z", "#ff6f91"),
                      "#fff2a8", "#f2b705"),
    # sound effects: a speaker with waves
    "icon_se": (filled("M48 82 L72 82 L104 54 L104 146 L72 118 L48 118 Z") +
                stroke_twice("M122 78 Q136 100 122 122 M138 64 Q162 100 138 136", 7),
                "#c9b3ff", "#7a52e0"),
    # music: two joined notes
    "icon_bgm": (stroke_twice("M82 136 L82 60 L140 48 L140 124", 8) +
                 filled("M58 136 a24 18 -20 1 0 48 0 a24 18 -20 1 0 -48 0 Z") +
                 filled("M116 124 a24 18 -20 1 0 48 0 a24 18 -20 1 0 -48 0 Z"),
                 "#a8f0ff", "#1e9bd7"),
    # test mode: a small wrench
    "icon_test": (stroke_twice("M64 136 L116 84", 14) +
                  filled("M104 64 a30 30 0 1 0 32 32 L122 94 L106 78 Z"),
                  "#e6e6e6", "#8c8c9e"),
    # LINE recommendation: a green speech bubble
    "button_line_send": (filled("M50 96 C50 66 150 66 150 96 C150 124 112 132 92 130 L70 150 L76 126 "
                                "C60 120 50 110 50 96 Z"),
                         "#9ff0a8", "#06b83a"),
    # LINE friend: a bubble with a plus
    "button_line_friend": (filled("M44 96 C44 66 132 66 132 96 C132 122 100 130 82 128 L64 146 L68 124 "
                                  "C54 118 44 108 44 96 Z") +
                           stroke_twice("M146 104 L146 148 M124 126 L168 126", 8, "#ffe066"),
                           "#9ff0a8", "#06b83a"),
    # copy the sentence: two sheets
    "button_copy": (filled("M62 56 L122 56 L122 126 L62 126 Z", "#e8f0ff") +
                    filled("M82 80 L142 80 L142 150 L82 150 Z") +
                    stroke_twice("M96 102 L128 102 M96 124 L120 124", 4, "#9aa8c8"),
                    "#ffe7a8", "#f0a020"),
    # Twitter: a bird
    "button_twitter": (filled("M50 120 Q80 128 96 112 Q70 110 66 92 Q74 94 80 92 Q58 84 60 64 Q88 90 110 88 "
                              "Q108 60 134 58 Q146 58 152 66 Q160 64 166 60 Q162 70 156 74 Q156 132 92 140 "
                              "Q66 140 50 120 Z"),
                       "#a8deff", "#1d9bf0"),
    # Facebook: a thumb
    "button_facebook": (filled("M56 100 L80 100 L80 148 L56 148 Z") +
                        filled("M86 148 L86 100 Q104 84 106 56 Q124 54 122 82 L118 96 L146 96 Q158 98 154 112 "
                               "L146 140 Q142 148 132 148 Z"),
                        "#aac4ff", "#1f5fd0"),
    # Instagram: a camera
    "button_instagram": (filled("M54 72 Q54 60 66 60 L134 60 Q146 60 146 72 L146 136 Q146 148 134 148 L66 148 "
                                "Q54 148 54 136 Z", "#ffffff") +
                         f'  <circle cx="100" cy="104" r="24" fill="#ffb0d8" stroke="{OUT}" stroke-width="8"/>\n'
                         f'  <circle cx="128" cy="78" r="7" fill="{OUT}"/>\n',
                         "#ffc27a", "#d62f8e"),
    # the gate's erase key: an arrow pointing back
    "key_erase": (filled("M52 100 L84 66 L148 66 L148 134 L84 134 Z", "#ffffff") +
                  stroke_twice("M100 86 L126 114 M126 86 L100 114", 6, "#ff6f6f"),
                  "#ffd0d0", "#e65a5a"),
}


def window(w, h, c0="#fff8e6", c1="#ffe3a8"):
    body = (f'  <rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="56" fill="url(#g)" stroke="{OUT}" '
            f'stroke-width="12"/>\n'
            f'  <rect x="44" y="26" width="{w - 88}" height="40" rx="20" fill="#ffffff" opacity="0.55"/>\n')
    return svg(w, h, body, linear("g", c0, c1))


WINDOWS = {
    "window_settings": (660, 880),
    "window_credit": (700, 1120),
    "window_share": (660, 700),
    "window_review": (640, 600),
    "window_dialog": (640, 640),
    "window_quit": (560, 460),
}


def gate_window():
    return window(660, 1040, "#eef6ff", "#c9dcff")


def key():
    body = (f'  <rect x="8" y="8" width="144" height="124" rx="34" fill="url(#g)" stroke="{OUT}" stroke-width="9"/>\n'
            f'  <rect x="30" y="20" width="100" height="22" rx="11" fill="#ffffff" opacity="0.6"/>\n')
    return svg(160, 140, body, linear("g", "#ffffff", "#d7e2ff"))


def answer_box():
    body = f'  <rect x="8" y="8" width="224" height="124" rx="30" fill="#ffffff" stroke="{OUT}" stroke-width="9"/>\n'
    return svg(240, 140, body)


def dialog_button():
    body = (f'  <rect x="8" y="8" width="264" height="104" rx="52" fill="url(#g)" stroke="{OUT}" stroke-width="10"/>\n'
            f'  <rect x="40" y="20" width="200" height="22" rx="11" fill="#ffffff" opacity="0.5"/>\n')
    return svg(280, 120, body, linear("g", "#a8ffb0", "#22b14c"))


def switch_track():
    body = (f'  <rect x="6" y="6" width="208" height="88" rx="44" fill="url(#g)" stroke="{OUT}" stroke-width="10"/>\n'
            f'  <circle cx="170" cy="50" r="14" fill="#ffffff" opacity="0.8"/>\n'
            f'  <rect x="36" y="40" width="40" height="20" rx="10" fill="#2b2140" opacity="0.25"/>\n')
    return svg(220, 100, body, linear("g", "#7fe08a", "#2fa84f"))


def switch_track_off():
    """The same track in grey: a switch that is off."""
    body = (f'  <rect x="6" y="6" width="208" height="88" rx="44" fill="url(#g)" stroke="{OUT}" stroke-width="10"/>\n'
            f'  <circle cx="170" cy="50" r="14" fill="#ffffff" opacity="0.5"/>\n'
            f'  <rect x="36" y="40" width="40" height="20" rx="10" fill="#2b2140" opacity="0.25"/>\n')
    return svg(220, 100, body, linear("g", "#c4c8d6", "#8a90a6"))


def switch_knob():
    body = (f'  <circle cx="50" cy="50" r="42" fill="url(#g)" stroke="{OUT}" stroke-width="9"/>\n'
            f'  <ellipse cx="38" cy="34" rx="16" ry="10" fill="#ffffff" opacity="0.7"/>\n')
    return svg(100, 100, body, radial("g", "#ffffff", "#d6dcef"))


def lock():
    body = (f'  <path d="M60 96 L60 70 Q60 34 100 34 Q140 34 140 70 L140 96" fill="none" stroke="{OUT}" '
            f'stroke-width="30" stroke-linecap="round"/>\n'
            f'  <path d="M60 96 L60 70 Q60 34 100 34 Q140 34 140 70 L140 96" fill="none" stroke="#c9d3f0" '
            f'stroke-width="14" stroke-linecap="round"/>\n'
            f'  <rect x="40" y="92" width="120" height="92" rx="22" fill="url(#g)" stroke="{OUT}" stroke-width="10"/>\n'
            f'  <circle cx="100" cy="134" r="12" fill="{OUT}"/>\n'
            f'  <path d="M100 138 L100 160" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>\n')
    return svg(200, 200, body, radial("g", "#fff3a0", "#f2b705"))


def quit_door():
    """Leaving the game, without a word: a door swung open on the night sky, and an arrow going
    out through it."""
    body = (f'  <rect x="62" y="18" width="112" height="168" rx="12" fill="#1d2b6e" stroke="{OUT}" stroke-width="10"/>\n'
            f'  <circle cx="146" cy="52" r="9" fill="#ffe45c"/>\n  <circle cx="118" cy="150" r="6" fill="#ffe45c"/>\n'
            f'  <path d="M62 18 L24 32 L24 176 L62 186 Z" fill="url(#g)" stroke="{OUT}" stroke-width="10" '
            f'stroke-linejoin="round"/>\n'
            f'  <circle cx="34" cy="106" r="7" fill="{OUT}"/>\n')
    body += stroke_twice("M70 106 L150 106 M128 82 L154 106 L128 130", width=16, color="#5fd36a")
    return svg(200, 200, body, linear("g", "#ffcf7a", "#e08a2c"))


def gate_clock():
    """The face of the clock the gate shows while it waits: two bells, twelve marks and a smile."""
    body = ""
    for cx in (46, 154):
        body += f'  <circle cx="{cx}" cy="34" r="24" fill="url(#bell)" stroke="{OUT}" stroke-width="8"/>\n'
    body += (f'  <path d="M66 176 L52 194 M134 176 L148 194" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>\n'
             f'  <circle cx="100" cy="100" r="82" fill="url(#g)" stroke="{OUT}" stroke-width="10"/>\n'
             f'  <circle cx="100" cy="100" r="64" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>\n')
    for k in range(12):
        a = 2 * math.pi * k / 12
        r0, r1 = (48, 60) if k % 3 == 0 else (53, 60)
        body += (f'  <path d="M{100 + r0 * math.sin(a):.1f} {100 - r0 * math.cos(a):.1f} '
                 f'L{100 + r1 * math.sin(a):.1f} {100 - r1 * math.cos(a):.1f}" stroke="{OUT}" '
                 f'stroke-width="{6 if k % 3 == 0 else 4}" stroke-linecap="round"/>\n')
    body += (f'  <circle cx="84" cy="118" r="5" fill="{OUT}"/>\n  <circle cx="116" cy="118" r="5" fill="{OUT}"/>\n'
             f'  <path d="M90 134 Q100 142 110 134" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
             f'  <path d="M44 70 Q60 40 96 34" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
             f'opacity="0.5"/>\n')
    return svg(200, 200, body, radial("g", "#9fe3ff", "#2f8fe0") + radial("bell", "#fff3a0", "#f2b705"))


def gate_clock_hand():
    """The clock's one hand, from the face's centre (the picture's centre) up to twelve."""
    body = (stroke_twice("M100 100 L100 48", 8, "#ff6f6f") +
            f'  <circle cx="100" cy="100" r="10" fill="#ff6f6f" stroke="{OUT}" stroke-width="5"/>\n')
    return svg(200, 200, body)


def review_stars():
    body = ""
    for cx, cy, r in ((80, 110, 52), (200, 80, 70), (320, 110, 52)):
        body += filled(star_path(cx, cy, r, r * 0.45), "url(#g)", 10)
        body += f'  <circle cx="{cx - r * 0.25:.0f}" cy="{cy - r * 0.25:.0f}" r="{r * 0.12:.0f}" fill="#ffffff" opacity="0.8"/>\n'
    return svg(400, 180, body, radial("g", "#fff6b0", "#ffb300"))


def shooting_star():
    """A star at the end of a long, faint arm that hangs from the top (pivot at the top middle)."""
    defs = radial("g", "#fffbd0", "#ffc21a")
    body = (f'  <path d="M100 0 L100 470" stroke="#ffffff" stroke-width="3" opacity="0.18"/>\n'
            f'  <circle cx="100" cy="330" r="5" fill="#fff3a8" opacity="0.5"/>\n'
            f'  <circle cx="100" cy="380" r="7" fill="#fff3a8" opacity="0.7"/>\n'
            f'  <circle cx="100" cy="424" r="9" fill="#fffbd0" opacity="0.9"/>\n'
            + filled(star_path(100, 520, 68, 30, turn=-90), "url(#g)", 10) +
            f'  <circle cx="82" cy="506" r="9" fill="{OUT}"/>\n  <circle cx="118" cy="506" r="9" fill="{OUT}"/>\n'
            f'  <circle cx="79" cy="503" r="3" fill="#ffffff"/>\n  <circle cx="115" cy="503" r="3" fill="#ffffff"/>\n'
            f'  <path d="M88 528 Q100 540 112 528" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>\n')
    return svg(200, 600, body, defs)


# --- the logo: the game's name in thick, rounded, many-coloured strokes ---------------------
# Each letter is strokes in a 100 x 140 cell (y down); the O is a ringed planet.
LETTERS = [
    ("P", "M20 130 L20 16 L56 16 Q88 16 88 48 Q88 80 56 80 L20 80", "#ff6f91"),
    ("L", "M20 16 L20 124 L80 124", "#ffb340"),
    ("O", None, "#ffe14d"),
    ("M", "M14 130 L14 18 L50 80 L86 18 L86 130", "#6fe07a"),
    ("E", "M80 16 L20 16 L20 124 L80 124 M20 70 L70 70", "#5bc8ff"),
    ("T", "M10 16 L90 16 M50 16 L50 130", "#b58cff"),
]


def logo():
    cell, gap = 100, 14
    w = len(LETTERS) * cell + (len(LETTERS) - 1) * gap + 40
    h = 190
    body = ""
    for k, (_, d, color) in enumerate(LETTERS):
        x = 20 + k * (cell + gap)
        y = 22 + (10 if k % 2 else 0)  # letters bob up and down a little
        body += f'  <g transform="translate({x} {y})">\n'
        if d is None:
            body += (f'    <ellipse cx="50" cy="74" rx="64" ry="20" fill="none" stroke="{OUT}" stroke-width="24" '
                     f'transform="rotate(-18 50 74)"/>\n'
                     f'    <circle cx="50" cy="72" r="48" fill="url(#planet)" stroke="{OUT}" stroke-width="12"/>\n'
                     f'    <path d="M-8 92 Q50 104 108 56" fill="none" stroke="{OUT}" stroke-width="24" '
                     f'stroke-linecap="round"/>\n'
                     f'    <path d="M-8 92 Q50 104 108 56" fill="none" stroke="#ff9ec4" stroke-width="10" '
                     f'stroke-linecap="round"/>\n'
                     f'    <ellipse cx="34" cy="52" rx="14" ry="9" fill="#ffffff" opacity="0.7"/>\n')
        else:
            body += (f'    <path d="{d}" fill="none" stroke="{OUT}" stroke-width="40" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>\n'
                     f'    <path d="{d}" fill="none" stroke="{color}" stroke-width="22" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>\n'
                     f'    <path d="{d}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
                     f'stroke-linejoin="round" opacity="0.45" transform="translate(-4 -4)"/>\n')
        body += '  </g>\n'
    return svg(w, h, body, radial("planet", "#fff6b0", "#ffb300"))


def outputs():
    art = {name: round_button(glyph, c0, c1) for name, (glyph, c0, c1) in GLYPHS.items()}
    art.update({name: window(w, h) for name, (w, h) in WINDOWS.items()})
    art.update({"window_gate": gate_window(), "key": key(), "answer_box": answer_box(),
                "dialog_button": dialog_button(), "switch_track": switch_track(), "switch_track_off": switch_track_off(),
                "switch_knob": switch_knob(),
                "lock": lock(), "quit_door": quit_door(), "gate_clock": gate_clock(), "gate_clock_hand": gate_clock_hand(),
                "review_stars": review_stars(), "shooting_star": shooting_star(), "logo": logo()})
    return {ART + name + ".svg": generated_files.marked_svg(text, GENERATOR) for name, text in art.items()}


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
