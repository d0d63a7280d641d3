"""The layer check on small trees of its own: what it says of a source that no layer holds."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(sys.argv.pop(1))


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)


class Layers(unittest.TestCase):
    def test_a_source_in_no_layer_names_its_folder_and_the_way_out(self):
        run = check({"src/core/Ids.h": "", "src/gadgets/Widget.cpp": '#include "core/Ids.h"\n'})
        self.assertEqual(run.returncode, 1)
        self.assertIn("src/gadgets/Widget.cpp: error: src/gadgets is in no layer", run.stdout)
        self.assertIn("LAYERS in tools/build/check_layers.py", run.stdout)
        self.assertEqual(run.stderr, "")

    def test_an_include_against_the_order_fails_and_one_along_it_passes(self):
        self.assertEqual(check({"src/core/Ids.h": "", "src/session/A.cpp": '#include "core/Ids.h"\n'}).returncode, 0)
        run = check({"src/session/A.h": "", "src/core/Ids.cpp": '#include "session/A.h"\n'})
        self.assertIn("src/core/Ids.cpp:1: error: session/A.h: core may not use session", run.stdout)


if __name__ == "__main__":
    unittest.main()
