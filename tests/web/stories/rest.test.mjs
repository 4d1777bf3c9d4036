// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { GamePage, START, holdsFor, launch } from './game-page.mjs';

// A game waits for its player as long as the page is open, as a window on
// the desktop does. Qt's timers keep firing while it waits, each a moment
// at which the runtime could end for want of something holding it.
const ALONE_SECONDS = 150;

test('a game left alone for minutes is still there, and plays', async (t) => {
    const browser = await launch();
    t.after(() => browser.close());
    const game = await GamePage.open(await browser.newContext());
    await game.turnOnMirror();
    const running = async () => (await game.page.locator('body').getAttribute('data-exit-code')) === null
        && game.mirrorIsOn();
    await holdsFor(running, ALONE_SECONDS, 'the game left alone');
    await game.click(START);
    assert.equal(await game.nextSecond(0), 1, 'the clock of a round started after the wait');
});
