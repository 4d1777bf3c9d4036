// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The game's page in Chromium, read through what Qt shows a screen reader:
// Qt mirrors each widget in the page as an element of its own once its
// hidden "enable screen reader" button is pressed.
import { chromium } from "playwright-core";

export async function launch() {
    return chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });
}

export async function openGame(browser, url, { routes = {}, deviceScaleFactor = 1, initScript } = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, deviceScaleFactor });
    const page = await context.newPage();
    if (initScript)
        await page.addInitScript(initScript);
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    for (const [file, answer] of Object.entries(routes))
        await page.route(`**/${file}`, (route) => route.fulfill(answer));
    await page.goto(url);
    // The page turns Qt's mirror for screen readers on; its start button is
    // there once the window is.
    await page.waitForFunction(() => document.querySelector("#qt-shadow-container")?.shadowRoot
        ?.querySelector('[id$=".Button2"]'), null, { timeout: 60000 });
    return { context, page, requests };
}

// The texts of the widgets whose top-left corner lies at the control's.
export async function textAt(page, control) {
    return page.evaluate(([left, top]) => {
        const root = document.querySelector("#qt-shadow-container")?.shadowRoot;
        const game = document.getElementById("game").getBoundingClientRect();
        if (!root)
            return null;
        for (const element of root.querySelectorAll(".qt-window-a11y-container textarea")) {
            const box = element.getBoundingClientRect();
            if (Math.abs(box.left - game.left - left) <= 1 && Math.abs(box.top - game.top - top) <= 1)
                return element.textContent;
        }
        return null;
    }, control.rect);
}

// The width Qt gives the element of the widget whose top-left corner lies
// at the control's: the widget's own.
export async function widthAt(page, control) {
    return page.evaluate(([left, top]) => {
        const root = document.querySelector("#qt-shadow-container")?.shadowRoot;
        const game = document.getElementById("game").getBoundingClientRect();
        for (const element of root?.querySelectorAll(".qt-window-a11y-container textarea") ?? []) {
            const box = element.getBoundingClientRect();
            if (Math.abs(box.left - game.left - left) <= 1 && Math.abs(box.top - game.top - top) <= 1)
                return parseFloat(element.style.width);
        }
        return null;
    }, control.rect);
}

// Every text the page's widgets show, the error box's among them.
export async function allTexts(page) {
    return page.evaluate(() => {
        const root = document.querySelector("#qt-shadow-container")?.shadowRoot;
        return root ? [...root.querySelectorAll(".qt-window-a11y-container textarea")].map((e) => e.textContent) : [];
    });
}

export async function click(page, control) {
    const [left, top, width, height] = control.rect;
    const game = await page.locator("#game").boundingBox();
    await page.mouse.click(game.x + left + width / 2, game.y + top + height / 2);
}
