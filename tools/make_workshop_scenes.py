#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the workshop scenes: the rocket choice carousel (assets/scenes/s02_Choice.json), the
factory where the custom rocket is put together (s03_Factory.json) and the launch pad with its
countdown and lift-off (s04_Launch.json). Run from the repository root; the output is
committed."""

import json

# The game scene's node helpers serve here too.
from make_game_scene import image, stretch

BODY = "Canvas/panelBody"
READY_ROCKETS = ["rockets/ready0", "rockets/ready1"]
CUSTOM_ROCKETS = ["rockets/custom0", "rockets/custom1", "rockets/custom2"]
# Rocket template frame (canvas units), as drawn by tools/make_rocket_art.py.
ROCKET_W, ROCKET_H = 240, 360
BACK_BUTTON = {"pos": [90, -90], "size": 130}


def button(name, sprite, handler, pos, size, anchor=(0.5, 0.5), go="Controller", args=None, active=True):
    push = {"type": "pushButtonCustom", "go": go, "pushMethod": "PushBtnSound", "endMethod": handler}
    if args is not None:
        push["args"] = args
    node = {"name": name, "anchorMin": list(anchor), "anchorMax": list(anchor), "pos": pos, "size": [size, size],
            "components": [image(sprite, raycast=True), push]}
    if not active:
        node["active"] = False
    return node


def back_button(handler="PushBack"):
    return button("BackButton", "ui/button_back", handler, BACK_BUTTON["pos"], BACK_BUTTON["size"], anchor=(0, 1))


def touch_area(name, pos, size, target, anchors=None):
    """An invisible surface that relays presses, drags and releases to `target`."""
    node = {"name": name, "pos": pos, "size": size,
            "components": [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                           {"type": "inputter", "call_PushBtn": target}]}
    if anchors:
        node["anchorMin"], node["anchorMax"] = anchors
    return node


def controller(kind, extra):
    return {"name": "Controller", "components": [dict({"type": kind, "cam": "Main Camera", "cnv": "Canvas",
                                                        "panelBody": BODY, "panelAd": "Canvas/panelAd"}, **extra)]}


def scene(body_children, background, controller_node, extra_nodes=()):
    return {"nodes": [
        {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67, "background": background}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "panelBody", "size": [750, 1334], "children": body_children},
            {"name": "panelAd", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 0]}]},
        controller_node, *extra_nodes]}


# --- the rocket choice ----------------------------------------------------------------------

# Places on the turning stage (rocket centres): the front one straight below the turning centre,
# the two behind level with each other, smaller.
FRONT, LEFT, RIGHT = [0, -10], [-235, 92], [235, 92]
SIDE_SCALE = 0.62
CAROUSEL = BODY + "/carousel"
CHOICE_BUTTON_Y = -470


def rocket_place(i, pos, scale, template=None):
    node = {"name": f"rocket{i}", "pos": pos, "size": [ROCKET_W, ROCKET_H], "scale": [scale, scale, 1]}
    if template:
        node["children"] = [{"template": template, "name": "rocket"}]
    return node


def choice():
    places = [rocket_place(0, FRONT, 1, READY_ROCKETS[0]), rocket_place(1, LEFT, SIDE_SCALE, READY_ROCKETS[1]),
              rocket_place(2, RIGHT, SIDE_SCALE)]
    # Drawn back to front: the side rockets first, the front one last.
    rockets = {"name": "rockets", "size": [750, 900], "children": [places[1], places[2], places[0]]}
    front_bottom = FRONT[1] - ROCKET_H / 2
    carousel = {
        "name": "carousel", "size": [750, 900], "pos": [0, 0],
        "components": [
            {"type": "rocketRollCtrl", "rocketsFLR": [f"{CAROUSEL}/rockets/rocket{i}" for i in range(3)],
             "csSBlink": CAROUSEL, "actionSec": 0.45, "speedUpPer": 2.5, "seStep": "se_carousel_step",
             "scale": [[1, 1, 1], [SIDE_SCALE, SIDE_SCALE, 1], [SIDE_SCALE, SIDE_SCALE, 1]]},
            {"type": "selectorBlink", "img": CAROUSEL + "/frontGlow", "offonTime": [0.07, 0.07, 0.07, 0.07, 0.07]}],
        "children": [
            touch_area("touch", [0, 60], [750, 720], CAROUSEL),
            {"name": "turntable", "pos": [0, -95], "size": [700, 300], "components": [image("workshop/turntable")]},
            {"name": "frontGlow", "pos": [0, front_bottom + 10], "size": [340, 130],
             "components": [image("workshop/front_glow")]},
            rockets]}
    body = [stretch("background", components=[image("workshop/choice_back")]), carousel,
            button("LeftButton", "workshop/arrow_left", "PushRocketL", [-250, CHOICE_BUTTON_Y], 150),
            button("StartButton", "ui/button_go", "PushStart", [0, CHOICE_BUTTON_Y - 20], 200),
            button("RightButton", "workshop/arrow_right", "PushRocketR", [250, CHOICE_BUTTON_Y], 150),
            back_button()]
    ctrl = controller("s02Choice", {
        "rrCtrl": CAROUSEL, "customRocketPlace": CAROUSEL + "/rockets/rocket2",
        "prehabCustomRockets": CUSTOM_ROCKETS,
        # the buttons at the foot move up clear of the banner
        "liftOnBanner": [f"{BODY}/{n}" for n in ("LeftButton", "StartButton", "RightButton")]})
    return scene(body, "#0b1033", ctrl)


# --- the factory ----------------------------------------------------------------------------

FACTORY_VIEW = BODY + "/rocketView"
FACTORY_SCALE = 1.15
TAB_Y = -200
PANEL_Y = -440
PICTURE = 118  # the largest side of a part's picture on its button
CATEGORIES = [("body", "panelBody", "tab_body"), ("wing", "panelWing", "tab_wing"),
              ("skirts", "panelSkirts", "tab_skirts")]


def load_template(name):
    with open(f"assets/templates/{name}.json", encoding="utf-8") as f:
        return json.load(f)


def child(node, name):
    return next(c for c in node["children"] if c["name"] == name)


def images_of(node):
    """The image children of a part, as pictures (no flames, nothing to touch)."""
    return [{key: c[key] for key in ("name", "pivot", "pos", "size") if key in c} | {"components": c["components"]}
            for c in node["children"] if any(k["type"] == "Image" for k in c.get("components", []))]


def fitted(name, size, children):
    """A node of a part's own size, scaled so its largest side fits on a button."""
    k = min(1.2, PICTURE / max(size))
    return {"name": name, "size": size, "scale": [round(k, 3), round(k, 3), 1], "children": children}


def part_picture(kind, n, templates):
    """The button picture of part n: one look per body, the rocket builder's own images."""
    looks = []
    for b, t in enumerate(templates):
        part = child(t, f"{kind}{n + 1}")
        shown = [c for c in images_of(part) if kind == "wing" or c["name"] == "skirts"]
        looks.append(fitted(f"body{b}", part["size"], shown) | ({} if b == 0 else {"active": False}))
    return {"name": "picture", "size": [PICTURE, PICTURE], "children": looks}


def body_picture(t):
    body = child(t, "body")
    image_node = {"name": "image", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                  "components": body["components"]}
    return {"name": "picture", "size": [PICTURE, PICTURE], "children": [fitted("body", body["size"], [image_node])]}


def part_button(kind, n, x, size, picture, panel):
    name = f"{kind}Button{n}"
    picture_path = f"{panel}/{name}/picture"
    return {"name": name, "pos": [x, 0], "size": [size, size],
            "components": [image("workshop/part_tile", raycast=True),
                           {"type": "inputterS03", "ctrl": "Controller", "btnNo": n, "go": picture_path}],
            "children": [picture]}


def row(count, width):
    step = width / count
    return [round(-width / 2 + step * (i + 0.5)) for i in range(count)]


def factory():
    templates = [load_template(t) for t in CUSTOM_ROCKETS]
    panels, pictures = [], []
    for kind, panel, _ in CATEGORIES:
        path = f"{BODY}/parts/{panel}"
        if kind == "body":
            buttons = [part_button(kind, b, x, 170, body_picture(t), path)
                       for b, (x, t) in enumerate(zip(row(3, 660), templates))]
        else:
            count = len([c for c in templates[0]["children"] if c["name"].startswith(kind) and c["name"] != "skirts"])
            buttons = [part_button(kind, n, x, 150, part_picture(kind, n, templates), path)
                       for n, x in enumerate(row(count, 680))]
            pictures += [f"{path}/{kind}Button{n}/picture" for n in range(count)]
        panels.append({"name": panel, "size": [710, 300], "children": buttons, **({} if kind == "body" else {"active": False})})
    parts = {"name": "parts", "pos": [0, PANEL_Y], "size": [710, 300],
             "components": [image("workshop/parts_panel")], "children": panels}
    tabs = []
    for i, (kind, _, sprite) in enumerate(CATEGORIES):
        x = row(3, 660)[i]
        tabs.append({"name": f"selector{i}", "pos": [x, TAB_Y], "size": [200, 180],
                     "components": [image("workshop/tab_glow")], **({} if i == 0 else {"active": False})})
    for i, (kind, _, sprite) in enumerate(CATEGORIES):
        tabs.append(dict(button(f"tab_{kind}", "workshop/" + sprite, "PushType", [row(3, 660)[i], TAB_Y], 150,
                                args=str(i)), size=[170, 150]))
    rockets = [{"template": t, "name": f"rocket{b}", **({} if b == 0 else {"active": False})}
               for b, t in enumerate(CUSTOM_ROCKETS)]
    body = [stretch("background", components=[image("workshop/factory_back")]),
            {"name": "pad", "pos": [0, -10], "size": [360, 120], "components": [image("workshop/hover_pad")]},
            {"name": "rocketView", "pos": [0, 300], "size": [ROCKET_W, ROCKET_H],
             "scale": [FACTORY_SCALE, FACTORY_SCALE, 1], "children": rockets},
            *tabs, parts,
            back_button(),
            button("OkButton", "ui/button_yes", "PushOk", [-90, -90], 150, anchor=(1, 1)),
            stretch("dragParts")]
    ctrl = controller("s03Factory", {
        "rsCtrl": "Controller",
        "liftOnBanner": [f"{BODY}/parts"] + [f"{BODY}/{t['name']}" for t in tabs]})
    ctrl["components"].append({
        "type": "rocketSelectCtrl", "seFit": "se_part_fit",
        "panelBody": f"{BODY}/parts/panelBody", "panelWing": f"{BODY}/parts/panelWing",
        "panelSkirts": f"{BODY}/parts/panelSkirts",
        "selectors": [f"{BODY}/selector{i}" for i in range(3)],
        "rockets": [f"{FACTORY_VIEW}/rocket{b}" for b in range(len(CUSTOM_ROCKETS))],
        "parentDragParts": f"{BODY}/dragParts", "partsPictures": pictures})
    return scene(body, "#0b1033", ctrl)


def write(name, data):
    with open(f"assets/scenes/{name}.json", "w", encoding="utf-8") as out:
        json.dump(data, out, ensure_ascii=False, indent=1)
        out.write("\n")


def main():
    write("s02_Choice", choice())
    write("s03_Factory", factory())


if __name__ == "__main__":
    main()
