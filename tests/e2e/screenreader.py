#!/usr/bin/python3
# What a screen reader reads of the control that has the keyboard focus in a
# program, taken from the accessibility bus (AT-SPI) as a screen reader takes
# it: role, name, value and description, one line, "|" between them.
#
#   screenreader.py PROGRAM EXPECTED
#
# Waits, up to ten seconds, until the focused control reads EXPECTED; prints
# what it read last and ends with status 1 if it never did.
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Debian 12's bindings call the interface getters deprecated; they still work.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def focused(node, depth=0, parent_focused=False):
    if node is None or depth > 40:
        return None
    try:
        is_focused = node.get_state_set().contains(Atspi.StateType.FOCUSED)
        # Qt marks the current tab of a tab bar focused whether or not the
        # bar has the focus; such a tab counts only inside a focused bar.
        if node.get_role() == Atspi.Role.PAGE_TAB and not parent_focused:
            is_focused = False
        if is_focused and node.get_role() != Atspi.Role.PAGE_TAB_LIST:
            return node
        count = node.get_child_count()
    except Exception:
        return None
    for i in range(count):
        found = focused(node.get_child_at_index(i), depth + 1, is_focused)
        if found is not None:
            return found
    return node if is_focused else None


def reading(program):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != program:
            continue
        # Read afresh: states kept from earlier events may be stale.
        app.clear_cache()
        node = focused(app)
        if node is None:
            return "(nothing focused)"
        value = ""
        if node.get_value_iface() is not None:
            value = "%g" % Atspi.Value.get_current_value(node)
        elif node.get_text_iface() is not None:
            value = Atspi.Text.get_text(node, 0, -1)
        return "|".join([node.get_role_name(), node.get_name(), value, node.get_description()])
    names = [desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())]
    return "(no %s on the bus, only %s)" % (program, ", ".join(names))


def main():
    program, expected = sys.argv[1], sys.argv[2]
    last = ""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            last = reading(program)
        except Exception as error:  # the bus may not be up yet
            last = "(%s)" % error
        if last == expected:
            print(last)
            return 0
        time.sleep(0.1)
    print("read %r, expected %r" % (last, expected))
    return 1


if __name__ == "__main__":
    sys.exit(main())
