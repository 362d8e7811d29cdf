#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the title scene s01_Title and the grown-ups' gate template (ui/parentalGate) that
every scene with a way out of the game can hold. The output is committed."""

import generated_files
from make_book_scene import compact_text  # one JSON layout for every generated scene
from make_title_art import WINDOWS as WINDOW_SIZES  # each window's frame is drawn at its size

GENERATOR = generated_files.generator_name(__file__)
# The star field repeats its 512-unit tile over more than any window from 1:3 to 3:1 shows.
STAR_FIELD_W, STAR_FIELD_H = 4096, 1536
STAR_REPEATS = [STAR_FIELD_W / 512, STAR_FIELD_H / 512]

INK = "#2b2140"
CONTROLLER = "Controller"
BODY = "Canvas/panelBody"


def text(value, font, align="MiddleCenter", color=INK, wrap=True, spacing=None):
    """A Text in English, which the game shows in its language through the translations."""
    t = {"type": "Text", "text": value, "fontSize": font, "alignment": align, "color": color, "wrap": wrap}
    if spacing:
        t["lineSpacing"] = spacing
    return [t]


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    c.update(extra)
    return c


def node(name, pos, size, components=(), children=(), **extra):
    n = {"name": name, "pos": list(pos), "size": list(size)}
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    n.update(extra)
    return n


def push_button(name, sprite, handler, pos, size, target=CONTROLLER, sound="PushBtnSound", args=None, **extra):
    b = {"type": "SwellButton", "target": target, "pushMethod": sound, "endMethod": handler}
    if args is not None:
        b["args"] = args
    w, h = (size, size) if isinstance(size, (int, float)) else size
    return node(name, pos, [w, h], [image(sprite, True), b], **extra)


def backdrop():
    # Covers the screen behind a window so taps do not reach the title.
    return {"name": "Backdrop", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "scale": [2, 2],
            "components": [{"type": "Image", "color": "#0b1033c0"}]}


def window(name, sprite, size, children, panel="Window", **extra):
    w = {"name": name, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
         "children": [backdrop(), node(panel, [0, 0], size, [image(sprite, True)], children)]}
    w.update(extra)
    return w


# --- settings ---------------------------------------------------------------------------------
SWITCH = [260, 130]      # the touch area of a switch
TRACK = [240, 110]
KNOB = 110


def switch_row(name, icon, handler, y):
    """An icon and a sliding switch; the switch's track is mirrored so its start end (on) is on
    the right, where a switch is on."""
    # The grey track covers the green one while the switch is off.
    off = {"name": "TrackOff", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
           "components": [image("title/switch_track_off")]}
    track = node("Track", [0, 0], TRACK, [image("title/switch_track")],
                 [off, {"name": "Knob", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                   "pos": [0, 0], "size": [KNOB, KNOB], "components": [image("title/switch_knob")]}],
                 scale=[-1, 1])
    switch = node("Switch", [90, 0], SWITCH,
                  [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                   {"type": "SwellButton", "target": CONTROLLER, "pushMethod": "", "endMethod": handler,
                    "pushSize": 1.06}], [track])
    here = f"{BODY}/winSetting/Window/{name}/Switch/Track"
    anim = {"type": "SlidingKnob", "knob": f"{here}/Knob", "track": here, "offTrack": f"{here}/TrackOff",
            "moveSeconds": 0.25,
            "easing": "EaseOutBack"}
    return node(name, [0, y], [560, 140], [anim],
                [node("Icon", [-170, 0], [130, 130], [image(icon)]), switch])


def settings_window():
    return window("winSetting", "title/window_settings", [660, 880], [
        node("Icon", [0, 360], [120, 120], [image("title/button_settings")]),
        push_button("CloseButton", "ui/button_no", "PushSettingWinClose", [250, 360], 120),
        switch_row("RowSE", "title/icon_se", "PushSE", 200),
        switch_row("RowBGM", "title/icon_bgm", "PushBGM", 40),
        switch_row("RowTestMode", "title/icon_test", "PushTestMode", -120),
        push_button("ResetButton", "book/button_erase", "PushDicReset", [-140, -300], 160),
        push_button("CreditButton", "title/button_credit", "PushCredit", [140, -300], 160)])


def reset_done_sign():
    """Shown once every picture is gone: the picture book's empty page pops up and fades."""
    return {"name": "resetDone", "size": [420, 360], "active": False,
            "components": [image("book/no_picture"),
                           {"type": "PopInSign", "holdSeconds": 1.4, "fadeSeconds": 0.6, "popSize": 1.3}]}


def reset_window():
    return window("winDicReset", "book/window_delete", [600, 460], [
        node("Icon", [0, 80], [190, 190], [image("book/button_erase")]),
        push_button("YesButton", "ui/button_yes", "PushDicResetRun", [-130, -110], 160),
        push_button("NoButton", "ui/button_no", "PushDicResetWinClose", [130, -110], 160)])


def quit_window():
    # The back key on the title asks before the game closes; the back key again answers no.
    return window("winQuit", "title/window_quit", WINDOW_SIZES["window_quit"], [
        node("Icon", [0, 80], [190, 190], [image("title/quit_door")]),
        push_button("YesButton", "ui/button_yes", "PushQuitRun", [-130, -110], 160),
        push_button("NoButton", "ui/button_no", "PushQuitWinClose", [130, -110], 160)])


# --- credits ----------------------------------------------------------------------------------
BSD_NOTICE = (
    "Redistribution and use in source and binary forms, with or without modification, are permitted "
    "provided that the following conditions are met: 1. Redistributions of source code must retain the "
    "above copyright notice, this list of conditions and the following disclaimer. 2. Redistributions in "
    "binary form must reproduce the above copyright notice, this list of conditions and the following "
    "disclaimer in the documentation and/or other materials provided with the distribution. 3. Neither "
    "the name of the copyright holder nor the names of its contributors may be used to endorse or promote "
    "products derived from this software without specific prior written permission. THIS SOFTWARE IS "
    "PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED WARRANTIES, "
    "INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR "
    "PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY "
    "DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED "
    "TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS "
    "INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR "
    "TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF "
    "ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.")

MADE_OF = [
    "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer — zlib License",
    "Box2D — MIT License",
    "nlohmann/json — MIT License",
    "libcurl — curl License",
    "libjpeg — IJG License",
]
FONTS = [
    "Motoya L Maruberi — Apache License 2.0",
    "VL Gothic — VL Gothic License (BSD-3-Clause, M+ FONTS, Sazanami)",
]
STAR_MAPS = "d3-celestial — Copyright (c) 2015, Olaf Frohn. BSD 3-Clause License."


def credits():
    """The credits' own headings (translated) and under each the notices that stay as written."""
    sections = [
        ("Plomet", []),
        ("Program: GPL-3.0-or-later\nArt and sounds: CC BY-SA 4.0", []),
        ("Libraries", MADE_OF),
        ("Fonts", FONTS),
        ("Star maps of the constellations", [STAR_MAPS, "", BSD_NOTICE]),
    ]
    return {"type": "CreditsText", "headings": [h for h, _ in sections],
            "notices": ["\n".join(n) for _, n in sections]}


CREDIT_WINDOW = WINDOW_SIZES["window_credit"]
CREDIT_ICON_Y, CREDIT_ICON = 470, 110
CREDIT_CLOSE_Y, CREDIT_CLOSE = -480, 130
CREDIT_MARGIN = 20
# The view fills the room between the icon and the close button, with a margin to each, so no
# line scrolls under the button.
CREDIT_VIEW_TOP = CREDIT_ICON_Y - CREDIT_ICON / 2 - CREDIT_MARGIN
CREDIT_VIEW_BOTTOM = CREDIT_CLOSE_Y + CREDIT_CLOSE / 2 + CREDIT_MARGIN
CREDIT_VIEW = [620, CREDIT_VIEW_TOP - CREDIT_VIEW_BOTTOM]


def credit_window():
    view = f"{BODY}/winCredit/Window/Viewport"
    # as tall as the credits' lines, so the view scrolls to their last line and no further
    content = {"name": "Content", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
               "size": [0, CREDIT_VIEW[1]],
               "components": [{"type": "HeightFromText", "text": f"{view}/Content/txtCredit", "margin": 24}],
               "children": [{"name": "txtCredit", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, 0],
                             "components": text("", 26, "UpperLeft") + [credits()]}]}
    viewport = node("Viewport", [0, (CREDIT_VIEW_TOP + CREDIT_VIEW_BOTTOM) / 2], CREDIT_VIEW,
                    [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                     {"type": "Mask", "showMaskGraphic": False},
                     {"type": "ScrollView", "content": f"{view}/Content"}], [content])
    return window("winCredit", "title/window_credit", CREDIT_WINDOW, [
        node("Icon", [0, CREDIT_ICON_Y], [CREDIT_ICON, CREDIT_ICON], [image("title/button_credit")]),
        viewport,
        push_button("CloseButton", "ui/button_yes", "PushCreditWinClose", [0, CREDIT_CLOSE_Y], CREDIT_CLOSE)])


# --- share window -------------------------------------------------------------------------------
SHARE_BUTTONS = [
    # node name, sprite, title handler, position, ShareWindow field
    ("btnCopy", "title/button_copy", "PushLW_COPY", [-200, 110], "copyButton"),
    ("btnLineSend", "title/button_line_send", "PushLW_LIntro", [0, 110], "lineSendButton"),
    ("btnLineFriend", "title/button_line_friend", "PushLW_LFriend", [200, 110], "lineFriendButton"),
    ("btnTwitter", "title/button_twitter", "PushLW_TW", [-200, -110], "twitterButton"),
    ("btnFacebook", "title/button_facebook", "PushLW_FB", [0, -110], "facebookButton"),
    ("btnInstagram", "title/button_instagram", "PushLW_INSTA", [200, -110], "instagramButton"),
]


def share_window():
    buttons = [push_button(n, s, h, p, 170) for n, s, h, p, _ in SHARE_BUTTONS]
    fields = {f: f"{BODY}/winLine/Window/{n}" for n, _, _, _, f in SHARE_BUTTONS if f}
    w = window("winLine", "title/window_share", [660, 700], [
        node("Icon", [0, 290], [110, 110], [image("title/button_share")]),
        push_button("CloseButton", "ui/button_no", "PushLineWinClose", [250, 290], 120)] + buttons)
    w["components"] = [dict({"type": "ShareWindow", "cell": [200, 220], "gridCentre": [0, 0]}, **fields)]
    return w


# --- review request ----------------------------------------------------------------------------
REVIEW = "Enjoying Plomet?\nWith a grown-up, tell us what you think in a review."


def review_window():
    return window("winReviewDialog", "title/window_review", [640, 600], [
        node("Stars", [0, 170], [400, 180], [image("title/review_stars")]),
        node("TextGooglePlay", [0, -10], [590, 160], text(REVIEW, 30)),
        node("TextAppStore", [0, -10], [590, 160], text(REVIEW, 30), active=False),
        push_button("YesButton", "ui/button_yes", "PushReviewYes", [-130, -190], 160),
        push_button("NoButton", "ui/button_no", "PushReviewNo", [130, -190], 160)], panel="PanelWin")


# --- notice dialog -----------------------------------------------------------------------------
def dialog_button(name, handler, pos):
    b = push_button(name, "title/dialog_button", handler, pos, [280, 120], target=f"{BODY}/commonDialog")
    # a long label shrinks to stay on the button
    label = dict(text("", 34, color="#ffffff", wrap=False)[0], minFontSize=16)
    b["children"] = [{"name": "Text", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-24, 0],
                      "components": [label]}]
    return b


# The caption's box holds the longest caption the dialog takes (400 characters of Japanese) at
# its smallest type, clear of the buttons below it.
DIALOG_FRAME = WINDOW_SIZES["window_dialog"]
CAPTION_BOX = [570, 380]
CAPTION_FONT, CAPTION_MIN_FONT = 34, 20
BUTTON_ROW_Y = -215


def notice_dialog():
    caption = node("Caption", [0, 80], CAPTION_BOX, [dict(text("", CAPTION_FONT)[0], minFontSize=CAPTION_MIN_FONT)])
    frame = node("Frame", [0, 0], DIALOG_FRAME, [image("title/window_dialog", True)], [
        caption,
        node("1Button", [0, BUTTON_ROW_Y], [600, 130], children=[dialog_button("Button", "ActionButton1", [0, 0])]),
        node("2Button", [0, BUTTON_ROW_Y], [600, 130],
             children=[dialog_button("Button1", "ActionButton1", [-150, 0]),
                       dialog_button("Button2", "ActionButton2", [150, 0])],
             active=False)])
    return {"name": "commonDialog", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
            "components": [{"type": "NoticeDialog"}],
            "children": [{"name": "CommonDialog", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                          "children": [backdrop(), frame]}]}


# --- the title itself --------------------------------------------------------------------------
def decorations():
    return [
        node("PlanetBig", [-240, -110], [340, 340], [image("objects/circle/planet_jupiter")]),
        node("PlanetRed", [255, -140], [220, 220], [image("objects/circle/planet_mars")]),
        node("PlanetSmall", [280, 250], [150, 150], [image("objects/circle/planet_earth")]),
        node("Rocket", [-30, 40], [220, 330], [image("scenes/rocket")], rot=-18),
        # hangs from the top edge; the star at the end of the arm swings in and out
        {"name": "ShootingStar", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "pos": [-250, 0], "size": [200, 600],
         "components": [image("title/shooting_star"),
                        {"type": "SwingingStar", "arm": f"{BODY}/ShootingStar", "fromDegZ": 75, "toDegZ": -75,
                         "swingSeconds": 1.4, "restSeconds": 2.6, "startOnSceneStart": True}]},
        node("Logo", [0, 430], [680, 182], [image("title/logo")]),
    ]


LOWER_BUTTONS = [
    # name, sprite, handler, position, size
    ("SpaceButton", "ui/button_space", "PushSpace", [0, -330], 250),
    ("BookButton", "ui/button_book", "PushDic", [0, -560], 170),
    ("btnLine", "title/button_share", "PushLine", [-285, -560], 130),
    ("btnTarvic", "title/button_maker", "PushTarvic", [285, -560], 130),
    ("btnPictureBook", "title/button_picture_book", "PushPictureBook", [285, -420], 130),
]


def title_scene():
    buttons = [push_button(*b) for b in LOWER_BUTTONS]
    settings = push_button("btnSetting", "title/button_settings", "PushSetting", [-290, 590], 130)
    body = decorations() + buttons + [settings, settings_window(), reset_window(), credit_window(),
                                      share_window(), review_window(), notice_dialog(), reset_done_sign(),
                                      quit_window(),
                                      {"template": "ui/parentalGate", "name": "parentalGate"}]
    setting = f"{BODY}/winSetting/Window"
    controller = {
        "type": "TitleScene", "cam": "Main Camera", "cnv": "Canvas",
        "panelBody": BODY, "panelAd": "Canvas/panelAd",
        # the buttons in the lower half move up clear of the banner
        "liftOnBanner": [f"{BODY}/{b[0]}" for b in LOWER_BUTTONS],
        "makerButton": f"{BODY}/btnTarvic", "shareButton": f"{BODY}/btnLine",
        "pictureBookButton": f"{BODY}/btnPictureBook",
        "settingsWindow": f"{BODY}/winSetting", "creditsWindow": f"{BODY}/winCredit",
        "resetWindow": f"{BODY}/winDicReset", "shareWindow": f"{BODY}/winLine",
        "resetDoneSign": f"{BODY}/resetDone", "resetDoneSound": "se_reset_done",
        "reviewWindow": f"{BODY}/winReviewDialog", "quitWindow": f"{BODY}/winQuit",
        "effectsSwitch": f"{setting}/RowSE", "musicSwitch": f"{setting}/RowBGM", "devModeSwitch": f"{setting}/RowTestMode",
        "noticeDialog": f"{BODY}/commonDialog"}
    return {"nodes": [
        {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67, "background": "#1d2b6e"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Stars", "size": [STAR_FIELD_W, STAR_FIELD_H],
             "components": [{"type": "RawImage", "texture": "space/stars_far", "uvSize": STAR_REPEATS,
                             "raycastTarget": False}]},
            {"name": "StarsMid", "size": [STAR_FIELD_W, STAR_FIELD_H],
             "components": [{"type": "RawImage", "texture": "space/stars_mid", "uvSize": STAR_REPEATS,
                             "raycastTarget": False}]},
            {"name": "panelBody", "size": [750, 1334], "children": body},
            {"name": "panelAd", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 0]}]},
        {"name": CONTROLLER, "components": [controller]}]}


# --- the grown-ups' gate -----------------------------------------------------------------------
KEY = [160, 140]
KEY_X = [-180, 0, 180]
KEY_Y = [90, -70, -230, -390]


def gate_key(label, pos):
    b = push_button(f"Key{label}", "title/key", "PushGateKey", pos, KEY, target=".", args=label)
    b["children"] = [{"name": "Label", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                      "components": text(label, 72, wrap=False)}]
    return b


def parental_gate():
    keys = [gate_key(str(1 + k), [KEY_X[k % 3], KEY_Y[k // 3]]) for k in range(9)]
    keys += [push_button("KeyErase", "title/key_erase", "PushGateErase", [KEY_X[0], KEY_Y[3]], 140, target="."),
             gate_key("0", [KEY_X[1], KEY_Y[3]]),
             push_button("KeyOk", "ui/button_yes", "PushGateOk", [KEY_X[2], KEY_Y[3]], 140, target=".")]
    # after wrong answers in a row the gate shows a clock in the keypad's place until its hand
    # has gone round once
    clock = node("Clock", [0, -150], [440, 440], [image("title/gate_clock")],
                 [node("Hand", [0, 0], [440, 440], [image("title/gate_clock_hand")])], active=False)
    window_children = [
        node("Lock", [0, 410], [140, 140], [image("title/lock")]),
        push_button("CloseButton", "ui/button_no", "PushGateClose", [250, 410], 120, target="."),
        node("Question", [-110, 250], [380, 130], text("", 84, wrap=False)),
        node("AnswerBox", [190, 250], [200, 120], [image("title/answer_box")],
             [{"name": "Answer", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
               "components": text("?", 84, wrap=False)}]),
        {"name": "Keypad", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "children": keys},
        clock,
    ]
    return {"name": "parentalGate", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
            "components": [{"type": "ParentalGate", "questionText": "Window/Question",
                            "answerText": "Window/AnswerBox/Answer",
                            "askingParts": ["Window/Question", "Window/AnswerBox", "Window/Keypad"],
                            "waitingClock": "Window/Clock", "clockHand": "Window/Clock/Hand",
                            "wrongSound": "se_gate_wrong"}],
            "children": [backdrop(), node("Window", [0, 0], [660, 1040], [image("title/window_gate", True)],
                                          window_children)]}


def outputs():
    return {"templates/ui/parentalGate.json": compact_text(parental_gate(), GENERATOR),
            "scenes/s01_Title.json": compact_text(title_scene(), GENERATOR)}


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
