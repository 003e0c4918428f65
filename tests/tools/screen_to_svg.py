#!/usr/bin/env python3
"""Turns a terminal screen captured with its colours (tmux capture-pane -e -p) into an SVG
picture: monospace text on a dark background, in the screen's colours and attributes.

    screen_to_svg.py SCREEN_FILE SVG_FILE

Only the standard library: the output is the same wherever it is made, so that a test can
compare it with a committed picture.
"""

import re
import sys
from xml.sax.saxutils import escape

CELL_WIDTH = 8.4  # a monospace character at 14 px
LINE_HEIGHT = 18
FONT_SIZE = 14
PADDING = 10
BACKGROUND = "#1e2127"
FOREGROUND = "#d7dae0"
# The terminal's eight colours, then their bright forms.
PALETTE = ["#3f4451", "#e06c75", "#98c379", "#e5c07b", "#61afef", "#c678dd", "#56b6c2",
           "#d7dae0", "#5c6370", "#ff7b86", "#b1e18b", "#efd089", "#67cdff", "#e48bff",
           "#63d4e0", "#ffffff"]

ESCAPE = re.compile(r"\x1b\[([0-9;]*)m")


class Style:
    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground = None
        self.background = None
        self.bold = False
        self.dim = False
        self.reverse = False

    def key(self):
        return (self.foreground, self.background, self.bold, self.dim, self.reverse)

    def apply(self, parameters):
        codes = [int(code) if code else 0 for code in parameters.split(";")] or [0]
        index = 0
        while index < len(codes):
            code = codes[index]
            if code == 0:
                self.reset()
            elif code == 1:
                self.bold = True
            elif code == 2:
                self.dim = True
            elif code == 22:
                self.bold = self.dim = False
            elif code == 7:
                self.reverse = True
            elif code == 27:
                self.reverse = False
            elif 30 <= code <= 37:
                self.foreground = PALETTE[code - 30]
            elif 90 <= code <= 97:
                self.foreground = PALETTE[code - 90 + 8]
            elif code == 39:
                self.foreground = None
            elif 40 <= code <= 47:
                self.background = PALETTE[code - 40]
            elif 100 <= code <= 107:
                self.background = PALETTE[code - 100 + 8]
            elif code == 49:
                self.background = None
            elif code in (38, 48) and index + 2 < len(codes) and codes[index + 1] == 5:
                colour = PALETTE[codes[index + 2]] if codes[index + 2] < 16 else FOREGROUND
                if code == 38:
                    self.foreground = colour
                else:
                    self.background = colour
                index += 2
            index += 1


def runs_of(line, style):
    """The line as (column, text, style key) runs of one style each."""
    runs = []
    column = 0
    position = 0
    for match in list(ESCAPE.finditer(line)) + [None]:
        end = match.start() if match else len(line)
        text = ESCAPE.sub("", line[position:end])
        text = "".join(c for c in text if c >= " ")
        if text:
            runs.append((column, text, style.key()))
            column += len(text)
        if match:
            style.apply(match.group(1))
            position = match.end()
    return runs, column


def svg_of(screen):
    lines = screen.rstrip("\n").split("\n")
    style = Style()
    rows = [runs_of(line, style) for line in lines]
    columns = max([80] + [width for _, width in rows])
    width = 2 * PADDING + columns * CELL_WIDTH
    height = 2 * PADDING + len(rows) * LINE_HEIGHT
    out = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%.0f" height="%d" '
        'viewBox="0 0 %.0f %d">' % (width, height, width, height),
        '<rect width="100%%" height="100%%" rx="6" fill="%s"/>' % BACKGROUND,
        '<g font-family="DejaVu Sans Mono, Menlo, Consolas, monospace" font-size="%d" '
        'xml:space="preserve">' % FONT_SIZE,
    ]
    for row, (runs, _) in enumerate(rows):
        top = PADDING + row * LINE_HEIGHT
        for column, text, (foreground, background, bold, dim, reverse) in runs:
            fill = foreground or FOREGROUND
            back = background
            if reverse:
                fill, back = back or BACKGROUND, fill
            x = PADDING + column * CELL_WIDTH
            if back:
                out.append('<rect x="%.1f" y="%d" width="%.1f" height="%d" fill="%s"/>'
                           % (x, top, len(text) * CELL_WIDTH, LINE_HEIGHT, back))
            if not text.strip():
                continue
            attributes = ' fill="%s"' % fill
            if bold:
                attributes += ' font-weight="bold"'
            if dim:
                attributes += ' opacity="0.6"'
            out.append('<text x="%.1f" y="%d" textLength="%.1f"%s>%s</text>'
                       % (x, top + 14, len(text) * CELL_WIDTH, attributes, escape(text)))
    out.append("</g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: screen_to_svg.py SCREEN_FILE SVG_FILE")
    with open(sys.argv[1], encoding="utf-8", errors="replace") as screen:
        picture = svg_of(screen.read())
    with open(sys.argv[2], "w", encoding="utf-8") as svg:
        svg.write(picture)


if __name__ == "__main__":
    main()
