"use strict";
// "Заказ материалов": the order settings as the window's order dialog shows
// them, and the order list of the last complete report, formed again by the
// engine whenever a setting changes. The settings are kept with the estimate.

const OrderJobName = "Заказ";

class OrderPane {
    // onChange() is called when the user changes a setting; plan() gives
    // the house's plan settings, which may ask for the order from the plan.
    constructor(engine, onChange, plan) {
        this.plan = plan;
        this.engine = engine;
        this.settings = engine.choices.order_settings;
        this.values = { ...engine.choices.order_start };
        this.onChange = onChange;
        this.reportInputs = null;
        this.answer = null;
        this.bindControls();
        byId("OrderPane").addEventListener("toggle", () => this.recalculate());
        byId("OrderCopy").addEventListener("click", () => this.copyList());
        byId("OrderCsv").addEventListener("click", () =>
            download(OrderJobName + ".csv", this.answer?.csv ?? "", "text/csv"));
        byId("OrderTextFile").addEventListener("click", () =>
            download(OrderJobName + ".txt", byId("OrderList").textContent, "text/plain"));
    }

    // The settings' fields, written into the page when the site was built.
    bindControls() {
        for (const setting of this.settings) {
            if (setting.flag) this.bindFlag(setting);
            else this.bindNumber(setting);
        }
    }

    bindFlag(setting) {
        const box = byId(setting.name);
        box.addEventListener("change", () => this.settingChanged(setting.name, box.checked));
    }

    // A number's field takes what the window's box takes: a number with a
    // point or a comma, rounded to the box's decimals and brought into its
    // range. A setting that may be absent holds none when its field is empty
    // or 0, and then shows its absent text.
    bindNumber(setting) {
        const field = byId(setting.name);
        field.addEventListener("input", () => {
            const value = this.readNumber(setting, field.value);
            if (value !== undefined) this.settingChanged(setting.name, value);
        });
        // Leaving the field shows the value taken, or the last one for an
        // unreadable text.
        field.addEventListener("change", () => this.showValue(setting));
    }

    // The value of a setting's text, or undefined when it is not a number.
    readNumber(setting, text) {
        const trimmed = text.trim().replace(",", ".");
        if (setting.absent && trimmed === "") return null;
        if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(trimmed)) return undefined;
        const lowest = setting.absent ? 0 : setting.lowest;
        const value = Math.min(Math.max(Number(Number(trimmed).toFixed(setting.decimals)), lowest), setting.highest);
        return setting.absent && value === 0 ? null : value;
    }

    showValue(setting) {
        const value = this.values[setting.name];
        const control = byId(setting.name);
        if (setting.flag) control.checked = value;
        else control.value = value === null ? "" : value.toFixed(setting.decimals);
    }

    settingChanged(name, value) {
        this.values[name] = value;
        this.onChange();
        this.recalculate();
    }

    // Settings of an estimate (a file, the one kept from the last visit):
    // each one of the setting's kind; others keep their values.
    show(values) {
        for (const setting of this.settings) {
            const value = values[setting.name];
            const fits = setting.flag ? typeof value === "boolean"
                : typeof value === "number" || (value === null && setting.absent !== "");
            if (fits) this.values[setting.name] = value;
            this.showValue(setting);
        }
    }

    // The inputs of the report just shown: the pane is there after a
    // complete report only, as the window's menu item is.
    showReport(inputs, complete) {
        this.reportInputs = complete ? inputs : null;
        byId("OrderPane").hidden = !complete;
        this.recalculate();
    }

    recalculate() {
        if (!this.reportInputs || !byId("OrderPane").open) return;
        this.answer = this.engine.order(JSON.stringify({ ...this.reportInputs, ...this.values, plan: this.plan() }));
        byId("OrderList").textContent = this.answer.error ?? this.answer.text;
        byId("OrderCopyDone").textContent = "";
    }

    async copyList() {
        await copyText(byId("OrderList"));
        byId("OrderCopyDone").textContent = "Заказ скопирован";
    }
}
