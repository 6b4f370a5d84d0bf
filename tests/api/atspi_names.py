#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a screen reader hears of an AmountEdit with its keypad open, in the
running atspi_host (AT-SPI): the icon button, the keypad, its display and
its "C" key by their names in one language, and none left in the other.
Prints one line a check and exits 1 when one fails.
Usage: atspi_names.py en|ru"""
import sys
import time

import pyatspi

NAMES = {
    "ru": {"icon": "Калькулятор", "display": "Выражение", "clear": "Очистить"},
    "en": {"icon": "Calculator", "display": "Expression", "clear": "Clear"},
}
APP = "ormic-atspi-host"


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def names():
    """(name, role) of every object of the host; empty until it is there
    with its keypad open."""
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == APP:
            found = [(acc.name, acc.getRole()) for acc in walk(a)]
            if any(role == pyatspi.ROLE_TEXT and name == "Amount" for name, role in found) and len(found) > 20:
                return found
    return []


def main():
    language = sys.argv[1]
    other = "ru" if language == "en" else "en"
    found = []
    for _ in range(60):
        found = names()
        if found:
            break
        time.sleep(0.25)
    failures = 0

    def check(what, ok):
        nonlocal failures
        print(("ok   " if ok else "FAIL ") + what)
        failures += not ok

    check("the host and its open keypad are on the bus", bool(found))
    wanted = NAMES[language]
    buttons = [name for name, role in found if role == pyatspi.ROLE_PUSH_BUTTON]
    check(f"icon button {wanted['icon']!r}", wanted["icon"] in buttons)
    check(f"key {wanted['clear']!r}", wanted["clear"] in buttons)
    check("key '7'", "7" in buttons)
    check(f"display {wanted['display']!r}", any(n == wanted["display"] for n, _ in found))
    check(f"keypad group {wanted['icon']!r}",
          any(n == wanted["icon"] and r != pyatspi.ROLE_PUSH_BUTTON for n, r in found))
    left = [n for n, _ in found if n in NAMES[other].values()]
    check(f"no {other} name left", not left)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
