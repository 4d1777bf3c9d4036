// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
    FACE_SECONDS, GamePage, HIT_POINTS, RECORD, SCORE, START, STOP, TICK_SECONDS, facts, holdsFor, launch, waitFor,
} from './game-page.mjs';

const HIT_ATTEMPTS = 3;
// Long enough for a running clock to show a new second.
const STILL_SECONDS = 3;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

async function hitAFace(game) {
    for (let attempt = 1; attempt <= HIT_ATTEMPTS; ++attempt) {
        const slot = await waitFor(async () => Object.keys(await game.shownPictures(facts.ordinary_slots))[0],
            FACE_SECONDS, 'a face in an ordinary slot');
        await game.click(slot);
        await waitFor(async () => !(slot in await game.shownPictures([slot])), TICK_SECONDS,
            `the face in ${slot} to go`);
        const score = await waitFor(async () => {
            const seen = await game.number(SCORE);
            return seen === HIT_POINTS ? seen : undefined;
        }, TICK_SECONDS, `${HIT_POINTS} points`).catch(() => undefined);
        if (score === HIT_POINTS)
            return;
        // The next spawn tick hid the face before the click came: nothing
        // may have scored then.
        assert.equal(await game.number(SCORE), 0, `a hit on a face scores ${HIT_POINTS} or nothing`);
    }
    assert.fail(`no hit scored in ${HIT_ATTEMPTS} attempts`);
}

test('start, the seconds count, a face comes and a hit on it scores 130; stop shows the record', async () => {
    const context = await browser.newContext();
    const game = await GamePage.open(context);
    await game.turnOnMirror();
    assert.equal(await game.number(SCORE), 0);
    assert.equal(await game.seconds(), 0);

    await game.click(START);
    assert.equal(await game.nextSecond(0), 1, 'the clock\'s first second');
    await game.nextSecond(1);
    await hitAFace(game);

    await game.click(STOP);
    await waitFor(async () => (await game.text(RECORD)) === `${facts.record_caption}${HIT_POINTS}`,
        TICK_SECONDS, `the record ${HIT_POINTS}`);
    const still = await game.seconds();
    await holdsFor(async () => (await game.seconds()) === still, STILL_SECONDS, `the clock to stand at ${still}`);
    await context.close();
});
