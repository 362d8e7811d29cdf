# SPDX-License-Identifier: GPL-3.0-or-later
"""The freshness check of the generated assets finds every way a committed file can disagree
with its generator, and leaves hand-made files alone; a regeneration removes the generated
files that no generator makes any more."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import generated_files  # noqa: E402
import make_assets  # noqa: E402

SCENE = generated_files.json_text({"nodes": []}, "tools/make_scene.py", indent=1)
ART = generated_files.marked_svg('<svg width="1" height="1"/>\n', "tools/make_art.py")
HAND_ART = '<svg width="2" height="2"/>\n'


def write(root, files):
    generated_files.write_files(root, files)


class FreshnessCheck(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.generated = os.path.join(folder.name, "generated")
        self.committed = os.path.join(folder.name, "committed")
        self.made = {"scenes/a.json": ("tools/make_scene.py", SCENE), "art/b.svg": ("tools/make_art.py", ART)}
        write(self.generated, {rel: text for rel, (_, text) in self.made.items()})

    def test_findings(self):
        cases = [
            ("everything in line, a hand-made file beside", {"art/hand.svg": HAND_ART}, []),
            ("a hand edit", {"scenes/a.json": SCENE.replace("[]", "[{}]")},
             [("tools/make_scene.py", "scenes/a.json", "differs")]),
            ("a hand edit of the marker line", {"art/b.svg": ART.replace("edit the", "change the")},
             [("tools/make_art.py", "art/b.svg", "differs")]),
            ("a generated file not committed", {"art/b.svg": None},
             [("tools/make_art.py", "art/b.svg", "not committed")]),
            ("a marked file no generator makes",
             {"art/old.svg": generated_files.marked_svg(HAND_ART, "tools/make_old.py")},
             [("tools/make_old.py", "art/old.svg", "no longer makes it")]),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                committed = {rel: text for rel, (_, text) in self.made.items()}
                committed.update(changes)
                with tempfile.TemporaryDirectory() as root:
                    write(root, {rel: text for rel, text in committed.items() if text is not None})
                    found = make_assets.differences(self.made, self.generated, root)
                self.assertEqual([(g, rel) for g, rel, _ in found], [(g, rel) for g, rel, _ in expected])
                for (_, _, what), (_, _, words) in zip(found, expected):
                    self.assertIn(words, what)

    def test_markers(self):
        write(self.committed, {"a.json": SCENE, "b.svg": ART, "c.svg": HAND_ART, "d.json": '{"nodes": []}\n',
                               "e.json": '{"nodes": [{"generated_by": "tools/x.py"}]}\n',
                               "f.json": '{"generated_by": 3}\n', "g.json": "{broken"})
        self.assertEqual(make_assets.marked_files(self.committed),
                         {"a.json": "tools/make_scene.py", "b.svg": "tools/make_art.py"})


class Regeneration(unittest.TestCase):
    def test_removes_what_no_generator_makes_and_keeps_hand_made_files(self):
        with tempfile.TemporaryDirectory() as out:
            stale = generated_files.marked_svg(HAND_ART, "tools/make_title_art.py")
            write(out, {"art/title/gone.svg": stale, "art/title/hand.svg": HAND_ART})
            with contextlib.redirect_stdout(io.StringIO()) as said:
                sys.argv = ["make_assets.py", "--out", out]
                self.assertEqual(make_assets.main(), 0)
            self.assertFalse(os.path.exists(os.path.join(out, "art/title/gone.svg")))
            self.assertTrue(os.path.exists(os.path.join(out, "art/title/hand.svg")))
            self.assertTrue(os.path.exists(os.path.join(out, "scenes/s05_Game.json")))
            self.assertIn("removed art/title/gone.svg", said.getvalue())


if __name__ == "__main__":
    unittest.main()
