#!/usr/bin/python3
"""Looks at the controls of the running program as the desktop's accessibility service
reports them, as a screen reader would.

  controls.py extents ROLE NAME   "x y width height" on the screen of the first control
                                  shown with that role and name ("push button" "Refresh")
  controls.py text ROLE NAME      the text that control shows
  controls.py outside WIDTH HEIGHT
                                  one line for each control shown that does not lie whole
                                  on a screen of that size, inside its window and the panes
                                  around it

Exits with 1 when the control is not shown (or, for outside, when any control is outside).
"""
import sys

import pyatspi

APPLICATION = "tarnovel"
CONTROL_ROLES = {"push button", "check box", "radio button", "text", "page tab", "table",
                 "combo box", "label", "menu item"}


def shown(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def walk(accessible, room=None):
    """Every accessible below this one that is shown, depth first, each with the room its
    window and every pane around it leave it: (left, top, right, bottom) on the screen."""
    try:
        if not shown(accessible):
            return
        box = extents(accessible)
        if room is None:
            room = (box.x, box.y, box.x + box.width, box.y + box.height)
        yield accessible, room
        if box.width > 0 and box.height > 0:
            room = (max(room[0], box.x), max(room[1], box.y),
                    min(room[2], box.x + box.width), min(room[3], box.y + box.height))
        for i in range(accessible.childCount):
            yield from walk(accessible.getChildAtIndex(i), room)
    except Exception:  # a control that went away while it was looked at
        return


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APPLICATION:
            return app
    return None


def find(role, name):
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        for control, _ in walk(app.getChildAtIndex(i)):
            if control.getRoleName() == role and control.name == name:
                return control
    return None


def extents(control):
    return control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def main():
    what = sys.argv[1]
    if what in ("extents", "text"):
        control = find(sys.argv[2], sys.argv[3])
        if control is None:
            return 1
        if what == "extents":
            box = extents(control)
            print(box.x, box.y, box.width, box.height)
        else:
            text = control.queryText()
            print(text.getText(0, text.characterCount))
        return 0
    if what == "outside":
        width, height = int(sys.argv[2]), int(sys.argv[3])
        app = application()
        if app is None:
            return 1
        outside = 0
        for i in range(app.childCount):
            for control, room in walk(app.getChildAtIndex(i)):
                if control.getRoleName() not in CONTROL_ROLES:
                    continue
                box = extents(control)
                if box.width <= 0 or box.height <= 0:
                    continue  # not laid out: nothing of it is on the screen to reach
                left, top = max(room[0], 0), max(room[1], 0)
                right, bottom = min(room[2], width), min(room[3], height)
                if (box.x < left or box.y < top or box.x + box.width > right
                        or box.y + box.height > bottom):
                    print(control.getRoleName(), repr(control.name), box.x, box.y, box.width,
                          box.height)
                    outside += 1
        return 1 if outside else 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
