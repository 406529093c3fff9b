"""The app's window as a screen reader meets it: orvane-shot holds a page in
a state, scripted by a state file, and this module reads its accessibility
tree through AT-SPI, the interface every Linux screen reader reads."""

import contextlib
import os
import subprocess
import time
from dataclasses import dataclass, field

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


@dataclass
class Node:
    role: str
    name: str
    description: str
    states: set
    value: float | None
    depth: int
    accessible: object = field(repr=False, compare=False)

    @property
    def showing(self):
        return "showing" in self.states

    def text(self):
        return f"{self.role} '{self.name}'"


def _states(accessible):
    state_set = accessible.get_state_set()
    return {
        Atspi.StateType(s).value_nick
        for s in range(int(Atspi.StateType.LAST_DEFINED))
        if state_set.contains(Atspi.StateType(s))
    }


def _value(accessible):
    value = accessible.get_value_iface()
    return value.get_current_value() if value is not None else None


def snapshot(root):
    """Every node under root, depth first, with what a reader asks of it."""
    nodes = []

    def visit(accessible, depth):
        try:
            node = Node(
                role=accessible.get_role_name(),
                name=accessible.get_name() or "",
                description=accessible.get_description() or "",
                states=_states(accessible),
                value=_value(accessible),
                depth=depth,
                accessible=accessible,
            )
        except gi.repository.GLib.Error:
            return  # the item went away while it was read
        nodes.append(node)
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                visit(child, depth + 1)

    visit(root, 0)
    return nodes


def _find_application(pid, timeout_s):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    raise TimeoutError("the app never showed itself on the accessibility bus")


@contextlib.contextmanager
def held_page(shot, page, state=None, lang="en", theme="dark", size="1280x800", settle_ms=900):
    """Runs orvane-shot --hold on page in state and yields its application
    node once the state's steps have run. The window closes on exit; any QML
    warning it printed fails the caller."""
    args = [shot, "--page", page, "--lang", lang, "--theme", theme, "--size", size,
            "--settle", str(settle_ms), "--hold"]
    if state:
        args += ["--state", state]
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                               text=True)
    try:
        line = process.stdout.readline()
        if line.strip() != "ready":
            raise RuntimeError(f"{page}: orvane-shot ended before it was ready:\n"
                               + process.stderr.read())
        yield _find_application(process.pid, 10)
    finally:
        process.terminate()
        _, errors = process.communicate(timeout=10)
    warnings = [l for l in errors.splitlines() if l.startswith("orvane-shot:")]
    if warnings:
        raise AssertionError(f"{page}: QML warnings:\n" + "\n".join(warnings))


def start_bus():
    """Starts the accessibility bus of this session, as a desktop does at
    login, and returns its launcher."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            Atspi.get_desktop(0).get_child_count()
            return launcher
        except gi.repository.GLib.Error:
            time.sleep(0.1)
    raise TimeoutError("the accessibility bus did not start")
