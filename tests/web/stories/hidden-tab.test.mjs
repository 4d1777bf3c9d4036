// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DevTools } from './devtools.mjs';
import { LOAD_SECONDS, SECONDS, START, TICK_SECONDS, VERDICT, facts, siteUrl, waitFor } from './game-page.mjs';

// Long enough for Chromium to throttle the timers of a tab in the
// background.
const HIDDEN_SECONDS = 120;
const MOST_BEHIND = 1;
// How often the story looks at the hidden page, well within the special
// figure's countdown and the fastest spawn.
const LOOK_MS = 250;
// Faces come at least every 1.2 s; this long with no new one means the
// spawns stopped.
const MOST_SECONDS_WITHOUT_A_FACE = 10;

// In the page: the first element of the selector, inside shadow roots too.
const FIND = `(selector) => {
    const within = (root) => root.querySelector(selector)
        ?? [...root.querySelectorAll('*')].map((element) => element.shadowRoot && within(element.shadowRoot))
            .find(Boolean);
    return within(document);
}`;

const controls = Object.fromEntries(facts.controls.map((control) => [control.name, control.rect]));

// What the game shows in the slots and the verdict label, read from the
// accessibility mirror, which Qt keeps in step in a hidden tab too.
async function scene(tab) {
    return tab.evaluate(`(() => {
        const find = ${FIND};
        const shown = (slot) => {
            const element = find('[id$=".' + slot + '"]');
            return element && element.getAttribute('aria-hidden') === 'false' ? element.textContent.trim() : undefined;
        };
        const ordinary = Object.fromEntries(${JSON.stringify(facts.ordinary_slots)}
            .map((slot) => [slot, shown(slot)]).filter(([, name]) => name !== undefined));
        const verdict = find('[id$=".${VERDICT}"]');
        const said = verdict?.getAttribute('aria-hidden') === 'false' ? verdict.value ?? verdict.textContent : '';
        return { ordinary: JSON.stringify(ordinary), special: shown('${facts.special_slot}') !== undefined,
            verdict: said.trim() };
    })()`);
}

async function clickControl(tab, origin, name) {
    const [x, y, width, height] = controls[name];
    await tab.click(origin.x + x + width / 2, origin.y + y + height / 2);
}

// Behind the other tab as a player who shoots the special figure whenever
// it comes, or the game itself ends the round; fails as soon as the round
// ends or the faces stop coming.
async function playHidden(game, origin) {
    const end = performance.now() + HIDDEN_SECONDS * 1000;
    let lastFace = performance.now();
    let last = (await scene(game)).ordinary;
    let faces = 0;
    let clicks = 0;
    while (performance.now() < end) {
        const now = await scene(game);
        assert.notEqual(now.verdict, facts.verdict_caption,
            `the round ended behind the other tab, after ${clicks} clicks on the special figure`);
        if (now.ordinary !== last) {
            last = now.ordinary;
            lastFace = performance.now();
            ++faces;
        }
        assert.ok(performance.now() - lastFace <= MOST_SECONDS_WITHOUT_A_FACE * 1000,
            `no new face for ${MOST_SECONDS_WITHOUT_A_FACE} s behind the other tab, ${faces} before`);
        if (now.special) {
            await clickControl(game, origin, facts.special_slot);
            ++clicks;
        }
        await new Promise((resolve) => setTimeout(resolve, LOOK_MS));
    }
    return { faces, clicks };
}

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
    await clickControl(game, origin, START);
    // The clock's own moments: its first second shows one second after the
    // start, however late the story sees it.
    const first = await waitFor(async () => (await seconds(game)) || undefined, TICK_SECONDS, 'the first second');
    const started = performance.now() - first * 1000;

    await devTools.openTab('about:blank');
    assert.equal(await game.evaluate('document.visibilityState'), 'hidden', 'the game\'s tab is behind the other');
    const { faces, clicks } = await playHidden(game, origin);
    assert.equal(await game.evaluate('document.visibilityState'), 'hidden', 'the game\'s tab is still behind');
    await game.bringToFront();

    // Read at once, before the clock could catch up in front.
    const seen = await seconds(game);
    const elapsed = Math.floor((performance.now() - started) / 1000);
    t.diagnostic(`after ${elapsed} s, ${HIDDEN_SECONDS} s of them behind another tab, the clock shows ${seen};`
        + ` ${faces} new faces came and ${clicks} clicks on the special figure went in behind it`);
    assert.ok(seen >= elapsed - MOST_BEHIND && seen <= elapsed + MOST_BEHIND,
        `the clock shows ${seen} after ${elapsed} s`);
});
