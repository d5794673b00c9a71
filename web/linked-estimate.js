"use strict";
// An estimate opened from a link ("Поделиться" on another device or
// browser): the page's address ends in a fragment that holds an estimate
// file (blockcalc_link_file), read as an opened file is read. The linked
// estimate is shown and calculated, but the estimate kept from earlier
// visits stays as it was: a bar says where the estimate came from, and
// until the user keeps it ("Сохранить у себя") changes to it are shown but
// not kept. The fragment stays in the address meanwhile, so that reloading
// opens the link as it was sent; keeping, going back to one's own estimate
// and a refused link remove it, so that a reload then shows the kept one.
// A fragment that holds no readable file says why, and the kept estimate
// stays shown.

const LinkedText = "Этот расчёт открыт по ссылке. Изменения в нём не сохраняются в браузере, пока вы не нажмёте «Сохранить у себя».";
const LinkFaultText = (reason) => `Не удалось открыть расчёт из ссылки: ${reason}`;

class LinkedEstimate {
    // form: the page's FormCalc, which opens the link's file.
    constructor(engine, form) {
        this.engine = engine;
        this.form = form;
        this.shown = false;
        byId("KeepLinked").addEventListener("click", () => this.keepShown());
        byId("LeaveLinked").addEventListener("click", () => this.leave());
        // A link pasted into the address of the page already open.
        window.addEventListener("hashchange", () => this.openFromAddress());
    }

    // The link's estimate, when the page's address holds one.
    openFromAddress() {
        const fragment = addressFragment();
        if (fragment === "") return;
        const answer = this.engine.jsonAnswer("_blockcalc_link_file", fragment);
        const refusal = answer.error ?? this.openFile(answer.file);
        byId("LinkFault").hidden = refusal === undefined;
        byId("LinkFault").textContent = refusal === undefined ? "" : LinkFaultText(refusal);
        if (refusal !== undefined) forgetFragment();
    }

    // The file's text opened without keeping it: the reason when refused.
    openFile(text) {
        const keptBefore = keeping.allowed;
        keeping.allowed = false;
        const refusal = this.form.openBytes(new TextEncoder().encode(text));
        if (refusal !== undefined) {
            keeping.allowed = keptBefore;
            return refusal;
        }
        this.shown = true;
        this.form.estimateName = null;
        byId("LinkBarText").textContent = LinkedText;
        byId("LinkBar").hidden = false;
        return undefined;
    }

    // "Сохранить у себя": the estimate shown, changes included, is the kept
    // one from now on.
    keepShown() {
        if (!this.shown) return;
        this.shown = false;
        keeping.allowed = true;
        this.form.keep();
        byId("LinkBar").hidden = true;
        forgetFragment();
    }

    // Back to the estimate kept before, as a visit without the link shows it.
    leave() {
        forgetFragment();
        location.reload();
    }
}

// The address's fragment without its '#', as it was written: browsers
// escape some characters of an address typed or pasted.
function addressFragment() {
    const fragment = location.hash.slice(1);
    try {
        return decodeURIComponent(fragment);
    } catch {
        return fragment;
    }
}

function forgetFragment() {
    history.replaceState(history.state, "", pageAddress());
}
