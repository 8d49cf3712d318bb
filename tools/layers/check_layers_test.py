#!/usr/bin/env python3
"""The layer check finds each kind of break in a small tree of its own."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.fresh_tree()

    def fresh_tree(self):
        """A small layered tree: platform <- core <- level, app/ above."""
        if hasattr(self, "tmp"):
            self.tmp.cleanup()
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.write("app/App.h", "")
        self.write("platform/Engine.h", '#include "platform/Other.h"\n')
        self.write("core/Save.h", '#include "platform/Engine.h"\n')
        self.write("level/Level.h", '#include "core/Save.h"\n')
        self.write("core/CMakeLists.txt", "add_library(tw_core STATIC a.cpp)\ntarget_link_libraries(tw_core PUBLIC tw_platform)\n")
        self.write("level/CMakeLists.txt", "add_library(tw_level STATIC a.cpp)\ntarget_link_libraries(tw_level PUBLIC tw_core)\n")
        self.write("platform/CMakeLists.txt", "add_library(tw_platform STATIC a.cpp)\n")

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def test_layered_tree_passes(self):
        self.assertEqual(check_layers.problems(self.root), [])

    def test_each_break_is_named_with_the_file_that_makes_it(self):
        cases = [
            ("core/Up.cpp", '#include "level/Level.h"\n',
             "include cycle: core -> level (core/Up.cpp), level -> core (level/Level.h)"),
            ("platform/Game.cpp", '#include "core/Save.h"\n',
             "platform/ includes core/ (platform/Game.cpp)"),
            ("level/Main.cpp", '#include "app/App.h"\n', "level/ includes app/ (level/Main.cpp)"),
            ("core/CMakeLists.txt",
             "add_library(tw_core STATIC a.cpp)\nforeach(lib tw_platform tw_level)\n"
             "  target_link_libraries(tw_core PUBLIC ${lib})\nendforeach()\n",
             "link cycle: core -> level (core/CMakeLists.txt), level -> core (level/CMakeLists.txt)"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                self.fresh_tree()
                self.write(path, text)
                found = check_layers.problems(self.root)
                self.assertTrue(any(line.startswith(expected) for line in found), found)

    def test_comments_and_system_headers_are_not_includes(self):
        self.write("core/Notes.h", '// see level/Level.h\n#include <level/Level.h>\n')
        self.write("core/CMakeLists.txt",
                   "add_library(tw_core STATIC a.cpp)\n# once linked tw_level\n"
                   "target_link_libraries(tw_core PUBLIC tw_platform)\n")
        self.assertEqual(check_layers.problems(self.root), [])


if __name__ == "__main__":
    unittest.main()
