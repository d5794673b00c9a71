#!/usr/bin/env python3
"""The report tool's named figures, read back as a script or spreadsheet would.

For a table of estimates the json and csv figures must be exactly the numbers
of the text report's lines: same text, none missing, none extra.
Run: report_figures_test.py PATH_TO_BLOCKCALC_REPORT
"""

import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

TOOL = None

# The figure names are a promise to scripts and spreadsheets: each is pinned
# here to the report line (label and unit) it comes from, in report order.
# The block size line prints three numbers joined by the Cyrillic "х".
FIGURE_LINES = [
    ("Периметр ограждающих конструкций: ", ["perimeter_m"], " м"),
    ("Площадь стен: ", ["wall_area_m2"], " м2"),
    ("Фронтоны: ", ["gable_count"], " шт"),
    ("Площадь фронтона: ", ["gable_area_m2"], " м2"),
    ("Общая площадь фронтонов: ", ["gables_total_area_m2"], " м2"),
    ("Окна: ", ["window_count"], " шт"),
    ("Площадь окна: ", ["window_area_m2"], " м2"),
    ("Общая площадь окон: ", ["windows_total_area_m2"], " м2"),
    ("Двери: ", ["door_count"], " шт"),
    ("Площадь двери: ", ["door_area_m2"], " м2"),
    ("Общая площадь дверей: ", ["doors_total_area_m2"], " м2"),
    ("Общая площадь стен: ", ["net_wall_area_m2"], " м2"),
    ("Размер блока: ", ["block_length_m", "block_width_m", "block_height_m"], " м"),
    ("Толщина стен: ", ["wall_thickness_blocks"], " бл."),
    ("Толщина раствора в кладке: ", ["mortar_joint_m"], " м"),
    ("Общее количество блоков: ", ["block_count"], " шт"),
    ("Общий вес блоков: ", ["blocks_weight_kg"], " кг"),
    ("Общий объем блоков: ", ["blocks_volume_m3"], " м3"),
    ("Количество блоков в 1 м3: ", ["blocks_per_m3"], " шт"),
    ("Вес 1 м3 блоков: ", ["blocks_weight_per_m3_kg"], " кг"),
    ("Общая цена блоков: ", ["blocks_price_rub"], " р"),
    ("Общее количество раствора: ", ["mortar_volume_m3"], " м3"),
    ("Общий вес раствора: ", ["mortar_weight_kg"], " кг"),
    ("Общий вес: ", ["total_weight_kg"], " кг"),
    ("Толщина стены: ", ["wall_thickness_mm"], " мм"),
    ("Количество рядов с учетом швов: ", ["row_count"], " шт"),
    ("Количество кладочной сетки: ", ["mesh_length_m"], " м"),
    ("Оптимальная высота стен: ", ["optimal_wall_height_mm"], " мм"),
    ("Нагрузка на фундамент от стен: ", ["foundation_load_kg_cm2"], " кг/см2"),
]
FIGURE_NAMES = [name for _, names, _ in FIGURE_LINES for name in names]

# How the report prints a number: plain or scientific, or an infinity or NaN.
PRINTED_NUMBER = re.compile(r"-?(0|[1-9][0-9]*)(\.[0-9]+)?(E-?[1-9][0-9]*)?|-?INF|NAN")

# Estimates as FIELD=VALUE arguments: every section, both wall modes, and a
# fault in every section (the lines before it stay, the rest is absent).
ESTIMATES = {
    "start values": [],
    "every opening by size": [
        "CSpinEdit_FrontCount=2", "Edit_FrontWidth=6", "Edit_FrontLong=2,5",
        "CSpinEdit_WindowCount=3", "Edit_WindowHeight=1.9", "Edit_WindowWidth=1.15",
        "CSpinEdit_DoorCount=1", "Edit_DoorHeight=2.1", "Edit_DoorWidth=0.9",
        "Edit_BrickPrice=187.5", "ComboBox_WallThickness=1,5", "ComboBox_Masonrymesh=0"],
    "every opening by typed total": [
        "CSpinEdit_FrontCount=2", "CheckBox_FrontS=1", "Edit_FrontS=11.5",
        "CSpinEdit_WindowCount=3", "CheckBox_WindowS=1", "Edit_WindowS=5",
        "CSpinEdit_DoorCount=2", "CheckBox_DoorS=1", "Edit_DoorS=3.78"],
    "typed wall area with gables": [
        "CheckBox_S=1", "Edit_S=100", "CSpinEdit_FrontCount=2", "Edit_FrontWidth=6",
        "Edit_FrontLong=2", "Edit_BrickLong=250", "Edit_BrickWidth=120", "Edit_BrickHeight=65",
        "Edit_BrickWeight=3.6"],
    "openings larger than the walls": [
        "CSpinEdit_WindowCount=1", "CheckBox_WindowS=1", "Edit_WindowS=150"],
    "block sizes in scientific notation": ["Edit_BrickLong=1e20", "Edit_BrickHeight=0,01"],
    "fault in the outline": ["Edit_b=1e17"],
    "fault in the gables": ["CSpinEdit_FrontCount=1", "Edit_FrontWidth=1e17", "Edit_FrontLong=10"],
    "fault in the windows": ["CSpinEdit_WindowCount=2", "Edit_WindowHeight=1e17", "Edit_WindowWidth=1"],
    "fault in the doors": ["CSpinEdit_DoorCount=1", "CheckBox_DoorS=1", "Edit_DoorS=-1e17"],
    "fault in the net wall area": ["CheckBox_S=1", "Edit_S=1e17"],
    "fault in the masonry quantities": ["Edit_BrickLong=0"],
    "fault in an empty outline": ["Edit_a=0", "Edit_b=0"],
    "fault in a masonry line": ["Edit_BrickPrice=1e16"],
    "infinite block width": ["CheckBox_S=1", "Edit_S=100", "Edit_BrickWidth=+INF"],
}


def run_tool(arguments, stdin=""):
    return subprocess.run([TOOL] + arguments, input=stdin.encode(), capture_output=True, check=False)


def as_json_line(arguments):
    """The estimate's arguments as a --jsonl input object."""
    fields = {}
    for argument in arguments:
        key, value = argument.split("=", 1)
        if key.startswith("CheckBox_"):
            fields[key] = value in ("1", "true")
        elif key.startswith("CSpinEdit_") or key == "ComboBox_Masonrymesh":
            fields[key] = int(value)
        else:
            fields[key] = value
    return json.dumps(fields, ensure_ascii=False)


def figures_of_lines(lines):
    """The numbers of the text report, named by the pinned table."""
    figures = {}
    for line in lines:
        if not line:
            continue
        matches = [(label, names, unit) for label, names, unit in FIGURE_LINES
                   if line.startswith(label) and line.endswith(unit)]
        assert len(matches) == 1, f"no figure line for {line!r}"
        label, names, unit = matches[0]
        numbers = line[len(label):len(line) - len(unit)].split("х")
        assert len(numbers) == len(names), line
        for name, number in zip(names, numbers):
            assert PRINTED_NUMBER.fullmatch(number), f"{number!r} in {line!r}"
            assert name not in figures, name
            figures[name] = number
    return figures


def json_figures(text):
    """A JSON answer with every number kept as the text it was written as."""
    return json.loads(text, parse_float=str, parse_int=str, parse_constant=lambda c: f"constant {c}")


def text_report(arguments):
    run = run_tool(arguments)
    lines = run.stdout.decode().split("\n")
    assert lines[-1] == ""
    return run, lines[:-1]


def csv_rows(data):
    assert data.decode("utf-8")  # valid UTF-8
    return list(csv.reader(io.StringIO(data.decode("utf-8"), newline=""), strict=True))


class FiguresMatchTheReport(unittest.TestCase):
    def test_json_figures_are_the_printed_numbers(self):
        for name, arguments in ESTIMATES.items():
            with self.subTest(name):
                text, lines = text_report(arguments)
                run = run_tool(["--format", "json"] + arguments)
                self.assertEqual(run.returncode, text.returncode)
                self.assertEqual(run.stderr, text.stderr)
                out = run.stdout.decode()
                self.assertTrue(out.endswith("\n") and out.count("\n") == 1, out)
                answer = json_figures(out)
                self.assertEqual(answer["report"], lines)
                self.assertEqual(answer["figures"], figures_of_lines(lines))
                self.assertEqual(list(answer["figures"]), [n for n in FIGURE_NAMES if n in answer["figures"]])
                fault = text.stderr.decode().rstrip("\n")
                self.assertEqual(answer.get("error"), fault or None)
                self.assertEqual(list(answer), ["report", "figures"] + (["error"] if fault else []))

    def test_csv_figures_are_the_printed_numbers(self):
        for name, arguments in ESTIMATES.items():
            with self.subTest(name):
                text, lines = text_report(arguments)
                run = run_tool(["--format=csv"] + arguments)
                self.assertEqual(run.returncode, text.returncode)
                self.assertEqual(run.stderr, text.stderr)
                self.assertTrue(run.stdout.endswith(b"\r\n"))
                self.assertNotIn(b"\n", run.stdout.replace(b"\r\n", b""))
                header, row = csv_rows(run.stdout)
                self.assertEqual(header, FIGURE_NAMES + ["error"])
                expected = figures_of_lines(lines)
                self.assertEqual(row[:-1], [expected.get(n, "") for n in FIGURE_NAMES])
                self.assertEqual(row[-1], text.stderr.decode().rstrip("\n"))

    def test_every_estimate_reaches_its_lines(self):
        # The table must show what it claims: faults keep some lines only,
        # the good estimates print every section they open.
        for name, arguments in ESTIMATES.items():
            with self.subTest(name):
                text, lines = text_report(arguments)
                self.assertEqual(text.returncode, 1 if name.startswith("fault") or "infinite" in name else 0)
        _, lines = text_report(ESTIMATES["every opening by size"])
        self.assertEqual(set(figures_of_lines(lines)), set(FIGURE_NAMES))
        _, lines = text_report(ESTIMATES["infinite block width"])
        self.assertIn("Размер блока: 0.625хINFх0.25 м", lines)


class BatchMode(unittest.TestCase):
    def batch_input(self):
        lines = [as_json_line(arguments) for arguments in ESTIMATES.values()]
        lines.insert(2, '{"Edit_b": 7')  # an input error among the estimates
        return "\n".join(lines) + "\n"

    def argument_answers(self, fmt):
        answers = [run_tool(["--format", fmt] + arguments).stdout.decode() for arguments in ESTIMATES.values()]
        return answers

    def test_json_answers_one_line_per_input_line(self):
        run = run_tool(["--jsonl", "--format", "json"], self.batch_input())
        self.assertEqual(run.returncode, 2)
        answers = run.stdout.decode().split("\n")[:-1]
        self.assertTrue(answers.pop(2).startswith('{"input_error":"line 3: not valid JSON'))
        self.assertEqual(answers, [a.rstrip("\n") for a in self.argument_answers("json")])

    def test_csv_has_a_header_and_one_row_per_input_line(self):
        run = run_tool(["--format", "csv", "--jsonl"], self.batch_input())
        self.assertEqual(run.returncode, 2)
        rows = csv_rows(run.stdout)
        self.assertEqual(rows[0], FIGURE_NAMES + ["error"])
        error_row = rows.pop(3)
        self.assertEqual(error_row[:-1], [""] * len(FIGURE_NAMES))
        self.assertTrue(error_row[-1].startswith("line 3: not valid JSON"), error_row[-1])
        self.assertEqual(rows[1:], [csv_rows(a.encode())[1] for a in self.argument_answers("csv")])

    def test_csv_error_with_quotes_and_invalid_utf8_stays_one_valid_cell(self):
        # The parser's message quotes the byte it rejected, and messages quote
        # field names: the cell must still be one valid UTF-8 field.
        run = subprocess.run([TOOL, "--jsonl", "--format", "csv"], input=b'{"Edit_b":"\xff"}\n{"Edit_x":"1"}\n',
                             capture_output=True, check=False)
        rows = csv_rows(run.stdout)
        self.assertEqual(len(rows), 3)
        self.assertEqual([len(row) for row in rows], [len(FIGURE_NAMES) + 1] * 3)
        self.assertTrue(rows[1][-1].startswith("line 1: not valid JSON"), rows[1][-1])
        self.assertIn('"Edit_x"', rows[2][-1])

    def test_text_format_keeps_the_answers_without_figures(self):
        line = as_json_line([]) + "\n"
        self.assertEqual(run_tool(["--jsonl", "--format", "text"], line).stdout,
                         run_tool(["--jsonl"], line).stdout)
        self.assertNotIn("figures", json.loads(run_tool(["--jsonl"], line).stdout))


def spreadsheet_cells(csv_path, folder):
    """The cells of the CSV as the spreadsheet reads it: (value type, value) per cell, row by row."""
    subprocess.run(["soffice", "--headless", "--infilter=CSV:44,34,76,1", "--convert-to", "ods",
                    "--outdir", folder, csv_path], env=dict(os.environ, HOME=folder),
                   capture_output=True, check=True, timeout=300)
    ods = os.path.join(folder, os.path.splitext(os.path.basename(csv_path))[0] + ".ods")
    table = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
    office = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
    with zipfile.ZipFile(ods) as archive:
        content = ElementTree.fromstring(archive.read("content.xml"))
    rows = []
    for row in content.iter(table + "table-row"):
        cells = []
        for cell in row.iter(table + "table-cell"):
            repeated = int(cell.get(table + "number-columns-repeated", "1"))
            value = cell.get(office + "value") or "".join(cell.itertext())
            cells += [(cell.get(office + "value-type"), value)] * repeated
        rows.append(cells)
    return rows


class Spreadsheet(unittest.TestCase):
    def test_figures_open_as_numbers(self):
        estimates = [ESTIMATES[name] for name in ("every opening by size", "block sizes in scientific notation",
                                                   "fault in the masonry quantities")]
        batch = "".join(as_json_line(arguments) + "\n" for arguments in estimates)
        with tempfile.TemporaryDirectory() as folder:
            csv_path = os.path.join(folder, "estimates.csv")
            with open(csv_path, "wb") as out:
                out.write(run_tool(["--jsonl", "--format", "csv"], batch).stdout)
            with open(csv_path, encoding="utf-8", newline="") as written:
                rows = list(csv.reader(written))
            read = spreadsheet_cells(csv_path, folder)
        self.assertEqual([len(row) for row in read], [len(row) for row in rows])
        for written_row, read_row in zip(rows[1:], read[1:]):
            for name, text, (kind, value) in zip(FIGURE_NAMES, written_row, read_row):
                with self.subTest(name=name, text=text):
                    if text:
                        self.assertEqual(kind, "float")
                        self.assertEqual(float(value), float(text))
                    else:
                        self.assertIsNone(kind)


class FormatOption(unittest.TestCase):
    def test_help_lists_every_figure_with_its_line(self):
        run = run_tool(["--help"])
        self.assertEqual(run.returncode, 0)
        help_text = run.stdout.decode()
        for label, names, unit in FIGURE_LINES:
            pattern = label + "х".join("{" + n + "}" for n in names) + unit
            self.assertIn("  " + pattern + "\n", help_text)

    def test_bad_format_is_an_input_error(self):
        for arguments in (["--format"], ["--format", "xml"], ["--format=", "Edit_b=7"], ["--jsonl", "--format=JSON"]):
            with self.subTest(" ".join(arguments)):
                run = run_tool(arguments)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, b"")
                self.assertTrue(run.stderr.startswith(b"blockcalc-report: "), run.stderr)

    def test_last_format_counts_and_text_is_the_default(self):
        self.assertEqual(run_tool(["--format", "csv", "--format", "text"]).stdout, run_tool([]).stdout)
        self.assertTrue(run_tool(["--format=text", "--format=json"]).stdout.startswith(b'{"report":'))


# Run as: report_figures_test.py TOOL [spreadsheet]. Every check but the
# spreadsheet's, or that one alone, which needs LibreOffice: without it, it
# exits with 77, which the test runner reports as skipped, naming the reason.
if __name__ == "__main__":
    TOOL = sys.argv[1]
    spreadsheet_only = sys.argv[2:] == ["spreadsheet"]
    if spreadsheet_only and not shutil.which("soffice"):
        print("SKIPPED: needs LibreOffice's soffice (the package libreoffice-calc-nogui)")
        sys.exit(77)
    loader = unittest.defaultTestLoader
    classes = [case for case in vars(sys.modules[__name__]).values()
               if isinstance(case, type) and issubclass(case, unittest.TestCase)
               and (case is Spreadsheet) == spreadsheet_only]
    suite = unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in classes)
    result = unittest.TextTestRunner(verbosity=1).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
