#!/usr/bin/env python3
"""Checks suite-judge's three reports of one judging: the JSON holds every
run, the JUnit XML has the elements and attributes its schema requires with
counts that add up, and the HTML parses as a page without scripts or outside
resources whose table has a verdict cell for each solution and test.

  check_reports.py JSON JUNIT HTML SOLUTIONS TESTS
  check_reports.py --rendered DOM SOLUTIONS TESTS   (a page as a browser rendered it)

Prints each problem found and exits with 1 when there is one."""
import html.parser
import json
import sys
import xml.etree.ElementTree as ET

VERDICTS = {"OK", "WA", "PE", "TL", "ML", "RE", "OL", "FL"}
VOID = {"meta", "br", "link", "img", "hr", "input", "col", "base", "wbr", "source"}
problems = []


def expect(condition, what):
    if not condition:
        problems.append(what)


def check_json(path, solutions, tests):
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    for key in ("task", "limits", "measure", "solutions", "runs", "summary"):
        expect(key in report, f"json: no {key}")
    expect(len(report["solutions"]) == solutions, f"json: {len(report['solutions'])} solutions")
    expect(len(report["runs"]) == solutions * tests, f"json: {len(report['runs'])} runs")
    for run in report["runs"]:
        expect(run["verdict"] in VERDICTS, f"json: verdict {run['verdict']}")
        for key in ("cpu_seconds", "wall_seconds", "peak_mib"):
            expect(isinstance(run[key], (int, float)), f"json: {key} is not a number")
        expect(isinstance(run["message"], str), "json: message is not text")
        expect(isinstance(run["stderr"], str), "json: stderr is not text")


def check_junit(path, solutions, tests):
    root = ET.parse(path).getroot()
    expect(root.tag == "testsuites", f"junit: root {root.tag}")
    suites = root.findall("testsuite")
    expect(len(suites) == solutions, f"junit: {len(suites)} test suites")
    total = {"tests": 0, "failures": 0, "errors": 0}
    for suite in suites:
        for attribute in ("name", "tests", "failures", "errors", "time", "timestamp", "hostname", "id", "package"):
            expect(attribute in suite.attrib, f"junit: a test suite without {attribute}")
        for child in ("properties", "system-out", "system-err"):
            expect(suite.find(child) is not None, f"junit: a test suite without {child}")
        cases = suite.findall("testcase")
        # One case per test and one for the expectation.
        expect(len(cases) == tests + 1, f"junit: {len(cases)} test cases in {suite.get('name')}")
        for case in cases:
            for attribute in ("name", "classname", "time"):
                expect(attribute in case.attrib, f"junit: a test case without {attribute}")
            float(case.get("time"))
        counts = {
            "tests": len(cases),
            "failures": sum(len(case.findall("failure")) for case in cases),
            "errors": sum(len(case.findall("error")) for case in cases),
        }
        for key, count in counts.items():
            expect(int(suite.get(key)) == count, f"junit: {suite.get('name')} says {key}={suite.get(key)}, has {count}")
            total[key] += count
    for key, count in total.items():
        expect(int(root.get(key)) == count, f"junit: testsuites says {key}={root.get(key)}, has {count}")


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.cells = []
        self.in_cell = False

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        expect(tag not in ("script", "iframe", "object", "embed", "img", "link"), f"html: a {tag} element")
        for name in ("src", "href"):
            expect(name not in attributes, f"html: a {name} attribute")
        expect(not any(name.startswith("on") for name in attributes), "html: an event handler")
        if tag not in VOID:
            self.open.append(tag)
        classes = (attributes.get("class") or "").split()
        if tag == "td" and "verdict" in classes:
            self.cells.append("")
            self.in_cell = True

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        expect(bool(self.open) and self.open[-1] == tag, f"html: </{tag}> closes {self.open[-1:] or 'nothing'}")
        if self.open and self.open[-1] == tag:
            self.open.pop()
        if tag == "td":
            self.in_cell = False

    def handle_data(self, data):
        if self.in_cell:
            self.cells[-1] += data


def check_html(path, solutions, tests, rendered):
    page = Page()
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if not rendered:
        expect(text.startswith("<!DOCTYPE html>"), "html: no doctype")
    page.feed(text)
    page.close()
    expect(not page.open, f"html: unclosed {page.open}")
    expect(len(page.cells) == solutions * tests, f"html: {len(page.cells)} verdict cells")
    for cell in page.cells:
        expect(cell[:2] in VERDICTS or cell == "--", f"html: a cell reads {cell!r}")


def main(args):
    if args[0] == "--rendered":
        check_html(args[1], int(args[2]), int(args[3]), rendered=True)
    else:
        solutions, tests = int(args[3]), int(args[4])
        check_json(args[0], solutions, tests)
        check_junit(args[1], solutions, tests)
        check_html(args[2], solutions, tests, rendered=False)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
