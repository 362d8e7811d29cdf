#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the soak scenario: from the title into space, then the same round again and again for
the game time asked for: fly about, photograph, save, open the book, erase the photograph (the
run's plomet.conf has the grown-ups' gate off), back into space through the loading scene. Every
round ends with the folders empty again, so the game should end each round in the same state;
a state dump every five game minutes marks the time for whoever watches the memory.

  tools/make_soak_scenario.py MINUTES > FILE

The two-minute form is committed as tests/scenarios/soak_photo_book_rounds.json (the CTest);
scripts/soak.sh plays longer ones."""

import json
import math
import sys

# Where one finger steers, in screen pixels (origin bottom left): a loop round the screen. The
# finger goes down on open sky at the first point, never on a button.
STEER_POINTS = [[700, 832], [375, 1280], [120, 500], [375, 80]]
DUMP_EVERY_SECONDS = 300
COAST_SECONDS = 10
# A black hole holds the rocket for its capture and the darkening (8 s) before the game starts
# afresh; while it does, its shade takes every tap.
CAPTURE_AND_RELOAD_SECONDS = 10


def into_space():
    return [
        {"frames": 2},
        {"press": {"handler": "PushSpace"}},
        {"seconds": 1.6},
        {"expect": {"scene": "s02_Choice"}},
        {"press": {"handler": "PushStart"}},
        {"seconds": 1.6},
        {"down": [600, 1000]}, {"up": [600, 1000]}, {"frames": 2},
        {"press": {"handler": "PushSkip"}},
        {"seconds": 1.6},
        {"expect": {"scene": "s05_Game"}},
    ]


def wait_out_a_capture():
    """A black hole can swallow the rocket at any time in flight, the finger up or not; the
    round goes on once the game has started afresh, so that the photograph and the book find
    the game as they expect."""
    return {"until": {"node": "panelBlackHole", "active": False}, "within": CAPTURE_AND_RELOAD_SECONDS}


def one_round():
    steps = [{"down": STEER_POINTS[0]}, {"seconds": 1.5}]
    for point in STEER_POINTS[1:]:
        steps += [{"move": point}, {"seconds": 1.5}]
    steps += [
        {"up": STEER_POINTS[-1]},
        {"seconds": COAST_SECONDS},
        wait_out_a_capture(),
        {"tap": "CameraButton"},
        {"seconds": 0.5},
        {"tap": "ShutterButton"},
        {"seconds": 1.5},
        {"expect": {"node": "panelUI3", "active": True}},
        {"tap": "SaveButton"},
        {"seconds": 0.5},
        {"expect": {"files": "Save", "count": 1}},
        {"expect": {"files": "SaveThum", "count": 1}},
        # Back in flight the rocket shows again where it drifted, maybe inside a black hole.
        wait_out_a_capture(),
        {"press": {"handler": "PushBook"}},
        {"seconds": 1.6},
        {"expect": {"scene": "s06_Book"}},
        {"seconds": 0.5},
        {"tap": "lstParent/PIC_V02_*"},
        {"seconds": 0.5},
        {"press": {"handler": "PushErase"}},
        {"seconds": 0.3},
        {"press": {"handler": "PushErase2"}},
        {"seconds": 0.3},
        {"expect": {"files": "Save", "count": 0}},
        {"expect": {"files": "SaveThum", "count": 0}},
        {"key": "back"},
        {"seconds": 1.6},
        {"expect": {"scene": "s05_Game"}},
    ]
    return steps


def seconds_of(steps):
    return sum(s.get("seconds", 0) + s.get("frames", 0) / 60 for s in steps)


def scenario(minutes):
    steps = into_space() + [{"dump": "soak_minute_00.json"}]
    round_seconds = seconds_of(one_round())
    rounds = max(1, math.ceil(minutes * 60 / round_seconds))
    played = seconds_of(steps)
    next_dump = DUMP_EVERY_SECONDS
    for _ in range(rounds):
        steps += one_round()
        played += round_seconds
        if played >= next_dump:
            steps.append({"dump": "soak_minute_%02d.json" % (next_dump // 60)})
            next_dump += DUMP_EVERY_SECONDS
    # A few more seconds after the last dump, so whoever watches can read the memory before the
    # game ends.
    steps += [{"dump": "soak_end.json"}, {"seconds": 20}]
    return steps


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_soak_scenario.py MINUTES")
    lines = ",\n  ".join(json.dumps(step, ensure_ascii=False) for step in scenario(float(sys.argv[1])))
    sys.stdout.write("[\n  " + lines + "\n]\n")


if __name__ == "__main__":
    main()
