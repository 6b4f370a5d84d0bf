#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the accessibility tree (AT-SPI) of a running application, one
object a line: role, name, actions and "labelled by" relations, indented by
depth. Usage: atspi_tree.py [APPLICATION-NAME] (default: ormic)."""
import sys

import pyatspi


def describe(acc):
    line = f"[{acc.getRoleName()}] {acc.name!r}"
    try:
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names:
            line += " actions=" + ",".join(names)
    except NotImplementedError:
        pass
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            line += " labelled-by=" + ",".join(repr(t) for t in targets)
    return line


def dump(acc, depth=0):
    print("  " * depth + describe(acc))
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "ormic"
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and a.name == wanted]
    if not apps:
        print(f"no application named {wanted!r} on the accessibility bus", file=sys.stderr)
        return 1
    for app in apps:
        dump(app)
    return 0


if __name__ == "__main__":
    sys.exit(main())
