// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Measures the game's page against the bare window's, side by side, in
// headless Chromium driven through its DevTools protocol, and holds the
// figures to the web budgets (docs/PERFORMANCE.md):
//
//   node measure.mjs GAME_SITE BARE_SITE FACTS_JSON [--quick]
//
// Both folders are served by a server of this script's own on 127.0.0.1,
// which sends each file brotli-compressed, as a server does: its .br beside
// it if there is one, or compressed at the best quality once.
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { extname, join, normalize } from 'node:path';
import { brotliCompressSync, constants as zlib } from 'node:zlib';

const [gameSite, bareSite, factsFile, ...options] = process.argv.slice(2);
if (!gameSite || !bareSite || !factsFile) {
    console.error('usage: node measure.mjs GAME_SITE BARE_SITE FACTS_JSON [--quick]');
    process.exit(2);
}
const quick = options.includes('--quick');
const facts = JSON.parse(readFileSync(factsFile, 'utf8'));
const controls = Object.fromEntries(facts.controls.map((control) => [control.name, control]));

const phases = quick ? { starts: 2, restSeconds: 5, settleSeconds: 5, roundSeconds: 8 }
    : { starts: 7, restSeconds: 30, settleSeconds: 40, roundSeconds: 30 };
// The page has settled when no request has come for this long.
const SETTLED_MS = 2000;
const LOAD_MS = 60000;
const BEFORE_REST_MS = 3000;
// Rest is timed in one visit from just after loading, and then in three
// windows in a row once the engine's own clean-up after a load is over.
// About 30 s after a page loads, V8's memory reducer runs a few full
// collections of the script heap, a bare Qt page's as much as the game's,
// which no page asks for and none repeats while it rests; later, the
// browser's memory pressure checks start a collection now and then, which
// falls in one window or another. The budget holds the settled windows'
// median.
const SETTLED_WINDOWS = 3;
const restWindows = {
    loaded: BEFORE_REST_MS,
    ...Object.fromEntries(Array.from({ length: SETTLED_WINDOWS },
        (_, n) => [`settled ${n + 1}`, (phases.settleSeconds + n * phases.restSeconds) * 1000])),
};
const settledMs = (rest) => median(Object.entries(rest).filter(([span]) => span.startsWith('settled')).map(([, w]) => w.taskMs));

const budgets = [
    ['bytes downloaded, as brotli, <= 1.15x the bare window', (r) => r.bytes.game <= 1.15 * r.bytes.bare],
    ['first frame after navigation, median, <= 1.2x the bare window', (r) => r.start.game <= 1.2 * r.start.bare],
    ['at rest: no frame loop', (r) => Object.values(r.rest.game).every((w) => w.frames === 0)],
    ['at rest, settled, median: <= 5 ms of main-thread work in 30 s', (r) => settledMs(r.rest.game) <= 5 * phases.restSeconds / 30],
    ['a round: the clock seen ticking', (r) => r.round.ticks.length >= r.round.seconds - 2],
];

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
    '.png': 'image/png', '.ico': 'image/x-icon',
};
const compressible = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest', '.svg', '.ico']);

// A static server of the two sites, /game/ and /bare/, counting what it
// sends. It answers a request that names the file's validator with 304, as
// a server does, and compresses every file before the first request.
function serveSites() {
    const sites = { game: gameSite, bare: bareSite };
    const files = new Map();
    for (const folder of Object.values(sites)) {
        for (const name of readdirSync(folder)) {
            const file = join(folder, name);
            if (!statSync(file).isFile() || /\.(br|gz)$/.test(name))
                continue;
            const body = readFileSync(file);
            const brotli = !compressible.has(extname(file)) ? undefined : existsSync(`${file}.br`)
                ? readFileSync(`${file}.br`) : brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } });
            files.set(file, { body, brotli, tag: `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"` });
        }
    }
    const sent = { bytes: 0, requests: [], last: 0 };
    const server = createServer((request, response) => {
        const [, site, rest] = decodeURIComponent(new URL(request.url, 'http://x').pathname).match(/^\/([^/]*)\/(.*)$/) ?? [];
        const path = sites[site] && join(sites[site], normalize(rest || 'index.html'));
        const file = files.get(path);
        sent.requests.push(`${site}/${rest}`);
        sent.last = performance.now();
        if (!file) {
            response.writeHead(404).end();
            return;
        }
        const headers = { 'Content-Type': types[extname(path)] ?? 'application/octet-stream',
            'Cache-Control': 'no-cache', ETag: file.tag, Vary: 'Accept-Encoding' };
        if (request.headers['if-none-match'] === file.tag) {
            response.writeHead(304, headers).end();
            return;
        }
        let body = file.body;
        if (file.brotli && /\bbr\b/.test(request.headers['accept-encoding'] ?? '')) {
            body = file.brotli;
            headers['Content-Encoding'] = 'br';
        }
        sent.bytes += body.length;
        response.writeHead(200, headers).end(body);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
        resolve({ url: `http://127.0.0.1:${server.address().port}/`, sent, files, close: () => server.close() })));
}

// Runs in every page before its own scripts: the first drawing call into a
// canvas, and each animation frame the page asks for.
function instrument() {
    window.bramurFrames = 0;
    const request = window.requestAnimationFrame;
    window.requestAnimationFrame = function (callback) {
        ++window.bramurFrames;
        return request.call(window, callback);
    };
    const targets = [window.CanvasRenderingContext2D, window.WebGLRenderingContext, window.WebGL2RenderingContext];
    const calls = ['putImageData', 'drawImage', 'texImage2D', 'texSubImage2D', 'drawArrays', 'drawElements'];
    for (const target of targets) {
        for (const call of calls) {
            const original = target?.prototype[call];
            if (!original)
                continue;
            target.prototype[call] = function (...rest) {
                window.bramurFirstDrawing ??= performance.now();
                return original.apply(this, rest);
            };
        }
    }
}

async function until(check, ms, what) {
    const deadline = performance.now() + ms;
    for (;;) {
        const seen = await check();
        if (seen)
            return seen;
        if (performance.now() > deadline)
            throw new Error(`waited ${ms} ms for ${what}`);
        await pause(50);
    }
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

// A fresh context (nothing cached, no service worker) with one tab.
async function openPage(devTools, url) {
    const { browserContextId } = await devTools.send('Target.createBrowserContext');
    const { targetId } = await devTools.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await devTools.send('Target.attachToTarget', { targetId, flatten: true });
    const tab = new Tab(devTools, targetId, sessionId);
    await tab.send('Page.enable');
    await tab.send('Page.addScriptToEvaluateOnNewDocument', { source: `(${instrument})()` });
    await tab.send('Page.navigate', { url });
    const firstFrame = await until(() => tab.evaluate('window.bramurFirstDrawing'), LOAD_MS, `a frame of ${url}`);
    return { tab, firstFrame, close: () => devTools.send('Target.disposeBrowserContext', { browserContextId }) };
}

async function mainThreadMs(tab) {
    const { metrics } = await tab.send('Performance.getMetrics');
    const metric = (name) => metrics.find((entry) => entry.name === name).value * 1000;
    return { task: metric('TaskDuration'), script: metric('ScriptDuration') };
}

// What a visit downloads until it settles, and when it first draws.
async function measureStarts(devTools, server) {
    const start = { game: [], bare: [] };
    const bytes = {};
    const requests = {};
    for (let run = 0; run < phases.starts; ++run) {
        for (const name of ['game', 'bare']) {
            server.sent.bytes = 0;
            server.sent.requests = [];
            const page = await openPage(devTools, `${server.url}${name}/`);
            start[name].push(page.firstFrame);
            await until(() => performance.now() - server.sent.last > SETTLED_MS, LOAD_MS, 'the page to settle');
            bytes[name] ??= server.sent.bytes;
            requests[name] ??= server.sent.requests.length;
            await page.close();
        }
    }
    return { start, bytes, requests };
}

// Each window starts its time after the page's first frame.
async function measureRest(devTools, server, name) {
    const page = await openPage(devTools, `${server.url}${name}/`);
    const drawn = performance.now();
    await page.tab.send('Performance.enable');
    const windows = {};
    for (const [span, from] of Object.entries(restWindows)) {
        await pause(drawn + from - performance.now());
        const before = await mainThreadMs(page.tab);
        const framesBefore = await page.tab.evaluate('window.bramurFrames');
        await pause(phases.restSeconds * 1000);
        const after = await mainThreadMs(page.tab);
        const frames = (await page.tab.evaluate('window.bramurFrames')) - framesBefore;
        windows[span] = { from, taskMs: after.task - before.task, scriptMs: after.script - before.script, frames };
    }
    await page.close();
    return windows;
}

// In the game's page, once Qt mirrors its widgets for a screen reader: the
// moment of each change of the seconds label, and a call to the binding
// whenever the special figure shows.
function watchRound(seconds, special) {
    const root = document.querySelector('#qt-shadow-container').shadowRoot;
    const find = (name) => root.querySelector(`[id$=".${name}"]`);
    window.bramurTicks = [];
    let shown = false;
    let said = '';
    new MutationObserver(() => {
        const text = (find(seconds)?.value ?? find(seconds)?.textContent ?? '').trim();
        if (text !== said) {
            said = text;
            window.bramurTicks.push([performance.now(), text]);
        }
        const now = find(special)?.getAttribute('aria-hidden') === 'false';
        if (now && !shown)
            window.bramurSpecial('');
        shown = now;
    }).observe(root, { subtree: true, childList: true, characterData: true, attributes: true });
}

async function measureRound(devTools, server) {
    const page = await openPage(devTools, `${server.url}game/`);
    const { tab } = page;
    // The page itself turns the mirror on.
    await until(() => tab.evaluate(`!!document.querySelector('#qt-shadow-container')?.shadowRoot
        ?.querySelector('[id$=".Button2"]')`), LOAD_MS, 'the accessibility mirror');
    const origin = await tab.evaluate(`(() => { const box = document.querySelector('#qt-shadow-container')
        .shadowRoot.querySelector('canvas').getBoundingClientRect(); return [box.x, box.y]; })()`);
    const centre = (name) => {
        const [x, y, width, height] = controls[name].rect;
        return [origin[0] + x + width / 2, origin[1] + y + height / 2];
    };
    let specialHits = 0;
    tab.onBinding = () => {
        ++specialHits;
        tab.click(...centre(facts.special_slot));
    };
    await tab.send('Runtime.addBinding', { name: 'bramurSpecial' });
    await tab.evaluate(`(${watchRound})('Label2', ${JSON.stringify(facts.special_slot)})`);
    await tab.send('Performance.enable');
    await pause(BEFORE_REST_MS);
    const before = await mainThreadMs(tab);
    const framesBefore = await tab.evaluate('window.bramurFrames');
    await tab.click(...centre('Button2'));
    await pause(phases.roundSeconds * 1000);
    const after = await mainThreadMs(tab);
    const frames = (await tab.evaluate('window.bramurFrames')) - framesBefore;
    const ticks = (await tab.evaluate('window.bramurTicks')).filter(([, text]) => /^[1-9]\d*$/.test(text));
    await page.close();
    // Tick n is due n - 1 seconds after tick 1.
    const lateness = ticks.map(([time, text]) => time - ticks[0][0] - (Number(text) - 1) * 1000).slice(1);
    return {
        seconds: phases.roundSeconds, taskMs: after.task - before.task, scriptMs: after.script - before.script,
        frames, ticks, lateness, specialHits,
    };
}

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

// The bare window's program as Qt links it, with Asyncify, and without.
function programSizes(files) {
    const sizes = {};
    for (const name of ['bare_window', 'bare_window_without_asyncify']) {
        const file = files.get(join(bareSite, `${name}.wasm`));
        if (!file)
            throw new Error(`no ${name}.wasm in ${bareSite}`);
        sizes[name] = { raw: file.body.length, brotli: file.brotli.length };
    }
    return sizes;
}

function tell(r) {
    console.log(`Bytes a first visit downloads, brotli as served (the service worker's copies included): game ${kib(r.bytes.game)}` +
        ` in ${r.requests.game} requests, bare window ${kib(r.bytes.bare)} in ${r.requests.bare}, ratio ${(r.bytes.game / r.bytes.bare).toFixed(3)}`);
    console.log(`First frame after navigation, median of ${phases.starts}: game ${r.start.game.toFixed(0)} ms,` +
        ` bare window ${r.start.bare.toFixed(0)} ms, ratio ${(r.start.game / r.start.bare).toFixed(3)}`);
    for (const name of ['game', 'bare'])
        console.log(`    ${name}: ${r.starts[name].map((t) => t.toFixed(0)).join(' ')}`);
    for (const span of Object.keys(restWindows)) {
        for (const name of ['game', 'bare']) {
            const rest = r.rest[name][span];
            console.log(`At rest, ${span}, ${phases.restSeconds} s from ${rest.from / 1000} s after the first frame, ${name}:` +
                ` ${rest.taskMs.toFixed(2)} ms of main-thread tasks (${rest.scriptMs.toFixed(2)} ms of script),` +
                ` ${rest.frames} animation frames asked for`);
        }
    }
    console.log(`At rest, settled, median of ${SETTLED_WINDOWS} windows: game ${settledMs(r.rest.game).toFixed(2)} ms,` +
        ` bare window ${settledMs(r.rest.bare).toFixed(2)} ms`);
    const round = r.round;
    const late = round.lateness.map(Math.abs);
    console.log(`A round, its first ${round.seconds} s, accessibility mirror on: ${round.taskMs.toFixed(0)} ms of main-thread tasks` +
        ` (${round.scriptMs.toFixed(0)} ms of script), ${(round.taskMs * 60 / round.seconds).toFixed(0)} ms a minute;` +
        ` ${round.frames} animation frames; special figure hit ${round.specialHits} times`);
    const [withIt, without] = [r.programs.bare_window, r.programs.bare_window_without_asyncify];
    console.log(`Asyncify: the bare window's .wasm ${kib(withIt.raw)} (${kib(withIt.brotli)} as brotli) with it,` +
        ` ${kib(without.raw)} (${kib(without.brotli)}) without`);
    if (late.length) {
        console.log(`    clock: ${round.ticks.length} ticks seen; off the schedule from tick 1 by ${median(late).toFixed(1)} ms` +
            ` median, ${Math.max(...late).toFixed(1)} ms worst (signed: ${round.lateness.map((t) => t.toFixed(0)).join(' ')})`);
    }
}

const server = await serveSites();
// The stories' DevTools client reads where their page is when it loads.
process.env.BRAMUR_FACTS ??= factsFile;
process.env.BRAMUR_WEB_SITE ??= gameSite;
process.env.BRAMUR_WEB_URL ??= `${server.url}game/`;
const { DevTools, Tab } = await import(process.env.BRAMUR_WEB_DEVTOOLS ?? '../../tests/web/stories/devtools.mjs');
const devTools = await DevTools.launch();
// The protocol's events: a binding called by the page.
const receive = devTools.receive.bind(devTools);
const tabs = new Map();
const openTab = Tab.prototype.send;
Tab.prototype.send = function (method, params) {
    tabs.set(this.sessionId, this);
    return openTab.call(this, method, params);
};
devTools.receive = (message) => {
    if (message.method === 'Runtime.bindingCalled')
        tabs.get(message.sessionId)?.onBinding?.(message.params);
    receive(message);
};
let results;
try {
    const { start, bytes, requests } = await measureStarts(devTools, server);
    const rest = { game: await measureRest(devTools, server, 'game'), bare: await measureRest(devTools, server, 'bare') };
    const round = await measureRound(devTools, server);
    results = { programs: programSizes(server.files), bytes, requests, starts: start, start: { game: median(start.game), bare: median(start.bare) }, rest, round };
} finally {
    await devTools.close();
    server.close();
}
tell(results);
console.log();
let failed = 0;
for (const [what, holds] of budgets) {
    const passed = holds(results);
    failed += passed ? 0 : 1;
    console.log(`${passed ? 'PASS' : 'FAIL'}  ${what}`);
}
process.exit(failed ? 1 : 0);
