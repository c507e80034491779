#!/usr/bin/python3
"""Reads the program's accessible tree through AT-SPI as a screen reader does.

Run under tools/with-x11.sh --accessibility with Debian's python3 (pyatspi):
    check_atspi.py PROGRAM
Starts PROGRAM with a fresh home and configuration folder, waits for its window on the
accessibility bus, and checks what a reader hears. Exit status 0 when every check holds, 1 when
one fails, 77 when AT-SPI cannot be reached here.
"""
import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi is missing (Debian package python3-pyatspi)")
    sys.exit(77)

APP_NAMES = ("periodic-table-mini", "Periodic Table (mini)")
# Roles a control that takes the keyboard may have.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_CHART, pyatspi.ROLE_IMAGE,
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message)
    return condition


def poll(find, seconds=20.0):
    """The first true value find() gives within seconds, or None."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = find()
        except Exception:  # the tree changes under the reader
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def spoken_name(node):
    """The name a reader speaks: the object's own, or that of the label it is labelled by."""
    if node.name and node.name.strip():
        return node.name.strip()
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                name = relation.getTarget(i).name
                if name and name.strip():
                    return name.strip()
    return ""


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name in APP_NAMES:
            for window in app:
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME and showing(window):
                    return window
    return None


def named(frame, role, name):
    for node in walk(frame):
        if node.getRole() == role and node.name == name and showing(node):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "switch"):
            action.doAction(i)
            return True
    return False


def action_by_index(node):
    action = node.queryAction()
    if action.nActions > 0:
        action.doAction(0)
        return True
    return False


def select_tab(frame, index):
    for node in walk(frame):
        if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST and showing(node):
            tabs = [child for child in node if child is not None and child.getRole() == pyatspi.ROLE_PAGE_TAB]
            if index < len(tabs):
                return press(tabs[index]) or action_by_index(tabs[index])
            return False
    return False


def page_text(frame):
    for node in walk(frame):
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_FRAME) and node.name == "Page":
            return text_of(node)
    return ""


def check_tiles(frame):
    tiles = [node for node in walk(frame)
             if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.endswith(")") and " (" in node.name]
    check(len(tiles) >= 118, "118 tiles as named push buttons, found %d" % len(tiles))
    iron = named(frame, pyatspi.ROLE_PUSH_BUTTON, "Iron (Fe)")
    if check(iron is not None, "the tile of iron is a push button named Iron (Fe)"):
        check(press(iron), "the tile of iron has a press action")
        check(poll(lambda: "Fe" in page_text(frame) and "26" in page_text(frame)),
              "pressing the tile of iron opens its page")
        text = page_text(frame)
        check(not any(mark in text for mark in ("\ufdd0", "\ufdd1", "\u2029")),
              "the page text holds no marks of the document's structure")


def check_controls(frame, pages):
    for index in range(pages):
        select_tab(frame, index)
        time.sleep(0.3)
        for node in walk(frame):
            states = node.getState()
            if not (states.contains(pyatspi.STATE_FOCUSABLE) and showing(node)):
                continue
            role = node.getRole()
            if role in (pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL,
                        pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_MENU_ITEM):
                continue
            where = "page %d: %s %r (%s)" % (index, node.getRoleName(), spoken_name(node),
                                             node.parent.getRoleName() if node.parent else "")
            # The page control hands the keyboard to its tabs.
            holds_tabs = role == pyatspi.ROLE_FILLER and any(
                child is not None and child.getRole() == pyatspi.ROLE_PAGE_TAB_LIST for child in node)
            check(role in CONTROL_ROLES or holds_tabs, where + " is a role that fits a control")
            check(spoken_name(node) != "" and spoken_name(node) != "..", where + " is named")


def check_molar_mass(frame):
    if not check(select_tab(frame, 5), "the molar mass tab can be chosen"):
        return
    entry = poll(lambda: named(frame, pyatspi.ROLE_TEXT, "Chemical formula"))
    if not check(entry is not None, "the formula entry is named"):
        return
    editable = entry.queryEditableText()
    editable.setTextContents("CuSO4*5H2O")
    button = named(frame, pyatspi.ROLE_PUSH_BUTTON, "Calculate molar mass")
    if check(button is not None, "the calculate button is named"):
        press(button)
    result = poll(lambda: next((node for node in walk(frame) if node.getRole() == pyatspi.ROLE_LABEL
                                and node.name.endswith(" g/mol")), None))
    check(result is not None and result.name == "249.677 g/mol",
          "the molar mass is read as 249.677 g/mol, heard %r" % (result.name if result else None))
    editable.setTextContents("K4[Fe(CN)6")
    press(button)
    message = poll(lambda: next((node for node in walk(frame) if node.getRole() == pyatspi.ROLE_LABEL
                                 and "bracket" in node.name), None))
    check(message is not None, "the error message is read as text")


def check_german(frame):
    check(poll(lambda: named(frame, pyatspi.ROLE_PUSH_BUTTON, "Eisen (Fe)")), "in German the tile of iron is Eisen (Fe)")
    check(poll(lambda: named(frame, pyatspi.ROLE_PUSH_BUTTON, "Deutsch")), "the language button is named Deutsch")
    check(poll(lambda: named(frame, pyatspi.ROLE_TEXT, "Seite")), "the page view is named Seite")


def run(program, home, checks):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), LANG="C.UTF-8",
               QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env)
    try:
        frame = poll(find_app, 60)
        if frame is None:
            print("the program's window never reached the accessibility bus")
            return 77 if process.poll() is None else 1
        for step in checks:
            step(frame)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
    return 0


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as home:
        first = [lambda frame: check(frame.getRole() == pyatspi.ROLE_FRAME, "the main window is a frame"),
                 check_tiles, lambda frame: check_controls(frame, 6), check_molar_mass]
        status = run(program, home, first)
        if status:
            return status
        # The language chosen in the settings (German) names everything on the bus.
        os.makedirs(os.path.join(home, "config"), exist_ok=True)
        with open(os.path.join(home, "config", "vexa_mini.ini"), "w", encoding="ascii") as settings:
            settings.write("[Main]\r\nLanguage=3\r\n")
        status = run(program, home, [check_german])
        if status:
            return status
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
