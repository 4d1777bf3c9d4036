// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { GamePage, START, TICK_SECONDS, facts, launch, serve, siteFolder, waitFor } from './game-page.mjs';

const MISSING = 'f4.ico';
// The draw picks the missing face among four others now and then.
const MISSING_FACE_SECONDS = 90;
// The folder's path is the page's own file system's, not the game's.
const MESSAGE = new RegExp(`Cannot open file "[^"]*/${MISSING.replace('.', '\\.')}"\\. No such file or directory`);

test('a face file missing on the server: its message in the box, and the seconds count on behind it', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'bramur-site-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    cpSync(siteFolder, folder, { recursive: true, filter: (path) => !path.endsWith(`/${MISSING}`) });
    const server = await serve(folder);
    t.after(server.stop);
    const browser = await launch();
    t.after(() => browser.close());

    const game = await GamePage.open(await browser.newContext(), server.url);
    await game.turnOnMirror();
    await game.click(START);
    let seen = '';
    const message = await waitFor(async () => {
        // Left alone, the special figure ends the round, in about one round
        // of five before the missing face has come.
        if (facts.special_slot in await game.shownPictures([facts.special_slot]))
            await game.click(facts.special_slot);
        seen = await game.page.locator('body').ariaSnapshot();
        return seen.split('\n').find((line) => MESSAGE.test(line));
    }, MISSING_FACE_SECONDS, `the message about ${MISSING}`).catch((error) => {
        throw new Error(`${error.message}\nthe page's tree:\n${seen}\n${game.log()}`);
    });
    t.diagnostic(message.trim());

    // The clock goes on: it shows two new seconds while the box is up.
    const first = await game.nextSecond(await game.seconds());
    await game.nextSecond(first);
    assert.match(await game.page.locator('body').ariaSnapshot(), MESSAGE, 'the box stays up');
});
