// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { GamePage, TICK_SECONDS, launch, waitFor } from './game-page.mjs';

// Keys pressed from the start, when the exit button has the focus, and
// what they must come to: the focus runs along СТАРТ, ПАУЗА, СТОП, ВЫХОД
// and wraps; Enter and Space press the button in focus.
const CASES = [
    { keys: ['Enter'], ends: true },
    { keys: ['Space'], ends: true },
    { keys: ['Tab', 'Space'], ends: false },
    { keys: ['ArrowRight', 'Enter'], ends: false },
    { keys: ['ArrowDown', 'Space'], ends: false },
    { keys: ['Shift+Tab', 'Shift+Tab', 'Shift+Tab', 'Enter'], ends: false },
    { keys: ['ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'Space'], ends: false },
    { keys: ['ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter'], ends: false },
    { keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Enter'], ends: true },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

for (const { keys, ends } of CASES) {
    test(`${keys.join(', ')} from the start ${ends ? 'ends the game' : 'starts the clock'}`, async () => {
        const context = await browser.newContext();
        const game = await GamePage.open(context);
        await game.turnOnMirror();
        await game.press(...keys);
        if (ends) {
            await waitFor(async () => !(await game.mirrorIsOn()), TICK_SECONDS, 'the game\'s window to close');
        } else {
            assert.equal(await game.nextSecond(0), 1, 'the clock\'s first second');
            assert.ok(await game.mirrorIsOn(), 'the game goes on');
        }
        await context.close();
    });
}
