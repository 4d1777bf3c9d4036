// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    BUTTONS, GamePage, LOAD_SECONDS, SCORE, SECONDS, START, TICK_SECONDS, caption, facts, launch, waitFor,
} from './game-page.mjs';

const READ_ONLY_TEXT = ['textbox', 'StaticText', 'status'];

test('a screen reader finds the window, its four buttons by their captions, and the score and seconds as text',
    async (t) => {
        const browser = await launch();
        t.after(() => browser.close());
        const game = await GamePage.open(await browser.newContext());
        const onFromTheStart = await waitFor(() => game.mirrorIsOn(), LOAD_SECONDS, 'the accessibility mirror')
            .then(() => true, () => false);
        // A screen reader's user needs no sighted help to get there: the
        // mirror is on from the start, or the first Tab reaches what turns
        // it on.
        if (onFromTheStart) {
            t.diagnostic('the mirror is on from the start');
        } else {
            // The button is found by its role, as a screen reader finds it.
            assert.ok((await game.screenReaderButton().count()) > 0, 'the button that turns the mirror on');
            await game.press('Tab');
            const focused = await game.focusedElement();
            assert.match(focused ?? '', /Enable Screen Reader/,
                `the mirror is off at the start, and the first Tab reaches ${focused || 'nothing'}`);
            t.diagnostic('the mirror is off at the start; the first Tab reaches the button that turns it on');
            await game.turnOnMirror();
        }

        assert.equal(await game.documentName(), facts.title, 'the page is named after the game');
        assert.equal((await game.windowNode())?.name, facts.title, 'the window');
        assert.equal((await game.accessibleNode('Image1'))?.name, facts.scene_name, 'the scene');
        for (const name of BUTTONS) {
            const node = await game.accessibleNode(name);
            assert.deepEqual({ role: node?.role, name: node?.name }, { role: 'button', name: caption(name) }, name);
        }
        for (const name of [SCORE, SECONDS]) {
            const node = await game.accessibleNode(name);
            assert.ok(READ_ONLY_TEXT.includes(node?.role), `${name} is text, not ${node?.role}`);
            assert.ok(node.role !== 'textbox' || node.readonly, `${name} cannot be edited`);
            assert.equal(node.value ?? node.name, '0', name);
        }

        // The mirrored button presses the game's own, as a screen reader's
        // default action does.
        await game.mirror(START).dispatchEvent('click');
        await waitFor(async () => {
            const node = await game.accessibleNode(SECONDS);
            return (node.value ?? node.name) === '1';
        }, TICK_SECONDS, 'the seconds read 1 after СТАРТ');
    });
