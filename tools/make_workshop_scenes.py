#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the workshop scenes: the rocket choice carousel (assets/scenes/s02_Choice.json), the
factory where the custom rocket is put together (s03_Factory.json) and the launch pad with its
countdown and lift-off (s04_Launch.json). The factory's part buttons show the custom rockets'
own parts, taken from tools/make_rocket_art.py. The output is committed."""

import generated_files
import make_rocket_art
# The game scene's node helpers serve here too.
from make_game_scene import image, stretch

GENERATOR = generated_files.generator_name(__file__)

BODY = "Canvas/panelBody"
READY_ROCKETS = ["rockets/ready0", "rockets/ready1"]
CUSTOM_ROCKETS = ["rockets/custom0", "rockets/custom1", "rockets/custom2"]
# Rocket template frame (canvas units), as drawn by tools/make_rocket_art.py.
ROCKET_W, ROCKET_H = 240, 360
BACK_BUTTON = {"pos": [90, -90], "size": 130}


def button(name, sprite, handler, pos, size, anchor=(0.5, 0.5), go="Controller", args=None, active=True):
    push = {"type": "SwellButton", "target": go, "pushMethod": "PushBtnSound", "endMethod": handler}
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
                           {"type": "TouchRelay", "target": target}]}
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
            {"type": "RocketCarousel", "rockets": [f"{CAROUSEL}/rockets/rocket{i}" for i in range(3)],
             "frontBlink": CAROUSEL, "stepTime": 0.45, "queuedSpeedUp": 2.5, "stepSound": "se_carousel_step",
             "placeScales": [[1, 1, 1], [SIDE_SCALE, SIDE_SCALE, 1], [SIDE_SCALE, SIDE_SCALE, 1]]},
            {"type": "FrontPlaceBlink", "highlight": CAROUSEL + "/frontGlow",
             "phaseTimes": [0.07, 0.07, 0.07, 0.07, 0.07]}],
        "children": [
            touch_area("touch", [0, 60], [750, 720], CAROUSEL),
            {"name": "turntable", "pos": [0, -95], "size": [700, 262], "components": [image("workshop/turntable")]},
            {"name": "frontGlow", "pos": [0, front_bottom + 10], "size": [340, 130],
             "components": [image("workshop/front_glow")]},
            rockets]}
    body = [*backdrop("workshop/choice_sky", "workshop/choice_back", "#3a3f9a"), carousel,
            button("LeftButton", "workshop/arrow_left", "PushRocketL", [-250, CHOICE_BUTTON_Y], 150),
            button("StartButton", "ui/button_go", "PushStart", [0, CHOICE_BUTTON_Y - 20], 200),
            button("RightButton", "workshop/arrow_right", "PushRocketR", [250, CHOICE_BUTTON_Y], 150),
            back_button()]
    ctrl = controller("ChoiceScene", {
        "carousel": CAROUSEL, "customRocketPlace": CAROUSEL + "/rockets/rocket2",
        "customRocketTemplates": CUSTOM_ROCKETS,
        # the buttons at the foot move up clear of the banner
        "liftOnBanner": [f"{BODY}/{n}" for n in ("LeftButton", "StartButton", "RightButton")]})
    return scene(body, "#0b1033", ctrl)


BAND = 4096  # wider than a 3:1 window's canvas, so a band's ends never show


def backdrop(band, picture, below):
    """A scene's background on any window: the band (drawn only in horizontal stripes, so it
    looks the same at any width) spans the body's width at the design height, the picture keeps
    its design size in the middle, and below the band a narrow window shows the band's foot
    colour (above it, the camera's sky)."""
    return [{"name": "backgroundBelow", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0.5, 0],
             "size": [0, -667], "components": [{"type": "Image", "color": below, "raycastTarget": False}]},
            {"name": "backgroundBand", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, 1334],
             "components": [image(band)]},
            {"name": "background", "size": [750, 1334], "components": [image(picture)]}]


# --- the factory ----------------------------------------------------------------------------

FACTORY_VIEW = BODY + "/rocketView"
FACTORY_SCALE = 1.15
TAB_Y = -200
PANEL_Y = -440
PICTURE = 118  # the largest side of a part's picture on its button
CATEGORIES = [("body", "panelBody", "tab_body"), ("wing", "panelWing", "tab_wing"),
              ("skirts", "panelSkirts", "tab_skirts")]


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
                           {"type": "PartButtonRelay", "assembly": "Controller", "part": n, "picture": picture_path}],
            "children": [picture]}


def row(count, width):
    step = width / count
    return [round(-width / 2 + step * (i + 0.5)) for i in range(count)]


def factory():
    _, rocket_templates = make_rocket_art.rockets()
    templates = [rocket_templates[t.removeprefix("rockets/")] for t in CUSTOM_ROCKETS]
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
    # The glow that marks the open tab, one under each tab button.
    tab_x = row(len(CATEGORIES), 660)
    tabs = [{"name": f"selector{i}", "pos": [x, TAB_Y], "size": [200, 180],
             "components": [image("workshop/tab_glow")], **({} if i == 0 else {"active": False})}
            for i, x in enumerate(tab_x)]
    tabs += [dict(button(f"tab_{kind}", "workshop/" + sprite, "PushType", [x, TAB_Y], 150, args=str(i)),
                  size=[170, 150])
             for i, ((kind, _, sprite), x) in enumerate(zip(CATEGORIES, tab_x))]
    rockets = [{"template": t, "name": f"rocket{b}", **({} if b == 0 else {"active": False})}
               for b, t in enumerate(CUSTOM_ROCKETS)]
    body = [*backdrop("workshop/factory_room", "workshop/factory_back", "#161c52"),
            {"name": "pad", "pos": [0, -10], "size": [360, 120], "components": [image("workshop/hover_pad")]},
            {"name": "rocketView", "pos": [0, 300], "size": [ROCKET_W, ROCKET_H],
             "scale": [FACTORY_SCALE, FACTORY_SCALE, 1], "children": rockets},
            *tabs, parts,
            back_button(),
            button("OkButton", "ui/button_yes", "PushOk", [-90, -90], 150, anchor=(1, 1)),
            stretch("dragParts")]
    ctrl = controller("FactoryScene", {
        "assembly": "Controller",
        "liftOnBanner": [f"{BODY}/parts"] + [f"{BODY}/{t['name']}" for t in tabs]})
    ctrl["components"].append({
        "type": "AssemblyView", "fitSound": "se_part_fit",
        "panelBody": f"{BODY}/parts/panelBody", "panelWing": f"{BODY}/parts/panelWing",
        "panelSkirts": f"{BODY}/parts/panelSkirts",
        "selectors": [f"{BODY}/selector{i}" for i in range(3)],
        "rockets": [f"{FACTORY_VIEW}/rocket{b}" for b in range(len(CUSTOM_ROCKETS))],
        "dragLayer": f"{BODY}/dragParts", "partPictures": pictures})
    return scene(body, "#0b1033", ctrl)


# --- the launch -------------------------------------------------------------------------------

SKY_H = 3334       # the sky scrolls by all it has above one screen
PAD_TOP = 224      # height of the launch pad's deck above the ground picture's foot
LAUNCH_SCALE = 1.1
BOTTOM = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}
SKY = BODY + "/sky"
# Shooting stars: (x of the arm's pivot, height on the sky). The lowest starts as the climb
# begins, the others when the view's top edge reaches them.
SHOOTING_STARS = [(420, 1300), (330, 2000), (440, 2700)]
STAR_ARM = 620
UFOS = [(-170, 1900, 70, 4.5), (170, 2550, 60, 5.5)]
CLOUDS = [(-210, 720, 1.0), (220, 1150, 0.8), (-150, 1600, 0.9)]
COUNT_BAR = 9


def on_sky(name, pos, size, components=None, children=None, pivot=(0.5, 0.5)):
    node = dict(BOTTOM, name=name, pos=list(pos), size=list(size), pivot=list(pivot))
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def shooting_star(i, x, y):
    star = {"name": "star", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [90, 90],
            "components": [image("workshop/launch_star")]}
    trail = {"name": "trail", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [1, 0.5], "rot": -90,
             "size": [260, 40], "components": [image("workshop/launch_star_trail")]}
    arm = on_sky(f"shootingStar{i}", (x, y), (STAR_ARM, 40), pivot=(1, 0.5), children=[trail, star])
    arm["rot"] = -40
    arm["components"] = [{"type": "LaunchShootingStar", "arm": f"{SKY}/front/{arm['name']}",
                          "star": f"{SKY}/front/{arm['name']}/star", "startAngle": -40, "swingSpeed": 60,
                          "endAngle": 40}]
    return arm


def smoke():
    # hidden until ignition, so it draws nothing from the random source before it plays; its
    # source follows the rocket's foot up while the puffs stay on the sky and scroll away with it
    return dict(active=False, **on_sky("smoke", (0, PAD_TOP + 6), (10, 10), components=[{
        "type": "ParticleEmitter", "sprite": "workshop/smoke_puff", "color": "#ffffff", "playOnAwake": True,
        "worldSpace": True, "simulationSpace": SKY + "/front",
        "settings": {"rate": 0, "lifetime": [1.6, 2.6], "startSpeed": [50, 170], "direction": 90, "spread": 170,
                     "startSize": [70, 130], "sizeOverLife": {"keys": [[0, 0.6], [0.4, 1.5], [1, 2.3]]},
                     "colorOverLife": {"keys": [[0, 1, 1, 1, 0.95], [0.6, 0.95, 0.96, 1, 0.7], [1, 0.9, 0.92, 1, 0]]},
                     "gravity": [0, 24], "duration": 5, "looping": True, "maxParticles": 400}}]))


def sky_layers():
    # The sky's and the ground's bands reach past the sides of any window, behind the pictures.
    back = dict(BOTTOM, name="back", pivot=[0.5, 0], size=[750, SKY_H], children=[
        on_sky("band", (0, 0), (BAND, SKY_H), pivot=(0.5, 0), components=[image("workshop/launch_sky_band")]),
        on_sky("picture", (0, 0), (750, SKY_H), pivot=(0.5, 0), components=[image("workshop/launch_sky")])])
    front_children = [
        on_sky("groundBand", (0, 0), (BAND, 420), pivot=(0.5, 0), components=[image("workshop/launch_ground_band")]),
        on_sky("ground", (0, 0), (750, 420), pivot=(0.5, 0), components=[image("workshop/launch_ground")])]
    front_children += [dict(on_sky(f"cloud{i}", (x, y), (300, 150), components=[image("workshop/launch_cloud")]),
                            scale=[k, k, 1]) for i, (x, y, k) in enumerate(CLOUDS)]
    front_children += [on_sky(f"ufo{i}", (x, y), (200, 130), components=[
        image("workshop/launch_ufo"),
        {"type": "DecorSaucer", "swayX": amp, "swayY": amp / 3, "swayTime": period, "bobHeight": 12,
         "bobTime": 1.2}]) for i, (x, y, amp, period) in enumerate(UFOS)]
    front_children += [shooting_star(i, x, y) for i, (x, y) in enumerate(SHOOTING_STARS)]
    front_children.append(smoke())
    front = dict(BOTTOM, name="front", pivot=[0.5, 0], size=[750, SKY_H], children=front_children)
    return {"name": "sky", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "children": [back, front]}


def countdown():
    bars = [{"name": f"bar{i}", "pos": [(i - (COUNT_BAR - 1) / 2) * 46, -210], "size": [40, 40],
             "components": [image("workshop/count_bar")]} for i in range(COUNT_BAR)]
    digit = {"name": "digit", "size": [260, 320], "components": [image("workshop/count_3")]}
    return {"name": "countDown", "pos": [0, 250], "size": [400, 500],
            "components": [{"type": "Countdown", "waitBeforeStart": 0.5,
                            "picture": f"{BODY}/ui/countDown/disp/digit", "display": f"{BODY}/ui/countDown/disp",
                            "digitSprites": ["workshop/count_1", "workshop/count_2", "workshop/count_3"],
                            "goSprite": "workshop/count_go", "goShowTime": 0.6,
                            "tenthsBar": [f"{BODY}/ui/countDown/disp/bar{i}" for i in range(COUNT_BAR)],
                            "countSounds": ["se_count_go", "se_count_1", "se_count_2", "se_count_3"]}],
            "children": [{"name": "disp", "size": [400, 500], "children": [digit, *bars]}]}


def launch():
    rocket = dict(BOTTOM, name="recRocket", pos=[0, PAD_TOP], size=[0, 0], scale=[LAUNCH_SCALE, LAUNCH_SCALE, 1])
    finger = dict(BOTTOM, name="imgFinger", pos=[170, 330], size=[120, 150], components=[image("game/guidance/finger")])
    finger_end = dict(BOTTOM, name="imgFingerEnd", pos=[170, 760], size=[10, 10])
    ui = stretch("ui", children=[
        touch_area("touch", [0, 0], [0, 0], "Controller", anchors=([0, 0], [1, 1])),
        finger, finger_end, countdown(),
        button("StartButton", "ui/button_go", "PushStart", [0, 180], 240),
        back_button(),
        button("SkipButton", "workshop/button_skip", "PushSkip", [-90, -90], 140, anchor=(1, 1), active=False)])
    body = [sky_layers(), rocket, ui]
    ui_path = BODY + "/ui"
    ctrl = controller("LaunchScene", {
        "skyBack": SKY + "/back", "skyFront": SKY + "/front", "rocketHolder": BODY + "/recRocket",
        "startButton": ui_path + "/StartButton", "finger": ui_path + "/imgFinger",
        "fingerEnd": ui_path + "/imgFingerEnd", "backButton": ui_path + "/BackButton",
        "skipButton": ui_path + "/SkipButton", "music": "bgm_launch", "ignitionSound": "se_ignition",
        "liftOffSound": "se_liftoff", "hintSound": "se_swipe_hint", "countdown": ui_path + "/countDown",
        "shootingStars": [f"{SKY}/front/shootingStar{i}" for i in range(len(SHOOTING_STARS))],
        "smoke": SKY + "/front/smoke",
        "rocketTemplates": READY_ROCKETS, "customRocketTemplates": CUSTOM_ROCKETS,
        "timeMusicAfterSwipe": 0.5, "timeFingerStartWait": 0.3, "timeFingerMove": 0.8, "timeFingerEndWait": 0.5,
        "timeRocketFireMax": 1.0, "timeRocketWait": 0.8, "timeRocketMoveToCenter": 1.4,
        "timeRocketStayInCenter": 2.6, "timeRocketMoveToEnd": 1.0, "timeRocketMoveEndAfter": 0.3})
    return scene(body, "#0b1033", ctrl)


def outputs():
    scenes = {"s02_Choice": choice(), "s03_Factory": factory(), "s04_Launch": launch()}
    return {f"scenes/{name}.json": generated_files.json_text(data, GENERATOR, ensure_ascii=False, indent=1)
            for name, data in scenes.items()}


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
