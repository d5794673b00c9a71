"use strict";
// The house: its wall groups as a list to add to, open, duplicate, rename
// and remove; each group's own fields (name, floor, kind, gable shape, ring
// beam) beside the form, which edits the open group's inputs; the house's
// totals, its order and the heat-protection check of its walls, all as the
// engine's lines (blockcalc_house answers as `blockcalc-report --format
// json --order --thermal` does for the file). The page keeps the whole
// estimate as the object of a version 2 estimate file, which the module
// reads, writes and answers.

const HouseKey = "blockcalc.house";
const HouseGroupKey = "blockcalc.houseGroup";
const NewWallsName = "Стены";
const CopySuffix = " (копия)";
// A copy's name, numbered or not: the original's name in its first group.
const CopyName = new RegExp(`^(.*)${CopySuffix.replace(/[()]/g, "\\$&")}( \\d+)?$`, "u");
const RemoveQuestion = (name) => `Удалить группу стен «${name}»?`;
const HouseFaultText = (reason) => `Расчёт дома не выполнен: ${reason}`;

// The module's house functions, on the engine's bytes interface.
class HouseEngine {
    constructor(engine) {
        this.engine = engine;
    }

    call(text, functionName) {
        return this.engine.jsonAnswer(functionName, text);
    }

    // {"groups", "house", "order", "thermal"} or {"error"}.
    answer(house) { return this.call(JSON.stringify(house), "_blockcalc_house"); }
    // A file's text (either version) as {"house": object} or {"error"}.
    read(text) { return this.call(text, "_blockcalc_read_house"); }
    // {"file": text} or {"error"}.
    write(house) { return this.call(JSON.stringify(house), "_blockcalc_write_house"); }
}

class HousePane {
    // form: the page's FormCalc, whose inputs are the open group's.
    constructor(engine, form) {
        this.engine = engine;
        this.module = new HouseEngine(engine);
        this.form = form;
        this.fields = engine.choices.group_form;
        this.purchase = engine.choices.purchase_lines;
        this.house = null;
        this.current = 0;
        this.answer = null;
        this.thermal = new ThermalFields(engine.choices, () => this.thermalChanged());
        this.createGroupFields();
        this.wireButtons();
    }

    // --- The group's own fields -------------------------------------------

    createGroupFields() {
        const { captions, kinds, gable_shapes: shapes } = this.fields;
        const fieldset = byId("GroupFields");
        fieldset.append(
            labelledRow("Group_name", captions.name, element("input", { type: "text", autocomplete: "off",
                maxLength: this.fields.name_characters })),
            labelledRow("Group_floor", captions.floor, element("input", { type: "text", inputMode: "numeric",
                autocomplete: "off", className: "count" })),
            labelledRow("Group_kind", captions.kind, listOf(kinds)),
            labelledRow("Group_gable_shape", captions.gable_shape, listOf(shapes)),
            ...this.fields.gable_texts.map((text) => textRow("Group_" + text.key, text.caption, text.unit)),
            checkRow("Group_ring_beam", captions.ring_beam),
            element("p", { id: "GroupNameFault", className: "fault", hidden: true, role: "alert" }));
        byId("Group_name").addEventListener("input", () => this.nameFault());
        byId("Group_name").addEventListener("change", () => this.rename());
        byId("Group_floor").addEventListener("change", () => this.setFloor());
        byId("Group_kind").addEventListener("change", () => this.setKind(byId("Group_kind").value));
        for (const id of ["Group_gable_shape", "Group_ring_beam", ...this.fields.gable_texts.map((t) => "Group_" + t.key)])
            byId(id).addEventListener("change", () => this.groupFieldsChanged());
        for (const text of this.fields.gable_texts)
            byId("Group_" + text.key).addEventListener("input", () => this.groupFieldsChanged());
    }

    wireButtons() {
        const on = (id, handler) => byId(id).addEventListener("click", handler);
        on("DuplicateGroup", () => this.duplicate());
        on("AddWalls", () => this.addWalls());
        on("RemoveGroup", () => this.remove());
        on("HouseCalc", () => this.form.calculate(false));
    }

    // --- The house kept, opened and saved ---------------------------------

    // The house kept from the last visit, shown; false when none was kept.
    startKept() {
        const kept = this.readKept();
        if (kept) this.show(kept, this.keptGroupIndex(kept));
        return kept !== null;
    }

    // A house of one group, the inputs and settings the form shows (an
    // estimate kept before houses, the start values), with the
    // heat-protection settings of the file opened last.
    startFromForm(legacyOpenedFile) {
        const opened = legacyOpenedFile ? this.module.read(legacyOpenedFile).house : undefined;
        this.house = {
            format: "blockcalc-estimate", version: 2,
            groups: [{ ...this.fields.starts.outline }],
            order: { ...this.form.order.values },
            thermal: opened?.thermal ?? { ...this.engine.choices.thermal_start },
            plan: opened?.plan ?? { ...this.engine.choices.plan_start },
        };
        this.current = 0;
        this.formChanged();
        this.thermal.show(this.house.thermal);
        this.form.drawing?.showPlan(this.house.plan);
        this.showGroupFields();
        this.showList();
    }

    // The page wrote it from the module's objects and the form's values: it
    // is read without the module, which would slow the start; the house's
    // answer says what is wrong, should anything be.
    readKept() {
        try {
            const kept = JSON.parse(localStorage.getItem(HouseKey) ?? "null");
            const kinds = new Set(this.fields.kinds.map((kind) => kind.name));
            const isObject = (value) => typeof value === "object" && value !== null && !Array.isArray(value);
            const fits = isObject(kept) && Array.isArray(kept.groups) && kept.groups.length > 0
                && kept.groups.every((group) => isObject(group) && typeof group.name === "string" && kinds.has(group.kind))
                && isObject(kept.order) && isObject(kept.thermal);
            return fits ? kept : null;
        } catch {
            return null;
        }
    }

    keptGroupIndex(house) {
        try {
            const index = Number(localStorage.getItem(HouseGroupKey) ?? 0);
            return Number.isInteger(index) && index >= 0 && index < house.groups.length ? index : 0;
        } catch {
            return 0;
        }
    }

    keep() {
        if (!keeping.allowed) return;
        try {
            localStorage.setItem(HouseKey, JSON.stringify(this.house));
            localStorage.setItem(HouseGroupKey, String(this.current));
        } catch {
            // Kept for this visit only.
        }
    }

    // A file's bytes: the house shown, its first group open, or the
    // reader's reason.
    open(bytes) {
        const read = this.module.read(new TextDecoder().decode(bytes));
        if (read.error !== undefined) return read.error;
        this.answer = null;
        this.show(read.house, 0);
        this.keep();
        return undefined;
    }

    // The file the window writes for the house: {"file"} or {"error"}.
    file() {
        this.formChanged();
        return this.module.write(this.house);
    }

    // A house kept before it kept the plan's settings has their start values.
    show(house, index) {
        this.house = house;
        house.plan ??= { ...this.engine.choices.plan_start };
        this.form.order.show(house.order);
        this.thermal.show(house.thermal);
        this.form.drawing?.showPlan(house.plan);
        this.openGroup(index);
    }

    // --- The groups ---------------------------------------------------------

    group() {
        return this.house.groups[this.current];
    }

    isWalls(group = this.group()) {
        return group.kind === "walls";
    }

    // Whether the window's one-group report is the group's: an outline
    // with triangular gables.
    reportsAsForm() {
        const group = this.group();
        return !this.isWalls(group) && group.gable_shape === this.fields.gable_shapes[0].name;
    }

    // The form's values by control name, from the group's inputs.
    controlValues(group) {
        const values = {};
        for (const [control, input] of Object.entries(this.fields.input_names))
            if (input in group) values[control] = group[input];
        return values;
    }

    // A walls group leaves the building's sizes the form shows as they are,
    // so that the group made an outline again finds them.
    openGroup(index) {
        this.current = index;
        const group = this.group();
        const shown = this.form.inputValues();
        const outline = this.isWalls(group) ? this.fields.outline_controls.map((c) => [c, shown[c]]) : [];
        this.form.showInputs({ ...Object.fromEntries(outline), ...this.controlValues(group) });
        for (const text of this.fields.walls_texts)
            byId("Group_" + text.key).value = group[text.key] ?? this.fields.starts.walls[text.key];
        this.showGroupFields();
        this.showList();
        this.keep();
        this.form.clearReport();
        if (this.answer) this.form.calculate(false);
    }

    // The open group takes what the form and the group's fields show.
    formChanged() {
        if (!this.house) return;
        const group = this.group();
        const values = this.form.inputValues();
        const outline = new Set(this.fields.outline_controls);
        for (const [control, input] of Object.entries(this.fields.input_names))
            if (!(this.isWalls(group) && outline.has(control))) group[input] = values[control];
        if (this.isWalls(group))
            for (const text of this.fields.walls_texts) group[text.key] = byId("Group_" + text.key).value;
        this.house.order = { ...this.form.order.values };
        this.keep();
    }

    groupFieldsChanged() {
        const group = this.group();
        group.gable_shape = byId("Group_gable_shape").value;
        for (const text of this.fields.gable_texts) group[text.key] = byId("Group_" + text.key).value;
        if (!this.isWalls(group)) group.ring_beam = byId("Group_ring_beam").checked;
        this.showGroupFields();
        this.keep();
    }

    showGroupFields() {
        const group = this.group();
        byId("Group_name").value = group.name;
        byId("Group_name").removeAttribute("aria-invalid");
        byId("GroupNameFault").hidden = true;
        byId("Group_floor").value = String(group.floor);
        byId("Group_kind").value = group.kind;
        byId("Group_gable_shape").value = group.gable_shape;
        const [top, breakHeight] = this.fields.gable_texts;
        byId("Group_" + top.key).value = group[top.key];
        byId("Group_" + breakHeight.key).value = group[breakHeight.key];
        // A trapezoid has a top width, a mansard gable its break too.
        const shape = this.fields.gable_shapes.findIndex((s) => s.name === group.gable_shape);
        byId("Group_" + top.key).disabled = shape < 1;
        byId("Group_" + breakHeight.key).disabled = shape < 2;
        const walls = this.isWalls(group);
        byId("Group_ring_beam").checked = !walls && group.ring_beam;
        byId("Group_ring_beam").closest(".row").hidden = walls;
        byId("WallsRows").hidden = !walls;
        for (const control of this.fields.outline_controls) byId(control).closest(".row").hidden = walls;
        byId("RemoveGroup").disabled = this.house.groups.length < 2;
    }

    // Why the name typed is not one the group may have, said as it is
    // typed; null for a name it may have.
    nameFault() {
        const field = byId("Group_name");
        const name = field.value;
        const taken = this.house.groups.some((group, i) => i !== this.current && group.name === name);
        const faults = this.fields.name_faults;
        const fault = name === "" ? faults.length : taken ? faults.taken.replace("{}", name) : null;
        byId("GroupNameFault").textContent = fault ?? "";
        byId("GroupNameFault").hidden = fault === null;
        if (fault) field.setAttribute("aria-invalid", "true");
        else field.removeAttribute("aria-invalid");
        return fault;
    }

    // The name typed, once the field is left; one the group may not have
    // gives the field back the group's name, the reason staying shown.
    rename() {
        const fault = this.nameFault();
        if (fault) {
            byId("Group_name").value = this.group().name;
            return;
        }
        this.group().name = [...byId("Group_name").value].slice(0, this.fields.name_characters).join("");
        this.showList();
        this.keep();
    }

    setFloor() {
        const count = this.engine.readCount(byId("Group_floor").value);
        if (count !== null)
            this.group().floor = Math.min(Math.max(count, this.fields.lowest_floor), this.fields.highest_floor);
        this.showGroupFields();
        this.showList();
        this.keep();
    }

    // The group as one of the other kind: the keys of that kind, each as the
    // group or the form holds it, or at its start value.
    setKind(kind) {
        this.formChanged();
        const group = this.group();
        const start = this.fields.starts[kind];
        const changed = { name: group.name, kind, floor: group.floor };
        const formValues = this.form.inputValues();
        for (const key of Object.keys(start)) {
            if (key in changed) continue;
            const control = Object.keys(this.fields.input_names).find((c) => this.fields.input_names[c] === key);
            changed[key] = key in group ? group[key] : control && kind !== "walls" ? formValues[control] : start[key];
        }
        this.house.groups[this.current] = changed;
        this.openGroup(this.current);
    }

    // A name no group has: the name itself, or with the lowest number after it.
    uniqueName(name) {
        const names = new Set(this.house.groups.map((group) => group.name));
        const fitted = (text) => [...text].slice(0, this.fields.name_characters).join("");
        if (!names.has(fitted(name))) return fitted(name);
        for (let number = 2; ; ++number) {
            const suffix = ` ${number}`;
            const candidate = fitted(name).slice(0, this.fields.name_characters - suffix.length) + suffix;
            if (!names.has(candidate)) return candidate;
        }
    }

    insert(group) {
        this.house.groups.splice(this.current + 1, 0, group);
        this.openGroup(this.current + 1);
    }

    duplicate() {
        this.formChanged();
        const group = structuredClone(this.group());
        // A copy of a copy is numbered, not named a copy twice.
        const copied = group.name.match(CopyName);
        group.name = this.uniqueName((copied ? copied[1] : group.name) + CopySuffix);
        this.insert(group);
    }

    addWalls() {
        this.formChanged();
        const group = structuredClone(this.fields.starts.walls);
        group.name = this.uniqueName(NewWallsName);
        group.floor = this.group().floor;
        this.insert(group);
    }

    remove() {
        if (this.house.groups.length < 2 || !window.confirm(RemoveQuestion(this.group().name))) return;
        this.house.groups.splice(this.current, 1);
        this.openGroup(Math.min(this.current, this.house.groups.length - 1));
    }

    showList() {
        const list = byId("GroupList");
        list.replaceChildren(...this.house.groups.map((group, index) => {
            const button = element("button", { type: "button", className: "group" });
            button.append(element("span", { className: "name", textContent: group.name }),
                element("span", { className: "floor", textContent: `${this.fields.captions.floor} ${group.floor}` }));
            button.setAttribute("aria-pressed", String(index === this.current));
            button.addEventListener("click", () => {
                this.formChanged();
                this.openGroup(index);
            });
            const item = element("li", {});
            item.append(button);
            return item;
        }));
    }

    // --- The house's answer -------------------------------------------------

    // The house formed again and shown; the open group's part of it, or
    // null where the form's own report is the group's: then the house
    // follows the report shown, so that the report comes no later.
    calculate() {
        this.formChanged();
        if (this.reportsAsForm()) {
            // Once the report is drawn, as the house is then.
            if (!this.housePending) {
                this.housePending = true;
                requestAnimationFrame(() => setTimeout(() => {
                    this.housePending = false;
                    this.formHouse();
                }));
            }
            return null;
        }
        this.formHouse();
        if (this.answer.error !== undefined) return { error: HouseFaultText(this.answer.error) };
        return this.answer.groups[this.current];
    }

    formHouse() {
        this.answer = this.module.answer(this.house);
        this.showAnswer();
        this.form.drawing?.refresh();
    }

    // The plan's settings change the drawing and, from the plan, the order.
    planChanged(plan) {
        this.house.plan = plan;
        this.keep();
        this.form.order.recalculate();
        if (this.answer) {
            this.answer = this.module.answer(this.house);
            this.showAnswer();
        }
    }

    thermalChanged() {
        this.house.thermal = this.thermal.values;
        this.keep();
        if (this.answer) this.formHouse();
    }

    showAnswer() {
        const answer = this.answer;
        byId("HouseFault").textContent = answer.error !== undefined ? HouseFaultText(answer.error) : "";
        byId("HouseFault").hidden = answer.error === undefined;
        const parts = answer.error === undefined;
        byId("HouseFigures").hidden = !parts;
        if (!parts) return;
        byId("PurchaseLines").textContent = this.purchaseLines().join("\n");
        byId("HouseGroupReports").replaceChildren(...answer.groups.map((group) => partShown(
            `${group.name}, ${this.fields.captions.floor.toLowerCase()} ${group.floor}`, group)));
        byId("HouseTotals").textContent = partLines(answer.house).join("\n");
        byId("HouseOrderList").textContent = partLines(answer.order).join("\n");
        const thermal = answer.thermal;
        byId("ThermalReport").replaceChildren(...(thermal.groups ?? [thermal]).map((group) =>
            partShown(group.name === undefined ? "" : `${group.name}, ${this.fields.captions.floor.toLowerCase()} ${group.floor}`,
                group)));
    }

    // The order's lines that decide the purchase, once the order is formed;
    // until then each block type's lines of the totals.
    purchaseLines() {
        const pick = (lines, labels) => lines.filter((line) => labels.some((label) => line.startsWith(label)));
        const order = this.answer.order;
        const ordered = order.report && this.purchase.order.length > 0;
        const part = ordered ? order : this.answer.house;
        const picked = pick(part.report ?? [], ordered ? this.purchase.order : this.purchase.house);
        // None when the part was refused or ended by a fault: then why.
        return picked.length > 0 ? picked : partLines(part).slice(-1);
    }
}

// A part of the answer as lines: its report, a refusal or an error after
// them.
function partLines(part) {
    return [...(part.report ?? []), ...[part.refusal, part.error].filter((text) => text !== undefined)];
}

function partShown(heading, part) {
    const shown = element("div", { className: "house-part" });
    if (heading) shown.append(element("h3", { textContent: heading }));
    shown.append(element("pre", { textContent: partLines(part).join("\n"), tabIndex: 0 }));
    return shown;
}

function labelledRow(id, caption, control) {
    control.id = id;
    const row = element("div", { className: "row wide" });
    row.append(element("label", { htmlFor: id, textContent: caption }), control);
    return row;
}

function textRow(id, caption, unit) {
    const row = element("div", { className: "row" });
    const field = element("input", { id, type: "text", inputMode: "decimal", autocomplete: "off" });
    const unitId = id + "_unit";
    const captionId = id + "_caption";
    field.setAttribute("aria-labelledby", `${captionId} ${unitId}`);
    row.append(element("label", { htmlFor: id, id: captionId, textContent: caption }), field,
        element("span", { className: "unit", id: unitId, textContent: unit }));
    return row;
}

function checkRow(id, caption) {
    const row = element("div", { className: "row flag" });
    const check = element("span", { className: "check" });
    check.append(element("input", { id, type: "checkbox" }), element("label", { htmlFor: id, textContent: caption }));
    row.append(check);
    return row;
}

function listOf(items) {
    const list = element("select", {});
    for (const { name, caption } of items) list.add(new Option(caption, name));
    return list;
}

// The heat-protection settings, as the window's check dialog shows them:
// the town, or the heating period typed for a town not in the table, the
// indoor temperature, the conditions and the block's conductivity.
class ThermalFields {
    constructor(choices, onChange) {
        this.settings = choices.thermal_settings;
        this.values = { ...choices.thermal_start };
        this.onChange = onChange;
        for (const setting of this.settings) byId("ThermalSettings").append(this.row(setting));
    }

    id(setting) {
        return "Thermal_" + setting.name;
    }

    row(setting) {
        const id = this.id(setting);
        if (setting.kind === "conditions") {
            const list = element("select", {});
            for (const { value, caption } of setting.items) list.add(new Option(caption, value));
            list.addEventListener("change", () => this.changed(setting, list.value));
            return labelledRow(id, setting.label, list);
        }
        const field = element("input", { type: "text", autocomplete: "off", placeholder: setting.absent,
            inputMode: setting.kind === "number" ? "decimal" : "text" });
        field.addEventListener("input", () => {
            const value = setting.kind === "text" ? field.value : this.readNumber(setting, field.value);
            if (value !== undefined) this.changed(setting, value);
        });
        field.addEventListener("change", () => this.showValue(setting));
        return labelledRow(id, setting.label, field);
    }

    // As the window's box takes a number: with a point or a comma, rounded
    // to its decimals, brought into its range; a setting that may be absent
    // holds none when its field is empty, or 0 where its box shows 0 as
    // absent. Undefined for a text that is not a number.
    readNumber(setting, text) {
        const trimmed = text.trim().replace(",", ".");
        if (setting.may_be_absent && trimmed === "") return null;
        if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(trimmed)) return undefined;
        const value = Number(Number(trimmed).toFixed(setting.decimals));
        if (setting.absent && value === 0) return null;
        return Math.min(Math.max(value, setting.lowest), setting.highest);
    }

    changed(setting, value) {
        this.values[setting.name] = value;
        this.enableClimate();
        this.onChange();
    }

    show(values) {
        this.values = { ...this.values, ...values };
        for (const setting of this.settings) this.showValue(setting);
        this.enableClimate();
    }

    showValue(setting) {
        const value = this.values[setting.name];
        const control = byId(this.id(setting));
        if (setting.kind === "number") control.value = value === null ? "" : value.toFixed(setting.decimals);
        else control.value = value;
    }

    // The typed climate counts only for a town not chosen.
    enableClimate() {
        const town = this.values[this.settings.find((setting) => setting.kind === "text").name];
        for (const setting of this.settings) if (setting.climate) byId(this.id(setting)).disabled = town.trim() !== "";
    }
}
