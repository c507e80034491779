"""The real X server as a user meets it: pictures read back from the server (xwd of the root
window), input through XTest (xdotool), and the program's controls found through the accessible
tree (AT-SPI, pyatspi), which also says where each control stands on the screen.

Needs DISPLAY and an AT-SPI bus (tools/with-x11.sh --accessibility), xwd, xdotool and ImageMagick's
convert. Runs under /usr/bin/python3, whose pyatspi module Debian's python3-pyatspi provides.
"""

import collections
import os
import struct
import subprocess
import time

import pyatspi


class ScreenError(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Pictures of the screen.


class Picture:
    """The root window's pixels as the X server holds them, from an xwd dump."""

    def __init__(self, dump):
        self.dump = dump
        header = struct.unpack(">25I", dump[:100])
        header_size, _version, pixmap_format, _depth, self.width, self.height = header[:6]
        byte_order, bits_per_pixel, self.bytes_per_line = header[7], header[11], header[12]
        red_mask, green_mask, blue_mask, colour_count = header[14], header[15], header[16], header[19]
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise ScreenError("xwd gave a picture of %d bits per pixel in format %d; a true-colour screen is needed"
                              % (bits_per_pixel, pixmap_format))
        self.bytes_per_pixel = bits_per_pixel // 8
        self.offset = header_size + 12 * colour_count
        self.byte_order = "little" if byte_order == 0 else "big"
        self.shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in (red_mask, green_mask, blue_mask)]

    def pixel(self, x, y):
        at = self.offset + y * self.bytes_per_line + self.bytes_per_pixel * x
        value = int.from_bytes(self.dump[at:at + self.bytes_per_pixel], self.byte_order)
        return tuple((value & mask) >> shift for mask, shift in self.shifts)

    def dominant(self, box):
        """The most frequent colour in box (x, y, width, height), clipped to the picture: the
        background of a box that text or anti-aliasing crosses only in part."""
        x0, y0, w, h = box
        counts = collections.Counter()
        for y in range(max(0, y0), min(self.height, y0 + h)):
            for x in range(max(0, x0), min(self.width, x0 + w)):
                counts[self.pixel(x, y)] += 1
        if not counts:
            raise ScreenError("the box %s lies outside the screen" % (box,))
        return counts.most_common(1)[0][0]

    def save(self, path, marks=()):
        """Writes the picture as PNG; each mark, a box (x, y, width, height), is outlined in red."""
        dump_path = path + ".xwd"
        with open(dump_path, "wb") as f:
            f.write(self.dump)
        command = ["convert", "xwd:" + dump_path]
        if marks:
            command += ["-fill", "none", "-stroke", "red", "-strokewidth", "2"]
            for x, y, w, h in marks:
                command += ["-draw", "rectangle %d,%d %d,%d" % (x - 2, y - 2, x + w + 1, y + h + 1)]
        subprocess.run(command + [path], check=True)
        os.remove(dump_path)


def region(picture, box):
    x0, y0, w, h = box
    return [picture.pixel(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]


def wait_for_change(box, act, timeout):
    """Does act and waits until the screen changes in box: something opened there."""
    before = region(take_picture(), box)
    act()
    wait_for("a change on the screen at %s" % (box,), lambda: region(take_picture(), box) != before, timeout)


def take_picture():
    return Picture(subprocess.run(["xwd", "-root", "-silent"], check=True, stdout=subprocess.PIPE).stdout)


# ---------------------------------------------------------------------------------------------
# Input, through XTest.


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def click(x, y, count=1):
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", "--repeat", count, "--delay", 80, 1)


def click_centre(extents, count=1):
    x, y, w, h = extents
    click(x + w // 2, y + h // 2, count)


def key(*keys):
    xdotool("key", "--delay", 60, *keys)


def type_text(text):
    xdotool("type", "--delay", 40, text)


def park_pointer():
    """Moves the pointer off every window, where it opens no tool tip and hovers over nothing."""
    xdotool("mousemove", "--sync", 0, 0)


def wait_for(what, probe, timeout):
    """Calls probe until it gives something other than None or False, or timeout seconds pass. A
    probe that fails (the accessible tree changing under it) is tried again."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = probe()
        except (ScreenError, subprocess.CalledProcessError):
            raise
        except Exception as error:  # pyatspi's D-Bus errors have no common class
            result, last_error = None, error
        if result:
            return result
        if time.monotonic() > deadline:
            reason = " (last error: %s)" % last_error if last_error else ""
            raise ScreenError("timed out after %g s waiting for %s%s" % (timeout, what, reason))
        time.sleep(0.1)


# ---------------------------------------------------------------------------------------------
# The program's controls, through the accessible tree.


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def is_showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class Application:
    """One running program in the accessible tree."""

    def __init__(self, name, timeout=30):
        self.name = name
        self.root = wait_for("the program '%s' in the accessible tree" % name, self._find_root, timeout)

    def _find_root(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == self.name:
                return child
        return None

    def nodes(self, skip=lambda node: False):
        """Every showing node, depth first; a node that skip() names is given but not entered."""
        pending = [self.root]
        while pending:
            node = pending.pop()
            try:
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except Exception:  # a node that went away while the tree was read
                continue
            for child in reversed(children):
                if child is None:
                    continue
                try:
                    if not is_showing(child):
                        continue
                except Exception:
                    continue
                yield child
                try:
                    enter = not skip(child)
                except Exception:
                    continue
                if enter:
                    pending.append(child)

    def find(self, role, name, timeout=10, skip=lambda node: False):
        """The showing control of role (an AT-SPI role name, "push button") called name."""

        def probe():
            for node in self.nodes(skip):
                try:
                    if node.getRoleName() == role and node.name == name:
                        return node
                except Exception:
                    continue
            return None

        return wait_for("a showing %s '%s'" % (role, name), probe, timeout)
