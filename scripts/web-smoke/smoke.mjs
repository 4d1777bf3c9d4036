// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// What the web build must do in a real browser, each case on a page of its
// own: the page itself, the first focus and the end, the keys, the clock
// behind the error box and in a page slowed as a hidden one is, the face
// files' errors, the captions' fonts, the window's place and sharpness.
//
//   node smoke.mjs URL FACTS_JSON [CASE...]
//
// Prints each case's verdict; fails when any fails, or when none ran.
import { readFileSync } from "node:fs";
import { allTexts, click, launch, openGame, textAt, widthAt } from "./page.mjs";

const [url, factsFile, ...only] = process.argv.slice(2);
if (!url || !factsFile) {
    console.error("usage: node smoke.mjs URL FACTS_JSON [CASE...]");
    process.exit(2);
}
const facts = JSON.parse(readFileSync(factsFile, "utf8"));
const control = (name) => facts.controls.find((row) => row.name === name);
const clockLabel = control("Label2");
const startButton = control("Button2");

function check(condition, message) {
    if (!condition)
        throw new Error(message);
}

async function waitFor(what, test, seconds = 10) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await test();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error(`waited ${seconds} s for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

function throttleLikeHiddenPage() {
    const slot = 3000;
    const setTimeoutOfPage = window.setTimeout;
    window.setTimeout = (callback, delay = 0, ...rest) => {
        if (!window.bramurHidden || window.bramurTimeoutsOn)
            return setTimeoutOfPage(callback, delay, ...rest);
        const wake = Math.ceil((performance.now() + delay) / slot) * slot;
        return setTimeoutOfPage(callback, wake - performance.now(), ...rest);
    };
    const requestFrameOfPage = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => (window.bramurHidden && !window.bramurFramesOn ? 0 : requestFrameOfPage(callback));
}

const seconds = async (page) => Number(await textAt(page, clockLabel));

async function startRound(page) {
    await waitFor("the clock label", async () => (await textAt(page, clockLabel)) !== null);
    await click(page, startButton);
    await waitFor("the first second", async () => (await seconds(page)) >= 1, 5);
}

// The seconds the clock counts over a span of the browser's own time, with
// what happens in between.
async function secondsOver(page, span, during = async () => {}) {
    const before = await seconds(page);
    const started = Date.now();
    await during();
    await new Promise((resolve) => setTimeout(resolve, span * 1000 - (Date.now() - started)));
    return (await seconds(page)) - before;
}

const cases = {
    async page(browser) {
        const { page, requests } = await openGame(browser, url);
        check((await page.title()) === facts.title, `the title is «${await page.title()}»`);
        const icons = await page.evaluate(() => [...document.querySelectorAll("link[rel=icon]")].map((l) => l.href));
        check(icons.some((href) => href.endsWith("/sight.svg")), "no scalable icon");
        check(icons.length >= 2, `${icons.length} icons`);
        for (const href of icons) {
            const status = await page.evaluate(async (address) => (await fetch(address)).status, href);
            check(status === 200, `${href}: ${status}`);
        }
        const origin = new URL(url).origin;
        const foreign = requests.filter((address) => !address.startsWith(origin) && !address.startsWith("blob:"));
        check(foreign.length === 0, `fetched from elsewhere: ${foreign.join(" ")}`);
        // Each face a file of its own beside the program, so that a host can
        // replace one.
        for (const file of [...facts.faces.map((face) => face.file), "bramur.js", "bramur.wasm", "qtloader.js"]) {
            check(requests.some((address) => address.endsWith("/" + file)), `${file} was not fetched`);
            const status = await page.evaluate(async (name) => (await fetch(name, { method: "HEAD" })).status, file);
            check(status === 200, `${file}: ${status}`);
        }
    },

    async focusAndEnd(browser) {
        const { page } = await openGame(browser, url);
        await waitFor("the clock label", async () => (await textAt(page, clockLabel)) !== null);
        await page.keyboard.press("Enter");
        await waitFor("the page's end", () => page.evaluate(() => !document.getElementById("ended").hidden), 5);
        const code = await page.evaluate(() => document.body.dataset.exitCode);
        check(code === "0", `the game ended with ${code}`);
        await page.click("#restart");
        await waitFor("the game again", () => page.evaluate(() => document.getElementById("ended").hidden
            && document.body.dataset.exitCode === undefined
            && document.querySelector("#qt-shadow-container")?.shadowRoot?.querySelector("canvas") != null), 60);
    },

    // From the first focus, on ВЫХОД, the keys that reach СТАРТ or ВЫХОД,
    // and what they do: a round starts, or the game ends.
    async keys(browser) {
        const table = [
            [["Tab", "Space"], "round"],
            [["ArrowRight", "Enter"], "round"],
            [["ArrowDown", "Enter"], "round"],
            [["Shift+Tab", "Shift+Tab", "Shift+Tab", "Enter"], "round"],
            [["ArrowLeft", "ArrowUp", "ArrowLeft", "Space"], "round"],
            [["Space"], "end"],
            [["Tab", "Shift+Tab", "Enter"], "end"],
        ];
        for (const [presses, outcome] of table) {
            const { context, page } = await openGame(browser, url);
            await waitFor("the clock label", async () => (await textAt(page, clockLabel)) !== null);
            for (const key of presses)
                await page.keyboard.press(key);
            const ended = () => page.evaluate(() => !document.getElementById("ended").hidden);
            if (outcome === "end")
                await waitFor(`the end after ${presses.join(" ")}`, ended, 5);
            else
                await waitFor(`a round after ${presses.join(" ")}`, async () => !(await ended()) && (await seconds(page)) >= 1, 5);
            await context.close();
        }
    },

    async clockBehindErrorBox(browser) {
        const { page } = await openGame(browser, url, { routes: Object.fromEntries(facts.faces.map((face) => [face.file, { status: 404, body: "" }])) });
        await startRound(page);
        const message = await waitFor("the error box", async () => (await allTexts(page)).find((text) => text.startsWith("Cannot open file")), 10);
        check(/^Cannot open file "\/.*\/f[0-9a-z]+\.ico"\. No such file or directory$/.test(message), `the box says «${message}»`);
        const counted = await secondsOver(page, 3);
        check(counted >= 2 && counted <= 4, `the clock counted ${counted} s in 3 s behind the box`);
    },

    async brokenFace(browser) {
        const garbage = Buffer.from("not an icon at all, not an icon at all");
        const { page } = await openGame(browser, url, { routes: Object.fromEntries(facts.faces.map((face) => [face.file, { status: 200, body: garbage }])) });
        await startRound(page);
        const message = await waitFor("the error box", async () => (await allTexts(page)).find((text) => /Stream read error|Icon image is not valid/.test(text)), 10);
        check(message !== undefined, "no box");
    },

    // A hidden page's timers, as Chromium slows them once the page has been
    // hidden a while (to a wake-up a minute; here every three seconds), and
    // no frames drawn: the clock must count on. Headless Chromium never
    // hides a page, so the slowing is the page's own, from an init script.
    async throttledPage(browser) {
        const { page } = await openGame(browser, url, { initScript: throttleLikeHiddenPage });
        await startRound(page);
        const counted = await secondsOver(page, 6, () => page.evaluate(() => { window.bramurHidden = true; }));
        check(counted >= 5 && counted <= 7, `the clock counted ${counted} s in 6 s while hidden`);
    },

    // The captions in the desktop's fonts: a label is as wide as its caption
    // in its font, and the layout was drawn for those widths, as on the
    // desktop to a pixel or two; Qt's own fallback font is wider.
    async fonts(browser) {
        const { page } = await openGame(browser, url);
        await waitFor("the clock label", async () => (await textAt(page, clockLabel)) !== null);
        for (const row of facts.controls.filter((row) => row.kind === "label" && row.caption !== "")) {
            const width = await widthAt(page, row);
            check(width !== null && Math.abs(width - row.rect[2]) <= 2, `${row.name} «${row.caption}» is ${width} wide, not ${row.rect[2]}`);
        }
    },

    async sharp(browser) {
        const { page } = await openGame(browser, url, { deviceScaleFactor: 2 });
        await waitFor("the clock label", async () => (await textAt(page, clockLabel)) !== null);
        const sizes = await page.evaluate(() => {
            const canvas = document.querySelector("#qt-shadow-container").shadowRoot.querySelector("canvas");
            const box = canvas.getBoundingClientRect();
            return [canvas.width, canvas.height, box.width, box.height, document.getElementById("game").getBoundingClientRect().toJSON()];
        });
        const [width, height, cssWidth, cssHeight, game] = sizes;
        check(cssWidth === facts.client_size[0] && cssHeight === facts.client_size[1], `the window is ${cssWidth}×${cssHeight} CSS pixels`);
        check(game.left === 0 && game.top === 0, `the window is at ${game.left},${game.top}`);
        check(width === 2 * cssWidth && height === 2 * cssHeight, `the canvas has ${width}×${height} pixels at 2 device pixels a pixel`);
    },
};

const chosen = only.length ? only : Object.keys(cases);
const browser = await launch();
let failed = 0;
let ran = 0;
for (const name of chosen) {
    if (!cases[name]) {
        console.log(`FAIL ${name}: no such case`);
        ++failed;
        continue;
    }
    try {
        await cases[name](browser);
        console.log(`ok   ${name}`);
    } catch (error) {
        console.log(`FAIL ${name}: ${error.message}`);
        ++failed;
    }
    ++ran;
}
await browser.close();
if (ran === 0)
    console.log("FAIL: no case ran");
process.exit(failed || ran === 0 ? 1 : 0);
