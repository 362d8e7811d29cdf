# SPDX-License-Identifier: GPL-3.0-or-later
"""Builders for template nodes and the values their components take."""


def image(sprite, raycast=False, **extra):
    return dict({"type": "Image", "sprite": sprite, "raycastTarget": raycast}, **extra)


def node(name, pos=(0, 0), size=(0, 0), components=None, children=None, pivot=None, rot=None, active=None):
    n = {"name": name, "pos": [round(pos[0], 1), round(pos[1], 1)], "size": [round(size[0], 1), round(size[1], 1)]}
    if pivot is not None:
        n["pivot"] = list(pivot)
    if rot is not None:
        n["rot"] = rot
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def stretched(name, components):
    return {"name": name, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "components": components}


def curve(*keys):
    """A curve through (time, value) keys, flat at each key."""
    return {"keys": [list(k) for k in keys]}


def flame(name, pos, size, rot=None):
    """A thruster flame as the rocket's flame component scales it: hanging from its top edge."""
    return node(name, pos, size, pivot=(0.5, 1), rot=rot, children=[stretched("flame", [image("rockets/flame")])])


def template(no, components, children, size=(0, 0)):
    return {"name": f"obj_{no:03d}", "size": list(size), "components": components, "children": children}
