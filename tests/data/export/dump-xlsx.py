#!/usr/bin/python3
"""Prints a workbook as openpyxl reads it, as JSON: per sheet its name, auto-filter range, embedded
picture count (and their anchors), row heights, column widths and every non-empty cell with its
value, type, hyperlink, fill, border and alignment."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for ws in book.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            fill = c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type == "solid" else None
            if c.value is None and c.hyperlink is None and fill is None:
                continue
            cells[c.coordinate] = {
                "value": c.value,
                "type": c.data_type,
                "link": c.hyperlink.target if c.hyperlink is not None else None,
                "fill": fill,
                "border": c.border.left.style if c.border is not None else None,
                "valign": c.alignment.vertical,
                "wrap": bool(c.alignment.wrap_text),
            }
    images = []
    for img in ws._images:
        anchor = img.anchor._from
        images.append({"col": anchor.col, "row": anchor.row, "width": img.width, "height": img.height})
    sheets.append({
        "name": ws.title,
        "filter": ws.auto_filter.ref,
        "images": images,
        "heights": {str(k): v.height for k, v in ws.row_dimensions.items() if v.height is not None},
        "widths": {k: v.width for k, v in ws.column_dimensions.items()},
        "cells": cells,
    })
json.dump({"sheets": sheets}, sys.stdout, default=str)
