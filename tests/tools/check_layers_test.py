# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check finds an include that runs up a floor or across between scenes, names its
file and line, and passes a tree whose includes all point down."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import check_layers  # noqa: E402

GOOD = {
    "engine/core/log.h": '#include <string>\n',
    "base/prefs.cpp": '#include "base/prefs.h"\n#include "engine/core/log.h"\n',
    "game/game_scene.cpp": '#include "book/research_summary.h"\n#include "objects/spawner.h"\n',
    "app/main_entry.cpp": '#include "title/title_scene.h"\n',
    "main.cpp": '#include "app/main_entry.h"\n',
}


class LayerCheck(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w", encoding="utf-8") as out:
                    out.write(text)
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                status = check_layers.main(["check_layers.py", root])
            return status, printed.getvalue()

    def test_findings(self):
        cases = [
            ("every include points down", {}, None),
            ("the engine includes the game", {"engine/core/log.cpp": '#include "base/prefs.h"\n'},
             "engine/core/log.cpp:1: engine must not include base/"),
            ("a lower floor includes a higher one", {"sound/player.cpp": '// x\n#include "frame/fade.h"\n'},
             "sound/player.cpp:2: sound must not include frame/"),
            ("one scene includes another", {"book/book_scene.cpp": '#include "game/game_scene.h"\n'},
             "book/book_scene.cpp:1: book must not include game/"),
            ("main reaches past the composition root", {"main.cpp": '#include "game/game_scene.h"\n'},
             "main.cpp:1: main.cpp must not include game/"),
        ]
        for label, extra, finding in cases:
            with self.subTest(label):
                status, printed = self.run_on({**GOOD, **extra})
                if finding is None:
                    self.assertEqual(status, 0, printed)
                else:
                    self.assertEqual(status, 1, printed)
                    self.assertIn(finding, printed)

    def test_a_circle_in_the_table_is_found(self):
        table = {"a": {"b"}, "b": {"c"}, "c": {"a"}, "d": {"a"}}
        self.assertEqual(check_layers.circles(table), ["a", "b", "c"])
        self.assertEqual(check_layers.circles(check_layers.ALLOWED), [])


if __name__ == "__main__":
    unittest.main()
