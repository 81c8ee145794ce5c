#!/usr/bin/python3
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's view of one running program, for the tests.

Talks AT-SPI on the session bus given by DBUS_SESSION_BUS_ADDRESS and prints
its findings as JSON on stdout. The program is found by its process id.

  atspi_probe.py enable
      Switches the desktop's accessibility on, as a screen reader does.
  atspi_probe.py dump PID
      The program's accessible tree: role, name, description, states,
      actions and text of each object. Prints null while the program has no
      window that AT-SPI shows.
  atspi_probe.py press PID ROLE NAME
      Runs the press action of the first object with that role and name.
  atspi_probe.py focus PID ROLE NAME
      Gives that object the keyboard focus.
  atspi_probe.py select PID LIST_NAME INDEX
      Selects an item of the named list through its toggle action, as a
      screen reader does, and prints the window names announced by
      name-change events while the selection settles.
"""

import json
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Debian 12's bindings mark calls deprecated that have no other spelling yet.
warnings.simplefilter("ignore", DeprecationWarning)

# Seconds a probe waits for events before it reports what it has seen.
EVENT_WAIT = 10.0


def enable_accessibility():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 10000, None)
    print(json.dumps(True))


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def state_names(obj):
    states = obj.get_state_set()
    return sorted(Atspi.StateType(s).value_nick for s in states.get_states())


def action_names(obj):
    if "Action" not in obj.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(obj, i) for i in range(Atspi.Action.get_n_actions(obj))]


def do_action(obj, name):
    names = [n.lower() for n in action_names(obj)]
    if name not in names:
        raise SystemExit(f"{obj.get_role_name()} {obj.get_name()!r} offers no {name} action: "
                         f"{action_names(obj)}")
    return Atspi.Action.do_action(obj, names.index(name))


def text_of(obj):
    if "Text" not in obj.get_interfaces():
        return None
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def describe(obj):
    return {
        "role": obj.get_role_name(),
        "name": obj.get_name(),
        "description": obj.get_description(),
        "states": state_names(obj),
        "actions": action_names(obj),
        "text": text_of(obj),
        "children": [describe(obj.get_child_at_index(i)) for i in range(obj.get_child_count())],
    }


def walk(obj):
    yield obj
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(app, role, name):
    for obj in walk(app):
        if obj.get_role_name() == role and obj.get_name() == name:
            return obj
    raise SystemExit(f"no {role} named {name!r}")


def press(app, role, name):
    print(json.dumps(do_action(find(app, role, name), "press")))


def focus(app, role, name):
    print(json.dumps(Atspi.Component.grab_focus(find(app, role, name))))


def select(app, list_name, index):
    frame_names = []

    def on_name_changed(event):
        if event.source is not None and event.source.get_role_name() == "frame":
            frame_names.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_name_changed)
    listener.register("object:property-change:accessible-name")
    item = find(app, "list", list_name).get_child_at_index(index)
    selected = do_action(item, "toggle")
    context = GLib.MainContext.default()
    deadline = time.monotonic() + EVENT_WAIT
    while not frame_names and time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.05)
    listener.deregister("object:property-change:accessible-name")
    print(json.dumps({"selected": selected, "announced": frame_names}))


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "enable":
        return enable_accessibility()
    if len(argv) < 3:
        raise SystemExit(__doc__)
    app = application(int(argv[2]))
    if command == "dump":
        print(json.dumps(describe(app) if app is not None and app.get_child_count() else None))
        return None
    if app is None:
        raise SystemExit(f"no accessible application with process id {argv[2]}")
    if command == "press":
        return press(app, argv[3], argv[4])
    if command == "focus":
        return focus(app, argv[3], argv[4])
    if command == "select":
        return select(app, argv[3], int(argv[4]))
    raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
