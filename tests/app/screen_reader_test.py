#!/usr/bin/python3
"""The window as a screen reader meets it, through AT-SPI.

Starts its own X display (Xvfb), session bus, accessibility bus and registry,
and the program on 1 October 2026 (libfaketime), then reads the window as Orca
would: the month as a table of days, the names of every control, and the focus
as the keys move it. Stops everything it started. With --transcript FILE it
writes what a screen reader hears, one focus per line.

    screen_reader_test.py --program build/release/src/app/varnadel \
        --clock-library /usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 [--transcript FILE]

Needs the Debian packages xvfb, faketime, dbus, at-spi2-core and python3-pyatspi
(tools/install-deps).
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

MOMENT = "2026-10-01 10:30:00"
FIRST_OF_OCTOBER = "2026年10月1日 星期四 农历八月廿一 国庆节 休"
SECOND_OF_OCTOBER = "2026年10月2日 星期五 农历八月廿二 国庆节 休"
WEEKDAYS = ["星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
KEY_TAB = 0xFF09
KEY_RIGHT = 0xFF53
# Generous for the sanitizer build, where the program starts slowly.
START_SECONDS = 120

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, file=sys.stderr)
    return condition


class Processes:
    """What the test started, each in a process group of its own, so that
    what it starts in turn (the accessibility bus's daemon and registry) is
    stopped with it."""

    def __init__(self):
        self.started = []

    def start(self, arguments, **options):
        process = subprocess.Popen(arguments, start_new_session=True, **options)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + what)


def start_display(processes, scratch):
    """Xvfb on a display it finds free, named on a pipe."""
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                    stderr=open(os.path.join(scratch, "xvfb.log"), "w"))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb named no display")
    return ":" + number


def start_session_bus(processes, scratch, environment):
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=environment,
                          stdout=subprocess.PIPE, stderr=open(os.path.join(scratch, "dbus.log"), "w"), text=True)
    address = bus.stdout.readline().strip()
    if not address:
        raise RuntimeError("the session bus gave no address")
    return address


def start_accessibility_bus(processes, scratch, environment):
    processes.start([BUS_LAUNCHER, "--launch-immediately"], env=environment,
                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(scratch, "at-spi.log"), "w"))

    def answers():
        asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=environment, capture_output=True)
        return asked.returncode == 0

    wait_for(answers, 20, "the accessibility bus")


def start_program(processes, scratch, environment, program, clock_library):
    home = os.path.join(scratch, "home")
    os.makedirs(home)
    run_environment = dict(environment, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local/share"), LANG="C.UTF-8",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           # The library itself, in the program alone: the faketime program names a semaphore
                           # after its own process id, and stops where a program killed earlier under the same
                           # id left the name behind. Its multi-threaded build, for Qt's threads.
                           LD_PRELOAD=":".join(filter(None, [environment.get("LD_PRELOAD"), clock_library])),
                           # The clock starts at the moment and runs on; Qt's timers keep the machine's
                           # monotonic clock.
                           FAKETIME="@" + MOMENT, FAKETIME_FMT="%Y-%m-%d %H:%M:%S", FAKETIME_DONT_FAKE_MONOTONIC="1",
                           # The preloaded library goes before the sanitizer's runtime.
                           ASAN_OPTIONS=environment.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    return processes.start([program], env=run_environment,
                           stdout=open(os.path.join(scratch, "program.log"), "w"), stderr=subprocess.STDOUT)


class Reader:
    """The screen reader's side: the events it follows, and the tree it reads."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.GLib = GLib
        self.heard = []
        for event_type in ("focus:", "window:activate", "object:state-changed:selected"):
            pyatspi.Registry.registerEventListener(self.on_event, event_type)

    def on_event(self, event):
        try:
            self.heard.append((event.type, event.source, event.detail1))
        except Exception:  # an object gone before its event is read
            pass

    def pump(self, seconds):
        loop = self.GLib.MainLoop()
        self.GLib.timeout_add(int(seconds * 1000), loop.quit)
        loop.run()

    def application(self):
        for application in self.pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "varnadel":
                return application
        return None

    def descendants(self, accessible):
        yield accessible
        for child in accessible:
            if child is not None:
                yield from self.descendants(child)

    def find(self, root, predicate):
        return next((found for found in self.descendants(root) if predicate(found)), None)

    def role(self, accessible):
        return accessible.getRoleName()

    def has(self, accessible, state):
        return accessible.getState().contains(state)

    def key(self, symbol):
        self.pyatspi.Registry.generateKeyboardEvent(symbol, None, self.pyatspi.KEY_SYM)
        self.pump(0.5)

    def click(self, accessible):
        place = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.pyatspi.Registry.generateMouseEvent(place.x + place.width // 2, place.y + place.height // 2, "b1c")
        self.pump(0.5)

    def spoken(self, accessible):
        """Roughly what Orca says of a focused object: name, role, value or
        state, description."""
        words = [accessible.name, self.role(accessible)]
        if self.role(accessible) in ("check box", "radio button"):
            words.append("已选" if self.has(accessible, self.pyatspi.STATE_CHECKED) else "未选")
        try:
            words.append(str(int(accessible.queryValue().currentValue)))
        except NotImplementedError:
            pass
        if self.role(accessible) == "table cell" and self.has(accessible, self.pyatspi.STATE_SELECTED):
            words.append("已选")
        if self.role(accessible) == "combo box":
            words.append(accessible.description)
            return " ".join(word for word in words if word)
        if self.role(accessible) == "text":
            text = accessible.queryText()
            words.append(text.getText(0, min(text.characterCount, 40)).replace("\n", " "))
        words.append(accessible.description)
        return " ".join(word for word in words if word)

    def take_focus_events(self):
        focused = [source for event_type, source, _ in self.heard
                   if event_type.startswith("focus") or event_type.startswith("window:activate")]
        self.heard = []
        return focused


CONTROL_ROLES = {"push button", "check box", "radio button", "combo box", "spin button", "text", "table",
                 "table cell", "canvas", "link", "list item", "image", "slider", "menu item"}


def unnamed_controls(reader, window):
    missing = []
    for accessible in reader.descendants(window):
        showing = reader.has(accessible, reader.pyatspi.STATE_SHOWING)
        control = reader.role(accessible) in CONTROL_ROLES or reader.has(accessible, reader.pyatspi.STATE_FOCUSABLE)
        if showing and control and not accessible.name.strip():
            parent = accessible.parent
            missing.append("%s in %s %r" % (reader.role(accessible), reader.role(parent), parent.name))
    return missing


def read_month(reader, window):
    table = reader.find(window, lambda found: reader.role(found) == "table")
    if not check(table is not None, "the date canvas is no table"):
        return None
    cells = table.queryTable()
    check((cells.nRows, cells.nColumns, table.childCount) == (6, 7, 42),
          "the month is %d x %d with %d cells, not 6 x 7 with 42" % (cells.nRows, cells.nColumns, table.childCount))
    headers = [cells.getColumnHeader(column).name for column in range(7)]
    check(headers == WEEKDAYS, "column headers %s" % headers)
    first = cells.getAccessibleAt(0, 4)
    check(first.name == FIRST_OF_OCTOBER, "2026-10-01 is named %r" % first.name)
    check(reader.has(first, reader.pyatspi.STATE_SELECTED), "the selected day is not selected")
    check(table.getChildAtIndex(0).name == "空白", "the cell before the 1st is named %r" % table.getChildAtIndex(0).name)
    return table


def tab_to(reader, predicate, limit):
    """Tabs until a focused object matches; returns the objects focused on the way."""
    visited = []
    for _ in range(limit):
        reader.key(KEY_TAB)
        visited += reader.take_focus_events()
        if visited and predicate(visited[-1]):
            return visited
    return visited


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--clock-library", required=True, help="libfaketimeMT.so.1, which fixes the program's clock")
    parser.add_argument("--transcript")
    arguments = parser.parse_args()

    processes = Processes()
    transcript = []
    with tempfile.TemporaryDirectory() as scratch:
        try:
            environment = dict(os.environ)
            environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
            environment.pop("AT_SPI_BUS_ADDRESS", None)
            environment["DISPLAY"] = start_display(processes, scratch)
            environment["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, scratch, environment)
            environment["XDG_RUNTIME_DIR"] = scratch
            start_accessibility_bus(processes, scratch, environment)
            # The reader connects to the buses named in its own environment.
            os.environ.update({name: environment[name] for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                                     "XDG_RUNTIME_DIR")})
            reader = Reader()
            program = start_program(processes, scratch, environment, arguments.program, arguments.clock_library)
            run_reader(reader, program, transcript)
            check(program.wait(timeout=60) == 0, "the program did not end well after its close button")
        except RuntimeError as error:
            check(False, str(error))
        finally:
            processes.stop_all()
            if failures:
                with open(os.path.join(scratch, "program.log")) as log:
                    sys.stderr.write(log.read())
    if arguments.transcript:
        with open(arguments.transcript, "w") as out:
            out.write("\n".join(transcript) + "\n")
    print("\n".join(transcript))
    return 1 if failures else 0


def run_reader(reader, program, transcript):
    def window_with_month():
        if program.poll() is not None:
            raise RuntimeError("the program ended at start-up")
        application = reader.application()
        if application is None or application.childCount == 0:
            return None
        window = application.getChildAtIndex(0)
        table = reader.find(window, lambda found: reader.role(found) == "table")
        return window if table is not None and table.childCount == 42 else None

    window = wait_for(window_with_month, START_SECONDS, "the window and its month")
    reader.pump(1)
    read_month(reader, window)
    missing = unnamed_controls(reader, window)
    check(not missing, "unnamed controls: %s" % "; ".join(missing))

    # Without a window manager the window is made active by a press on it.
    year = reader.find(window, lambda found: reader.role(found) == "spin button" and found.name == "年")
    reader.take_focus_events()
    reader.click(year)
    transcript.append("窗口打开，按下年份框: " + " | ".join(reader.spoken(f) for f in reader.take_focus_events()))

    visited = tab_to(reader, lambda found: reader.role(found) == "table cell", 8)
    transcript.append("Tab 到月历: " + " | ".join(reader.spoken(f) for f in visited))
    check(visited and visited[-1].name == FIRST_OF_OCTOBER, "Tab did not bring the focus to 2026-10-01")

    reader.key(KEY_RIGHT)
    moved = reader.take_focus_events()
    transcript.append("右方向键: " + " | ".join(reader.spoken(f) for f in moved))
    check(moved and moved[-1].name == SECOND_OF_OCTOBER,
          "the focus did not follow → to 2026-10-02: %s" % [f.name for f in moved])
    check(moved and reader.has(moved[-1], reader.pyatspi.STATE_SELECTED), "2026-10-02 is not selected")

    visited = tab_to(reader, lambda found: found.name == "年" and reader.role(found) == "spin button", 40)
    for focused in visited:
        transcript.append("Tab: " + reader.spoken(focused))
    check(visited and visited[-1].name == "年", "Tab did not come round to the year box")
    named = {focused.name for focused in visited}
    for expected in ("阳历", "干支", "打印月历", "节气序号", "说明", "标志", "制作者"):
        check(expected in named, "Tab never reached %s" % expected)
    check(any(reader.role(focused) == "combo box" for focused in visited), "Tab never reached the sheet size")
    check(all(focused.name for focused in visited), "Tab reached an unnamed control")

    # A day set in the day box, as a screen reader sets a spin box's value,
    # moves the selection; the focus stays in the box.
    day_box = reader.find(window, lambda found: reader.role(found) == "spin button" and found.name == "日")
    reader.heard = []
    day_box.queryValue().currentValue = 5
    reader.pump(1)
    selected = [source.name for event_type, source, detail in reader.heard
                if event_type.endswith("selected") and detail == 1]
    transcript.append("日期框设为 5: " + " | ".join(selected))
    check(any(name.startswith("2026年10月5日 ") for name in selected),
          "setting the day box did not select 2026-10-05: %s" % selected)

    # A press on a day gives the month the focus, on that day.
    table = reader.find(window, lambda found: reader.role(found) == "table")
    reader.take_focus_events()
    reader.click(table.queryTable().getAccessibleAt(1, 3))
    pressed = reader.take_focus_events()
    transcript.append("按下10月7日: " + " | ".join(reader.spoken(f) for f in pressed))
    check(pressed and pressed[-1].name.startswith("2026年10月7日 "),
          "a press on 2026-10-07 did not move the focus there: %s" % [f.name for f in pressed])

    title_bar = reader.find(window, lambda found: found.name == "标题栏")
    close = title_bar and reader.find(title_bar, lambda found: found.name == "关闭")
    if check(close is not None, "no close button on the title bar"):
        close.queryAction().doAction(0)
        reader.pump(0.5)


if __name__ == "__main__":
    sys.exit(main())
