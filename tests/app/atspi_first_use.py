#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a screen reader hears of a first keyboard use of the running
calculator (AT-SPI), driven with xdotool: the first field focused at start;
the icon button expandable, collapsed, described by its keys, expanded while
its keypad shows; the last focus event after Enter and Escape naming the
field; the error box named by its message in one line, and the focus back in
the display once it is answered. Prints one line a check and exits 1 when
one fails. Usage: atspi_first_use.py (the program runs as "ormic")."""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

FIELD = "Сумма платежа"
DISPLAY = "Выражение"
ICON = "Калькулятор"
ICON_DESCRIPTION = "F4 или Alt+Вниз — калькулятор"
ERROR_NAME = "Ошибка синтаксиса в элементе MathParser Обнаружена в позиции 2:1"
MAIN_TITLE = "Ormic v1.0 demo"

focus_events = []  # (name, role) of every object that gained the focus
failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f" ({detail})" if detail else ""))
    if not ok:
        failures.append(what)


def on_focus(event):
    if event.detail1 != 1:
        return
    try:
        focus_events.append((event.source.name, event.source.getRoleName()))
    except Exception:  # the object went away meanwhile
        focus_events.append(("<gone>", ""))


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "ormic":
            return a
    return None


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def first(pred):
    a = app()
    if a is None:
        return None
    for acc in walk(a):
        if pred(acc):
            return acc
    return None


def icon_button():
    return first(lambda acc: acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name == ICON)


def icon_states():
    # Read afresh: the toolkit's bridge of Qt 6.4 announces no change of the
    # expanded state, so the client's cached copy would stay as it was.
    button = icon_button()
    button.clearCache()
    states = button.getState()
    return states.contains(pyatspi.STATE_EXPANDABLE), states.contains(pyatspi.STATE_EXPANDED)


def last_focus():
    return focus_events[-1] if focus_events else ("<none>", "")


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False)


def start_checks():
    focused = first(lambda acc: acc.getState().contains(pyatspi.STATE_FOCUSED)
                    and acc.getRole() == pyatspi.ROLE_TEXT)
    check("a field has the focus at start", focused is not None and focused.name == FIELD,
          focused.name if focused is not None else "nothing focused")
    button = icon_button()
    check("the icon button is found", button is not None)
    if button is None:
        return
    check("the icon button is described by its keys", button.description == ICON_DESCRIPTION, button.description)
    check("the icon button is expandable and collapsed", icon_states() == (True, False), str(icon_states()))
    xdo("key", "F4")


def after_f4():
    check("expanded while the keypad shows", icon_states() == (True, True), str(icon_states()))
    check("the display has the focus", last_focus()[0] == DISPLAY, str(last_focus()))
    xdo("type", "--delay", "60", "2+3")
    xdo("key", "Return")


def after_enter():
    check("the last focus event after Enter names the field", last_focus() == (FIELD, "text"), str(last_focus()))
    check("collapsed once the keypad folds up", icon_states() == (True, False), str(icon_states()))
    xdo("key", "F4")
    xdo("type", "--delay", "60", "9")
    xdo("key", "Escape")


def after_escape():
    check("the last focus event after Escape names the field", last_focus() == (FIELD, "text"), str(last_focus()))
    xdo("key", "F4")
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "60", "1/")
    xdo("key", "Return")


def box_shown():
    a = app()
    box = None
    for i in range(a.childCount if a is not None else 0):
        window = a.getChildAtIndex(i)
        if window is not None and window.name != MAIN_TITLE and window.getState().contains(pyatspi.STATE_SHOWING):
            box = window
    check("the error box is on the accessibility bus", box is not None)
    if box is not None:
        check("the error box is named by its message in one line", box.name == ERROR_NAME, repr(box.name))
    xdo("key", "Return")


def after_box():
    check("the display has the focus after the box", last_focus()[0] == DISPLAY, str(last_focus()))
    check("the keypad is still expanded", icon_states() == (True, True), str(icon_states()))
    pyatspi.Registry.stop()


def main():
    for _ in range(40):
        if app() is not None and icon_button() is not None:
            break
        GLib.usleep(250000)
    if app() is None:
        print("no application named 'ormic' on the accessibility bus", file=sys.stderr)
        return 1
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    steps = [start_checks, after_f4, after_enter, after_escape, box_shown, after_box]
    delay = 0
    for step in steps:
        delay += 1200

        def run(step=step):
            try:
                step()
            except Exception as error:  # a broken step ends the run as a failure
                check(step.__name__, False, repr(error))
                pyatspi.Registry.stop()
            return False

        GLib.timeout_add(delay, run)
    GLib.timeout_add(delay + 5000, lambda: (check("the run ended in time", False), pyatspi.Registry.stop()))
    pyatspi.Registry.start()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
