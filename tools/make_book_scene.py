#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the picture book: the scene s06_Book, its list item template and the research summary
panel template that the book and the game scene share. The output is committed."""

import json

import generated_files

GENERATOR = generated_files.generator_name(__file__)
# The star field repeats its 512-unit tile over more than any window from 1:3 to 3:1 shows.
STAR_FIELD_W, STAR_FIELD_H = 4096, 1536
STAR_REPEATS = [STAR_FIELD_W / 512, STAR_FIELD_H / 512]

INK = "#2b2140"       # text and outlines
DIM = "#0b1033"       # backdrop behind windows, with alpha
CATEGORIES = ["alien", "vehicle", "floating", "planet", "constellation", "strange"]

# --- research summary panel -------------------------------------------------------------------
SUMMARY_W, SUMMARY_H = 750, 620
SUMMARY_HIDE_Y = -(SUMMARY_H + 20)   # fully below its root when hidden
GAUGE_TRACK_W, GAUGE_H = 400, 44
GAUGE_INSET = 6
GAUGE_MAX = GAUGE_TRACK_W - 2 * GAUGE_INSET
ROW_TOP, ROW_STEP = 120, 68
CLOSER_SIZE = 8000
CLOSE_POS, CLOSE_SIZE = [295, 235], 120
PANEL_MARGIN = 22   # inside the panel art's rim
TIP_GAP = 12
TIP_FONT = 30       # the longest tip fits one line between the margin and the gap


def text(value, font, align="MiddleCenter", color=INK, wrap=True):
    return {"type": "Text", "text": value, "fontSize": font, "alignment": align, "color": color,
            "wrap": wrap}


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    c.update(extra)
    return c


def push_button(name, sprite, target, handler, pos, size, sound="PushBtnSound", args=None):
    b = {"type": "SwellButton", "target": target, "pushMethod": sound, "endMethod": handler}
    if args is not None:
        b["args"] = args
    return {"name": name, "pos": pos, "size": [size, size], "components": [image(sprite, True), b]}


def gauge(name, pos, width):
    """A found-share gauge: a track with its fill "Gage" growing from the left."""
    return {"name": name, "pos": pos, "size": [width, GAUGE_H],
            "components": [image("summary/gauge_track")],
            "children": [{"name": "Gage", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                          "pivot": [0, 0.5], "pos": [GAUGE_INSET, 0],
                          "size": [0, GAUGE_H - 2 * GAUGE_INSET],
                          "components": [image("summary/gauge_fill")]}]}


def summary_panel():
    rows = []
    gauges, counts = [], []
    for k, cat in enumerate(CATEGORIES):
        y = ROW_TOP - k * ROW_STEP
        track_x = -250 + GAUGE_TRACK_W / 2
        rows.append({"name": f"Icon{k}", "pos": [-300, y], "size": [76, 76],
                     "components": [image(f"summary/cat_{cat}")]})
        rows.append(gauge(f"Track{k}", [track_x, y], GAUGE_TRACK_W))
        rows.append({"name": f"Count{k}", "pos": [270, y], "size": [130, 64],
                     "components": [text("0", 44, "MiddleLeft")]})
        gauges.append(f"Panel/Track{k}/Gage")
        counts.append(f"Panel/Count{k}")
    # A tap anywhere on a category's row opens that category's collection page; the buttons
    # show only in a scene that has the page, which also names their target.
    openers = []
    for k in range(len(CATEGORIES)):
        opener = push_button(f"Open{k}", None, ".", "PushCollection", [-20, ROW_TOP - k * ROW_STEP], 0,
                             args=str(k + 1))
        opener.update({"size": [700, ROW_STEP - 4], "active": False})
        opener["components"][0] = {"type": "Image", "color": "#00000000"}
        openers.append(opener)
    collection_buttons = [f"Panel/{o['name']}" for o in openers]
    # The tip fills the top row from the panel's left margin up to a gap before the close
    # button, so no line of it, in either language, runs under the button.
    msg_left = -SUMMARY_W / 2 + PANEL_MARGIN
    msg_right = CLOSE_POS[0] - CLOSE_SIZE / 2 - TIP_GAP
    panel_children = [
        {"name": "Msg", "pos": [(msg_left + msg_right) / 2, 220], "size": [msg_right - msg_left, 120],
         "components": [text("", TIP_FONT), {"type": "RubyText"}]},
        push_button("CloseButton", "ui/button_no", ".", "summaryButton", CLOSE_POS, CLOSE_SIZE),
    ] + rows + openers
    # Behind the panel and far larger than any screen: a tap beside the shown panel closes it.
    closer = {"name": "Closer", "size": [CLOSER_SIZE, CLOSER_SIZE], "active": False,
              "components": [{"type": "Image", "color": "#00000000"},
                             {"type": "TouchDownButton", "target": ".", "downMethod": "closeByOutsideTap"}]}
    return {
        "name": "summaryPanel",
        "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
        "size": [SUMMARY_W, SUMMARY_H],
        "components": [
            {"type": "AudioSourceNode", "clip": "se_summary", "volume": 0.8},
            {"type": "ResearchSummary", "sound": ".", "panel": "Panel",
             "hiddenY": SUMMARY_HIDE_Y, "tipText": "Panel/Msg", "gaugeWidth": GAUGE_MAX,
             "gauges": gauges, "foundCounts": counts, "collectionButtons": collection_buttons,
             "closer": "Closer"}],
        "children": [closer, {"name": "Panel", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                      "pivot": [0.5, 0], "pos": [0, SUMMARY_HIDE_Y], "size": [SUMMARY_W, SUMMARY_H],
                      "components": [image("summary/panel", True)],
                      "children": panel_children}]}


# --- the book's list --------------------------------------------------------------------------
ITEM_W, ITEM_H = 230, 290          # one list item; the grid's cell adds the gap
CELL = [240, 300]
COLUMNS = 3
THUM = 200
TITLE_MARGIN, TITLE_MIN_FONT = 16, 16
LIST_TOP = 480                     # the list's top edge, from the middle of the body
HEADER_Y = 575
FILTER_ICONS = ["book/filter_all"] + [f"summary/cat_{c}" for c in CATEGORIES]
CONTROLLER = "Controller"
BODY = "Canvas/panelBody"


def list_item():
    return {
        "name": "listItem", "size": [ITEM_W, ITEM_H],
        "components": [image("book/item_card", True),
                       {"type": "ListItemButton", "pushMethod": "PushBtnSound",
                        "endMethod": "PushItem", "pushSize": 1.08}],
        "children": [
            {"name": "Image", "pos": [0, (ITEM_H - THUM) / 2 - 15], "size": [THUM, THUM],
             "components": [{"type": "RawImage", "texture": "book/thumb_wait", "raycastTarget": False},
                            {"type": "DelayedPictureLoad"}]},
            # A long title shrinks to keep a margin from the card's edges.
            {"name": "txtTitle", "pos": [0, -ITEM_H / 2 + 36], "size": [ITEM_W - 2 * TITLE_MARGIN, 48],
             "components": [dict(text("", 26, wrap=False), minFontSize=TITLE_MIN_FONT)]},
            {"name": "imgNew", "pos": [ITEM_W / 2 - 24, ITEM_H / 2 - 24], "size": [78, 78],
             "active": False, "components": [image("ui/badge_new")]}]}


# --- the collection page ----------------------------------------------------------------------
SLOT_W, SLOT_H = 170, 240
COLLECTION_CELL = [180, 250]
COLLECTION_COLUMNS = 4
COLLECTION_HEADER_H = 110
LOOK = 140                         # the square a silhouette fills
LOOK_CLIP = 150                    # the card's picture square, which a silhouette never leaves
SLOT_PICTURE_Y = 33                # the card's picture square, from the slot's centre
WINDOW_COLLECTION = [740, 1200]


def collection_slot():
    return {
        "name": "collectionSlot", "size": [SLOT_W, SLOT_H],
        "components": [image("book/slot_card", True),
                       {"type": "ListItemButton", "pushMethod": "PushCollectionSlotTouch",
                        "endMethod": "PushCollectionSlot", "pushSize": 1.06}],
        "children": [
            # A look whose pictures reach past its own rect stays inside the card's square.
            {"name": "Look", "pos": [0, SLOT_PICTURE_Y], "size": [LOOK_CLIP, LOOK_CLIP],
             "components": [{"type": "Image", "color": "#00000000", "raycastTarget": False},
                            {"type": "Mask", "showMaskGraphic": False}]},
            {"name": "Photo", "pos": [0, SLOT_PICTURE_Y], "size": [144, 144], "active": False,
             "components": [{"type": "RawImage", "texture": "book/thumb_wait", "raycastTarget": False},
                            {"type": "DelayedPictureLoad"}]},
            {"name": "Name", "pos": [0, -SLOT_H / 2 + 38], "size": [SLOT_W - 10, 60], "active": False,
             "components": [text("", 21), {"type": "RubyText"}]}]}


def collection_header():
    icons = [{"name": f"Icon{k + 1}", "pos": [-290, 0], "size": [84, 84], "active": False,
              "components": [image(f"summary/cat_{cat}")]} for k, cat in enumerate(CATEGORIES)]
    return {
        "name": "collectionHeader", "size": [700, 96],
        "components": [image("book/collection_header")],
        "children": icons + [
            gauge("Track", [-10, 0], 340),
            {"name": "Count", "pos": [250, 0], "size": [170, 64],
             "components": [text("0 / 0", 40)]}]}


def collection_window():
    top = WINDOW_COLLECTION[1] / 2
    view_top, view_bottom = top - 150, -top + 20
    return window("panelCollection", "book/window_collection", WINDOW_COLLECTION, [
        push_button("CloseButton", "ui/button_back", CONTROLLER, "PushCollectionClose", [-270, top - 80], 130),
        {"name": "Emblem", "pos": [0, top - 80], "size": [120, 120],
         "components": [image("book/button_collection")]},
        {"name": "ViewPort", "pos": [0, (view_top + view_bottom) / 2],
         "size": [WINDOW_COLLECTION[0] - 20, view_top - view_bottom],
         "components": [{"type": "Image", "color": "#00000000"}, {"type": "Mask", "showMaskGraphic": False},
                        {"type": "ScrollView",
                         "content": f"{BODY}/panelCollection/Window/ViewPort/Content"}],
         "children": [{"name": "Content", "anchorMin": [0, 1], "anchorMax": [1, 1],
                       "pivot": [0.5, 1], "size": [0, 0]}]}])


def backdrop():
    # Covers the screen behind a window so taps do not reach the list.
    return {"name": "Backdrop", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
            "scale": [2, 2], "components": [{"type": "Image", "color": "#0b1033b0"}]}


def window(name, sprite, size, children):
    return {"name": name, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "active": False,
            "children": [backdrop(),
                         {"name": "Window", "size": size, "components": [image(sprite, True)],
                          "children": children}]}


def filter_window():
    entries = []
    places = [[0, 240], [-210, 40], [0, 40], [210, 40], [-210, -160], [0, -160], [210, -160]]
    for k, (icon, pos) in enumerate(zip(FILTER_ICONS, places)):
        entry = push_button(f"Sort{k}", "book/entry", CONTROLLER, "PushSortItem", pos, 180, args=str(k))
        entry["children"] = [{"name": "Icon", "size": [128, 128], "components": [image(icon)]}]
        if k == 0:
            entry["children"].append({"name": "Arrow", "pos": [-62, 62], "size": [70, 70],
                                      "components": [image("book/sort_marker")]})
        entries.append(entry)
    entries.append(push_button("CloseButton", "ui/button_yes", CONTROLLER, "PushSortWinClose",
                               [0, -320], 130))
    return window("panelSort", "book/window_sort", [660, 780], entries)


def caption(name, y):
    return {"name": name, "pos": [0, y], "size": [640, 56],
            "components": [text("", 38, wrap=False), {"type": "RubyText"}]}


def detail_window():
    return window("panelDetail", "book/window_detail", [700, 1120], [
        {"name": "imgDetail", "pos": [0, 210], "size": [600, 600],
         "components": [{"type": "RawImage", "texture": "book/thumb_wait", "raycastTarget": False}]},
        caption("txtTitle1", -150), caption("txtTitle2", -222), caption("txtTitle3", -294),
        {"name": "txtTimeDetail", "pos": [0, -352], "size": [640, 44],
         "components": [text("", 28, color="#5a4a6e", wrap=False)]},
        {"name": "keepFlash", "pos": [0, 210], "size": [600, 600], "active": False,
         "components": [{"type": "Image", "color": "#ffffff", "raycastTarget": False},
                        {"type": "PopInSign", "fadeSeconds": 0.45, "startAlpha": 0.9}]},
        push_button("BackButton", "ui/button_back", CONTROLLER, "PushBack2", [-255, -458], 150),
        push_button("EraseButton", "book/button_erase", CONTROLLER, "PushErase", [-85, -458], 150),
        push_button("btnKeepPhoto", "book/button_keep", CONTROLLER, "PushKeepPhoto", [85, -458], 150),
        push_button("btnResearch", "book/button_research", CONTROLLER, "PushResearch", [255, -458], 150),
        {"name": "keepCheck", "pos": [135, -400], "size": [90, 90], "active": False,
         "components": [image("book/keep_check"),
                        {"type": "PopInSign", "holdSeconds": 0.8, "fadeSeconds": 0.5, "popSize": 1.6}]},
        {"name": "keepCross", "pos": [135, -400], "size": [90, 90], "active": False,
         "components": [image("book/keep_cross"),
                        {"type": "PopInSign", "holdSeconds": 0.8, "fadeSeconds": 0.5, "popSize": 1.6}]},
        # Where a first keep went, for the grown-up: read, then gone. It stands on the sky just
        # under the window, clear of the rim.
        {"name": "keptWhere", "pos": [85, -592], "size": [360, 36], "active": False,
         "components": [text("", 26, color="#e8e4ff", wrap=False),
                        {"type": "PopInSign", "holdSeconds": 4, "fadeSeconds": 1}]}])


def delete_window():
    return window("panelDelete", "book/window_delete", [600, 460], [
        {"name": "Icon", "pos": [0, 80], "size": [190, 190], "components": [image("book/button_erase")]},
        push_button("YesButton", "ui/button_yes", CONTROLLER, "PushErase2", [-130, -110], 160),
        push_button("NoButton", "ui/button_no", CONTROLLER, "PushBackDeleteWinClose", [130, -110], 160)])


def book_scene():
    header = [
        push_button("BackButton", "ui/button_back", CONTROLLER, "PushBack", [-300, HEADER_Y], 130),
        {"name": "Emblem", "pos": [-150, HEADER_Y], "size": [140, 105],
         "components": [image("scenes/book")]},
        push_button("CollectionButton", "book/button_collection", CONTROLLER, "PushCollection", [0, HEADER_Y], 130,
                    args=""),
        push_button("SummaryButton", "ui/button_summary", CONTROLLER, "PushSummary", [150, HEADER_Y], 130),
        push_button("SortButton", "book/button_filter", CONTROLLER, "PushSort", [300, HEADER_Y], 130)]
    list_panel = {
        "name": "lstPanel", "pivot": [0.5, 1], "pos": [0, LIST_TOP], "size": [750, 1147],
        "children": [{
            "name": "lstViewPort", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
            "components": [{"type": "Image", "color": "#00000000"}, {"type": "Mask", "showMaskGraphic": False},
                           {"type": "ScrollView", "content": f"{BODY}/lstPanel/lstViewPort/lstParent"}],
            "children": [{"name": "lstParent", "anchorMin": [0, 1], "anchorMax": [1, 1],
                          "pivot": [0.5, 1], "size": [0, 0]}]}]}
    notice = {"name": "imgNoPictureText", "pos": [0, 40], "size": [420, 360], "active": False,
              "components": [image("book/no_picture")]}
    summary = {"template": "ui/summaryPanel", "name": "summaryPanel"}
    # The grown-ups' gate (made by the title's generator) stands over everything.
    gate = {"template": "ui/parentalGate", "name": "parentalGate"}
    body = [list_panel, notice] + header + [summary, filter_window(), collection_window(), detail_window(),
                                             delete_window(), gate]
    sort_items = [f"{BODY}/panelSort/Window/Sort{k}" for k in range(len(FILTER_ICONS))]
    detail = f"{BODY}/panelDetail/Window"
    controller = {
        "type": "BookScene", "cam": "Main Camera", "cnv": "Canvas",
        "panelBody": BODY, "panelAd": "Canvas/panelAd",
        # the summary rests on the bottom edge, so it moves up clear of the banner
        "liftOnBanner": [f"{BODY}/summaryPanel"],
        "listPanel": f"{BODY}/lstPanel", "listViewport": f"{BODY}/lstPanel/lstViewPort",
        "listContent": f"{BODY}/lstPanel/lstViewPort/lstParent", "listItemTemplate": "book/listItem",
        "listColumns": COLUMNS, "listCell": CELL,
        "noPictureText": f"{BODY}/imgNoPictureText",
        "filterPanel": f"{BODY}/panelSort", "filterItems": sort_items,
        "filterMarker": f"{sort_items[0]}/Arrow",
        "detailPanel": f"{BODY}/panelDetail", "detailImage": f"{detail}/imgDetail",
        "detailLine1": f"{detail}/txtTitle1", "detailLine2": f"{detail}/txtTitle2",
        "detailLine3": f"{detail}/txtTitle3", "detailDate": f"{detail}/txtTimeDetail",
        "researchButton": f"{detail}/btnResearch", "eraseConfirm": f"{BODY}/panelDelete",
        "summary": f"{BODY}/summaryPanel", "newOpenSound": "se_fanfare",
        "collectionPanel": f"{BODY}/panelCollection",
        "collectionViewport": f"{BODY}/panelCollection/Window/ViewPort",
        "collectionContent": f"{BODY}/panelCollection/Window/ViewPort/Content",
        "collectionSlotTemplate": "book/collectionSlot", "collectionHeaderTemplate": "book/collectionHeader",
        "collectionColumns": COLLECTION_COLUMNS, "collectionCell": COLLECTION_CELL,
        "collectionHeaderHeight": COLLECTION_HEADER_H, "collectionLookSize": LOOK,
        "notYetSound": "se_not_yet",
        "keepButton": f"{detail}/btnKeepPhoto", "keepFlash": f"{detail}/keepFlash",
        "keepCheck": f"{detail}/keepCheck", "keepCross": f"{detail}/keepCross",
        "keptWhere": f"{detail}/keptWhere", "keepSound": "se_keep_photo"}
    return {"nodes": [
        {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67, "background": "#1d2b6e"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Stars", "size": [STAR_FIELD_W, STAR_FIELD_H],
             "components": [{"type": "RawImage", "texture": "space/stars_far", "uvSize": STAR_REPEATS,
                             "raycastTarget": False}]},
            {"name": "panelBody", "size": [750, 1334], "children": body},
            {"name": "panelAd", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 0]}]},
        {"name": CONTROLLER, "components": [controller]}]}


def compact(value, indent=0):
    """JSON with one key per line and short lists of numbers on one line, like the other scenes."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad}  {json.dumps(k, ensure_ascii=False)}: {compact(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value) and len(value) <= 8:
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
        items = [f"{pad}  {compact(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def compact_text(data, generator):
    """A marked JSON file in the compact layout."""
    return compact(generated_files.marked(data, generator)) + "\n"


def outputs():
    return {"templates/ui/summaryPanel.json": compact_text(summary_panel(), GENERATOR),
            "templates/book/listItem.json": compact_text(list_item(), GENERATOR),
            "templates/book/collectionSlot.json": compact_text(collection_slot(), GENERATOR),
            "templates/book/collectionHeader.json": compact_text(collection_header(), GENERATOR),
            "scenes/s06_Book.json": compact_text(book_scene(), GENERATOR)}


if __name__ == "__main__":
    generated_files.run(outputs, __doc__)
