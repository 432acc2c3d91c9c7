#!/usr/bin/python3
"""Start-up time of zembrax: from the process start to its main window shown.

Runs under an X server (xvfb-run), with a program folder of the 37 plug-ins and a search history
of 10 000 lines. For each run it starts zembrax, waits for the X server to report the main window
mapped (the splash maps first and is passed over by its title), then ends the program with
SIGTERM. Prints each run and the median.

    xvfb-run -a bench/startup/startup.py build/bin [runs]
    xvfb-run -a bench/startup/startup.py ROOT/usr/bin [runs]    # an unpacked package

A build folder is a portable program folder: the runs use a copy of it with --dir. An installed
program (its folder holds the marker zembrax.installed) runs with its own data folder below a
temporary XDG_DATA_HOME, which the first run fills from the installation; every later start
checks it against the installation again, as users' starts do.
"""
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


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bin_dir = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    program = os.path.join(bin_dir, "zembrax")
    installed = os.path.exists(os.path.join(bin_dir, "zembrax.installed"))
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
        one_start(command, x)  # the page cache warms up and an installed program fills its folder
        times = []
        for run in range(runs):
            seconds = one_start(command, x)
            times.append(seconds)
            print(f"run {run + 1}: {seconds * 1000:.0f} ms")
        kind = "installed" if installed else "portable"
        print(f"median of {runs}: {statistics.median(times) * 1000:.0f} ms ({kind}; process start "
              f"to main window shown, 37 plug-ins, {HISTORY_LINES} history lines)")


if __name__ == "__main__":
    main()
