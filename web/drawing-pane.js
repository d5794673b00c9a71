"use strict";
// The drawing of the house's masonry plan under the report: the engine's
// SVG (blockcalc_drawing, as `blockcalc-report --drawing` writes it for the
// same file) of every group or of the one chosen, in a box the user pans by
// scrolling, zoomed with the buttons or the browser's pinch, saved as the
// SVG itself; above it the plan's settings, kept with the house. Formed
// only while the details are open, so that the start and the reports pay
// nothing for it.

const DrawingFileName = "raskladka.svg";
const DrawingZoomStep = 1.5;
const DrawingZoomLimits = { least: 0.25, most: 16 };  // of the box's width
const DrawingFaultText = (reason) => `Чертеж не построен: ${reason}`;
const AllGroupsCaption = "Все группы";
const AllGroups = -1;

class DrawingPane {
    // houseText: the estimate file's text of the house as it stands now;
    // groupNames: its groups' names; onPlanChange(values) is called when
    // the user changes a plan setting.
    constructor(engine, houseText, groupNames, onPlanChange) {
        this.engine = engine;
        this.houseText = houseText;
        this.groupNames = groupNames;
        this.pane = byId("DrawingPane");
        this.view = byId("DrawingView");
        this.saveButton = byId("DrawingSvg");
        this.refusal = byId("DrawingRefusal");
        this.groupList = byId("DrawingGroup");
        this.plan = new PlanFields(engine.choices, () => {
            onPlanChange({ ...this.plan.values });
            this.refresh();
        });
        this.svg = null;
        this.zoom = 1;
        this.pane.addEventListener("toggle", () => { if (this.pane.open) this.refresh(); });
        this.groupList.addEventListener("change", () => this.refresh());
        byId("DrawingZoomIn").addEventListener("click", () => this.zoomBy(DrawingZoomStep));
        byId("DrawingZoomOut").addEventListener("click", () => this.zoomBy(1 / DrawingZoomStep));
        this.saveButton.addEventListener("click", () => download(DrawingFileName, this.svg, "image/svg+xml"));
    }

    // A house's plan settings (a file opened, the house kept).
    showPlan(values) {
        this.plan.show(values);
    }

    // The drawing formed again, when shown; the house changed.
    refresh() {
        if (!this.pane.open) return;
        const group = this.chosenGroup();
        const module = this.engine.module;
        const answer = JSON.parse(this.engine.withBytes(new TextEncoder().encode(this.houseText()),
            (address, length) => module._blockcalc_drawing(address, length, group)));
        this.svg = answer.svg ?? null;
        this.saveButton.disabled = this.svg === null;
        const reason = answer.refusal ?? answer.error;
        this.refusal.hidden = reason === undefined;
        this.refusal.textContent = reason === undefined ? "" : DrawingFaultText(reason);
        this.view.replaceChildren(...(this.svg === null ? [] : [this.drawingElement()]));
        this.applyZoom();
    }

    // The list offers every group by name after "Все группы"; the choice
    // stays while its group is there, else falls back to all.
    chosenGroup() {
        const names = this.groupNames();
        const chosen = Number(this.groupList.value || AllGroups);
        this.groupList.replaceChildren(new Option(AllGroupsCaption, String(AllGroups)),
            ...names.map((name, index) => new Option(name, String(index))));
        const group = chosen < names.length ? chosen : AllGroups;
        this.groupList.value = String(group);
        return group;
    }

    drawingElement() {
        const document = new DOMParser().parseFromString(this.svg, "image/svg+xml");
        const svg = document.documentElement;
        svg.removeAttribute("width");
        svg.removeAttribute("height");
        return svg;
    }

    zoomBy(factor) {
        this.zoom = Math.min(DrawingZoomLimits.most, Math.max(DrawingZoomLimits.least, this.zoom * factor));
        this.applyZoom();
    }

    // The zoom is of the box's width: at 1 the drawing fits it.
    applyZoom() {
        const svg = this.view.firstElementChild;
        if (svg) svg.style.width = `${this.zoom * 100}%`;
    }
}

// The plan settings' rows, written into the page when the site was built:
// a number's field takes what the window's box takes (a point or a comma,
// rounded to its decimals, brought into its range), a flag's check box.
class PlanFields {
    constructor(choices, onChange) {
        this.settings = choices.plan_settings;
        this.values = { ...choices.plan_start };
        this.onChange = onChange;
        for (const setting of this.settings) this.bind(setting);
        this.show({});
    }

    id(setting) {
        return "Plan_" + setting.name;
    }

    bind(setting) {
        const control = byId(this.id(setting));
        if (setting.flag) {
            control.addEventListener("change", () => this.changed(setting, control.checked));
            return;
        }
        control.addEventListener("input", () => {
            const value = this.readNumber(setting, control.value);
            if (value !== undefined) this.changed(setting, value);
        });
        control.addEventListener("change", () => this.showValue(setting));
    }

    readNumber(setting, text) {
        const trimmed = text.trim().replace(",", ".");
        if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(trimmed)) return undefined;
        const value = Number(Number(trimmed).toFixed(setting.decimals));
        return Math.min(Math.max(value, setting.lowest), setting.highest);
    }

    changed(setting, value) {
        if (this.values[setting.name] === value) return;
        this.values[setting.name] = value;
        this.onChange();
    }

    // Each value of its setting's kind is taken; the rest keep theirs.
    show(values) {
        for (const setting of this.settings) {
            const value = values?.[setting.name];
            if (typeof value === (setting.flag ? "boolean" : "number")) this.values[setting.name] = value;
            this.showValue(setting);
        }
    }

    showValue(setting) {
        const value = this.values[setting.name];
        const control = byId(this.id(setting));
        if (setting.flag) control.checked = value;
        else control.value = value.toFixed(setting.decimals);
    }
}
