"""What a screen reader finds on every destination, in its main states, read
through AT-SPI from the running app against the scripted host; and a journey
made with the keyboard alone, its outcome read from the same tree.

Run under an X server and a session bus (ctest does: xvfb-run and
dbus-run-session):
    screen_reader_test.py --shot PATH/orvane-shot --states tools/orvane-shot/states
"""

import argparse
import json
import re
import sys
import tempfile
import time
import unittest
from pathlib import Path

import atspi_window as window
from gi.repository import Atspi

SHOT = ""
STATES = Path()

INTERACTIVE = {"push button", "toggle button", "check box", "radio button", "page tab", "link",
               "list item", "text", "menu item", "combo box", "slider", "spin button"}
# What a name built from an object instead of its text looks like.
OBJECT_NAME = re.compile(r"_QMLTYPE_|\(0x[0-9a-f]+\)|\[object |^Q[A-Z]\w+(_\w+)?\(|^undefined$")

# Each destination in its main states: the figures the picture shows that the
# tree must hold (in some name), the alert that told the reader of the last
# change, and whether a progress bar stands for running work.
CASES = [
    dict(page="dashboard", state="dashboard",
         figures=["Hello, sara", "81% used", "96.6 GB", "414 GB", "511 GB", "9.1 GB of 16.6 GB",
                  "AMD Ryzen 7 5800U", "3d 4h", "One scan finds the caches"],
         progress=True),
    dict(page="junk", figures=["Scan now"]),
    dict(page="junk", state="junk-scanning", figures=["1.3 GB", "18,342 items"],
         alert="Scan started", progress=True),
    dict(page="junk", state="junk-results", figures=["3.3 GB", "mozilla, 412 MB, selected", "Clean 2.6 GB"],
         alert="Scan finished, 3.3 GB of junk found"),
    dict(page="junk", state="junk-cleaned", figures=[], alert="freed"),
    dict(page="junk", state="junk-needs-admin", figures=[]),
    dict(page="large", state="large-invitation", figures=["Minimum size"]),
    dict(page="large", state="large-scanning", figures=[], alert="Scan started", progress=True),
    dict(page="large", state="large-results", figures=["Wedding 2023 - full edit.mkv, 9.0 GB",
                                                        "3 selected"],
         alert="Scan finished, 13 files"),
    dict(page="large", state="large-cleaned", figures=[], alert="5.5 GB freed"),
    dict(page="duplicates", state="duplicates-invitation", figures=[]),
    dict(page="duplicates", state="duplicates-scanning", figures=[], alert="Scan started",
         progress=True),
    dict(page="duplicates", state="duplicates-results", figures=["Trip to Shiraz.mp4, 1.5 GB", "3 copies"],
         alert="Scan finished, 6 groups"),
    dict(page="duplicates", state="duplicates-cleaned", figures=[], alert="freed"),
    dict(page="disk", state="disk-invitation", figures=["Analyze"]),
    dict(page="disk", state="disk-scanning", figures=[], alert="Scan started", progress=True),
    dict(page="disk", state="disk-root", figures=["Videos, 33.3 GB, 49%, folder", "98,971 files"],
         alert="Scan finished"),
    dict(page="apps", state="apps-panel", figures=["LibreOffice, 412 MB", "Zoom Workplace, 289 MB",
                                                   "~/.config/zoom workplace, 4.8 MB"],
         alert="Scan finished, 8 programs"),
    dict(page="apps", state="apps-error", figures=[]),
    dict(page="optimize", state="optimize-pressure",
         figures=["89%", "14.8 GB / 16.6 GB", "firefox-esr, 2.4 GB", "Nextcloud"], progress=True),
    dict(page="settings", figures=["Ask before deleting", "Open history"]),
    # Scrolled to its foot, the page's heading is out of sight.
    dict(page="settings", state="settings-foot", figures=["Total space freed"], headings=0),
    dict(page="about", figures=["Version 1.0.0", "Orvane Project"]),
]
# The same rules hold in Persian: a few destinations prove it.
PERSIAN = [("dashboard", "dashboard"), ("large", "large-results"), ("apps", "apps-panel"),
           ("settings", None), ("optimize", "optimize-pressure")]

# Switches and check boxes whose state the scripts and defaults fix.
CHECKED = {"settings:None": {"Ask before deleting": True, "Move deleted files to the Trash": False},
           "optimize:optimize-pressure": {"Nextcloud": True, "Zoom Workplace": False}}


def state_file(name):
    return str(STATES / f"{name}.json") if name else None


def showing(nodes):
    return [n for n in nodes if n.showing]


def read_until(app, figures, alert, timeout_s=6.0):
    """The tree once every figure and the alert are in it, or as it stands
    at the timeout: a state's last steps may still be drawing."""
    deadline = time.monotonic() + timeout_s
    while True:
        nodes = showing(window.snapshot(app))
        names = [n.name for n in nodes]
        found = all(any(f in name for name in names) for f in figures)
        alerted = alert is None or any(alert in n.name for n in nodes if n.role == "alert")
        if (found and alerted) or time.monotonic() > deadline:
            return nodes
        time.sleep(0.2)


class ScreenReaderTest(unittest.TestCase):
    def check_tree(self, nodes, case):
        where = f"{case['page']}:{case.get('state')}"
        listing = "\n".join("  " * n.depth + n.text() for n in nodes)
        for node in nodes:
            self.assertNotRegex(node.name, OBJECT_NAME, f"{where}: a name built from an object")
            if node.role in INTERACTIVE:
                self.assertTrue(node.name.strip(), f"{where}: an unnamed {node.role}\n{listing}")
            if node.role == "label":
                self.assertTrue(node.name.strip(), f"{where}: an empty label is in the tree")
        headings = [n.name for n in nodes if n.role == "heading"]
        self.assertEqual(len(headings), case.get("headings", 1), f"{where}: headings {headings}")
        names = [n.name for n in nodes]
        for figure in case.get("figures", []):
            self.assertTrue(any(figure in name for name in names),
                            f"{where}: '{figure}' is not in the tree\n{listing}")
        if case.get("alert"):
            alerts = [n.name for n in nodes if n.role == "alert"]
            self.assertTrue(any(case["alert"] in a for a in alerts), f"{where}: alerts {alerts}")
        if case.get("progress"):
            bars = [n for n in nodes if n.role == "progress bar"]
            self.assertTrue(bars and all(re.search(r"\d", b.name) or "…" in b.name for b in bars),
                            f"{where}: no progress bar that says how far: {[b.name for b in bars]}")
        for name, checked in CHECKED.get(where, {}).items() if case.get("lang") != "fa" else []:
            boxes = [n for n in nodes if n.role == "check box" and n.name == name]
            self.assertEqual(len(boxes), 1, f"{where}: check box '{name}'")
            self.assertEqual("checked" in boxes[0].states, checked, f"{where}: '{name}' state")

    def test_every_destination_in_its_states(self):
        for case in CASES:
            with self.subTest(page=case["page"], state=case.get("state")):
                with window.held_page(SHOT, case["page"], state_file(case.get("state"))) as app:
                    nodes = read_until(app, case.get("figures", []), case.get("alert"))
                self.check_tree(nodes, case)

    def test_persian_names_follow_the_same_rules(self):
        for page, state in PERSIAN:
            with self.subTest(page=page, state=state):
                with window.held_page(SHOT, page, state_file(state), lang="fa") as app:
                    nodes = read_until(app, [], None)
                self.check_tree(nodes, dict(page=page, state=state, lang="fa"))
                self.assertTrue(any(re.search("[\u0600-\u06ff]", n.name) for n in nodes
                                    if n.role == "heading"), f"{page}: a heading in Persian")


class KeyboardJourneyTest(unittest.TestCase):
    """Junk cleaned and one large file deleted with key presses only; the
    outcome is read from the tree, as a screen reader's user hears it."""

    TAB, RETURN, SPACE = 0xFF09, 0xFF0D, 0x20

    def press(self, keysym):
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
        time.sleep(0.12)

    def focused(self, app):
        """The innermost focused item: a dialog is focused with its button."""
        return next((n for n in reversed(window.snapshot(app)) if "focused" in n.states), None)

    def tab_to(self, app, wanted, limit=60):
        """Presses Tab until the focused item's name matches wanted."""
        seen = []
        for _ in range(limit):
            self.press(self.TAB)
            node = self.focused(app)
            if node is not None:
                seen.append(node.text())
                if re.search(wanted, node.name):
                    return node
        self.fail(f"Tab never reached '{wanted}'; it went through: {seen}")

    def wait_for_alert(self, app, text, timeout_s=6.0):
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            alerts = [n.name for n in showing(window.snapshot(app)) if n.role == "alert"]
            if any(text in a for a in alerts):
                return alerts
            time.sleep(0.2)
        self.fail(f"no alert with '{text}'")

    def journey_state(self):
        """The junk and large-files replies in one script, without steps."""
        methods = {}
        for name in ("junk-cleaned", "large-cleaned"):
            methods.update(json.loads((STATES / f"{name}.json").read_text())["methods"])
        script = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False)
        json.dump({"methods": methods}, script)
        script.close()
        return script.name

    def test_clean_junk_then_delete_a_large_file(self):
        with window.held_page(SHOT, "junk", self.journey_state()) as app:
            self.tab_to(app, "^Scan now$")
            self.press(self.RETURN)
            self.wait_for_alert(app, "Scan finished")
            self.tab_to(app, "^Clean ")
            self.press(self.RETURN)
            self.tab_to(app, "^(Clean|Delete)$")  # the confirmation's own button
            self.press(self.RETURN)
            self.wait_for_alert(app, "freed")

            self.tab_to(app, "^Large Files$")
            self.press(self.RETURN)
            self.tab_to(app, "^Scan now$")
            self.press(self.RETURN)
            self.wait_for_alert(app, "Scan finished")
            row = self.tab_to(app, r"^win11\.vdi, ")
            self.press(self.SPACE)
            self.assertIn("selected", self.focused(app).name, f"{row.name} was not selected")
            self.tab_to(app, "^Delete$")
            self.press(self.RETURN)
            self.tab_to(app, "^Delete$")
            self.press(self.RETURN)
            self.wait_for_alert(app, "freed")


def main():
    global SHOT, STATES
    parser = argparse.ArgumentParser()
    parser.add_argument("--shot", required=True)
    parser.add_argument("--states", required=True)
    args, rest = parser.parse_known_args()
    SHOT, STATES = args.shot, Path(args.states)
    launcher = window.start_bus()
    try:
        unittest.main(argv=[sys.argv[0], "-v"] + rest)
    finally:
        launcher.terminate()


if __name__ == "__main__":
    main()
