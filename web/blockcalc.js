"use strict";
// The page's side of the calculator: it binds the form, written into the
// page from the engine's description of the window's form, to that
// description's rules (of the counts, check boxes and size lists), applies
// them, and shows the engine's answer. The figures themselves come only
// from the engine (blockcalc-engine.wasm), which answers an input line as
// `blockcalc-report --jsonl --format json`.

const CopiedText = "Отчет скопирован";
// The width below which the page is one column (blockcalc.css).
const OneColumn = "(max-width: 599.98px)";

const byId = (id) => document.getElementById(id);

// The answer's formats, as the report tool's --format names them.
const Format = { text: 0, json: 1, csv: 2 };
// The downloads, and an estimate printed that has no name of its own, are
// named as the window names its printed report.
const DownloadName = "Расчет";

// The engine behind a small interface, for the page and for the tests:
// answerBytes() takes an input line as UTF-8 bytes (without its line feed)
// and gives back the answer's bytes, its line feed included.
class Engine {
    // choices: the form's rules, lists and start values (#Choices).
    constructor(module, choices) {
        this.module = module;
        this.choices = choices;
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

    // A count field's text read as the window reads it: the count, or null
    // for a text that holds none.
    readCount(text) {
        const count = this.withBytes(new TextEncoder().encode(text),
            (address, length) => this.module._blockcalc_read_count(address, length));
        return count === "" ? null : Number(count);
    }

    // The JSON answer of one of the module's calls that take a text and
    // answer in JSON (the house's, the link's, the estimate's document).
    jsonAnswer(functionName, text, ...more) {
        return JSON.parse(this.withBytes(new TextEncoder().encode(text),
            (address, length) => this.module[functionName](address, length, ...more)));
    }

    // Read after the call: memory may have grown, which replaces the view.
    lastAnswer(address) {
        const length = this.module._blockcalc_answer_length();
        return this.module.HEAPU8.slice(address, address + length);
    }
}

// A count field: read by the engine; an unreadable text is replaced by the
// lowest count at once.
class CountField {
    constructor(engine, input, min, max, onChange) {
        this.engine = engine;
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
        const value = this.engine.readCount(this.input.value);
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

// The form, written into the page when the site was built from the
// engine's description: its controls by the window's control names, bound
// here to the description's rules.
class FormCalc {
    constructor(engine) {
        this.engine = engine;
        this.choices = engine.choices;
        this.form = engine.choices.form;
        this.fields = Object.keys(this.choices.start);
        // The part of a counted section below its count, which the count opens.
        this.opened = {};
        for (const { section, opened } of this.form.count_rules) this.opened[section] = byId(opened);
        this.counts = {};
        for (const { count } of this.form.count_rules)
            this.counts[count] = new CountField(engine, byId(count), this.form.count_min, this.form.count_max,
                () => this.applyRulesOf(count));
        this.order = new OrderPane(engine, () => this.keep(), () => this.house?.house?.plan ?? engine.choices.plan_start);
        this.house = new HousePane(engine, this);
        // The house as the file text blockcalc_house is handed.
        this.drawing = new DrawingPane(engine, () => {
            this.house.formChanged();
            return JSON.stringify(this.house.house);
        }, () => this.house.house.groups.map((group) => group.name), (plan) => this.house.planChanged(plan));
        // The estimate's own name: the name of the file it was opened from.
        this.estimateName = null;
        this.sheet = new PrintSheet(engine, this);
        this.share = new ShareView(engine, this);
        this.linked = new LinkedEstimate(engine, this);
        this.wireHandlers();
        this.showStartValues();
        this.linked.openFromAddress();
    }

    // The house as it stands now, as the file text the module's calls take.
    houseText() {
        this.house.formChanged();
        return JSON.stringify(this.house.house);
    }

    wireHandlers() {
        const on = (id, event, handler) => byId(id).addEventListener(event, handler);
        for (const { list } of this.form.size_lists) on(list, "change", () => this.applyRulesOf(list));
        for (const { box } of this.form.total_area_rules) on(box, "change", () => this.applyRulesOf(box));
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
        on("FormCalc", "change", () => this.keep());
        on("FormCalc", "input", () => this.keep());
        on("ButtonCopy", "click", () => this.copyReport());
        on("OpenEstimate", "click", () => byId("EstimateFile").click());
        on("EstimateFile", "change", () => this.openChosen());
        on("SaveEstimate", "click", () => this.save());
        on("PrintEstimate", "click", () => this.sheet.print());
        on("ShareEstimate", "click", () => this.share.open());
        on("ButtonCsv", "click", () => download(DownloadName + ".csv", this.csvText(), "text/csv"));
        on("ButtonJson", "click", () => download(DownloadName + ".json", this.jsonText(), "application/json"));
    }

    // The start values, then the house kept from the last visit, or the
    // estimate pages kept before they kept houses, if any.
    showStartValues() {
        if (!this.house.startKept()) {
            const kept = keptEstimate();
            this.showInputs(kept);
            this.order.show(kept);
            this.house.startFromForm(keptOpenedFile());
        }
        byId("ButtonCalc").disabled = false;
        for (const id of ["OpenEstimate", "SaveEstimate", "PrintEstimate", "ShareEstimate"]) byId(id).disabled = false;
    }

    // An estimate's inputs over the start values, as the window shows an
    // opened file.
    showInputs(values) {
        this.showValues({ ...this.choices.start, ...values });
        this.selectPresetItemsShown();
        for (const control of this.form.start_rules) this.applyRulesOf(control);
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
        const refusal = this.openBytes(bytes);
        if (refusal !== undefined) {
            this.showFault(`Не удалось открыть расчёт "${file.name}": ${refusal}`);
            return;
        }
        this.estimateName = file.name.replace(/\.blockcalc$/i, "") || null;
        // A file the user opens is theirs: kept, whatever link was shown.
        this.linked.keepShown();
    }

    // An estimate file's bytes shown and calculated, as the window opens a
    // file; one the window would refuse leaves everything as it was: the
    // reason, or undefined once opened.
    openBytes(bytes) {
        const refusal = this.house.open(bytes);
        if (refusal !== undefined) return refusal;
        keepEstimate(this.estimateValues());
        this.calculate();
        return undefined;
    }

    // The house as the window writes its estimate file.
    save() {
        const written = this.house.file();
        if (written.error !== undefined) this.showFault(written.error);
        else download(DownloadName + ".blockcalc", written.file, "application/x-blockcalc-estimate");
    }

    showFault(text) {
        byId("Fault").textContent = text;
        byId("Fault").hidden = false;
    }

    // Each size list shows the first item whose sizes its fields hold, or
    // its item 0, the user's own sizes.
    selectPresetItemsShown() {
        for (const { list, fields, items } of this.form.size_lists) {
            const shown = fields.map((field) => byId(field).value);
            byId(list).selectedIndex = items.findIndex((item) => item.texts.every((text, i) => text === shown[i])) + 1;
        }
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
    // a list whose start value is a number, the mesh list, by its index).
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
            else if (typeof this.choices.start[name] === "number") input[name] = control.selectedIndex;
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

    // Every change is kept for the next visit, in the open group of the
    // house too.
    keep() {
        keepEstimate(this.estimateValues());
        this.house.formChanged();
    }

    // The open group's report: the window's, or for a group the window's
    // one report does not describe (a walls group, other gables), the
    // group's part of the house's answer; the house is formed with it.
    calculate(scroll = true) {
        this.lastLine = this.inputLine();
        const houseGroup = this.house.calculate();
        const answer = houseGroup ?? JSON.parse(this.engine.answer(this.lastLine));
        const lines = houseGroup ? partLines({ ...houseGroup, error: undefined }) : answer.report ?? [];
        const fault = answer.error ?? answer.input_error;
        byId("RichEdit").textContent = lines.join("\n");
        byId("Fault").textContent = fault ?? "";
        byId("Fault").hidden = fault === undefined;
        byId("ButtonCopy").disabled = lines.length === 0;
        // The downloads and the one group's order describe the window's report.
        byId("ButtonCsv").disabled = houseGroup !== null;
        byId("ButtonJson").disabled = houseGroup !== null;
        byId("CopyDone").textContent = "";
        this.order.showReport(JSON.parse(this.lastLine), houseGroup === null && lines.length > 0 && fault === undefined);
        // In one column the report is below the inputs, out of sight.
        if (scroll && window.matchMedia(OneColumn).matches) byId("ResultPane").scrollIntoView({ block: "start" });
    }

    // No report shown, as before the first calculation.
    clearReport() {
        byId("RichEdit").textContent = "";
        byId("Fault").hidden = true;
        for (const id of ["ButtonCopy", "ButtonCsv", "ButtonJson"]) byId(id).disabled = true;
        this.order.showReport(null, false);
    }

    async copyReport() {
        await copyText(byId("RichEdit"));
        byId("CopyDone").textContent = CopiedText;
    }

    // What a change of the named control does, by the form's rules: a size
    // list fills its fields, a count opens or closes its section, a
    // total-area box enables its fields.
    applyRulesOf(control) {
        const sizes = this.form.size_lists.find(({ list }) => list === control);
        if (sizes) this.fillFromSizeItem(sizes);
        for (const rule of this.form.count_rules) if (rule.count === control) this.openSectionByCount(rule);
        for (const rule of this.form.total_area_rules) if (rule.box === control) this.enableForTotal(rule);
    }

    fillFromSizeItem({ list, fields, items }) {
        const item = items[byId(list).selectedIndex - 1];
        if (!item) return;
        fields.forEach((field, i) => { byId(field).value = item.texts[i]; });
    }

    // A counted section is open while its count is not 0.
    openSectionByCount({ count, section, enables }) {
        const open = this.counts[count].value() !== 0;
        this.opened[section].hidden = !open;
        for (const id of enables) byId(id).disabled = !open;
    }

    // The total field is open while its box is checked, the sizes while not.
    enableForTotal({ box, total, sizes }) {
        const checked = byId(box).checked;
        byId(total).disabled = !checked;
        for (const id of sizes) byId(id).disabled = checked;
    }
}

// The current estimate, kept in the browser between visits: the inputs by
// their control names. Storage may be refused (a private window, a full
// store): the page then starts from the window's start values.
const KeptEstimateKey = "blockcalc.estimate";

// Whether changes are kept: not while an estimate opened from a link is
// shown, until the user keeps it in place of the one kept before
// (LinkedEstimate).
const keeping = { allowed: true };

function keptEstimate() {
    try {
        const kept = JSON.parse(localStorage.getItem(KeptEstimateKey) ?? "{}");
        return typeof kept === "object" && kept !== null ? kept : {};
    } catch {
        return {};
    }
}

function keepEstimate(values) {
    if (!keeping.allowed) return;
    try {
        localStorage.setItem(KeptEstimateKey, JSON.stringify(values));
    } catch {
        // Kept for this visit only.
    }
}

// The text of the estimate file opened last, as pages kept it before they
// kept the whole house: its heat-protection settings go into the house.
const KeptOpenedFileKey = "blockcalc.openedFile";

function keptOpenedFile() {
    try {
        return localStorage.getItem(KeptOpenedFileKey) ?? "";
    } catch {
        return "";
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

// An SVG document as the address of an image, so that it is shown as a
// picture: nothing in it runs, whatever texts of the estimate it holds.
function svgImageAddress(svg) {
    return "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg);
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
// Formed by the engine when the site was built, in the page (#Choices).
const choicesLoaded = new Promise((resolve) => resolve(JSON.parse(byId("Choices").textContent)));
window.blockcalc = Promise.all([engineLoaded, choicesLoaded]).then(([module, choices]) => {
    const engine = new Engine(module, choices);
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
