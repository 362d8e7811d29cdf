# SPDX-License-Identifier: GPL-3.0-or-later
"""How an alien is put together: parts drawn in one shared coordinate system (the alien's box,
y down, the feet at the bottom middle), each written as its own picture covering its own box and
placed as a child of the alien's node; and the part animations its touch plays."""

from svg import Defs, picture
from nodes import curve, image, node

ART = "objects/alien/"


class Alien:
    def __init__(self, no, slug, w, h, voice, planets):
        self.no, self.slug, self.w, self.h = no, slug, w, h
        self.voice = voice          # the recipe of its voice
        self.planets = planets      # indices into PLANETS
        self.parts = []             # (name, box, pivot)
        self.art = {}
        self.animes = []

    def sprite(self, name):
        return ART + f"{self.slug}_{name}"

    def draw(self, name, box, shapes_fn):
        """Writes one picture of the part box; shapes_fn(defs) gives its shapes."""
        defs = Defs()
        self.art[self.sprite(name)] = picture(box, shapes_fn(defs), defs)
        return self.sprite(name)

    def part(self, name, box, shapes_fn, pivot=(0.5, 0.5), hidden=False):
        """A part and its resting picture; the pivot is a share of the box, y up. A hidden part
        rests clear and shows only while an animation fades it in."""
        self.draw(name, box, shapes_fn)
        self.parts.append((name, box, pivot, hidden))
        return name

    def node_of(self, name, box, pivot, hidden):
        bx, by, bw, bh = box
        px, py = bx + pivot[0] * bw, by + (1 - pivot[1]) * bh
        extra = {"color": [1, 1, 1, 0]} if hidden else {}
        return node(name, (px - self.w / 2, self.h / 2 - py), (bw, bh), [image(self.sprite(name), **extra)],
                    pivot=pivot)

    # --- part animations: each names its channels; untouched channels stay off ---
    def anime(self, title, target, time, **channels):
        """Curves are written in seconds of the animation and stored over its 0..1 progress."""
        entry = {"title": title, "duration": time, "target": "alien" if target == "." else "alien/" + target}
        for key, channel in channels.items():
            keys = []
            for t, v in channel["curve"]["keys"]:
                t = round(min(t / time, 1.0), 4)
                if keys and t <= keys[-1][0]:
                    continue  # a key at the same moment as the one before adds nothing
                keys.append([t, v])
            entry[key] = dict(channel, curve={"keys": keys})
        self.animes.append(entry)


def wave(n, time=1.0, hold=0.0):
    """A curve that swings 0.5 -> 1 -> 0 -> ... n times and settles back at 0.5."""
    keys = [(0, 0.5)]
    step = (time - hold) / (2 * n + 1)
    t = 0
    for i in range(n):
        t += step
        keys.append((round(t, 3), 1))
        t += step
        keys.append((round(t, 3), 0))
    keys.append((round(time - hold, 3), 0.5))
    if hold:
        keys.append((time, 0.5))
    return curve(*keys)


def there_and_back(up=0.3, stay=0.5, down=0.8, end=1.0):
    return curve((0, 0), (up, 1), (stay, 1), (down, 0), (end, 0))


def pulses(n, end=1.0):
    keys = [(0, 0)]
    for i in range(n):
        keys += [((2 * i + 1) * end / (2 * n + 1), 1), ((2 * i + 2) * end / (2 * n + 1), 0)]
    keys.append((end, 0))
    return curve(*keys)


def steps(*pairs):
    """A picture curve: (time, index) pairs held flat; index + 0.5 keeps the cut on the index."""
    keys = []
    for t, k in pairs:
        keys.append((t, k + 0.5))
    return curve(*keys)


def roll(z_from, z_to, c):
    return {"turn": {"enabled": True, "from": [0, 0, z_from], "to": [0, 0, z_to], "curve": c}}


def move(dx_from, dy_from, dx_to, dy_to, c):
    return {"move": {"enabled": True, "toAbsolute": False, "from": [dx_from, dy_from], "to": [dx_to, dy_to],
                       "curve": c}}


def scale(f, t, c):
    f3 = [f, f, 1] if not isinstance(f, list) else f
    t3 = [t, t, 1] if not isinstance(t, list) else t
    return {"scale": {"enabled": True, "from": f3, "to": t3, "curve": c}}


def fade(a_from, a_to, c):
    return {"fade": {"enabled": True, "from": a_from, "to": a_to, "curve": c}}


def swap(sprites, c):
    return {"pictures": {"enabled": True, "sprites": sprites, "curve": c}}


def merge(*channel_sets):
    out = {}
    for c in channel_sets:
        out.update(c)
    return out
