"use strict";
// The page's side of the calculator: it fills the lists from the engine,
// does what the window's field handlers do, and shows the engine's answer.
// The figures themselves come only from the engine (blockcalc-engine.wasm),
// which answers an input line as `blockcalc-report --jsonl --format json`.

// Item 0 of the block, window and door lists: the user's own sizes.
const OwnSizesItem = "Свои размеры";
const CopiedText = "Отчет скопирован";
// The width below which the page is one column (blockcalc.css).
const OneColumn = "(max-width: 599.98px)";

const byId = (id) => document.getElementById(id);

// The answer's formats, as the report tool's --format names them.
const Format = { text: 0, json: 1, csv: 2 };
// The downloads are named as the window names its printed report.
const DownloadName = "Расчет";

// The engine behind a small interface, for the page and for the tests:
// answerBytes() takes an input line as UTF-8 bytes (without its line feed)
// and gives back the answer's bytes, its line feed included.
class Engine {
    constructor(module) {
        this.module = module;
        this.choices = JSON.parse(module.UTF8ToString(module._blockcalc_choices()));
    }

    answerBytes(lineBytes, lineNumber = 1, withOrder = false, format = Format.json) {
        const m = this.module;
        const input = m._malloc(Math.max(lineBytes.length, 1));
        try {
            m.HEAPU8.set(lineBytes, input);
            return this.lastAnswer(m._blockcalc_answer(input, lineBytes.length, lineNumber, withOrder ? 1 : 0, format));
        } finally {
            m._free(input);
        }
    }

    answer(lineText, lineNumber = 1, withOrder = false, format = Format.json) {
        const bytes = new TextEncoder().encode(lineText);
        return new TextDecoder().decode(this.answerBytes(bytes, lineNumber, withOrder, format));
    }

    // The header line of the csv format.
    csvHeader(withOrder = false) {
        return new TextDecoder().decode(this.lastAnswer(this.module._blockcalc_csv_header(withOrder ? 1 : 0)));
    }

    // An estimate file's bytes read: {"inputs": {...}} or {"error": "reason"}.
    readEstimate(fileBytes) {
        return JSON.parse(this.withBytes(fileBytes, (address, length) => this.module._blockcalc_read_estimate(address, length)));
    }

    // The estimate file of an input line, with the settings of the file
    // opened last (its text, or "" for none): {"file": "text"} or
    // {"error": "reason"}.
    writeEstimate(lineText, openedFileText = "") {
        const opened = new TextEncoder().encode(openedFileText);
        return JSON.parse(this.withBytes(opened, (openedAt, openedLength) =>
            this.withBytesAnswered(new TextEncoder().encode(lineText), (lineAt, lineLength) =>
                this.module._blockcalc_write_estimate(lineAt, lineLength, openedAt, openedLength))));
    }

    // The order list of an input line with its order settings:
    // {"text", "csv", "refused"} or {"error": "reason"}.
    order(lineText) {
        return JSON.parse(this.withBytes(new TextEncoder().encode(lineText),
            (address, length) => this.module._blockcalc_order(address, length)));
    }

    withBytes(bytes, call) {
        return new TextDecoder().decode(this.lastAnswer(this.withBytesAnswered(bytes, call)));
    }

    // call(address, length) with the bytes in the module's memory; its
    // answer's address, read before the bytes are freed.
    withBytesAnswered(bytes, call) {
        const m = this.module;
        const input = m._malloc(Math.max(bytes.length, 1));
        try {
            m.HEAPU8.set(bytes, input);
            return call(input, bytes.length);
        } finally {
            m._free(input);
        }
    }

    // Read after the call: memory may have grown, which replaces the view.
    lastAnswer(address) {
        const length = this.module._blockcalc_answer_length();
        return this.module.HEAPU8.slice(address, address + length);
    }
}

// A count field reads as the window's does: the whole text as a signed
// 32-bit integer (leading spaces, a sign, decimal digits or hexadecimal ones
// after "$", "0x" or "x"); an unreadable text is replaced by "0" at once.
function readInteger(text) {
    const match = /^ *([+-]?)(\$|0x|x)?([0-9a-f]+)$/i.exec(text);
    if (!match) return null;
    const [, sign, hexPrefix, digits] = match;
    if (!hexPrefix && !/^[0-9]+$/.test(digits)) return null;
    const magnitude = parseInt(digits, hexPrefix ? 16 : 10);
    const limit = sign === "-" ? 2 ** 31 : 2 ** 31 - 1;
    if (!(magnitude <= limit)) return null;
    return sign === "-" ? -magnitude : magnitude;
}

class CountField {
    constructor(input, min, max, onChange) {
        this.input = input;
        this.min = min;
        this.max = max;
        input.addEventListener("input", onChange);
        // Leaving the field brings a value outside the range into it.
        input.addEventListener("blur", () => this.clampToRange());
        input.addEventListener("keydown", (event) => {
            const step = { ArrowUp: 1, ArrowDown: -1 }[event.key];
            if (step === undefined) return;
            event.preventDefault();
            this.setValue(this.value() + step);
            onChange();
        });
        this.onChange = onChange;
    }

    value() {
        const value = readInteger(this.input.value);
        if (value !== null) return value;
        this.input.value = String(this.min);
        return this.min;
    }

    setValue(value) {
        this.input.value = String(Math.min(Math.max(value, this.min), this.max));
    }

    clampToRange() {
        const value = this.value();
        if (value < this.min || value > this.max) {
            this.setValue(value);
            this.onChange();
        }
    }
}

// The form: its controls by the window's control names.
class FormCalc {
    constructor(engine) {
        this.engine = engine;
        this.choices = engine.choices;
        this.fields = Object.keys(this.choices.start);
        this.fillLists();
        this.counts = {};
        for (const [name, handler] of [
            ["CSpinEdit_FrontCount", () => this.frontCountChange()],
            ["CSpinEdit_WindowCount", () => this.windowCountChange()],
            ["CSpinEdit_DoorCount", () => this.doorCountChange()],
        ])
            this.counts[name] = new CountField(byId(name), this.choices.count_min, this.choices.count_max, handler);
        this.order = new OrderPane(engine, () => keepEstimate(this.estimateValues()));
        this.wireHandlers();
        this.showStartValues();
    }

    fillLists() {
        const fill = (id, captions) => {
            const list = byId(id);
            for (const caption of captions) list.add(new Option(caption));
        };
        fill("ComboBox_Brick", [OwnSizesItem, ...this.choices.blocks.map((block) => block.caption)]);
        fill("ComboBox_Window", [OwnSizesItem, ...this.choices.windows.map((preset) => preset.caption)]);
        fill("ComboBox_Door", [OwnSizesItem, ...this.choices.doors.map((preset) => preset.caption)]);
        fill("ComboBox_WallThickness", this.choices.wall_thickness);
        fill("ComboBox_SolutionThickness", this.choices.mortar_joint);
        fill("ComboBox_Masonrymesh", this.choices.mesh);
    }

    wireHandlers() {
        const on = (id, event, handler) => byId(id).addEventListener(event, handler);
        on("ComboBox_Brick", "change", () => this.brickChange());
        on("ComboBox_Window", "change", () => this.windowChange());
        on("ComboBox_Door", "change", () => this.doorChange());
        on("CheckBox_S", "change", () => this.enableForTotal("CheckBox_S", "Edit_S", ["Edit_b", "Edit_a", "Edit_h"]));
        on("CheckBox_FrontS", "change", () => this.frontTotalClick());
        on("CheckBox_WindowS", "change", () => this.windowTotalClick());
        on("CheckBox_DoorS", "change", () => this.doorTotalClick());
        on("FormCalc", "submit", (event) => {
            event.preventDefault();
            this.calculate();
        });
        // Enter that the focused control does not take (a list, a check box)
        // runs "Расчитать" too, as in the window.
        on("FormCalc", "keydown", (event) => {
            if (event.key !== "Enter" || event.target.type === "text" || event.target.tagName === "BUTTON") return;
            event.preventDefault();
            this.calculate();
        });
        // Every change is kept for the next visit.
        on("FormCalc", "change", () => keepEstimate(this.estimateValues()));
        on("FormCalc", "input", () => keepEstimate(this.estimateValues()));
        on("ButtonCopy", "click", () => this.copyReport());
        on("OpenEstimate", "click", () => byId("EstimateFile").click());
        on("EstimateFile", "change", () => this.openChosen());
        on("SaveEstimate", "click", () => this.save());
        on("ButtonCsv", "click", () => download(DownloadName + ".csv", this.csvText(), "text/csv"));
        on("ButtonJson", "click", () => download(DownloadName + ".json", this.jsonText(), "application/json"));
    }

    // The start values, then the estimate kept from the last visit, if any.
    showStartValues() {
        const kept = keptEstimate();
        this.showInputs(kept);
        this.order.show(kept);
        byId("ButtonCalc").disabled = false;
        byId("OpenEstimate").disabled = false;
        byId("SaveEstimate").disabled = false;
    }

    // An estimate's inputs over the start values, as the window shows an
    // opened file.
    showInputs(values) {
        this.showValues({ ...this.choices.start, ...values });
        this.selectPresetItemsShown();
        // The window's start handlers, in its order.
        this.windowTotalClick();
        this.doorTotalClick();
        this.frontTotalClick();
        this.enableForTotal("CheckBox_S", "Edit_S", ["Edit_b", "Edit_a", "Edit_h"]);
        this.brickChange();
        this.frontCountChange();
        this.windowCountChange();
        this.doorCountChange();
    }

    // An estimate file chosen by the user: shown and calculated, as the
    // window opens one; a file the window would refuse leaves the inputs
    // as they are and says why, in the window's words.
    async openChosen() {
        const chooser = byId("EstimateFile");
        const file = chooser.files[0];
        if (!file) return;
        chooser.value = "";
        // A file larger than the engine takes is refused by it as larger,
        // after reading one byte beyond the limit rather than the whole file.
        const bytes = new Uint8Array(await file.slice(0, this.choices.max_file_bytes + 1).arrayBuffer());
        const read = this.engine.readEstimate(bytes);
        if (read.error !== undefined) {
            this.showFault(`Не удалось открыть расчёт "${file.name}": ${read.error}`);
            return;
        }
        this.showInputs(read.inputs);
        this.order.show(read.order);
        keepEstimate(this.estimateValues());
        // A file the engine read is UTF-8.
        keepOpenedFile(new TextDecoder().decode(bytes));
        this.calculate();
    }

    // The inputs and order settings as an estimate file the window opens,
    // with the heat-protection settings of the file opened last, which the
    // page does not show but must not lose (their start values when none
    // was opened).
    save() {
        const written = this.engine.writeEstimate(JSON.stringify(this.estimateValues()), keptOpenedFile());
        if (written.error !== undefined) this.showFault(written.error);
        else download(DownloadName + ".blockcalc", written.file, "application/x-blockcalc-estimate");
    }

    showFault(text) {
        byId("Fault").textContent = text;
        byId("Fault").hidden = false;
    }

    // The size lists show the catalogue block and the presets whose texts
    // the fields hold, or "Свои размеры".
    selectPresetItemsShown() {
        const text = (id) => byId(id).value;
        const shown = (id, table, matches) => {
            byId(id).selectedIndex = table.findIndex(matches) + 1;
        };
        shown("ComboBox_Brick", this.choices.blocks, (block) => block.length === text("Edit_BrickLong") &&
            block.width === text("Edit_BrickWidth") && block.height === text("Edit_BrickHeight") &&
            block.weight === text("Edit_BrickWeight") && block.price === text("Edit_BrickPrice"));
        shown("ComboBox_Window", this.choices.windows, (preset) =>
            preset.width === text("Edit_WindowWidth") && preset.height === text("Edit_WindowHeight"));
        shown("ComboBox_Door", this.choices.doors, (preset) =>
            preset.width === text("Edit_DoorWidth") && preset.height === text("Edit_DoorHeight"));
    }

    // Shows each input's value; one of another kind than the input's start
    // value, or not an item of its list, leaves the input as it is.
    showValues(values) {
        for (const name of this.fields) {
            const value = values[name];
            if (typeof value !== typeof this.choices.start[name]) continue;
            const control = byId(name);
            if (control.type === "checkbox") control.checked = value;
            else if (control.tagName === "SELECT") this.selectItem(control, value);
            else control.value = String(value);
        }
    }

    // A list's item by its index (the mesh list) or by its text.
    selectItem(list, value) {
        const item = typeof value === "number" ? value : [...list.options].findIndex((o) => o.text === value);
        if (item >= 0 && item < list.options.length) list.selectedIndex = item;
    }

    // The input line the engine takes: every field by its control name, as
    // the window reads its controls (counts as read, lists by their text,
    // the mesh list by its index).
    inputLine() {
        return JSON.stringify(this.inputValues());
    }

    // The inputs and the order settings, as an estimate keeps them.
    estimateValues() {
        return { ...this.inputValues(), ...this.order.values };
    }

    inputValues() {
        const input = {};
        for (const name of this.fields) {
            const control = byId(name);
            if (control.type === "checkbox") input[name] = control.checked;
            else if (name in this.counts) input[name] = this.counts[name].value();
            else if (name === "ComboBox_Masonrymesh") input[name] = control.selectedIndex;
            else if (control.tagName === "SELECT") input[name] = control.value;
            else input[name] = control.value;
        }
        return input;
    }

    // The named figures of the last calculation as the report tool writes
    // them: its csv table (header and row), and its JSON line.
    csvText() {
        return this.engine.csvHeader() + this.engine.answer(this.lastLine, 1, false, Format.csv);
    }

    jsonText() {
        return this.engine.answer(this.lastLine, 1, false, Format.json);
    }

    calculate() {
        this.lastLine = this.inputLine();
        const answer = JSON.parse(this.engine.answer(this.lastLine));
        const lines = answer.report ?? [];
        const fault = answer.error ?? answer.input_error;
        byId("RichEdit").textContent = lines.join("\n");
        byId("Fault").textContent = fault ?? "";
        byId("Fault").hidden = fault === undefined;
        byId("ButtonCopy").disabled = lines.length === 0;
        byId("ButtonCsv").disabled = false;
        byId("ButtonJson").disabled = false;
        byId("CopyDone").textContent = "";
        this.order.showReport(JSON.parse(this.lastLine), lines.length > 0 && fault === undefined);
        // In one column the report is below the inputs, out of sight.
        if (window.matchMedia(OneColumn).matches) byId("ResultPane").scrollIntoView({ block: "start" });
    }

    async copyReport() {
        await copyText(byId("RichEdit"));
        byId("CopyDone").textContent = CopiedText;
    }

    brickChange() {
        const block = this.choices.blocks[byId("ComboBox_Brick").selectedIndex - 1];
        if (!block) return;
        byId("Edit_BrickLong").value = block.length;
        byId("Edit_BrickWidth").value = block.width;
        byId("Edit_BrickHeight").value = block.height;
        byId("Edit_BrickWeight").value = block.weight;
        byId("Edit_BrickPrice").value = block.price;
    }

    windowChange() {
        const preset = this.choices.windows[byId("ComboBox_Window").selectedIndex - 1];
        if (!preset) return;
        byId("Edit_WindowWidth").value = preset.width;
        byId("Edit_WindowHeight").value = preset.height;
    }

    doorChange() {
        const preset = this.choices.doors[byId("ComboBox_Door").selectedIndex - 1];
        if (!preset) return;
        byId("Edit_DoorHeight").value = preset.height;
        byId("Edit_DoorWidth").value = preset.width;
    }

    // A counted section is open while its count is not 0.
    openSectionByCount(count, opened, controls) {
        const open = this.counts[count].value() !== 0;
        byId(opened).hidden = !open;
        for (const id of controls) byId(id).disabled = !open;
    }

    frontCountChange() {
        this.openSectionByCount("CSpinEdit_FrontCount", "Opened_Front",
            ["Edit_FrontWidth", "Edit_FrontLong", "CheckBox_FrontS"]);
    }

    windowCountChange() {
        this.openSectionByCount("CSpinEdit_WindowCount", "Opened_Window",
            ["ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth", "CheckBox_WindowS"]);
    }

    doorCountChange() {
        this.openSectionByCount("CSpinEdit_DoorCount", "Opened_Door",
            ["ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth", "CheckBox_DoorS"]);
    }

    // The total field is open while its box is checked, the sizes while not.
    enableForTotal(box, total, sizes) {
        const checked = byId(box).checked;
        byId(total).disabled = !checked;
        for (const id of sizes) byId(id).disabled = checked;
    }

    frontTotalClick() {
        this.enableForTotal("CheckBox_FrontS", "Edit_FrontS",
            ["CSpinEdit_FrontCount", "Edit_FrontWidth", "Edit_FrontLong"]);
    }

    windowTotalClick() {
        this.enableForTotal("CheckBox_WindowS", "Edit_WindowS",
            ["CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth"]);
    }

    doorTotalClick() {
        this.enableForTotal("CheckBox_DoorS", "Edit_DoorS",
            ["CSpinEdit_DoorCount", "ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth"]);
    }
}

// The current estimate, kept in the browser between visits: the inputs by
// their control names. Storage may be refused (a private window, a full
// store): the page then starts from the window's start values.
const KeptEstimateKey = "blockcalc.estimate";

function keptEstimate() {
    try {
        const kept = JSON.parse(localStorage.getItem(KeptEstimateKey) ?? "{}");
        return typeof kept === "object" && kept !== null ? kept : {};
    } catch {
        return {};
    }
}

function keepEstimate(values) {
    try {
        localStorage.setItem(KeptEstimateKey, JSON.stringify(values));
    } catch {
        // Kept for this visit only.
    }
}

// The text of the estimate file opened last, kept too, for the settings the
// page does not show.
const KeptOpenedFileKey = "blockcalc.openedFile";
let openedFileThisVisit = "";

function keptOpenedFile() {
    try {
        return localStorage.getItem(KeptOpenedFileKey) ?? openedFileThisVisit;
    } catch {
        return openedFileThisVisit;
    }
}

function keepOpenedFile(text) {
    openedFileThisVisit = text;
    try {
        localStorage.setItem(KeptOpenedFileKey, text);
    } catch {
        // Kept for this visit only.
    }
}

// Copies the text an element shows.
async function copyText(shown) {
    try {
        await navigator.clipboard.writeText(shown.textContent);
    } catch {
        // Without the clipboard interface (a page not served from a secure
        // origin): the older way, through a selection.
        const selection = window.getSelection();
        selection.selectAllChildren(shown);
        document.execCommand("copy");
        selection.removeAllRanges();
    }
}

// A new element with the given properties.
function element(tag, properties) {
    return Object.assign(document.createElement(tag), properties);
}

function download(name, text, type) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// The engine and the form, once the module has loaded; the tests wait on it.
// Without the module (a page opened as a file rather than served, a browser
// without WebAssembly) "Расчитать" stays disabled, and the pane says why.
const NoEngineText = "Модуль расчета не загрузился: откройте страницу через веб-сервер в браузере с поддержкой WebAssembly.";

const engineLoaded = typeof createBlockcalcEngine === "function"
    ? createBlockcalcEngine() : Promise.reject(new Error("blockcalc-engine.js did not load"));
window.blockcalc = engineLoaded.then((module) => {
    const engine = new Engine(module);
    const form = new FormCalc(engine);
    return { engine, form };
});
// Offline after the first visit. Browsers keep service workers to secure
// origins (https, and localhost); elsewhere the page works online only.
if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});

window.blockcalc.catch(() => {
    byId("Fault").textContent = NoEngineText;
    byId("Fault").hidden = false;
});
