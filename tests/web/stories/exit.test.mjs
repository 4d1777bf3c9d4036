// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { EXIT, GamePage, LOAD_SECONDS, START, TICK_SECONDS, launch, waitFor } from './game-page.mjs';

// The page's own words once the game has ended, and its offer to start again.
const ENDED = /Игра закончилась\./;
const AGAIN = 'Начать заново';

test('ВЫХОД ends the game; the page says so and starts it again', async (t) => {
    const browser = await launch();
    t.after(() => browser.close());
    const game = await GamePage.open(await browser.newContext());
    await game.turnOnMirror();
    await game.click(EXIT);

    await waitFor(async () => !(await game.mirrorIsOn()), TICK_SECONDS, 'the game\'s window to close');
    await waitFor(async () => ENDED.test(await game.page.locator('body').ariaSnapshot()), TICK_SECONDS,
        'the page to say the game has ended');
    const again = game.page.getByRole('button', { name: AGAIN, exact: true });
    assert.equal(await again.count(), 1, `one button «${AGAIN}»`);
    assert.match(await game.focusedElement(), new RegExp(AGAIN), 'the offer has the keyboard');

    const box = await again.boundingBox();
    await game.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await game.page.locator('canvas').first().waitFor({ state: 'visible', timeout: LOAD_SECONDS * 1000 });
    await game.turnOnMirror();
    await game.click(START);
    assert.equal(await game.nextSecond(0), 1, 'the new game\'s clock');
    assert.doesNotMatch(await game.page.locator('body').ariaSnapshot(), ENDED, 'the end is no longer said');
});
