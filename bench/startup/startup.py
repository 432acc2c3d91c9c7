#!/usr/bin/python3
"""Start-up time of zembrax: from the process start to its main window shown, against a floor.

Runs under an X server (xvfb-run), with a program folder of the 37 plug-ins and a search history
of 10 000 lines. For each run it starts zembrax, waits for the X server to report the main window
mapped (the splash maps first and is passed over by its title), then ends the program with
SIGTERM; then it does the same with bench_barewindow, an empty Qt main window on the same
platform: the floor, what starting Qt and showing one window costs. Prints each run, both medians
and their ratio.

    xvfb-run -a bench/startup/startup.py build/bin [runs]
    xvfb-run -a bench/startup/startup.py ROOT/usr/bin [runs] --floor build/bench-bin/bench_barewindow

A build folder is a portable program folder: the runs use a copy of it with --dir. An installed
program (the marker zembrax.installed lies in ../share/zembrax) runs with its own data folder
below a temporary XDG_DATA_HOME, which the first run fills from the installation;
every later start checks it against the installation again, as users' starts do.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

HISTORY_LINES = 10_000
MAIN_TITLE_START = "Zembrax v."


def make_program_folder(bin_dir, folder, installed):
    os.makedirs(folder, exist_ok=True)
    if not installed:
        shutil.copytree(os.path.join(bin_dir, "engines"), os.path.join(folder, "engines"))
        for name in ("english.lng", "green_light.bmp", "red_light.bmp", "question.bmp"):
            shutil.copy(os.path.join(bin_dir, name), folder)
    with open(os.path.join(folder, "history.zb"), "wb") as history:
        for i in range(HISTORY_LINES):
            history.write(f"szukana fraza {i:05}^^||^^2026-12-{1 + i % 28:02}^^||^^{1 + i % 9}\r\n"
                          .encode("cp1250"))
    # No update check or notice at start: the maker's server is not there.
    with open(os.path.join(folder, "config.ini"), "wb") as config:
        config.write(b"[Update]\r\nAutomatycznie=0\r\n[Serwer]\r\nAdres=http://127.0.0.1:9/\r\n"
                     b"Strona=http://127.0.0.1:9/\r\n")


def main_window_title(window):
    try:
        name = window.get_wm_name()
    except Exception:
        return None
    return name if isinstance(name, str) else None


def one_start(command, x):
    x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            event = x.next_event()
            if event.type != X.MapNotify:
                continue
            title = main_window_title(event.window)
            if title and title.startswith(MAIN_TITLE_START):
                return time.monotonic() - started
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=30)


def arguments():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bin_dir", help="the folder of the zembrax executable")
    parser.add_argument("runs", nargs="?", type=int, default=10)
    parser.add_argument("--floor", help="the bare window (default: bench-bin/bench_barewindow "
                        "beside the build's bin folder)")
    args = parser.parse_args()
    args.bin_dir = os.path.abspath(args.bin_dir)
    if not args.floor:
        args.floor = os.path.join(os.path.dirname(args.bin_dir), "bench-bin", "bench_barewindow")
    if not os.access(args.floor, os.X_OK):
        sys.exit(f"no bare window at {args.floor}: build bench_barewindow or pass --floor")
    return args


def main():
    args = arguments()
    bin_dir, runs = args.bin_dir, args.runs
    program = os.path.join(bin_dir, "zembrax")
    floor = [os.path.abspath(args.floor), MAIN_TITLE_START + " (bare window)"]
    installed = os.path.exists(os.path.join(bin_dir, "..", "share", "zembrax", "zembrax.installed"))
    x = display.Display()
    with tempfile.TemporaryDirectory() as work:
        if installed:
            os.environ["XDG_DATA_HOME"] = work
            folder = os.path.join(work, "zembrax")
            command = [program]
        else:
            folder = os.path.join(work, "folder")
            command = [program, "--dir", folder]
        make_program_folder(bin_dir, folder, installed)
        # The page cache warms up and an installed program fills its folder.
        one_start(command, x)
        one_start(floor, x)
        times, floor_times = [], []
        # Interleaved, so that a busy moment of the machine falls on both alike.
        for run in range(runs):
            times.append(one_start(command, x))
            floor_times.append(one_start(floor, x))
            print(f"run {run + 1}: {times[-1] * 1000:.0f} ms, bare window "
                  f"{floor_times[-1] * 1000:.0f} ms")
        kind = "installed" if installed else "portable"
        median, floor_median = statistics.median(times), statistics.median(floor_times)
        print(f"median of {runs}: {median * 1000:.0f} ms ({kind}; process start to main window "
              f"shown, 37 plug-ins, {HISTORY_LINES} history lines)")
        print(f"bare Qt main window: {floor_median * 1000:.0f} ms; ratio {median / floor_median:.2f}x")


if __name__ == "__main__":
    main()
