"use strict";
// "Поделиться": the estimate as a link that holds its file, byte for byte
// the file "Сохранить расчёт" writes (blockcalc_link_fragment): shown as a
// link and in a field to copy, handed to the system's share sheet where the
// browser has one, and drawn as a QR code (blockcalc_link_qr). A link too
// long for a QR code offers the file instead. The estimate travels in the
// link's fragment, which browsers do not send to any server.

const LinkCopiedText = "Ссылка скопирована";
const ShareFaultText = (reason) => `Ссылка не сформирована: ${reason}`;

class ShareView {
    // form: the page's FormCalc, whose house is shared.
    constructor(engine, form) {
        this.engine = engine;
        this.form = form;
        this.view = byId("ShareView");
        this.link = "";
        const on = (id, handler) => byId(id).addEventListener("click", handler);
        on("ShareCopy", () => this.copy());
        on("ShareSend", () => this.send());
        on("ShareSaveFile", () => this.form.save());
        on("ShareClose", () => this.view.close());
        // The system's share sheet, where the browser offers one.
        byId("ShareSend").hidden = typeof navigator.share !== "function";
    }

    // The view of the house as it stands now.
    open() {
        const answer = this.linkAnswer();
        byId("ShareFault").hidden = answer.error === undefined;
        byId("ShareFault").textContent = answer.error === undefined ? "" : ShareFaultText(answer.error);
        byId("ShareLinkPart").hidden = answer.error !== undefined;
        byId("ShareSaveFile").hidden = true;
        if (answer.error === undefined) this.showLink(answer.link);
        if (!this.view.open) this.view.showModal();
    }

    // {"link"} or {"error"}.
    linkAnswer() {
        const written = this.form.house.file();
        if (written.error !== undefined) return written;
        const answer = this.engine.jsonAnswer("_blockcalc_link_fragment", written.file);
        return answer.error !== undefined ? answer : { link: `${pageAddress()}#${answer.fragment}` };
    }

    showLink(link) {
        this.link = link;
        const shown = byId("ShareLink");
        shown.href = link;
        shown.textContent = link;
        byId("ShareLinkField").value = link;
        byId("ShareCopyDone").textContent = "";
        const qr = this.engine.jsonAnswer("_blockcalc_link_qr", link);
        const image = byId("ShareQr");
        image.hidden = qr.svg === undefined;
        if (qr.svg !== undefined) image.src = svgImageAddress(qr.svg);
        else image.removeAttribute("src");
        // Too long for a QR code: the module says why, and the file is offered.
        const refusal = qr.refusal ?? qr.error;
        byId("ShareQrRefusal").hidden = refusal === undefined;
        byId("ShareQrRefusal").textContent = refusal ?? "";
        byId("ShareSaveFile").hidden = refusal === undefined;
    }

    async copy() {
        try {
            await navigator.clipboard.writeText(this.link);
        } catch {
            // Without the clipboard interface (a page not served from a
            // secure origin): the older way, through the field's selection.
            const field = byId("ShareLinkField");
            field.focus();
            field.select();
            document.execCommand("copy");
        }
        byId("ShareCopyDone").textContent = LinkCopiedText;
    }

    send() {
        // The user closing the share sheet rejects it: nothing to say then.
        navigator.share({ title: this.form.estimateName ?? DownloadName, url: this.link }).catch(() => {});
    }
}

// The page's own address, without any fragment.
function pageAddress() {
    return location.href.split("#")[0];
}
