#!/usr/bin/env python3
"""Checks one of suite-bench's SVG charts as XML: an <svg> root with a size,
an x and a y axis (each with its line and a label), and one line per series
(each a path through its points) or one bar per label.

  check_svg.py FILE lines NAME...   a log-log chart of these series
  check_svg.py FILE bars COUNT      a bar chart of COUNT bars

Prints each problem found and exits with 1 when there is one."""
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
problems = []


def expect(condition, what):
    if not condition:
        problems.append(what)


def main(path, kind, *rest):
    root = ET.parse(path).getroot()
    expect(root.tag == SVG + "svg", f"root {root.tag}")
    expect(float(root.get("width", 0)) > 0 and float(root.get("height", 0)) > 0, "no size")
    for axis in ("x", "y"):
        groups = [g for g in root.iter(SVG + "g") if g.get("class") == "axis " + axis]
        expect(len(groups) == 1, f"{len(groups)} {axis} axes")
        if groups:
            expect(groups[0].find(SVG + "line") is not None, f"the {axis} axis has no line")
            labels = ["".join(t.itertext()) for t in groups[0].iter(SVG + "text")]
            expect(any(labels), f"the {axis} axis has no label")
    if kind == "lines":
        paths = [p for p in root.iter(SVG + "path") if p.get("class") == "series"]
        expect([p.get("data-name") for p in paths] == list(rest), f"series {[p.get('data-name') for p in paths]}")
        for p in paths:
            expect(p.get("d", "").startswith("M"), f"{p.get('data-name')} draws no path")
    else:
        bars = [r for r in root.iter(SVG + "rect") if r.get("class") == "bar"]
        expect(len(bars) == int(rest[0]), f"{len(bars)} bars")
        for bar in bars:
            expect(float(bar.get("width")) >= 0, f"{bar.get('data-name')} has a negative width")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
