// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// How long after navigation the game's window first reaches the screen: the
// moment of the page's first drawing call into a canvas, in each of a few
// fresh browser contexts (nothing cached), and their median.
//
//   node first-frame.mjs URL [RUNS]
import { launch } from "./page.mjs";

const [url, runs = "5"] = process.argv.slice(2);
if (!url) {
    console.error("usage: node first-frame.mjs URL [RUNS]");
    process.exit(2);
}

function recordFirstDrawing() {
    const record = () => {
        window.bramurFirstDrawing ??= performance.now();
    };
    const targets = [window.CanvasRenderingContext2D, window.WebGLRenderingContext, window.WebGL2RenderingContext];
    const calls = ["putImageData", "drawImage", "texImage2D", "texSubImage2D", "drawArrays", "drawElements"];
    for (const target of targets) {
        for (const call of calls) {
            const original = target?.prototype[call];
            if (!original)
                continue;
            target.prototype[call] = function (...rest) {
                record();
                return original.apply(this, rest);
            };
        }
    }
}

const browser = await launch();
const times = [];
for (let run = 0; run < Number(runs); ++run) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
    const page = await context.newPage();
    await page.addInitScript(recordFirstDrawing);
    await page.goto(url);
    await page.waitForFunction(() => window.bramurFirstDrawing !== undefined, null, { timeout: 60000 });
    times.push(await page.evaluate(() => window.bramurFirstDrawing));
    await context.close();
}
await browser.close();
times.sort((a, b) => a - b);
console.log(`first frame after navigation, ms: ${times.map((t) => t.toFixed(0)).join(" ")}; median ${times[times.length >> 1].toFixed(0)}`);
