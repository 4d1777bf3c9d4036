// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { GamePage, START, launch, waitFor } from './game-page.mjs';

// Long enough for Chromium to throttle the timers of a page in the
// background to one wake-up a second.
const HIDDEN_SECONDS = 120;
const MOST_BEHIND = 1;

test('two minutes behind another tab, the seconds are at most one behind', async (t) => {
    const browser = await launch();
    t.after(() => browser.close());
    const context = await browser.newContext();
    const game = await GamePage.open(context);
    await game.turnOnMirror();
    await game.click(START);
    // The clock's own moments: the first second shows one second after
    // the start, however late the story sees it.
    const first = await game.nextSecond(0);
    const started = performance.now() - first * 1000;

    const other = await context.newPage();
    await other.bringToFront();
    const hidden = await game.page.evaluate(() => document.visibilityState);
    assert.equal(hidden, 'hidden', 'the game\'s tab is behind the other');
    await new Promise((resolve) => setTimeout(resolve, HIDDEN_SECONDS * 1000));
    assert.equal(await game.page.evaluate(() => document.visibilityState), 'hidden', 'still behind');
    await game.page.bringToFront();

    // Read at once: the clock's own catching up would hide its lag.
    const seen = await waitFor(() => game.seconds(), 5, 'the seconds');
    const elapsed = Math.floor((performance.now() - started) / 1000);
    t.diagnostic(`after ${elapsed} s the clock shows ${seen}`);
    assert.ok(seen >= elapsed - MOST_BEHIND && seen <= elapsed + MOST_BEHIND,
        `the clock shows ${seen} after ${elapsed} s`);
});
