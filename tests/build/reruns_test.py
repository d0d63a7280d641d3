"""Which failed tests the test runner runs again: through ctest, on fake tests that fail as often as they are told,
printing what sanitized tests print (the lines below are from real runs)."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(sys.argv.pop(1))

TRACER = """\
Tracer caught signal 11: addr=0x7fee6fdf7000 pc=0x7fee726e80f0 sp=0x7fee6f5fed10
==10451==LeakSanitizer has encountered a fatal error.
==10451==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==10451==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
"""
PASSED = "[ RUN      ] Front.Serves\n[       OK ] Front.Serves (3 ms)\n[  PASSED  ] 1 test.\n"
FAILED = "[ RUN      ] Front.Serves\nFrontTest.cpp:40: Failure\n[  FAILED  ] Front.Serves (3 ms)\n"
CHILD_OVERFLOW = """\
=================================================================
==10655==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000014 at pc 0x7efcd5047681
WRITE of size 5 at 0x602000000014 thread T0
SUMMARY: AddressSanitizer: heap-buffer-overflow (/tmp/dawnward-sandbox+0x10e0) in main
"""
CHILD_LEAK = """\
==10564==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 40 byte(s) in 1 object(s) allocated from:
    #0 0x7f87af6b89cf in __interceptor_malloc ../../../../src/libsanitizer/asan/asan_malloc_linux.cpp:69

SUMMARY: AddressSanitizer: 40 byte(s) leaked in 1 allocation(s).
"""
RUNTIME_ERROR = "Store.cpp:7:65: runtime error: signed integer overflow: 2147483647 + 2 cannot be represented\n"

# Fails its first FAILURES runs, printing the text in FAILING (stdout, then the tracer's lines on stderr as the
# sanitizer's runtime does) and ending as it says; then passes.
FAKE = """\
import os, signal, sys
from pathlib import Path
runs = Path(sys.argv[1])
count = int(runs.read_text()) + 1 if runs.exists() else 1
runs.write_text(str(count))
if count > int(sys.argv[2]):
    print(open(sys.argv[3] + ".passing").read(), end="")
    sys.exit(0)
out, err = open(sys.argv[3] + ".failing").read().split("@@\\n")
print(out, end="", flush=True)
print(err, end="", file=sys.stderr, flush=True)
if sys.argv[4] == "segfault":
    os.kill(os.getpid(), signal.SIGSEGV)
sys.exit(1)
"""


class Reruns(unittest.TestCase):
    def run_tests(self, tests, *options):
        """Runs fake tests {name: (failures, stdout, stderr[, ending])}; gives the runner and each test's runs."""
        with tempfile.TemporaryDirectory() as root:
            Path(root, "fake.py").write_text(FAKE)
            lines = []
            for name, (failures, out, err, *ending) in tests.items():
                Path(root, name + ".failing").write_text(out + "@@\n" + err)
                Path(root, name + ".passing").write_text(PASSED)
                arguments = [sys.executable, f"{root}/fake.py", f"{root}/{name}.runs", str(failures), f"{root}/{name}"]
                arguments.append(ending[0] if ending else "exit")
                lines.append(f"add_test({name} {' '.join(f'[[{a}]]' for a in arguments)})")
            Path(root, "CTestTestfile.cmake").write_text("\n".join(lines) + "\n")
            run = subprocess.run(
                [sys.executable, str(SCRIPT), root, *options], capture_output=True, text=True, timeout=120
            )
            runs = {name: int(Path(root, name + ".runs").read_text()) for name in tests}
            return run, runs

    def test_a_test_in_which_only_the_tracer_crashed_runs_again_and_its_pass_stands(self):
        tests = {
            "sandbox_tests.1": (1, PASSED, TRACER),
            "script.first_day": (1, "Played first_day.drive through.\n", "\n" + TRACER),
            "core_tests": (0, PASSED, ""),
        }
        run, runs = self.run_tests(tests, "--tracer-reruns", "3")
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertEqual(runs, {"sandbox_tests.1": 2, "script.first_day": 2, "core_tests": 1})
        self.assertIn("sandbox_tests.1: only the leak checker's tracer crashed", run.stdout)

    def test_a_tracer_crash_beside_any_other_fault_fails_the_run_without_running_again(self):
        cases = [
            ("a failed test", FAILED, TRACER),
            ("a sanitizer's report", PASSED, CHILD_OVERFLOW + TRACER),
            ("a sanitizer's report", PASSED, TRACER + CHILD_LEAK),
            ("a runtime error", PASSED, RUNTIME_ERROR + TRACER),
            ("a logged error", PASSED, "error: res/strings/sandbox.json: no text for 'key'\n" + TRACER),
        ]
        for what, out, err in cases:
            with self.subTest(what, err=err[:40]):
                run, runs = self.run_tests({"sandbox_tests.2": (1, out, err)}, "--tracer-reruns", "3")
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertEqual(runs, {"sandbox_tests.2": 1})
                self.assertIn(f"sandbox_tests.2: its output also holds {what}", run.stdout)

    def test_one_test_failing_for_more_than_the_tracer_keeps_every_failed_test_from_running_again(self):
        run, runs = self.run_tests(
            {"a_tests": (1, PASSED, TRACER), "b_tests": (1, FAILED, TRACER)}, "--tracer-reruns", "3"
        )
        self.assertEqual(run.returncode, 1)
        self.assertEqual(runs, {"a_tests": 1, "b_tests": 1})
        self.assertIn("a_tests: only the leak checker's tracer crashed", run.stdout)
        self.assertIn("b_tests: its output also holds a failed test", run.stdout)

    def test_a_failure_that_no_pattern_names_beside_the_tracer_does_not_run_again(self):
        cases = [
            ("a plain message", "Expected 3 answers, got 2\n", TRACER),
            ("gtest's failure line alone", "[ RUN      ] Front.Serves\nFrontTest.cpp:40: Failure\n", TRACER),
            ("warnings", PASSED.replace("[  PASSED  ] 1 test.\n", ""), "warning: no answer\n" + TRACER),
            ("a runtime error spaced otherwise", "", "Store.cpp:7:65: runtime  error: overflow\n" + TRACER),
            ("a line between the pass and the tracer", PASSED, "exit status 3\n" + TRACER),
            ("the tracer before the pass", "", TRACER + PASSED),
        ]
        for what, out, err in cases:
            with self.subTest(what):
                run, runs = self.run_tests({"sandbox_tests.3": (1, out, err)}, "--tracer-reruns", "3")
                self.assertEqual((run.returncode, runs["sandbox_tests.3"]), (1, 1), run.stdout)
                self.assertIn("sandbox_tests.3: it did not say that it passed before the tracer crashed", run.stdout)

    def test_a_test_that_crashed_or_failed_without_the_tracer_does_not_run_again(self):
        for failing, reason in [((PASSED, TRACER, "segfault"), "ctest says Exception"), ((FAILED, ""), "the tracer")]:
            with self.subTest(reason):
                run, runs = self.run_tests({"drive_tests": (1, *failing)}, "--tracer-reruns", "3")
                self.assertEqual((run.returncode, runs["drive_tests"]), (1, 1))
                self.assertIn(f"drive_tests: {reason}", run.stdout)

    def test_the_tracer_runs_a_test_again_three_times_at_most_and_only_when_asked(self):
        run, runs = self.run_tests({"kit_view_tests.1": (4, PASSED, TRACER)}, "--tracer-reruns", "3")
        self.assertEqual((run.returncode, runs["kit_view_tests.1"]), (1, 4))
        run, runs = self.run_tests({"kit_view_tests.1": (3, PASSED, TRACER)}, "--tracer-reruns", "3")
        self.assertEqual((run.returncode, runs["kit_view_tests.1"]), (0, 4))
        run, runs = self.run_tests({"kit_view_tests.1": (1, PASSED, TRACER)})
        self.assertEqual((run.returncode, runs["kit_view_tests.1"]), (1, 1))


if __name__ == "__main__":
    unittest.main()
