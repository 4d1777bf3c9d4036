// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { GamePage, LOAD_SECONDS, START, launch, serve, siteFolder, waitFor } from './game-page.mjs';

const LIST = 'release.json';

// A new release on the server: the page changed, and the list's digests
// and name made again, as the build makes them.
function release(folder, mark) {
    const page = join(folder, 'index.html');
    writeFileSync(page, readFileSync(page, 'utf8').replace('</head>', `<meta name="release" content="${mark}">\n</head>`));
    const list = JSON.parse(readFileSync(join(folder, LIST), 'utf8'));
    const digest = (name) => createHash('sha256').update(readFileSync(join(folder, name))).digest('hex');
    list.files = Object.fromEntries(Object.keys(list.files).sort().map((name) => [name, digest(name)]));
    const lines = Object.entries(list.files).map(([name, sha]) => `${sha}  ${name}\n`).join('');
    list.release = createHash('sha256').update(lines).digest('hex').slice(0, 16);
    writeFileSync(join(folder, LIST), JSON.stringify(list, null, 4));
    return list.release;
}

// The releases the browser keeps for the page, and the one that answers it.
async function kept(game) {
    return game.page.evaluate(async () => ({
        caches: (await caches.keys()).sort(),
        active: (await navigator.serviceWorker.getRegistration())?.active?.scriptURL ?? '',
        waiting: (await navigator.serviceWorker.getRegistration())?.waiting?.scriptURL ?? '',
    }));
}

function mark(game) {
    return game.page.locator('meta[name="release"]').getAttribute('content');
}

async function playable(game) {
    await game.page.locator('canvas').first().waitFor({ state: 'attached', timeout: LOAD_SECONDS * 1000 });
    await game.turnOnMirror();
    await game.click(START);
    assert.equal(await game.nextSecond(0), 1, 'the clock\'s first second');
}

test('a new release replaces the kept one whole, and a half-made one is never kept', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'bramur-site-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    cpSync(siteFolder, folder, { recursive: true });
    const first = JSON.parse(readFileSync(join(folder, LIST), 'utf8')).release;
    const server = await serve(folder);
    t.after(server.stop);
    const browser = await launch();
    t.after(() => browser.close());
    const context = await browser.newContext();

    let game = await GamePage.open(context, server.url);
    await waitFor(async () => (await kept(game)).active.endsWith(first), LOAD_SECONDS, `release ${first} kept`);
    assert.deepEqual((await kept(game)).caches, [`bramur-${first}`]);

    const second = release(folder, 'the second release');
    // The page open still runs on the first; the second waits for it to go.
    await game.page.reload();
    await waitFor(async () => (await kept(game)).waiting.endsWith(second), LOAD_SECONDS, `release ${second} waiting`);
    assert.ok((await kept(game)).active.endsWith(first), 'the first answers the open page');
    await game.page.close();

    game = await GamePage.open(context, server.url);
    await waitFor(async () => {
        const now = await kept(game);
        return now.active.endsWith(second) && now.caches.join() === `bramur-${second}`;
    }, LOAD_SECONDS, `release ${second} alone`);
    await game.page.reload();
    assert.equal(await mark(game), 'the second release', 'the page is the second release\'s');

    // A list that names a file the server does not have yet, as in the
    // middle of an upload: that release is not kept, not even the files
    // before it, and the one before stays whole.
    const list = JSON.parse(readFileSync(join(folder, LIST), 'utf8'));
    const last = Object.keys(list.files).sort().at(-1);
    list.release = 'half-made';
    list.files[last] = '0'.repeat(64);
    writeFileSync(join(folder, LIST), JSON.stringify(list));
    await game.page.reload();
    const verdict = await game.page.evaluate((seconds) => new Promise((resolve) => {
        setTimeout(() => resolve('no new release tried'), seconds * 1000);
        const watch = (worker) => worker?.addEventListener('statechange', () => {
            if (worker.state === 'redundant' || worker.state === 'installed')
                resolve(`${worker.state}: ${new URL(worker.scriptURL).search}`);
        });
        navigator.serviceWorker.getRegistration().then((found) => {
            watch(found.installing);
            found.addEventListener('updatefound', () => watch(found.installing));
        });
    }), LOAD_SECONDS);
    assert.equal(verdict, 'redundant: ?release=half-made');
    const now = await kept(game);
    assert.deepEqual(now.caches, [`bramur-${second}`], 'what the browser keeps');
    assert.ok(now.active.endsWith(second), 'the second release answers');

    await context.setOffline(true);
    await game.page.reload();
    await playable(game);
    assert.equal(await mark(game), 'the second release', 'offline, the page is the second release\'s');
});
