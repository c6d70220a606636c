#!/usr/bin/python3
"""Parses an HTML file with Python's HTML parser and prints, as JSON, the rows of its tables (the
text of each cell), every link and picture address, and the nesting errors found (an end tag that
closes something else than the element open, elements left open)."""
import json
import sys
from html.parser import HTMLParser

VOID = {"br", "img", "meta", "link", "hr", "input"}


class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.errors, self.rows, self.links, self.images = [], [], [], [], []
        self.cell = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "img":
            self.images.append(attrs.get("src"))
        if tag in VOID:
            return
        self.stack.append(tag)
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""
        elif tag == "a":
            self.links.append(attrs.get("href"))

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.errors.append("</%s> while %s is open" % (tag, self.stack[-1] if self.stack else "nothing"))
            return
        self.stack.pop()
        if tag in ("td", "th"):
            if "tr" in self.stack:  # a cell outside any row (the basket link) is no table cell
                self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


reader = Reader()
with open(sys.argv[1], encoding="utf-8") as f:
    reader.feed(f.read())
reader.close()
if reader.stack:
    reader.errors.append("left open: " + " ".join(reader.stack))
json.dump({"errors": reader.errors, "rows": reader.rows, "links": reader.links, "images": reader.images},
          sys.stdout)
