#!/usr/bin/python3
"""The calculator's page as benchmarks: its weight, a report's time in the
browser's WebAssembly beside the native software path, and the time to the
first report after the page starts loading.

    /usr/bin/python3 bench/web-bench.py [--site build-web] [--native build-bench]
        [--loads 10] [--rounds 9] [--repetitions 9] [--lines 2000]
        [--only weight,speed,start] [--build]

SITE is the folder scripts/build-web.sh writes. NATIVE is a native build
folder configured with -DBLOCKCALC_BENCHMARKS=ON on the x87 path, holding
bin/blockcalc_bench_software (whose LineAnswerBench is the native side) and
bin/report_batch (the lines both sides answer). --build builds them first
(scripts/build-web.sh, which writes build-web/, and the two targets, at low
priority); otherwise nothing is built.

1. Weight: every file of SITE compressed with gzip -9 one by one, summed.
2. Speed: the first LINES lines of the platform comparison's batch
   (report_batch, as tests/web/page_test.py forms its batch) answered in the
   json format, natively through reporttool::ReplyToJsonLine on the software
   model (Google Benchmark, real time, median of its repetitions), then in
   headless Chromium through the module's blockcalc_answer, timed with
   performance.now() over all the lines, ROUNDS times after a warm-up round,
   median. The ratio of the two times a line is the figure.
3. First report: fresh loads of the page from a local static server, the
   browser's cache and the site's service worker cleared before each (cold),
   then loads with the service worker installed and in charge (its cache):
   performance.now() in the page (counted from the navigation's start) when
   window.blockcalc has resolved and form.calculate() has run. A probe put
   into the page before its own scripts marks the steps on the way, and
   the browser's first contentful paint is shown among them.

It is a benchmark, not a test: the figures depend on the machine and its
load (shown with each measurement), and nothing fails when an aim is missed.
Chromium is driven with Debian's python3-selenium and chromium-driver, as in
tests/web/page_test.py, whose server and browser set-up it uses.
"""

import argparse
import base64
import json
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
import page_test  # noqa: E402  (its server and browser set-up)

WEIGHT_AIM_BYTES = 1_000_000
RATIO_AIM = 3.0
FIRST_REPORT_AIM_MS = 300.0


def load_average():
    return os.getloadavg()[0]


def build(native):
    # Built at the lowest priority, beside whatever else the machine runs.
    lowprio = ["nice", "-n", "19"]
    subprocess.run([*lowprio, "bash", "scripts/build-web.sh"], cwd=ROOT, check=True)
    if not (native / "build.ninja").exists():
        subprocess.run([*lowprio, "cmake", "-S", ".", "-B", str(native), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DBLOCKCALC_BENCHMARKS=ON", "-DBLOCKCALC_GUI=OFF"],
                       cwd=ROOT, check=True)
    subprocess.run([*lowprio, "cmake", "--build", str(native), "-j2", "--target",
                    "blockcalc_bench_software", "report_batch"], cwd=ROOT, check=True)


# 1. The site's weight.

def site_weight(site):
    rows = []
    for path in sorted(p for p in site.rglob("*") if p.is_file()):
        gzipped = subprocess.run(["gzip", "-9", "-c", str(path)], capture_output=True, check=True).stdout
        rows.append((str(path.relative_to(site)), path.stat().st_size, len(gzipped)))
    return rows


def print_weight(rows):
    print("== 1. The site's weight (each file gzip -9)")
    print(f"  {'file':<32} {'bytes':>10} {'gzip -9':>10}")
    for name, size, gzipped in rows:
        print(f"  {name:<32} {size:>10,} {gzipped:>10,}")
    total, total_gzipped = sum(r[1] for r in rows), sum(r[2] for r in rows)
    print(f"  {'all files':<32} {total:>10,} {total_gzipped:>10,}")
    met = total_gzipped <= WEIGHT_AIM_BYTES
    print(f"  aim: at most {WEIGHT_AIM_BYTES:,} bytes gzipped: {'met' if met else 'NOT met'}")
    return met


# 2. A report's time, natively and in the browser.

def batch_lines(native, count):
    return subprocess.run([str(native / "bin" / "report_batch"), str(count)],
                          capture_output=True, check=True).stdout


def native_time_a_line(native, lines_file, line_count, repetitions):
    """Microseconds a line (real and CPU time), median of the benchmark's repetitions."""
    result = subprocess.run(
        [str(native / "bin" / "blockcalc_bench_software"), "--benchmark_filter=^LineAnswerBench/Json$",
         f"--benchmark_repetitions={repetitions}", "--benchmark_format=json"],
        env={**os.environ, "BLOCKCALC_BENCH_LINES": str(lines_file)},
        capture_output=True, check=True, text=True)
    report = json.loads(result.stdout)
    median = next(b for b in report["benchmarks"]
                  if b.get("aggregate_name") == "median" and b["run_name"] == "LineAnswerBench/Json")
    assert median["time_unit"] == "ms", median["time_unit"]
    return median["real_time"] * 1000 / line_count, median["cpu_time"] * 1000 / line_count


# Runs in the page: the lines put into the module's memory once, then all of
# them answered through blockcalc_answer (json, no order) in each round, and
# through the page's own wrapper (engine.answerBytes: copying the line in and
# the answer out) in a round beside it; a warm-up round of each first.
TIME_IN_PAGE = """
const [linesBase64, rounds, done] = arguments;
window.blockcalc.then(({engine}) => {
    const m = engine.module;
    const bytes = Uint8Array.from(atob(linesBase64), (c) => c.charCodeAt(0));
    const lines = [];
    for (let start = 0; start < bytes.length;) {
        let end = bytes.indexOf(0x0A, start);
        if (end < 0) end = bytes.length;
        lines.push([start, end - start]);
        start = end + 1;
    }
    const at = m._malloc(bytes.length);
    m.HEAPU8.set(bytes, at);
    let answered = 0;
    const direct = () => {
        let lineNumber = 0;
        for (const [start, length] of lines) {
            m._blockcalc_answer(at + start, length, ++lineNumber, 0, 1);
            answered += m._blockcalc_answer_length();
        }
    };
    const wrapped = () => {
        let lineNumber = 0;
        for (const [start, length] of lines)
            answered += engine.answerBytes(bytes.subarray(start, start + length), ++lineNumber).length;
    };
    const timed = (run) => {
        const start = performance.now();
        run();
        return performance.now() - start;
    };
    timed(direct);
    timed(wrapped);
    const times = {direct: [], wrapped: []};
    for (let round = 0; round < rounds; ++round) {
        times.direct.push(timed(direct));
        times.wrapped.push(timed(wrapped));
    }
    m._free(at);
    done({lines: lines.length, answered, ...times});
}).catch((error) => done({failed: String(error)}));
"""


def browser_time_a_line(site, lines, rounds):
    """Microseconds a line in the page: through blockcalc_answer, and through engine.answerBytes (medians)."""
    with page_test.PageServer(site) as server:
        browser = page_test.start_browser()
        try:
            browser.set_script_timeout(900)
            browser.get(server.url)
            result = browser.execute_async_script(TIME_IN_PAGE, base64.b64encode(lines).decode(), rounds)
        finally:
            browser.quit()
    if "failed" in result:
        raise RuntimeError("timing in the page failed: " + result["failed"])
    a_line = lambda times: statistics.median(times) * 1000 / result["lines"]
    return a_line(result["direct"]), a_line(result["wrapped"]), result


def measure_speed(site, native, line_count, rounds, repetitions):
    print(f"== 2. A report: the page's WebAssembly beside the native software path ({line_count} batch lines, json)")
    lines = batch_lines(native, line_count)
    with tempfile.NamedTemporaryFile(suffix=".jsonl") as lines_file:
        lines_file.write(lines)
        lines_file.flush()
        load_native = load_average()
        native_real, native_cpu = native_time_a_line(native, Path(lines_file.name), line_count, repetitions)
    load_browser = load_average()
    direct, wrapped, raw = browser_time_a_line(site, lines, rounds)
    print(f"  {'side':<52} {'µs a line':>10} {'load':>6}")
    print(f"  {'native, ReplyToJsonLine, software model (real time)':<52} {native_real:>10.2f} {load_native:>6.2f}")
    print(f"  {'native, the same (CPU time)':<52} {native_cpu:>10.2f}")
    print(f"  {'browser, blockcalc_answer':<52} {direct:>10.2f} {load_browser:>6.2f}")
    print(f"  {'browser, engine.answerBytes (what the page calls)':<52} {wrapped:>10.2f}")
    print(f"  browser rounds (ms for all lines): blockcalc_answer {', '.join(f'{t:.1f}' for t in raw['direct'])}")
    print(f"                                     answerBytes {', '.join(f'{t:.1f}' for t in raw['wrapped'])}")
    ratio = direct / native_real
    met = ratio <= RATIO_AIM
    print(f"  ratio browser / native: {ratio:.2f}x (with the wrapper {wrapped / native_real:.2f}x)")
    print(f"  aim: at most {RATIO_AIM:.0f}x: {'met' if met else 'NOT met'}")
    return met


# 3. The first report after the page starts loading.

# Put into the page before any of its scripts: it marks, in performance.now()
# time, when the engine's script has run, when the page asks for the module
# and gets it, when WebAssembly compiles and instantiates, when
# window.blockcalc resolves (the engine and the form set up), and when the
# first report has been calculated and shown. It changes nothing the page
# sees: the factory and the promise are the page's own, wrapped or watched.
PROBE = """
(() => {
    const marks = {};
    window.webBenchMarks = marks;
    const note = (name) => { if (!(name in marks)) marks[name] = performance.now(); };
    marks.controlledAtStart = navigator.serviceWorker?.controller != null;
    // The time spent in a module function's first call (the first answer).
    const timeFirstCall = (module, name) => {
        const original = module[name];
        module[name] = function (...args) {
            const start = performance.now();
            const result = original.apply(this, args);
            if (!(name in marks)) marks[name] = performance.now() - start;
            return result;
        };
    };
    for (const name of ["instantiateStreaming", "instantiate", "compileStreaming", "compile"]) {
        const original = WebAssembly[name];
        if (typeof original !== "function") continue;
        WebAssembly[name] = function (...args) {
            note(name + " called");
            return original.apply(this, args).then((result) => { note(name + " done"); return result; });
        };
    }
    let factory;
    Object.defineProperty(window, "createBlockcalcEngine", {
        configurable: true,
        get() { return factory; },
        set(made) {
            note("engine script run");
            factory = function (...args) {
                note("module asked for");
                return made.apply(this, args).then((module) => {
                    note("module ready");
                    timeFirstCall(module, "_blockcalc_answer");
                    return module;
                });
            };
        },
    });
    let page;
    Object.defineProperty(window, "blockcalc", {
        configurable: true,
        get() { return page; },
        set(promise) {
            page = promise;
            promise.then(({form}) => {
                note("engine and form set up");
                form.calculate();
                note("first report");
                marks.reportShown = document.getElementById("RichEdit").textContent.length > 0;
                requestAnimationFrame(() => setTimeout(() => note("next frame")));
            }, (error) => { marks.failed = String(error); });
        },
    });
})();
"""

WAIT_FOR_MARKS = """
const done = arguments[0];
const check = () => {
    const marks = window.webBenchMarks;
    // The paint entries are reported a little after the frame is shown.
    const painted = performance.getEntriesByName("first-contentful-paint").length > 0;
    if (marks && (marks.failed || ("next frame" in marks && (painted || performance.now() > marks["next frame"] + 1000)))) {
        const navigation = performance.getEntriesByType("navigation")[0];
        const resources = {};
        const entries = performance.getEntriesByType("resource");
        const wasmFetches = entries.filter((entry) => entry.name.endsWith(".wasm")).length;
        for (const entry of entries)
            resources[entry.name.split("/").pop()] = {start: entry.startTime, end: entry.responseEnd,
                                                      bytes: entry.transferSize};
        const paints = {};
        for (const entry of performance.getEntriesByType("paint")) paints[entry.name] = entry.startTime;
        done({marks, resources, wasmFetches, paints, controlled: marks.controlledAtStart,
              documentEnd: navigation.responseEnd, domContentLoaded: navigation.domContentLoadedEventEnd});
    } else {
        setTimeout(check, 20);
    }
};
check();
"""

# The steps shown, in their order: (label, how to read it from a load's figures).
STEPS = [
    ("document received", lambda r: r["documentEnd"]),
    ("style sheet received", lambda r: r["resources"].get("blockcalc.css", {}).get("end")),
    ("engine script received", lambda r: r["resources"].get("blockcalc-engine.js", {}).get("end")),
    ("page script received", lambda r: r["resources"].get("blockcalc.js", {}).get("end")),
    ("engine script run", lambda r: r["marks"].get("engine script run")),
    ("module asked for", lambda r: r["marks"].get("module asked for")),
    ("form's description received", lambda r: r["resources"].get("choices.json", {}).get("end")),
    ("wasm requested", lambda r: r["resources"].get("blockcalc-engine.wasm", {}).get("start")),
    ("wasm received", lambda r: r["resources"].get("blockcalc-engine.wasm", {}).get("end")),
    ("wasm compiled and instantiated", lambda r: r["marks"].get("instantiateStreaming done",
                                                                  r["marks"].get("instantiate done"))),
    ("module ready (runtime started)", lambda r: r["marks"].get("module ready")),
    ("DOMContentLoaded done", lambda r: r["domContentLoaded"]),
    ("first contentful paint", lambda r: r["paints"].get("first-contentful-paint")),
    ("engine and form set up", lambda r: r["marks"].get("engine and form set up")),
    ("first report shown", lambda r: r["marks"].get("first report")),
    ("  of it, the answer (first call)", lambda r: r["marks"].get("_blockcalc_answer")),
    ("next frame", lambda r: r["marks"].get("next frame")),
]


def one_load(browser, url):
    browser.get("about:blank")
    browser.get(url)
    result = browser.execute_async_script(WAIT_FOR_MARKS)
    if "failed" in result["marks"]:
        raise RuntimeError("the page did not start: " + result["marks"]["failed"])
    if not result["marks"].get("reportShown"):
        raise RuntimeError("the first report was not shown")
    return result


def measure_start(site, loads):
    print(f"== 3. The first report after the page starts loading ({loads} loads each, ms from navigation start)")
    with page_test.PageServer(site) as server:
        origin = server.url.rstrip("/")
        browser = page_test.start_browser()
        try:
            browser.set_script_timeout(60)
            browser.execute_cdp_cmd("Page.enable", {})
            browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
            browser.execute_cdp_cmd("Network.enable", {})
            cold, warm = [], []
            load_before = load_average()
            for _ in range(loads):
                browser.get("about:blank")
                browser.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
                browser.execute_cdp_cmd("Network.clearBrowserCache", {})
                cold.append(one_load(browser, server.url))
            # One visit installs the service worker; the loads after it are
            # answered from its cache.
            browser.get(server.url)
            browser.execute_async_script(
                "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
            for _ in range(loads):
                browser.execute_cdp_cmd("Storage.clearDataForOrigin",
                                        {"origin": origin, "storageTypes": "local_storage"})
                warm.append(one_load(browser, server.url))
            load_after = load_average()
        finally:
            browser.quit()
    if any(r["controlled"] for r in cold) or not all(r["controlled"] for r in warm):
        print("  note: the service worker was not in charge as intended on every load: cold "
              f"{[r['controlled'] for r in cold]}, its cache {[r['controlled'] for r in warm]}")
    if any(r["wasmFetches"] != 1 for r in cold + warm):
        print("  note: the module was fetched more than once on some loads (a preload not used?)")
    print(f"  load average {load_before:.2f} before, {load_after:.2f} after")
    print(f"  {'step (median of the loads)':<40} {'cold':>8} {'service worker':>15}")
    for label, read in STEPS:
        values = [[read(r) for r in runs] for runs in (cold, warm)]
        shown = [f"{statistics.median(v):.0f}" if all(x is not None for x in v) else "-" for v in values]
        print(f"  {label:<40} {shown[0]:>8} {shown[1]:>15}")
    met = True
    for name, runs in (("cold cache", cold), ("service worker's cache", warm)):
        times = [r["marks"]["first report"] for r in runs]
        median, worst = statistics.median(times), max(times)
        print(f"  first report, {name}: median {median:.0f} ms, worst {worst:.0f} ms "
              f"(all: {', '.join(f'{t:.0f}' for t in times)})")
        met = met and median <= FIRST_REPORT_AIM_MS
    print(f"  aim: the first report at most {FIRST_REPORT_AIM_MS:.0f} ms after navigation start (median): "
          f"{'met' if met else 'NOT met'}")
    return met


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--site", type=Path, default=ROOT / "build-web")
    parser.add_argument("--native", type=Path, default=ROOT / "build-bench")
    parser.add_argument("--loads", type=int, default=10)
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--repetitions", type=int, default=9, help="of the native benchmark")
    parser.add_argument("--lines", type=int, default=page_test.BATCH_LINES)
    parser.add_argument("--only", default="weight,speed,start")
    parser.add_argument("--build", action="store_true")
    arguments = parser.parse_args()
    site, native = arguments.site.resolve(), arguments.native.resolve()
    if arguments.build:
        build(native)
    parts = arguments.only.split(",")
    if not (site / "blockcalc-engine.wasm").exists():
        sys.exit(f"{site} holds no built site: run bash scripts/build-web.sh, or this script with --build")
    if "speed" in parts and not (native / "bin" / "blockcalc_bench_software").exists():
        sys.exit(f"{native}/bin has no blockcalc_bench_software: build it (see docs/performance.md) or use --build")
    print(f"machine: {os.cpu_count()} cores; load average {load_average():.2f} at the start")
    aims = {}
    if "weight" in parts:
        aims["weight"] = print_weight(site_weight(site))
    if "speed" in parts:
        aims["speed"] = measure_speed(site, native, arguments.lines, arguments.rounds, arguments.repetitions)
    if "start" in parts:
        aims["start"] = measure_start(site, arguments.loads)
    print("== aims: " + ", ".join(f"{name} {'met' if met else 'NOT met'}" for name, met in aims.items()))


if __name__ == "__main__":
    main()
