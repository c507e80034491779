"""Shared look of every generated page in the data folder.

Pages are single-byte text: Windows-1252 (Windows-1250 for Czech help pages).
Characters the code page cannot hold are written as numeric character references.
The markup sticks to what QTextBrowser renders well: headings, paragraphs, tables
with cellpadding, bgcolor attributes and a small style sheet. No scripts and no
remote resources.
"""

import html

STYLE = """
body { font-family: 'DejaVu Sans', sans-serif; font-size: 10pt; color: #202020; background-color: #ffffff; }
h1 { font-size: 16pt; color: #203a60; margin-bottom: 2px; }
h2 { font-size: 12pt; color: #203a60; margin-top: 14px; margin-bottom: 4px; }
h3 { font-size: 10pt; color: #203a60; margin-top: 10px; margin-bottom: 2px; }
p { margin-top: 4px; margin-bottom: 6px; }
a { color: #1a56b0; text-decoration: none; }
table.props td { padding: 2px 6px; }
table.iso td { padding: 2px 3px; }
th { background-color: #e4e9f2; text-align: left; padding: 2px 6px; }
.small { font-size: 8pt; color: #555555; }
.nav { font-size: 9pt; }
"""


def escape(text):
    """Escapes text for use in element content or attribute values."""
    return html.escape(text, quote=True)


def page(title, body, accent="#dfe7f5", encoding="cp1252"):
    """Returns the bytes of a whole page.

    title: plain text for <title> and the heading band.
    body: HTML of the page body (already escaped by the caller).
    accent: background colour of the heading band (for element pages the colour
            of the element's category).
    """
    charset = "windows-1252" if encoding == "cp1252" else "windows-1250"
    text = (
        "<html>\r\n<head>\r\n"
        f'<meta http-equiv="Content-Type" content="text/html; charset={charset}">\r\n'
        f"<title>{escape(title)}</title>\r\n"
        f"<style>{STYLE}</style>\r\n"
        "</head>\r\n<body>\r\n"
        f'<table width="100%" cellpadding="6" cellspacing="0"><tr><td bgcolor="{accent}">'
        f"<h1>{escape(title)}</h1></td></tr></table>\r\n"
        f"{body}\r\n"
        "</body>\r\n</html>\r\n"
    )
    return text.encode(encoding, errors="xmlcharrefreplace")
