// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DevTools } from './devtools.mjs';
import { LOAD_SECONDS, SECONDS, START, TICK_SECONDS, facts, siteUrl, waitFor } from './game-page.mjs';

// Long enough for Chromium to throttle the timers of a tab in the
// background.
const HIDDEN_SECONDS = 120;
const MOST_BEHIND = 1;

// In the page: the first element of the selector, inside shadow roots too.
const FIND = `(selector) => {
    const within = (root) => root.querySelector(selector)
        ?? [...root.querySelectorAll('*')].map((element) => element.shadowRoot && within(element.shadowRoot))
            .find(Boolean);
    return within(document);
}`;

const controls = Object.fromEntries(facts.controls.map((control) => [control.name, control.rect]));

async function seconds(tab) {
    const text = await tab.evaluate(`(${FIND})('[id$=".${SECONDS}"]')?.value ?? ''`);
    return /^\d+$/.test(text) ? Number(text) : undefined;
}

test('two minutes behind another tab, the seconds are at most one behind', async (t) => {
    const devTools = await DevTools.launch();
    t.after(() => devTools.close());
    const game = await devTools.openTab(siteUrl);
    // The screen reader's default action on Qt's button, as in the other
    // stories.
    await waitFor(() => game.evaluate(`(() => {
        const button = [...document.querySelectorAll('*')].flatMap((element) => element.shadowRoot
            ? [...element.shadowRoot.querySelectorAll('button')] : []).find((b) => /Enable Screen Reader/.test(b.textContent));
        button?.click();
        return (${FIND})('[id$=".${START}"]') !== undefined;
    })()`), LOAD_SECONDS, 'the accessibility mirror');

    const origin = await game.evaluate(`(() => {
        const box = (${FIND})('canvas').getBoundingClientRect();
        return { x: box.x, y: box.y };
    })()`);
    const [x, y, width, height] = controls[START];
    await game.click(origin.x + x + width / 2, origin.y + y + height / 2);
    // The clock's own moments: its first second shows one second after the
    // start, however late the story sees it.
    const first = await waitFor(async () => (await seconds(game)) || undefined, TICK_SECONDS, 'the first second');
    const started = performance.now() - first * 1000;

    await devTools.openTab('about:blank');
    assert.equal(await game.evaluate('document.visibilityState'), 'hidden', 'the game\'s tab is behind the other');
    await new Promise((resolve) => setTimeout(resolve, HIDDEN_SECONDS * 1000));
    assert.equal(await game.evaluate('document.visibilityState'), 'hidden', 'the game\'s tab is still behind');
    await game.bringToFront();

    // Read at once, before the clock could catch up in front.
    const seen = await seconds(game);
    const elapsed = Math.floor((performance.now() - started) / 1000);
    t.diagnostic(`after ${elapsed} s, ${HIDDEN_SECONDS} s of them behind another tab, the clock shows ${seen}`);
    assert.ok(seen >= elapsed - MOST_BEHIND && seen <= elapsed + MOST_BEHIND,
        `the clock shows ${seen} after ${elapsed} s`);
});
