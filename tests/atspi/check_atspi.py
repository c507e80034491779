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
    from gi.repository import GLib
except ImportError:
    print("pyatspi is missing (Debian package python3-pyatspi)")
    sys.exit(77)

APP_NAMES = ("periodic-table-mini", "Periodic Table (mini)")
# Roles a control that takes the keyboard may have.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_CHART, pyatspi.ROLE_IMAGE, pyatspi.ROLE_LINK,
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
        # Events (focus changes) reach their listeners while the main context turns.
        while GLib.MainContext.default().iteration(False):
            pass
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
    # A table's cells are read through its table interface, not walked.
    if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE) and node.childCount > 50:
        return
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
    legend = named(frame, pyatspi.ROLE_LINK, "Legend")
    if check(legend is not None, "the table's legend is a link named Legend"):
        check(legend.getState().contains(pyatspi.STATE_FOCUSABLE), "the legend link takes the keyboard")
        check(press(legend), "the legend link has a press action")
        check(poll(lambda: page_text(frame).lstrip().startswith("Legend")), "pressing the legend link opens its page")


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


def check_isotopes(frame, pid):
    """The chart of the nuclides: the nuclide the search finds is heard as the focused item of the
    chart, and so is each one an arrow key moves to."""
    if not check(select_tab(frame, 5), "the isotopes tab can be chosen"):
        return
    entry = poll(lambda: named(frame, pyatspi.ROLE_TEXT, "Find a nuclide"))
    if not check(entry is not None, "the nuclide search field is named"):
        return
    heard = []

    def focused(event):
        if event.detail1 == 1 and event.source is not None:
            heard.append((event.source.getRole(), event.source.name))

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    focus_window(pid)
    entry.queryComponent().grabFocus()
    entry.queryEditableText().setTextContents("C-14")
    keys("Return")
    carbon = (pyatspi.ROLE_LIST_ITEM, "carbon-14: 5,730 years, \u03b2\u2212")
    check(poll(lambda: carbon in heard, 10), "the nuclide found is heard, heard %r" % heard)
    keys("Right")
    check(poll(lambda: any(role == pyatspi.ROLE_LIST_ITEM and name.startswith("carbon-15: ")
                           for role, name in heard), 10),
          "the arrow key's nuclide is heard, heard %r" % heard)
    pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")
    chart = named(frame, pyatspi.ROLE_LIST, "Chart of the nuclides")
    check(chart is not None and chart.childCount == 1, "the chart is a list named Chart of the nuclides")
    legend = poll(lambda: next((node for node in walk(frame) if node.getRole() == pyatspi.ROLE_LABEL
                                and node.name.startswith("Half-life:")), None))
    check(legend is not None, "the legend is read as text")


def check_molar_mass(frame):
    if not check(select_tab(frame, 6), "the molar mass tab can be chosen"):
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


def check_graph(frame):
    if not check(select_tab(frame, 1), "the graph tab can be chosen"):
        return
    chart = poll(lambda: next((node for node in walk(frame) if node.getRole() == pyatspi.ROLE_TABLE
                               and node.name.startswith("Melting Point") and showing(node)), None))
    if not check(chart is not None, "the graph is a table named after what it charts"):
        return
    table = chart.queryTable()
    check(table.nRows >= 100 and table.nColumns == 2, "the chart's table has a row per bar, %d" % table.nRows)
    first = table.getAccessibleAt(0, 0).name
    value = table.getAccessibleAt(0, 1).name
    check(first.startswith("1 ") and "(H)" in first and value.endswith(" K"),
          "the first row reads hydrogen and its melting point, heard %r, %r" % (first, value))


# The program is driven as a keyboard user drives it, with real key presses (XTest).
def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(names), check=False)


def focus_window(pid):
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "Periodic",
                    "windowactivate", "--sync"], check=False, timeout=20)


LANGUAGE_MENU = ["English", "Francais", "Deutsch", "Italiano", "Espanol", "Svenska", "Nederlands", "Portuguese",
                 "Czech"]


def check_language_menu(frame, button):
    """The open language menu is in the tree, named, with its nine items named, just under (or
    over) its button and on the screen."""
    def menu():
        for node in walk(frame):
            if node.getRole() in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU) and showing(node):
                return node
        return None
    found = poll(menu, 5)
    if not check(found is not None, "the open language menu is in the accessible tree"):
        return
    check(spoken_name(found) == "Language", "the language menu is named Language, not %r" % spoken_name(found))
    items = [spoken_name(item) for item in found if item is not None and item.getRole() == pyatspi.ROLE_MENU_ITEM]
    check(items == LANGUAGE_MENU, "the menu's items are the nine languages in order, not %r" % items)
    where = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    at = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    width, height = (int(n) for n in os.environ.get("PT_X11_SCREEN", "1280x1024").split("x"))
    on_screen = where.x >= 0 and where.y >= 0 and where.x + where.width <= width and where.y + where.height <= height
    under_or_over = abs(where.y - (at.y + at.height)) <= 4 or abs(where.y + where.height - at.y) <= 4
    overlapping = where.x <= at.x + at.width and where.x + where.width >= at.x
    check(on_screen and under_or_over and overlapping,
          "the menu opens at its button, on the screen: menu %r, button %r" %
          ((where.x, where.y, where.width, where.height), (at.x, at.y, at.width, at.height)))


def choose_german(frame, pid):
    """Chooses German from the language button's menu with the keyboard: the focus on the button,
    Space opens the menu, Down three times (English, French, German), Return. What the focus
    events named on the way, as (role, name)."""
    button = named(frame, pyatspi.ROLE_PUSH_BUTTON, "English")
    if not check(button is not None, "the language button is named English"):
        return []
    heard = []

    def focused(event):
        if event.detail1 == 1 and event.source is not None:
            heard.append((event.source.getRole(), event.source.name))

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    focus_window(pid)
    button.queryComponent().grabFocus()
    poll(lambda: (pyatspi.ROLE_PUSH_BUTTON, "English") in heard, 10)
    heard.clear()
    keys("space")
    # The open menu is heard through the focus of its items: the first Down reaches English. A
    # Down before the menu is shown goes nowhere; it is pressed again until English is heard.
    opened = False
    for _ in range(5):
        keys("Down")
        opened = poll(lambda: (pyatspi.ROLE_MENU_ITEM, "English") in heard, 2)
        if opened:
            break
    if check(opened, "the language menu opens from the keyboard, heard %r" % heard):
        check_language_menu(frame, button)
        keys("Down", "Down")
        check(poll(lambda: (pyatspi.ROLE_MENU_ITEM, "Deutsch") in heard, 5), "the menu item Deutsch is heard")
        keys("Return")
    check(poll(lambda: named(frame, pyatspi.ROLE_PUSH_BUTTON, "Deutsch")), "the language button is renamed Deutsch")
    poll(lambda: (pyatspi.ROLE_PUSH_BUTTON, "Deutsch") in heard, 5)
    pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")
    return heard


def check_language_change(frame, pid):
    events = choose_german(frame, pid)
    # What the focus named once the menu was left.
    items = [i for i, (role, _) in enumerate(events) if role == pyatspi.ROLE_MENU_ITEM]
    after = events[items[-1] + 1:] if items else events
    heard = [name for role, name in after if role == pyatspi.ROLE_PUSH_BUTTON]
    check("English" not in heard, "after the menu the focus is never heard on English, heard %r" % heard)
    check(heard and heard[-1] == "Deutsch", "the focus comes back to the button named Deutsch, heard %r" % heard)
    check(poll(lambda: named(frame, pyatspi.ROLE_TEXT, "Seite")), "the page view is named Seite")
    check(poll(lambda: named(frame, pyatspi.ROLE_PUSH_BUTTON, "nach Name")), "the index buttons are German")
    select_tab(frame, 0)
    check(poll(lambda: named(frame, pyatspi.ROLE_PUSH_BUTTON, "Eisen (Fe)")),
          "in German the tile of iron is Eisen (Fe)")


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
            step(frame, process.pid)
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
        steps = [lambda frame, pid: check(frame.getRole() == pyatspi.ROLE_FRAME, "the main window is a frame"),
                 lambda frame, pid: check_tiles(frame), lambda frame, pid: check_controls(frame, 7),
                 check_isotopes, lambda frame, pid: check_molar_mass(frame), lambda frame, pid: check_graph(frame),
                 check_language_change]
        status = run(program, home, steps)
        if status:
            return status
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
