"use strict";
// The drawing of the house's masonry plan under the report: the engine's
// SVG (blockcalc_drawing, as `blockcalc-report --drawing` writes it for the
// same file) in a box the user pans by scrolling, zoomed with the buttons or
// the browser's pinch, saved as the SVG itself. Formed only while the
// details are open, so that the start and the reports pay nothing for it.

const DrawingFileName = "raskladka.svg";
const DrawingZoomStep = 1.5;
const DrawingZoomLimits = { least: 0.25, most: 16 };  // of the box's width
const DrawingFaultText = (reason) => `Чертеж не построен: ${reason}`;

class DrawingPane {
    // houseText: the estimate file's text of the house as it stands now.
    constructor(engine, houseText) {
        this.engine = engine;
        this.houseText = houseText;
        this.pane = byId("DrawingPane");
        this.view = byId("DrawingView");
        this.saveButton = byId("DrawingSvg");
        this.refusal = byId("DrawingRefusal");
        this.svg = null;
        this.zoom = 1;
        this.pane.addEventListener("toggle", () => { if (this.pane.open) this.refresh(); });
        byId("DrawingZoomIn").addEventListener("click", () => this.zoomBy(DrawingZoomStep));
        byId("DrawingZoomOut").addEventListener("click", () => this.zoomBy(1 / DrawingZoomStep));
        this.saveButton.addEventListener("click", () => download(DrawingFileName, this.svg, "image/svg+xml"));
    }

    // The drawing formed again, when shown; the house changed.
    refresh() {
        if (!this.pane.open) return;
        const module = this.engine.module;
        const answer = JSON.parse(this.engine.withBytes(new TextEncoder().encode(this.houseText()),
            (address, length) => module._blockcalc_drawing(address, length)));
        this.svg = answer.svg ?? null;
        this.saveButton.disabled = this.svg === null;
        const reason = answer.refusal ?? answer.error;
        this.refusal.hidden = reason === undefined;
        this.refusal.textContent = reason === undefined ? "" : DrawingFaultText(reason);
        this.view.replaceChildren(...(this.svg === null ? [] : [this.drawingElement()]));
        this.applyZoom();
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
