#!/usr/bin/python3
"""The table's colours as a user sees them on a real X server.

Starts the real program with a fresh home folder, acts through real input (clicks on the
display-mode buttons and the "More" list, "dynamic" and "back", the timeline, the language menu,
the zoom keys, a double click on the title bar), reads the screen back from the X server after
each step and compares every tile's background with the colour its element must show, worked out
from the facts tables and the data folder (expected.py). Each step waits for the screen to match,
up to a time-out; no step repaints anything by itself.

    table_colours.py --program BUILD/periodic-table-mini --source SOURCE_DIR --data BUILD/data
                     --pictures DIR SCENARIO...

Run it under tools/with-x11.sh --accessibility. Every step's picture is kept in
DIR/<scenario>/; a step that does not match leaves a picture with the wrong tiles outlined in
red, and the output names each wrong tile with the colour expected and the colour seen.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import expected as rules
from ptdata import languages
import realscreen as x11

WINDOW_TITLE = "Quillon Periodic Table (mini)"
APPLICATION_NAME = "Periodic Table (mini)"
# How long a step may take to show on the screen before it counts as wrong.
STEP_TIMEOUT = 10
# Per colour channel: the screen is 24-bit and the tiles are flat, so this only allows for a
# rounding step in a colour worked out by blending.
TOLERANCE = 2

# The design size of a tile, and the band between its number and its symbol, clear of both:
# the part of the tile whose colour is read.
TILE_WIDTH, TILE_HEIGHT = 22, 35
BAND_LEFT, BAND_RIGHT, BAND_TOP, BAND_BOTTOM = 3, 19, 12, 17

MODE_BUTTONS = [
    ("Melting Point", rules.MELTING_POINT),
    ("Boiling Point", rules.BOILING_POINT),
    ("Atomic Radius", rules.ATOMIC_RADIUS),
    ("Density", rules.DENSITY),
    ("Neutron #", rules.NEUTRONS),
    ("Default", rules.DEFAULT),
]
MORE_MODES = [
    ("Electronegativity", rules.ELECTRONEGATIVITY),
    ("Ionisation energy", rules.IONISATION_ENERGY),
    ("Electron affinity", rules.ELECTRON_AFFINITY),
    ("Atomic weight", rules.ATOMIC_WEIGHT),
]
TIMELINE_ENTRY = "Discovery timeline"
# The language menu, in its order.
LANGUAGE_MENU = [lang.name for lang in languages.in_menu_order(languages.load())]
BUTTON_ROLES = ("push button", "check box", "toggle button", "radio button")


class StepFailed(Exception):
    pass


def dark_scheme(home):
    """The environment and the configuration in home that give the program qt6ct's "darker"
    colour scheme with the Fusion style, as a user of that platform theme sees it."""
    folder = os.path.join(home, "config", "qt6ct")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "qt6ct.conf"), "w") as conf:
        conf.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                   "custom_palette=true\nstyle=Fusion\n")
    return {"QT_QPA_PLATFORMTHEME": "qt6ct"}


class Table:
    """The running program, its tiles and the steps taken on it."""

    def __init__(self, facts, program, pictures, look=None):
        self.facts = facts
        self.pictures = pictures
        self.step_number = 0
        self.header_gap = None
        self.home = tempfile.mkdtemp(prefix="pt-x11-home-")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if look == "dark":
            # A real dark scheme, as a desktop gives it: qt6ct's "darker" colours with Fusion.
            env.update(dark_scheme(self.home))
        self.log_path = os.path.join(pictures, "program.log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([program], env=env, cwd=self.home, stdout=self.log, stderr=subprocess.STDOUT)
        self.app = x11.Application(APPLICATION_NAME)
        self.tiles = x11.wait_for("the 118 tiles of the table", self._find_tiles, 30)
        self.grid = self.tiles[1].parent
        self.main_window = x11.wait_for("the main window", self._find_main_window, 10)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def _find_tiles(self):
        found = {}
        for node in self.app.nodes(skip=lambda node: node.getRoleName() == "push button"):
            try:
                if node.getRoleName() != "push button":
                    continue
                match = re.search(r"\(([A-Za-z]{1,3})\)$", node.name) or re.fullmatch(r"[A-Za-z]{1,3}", node.name)
            except Exception:
                continue
            if match:
                z = self.facts.z_of_symbol(match.group(1) if match.groups() else match.group(0))
                if z:
                    found[z] = node
        return found if len(found) == rules.ELEMENT_COUNT else None

    def _find_main_window(self):
        for node in self.app.root:
            if node is not None and node.name.startswith(WINDOW_TITLE):
                return node
        return None

    def assert_running(self):
        if self.process.poll() is not None:
            raise StepFailed("the program ended with status %s; its output is in %s"
                             % (self.process.returncode, self.log_path))

    # -----------------------------------------------------------------------------------------
    # Acting.

    def control(self, name, roles=BUTTON_ROLES):
        """The showing control called name, outside the tile grid."""
        self.assert_running()

        def probe():
            for node in self.app.nodes(skip=lambda node: node == self.grid):
                try:
                    if node.name == name and node.getRoleName() in roles:
                        return node
                except Exception:
                    continue
            return None

        return x11.wait_for("a showing control '%s'" % name, probe, STEP_TIMEOUT)

    def click(self, name, roles=BUTTON_ROLES):
        x11.click_centre(x11.extents(self.control(name, roles)))
        x11.park_pointer()

    def choose_more(self, entry):
        """Opens the "More" list with a click and clicks entry in it."""
        # The list is found in its box: on this platform a list's accessible name is its entry.
        box = self.control("More", ("panel",))
        combo = next(child for child in box if child is not None and child.getRoleName() == "combo box")
        x11.click_centre(x11.extents(combo))
        item = self.control(entry, ("list item",))
        x11.wait_for("the open list", lambda: x11.extents(item)[2] > 0 and x11.extents(item)[1] > 0, STEP_TIMEOUT)
        x11.click_centre(x11.extents(item))
        x11.park_pointer()

    def choose_language(self, shown, wanted):
        """Opens the language menu from its button, which shows the language in force, and picks
        the wanted language with the arrow keys and Enter, as a user of the keyboard does."""
        button = x11.extents(self.control(shown, ("push button",)))
        # The menu opens under the button.
        below = (button[0], button[1] + button[3] + 2, button[2], 40)
        x11.wait_for_change(below, lambda: self.click(shown, ("push button",)), STEP_TIMEOUT)
        x11.key(*(["Down"] * (LANGUAGE_MENU.index(wanted) + 1)), "Return")
        self.control(wanted, ("push button",))

    def type_temperature(self, text):
        x11.click_centre(x11.extents(self.control("exact temperature", ("text",))))
        x11.key("ctrl+a")
        x11.type_text(text)
        x11.key("Return")
        x11.park_pointer()

    def window(self):
        """Where the inside of the main window stands on the screen."""
        return x11.extents(self.main_window)

    def double_click_title_bar(self):
        x, y, w, _ = self.window()
        # The title bar of the window manager's frame lies just above the window's inside.
        x11.click(x + w // 2, y - 8, count=2)
        x11.park_pointer()

    # -----------------------------------------------------------------------------------------
    # Looking.

    def tile_scale(self):
        _, _, w, h = x11.extents(self.tiles[1])
        return w / TILE_WIDTH, h / TILE_HEIGHT

    def sample_box(self, z):
        x, y, w, h = x11.extents(self.tiles[z])
        left = x + round(BAND_LEFT * w / TILE_WIDTH)
        top = y + round(BAND_TOP * h / TILE_HEIGHT)
        right = x + round(BAND_RIGHT * w / TILE_WIDTH)
        bottom = y + round(BAND_BOTTOM * h / TILE_HEIGHT)
        return (left, top, max(1, right - left), max(1, bottom - top))

    def background(self, picture):
        """The window's background, as it shows in the gap between the first two page buttons of
        the header bar."""
        if self.header_gap is None:
            self.header_gap = (self.control("by name"), self.control("by discoverer"))
        left, right = (x11.extents(button) for button in self.header_gap)
        start = left[0] + left[2]
        return picture.dominant((start, left[1], max(1, right[0] - start), left[3]))

    def check(self, step, want):
        """Waits until every tile shows its colour in want ({z: colour, or a function of the
        window's background giving one}); keeps the picture either way."""
        self.step_number += 1
        name = "%02d-%s" % (self.step_number, re.sub(r"[^a-z0-9]+", "-", step.lower()).strip("-"))
        path = os.path.join(self.pictures, name + ".png")
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            self.assert_running()
            picture = x11.take_picture()
            boxes = {z: self.sample_box(z) for z in self.tiles}
            background = self.background(picture) if any(callable(colour) for colour in want.values()) else None
            wrong = []
            for z in sorted(boxes):
                colour = want[z](background) if callable(want[z]) else want[z]
                seen = picture.dominant(boxes[z])
                if not rules.matches(colour, seen, TOLERANCE):
                    wrong.append((z, colour, seen))
            if not wrong:
                picture.save(path)
                print("ok   %-45s %s" % (step, path))
                return
            if time.monotonic() > deadline:
                break
            time.sleep(0.2)
        picture.save(path, marks=[x11.extents(self.tiles[z]) for z, _, _ in wrong])
        lines = ["after '%s' %d of %d tiles show the wrong colour (outlined in %s):"
                 % (step, len(wrong), len(boxes), path)]
        for z, colour, seen in wrong:
            lines.append("  %s (%d): expected %s, seen %s"
                         % (self.facts.symbol[z], z, rules.describe(colour), rules.colour_text(seen)))
        raise StepFailed("\n".join(lines))


# ---------------------------------------------------------------------------------------------
# The scenarios.


def display_modes(t):
    facts = t.facts
    t.check("start", facts.default_colours())
    for button, mode in MODE_BUTTONS:
        t.click(button)
        t.check(button, facts.mode_colours(mode))
    for entry, mode in MORE_MODES:
        t.choose_more(entry)
        t.check("More: " + entry, facts.mode_colours(mode))
    t.click("Default")
    t.check("Default after More", facts.default_colours())


def temperature_and_timeline(t):
    facts = t.facts
    t.check("start", facts.default_colours())
    t.click("dynamic")
    t.check("dynamic at 0 K", facts.state_colours(0))
    t.type_temperature("1800")
    t.check("temperature 1800 K", facts.state_colours(1800))
    t.click("back")
    t.check("back from the temperature view", facts.default_colours())
    t.click("Melting Point")
    t.check("Melting Point", facts.mode_colours(rules.MELTING_POINT))
    t.click("dynamic")
    t.check("dynamic after Melting Point", facts.state_colours(1800))
    t.click("back")
    t.check("back after Melting Point", facts.default_colours())

    t.click("Density")
    density = facts.mode_colours(rules.DENSITY)
    t.check("Density", density)
    t.choose_more(TIMELINE_ENTRY)
    # The timeline opens at antiquity: only the elements known since then keep their colours.
    on_timeline = {
        z: colour if facts.known_since_antiquity(z) else (lambda bg, colour=colour: rules.Faded(colour, bg))
        for z, colour in density.items()
    }
    t.check("timeline at antiquity over Density", on_timeline)
    t.click("back")
    t.check("back from the timeline", density)
    t.click("Default")
    t.check("Default", facts.default_colours())


def window_changes(t):
    facts = t.facts
    melting = facts.mode_colours(rules.MELTING_POINT)
    t.click("Melting Point")
    t.check("Melting Point", melting)
    t.choose_language("English", "Deutsch")
    t.check("language Deutsch", melting)
    t.choose_language("Deutsch", "English")
    t.check("language English", melting)

    t.click("Boiling Point")
    boiling = facts.mode_colours(rules.BOILING_POINT)
    t.check("Boiling Point", boiling)
    before = t.tile_scale()
    x11.key("ctrl+plus")
    x11.wait_for("the zoomed table", lambda: t.tile_scale()[0] > before[0], STEP_TIMEOUT)
    t.check("Ctrl+plus", boiling)
    x11.key("ctrl+0")
    x11.wait_for("the table at its size", lambda: t.tile_scale() == before, STEP_TIMEOUT)
    t.check("Ctrl+0", boiling)

    # At 140 % the tiles print their values: a recolour still reaches every tile.
    x11.key("ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus")
    x11.wait_for("the table at 140 %", lambda: t.tile_scale()[1] >= 1.39 * before[1], STEP_TIMEOUT)
    t.click("Show values", ("check box",))
    t.check("Show values at 140 %", boiling)
    t.click("Melting Point")
    t.check("Melting Point with values", melting)
    t.click("Show values", ("check box",))
    t.check("values cleared", melting)
    x11.key("ctrl+0")
    x11.wait_for("the table at its size again", lambda: t.tile_scale() == before, STEP_TIMEOUT)

    t.click("Default")
    t.check("Default", facts.default_colours())
    size = t.window()
    t.double_click_title_bar()
    x11.wait_for("the maximised window", lambda: t.window()[2] > size[2], STEP_TIMEOUT)
    t.check("maximised", facts.default_colours())
    t.click("Neutron #")
    t.check("Neutron # maximised", facts.mode_colours(rules.NEUTRONS))
    t.double_click_title_bar()
    x11.wait_for("the restored window", lambda: t.window()[2:] == size[2:], STEP_TIMEOUT)
    t.check("restored", facts.mode_colours(rules.NEUTRONS))


def at_once(t):
    """Clicks as a quick user does: at once when the window is there, before it is active;
    then in another language and, started again, in a real dark scheme."""
    facts = t.facts
    t.click("Melting Point")
    t.check("Melting Point at once", facts.mode_colours(rules.MELTING_POINT))
    t.click("dynamic")
    t.check("dynamic at once", facts.state_colours(0))
    t.click("back")
    t.check("back", facts.default_colours())
    t.choose_language("English", "Deutsch")
    t.check("language Deutsch", facts.default_colours())
    t.click("Schmelzpunkt")
    t.check("Schmelzpunkt", facts.mode_colours(rules.MELTING_POINT))
    t.click("Dichte")
    t.check("Dichte", facts.mode_colours(rules.DENSITY))
    t.click("Standard")
    t.check("Standard", facts.default_colours())


def dark_scheme_steps(t):
    facts = t.facts
    t.click("Melting Point")
    t.check("Melting Point in the dark scheme", facts.mode_colours(rules.MELTING_POINT))
    t.click("Boiling Point")
    t.check("Boiling Point in the dark scheme", facts.mode_colours(rules.BOILING_POINT))
    t.click("dynamic")
    t.check("dynamic in the dark scheme", facts.state_colours(0))
    t.click("back")
    t.check("back in the dark scheme", facts.default_colours())


SCENARIOS = {
    "at-once": at_once,
    "dark-scheme": dark_scheme_steps,
    "display-modes": display_modes,
    "temperature-and-timeline": temperature_and_timeline,
    "window-changes": window_changes,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("scenarios", nargs="+", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no DISPLAY: run this under tools/with-x11.sh --accessibility", file=sys.stderr)
        return 2
    program = os.path.abspath(args.program)
    facts = rules.Facts(args.source, args.data)
    failed = False
    for name in args.scenarios:
        folder = os.path.join(args.pictures, name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        print("scenario %s (pictures in %s)" % (name, folder))
        table = None
        try:
            table = Table(facts, program, folder, look="dark" if name == "dark-scheme" else None)
            SCENARIOS[name](table)
        except (StepFailed, x11.ScreenError) as error:
            print("FAIL %s: %s" % (name, error))
            print("     the pictures of every step are in %s" % folder)
            failed = True
        finally:
            if table:
                table.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
