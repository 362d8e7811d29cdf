#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the scene files of the scenes whose real content is still to come: each is a calm
screen with its emblem and icon buttons for the ways out, wired by handler name to the scene's
controller. The output is committed."""

import generated_files

GENERATOR = generated_files.generator_name(__file__)

SCENES = {
    # name: (controller, background, emblem sprite, emblem size, buttons)
    "s99_Loading": ("LoadingScene", "#1d2b6e", "demo/star", [200, 200], []),
}

def button(name, sprite, handler, pos, size):
    return {"name": name, "pos": pos, "size": [size, size],
            "components": [{"type": "Image", "sprite": sprite},
                           {"type": "SwellButton", "target": "Controller", "pushMethod": "PushBtnSound",
                            "endMethod": handler}]}


def scene(name, controller, background, emblem, emblem_size, buttons):
    body = [{"name": "Emblem", "pos": [0, 120], "size": emblem_size,
             "components": [{"type": "Image", "sprite": emblem, "raycastTarget": False}]}]
    body += [button(*b) for b in buttons]
    if name == "s99_Loading":
        body.append({"name": "textLoading", "pos": [0, -200], "size": [600, 80],
                     "components": [{"type": "Text", "text": "・・・", "fontSize": 60,
                                     "alignment": "MiddleCenter", "color": "#ffffff"}]})
    controller_fields = {"type": controller, "cam": "Main Camera", "cnv": "Canvas",
                         "panelBody": "Canvas/panelBody", "panelAd": "Canvas/panelAd",
                         # buttons in the lower half move up clear of the banner
                         "liftOnBanner": ["Canvas/panelBody/" + b[0] for b in buttons if b[3][1] < 0]}
    if name == "s99_Loading":
        controller_fields["loadingText"] = "Canvas/panelBody/textLoading"
    controller_components = [controller_fields]
    return {"nodes": [
        {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67, "background": background}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "panelBody", "size": [750, 1334], "children": body},
            {"name": "panelAd", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 0]}]},
        {"name": "Controller", "components": controller_components}]}


def outputs():
    return {f"scenes/{name}.json": generated_files.json_text(scene(name, *fields), GENERATOR, ensure_ascii=False,
                                                             indent=2)
            for name, fields in SCENES.items()}


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
