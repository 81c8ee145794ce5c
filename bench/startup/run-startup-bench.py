#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

"""Times start-up to the first paint, and its peak memory: the program's own
start-up (bench_startup_window) beside a bare Qt list of the installed families
(bench_bare_list_window), the floor, an empty Qt window (bench_empty_window:
a QMainWindow holding an empty list, no font listed), and the floor with one
word on it (bench_label_window), which shows what drawing any text costs.
Every row is also given as a ratio to the floor measured in the same run.

    bench/startup/run-startup-bench.py BUILD_DIR [--counts system,1600,10000,50000]
                                       [--runs 7] [--fonts /tmp/typeloom-fonts]
                                       [--display :5]

A count of "system" runs on the machine's own fonts, as installed; other counts
are synthetic sets made by make-font-set.py in FONTS/<count>, their fontconfig
caches built once beforehand, as on a machine whose fonts are installed. Every
run has the English UI (LANG=C.UTF-8). Without --display each count gets an
Xvfb of its own. Each program reports the time from its launch to its first
paint; the figures are the medians of the runs. A program that takes longer
than --timeout seconds is stopped and reported as such.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FLOOR = "Empty Qt window"
PROGRAMS = [("Typeloom", "bench_startup_window"), ("Bare Qt list", "bench_bare_list_window"),
            ("Empty Qt window with one word", "bench_label_window"), (FLOOR, "bench_empty_window")]


def font_set(root: str, count: str):
    """The FONTCONFIG_FILE for a count, None for the machine's own fonts."""
    if count == "system":
        return None
    folder = os.path.join(root, count)
    conf = os.path.join(folder, "fonts.conf")
    if not os.path.exists(conf):
        subprocess.run([sys.executable, os.path.join(HERE, "make-font-set.py"), count, folder],
                       check=True)
    # Installed fonts have their caches; building them is not start-up.
    subprocess.run(["fc-cache"], env=dict(os.environ, FONTCONFIG_FILE=conf), check=True)
    return conf


class XServer:
    """An Xvfb server on a display number it chooses itself, or the display the
    caller named, which is left running."""

    def __init__(self, display=None):
        self.display = display
        self.process = None

    def __enter__(self):
        if self.display:
            return self
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.display = ":" + display.readline().strip()
        return self

    def __exit__(self, *exc):
        if self.process:
            self.process.terminate()
            self.process.wait()


def run_once(binary: str, env: dict, timeout: float):
    """(milliseconds to the first paint, peak RSS in MB until the first paint,
    anonymous and file-backed RSS in MB at the first paint, peak RSS in MB of
    the whole run), or None on a timeout."""
    env = dict(env, TYPELOOM_BENCH_LAUNCH_NS=str(time.monotonic_ns()))
    process = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    deadline = time.monotonic() + timeout
    while True:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() > deadline:
            process.kill()
            process.wait()
            return None
        time.sleep(0.01)
    report = dict(line.split("=", 1) for line in process.stdout.read().split() if "=" in line)
    if status != 0 or "first_paint_ms" not in report:
        raise RuntimeError("%s failed (status %d)" % (binary, status))
    return (float(report["first_paint_ms"]), float(report.get("VmHWM_kb", "nan")) / 1024.0,
            float(report.get("RssAnon_kb", "nan")) / 1024.0,
            float(report.get("RssFile_kb", "nan")) / 1024.0, usage.ru_maxrss / 1024.0)


def median_row(runs):
    """(median ms, min ms, max ms, peak RSS, anonymous, file pages, whole run's
    peak RSS) of the runs."""
    times = [r[0] for r in runs]
    return (statistics.median(times), min(times), max(times),
            *(statistics.median(r[i] for r in runs) for i in range(1, 5)))


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--counts", default="system,1600,10000,50000")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--fonts", default="/tmp/typeloom-fonts")
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--display", help="the X display to run on, e.g. :5 (default: an Xvfb "
                                          "of its own for each count)")
    parser.add_argument("--only", help="run only this program (its binary name), beside the floor")
    args = parser.parse_args()

    # Peak RSS is the high-water mark until the first paint; it counts
    # fontconfig's cache files, which every program using the same fonts
    # maps. The next columns split the memory at the first paint into the
    # program's own (anonymous) pages and file pages; the last is the peak of
    # the whole run, which includes what is left for after the first paint
    # and the exit.
    print("| Families | Program | First paint, median (min-max) | x floor | Peak RSS, median "
          "| x floor | Anonymous | File pages | Whole run's peak |")
    print("|---|---|---|---|---|---|---|---|---|")
    for count in args.counts.split(","):
        conf = font_set(args.fonts, count)
        with XServer(args.display) as server, tempfile.TemporaryDirectory() as cache:
            # A cache folder of its own, so the program's first start builds
            # its table of faces from fontconfig; the runs after it start from
            # the saved table, as every start after the first one does.
            env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb",
                       XDG_CACHE_HOME=cache, LANG="C.UTF-8", LANGUAGE="", LC_ALL="")
            if conf:
                env["FONTCONFIG_FILE"] = conf
            else:
                env.pop("FONTCONFIG_FILE", None)
            programs = [(name, binary) for name, binary in PROGRAMS
                        if not args.only or binary == args.only or name == FLOOR]
            results = {}
            if programs[0][1] == PROGRAMS[0][1]:
                results["Typeloom, first start"] = [run_once(
                    os.path.join(args.build, "bench", PROGRAMS[0][1]), env, args.timeout)]
            results.update({name: [] for name, _ in programs})
            for _ in range(args.runs):
                # Alternate the programs so that a busy spell of the machine
                # falls on all of them.
                for name, binary in programs:
                    results[name].append(run_once(os.path.join(args.build, "bench", binary),
                                                  env, args.timeout))
        floor = median_row(results[FLOOR])
        label = "own fonts" if count == "system" else count
        for name, runs in results.items():
            if not runs:
                continue
            if any(r is None for r in runs):
                print("| %s | %s | over %d s | - | - | - | - | - | - |" % (label, name,
                                                                         args.timeout))
                continue
            row = median_row(runs)
            print("| %s | %s | %.0f ms (%.0f-%.0f) | %.2f | %.1f MB | %.2f | %.1f MB | %.1f MB "
                  "| %.1f MB |" % (label, name, row[0], row[1], row[2], row[0] / floor[0],
                                   row[3], row[3] / floor[3], row[4], row[5], row[6]))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
