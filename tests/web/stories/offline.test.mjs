// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { FACE_SECONDS, GamePage, LOAD_SECONDS, START, facts, launch, waitFor } from './game-page.mjs';

test('once loaded, the game starts again with the network gone', async (t) => {
    const browser = await launch();
    t.after(() => browser.close());
    const context = await browser.newContext();
    const game = await GamePage.open(context);
    // The browser says when the page's service worker has kept the release.
    await game.page.evaluate((seconds) => Promise.race([navigator.serviceWorker.ready,
        new Promise((resolve, reject) => setTimeout(() => reject(new Error('no service worker is ready')),
            seconds * 1000))]), LOAD_SECONDS);

    await context.setOffline(true);
    // What nobody kept is out of reach now, or this story proves nothing.
    const unkept = await game.page.evaluate(() => fetch(`kept-by-nobody?${Math.random()}`).then(
        (response) => `answered ${response.status}`, () => 'unreachable'));
    assert.equal(unkept, 'unreachable', 'the network is gone');

    await game.page.reload();
    await game.page.locator('canvas').first().waitFor({ state: 'attached', timeout: LOAD_SECONDS * 1000 });
    await game.turnOnMirror();
    await game.click(START);
    assert.equal(await game.nextSecond(0), 1, 'the clock\'s first second');
    await waitFor(async () => Object.keys(await game.shownPictures(facts.ordinary_slots))[0], FACE_SECONDS,
        'a face, from the kept face files');
});
