"""Runs a build's tests: run_tests.py BUILD_DIR [--parallel N] [--tracer-reruns N]

With --tracer-reruns, a failed test whose output says that it passed and then that the leak checker's own
thread-stopping tracer crashed, and nothing else, runs again, up to N times: the tracer can crash at exit while a
test's threads wind down, and on a busy machine twice running, which says nothing about the test. Any other
failed test fails the run as it stands: one whose output holds a failure, a sanitizer's report or a runtime
error, its own or a child's, and one that never said it passed, whatever it printed instead.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

TRACER = "Tracer caught signal"
ONLY_TRACER = "only the leak checker's tracer crashed"
# What else a tracer's crash prints; any other line of a sanitizer fails the test.
TRACER_LINES = re.compile(r"==\d+==(LeakSanitizer has encountered a fatal error\.|HINT: )")
FAULTS = [
    ("a failed test", re.compile(r"\[  FAILED  \]")),
    ("a sanitizer's report", re.compile(r"(ERROR|SUMMARY|WARNING): \w*Sanitizer|Sanitizer:DEADLYSIGNAL")),
    ("a runtime error", re.compile(r"runtime error:")),
    ("a logged error", re.compile(r"^error: ", re.MULTILINE)),
    ("a program's error", re.compile(r"^dawnward-[\w-]+: ", re.MULTILINE)),
    ("a failed python test", re.compile(r"^Traceback \(most recent call last\)|^FAILED \(", re.MULTILINE)),
    ("output cut short", re.compile(r"test output was removed")),
]
# The last words of a run that passed: googletest's summary, or the driver's; and what googletest may add.
PASSED_LINE = re.compile(r"\[  PASSED  \] \d+ tests?\.|Played .+ through\.")
SKIPPED_NOTE = re.compile(r"  YOU HAVE \d+ DISABLED TESTS?")
# What ctest says of each test as it ends, e.g. "3/9 Test #4: name ......***Failed    0.20 sec".
RESULT = re.compile(r"^\s*\d+/\d+ Test +#\d+: (\S+) \.+ *(?:\*\*\*)?(\S.*?) +[\d.]+ sec$")


def outputs(log):
    """Each test's output in ctest's LastTest.log, by name."""
    blocks = re.finditer(
        r"^\d+/\d+ Testing: (\S+)\n.*?^Output:\n-+\n(.*?)<end of output>\n", log, re.MULTILINE | re.DOTALL
    )
    return {block[1]: block[2] for block in blocks}


def why_not_rerun(status, output):
    """None when only the tracer crashed, else what else the test did."""
    if status != "Failed":
        return f"ctest says {status or 'nothing of it'}"
    if output is None:
        return "its output is not in the log"
    if TRACER not in output:
        return "the tracer did not crash"
    rest = "\n".join(line for line in output.splitlines() if not TRACER_LINES.search(line))
    for what, pattern in FAULTS:
        if pattern.search(rest):
            return f"its output also holds {what}"
    if not passed_before_the_tracer(output):
        return "it did not say that it passed before the tracer crashed"
    return None


def passed_before_the_tracer(output):
    """Whether the test's last words before the tracer's crash say that it passed, and only the tracer spoke
    after them: a failure that no pattern names never passes for the tracer's."""
    lines = [line for line in output.splitlines() if line.strip() and not SKIPPED_NOTE.fullmatch(line)]
    crash = next(at for at, line in enumerate(lines) if TRACER in line)
    after = lines[crash + 1 :]
    return crash > 0 and PASSED_LINE.fullmatch(lines[crash - 1]) is not None and all(map(TRACER_LINES.search, after))


def ctest(build, *arguments):
    """Runs ctest, showing what it says, and gives its status and what it said of each test."""
    run = subprocess.Popen(
        ["ctest", "--test-dir", str(build), "--output-on-failure", *arguments], stdout=subprocess.PIPE, text=True
    )
    statuses = {}
    for line in run.stdout:
        print(line, end="", flush=True)
        result = RESULT.match(line)
        if result:
            statuses[result[1]] = result[2]
    return run.wait(), statuses


def reasons(build, statuses):
    """Why each failed test may not run again (None if it may)."""
    path = build / "Testing/Temporary/LastTestsFailed.log"
    if not path.exists():
        return {}
    failed = sorted({line.split(":", 1)[1] for line in path.read_text().splitlines() if ":" in line})
    found = outputs((build / "Testing/Temporary/LastTest.log").read_text(errors="replace"))
    return {name: why_not_rerun(statuses.get(name), found.get(name)) for name in failed}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--parallel", type=int, default=1)
    parser.add_argument("--tracer-reruns", type=int, default=0)
    args = parser.parse_args()

    status, statuses = ctest(args.build, "--parallel", str(args.parallel), "--no-tests=error")
    for _ in range(args.tracer_reruns):
        if status == 0:
            break
        failed = reasons(args.build, statuses)
        for name, reason in failed.items():
            print(f"{name}: {reason or ONLY_TRACER}")
        if not failed or any(failed.values()):
            print("Not running again: a test failed for more than the leak checker's tracer")
            return 1
        print(f"Running again, as only the leak checker's tracer crashed in them: {' '.join(failed)}")
        status, statuses = ctest(args.build, "--rerun-failed")
    return 0 if status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
