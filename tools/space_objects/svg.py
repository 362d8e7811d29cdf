# SPDX-License-Identifier: GPL-3.0-or-later
"""Small SVG builders in the house style: thick rounded dark outlines, radial highlights, big eyes
with a white glint, a small smile and pink cheeks. Every shape is a string; a picture is a list of
them written with its own view box, so the parts of one character can share one coordinate
system and each part's file covers only its own box."""

INK = "#2b2140"


class Defs:
    """Gradients of one picture, named g1, g2, ... in the order they are asked for."""

    def __init__(self):
        self.items = []

    def radial(self, inner, mid, outer, cx="35%", cy="30%", r="75%"):
        gid = f"g{len(self.items) + 1}"
        self.items.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
                          f'<stop offset="0" stop-color="{inner}"/><stop offset="0.6" stop-color="{mid}"/>'
                          f'<stop offset="1" stop-color="{outer}"/></radialGradient>')
        return f"url(#{gid})"

    def radial_fade(self, colour, opacity=0.75):
        """A glow: the colour in the middle fading to clear at the edge."""
        gid = f"g{len(self.items) + 1}"
        self.items.append(f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
                          f'<stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
                          f'<stop offset="0.45" stop-color="{colour}" stop-opacity="{opacity * 0.6:g}"/>'
                          f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = f"g{len(self.items) + 1}"
        body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.items.append(f'<linearGradient id="{gid}" x1="{x1 * 100:g}%" y1="{y1 * 100:g}%" x2="{x2 * 100:g}%" '
                          f'y2="{y2 * 100:g}%">{body}</linearGradient>')
        return f"url(#{gid})"

    def text(self):
        return f"<defs>{''.join(self.items)}</defs>" if self.items else ""


def _stroke(stroke, sw):
    if not stroke:
        return ""
    return f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"'


def _opacity(opacity):
    return f' opacity="{opacity}"' if opacity is not None else ""


def circle(cx, cy, r, fill, stroke=INK, sw=6, opacity=None):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"{_stroke(stroke, sw)}{_opacity(opacity)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=6, opacity=None):
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"'
            f'{_stroke(stroke, sw)}{_opacity(opacity)}/>')


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=6, opacity=None):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx:.1f}" fill="{fill}"'
            f'{_stroke(stroke, sw)}{_opacity(opacity)}/>')


def path(d, fill="none", stroke=INK, sw=6, opacity=None):
    return f'<path d="{d}" fill="{fill}"{_stroke(stroke, sw)}{_opacity(opacity)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=5):
    return path(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", stroke=stroke, sw=sw)


def polygon(points, fill, stroke=INK, sw=6, opacity=None):
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"
    return path(d, fill, stroke, sw, opacity)


def eye(cx, cy, s=1.0):
    """A big friendly eye: dark oval with a white glint."""
    return (ellipse(cx, cy, 8 * s, 10 * s, INK, stroke=None) +
            circle(cx - 2.6 * s, cy - 3.6 * s, 3 * s, "#ffffff", stroke=None))


def big_eye(cx, cy, s=1.0, iris=INK):
    """A white eyeball with a large pupil, for characters whose eyes are a feature."""
    return (ellipse(cx, cy, 15 * s, 17 * s, "#ffffff", sw=4 * s) +
            ellipse(cx + 1 * s, cy + 2 * s, 8 * s, 10 * s, iris, stroke=None) +
            circle(cx - 2 * s, cy - 2 * s, 3.2 * s, "#ffffff", stroke=None))


def closed_eye(cx, cy, s=1.0):
    """A happy closed eye, an upturned arc."""
    return path(f"M{cx - 9 * s:.1f} {cy + 2 * s:.1f} Q{cx:.1f} {cy - 8 * s:.1f} {cx + 9 * s:.1f} {cy + 2 * s:.1f}",
                sw=4.5 * s)


def smile(cx, cy, w=18, depth=8, sw=4.0):
    return path(f"M{cx - w / 2:.1f} {cy:.1f} Q{cx:.1f} {cy + depth:.1f} {cx + w / 2:.1f} {cy:.1f}", sw=sw)


def open_mouth(cx, cy, w=22, h=16, fill="#e8506e"):
    """A laughing mouth: a half disc with a tongue."""
    d = f"M{cx - w / 2:.1f} {cy:.1f} Q{cx:.1f} {cy + h * 1.6:.1f} {cx + w / 2:.1f} {cy:.1f} Z"
    return path(d, fill, sw=4) + ellipse(cx, cy + h * 0.55, w * 0.22, h * 0.22, "#ff9db4", stroke=None)


def blush(cx, cy, s=1.0):
    return ellipse(cx, cy, 11 * s, 6.6 * s, "#ff8fb1", stroke=None, opacity=0.7)


def shine(cx, cy, rx, ry, opacity=0.55):
    """The soft white highlight on the upper left of a round body."""
    return ellipse(cx, cy, rx, ry, "#ffffff", stroke=None, opacity=opacity)


def picture(box, shapes, defs=None):
    """An SVG file covering box = (x, y, w, h) of the drawing's coordinates."""
    x, y, w, h = box
    head = defs.text() if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="{x:g} {y:g} {w:g} {h:g}">\n'
            + head + "\n" + "\n".join(shapes) + "\n</svg>\n")
