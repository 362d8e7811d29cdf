#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game scene, assets/scenes/s05_Game.json: the scrolling view (stars, space objects,
the rocket) inside the camera panel, the flight, camera and photo screens with their buttons,
the console, the viewfinder, the guidance, the summary panel, the windows and covers, and the
controllers. The output is committed."""

import generated_files

GENERATOR = generated_files.generator_name(__file__)

BODY = "Canvas/panelBody"
CAM = BODY + "/panelCam"
UI1, UI2, UI2BACK, UI3 = BODY + "/panelUI1", BODY + "/panelUI2", BODY + "/panelUI2back", BODY + "/panelUI3"

# Top flying speed (body units per second) and the star background's side (also the pan limit).
MOVE_SPEED = 700
SPACE_SIZE = 4000
SKY = [0.078, 0.122, 0.345, 1]  # the deep navy behind everything (#141f58)
# The star layers, far to near: each slides at its rate (a share of the rocket's movement) and
# scatters one star look per cell of a grid of `cells` x `cells` over the background's side,
# placed and varied by a hash of the cell, so the sky never repeats in sight.
STAR_LAYERS = [
    {"name": "nebulae", "rate": 0.06, "sprites": ["space/nebula_glow"], "cells": 6, "chance": 0.35,
     "sizeRange": [380, 700], "brightness": [0.18, 0.35], "seed": 11, "background": SKY,
     "colors": [[0.36, 0.48, 0.95, 1], [0.55, 0.38, 0.9, 1], [0.3, 0.6, 0.85, 1]]},
    {"name": "stars_far", "rate": 0.128, "sprites": ["space/star_dot"], "cells": 44, "chance": 0.8,
     "sizeRange": [4, 10], "brightness": [0.45, 0.95], "seed": 23,
     "colors": [[0.79, 0.83, 1, 1], [1, 1, 1, 1], [1, 0.93, 0.8, 1]]},
    {"name": "stars_mid", "rate": 0.256, "sprites": ["space/star_glow", "space/star_dot"], "cells": 26,
     "chance": 0.65, "sizeRange": [14, 36], "brightness": [0.6, 1], "seed": 37,
     "colors": [[1, 1, 1, 1], [1, 0.95, 0.6, 1], [1, 0.7, 0.85, 1], [0.65, 0.85, 1, 1]]},
    {"name": "stars_near", "rate": 0.512, "sprites": ["space/star_shine"], "cells": 18, "chance": 0.6,
     "sizeRange": [30, 62], "brightness": [0.85, 1], "seed": 51, "colors": [[1, 1, 1, 1]]},
]
CONSOLE_HEIGHT = 200
# The viewfinder: outside size and the width of its border (canvas units).
FRAME_SIZE = 560
FRAME_BORDER = 20
SHUTTER_TIMES = {"shutterTimeIn": 0.12, "shutterTimeWait": 0.15, "shutterTimeOut": 0.25}
ZOOM_RATE = "1.2"

def stretch(name, children=None, components=None, active=True):
    node = {"name": name, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    if not active:
        node["active"] = False
    return node


def image(sprite, raycast=False, **extra):
    return dict({"type": "Image", "sprite": sprite, "raycastTarget": raycast}, **extra)


def button(name, sprite, handler, pos, size, anchor=(0.5, 0), args=None, children=None):
    push = {"type": "SwellButton", "target": "Controller", "pushMethod": "PushBtnSound", "endMethod": handler}
    if args is not None:
        push["args"] = args
    node = {"name": name, "anchorMin": list(anchor), "anchorMax": list(anchor), "pos": pos, "size": [size, size],
            "components": [image(sprite, raycast=True), push]}
    if children:
        node["children"] = children
    return node


def hold_button(name, sprite, pos, size, rate):
    """A zoom button: the zoom runs while it is held."""
    return {"name": name, "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pos": pos, "size": [size, size],
            "components": [image(sprite, raycast=True),
                           {"type": "HoldButton", "target": "Controller", "pushOnMethod": "PushPMon",
                            "pushOffMethod": "PushPMoff", "args": rate}]}


# The guidance finger strokes from FINGER_FROM to FINGER_TO (offsets from the button in the
# console's middle, where the camera button and the shutter both sit).
FINGER_FROM = [70, 150]
FINGER_TO = [25, 25]


def balloon(name, y):
    return {"template": "game/" + name, "name": name, "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
            "pos": [0, y + 250]}


def finger(name, offset, y):
    return {"template": "game/finger", "name": name, "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
            "pos": [offset[0], y + offset[1]]}


def console_y():
    """Buttons on the console sit at its middle; the screens reach down over it."""
    return CONSOLE_HEIGHT / 2


def view():
    def layer(spec):
        star = {k: v for k, v in spec.items() if k not in ("name", "rate")}
        return {"name": spec["name"], "size": [SPACE_SIZE, SPACE_SIZE],
                "components": [dict({"type": "StarLayer", "raycastTarget": False}, **star)]}
    space = {"name": "space", "size": [SPACE_SIZE, SPACE_SIZE], "children": [layer(s) for s in STAR_LAYERS],
             "components": [{"type": "StarBackground", "imageWidth": SPACE_SIZE,
                             "layers": [CAM + "/space/" + s["name"] for s in STAR_LAYERS],
                             "parallax": [s["rate"] for s in STAR_LAYERS]}]}
    # Objects and rocket share one frame, so the black hole's place and the rocket's compare.
    return stretch("panelCam", children=[space, stretch("objects"), stretch("panelRocket")])


def flight_screen():
    y = console_y()
    badge = {"name": "imgNew", "active": False, "anchorMin": [1, 1], "anchorMax": [1, 1], "pos": [-18, -18],
             "size": [70, 70], "components": [image("ui/badge_new")]}
    return stretch("panelUI1", children=[
        button("BookButton", "ui/button_book", "PushBook", [-250, y], 140, children=[badge]),
        button("CameraButton", "game/buttons/camera", "PushCamera", [0, y], 160),
        button("SummaryButton", "ui/button_summary", "PushSummary", [250, y], 120),
        button("BackButton", "ui/button_back", "PushBack", [80, -80], 120, anchor=(0, 1)),
        balloon("balloon1", y),
        finger("finger1", FINGER_FROM, y)])


def camera_screen():
    y = console_y()
    frame = {"name": "imgFrame", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "size": [FRAME_SIZE, FRAME_SIZE],
             "components": [image("game/viewfinder")]}
    return [
        stretch("panelUI2back", components=[image("game/camera_screen_back")], active=False),
        stretch("panelUI2", active=False, children=[
            frame,
            hold_button("ZoomOutButton", "game/buttons/zoom_out", [-250, y], 130, "-" + ZOOM_RATE),
            button("ShutterButton", "game/buttons/shutter", "PushCamera2", [0, y], 170),
            hold_button("ZoomInButton", "game/buttons/zoom_in", [250, y], 130, ZOOM_RATE),
            button("FlightButton", "game/buttons/back_flight", "PushBack2", [80, -80], 120, anchor=(0, 1)),
            balloon("balloon2", y),
            finger("finger2", FINGER_TO, y)])]


def caption(name, y):
    return {"name": name, "pos": [0, y], "size": [560, 60],
            "components": [{"type": "Text", "text": "", "fontSize": 34, "alignment": "MiddleCenter",
                            "color": "#3a2c5a", "raycastTarget": False},
                           {"type": "RubyText"}]}


def photo_screen():
    y = console_y()
    # The card is tall enough for the picture and three caption lines with their reading aids.
    mount = {"name": "photoMount", "pos": [0, 40], "size": [620, 820], "components": [image("game/photo_mount")],
             "children": [
                 {"name": "imgPicture", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                  "pos": [0, -30], "size": [FRAME_SIZE, FRAME_SIZE],
                  "components": [{"type": "RawImage", "raycastTarget": False}]},
                 caption("txtP3Title1", -215), caption("txtP3Title2", -277), caption("txtP3Title3", -339)]}
    return stretch("panelUI3", active=False,
                   components=[{"type": "Image", "color": "#0b1033d0", "raycastTarget": True}],
                   children=[mount,
                             button("RetryButton", "game/buttons/retry", "PushRetry", [-200, y], 150),
                             button("SaveButton", "game/buttons/save", "PushSave", [200, y], 170)])


def confirm_window():
    return {"name": "PanelBackConfirm", "active": False, "size": [620, 360],
            "components": [image("game/confirm_panel", raycast=True)],
            "children": [button("YesButton", "ui/button_yes", "PushBackOK", [-130, -70], 150, anchor=(0.5, 0.5)),
                         button("NoButton", "ui/button_no", "PushBackConfirmWinClose", [130, -70], 150,
                                anchor=(0.5, 0.5))]}


def covers():
    black_hole = stretch("panelBlackHole", active=False,
                         components=[{"type": "Image", "color": "#000000", "raycastTarget": True}])
    loading = stretch("panelLoading", active=False,
                      components=[{"type": "Image", "color": "#0b1033f0", "raycastTarget": True}],
                      children=[{"name": "textLoading", "size": [600, 80],
                                 "components": [{"type": "Text", "text": "・・・", "fontSize": 60,
                                                 "alignment": "MiddleCenter", "color": "#ffffff"}]}])
    return [black_hole, loading]


def body():
    console = {"name": "recTpanelConsole", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
               "size": [0, CONSOLE_HEIGHT], "components": [image("game/console_plate")],
               # the plate is stripes that span any width; its lights keep their place in the middle
               "children": [{"name": "lights", "size": [750, CONSOLE_HEIGHT],
                             "components": [image("game/console_lights")]}]}
    arrow = {"name": "recTarrowPanel", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "size": [0, 0],
             "children": [{"template": "game/tapArrow", "name": "tapArrow"}]}
    # the summary rests on the console's bottom edge, so it slides up from the foot of the screen
    summary = {"template": "ui/summaryPanel", "name": "summary", "pos": [0, -CONSOLE_HEIGHT]}
    return {"name": "panelBody", "size": [750, 1334],
            "children": [view(), arrow, console, flight_screen(), *camera_screen(), summary, photo_screen(),
                         confirm_window(), *covers()]}


BLADE_COLOUR = "#070b24"
BLADE_REACH = 3000  # further than any screen's diagonal


def blade(name, anchor_min, anchor_max, pivot, size):
    return {"name": name, "active": False, "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "size": size, "components": [{"type": "Image", "color": BLADE_COLOUR, "raycastTarget": True}]}


def shutter():
    """The square of the shutter is the opening; the blades hang outside its edges and meet when
    it closes (top and bottom reach across the corners)."""
    r = BLADE_REACH
    blades = [blade("bladeTop", [0, 1], [1, 1], [0.5, 0], [2 * r, r]),
              blade("bladeBottom", [0, 0], [1, 0], [0.5, 1], [2 * r, r]),
              blade("bladeLeft", [0, 0], [0, 1], [1, 0.5], [r, 0]),
              blade("bladeRight", [1, 0], [1, 1], [0, 0.5], [r, 0])]
    return {"name": "shutter", "size": [100, 100], "children": blades,
            "components": [dict({"type": "Shutter", "blades": ["Canvas/shutter/" + b["name"] for b in blades]},
                                **SHUTTER_TIMES)]}


def controller():
    fields = {"type": "GameScene", "cam": "Main Camera", "cnv": "Canvas", "panelBody": BODY,
              "panelAd": "Canvas/panelAd",
              "panelLoading": BODY + "/panelLoading", "loadingText": BODY + "/panelLoading/textLoading",
              "flightPanel": UI1, "cameraPanel": UI2, "cameraBackPanel": UI2BACK, "photoPanel": UI3,
              "backConfirm": BODY + "/PanelBackConfirm", "blackHoleShade": BODY + "/panelBlackHole",
              "photoTitle1": UI3 + "/photoMount/txtP3Title1", "photoTitle2": UI3 + "/photoMount/txtP3Title2",
              "photoTitle3": UI3 + "/photoMount/txtP3Title3",
              "console": BODY + "/recTpanelConsole", "newBadge": UI1 + "/BookButton/imgNew",
              "viewfinder": UI2 + "/imgFrame", "photoImage": UI3 + "/photoMount/imgPicture",
              "arrowPanel": BODY + "/recTarrowPanel", "starBackground": CAM + "/space", "flight": "gameCtrl",
              "shutter": "Canvas/shutter", "summary": BODY + "/summary",
              "guidance": "gaidance", "viewfinderBorderX": 2 * FRAME_BORDER, "viewfinderBorderY": 2 * FRAME_BORDER}
    return {"name": "Controller", "components": [fields]}


def flight():
    return {"name": "gameCtrl", "components": [
        {"type": "FlightController", "panelRocket": CAM + "/panelRocket", "starBackground": CAM + "/space",
         "spawner": "gameCtrl", "panelCam": CAM, "tapArrow": BODY + "/recTarrowPanel/tapArrow",
         "moveSpeed": MOVE_SPEED, "rocketScale": 0.55,
         "rocketTemplates": ["rockets/ready0", "rockets/ready1"],
         "customRocketTemplates": ["rockets/custom0", "rockets/custom1", "rockets/custom2"],
         "objectSizeTarget": CAM + "/objects"},
        {"type": "Spawner", "objectLayer": CAM + "/objects"}]}


def guidance():
    # The finger strokes from its place on the flight screen to its place on the camera screen's
    # button, easing in and out, a few times while each balloon shows.
    ease = {"keys": [[0, 0, 0, 0], [0.6, 1, 0, 0], [1, 1, 0, 0]]}
    return {"name": "gaidance", "components": [
        {"type": "GuidanceBalloons", "balloon1": UI1 + "/balloon1", "balloon2": UI2 + "/balloon2",
         "finger1": UI1 + "/finger1", "finger2": UI2 + "/finger2",
         "waitTimeToDisplay": 8, "displayTimeBalloon1": 6, "displayTimeBalloon2": 6, "strokesPerBalloon": 4,
         "fingerMoveX": ease, "fingerMoveY": ease}]}


def scene():
    return {"nodes": [
        {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67, "background": "#0b1033"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            body(), shutter(),
            # the banner's place (with its margin) in the console's dark blue, so no stars show there
            {"name": "panelAd", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 0],
             "components": [{"type": "Image", "color": "#161f55", "raycastTarget": False}]}]},
        controller(), flight(), guidance()]}


def outputs():
    return {"scenes/s05_Game.json": generated_files.json_text(scene(), GENERATOR, indent=1, ensure_ascii=False)}


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
