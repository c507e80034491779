"""The folders of the source tree the tools read: the checkout's root, content/ and tools/."""

import os

PACKAGE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(PACKAGE)
ROOT = os.path.dirname(TOOLS)
CONTENT = os.path.join(ROOT, "content")
