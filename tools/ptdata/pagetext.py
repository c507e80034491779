"""Reading and rendering of the page sources under content/.

A source file holds one or more entries. An entry starts with a line
    @ key | Title
followed by optional field lines "name: value" (only the field names a page
kind asks for are taken as fields, and only before the first text line) and
then the text of the page in a small markup:

    blank line          ends a paragraph, list or table
    ## Heading          a sub-heading (### for a smaller one)
    - item              a bulleted list item
    | a | b | c         a table row; the first row of a table is its header row;
                        a cell holding only {#RRGGBB} is a colour swatch, one
                        holding only {picture:path.png} shows that picture
    [label](target)     a link; see link_href() for the targets
    **bold**            bold text
    # comment           a line starting with '#' and a blank is ignored

Link targets: g:small_title (glossary), b:small_title (biography), e:Z
(element page), i:Z (isotope page), a:Z (allotrope page), h:page (help page),
idx:name (index page data/idx_name.htm, idx:main for the start page) and the
program's link commands ("electron:26", "dm:1", "graph:00:07", ...), which are
written into the page unchanged.
"""

import html
import re

COMMAND_PREFIXES = ("electron:", "atomicradius:", "flash:", "dm:", "temp:",
                    "graph:", "ion:", "check:")


class SourceError(Exception):
    pass


def read_entries(path, field_names=()):
    """Returns a list of dicts: key, title, fields (dict), text (list of lines)."""
    entries = []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip()
            if line.startswith("# ") or line == "#":
                continue
            if line.startswith("@ "):
                head = line[2:]
                if "|" not in head:
                    raise SourceError(f"{path}:{number}: entry line needs 'key | Title'")
                key, title = (part.strip() for part in head.split("|", 1))
                current = {"key": key, "title": title, "fields": {}, "text": [],
                           "where": f"{path}:{number}"}
                entries.append(current)
                continue
            if current is None:
                if line:
                    raise SourceError(f"{path}:{number}: text before the first entry")
                continue
            if not current["text"] and ":" in line:
                name, value = line.split(":", 1)
                if name.strip() in field_names:
                    current["fields"][name.strip()] = value.strip()
                    continue
            if not current["text"] and not line:
                continue
            current["text"].append(line)
    for entry in entries:
        while entry["text"] and not entry["text"][-1]:
            entry["text"].pop()
    return entries


class Linker:
    """Turns link targets into relative hrefs and checks them.

    base: path of the folder of the page being written, relative to the data
    folder, e.g. "glossary", "help/uk" or "" for the top.
    """

    def __init__(self, base, known):
        self.base = base
        self.known = known  # dict kind -> set of keys that have pages

    def up(self):
        depth = len([p for p in self.base.split("/") if p])
        return "../" * depth

    def href(self, target):
        if target.startswith(COMMAND_PREFIXES):
            return target
        if ":" not in target:
            raise SourceError(f"unknown link target '{target}'")
        kind, key = target.split(":", 1)
        if kind in ("e", "i", "a"):
            if not key.isdigit() or not 1 <= int(key) <= 118:
                raise SourceError(f"bad atomic number in link '{target}'")
        folder = {"g": "glossary", "b": "biography", "e": "elements",
                  "i": "isotope", "a": "allotrope"}.get(kind)
        if kind in ("g", "b", "a"):
            if key not in self.known[kind]:
                raise SourceError(f"link to a page that does not exist: '{target}'")
        if folder:
            path = f"{folder}/{key}.htm"
        elif kind == "h":
            path = f"{self.base}/{key}.htm" if self.base.startswith("help/") else f"help/uk/{key}.htm"
            if key not in self.known["h"]:
                raise SourceError(f"link to an unknown help page: '{target}'")
        elif kind == "idx":
            path = "idx_main_mini.htm" if key == "main" else f"idx_{key}.htm"
        else:
            raise SourceError(f"unknown link target '{target}'")
        if self.base and path.startswith(self.base + "/"):
            return path[len(self.base) + 1:]
        return self.up() + path


LINK = re.compile(r"\[([^\]]+)\]\(([^)\s]+)\)")
BOLD = re.compile(r"\*\*(.+?)\*\*")


def inline(text, linker):
    """Renders one line or paragraph of marked-up text to HTML."""
    out = []
    pos = 0
    for m in LINK.finditer(text):
        out.append(_plain(text[pos:m.start()]))
        href = linker.href(m.group(2))
        out.append(f'<a href="{html.escape(href, quote=True)}">{_plain(m.group(1))}</a>')
        pos = m.end()
    out.append(_plain(text[pos:]))
    return "".join(out)


def _plain(text):
    escaped = html.escape(text, quote=False)
    return BOLD.sub(r"<b>\1</b>", escaped)


def render(lines, linker):
    """Renders the text lines of an entry to HTML blocks."""
    blocks = []
    para, items, rows = [], [], []

    def flush():
        if para:
            blocks.append("<p>" + inline(" ".join(para), linker) + "</p>")
            para.clear()
        if items:
            blocks.append("<ul>\r\n" + "\r\n".join(
                f"<li>{inline(item, linker)}</li>" for item in items) + "\r\n</ul>")
            items.clear()
        if rows:
            wide = ' width="100%"' if max(len(r) for r in rows) >= 3 else ""
            out = [f'<table class="props"{wide} cellspacing="0" cellpadding="2" border="0">']
            for n, cells in enumerate(rows):
                tag = "th" if n == 0 else "td"
                shade = ' bgcolor="#f3f5fa"' if n and n % 2 == 0 else ""
                out.append(f"<tr{shade}>" + "".join(
                    _cell(tag, c, linker) for c in cells) + "</tr>")
            out.append("</table>")
            blocks.append("\r\n".join(out))
            rows.clear()

    for line in lines:
        if not line.strip():
            flush()
        elif line.startswith("## ") or line.startswith("### "):
            flush()
            level = 3 if line.startswith("### ") else 2
            blocks.append(f"<h{level}>{inline(line[level + 1:].strip(), linker)}</h{level}>")
        elif line.startswith("- "):
            if para or rows:
                flush()
            items.append(line[2:].strip())
        elif line.startswith("|"):
            if para or items:
                flush()
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            rows.append(cells)
        elif line.startswith("  ") and items:
            items[-1] += " " + line.strip()
        else:
            if items or rows:
                flush()
            para.append(line.strip())
    flush()
    return "\r\n".join(blocks)


SWATCH = re.compile(r"\{(#[0-9A-Fa-f]{6})\}")
PICTURE = re.compile(r"\{picture:([\w/.-]+\.png)\}")
# The size a picture of a table cell is shown at; the files hold twice the pixels.
PICTURE_SIZE = 96


def _cell(tag, text, linker):
    swatch = SWATCH.fullmatch(text)
    if swatch:
        return f'<{tag} bgcolor="{swatch.group(1)}">&nbsp;&nbsp;&nbsp;</{tag}>'
    picture = PICTURE.fullmatch(text)
    if picture:
        return (f'<{tag}><img src="{html.escape(picture.group(1), quote=True)}" '
                f'width="{PICTURE_SIZE}" height="{PICTURE_SIZE}" alt=""></{tag}>')
    # a number and the unit or word after it stay on one line ("2.46 g/cm3", "12 atoms")
    cell = _NUMBER_SPACE.sub("&nbsp;", inline(text, linker))
    return f"<{tag}>{cell}</{tag}>"


_NUMBER_SPACE = re.compile(r"(?<=\d) (?=[^\W\d_]|[\u00b0%\u00b5\u2103])")


def link_targets(lines):
    """All link targets named in the text lines."""
    return [m.group(2) for line in lines for m in LINK.finditer(line)]
