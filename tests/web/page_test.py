"""The calculator's page in headless Chromium, against the native report tool.

    /usr/bin/python3 tests/web/page_test.py SITE NATIVE_BUILD [--screenshot PNG]

SITE is the folder scripts/build-web.sh writes; NATIVE_BUILD a native build
folder with bin/blockcalc-report and bin/report_batch. The page is served
from a local server on 127.0.0.1 for the run.

The browser is driven with Debian's python3-selenium and chromium-driver
rather than Node and puppeteer-core from npm: chromium-driver is built from
the same source as chromium and is upgraded with it, so the driver and the
browser always match, and everything the test needs installs with apt alone;
a pinned puppeteer-core speaks a browser protocol of its own release, which
Debian's security updates of chromium move past. /usr/bin/python3 is named
because the selenium package is installed for Debian's Python only.
"""

import base64
import contextlib
import functools
import http.server
import json
import os
import random
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import zlib
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

SITE = None
NATIVE = None
SCREENSHOT = None

BATCH_LINES = 2000
PHONE = (360, 640)
DESKTOP = (1280, 800)


def native_version():
    """The project's version as the native build was configured with it, which the window prints too."""
    cache = (NATIVE / "CMakeCache.txt").read_text(encoding="utf-8")
    return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", cache, re.MULTILINE).group(1)


def run_native(arguments, input_bytes):
    """The native report tool's output for input_bytes; exit 2 only says that some line was refused."""
    result = subprocess.run([str(NATIVE / "bin" / "blockcalc-report"), *arguments], input=input_bytes,
                            capture_output=True, check=False)
    if result.returncode not in (0, 1, 2):
        raise RuntimeError(f"blockcalc-report {arguments} failed ({result.returncode}): {result.stderr!r}")
    return result.stdout


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


class PageServer:
    """The site on a free port of 127.0.0.1, in a thread of the test."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=str(folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}/"

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *error):
        self.server.shutdown()
        self.server.server_close()


def start_browser(profile=None):
    """A headless Chromium; profile: the folder of a profile of its own, for a browser that shares nothing."""
    options = webdriver.ChromeOptions()
    if profile:
        options.add_argument(f"--user-data-dir={profile}")
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    options.add_argument(f"--window-size={DESKTOP[0]},{DESKTOP[1]}")
    options.add_argument("--disable-gpu")
    options.add_argument("--lang=ru")
    # Chromium refuses to start as root inside its sandbox.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)


# Runs in the page: the batch's lines (split as the tool's reader splits
# its input: at line feeds, a last line without one included, a byte-order
# mark dropped at the start) answered one by one by the page's engine, their
# answers joined, in base64 both ways.
ANSWER_BATCH = """
const [batchBase64, withOrder, done] = arguments;
window.blockcalc.then(({engine}) => {
    const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    let bytes = fromBase64(batchBase64);
    if (bytes[0] === 0xEF && bytes[1] === 0xBB && bytes[2] === 0xBF) bytes = bytes.subarray(3);
    const answers = [];
    let lineNumber = 0;
    for (let start = 0; start < bytes.length;) {
        let end = bytes.indexOf(0x0A, start);
        if (end < 0) end = bytes.length;
        answers.push(engine.answerBytes(bytes.subarray(start, end), ++lineNumber, withOrder));
        start = end + 1;
    }
    let binary = "";
    for (const answer of answers)
        for (let i = 0; i < answer.length; i += 0x8000)
            binary += String.fromCharCode(...answer.subarray(i, i + 0x8000));
    done(btoa(binary));
}).catch((error) => done("failed: " + error));
"""


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(SITE).__enter__()
        cls.browser = start_browser()
        cls.browser.set_script_timeout(120)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.__exit__(None, None, None)

    def wait_for_engine(self):
        self.assertEqual(self.browser.execute_async_script(
            "const done = arguments[0]; window.blockcalc.then(() => done(true), (e) => done(String(e)));"), True)

    def open_page(self, size=DESKTOP):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": 1, "mobile": size == PHONE})
        # Each page starts from the window's start values, not from the
        # estimate an earlier test left.
        self.browser.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": self.server.url.rstrip("/"), "storageTypes": "local_storage"})
        self.browser.get(self.server.url)
        self.browser.execute_async_script(
            "const done = arguments[0]; window.blockcalc.then(() => done(true), (e) => done(String(e)));")
        self.assertEqual(self.browser.find_element(By.ID, "ButtonCalc").is_enabled(), True)

    def type_into(self, fields):
        for name, text in fields.items():
            field = self.browser.find_element(By.ID, name)
            field.clear()
            field.send_keys(text)

    def click(self, names):
        for name in names:
            self.browser.find_element(By.CSS_SELECTOR, f"label[for={name}]").click()

    def fill(self, wall):
        self.click(wall.get("click", []))
        self.type_into(wall.get("type", {}))
        for name, item in wall.get("pick", {}).items():
            Select(self.browser.find_element(By.ID, name)).select_by_index(item)
        self.click(wall.get("click_after", []))
        self.type_into(wall.get("type_after", {}))

    def downloaded(self, button, name, folder):
        """Clicks the button and returns the file it downloaded into folder as name."""
        self.browser.find_element(By.ID, button).click()
        path = Path(folder) / name
        # Chromium reserves the name with an empty file while it writes the
        # download beside it as NAME.crdownload, and renames that at the end.
        self.wait_until(lambda: path.exists() and path.stat().st_size > 0
                        and not list(Path(folder).glob("*.crdownload")), f"{name} downloaded")
        return path.read_bytes()

    def wait_until(self, condition, what, seconds=30):
        """Waits for condition() to hold, which on a busy machine may take a while."""
        for _ in range(seconds * 10):
            if condition():
                return
            time.sleep(0.1)
        self.fail(f"not {what} within {seconds} s")

    def assert_same_answers(self, native, page):
        if native == page:
            return
        for number, (expected, got) in enumerate(zip(native.split(b"\n"), page.split(b"\n")), 1):
            if expected != got:
                self.fail(f"line {number} differs:\n tool: {expected[:400]!r}\n page: {got[:400]!r}")
        self.fail(f"the answers differ in length: tool {len(native)} bytes, page {len(page)}")


class BatchTest(PageTest):
    """The engine in the page answers the platform comparison's batch as the native tool does."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.batch = subprocess.run([str(NATIVE / "bin" / "report_batch"), str(BATCH_LINES)],
                                   capture_output=True, check=True).stdout

    def answer_in_page(self, with_order):
        self.open_page()
        answer = self.browser.execute_async_script(
            ANSWER_BATCH, base64.b64encode(self.batch).decode(), with_order)
        self.assertFalse(answer.startswith("failed"), answer)
        return base64.b64decode(answer)

    def test_report_and_figures(self):
        native = run_native(["--jsonl", "--format", "json"], self.batch)
        self.assertEqual(native.count(b"\n"), BATCH_LINES)
        self.assert_same_answers(native, self.answer_in_page(with_order=False))

    def test_with_the_order(self):
        native = run_native(["--jsonl", "--format", "json", "--order"], self.batch)
        self.assert_same_answers(native, self.answer_in_page(with_order=True))


# Walls typed into the page: what is typed, clicked and picked, and the
# inputs the report tool is given for the same wall.
WALLS = [
    {
        "name": "a plain building, Enter in the last field",
        "type": {"Edit_b": "10", "Edit_a": "8,5", "Edit_h": "3"},
        "enter_in": "Edit_h",
        "tool": {"Edit_b": "10", "Edit_a": "8,5", "Edit_h": "3"},
    },
    {
        "name": "windows and doors from the presets, a catalogue block, a thicker wall",
        "type": {"CSpinEdit_WindowCount": "4", "CSpinEdit_DoorCount": "2"},
        "pick": {"ComboBox_Window": 2, "ComboBox_Door": 3, "ComboBox_Brick": 14,
                 "ComboBox_WallThickness": 2, "ComboBox_Masonrymesh": 0},
        "tool": {"CSpinEdit_WindowCount": 4, "Edit_WindowWidth": "0.85", "Edit_WindowHeight": "1.15",
                 "CSpinEdit_DoorCount": 2, "Edit_DoorWidth": "0.8", "Edit_DoorHeight": "2",
                 "Edit_BrickLong": "625", "Edit_BrickWidth": "250", "Edit_BrickHeight": "250",
                 "Edit_BrickWeight": "31.5", "Edit_BrickPrice": "0",
                 "ComboBox_WallThickness": "1,5", "ComboBox_Masonrymesh": 0},
    },
    {
        "name": "walls and gables by their total areas, a price typed in",
        "click": ["CheckBox_S"],
        "type": {"Edit_S": "120,5", "CSpinEdit_FrontCount": "2", "Edit_BrickPrice": "215"},
        "click_after": ["CheckBox_FrontS"],
        "type_after": {"Edit_FrontS": "14"},
        "tool": {"CheckBox_S": True, "Edit_S": "120,5", "CSpinEdit_FrontCount": 2, "Edit_BrickPrice": "215",
                 "CheckBox_FrontS": True, "Edit_FrontS": "14"},
    },
    {
        "name": "an unreadable count reads as 0",
        "type": {"CSpinEdit_DoorCount": "две", "Edit_b": "6"},
        "tool": {"CSpinEdit_DoorCount": 0, "Edit_b": "6"},
    },
    {
        "name": "a block of no length: an arithmetic fault after a partial report",
        "type": {"Edit_BrickLong": "0"},
        "tool": {"Edit_BrickLong": "0"},
    },
    {
        "name": "a building beyond the extended range: a fault before any line",
        "type": {"Edit_b": "1e4932", "Edit_a": "1e4932"},
        "tool": {"Edit_b": "1e4932", "Edit_a": "1e4932"},
    },
]


class TypingTest(PageTest):
    """Typing into the fields and pressing "Расчитать" shows the tool's report."""

    def shown(self):
        report = self.browser.find_element(By.ID, "RichEdit").get_attribute("textContent")
        fault = self.browser.find_element(By.ID, "Fault")
        return report, fault.get_attribute("textContent") if fault.is_displayed() else None

    def expected(self, wall):
        answer = json.loads(run_native(["--jsonl", "--format", "json"],
                                       json.dumps(wall["tool"], ensure_ascii=False).encode() + b"\n"))
        self.assertNotIn("input_error", answer)
        return "\n".join(answer["report"]), answer.get("error")

    def test_walls(self):
        faults = 0
        for wall in WALLS:
            with self.subTest(wall["name"]):
                self.open_page()
                self.fill(wall)
                if "enter_in" in wall:
                    self.browser.find_element(By.ID, wall["enter_in"]).send_keys(Keys.ENTER)
                else:
                    self.browser.find_element(By.ID, "ButtonCalc").click()
                report, fault = self.expected(wall)
                self.assertTrue(report or fault)
                self.assertEqual(self.shown(), (report, fault))
                faults += fault is not None
        self.assertGreaterEqual(faults, 2, "the cases must include arithmetic faults")


class DownloadTest(PageTest):
    """The figures downloaded from the page are the report tool's csv table and JSON line."""

    def test_csv_and_json(self):
        for wall in (WALLS[1], WALLS[4]):
            with self.subTest(wall["name"]), tempfile.TemporaryDirectory() as folder:
                self.open_page()
                self.browser.execute_cdp_cmd("Browser.setDownloadBehavior",
                                             {"behavior": "allow", "downloadPath": folder})
                self.fill(wall)
                self.browser.find_element(By.ID, "ButtonCalc").click()
                line = json.dumps(wall["tool"], ensure_ascii=False).encode() + b"\n"
                for button, name, format in (("ButtonCsv", "Расчет.csv", "csv"),
                                             ("ButtonJson", "Расчет.json", "json")):
                    self.assertEqual(self.downloaded(button, name, folder),
                                     run_native(["--jsonl", "--format", format], line), name)


def tool_arguments(inputs):
    """FIELD=VALUE arguments of the report tool for inputs as a JSON line gives them."""
    return [f"{name}={str(value).lower() if isinstance(value, bool) else value}" for name, value in inputs.items()]


class OrderTest(PageTest):
    """The order list and its settings, formed as the report tool forms the order."""

    # Settings as typed into the page, and as the tool takes them.
    TYPED = {"reserve_percent": "12,5", "blocks_per_pallet": "40", "lintel_bars": "3",
             "u_block_length_m": "0,6", "bag_price_rub": "350"}
    TOOL = {"reserve_percent": "12.5", "blocks_per_pallet": "40", "lintel_bars": "3",
            "u_block_length_m": "0.6", "bag_price_rub": "350", "whole_pallets": False}

    def open_order(self, wall):
        self.open_page()
        self.fill(wall)
        self.browser.find_element(By.ID, "ButtonCalc").click()
        self.browser.find_element(By.ID, "OrderCaption").click()

    def order_list(self):
        return self.browser.find_element(By.ID, "OrderList").get_attribute("textContent")

    def retype(self, name, text):
        """Types over a setting's text and leaves the field, as a user does."""
        field = self.browser.find_element(By.ID, name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text or Keys.BACKSPACE, Keys.TAB)
        return field.get_attribute("value")

    def test_the_tools_order_for_the_settings_typed(self):
        for wall in (WALLS[0], WALLS[1]):
            with self.subTest(wall["name"]), tempfile.TemporaryDirectory() as folder:
                self.open_order(wall)
                self.browser.execute_cdp_cmd("Browser.setDownloadBehavior",
                                             {"behavior": "allow", "downloadPath": folder})
                for name, text in self.TYPED.items():
                    self.retype(name, text)
                self.browser.find_element(By.CSS_SELECTOR, "label[for=whole_pallets]").click()
                native = run_native(["--order", *tool_arguments({**wall["tool"], **self.TOOL})], b"").decode()
                shown = self.order_list()
                self.assertTrue(native.endswith("\n" + shown + "\n"), f"tool:\n{native}\npage:\n{shown}")
                figures = json.loads(run_native(
                    ["--order", "--format", "json", *tool_arguments({**wall["tool"], **self.TOOL})], b""))["order"]
                header, row = self.downloaded("OrderCsv", "Заказ.csv", folder).decode().split("\r\n")[:2]
                self.assertEqual(header.split(","), [*figures, "order_refusal"])
                self.assertEqual([float(cell) for cell in row.split(",")[:-1]], list(figures.values()))
                self.assertEqual(self.downloaded("OrderTextFile", "Заказ.txt", folder).decode(), shown)

    def test_a_setting_takes_what_the_windows_box_takes(self):
        cases = [
            ("reserve_percent", "5000", "1000.00"),   # brought into the range
            ("reserve_percent", "-3", "0.00"),
            ("reserve_percent", "7,125", "7.13"),     # rounded to the box's decimals
            ("reserve_percent", "семь", "7.13"),      # unreadable: the last value stays
            ("lintel_bars", "2.6", "3"),
            ("blocks_per_pallet", "0", ""),           # none: formed from the pallet's volume
            ("blocks_per_pallet", "12", "12"),
            ("blocks_per_pallet", "", ""),
        ]
        self.open_order(WALLS[0])
        for name, typed, shown in cases:
            with self.subTest(name=name, typed=typed):
                self.assertEqual(self.retype(name, typed), shown)
        self.assertEqual(self.browser.find_element(By.ID, "blocks_per_pallet").get_attribute("placeholder"),
                         "по объему поддона")
        settings = {"reserve_percent": "7.13", "lintel_bars": "3"}
        native = run_native(["--order", *tool_arguments({**WALLS[0]["tool"], **settings})], b"").decode()
        self.assertTrue(native.endswith("\n" + self.order_list() + "\n"))

    def test_only_after_a_complete_report(self):
        self.open_page()
        pane = self.browser.find_element(By.ID, "OrderPane")
        self.assertFalse(pane.is_displayed())
        self.fill(WALLS[4])
        self.browser.find_element(By.ID, "ButtonCalc").click()
        self.assertFalse(pane.is_displayed(), "an order after an arithmetic fault")
        self.type_into({"Edit_BrickLong": "625"})
        self.browser.find_element(By.ID, "ButtonCalc").click()
        self.assertTrue(pane.is_displayed())

    def test_kept_between_visits(self):
        self.open_order(WALLS[0])
        self.retype("reserve_percent", "8")
        self.browser.find_element(By.CSS_SELECTOR, "label[for=ring_beam]").click()
        self.browser.refresh()
        self.browser.execute_async_script(
            "const done = arguments[0]; window.blockcalc.then(() => done(true), (e) => done(String(e)));")
        self.assertEqual(self.browser.find_element(By.ID, "reserve_percent").get_attribute("value"), "8.00")
        self.assertFalse(self.browser.find_element(By.ID, "ring_beam").is_selected())


class EstimateFileTest(PageTest):
    """A file the window saved opens in the page with the tool's report; the page's file opens in the tool."""

    SAVED_BY_WINDOW = Path(__file__).resolve().parent.parent / "package" / "saved.blockcalc"

    def tool_report(self, path):
        return "\n".join(json.loads(run_native(["--format", "json", str(path)], b""))["report"])

    def shown_report(self):
        return self.browser.find_element(By.ID, "RichEdit").get_attribute("textContent")

    def open_file(self, path):
        self.browser.find_element(By.ID, "EstimateFile").send_keys(str(path))

    def test_open_and_save(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_page()
            self.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            self.open_file(self.SAVED_BY_WINDOW)
            expected = self.tool_report(self.SAVED_BY_WINDOW)
            self.wait_until(self.shown_report, "the file's report shown")
            self.assertEqual(self.shown_report(), expected)

            self.browser.find_element(By.ID, "Edit_b").send_keys("5")
            self.browser.find_element(By.ID, "ButtonCalc").click()
            changed = self.shown_report()
            self.assertNotEqual(changed, expected)
            self.downloaded("SaveEstimate", "Расчет.blockcalc", folder)
            self.assertEqual(self.tool_report(Path(folder) / "Расчет.blockcalc"), changed)

    def test_saving_keeps_the_files_settings(self):
        with tempfile.TemporaryDirectory() as folder:
            tool_file = Path(folder) / "with-settings.blockcalc"
            self.open_page()
            self.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            # A file with an order and a heat-protection check of its own.
            saved = Path(folder) / "Расчет.blockcalc"
            estimate = json.loads(self.downloaded("SaveEstimate", saved.name, folder).decode())
            estimate["order"]["reserve_percent"] = 12.5
            estimate["thermal"] = {"town": "Москва", "conductivity_w_mk": 0.12}
            tool_file.write_text(json.dumps(estimate, ensure_ascii=False), encoding="utf-8")
            saved.unlink()

            self.open_file(tool_file)
            self.wait_until(self.shown_report, "the file's report shown")
            # The order's settings are shown; the heat-protection check's are not, and are kept.
            self.assertEqual(self.browser.find_element(By.ID, "reserve_percent").get_attribute("value"), "12.50")
            self.browser.find_element(By.ID, "Edit_b").send_keys("5")
            written = json.loads(self.downloaded("SaveEstimate", saved.name, folder).decode())
            self.assertEqual(written["order"]["reserve_percent"], 12.5)
            self.assertEqual(written["thermal"]["town"], "Москва")
            self.assertEqual(written["thermal"]["conductivity_w_mk"], 0.12)
            self.assertNotEqual(written["building_length_m"], estimate["building_length_m"])

    def test_refused_file(self):
        saved = self.SAVED_BY_WINDOW.read_bytes()
        # A later version, and a file just beyond the size the tool reads,
        # its object whole, padded with spaces.
        cases = [("damaged.blockcalc", saved.replace(b'"version": 1', b'"version": 7'), "version"),
                 ("large.blockcalc", saved + b" " * (4 * 1024 * 1024 + 1 - len(saved)), "larger than 4 MiB")]
        for name, content, reason in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / name
                path.write_bytes(content)
                tool = subprocess.run([str(NATIVE / "bin" / "blockcalc-report"), str(path)], capture_output=True)
                self.assertNotEqual(tool.returncode, 0)
                self.open_page()
                self.open_file(path)
                fault = self.browser.find_element(By.ID, "Fault")
                self.wait_until(fault.is_displayed, "the refusal shown")
                self.assertTrue(fault.text.startswith(f'Не удалось открыть расчёт "{name}": '), fault.text)
                self.assertIn(reason, fault.text)
                self.assertEqual(self.browser.find_element(By.ID, "Edit_b").get_attribute("value"), "7")


class KeptEstimateTest(PageTest):
    """The estimate typed in is there again on the next visit."""

    def test_kept_between_visits(self):
        self.open_page()
        wall = WALLS[1]
        self.fill(wall)
        self.browser.refresh()
        self.assertEqual(self.browser.execute_async_script(
            "const done = arguments[0]; window.blockcalc.then(() => done(true), (e) => done(String(e)));"), True)
        self.assertEqual(Select(self.browser.find_element(By.ID, "ComboBox_Window")).first_selected_option.text,
                         "0,85 х 1,15 м Одностворчатые")
        self.assertTrue(self.browser.find_element(By.ID, "Edit_WindowWidth").is_displayed())
        self.browser.find_element(By.ID, "ButtonCalc").click()
        answer = json.loads(run_native(["--jsonl", "--format", "json"],
                                       json.dumps(wall["tool"], ensure_ascii=False).encode() + b"\n"))
        self.assertEqual(self.browser.find_element(By.ID, "RichEdit").get_attribute("textContent"),
                         "\n".join(answer["report"]))


HOUSE_FILE = Path(__file__).resolve().parent.parent / "estimate" / "data" / "three-groups.blockcalc"


def part_lines(part):
    """A part of the tool's house answer as the page shows it: its lines, then its refusal or fault."""
    return "\n".join(part.get("report", []) + [part[key] for key in ("refusal", "error") if key in part])


class HousePageTest(PageTest):
    """A page showing a house: opened from a file, its groups, its parts as shown."""

    def tool_house(self, path):
        return json.loads(run_native(["--format", "json", "--order", "--thermal", str(path)], b""))

    def text(self, element_id):
        return self.browser.find_element(By.ID, element_id).get_attribute("textContent")

    def texts(self, selector):
        return [e.get_attribute("textContent") for e in self.browser.find_elements(By.CSS_SELECTOR, selector)]

    def open_house(self, path=HOUSE_FILE, size=DESKTOP):
        self.open_page(size)
        self.browser.find_element(By.ID, "EstimateFile").send_keys(str(path))
        self.wait_until(lambda: self.browser.find_element(By.ID, "HouseFigures").is_displayed(),
                        "the house's figures shown")

    def retype(self, fields):
        """Types each text over the field's, as a user does: an empty text too is typed."""
        for name, text in fields.items():
            field = self.browser.find_element(By.ID, name)
            field.send_keys(Keys.CONTROL, "a")
            field.send_keys(Keys.DELETE)
            if text:
                field.send_keys(text)

    def group_names(self):
        return self.texts("#GroupList .name")

    def open_group(self, name):
        self.browser.find_elements(By.CSS_SELECTOR, "#GroupList button")[self.group_names().index(name)].click()

    def save(self, folder):
        saved = Path(folder) / "Расчет.blockcalc"
        if saved.exists():
            saved.unlink()
        self.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        self.downloaded("SaveEstimate", saved.name, folder)
        return saved

    def assert_shows_house(self, path):
        """Every part of the house the page shows is the tool's answer for the file, line for line."""
        tool = self.tool_house(path)
        self.assertEqual(self.texts("#HouseGroupReports pre"), [part_lines(group) for group in tool["groups"]])
        self.assertEqual(self.text("HouseTotals"), part_lines(tool["house"]))
        self.assertEqual(self.text("HouseOrderList"), part_lines(tool["order"]))
        thermal = tool["thermal"]
        self.assertEqual(self.texts("#ThermalReport pre"), [part_lines(g) for g in thermal.get("groups", [thermal])])
        # The purchase's lines are lines of the order, or until it is formed of the totals, in their order.
        part = tool["order"] if "report" in tool["order"] else tool["house"]
        purchase = self.text("PurchaseLines").split("\n")
        if purchase == part_lines(part).split("\n")[-1:] and ("refusal" in part or "error" in part):
            return  # why the totals or the order were not formed
        self.assertTrue(purchase and all(line in part["report"] for line in purchase), purchase)
        self.assertEqual(purchase, [line for line in part["report"] if line in purchase])


class HouseTest(HousePageTest):
    """A house of several wall groups: the page shows the tool's lines for it, and edits its groups."""

    def test_the_tools_house(self):
        self.open_house()
        self.assertEqual(self.group_names(), ["Наружные стены", "Перегородки бани", "Мансарда"])
        self.assert_shows_house(HOUSE_FILE)
        self.assertIn("Блоков к покупке: 2295 шт", self.text("PurchaseLines"))
        # The open group's report is its part of the house: a walls group's, a mansard gable's too.
        tool = self.tool_house(HOUSE_FILE)
        for index, name in enumerate(self.group_names()):
            with self.subTest(name):
                self.open_group(name)
                self.assertEqual(self.text("RichEdit"), part_lines(tool["groups"][index]))

    def test_a_walls_group_in_the_form(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_house()
            self.open_group("Перегородки бани")
            length = self.browser.find_element(By.ID, "Group_wall_length_m")
            self.assertTrue(length.is_displayed())
            self.assertEqual(length.get_attribute("value"), "14,5")
            for outline in ("Edit_a", "Edit_b", "Edit_h", "Edit_S"):
                self.assertFalse(self.browser.find_element(By.ID, outline).is_displayed(), outline)
            self.assertFalse(self.browser.find_element(By.ID, "Group_ring_beam").is_displayed())
            self.type_into({"Group_wall_length_m": "20", "Edit_DoorWidth": "0,9"})
            self.browser.find_element(By.ID, "ButtonCalc").click()
            saved = self.save(folder)
            written = json.loads(saved.read_text(encoding="utf-8"))["groups"][1]
            self.assertEqual((written["wall_length_m"], written["door_width_m"]), ("20", "0,9"))
            self.assertEqual(self.text("RichEdit"), part_lines(self.tool_house(saved)["groups"][1]))
            self.assert_shows_house(saved)

    def test_add_duplicate_rename_remove(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_house()
            self.open_group("Мансарда")
            self.browser.find_element(By.ID, "DuplicateGroup").click()
            self.browser.find_element(By.ID, "DuplicateGroup").click()
            self.browser.find_element(By.ID, "AddWalls").click()
            self.browser.find_element(By.ID, "AddWalls").click()
            self.assertEqual(self.group_names(), ["Наружные стены", "Перегородки бани", "Мансарда",
                                                  "Мансарда (копия)", "Мансарда (копия) 2", "Стены", "Стены 2"])
            # A new walls group is open, on the floor of the group it was added after.
            self.assertEqual(Select(self.browser.find_element(By.ID, "Group_kind")).first_selected_option.
                             get_attribute("value"), "walls")
            self.assertEqual(self.browser.find_element(By.ID, "Group_floor").get_attribute("value"), "2")
            self.type_into({"Group_wall_length_m": "12"})

            # A name another group has, or none, is refused as typed; the
            # group keeps its own, which the field shows again when left.
            name = self.browser.find_element(By.ID, "Group_name")
            fault = self.browser.find_element(By.ID, "GroupNameFault")
            for taken, why in (("Мансарда", "Группа «Мансарда» уже есть: названия групп не повторяются."),
                               ("", "Название группы должно быть от 1 до 100 символов.")):
                with self.subTest(taken=taken):
                    self.retype({"Group_name": taken})
                    self.assertEqual((fault.is_displayed(), fault.text), (True, why))
                    name.send_keys(Keys.TAB)
                    self.assertEqual(name.get_attribute("value"), "Стены 2")
                    self.assertEqual(self.group_names()[-1], "Стены 2")
            self.retype({"Group_name": "Перегородки мансарды"})
            name.send_keys(Keys.TAB)
            self.assertFalse(fault.is_displayed())

            # Removing asks first: dismissed, nothing goes.
            self.open_group("Мансарда (копия)")
            self.browser.find_element(By.ID, "RemoveGroup").click()
            self.browser.switch_to.alert.dismiss()
            self.assertEqual(len(self.group_names()), 7)
            self.browser.find_element(By.ID, "RemoveGroup").click()
            alert = self.browser.switch_to.alert
            self.assertEqual(alert.text, "Удалить группу стен «Мансарда (копия)»?")
            alert.accept()
            self.assertEqual(self.group_names(), ["Наружные стены", "Перегородки бани", "Мансарда",
                                                  "Мансарда (копия) 2", "Стены", "Перегородки мансарды"])
            self.browser.find_element(By.ID, "HouseCalc").click()
            saved = self.save(folder)
            groups = json.loads(saved.read_text(encoding="utf-8"))["groups"]
            self.assertEqual([g["name"] for g in groups], self.group_names())
            self.assertEqual(groups[3]["gable_shape"], "mansard")
            self.assertEqual((groups[5]["kind"], groups[5]["floor"], groups[5]["wall_length_m"]), ("walls", 2, "12"))
            self.assert_shows_house(saved)

            # The house is kept for the next visit, the open group too.
            self.browser.refresh()
            self.browser.execute_async_script(
                "const done = arguments[0]; window.blockcalc.then(() => done(true), (e) => done(String(e)));")
            self.assertEqual(self.group_names(), [g["name"] for g in groups])
            self.assertEqual(self.browser.find_element(By.ID, "Group_name").get_attribute("value"), "Мансарда (копия) 2")

    def test_a_group_of_another_kind_and_shape(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_house()
            self.open_group("Мансарда")
            top = self.browser.find_element(By.ID, "Group_gable_top_width_m")
            breaks = self.browser.find_element(By.ID, "Group_gable_break_height_m")
            shapes = Select(self.browser.find_element(By.ID, "Group_gable_shape"))
            for shape, enabled in (("triangle", (False, False)), ("trapezoid", (True, False)), ("mansard", (True, True))):
                shapes.select_by_value(shape)
                self.assertEqual((top.is_enabled(), breaks.is_enabled()), enabled, shape)
            shapes.select_by_value("trapezoid")
            self.type_into({"Group_gable_top_width_m": "3"})
            self.browser.find_element(By.CSS_SELECTOR, "label[for=Group_ring_beam]").click()
            Select(self.browser.find_element(By.ID, "Group_kind")).select_by_value("walls")
            self.open_group("Наружные стены")
            Select(self.browser.find_element(By.ID, "Group_kind")).select_by_value("walls")
            Select(self.browser.find_element(By.ID, "Group_kind")).select_by_value("outline")
            self.browser.find_element(By.ID, "HouseCalc").click()
            written = json.loads(self.save(folder).read_text(encoding="utf-8"))["groups"]
            self.assertEqual((written[2]["kind"], written[2]["gable_shape"], written[2]["gable_top_width_m"]),
                             ("walls", "trapezoid", "3"))
            self.assertNotIn("ring_beam", written[2])
            # Back to an outline, the building's sizes are those the form kept.
            self.assertEqual((written[0]["kind"], written[0]["building_length_m"], written[0]["ring_beam"]),
                             ("outline", "10", True))

    def test_saved_as_opened(self):
        # A house as version 2, one plain outline as version 1, byte for byte as the window writes them.
        for path in (HOUSE_FILE, HOUSE_FILE.with_name("first-version.blockcalc")):
            with self.subTest(path.name), tempfile.TemporaryDirectory() as folder:
                self.open_house(path)
                self.assertEqual(self.save(folder).read_bytes(), path.read_bytes())

    def test_heat_protection_settings(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_house()
            self.browser.find_element(By.ID, "ThermalPane").click()
            town = self.browser.find_element(By.ID, "Thermal_town")
            self.assertEqual(town.get_attribute("value"), "Казань")
            # The typed climate counts only without a town.
            self.assertFalse(self.browser.find_element(By.ID, "Thermal_heating_days").is_enabled())
            self.retype({"Thermal_town": "", "Thermal_heating_days": "200,4", "Thermal_heating_mean_temp_c": "-3,24",
                         "Thermal_conductivity_w_mk": "0,0"})
            Select(self.browser.find_element(By.ID, "Thermal_conditions")).select_by_visible_text("А")
            self.assertTrue(self.browser.find_element(By.ID, "Thermal_heating_days").is_enabled())
            saved = self.save(folder)
            thermal = json.loads(saved.read_text(encoding="utf-8"))["thermal"]
            self.assertEqual(thermal, {"town": "", "heating_mean_temp_c": -3.2, "heating_days": 200,
                                       "indoor_temp_c": 20, "conditions": "A", "conductivity_w_mk": None})
            # The check is formed again as a setting changes.
            self.assert_shows_house(saved)

    def test_phone_shows_the_purchase_first(self):
        self.open_house(size=PHONE)
        self.browser.execute_script("window.scrollTo(0, 0);")
        purchase = self.browser.execute_script(
            "const r = document.getElementById('PurchaseLines').getBoundingClientRect();"
            "return {top: r.top, bottom: r.bottom};")
        form = self.browser.execute_script("return document.getElementById('FormCalc').getBoundingClientRect().top;")
        self.assertLessEqual(purchase["bottom"], PHONE[1], "the purchase is not on the first screen")
        self.assertLess(purchase["bottom"], form)
        widths = self.browser.execute_script("return [document.documentElement.scrollWidth, window.innerWidth];")
        self.assertLessEqual(widths[0], widths[1], "the page scrolls sideways")
        # The full reports are a tap away.
        self.assertFalse(self.browser.find_element(By.ID, "HouseTotals").is_displayed())
        self.browser.find_element(By.CSS_SELECTOR, "#HouseTotalsPane > summary").click()
        self.assertTrue(self.browser.find_element(By.ID, "HouseTotals").is_displayed())
        self.browser.find_element(By.CSS_SELECTOR, "#HouseTotalsPane > summary").click()
        if SCREENSHOT:
            self.browser.save_screenshot(str(SCREENSHOT.with_name("web-house.png")))


    # The plan's drawing under the report: the tool's --drawing SVG, in a box that pans on a phone.
    def open_drawing(self):
        self.browser.find_element(By.CSS_SELECTOR, "#DrawingPane > summary").click()
        self.wait_until(lambda: self.browser.find_element(By.ID, "DrawingSvg").is_enabled(), "the drawing formed")

    def widths(self):
        return self.browser.execute_script(
            "const view = document.getElementById('DrawingView');"
            "return {page: document.documentElement.scrollWidth, window: window.innerWidth,"
            " view: view.clientWidth, drawing: view.scrollWidth};")

    def test_drawing_is_the_tools_on_a_phone(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_house(size=PHONE)
            self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "#DrawingView svg"), [],
                             "the drawing is formed before it is opened")
            self.open_drawing()
            self.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            offered = self.downloaded("DrawingSvg", "raskladka.svg", folder)
            tool = Path(folder) / "tool.svg"
            run_native(["--drawing", str(tool), str(HOUSE_FILE)], b"")
            self.assertEqual(offered, tool.read_bytes())
            fitted = self.widths()
            self.assertLessEqual(fitted["page"], fitted["window"], "the page scrolls sideways")
            self.assertLessEqual(fitted["drawing"], fitted["view"])
            # Zoomed in, the drawing pans inside its box; the page still does not scroll sideways.
            for _ in range(3):
                self.browser.find_element(By.ID, "DrawingZoomIn").click()
            zoomed = self.widths()
            self.assertGreater(zoomed["drawing"], 3 * fitted["view"])
            self.assertLessEqual(zoomed["page"], zoomed["window"], "the page scrolls sideways zoomed in")
            if SCREENSHOT:
                self.browser.execute_script("document.getElementById('DrawingPane').scrollIntoView();")
                self.browser.save_screenshot(str(SCREENSHOT.with_name("web-drawing.png")))

    def test_drawing_follows_the_house(self):
        self.open_house()
        self.open_drawing()
        before = self.browser.find_element(By.CSS_SELECTOR, "#DrawingView svg title").get_attribute("textContent")
        self.assertEqual(before, "Раскладка по дому")
        self.open_group("Перегородки бани")
        self.retype({"Group_wall_length_m": "20"})
        self.browser.find_element(By.ID, "ButtonCalc").click()
        self.wait_until(lambda: any(t.get_attribute("textContent") == "20000" for t in self.browser.find_elements(
            By.CSS_SELECTOR, "#DrawingView svg .dimension text")), "the drawing formed again")


    def test_drawing_of_the_chosen_group(self):
        self.open_house(size=PHONE)
        self.open_drawing()
        groups = Select(self.browser.find_element(By.ID, "DrawingGroup"))
        self.assertEqual([option.text for option in groups.options], ["Все группы"] + self.group_names())
        title = lambda: self.browser.find_element(By.CSS_SELECTOR, "#DrawingView svg title").get_attribute("textContent")
        for name in self.group_names() + ["Все группы"]:
            groups.select_by_visible_text(name)
            expected = "Раскладка по дому" if name == "Все группы" else name
            self.wait_until(lambda: title() == expected, f"the drawing of {name}")
        widths = self.widths()
        self.assertLessEqual(widths["page"], widths["window"], "the page scrolls sideways")

    def test_plan_settings_kept_and_saved(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_house()
            self.open_drawing()
            self.browser.find_element(By.CSS_SELECTOR, "#PlanSettingsBox > summary").click()
            self.assertEqual(self.browser.find_element(By.ID, "Plan_levelling_bed_mm").get_attribute("value"), "20")
            # As the window's box takes it: a comma, rounded to the box's decimals.
            self.retype({"Plan_levelling_bed_mm": "30,4"})
            self.browser.find_element(By.ID, "Plan_order_from_plan").click()
            self.wait_until(lambda: "Мешков пескобетона для выравнивающего слоя: " in self.text("HouseOrderList"),
                            "the order from the plan")
            self.assertIn("Мешков пескобетона для выравнивающего слоя: ", self.text("PurchaseLines"))
            # The report's own order too.
            self.browser.find_element(By.ID, "ButtonCalc").click()
            self.browser.find_element(By.CSS_SELECTOR, "#OrderPane > summary").click()
            self.wait_until(lambda: "Мешков пескобетона для выравнивающего слоя: " in self.text("OrderList"),
                            "the report's order from the plan")
            saved = self.save(folder)
            plan = json.loads(saved.read_text(encoding="utf-8"))["plan"]
            self.assertEqual(plan, {"levelling_bed_mm": 30, "bond_offset_m": 0.1, "min_piece_m": 0.1,
                                    "sill_height_m": 0.9, "levelling_bag_mass_kg": 25, "levelling_mix_kg_m3": 1800,
                                    "fill_height_left": False, "order_from_plan": True})
            self.assert_shows_house(saved)
            # Kept for the next visit.
            self.browser.refresh()
            self.browser.execute_async_script(
                "const done = arguments[0]; window.blockcalc.then(() => done(true), (e) => done(String(e)));")
            self.assertTrue(self.browser.find_element(By.ID, "Plan_order_from_plan").is_selected())
            self.assertEqual(self.browser.find_element(By.ID, "Plan_levelling_bed_mm").get_attribute("value"), "30")


def link_fragment(file_bytes, mark=b"e1."):
    """A link's fragment made here as the page's link holds a file: raw deflate, base64url without padding."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(file_bytes) + packer.flush()
    return (mark + base64.urlsafe_b64encode(packed).rstrip(b"=")).decode()


def pdf_text(pdf_base64):
    """The text of a printed PDF, page by page."""
    with tempfile.TemporaryDirectory() as folder:
        pdf = Path(folder) / "printed.pdf"
        pdf.write_bytes(base64.b64decode(pdf_base64))
        text = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, check=True, text=True).stdout
    return text.rstrip("\f").split("\f")


def words(text):
    """A text's words joined by single spaces, as a printout's text compares whatever its line breaks."""
    return " ".join(text.split())


HOSTILE_NAME = "<img src=x onerror=alert(1)>"

# Runs in the page: how many image elements the hostile name made, had it
# been taken as markup anywhere.
HOSTILE_IMAGES = "return document.querySelectorAll('img[src=\"x\"]').length;"


class PrintSheetTest(HousePageTest):
    """Printing the page gives the whole estimate's document, the tool's lines, whatever the screen shows."""

    # Texts of the page's screen that no estimate's document holds.
    SCREEN_ONLY = ["Калькулятор газобетонных блоков", "Копия группы", "Новые стены", "Расчитать дом",
                   "Открыть расчёт", "Сохранить расчёт", "Поделиться", "Копировать отчет", "Скачать CSV",
                   "Результат расчета", "К покупке"]

    def tool_lines(self, path):
        """The lines the tool forms for the file: each group's report, the order, the heat-protection check."""
        tool = self.tool_house(path)
        thermal = tool["thermal"]
        return [line for part in [*tool["groups"], tool["order"], *thermal.get("groups", [thermal])]
                for line in part_lines(part).split("\n")]

    def test_the_whole_estimate_whatever_is_open(self):
        lines = self.tool_lines(HOUSE_FILE)
        self.assertGreater(len(lines), 60)
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                self.open_house(size=size)
                # On screen one group's report, the drawing and the check open, the order closed.
                self.browser.find_element(By.CSS_SELECTOR, "#DrawingPane > summary").click()
                self.browser.find_element(By.CSS_SELECTOR, "#ThermalPane > summary").click()
                pages = pdf_text(self.browser.print_page())
                printed = words(" ".join(pages))
                missing = [line for line in lines if words(line) not in printed]
                self.assertEqual(missing, [], "lines of the tool not printed")
                self.assertEqual([text for text in self.SCREEN_ONLY if text in printed], [], "the screen printed")
                # The estimate's name (its file's) and the page's number on every page.
                self.assertGreater(len(pages), 1)
                self.assertIn(f"Версия программы: {native_version()}", pages[0])
                for number, page in enumerate(pages, 1):
                    self.assertIn("three-groups", page, f"page {number}")
                    self.assertIn(f"Страница {number} из {len(pages)}", page)
                self.assertEqual(self.browser.title, "Калькулятор газобетонных блоков")

    def test_the_drawing_scaled_to_the_page(self):
        with tempfile.TemporaryDirectory() as folder:
            self.open_house()
            self.browser.print_page()
            tool = Path(folder) / "tool.svg"
            run_native(["--drawing", str(tool), str(HOUSE_FILE)], b"")
            address = self.browser.find_element(By.CSS_SELECTOR, "#PrintSheet img").get_attribute("src")
            kind, _, data = address.partition(",")
            self.assertEqual(kind, "data:image/svg+xml;charset=utf-8")
            self.assertEqual(urllib.parse.unquote(data), tool.read_text(encoding="utf-8"))
            self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            try:
                widths = self.browser.execute_script(
                    "return [document.querySelector('#PrintSheet img').getBoundingClientRect().width,"
                    " document.getElementById('PrintSheet').getBoundingClientRect().width];")
            finally:
                self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
            self.assertGreater(widths[1], 0)
            self.assertAlmostEqual(widths[0], widths[1], delta=1)

    def test_the_button_prints_a_filled_sheet(self):
        self.open_house()
        # The browser's print stands in for the dialog: what it would print, as it is called.
        self.browser.execute_script(
            "window.print = () => { const sheet = document.getElementById('PrintSheet');"
            " window.printed = {text: sheet.textContent, images: [...sheet.querySelectorAll('img')]"
            ".map((image) => image.complete && image.naturalWidth > 0), title: document.title}; };")
        self.browser.find_element(By.ID, "PrintEstimate").click()
        self.wait_until(lambda: self.browser.execute_script("return window.printed !== undefined;"), "printed")
        printed = self.browser.execute_script("return window.printed;")
        self.assertEqual(printed["images"], [True])
        self.assertEqual(printed["title"], "three-groups")
        self.assertIn("Блоков к покупке: 2295 шт", printed["text"])

    def test_a_footer_where_the_browser_lays_out_no_margins(self):
        # A browser without the page's margin boxes: the name is a footer repeated on every page.
        script = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                              {"source": "delete window.CSSMarginRule;"})
        try:
            self.open_house()
            pages = pdf_text(self.browser.print_page())
        finally:
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                         {"identifier": script["identifier"]})
        self.assertGreater(len(pages), 1)
        for number, page in enumerate(pages, 1):
            self.assertEqual(page.count("three-groups"), 1 + (number == 1), f"page {number}")


class ShareTest(HousePageTest):
    """"Поделиться" gives a link holding the estimate's file; the link opens it elsewhere, the kept one left alone."""

    @contextlib.contextmanager
    def other_browser(self):
        """A second browser with a profile of its own, which the helpers drive meanwhile."""
        with tempfile.TemporaryDirectory() as profile:
            other = start_browser(profile)
            other.set_script_timeout(120)
            shown, self.browser = self.browser, other
            try:
                yield other
            finally:
                self.browser = shown
                other.quit()

    def type_a_house(self):
        """A house typed in: the window's walls, and a walls group added to them."""
        self.open_page()
        self.fill(WALLS[1])
        self.browser.find_element(By.ID, "AddWalls").click()
        self.type_into({"Group_wall_length_m": "12"})
        self.browser.find_element(By.ID, "HouseCalc").click()
        self.wait_until(lambda: self.browser.find_element(By.ID, "HouseFigures").is_displayed(), "the house formed")

    def shared_link(self):
        self.browser.find_element(By.ID, "ShareEstimate").click()
        self.assertTrue(self.browser.find_element(By.ID, "ShareView").is_displayed())
        link = self.browser.find_element(By.ID, "ShareLinkField").get_attribute("value")
        self.assertEqual(self.browser.find_element(By.ID, "ShareLink").get_attribute("href"), link)
        return link

    def qr_code_text(self):
        """The shown QR code read back: its SVG rendered to a picture and decoded."""
        address = self.browser.find_element(By.ID, "ShareQr").get_attribute("src")
        kind, _, data = address.partition(",")
        self.assertEqual(kind, "data:image/svg+xml;charset=utf-8")
        with tempfile.TemporaryDirectory() as folder:
            picture = Path(folder) / "qr.png"
            subprocess.run(["rsvg-convert", "--width", "800", "--output", str(picture)],
                           input=urllib.parse.unquote(data).encode(), check=True)
            return subprocess.run(["zbarimg", "--raw", "-q", str(picture)], capture_output=True,
                                  check=True, text=True).stdout.rstrip("\n")

    def kept(self):
        return self.browser.execute_script(
            "return [localStorage.getItem('blockcalc.house'), localStorage.getItem('blockcalc.estimate')];")

    def shown_house(self):
        return self.group_names(), self.texts("#HouseGroupReports pre"), self.text("HouseOrderList")

    def open_link(self, link):
        """The link opened as a page is from outside, not as a jump within the page open."""
        self.browser.get("about:blank")
        self.browser.get(link)
        self.wait_for_engine()

    def test_links_of_the_window_and_the_page_open_in_each_other(self):
        window = [str(NATIVE / "bin" / "blockcalc"), "--link"]
        # The window's link for a house file, its address the page's here: the page shows that house.
        made = subprocess.run([*window, str(HOUSE_FILE)], capture_output=True, check=True, text=True).stdout.strip()
        self.open_link(self.server.url + "#" + made.partition("#")[2])
        self.assert_shows_house(HOUSE_FILE)
        # The page's link of the house it shows: the window reads the same file from it, byte for byte.
        link = self.shared_link()
        self.assertEqual(subprocess.run([*window, link], capture_output=True, check=True, text=True).stdout.strip(),
                         made)

    def test_the_link_opens_the_estimate_in_another_browser(self):
        with tempfile.TemporaryDirectory() as folder:
            self.type_a_house()
            link = self.shared_link()
            self.assertTrue(link.startswith(self.server.url + "#e1."), link)
            self.assertFalse(self.browser.find_element(By.ID, "ShareSend").is_displayed(), "no share sheet here")
            self.assertEqual(self.qr_code_text(), link)
            self.browser.find_element(By.ID, "ShareClose").click()
            saved = self.save(folder)
            # The link holds the file the page saves, byte for byte.
            self.assertEqual(link.partition("#")[2], link_fragment(saved.read_bytes()))
            shown = self.shown_house()

            with self.other_browser():
                # An estimate of its own, kept from an earlier visit.
                self.open_page()
                self.type_into({"Edit_b": "6"})
                kept = self.kept()
                self.open_link(link)
                self.assertEqual(self.shown_house(), shown)
                self.assert_shows_house(saved)
                self.assertTrue(self.browser.find_element(By.ID, "LinkBar").is_displayed())
                # Changes to the linked estimate are not kept over one's own; a reload opens the link again.
                self.type_into({"Edit_DoorWidth": "0,7"})
                self.browser.find_element(By.ID, "ButtonCalc").click()
                self.assertEqual(self.kept(), kept)
                self.browser.refresh()
                self.wait_for_engine()
                self.assertEqual(self.shown_house(), shown)
                # Back to one's own, which is as it was.
                self.browser.find_element(By.ID, "LeaveLinked").click()
                self.wait_for_engine()
                self.assertEqual((self.browser.current_url, self.kept()), (self.server.url, kept))
                self.assertEqual(self.browser.find_element(By.ID, "Edit_b").get_attribute("value"), "6")
                # The link pasted into the page open; kept: the linked estimate, the changes made to it
                # since too, is the one a visit shows.
                self.browser.execute_script("location.hash = arguments[0];", link.partition("#")[2])
                self.wait_until(lambda: self.browser.find_element(By.ID, "LinkBar").is_displayed(), "the link opened")
                self.assertEqual(self.shown_house(), shown)
                self.type_into({"Edit_DoorWidth": "0,7"})
                self.browser.find_element(By.ID, "KeepLinked").click()
                self.assertFalse(self.browser.find_element(By.ID, "LinkBar").is_displayed())
                self.assertEqual(self.browser.current_url, self.server.url)
                self.browser.refresh()
                self.wait_for_engine()
                self.assertFalse(self.browser.find_element(By.ID, "LinkBar").is_displayed())
                self.assertEqual(self.group_names(), shown[0])
                self.assertEqual(self.browser.find_element(By.ID, "Edit_DoorWidth").get_attribute("value"), "0,7")

    def test_refused_links(self):
        saved = HOUSE_FILE.read_bytes()
        fragment = link_fragment(saved)
        estimate = json.loads(saved)
        estimate["roof_colour"] = "red"
        unknown_key = json.dumps(estimate, ensure_ascii=False).encode()
        # Each refused with its reason, as the module words it.
        cases = [
            ("garbage", "e1.!это не ссылка!", "в ссылке недопустимый знак"),
            ("no estimate", "раздел", "ссылка не содержит расчета"),
            ("truncated", fragment[:3 + len(fragment) // 8 * 4], "ссылка обрезана"),
            ("a later version", "e2." + fragment[3:], "ссылка другой версии"),
            ("a file with an unknown key", link_fragment(unknown_key), "roof_colour"),
            ("a file beyond the largest", link_fragment(b" " * (4 * 1024 * 1024 + 1)), "больше 4 МиБ"),
        ]
        self.open_page()
        self.type_into({"Edit_b": "6"})
        kept = self.kept()
        for name, case, reason in cases:
            with self.subTest(name):
                self.open_link(self.server.url + "#" + urllib.parse.quote(case, safe=""))
                fault = self.browser.find_element(By.ID, "LinkFault")
                self.assertTrue(fault.is_displayed())
                self.assertTrue(fault.text.startswith("Не удалось открыть расчёт из ссылки: "), fault.text)
                self.assertIn(reason, fault.text)
                self.assertFalse(self.browser.find_element(By.ID, "LinkBar").is_displayed())
                self.assertEqual(self.browser.find_element(By.ID, "Edit_b").get_attribute("value"), "6")
                self.assertEqual(self.kept(), kept)
                self.assertEqual(self.browser.current_url, self.server.url)

    def test_a_link_too_long_for_a_qr_code_offers_the_file(self):
        with tempfile.TemporaryDirectory() as folder:
            # Groups of names that do not compress: far beyond what a QR code holds.
            estimate = json.loads(HOUSE_FILE.read_bytes())
            letters = random.Random(7)
            estimate["groups"] += [{**estimate["groups"][1], "name": "".join(
                letters.choices("абвгдеёжзийклмнопрстуфхцчшщъыьэюя", k=100))} for _ in range(40)]
            path = Path(folder) / "large.blockcalc"
            path.write_text(json.dumps(estimate, ensure_ascii=False), encoding="utf-8")
            self.open_house(path)
            link = self.shared_link()
            self.assertGreater(len(link), 3000)
            refusal = self.browser.find_element(By.ID, "ShareQrRefusal")
            self.assertEqual((refusal.is_displayed(), refusal.text),
                             (True, "Ссылка слишком длинна для QR-кода: сохраните расчет файлом"))
            self.assertFalse(self.browser.find_element(By.ID, "ShareQr").is_displayed())
            self.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            offered = self.downloaded("ShareSaveFile", "Расчет.blockcalc", folder)
            self.assertEqual(link.partition("#")[2], link_fragment(offered))

    def test_copy_and_send(self):
        self.browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        # A browser with a share sheet, which here keeps what it was handed.
        script = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "navigator.share = async (data) => { window.handed = data; };"})
        try:
            self.open_page()
            link = self.shared_link()
            self.browser.find_element(By.ID, "ShareCopy").click()
            self.assertEqual(self.browser.find_element(By.ID, "ShareCopyDone").text, "Ссылка скопирована")
            copied = self.browser.execute_async_script(
                "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done(String(e)));")
            self.assertEqual(copied, link)
            self.browser.find_element(By.ID, "ShareSend").click()
            self.assertEqual(self.browser.execute_script("return window.handed;"), {"title": "Расчет", "url": link})
            if SCREENSHOT:
                self.open_page(PHONE)
                self.shared_link()
                self.browser.save_screenshot(str(SCREENSHOT.with_name("web-share.png")))
        finally:
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                         {"identifier": script["identifier"]})

    def assert_no_markup_ran(self):
        self.assertEqual(self.browser.execute_script(HOSTILE_IMAGES), 0)
        with self.assertRaises(NoAlertPresentException):
            self.browser.switch_to.alert.text

    def test_names_are_text(self):
        with tempfile.TemporaryDirectory() as folder:
            estimate = json.loads(HOUSE_FILE.read_bytes())
            estimate["groups"][0]["name"] = HOSTILE_NAME
            path = Path(folder) / f"{HOSTILE_NAME}.blockcalc"
            path.write_text(json.dumps(estimate, ensure_ascii=False), encoding="utf-8")
            self.open_house(path)
            self.browser.find_element(By.CSS_SELECTOR, "#DrawingPane > summary").click()
            self.assertIn(HOSTILE_NAME, self.group_names())
            self.assertEqual(self.browser.find_element(By.ID, "Group_name").get_attribute("value"), HOSTILE_NAME)
            self.assertIn(HOSTILE_NAME, self.texts("#HouseGroupReports h3")[0])
            printed = words(" ".join(pdf_text(self.browser.print_page())))
            self.assertIn(words(f"Группа стен «{HOSTILE_NAME}»"), printed)
            self.assertIn(f"Смета {HOSTILE_NAME}", printed)
            self.assertIn(HOSTILE_NAME, self.text("PrintSheet"))
            link = self.shared_link()
            self.assert_no_markup_ran()
            # Opened from the link, in the page's list of groups and its document.
            self.open_link(link)
            self.assertIn(HOSTILE_NAME, self.group_names())
            self.browser.print_page()
            self.assertIn(HOSTILE_NAME, self.text("PrintSheet"))
            self.assert_no_markup_ran()


class LayoutTest(PageTest):
    """A phone's screen: one column, nothing to scroll sideways; a wide screen: two columns."""

    def box(self, element_id):
        return self.browser.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return {left: r.left, right: r.right, top: r.top, bottom: r.bottom};", element_id)

    def calculate_with_every_section_open(self):
        for name in ("CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"):
            field = self.browser.find_element(By.ID, name)
            field.clear()
            field.send_keys("1")
        Select(self.browser.find_element(By.ID, "ComboBox_Window")).select_by_index(6)
        self.browser.find_element(By.ID, "ButtonCalc").click()

    def test_phone(self):
        self.open_page(PHONE)
        self.calculate_with_every_section_open()
        self.browser.find_element(By.ID, "OrderCaption").click()
        widths = self.browser.execute_script(
            "return [document.documentElement.scrollWidth, window.innerWidth];")
        self.assertEqual(widths[1], PHONE[0])
        self.assertLessEqual(widths[0], widths[1], "the page scrolls sideways")
        form, result = self.box("FormCalc"), self.box("ResultPane")
        self.assertGreaterEqual(result["top"], form["bottom"], "the report is not below the inputs")
        if SCREENSHOT:
            self.browser.execute_script("window.scrollTo(0, 0);")
            self.browser.save_screenshot(str(SCREENSHOT))

    def test_wide_screen(self):
        self.open_page(DESKTOP)
        form, result = self.box("FormCalc"), self.box("ResultPane")
        self.assertGreaterEqual(result["left"], form["right"], "the report is not beside the inputs")

    def test_every_field_has_a_label(self):
        self.open_page()
        unlabelled = self.browser.execute_script(
            "return [...document.querySelectorAll('#FormCalc input, #FormCalc select, #OrderSettings input, #HousePane input, #HousePane select')]"
            ".filter((control) => control.labels.length === 0).map((control) => control.id);")
        self.assertEqual(unlabelled, [])


class MarkupTest(PageTest):
    """The form and the order settings are in the page as served, as the page shows them at start."""

    # Runs in the page once it has started with nothing kept: each fieldset
    # of the form and of the order settings as served (index.html parsed
    # again, its placeholders' comments dropped) and as shown, and the
    # form's controls whose value shown differs from the start value served.
    SERVED_AND_SHOWN = """
const done = arguments[0];
const fieldsets = (root) => [...root.querySelectorAll("#FormCalc > fieldset, #OrderSettings > fieldset")]
    .map((fieldset) => fieldset.outerHTML.replace(/<!--[\\s\\S]*?-->/g, ""));
const shownOtherwise = () => [...document.querySelectorAll("#FormCalc input, #FormCalc select")].filter((control) =>
    control.type === "checkbox" ? control.checked !== control.defaultChecked
    : control.tagName === "SELECT" ? !control.options[control.selectedIndex].defaultSelected
    : control.value !== control.defaultValue).map((control) => control.id);
window.blockcalc.then(() => fetch("index.html")).then((response) => response.text()).then((text) => done({
    served: fieldsets(new DOMParser().parseFromString(text, "text/html")),
    shown: fieldsets(document),
    shownOtherwise: shownOtherwise(),
    placeholders: text.match(/<!--@[A-Z_]+@-->/g) ?? [],
}), (error) => done({failed: String(error)}));
"""

    def test_served_as_shown_at_start(self):
        self.open_page()
        page = self.browser.execute_async_script(self.SERVED_AND_SHOWN)
        self.assertNotIn("failed", page)
        self.assertEqual(page["placeholders"], [])
        ids = [fieldset.split('"')[1] for fieldset in page["shown"]]
        self.assertEqual(ids, ["GroupBox1", "GroupBox6", "GroupBox_Front", "GroupBox_Window", "GroupBox_Door",
                               "BlockSettings", "LintelsAndRingBeam"])
        # The start values and the start rules' enabled and open states
        # included: the first paint is the form as it starts, with nothing
        # moving or changing once the page binds it.
        for name, served, shown in zip(ids, page["served"], page["shown"]):
            self.assertEqual(served, shown, f"{name} as served and as shown at start")
        self.assertEqual(page["shownOtherwise"], [], "start values served that the page shows otherwise")


class OfflineTest(PageTest):
    """After one visit the page opens and calculates without its server, and can be installed."""

    def test_calculates_with_the_server_stopped(self):
        with PageServer(SITE) as server:
            self.browser.get(server.url)
            self.browser.execute_async_script(
                "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(server.server.server_address, timeout=5).close()
        self.browser.get(server.url)
        self.wait_for_engine()
        self.assertTrue(self.browser.execute_script("return navigator.serviceWorker.controller !== null;"))
        self.browser.find_element(By.ID, "ButtonCalc").click()
        expected = json.loads(run_native(["--jsonl", "--format", "json"], b"{}\n"))
        self.assertEqual(self.browser.find_element(By.ID, "RichEdit").get_attribute("textContent"),
                         "\n".join(expected["report"]))

    def test_installable(self):
        self.open_page()
        self.browser.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        manifest = self.browser.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [])
        errors = self.browser.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])


def main():
    global SITE, NATIVE, SCREENSHOT
    arguments = sys.argv[1:]
    if "--screenshot" in arguments:
        at = arguments.index("--screenshot")
        SCREENSHOT = Path(arguments[at + 1]).resolve()
        del arguments[at:at + 2]
    if len(arguments) < 2:
        sys.exit(__doc__)
    SITE, NATIVE = Path(arguments[0]).resolve(), Path(arguments[1]).resolve()
    unittest.main(argv=[sys.argv[0], "-v", *arguments[2:]])


if __name__ == "__main__":
    main()
