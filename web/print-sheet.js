"use strict";
// The estimate's document (the смета) in print: whatever panes the screen
// shows, printing the page (the browser's own print and its "save as PDF",
// or "Печать сметы") gives the whole estimate: the engine's title lines and
// sections (blockcalc_sheet, the lines the window's PDF lays out too), then
// the plan's drawing scaled to the page's width. Filled just before
// printing, so that the screen pays nothing for it. Every text of the
// estimate is set as text and the drawing is shown as an image, so that no
// markup an estimate holds can run.

const SheetFaultText = (reason) => `Смета не сформирована: ${reason}`;
const SheetDrawingCaption = "Чертеж раскладки";

class PrintSheet {
    // form: the page's FormCalc, whose house is printed.
    constructor(engine, form) {
        this.engine = engine;
        this.form = form;
        this.sheet = byId("PrintSheet");
        this.screenTitle = document.title;
        // Filled by print() for the print it starts.
        this.filled = false;
        // Where the browser lays out the page's margins (CSS margin boxes),
        // the name and the page numbers are printed there; elsewhere the
        // name is a footer that repeats on every page.
        this.marginBoxes = "CSSMarginRule" in window;
        this.sheet.classList.toggle("fixed-footer", !this.marginBoxes);
        window.addEventListener("beforeprint", () => {
            if (!this.filled) this.fill();
        });
        window.addEventListener("afterprint", () => {
            this.filled = false;
            document.title = this.screenTitle;
        });
    }

    // "Печать сметы": the sheet filled and its drawing decoded, then the
    // browser's print.
    async print() {
        this.fill();
        this.filled = true;
        await Promise.all([...this.sheet.querySelectorAll("img")].map((image) => image.decode().catch(() => {})));
        window.print();
    }

    // The sheet of the file the page would save now.
    fill() {
        const name = this.form.estimateName ?? DownloadName;
        const written = this.form.house.file();
        const sheet = written.error !== undefined ? written : this.engine.jsonAnswer("_blockcalc_sheet",
            JSON.stringify({ file: written.file, name, date: todayText() }));
        const printedName = sheet.name ?? name;
        // Chromium heads its own page headers with the title and names the
        // saved PDF after it.
        document.title = printedName;
        if (this.marginBoxes) document.documentElement.style.setProperty("--sheet-name", cssString(printedName));
        const parts = sheet.error !== undefined ? [element("p", { textContent: SheetFaultText(sheet.error) })]
            : [this.titlePart(sheet.title), ...sheet.sections.map(sectionPart), this.drawingPart(written.file)];
        this.sheet.replaceChildren(pagesTable(parts), element("p", { className: "sheet-footer", textContent: printedName }));
    }

    titlePart(lines) {
        const title = element("div", { className: "sheet-title" });
        const [first, ...rest] = lines;
        title.append(element("h1", { textContent: first ?? "" }),
            ...rest.map((line) => element("p", { textContent: line })));
        return title;
    }

    // The plan's drawing as the drawing pane shows it, or why there is none.
    // A picture is not split where a page ends but moved to the next page,
    // whatever precedes it there: the drawing starts a page, titled by its
    // own texts, so that one taller than a page goes on over the next ones
    // with no page left blank.
    drawingPart(fileText) {
        const answer = this.engine.jsonAnswer("_blockcalc_drawing", fileText, AllGroups);
        const part = element("section", { className: "sheet-drawing" });
        if (answer.svg !== undefined)
            part.append(element("img", { src: svgImageAddress(answer.svg), alt: SheetDrawingCaption }));
        else part.append(element("p", { textContent: DrawingFaultText(answer.refusal ?? answer.error) }));
        return part;
    }
}

function sectionPart({ heading, lines }) {
    const part = element("section", {});
    part.append(element("h2", { textContent: heading }), element("pre", { textContent: lines.join("\n") }));
    return part;
}

// The sheet's parts in the one cell of a table whose footer, repeated on
// every printed page, keeps the room the repeated name takes where the
// name is a fixed footer.
function pagesTable(parts) {
    const table = element("table", { className: "sheet-pages" });
    const room = table.createTFoot().insertRow().insertCell();
    room.append(element("div", { className: "sheet-footer-room" }));
    table.createTBody().insertRow().insertCell().append(...parts);
    return table;
}

// Today as dd.mm.yyyy.
function todayText() {
    const today = new Date();
    const two = (number) => String(number).padStart(2, "0");
    return `${two(today.getDate())}.${two(today.getMonth() + 1)}.${today.getFullYear()}`;
}

// A text as a CSS string, every character but letters, digits and spaces
// escaped, so that no text of the estimate ends the string.
function cssString(text) {
    const escaped = [...text].map((character) => /[\p{L}\p{N} ]/u.test(character) ? character
        : `\\${character.codePointAt(0).toString(16)} `);
    return `"${escaped.join("")}"`;
}
