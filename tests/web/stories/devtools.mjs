// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Chromium driven through its DevTools protocol alone, over a pipe. Playwright
// keeps every page it drives looking visible and focused, whatever tab is in
// front; a player's browser hides a tab behind another and slows its timers,
// and so does this one.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { browserPath } from './game-page.mjs';

export class DevTools {
    static async launch() {
        const profile = mkdtempSync(join(tmpdir(), 'bramur-chromium-'));
        const browser = spawn(browserPath, ['--headless', '--no-sandbox', '--remote-debugging-pipe',
            '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
            `--user-data-dir=${profile}`, 'about:blank'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
        return new DevTools(browser, profile);
    }

    constructor(browser, profile) {
        this.browser = browser;
        this.profile = profile;
        this.next = 0;
        this.waiting = new Map();
        let unread = '';
        browser.stdio[4].on('data', (chunk) => {
            unread += chunk;
            let end;
            while ((end = unread.indexOf('\0')) >= 0) {
                this.receive(JSON.parse(unread.slice(0, end)));
                unread = unread.slice(end + 1);
            }
        });
    }

    receive(message) {
        const waiter = this.waiting.get(message.id);
        if (!waiter)
            return;
        this.waiting.delete(message.id);
        if (message.error)
            waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
        else
            waiter.resolve(message.result);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = ++this.next;
        return new Promise((resolve, reject) => {
            this.waiting.set(id, { resolve, reject, method });
            this.browser.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
        });
    }

    // A new tab in the browser's one window, in front of the others.
    async openTab(url) {
        const { targetId } = await this.send('Target.createTarget', { url, newWindow: false });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        return new Tab(this, targetId, sessionId);
    }

    async close() {
        if (this.browser.exitCode === null && this.browser.signalCode === null) {
            const ended = new Promise((resolve) => this.browser.once('exit', resolve));
            this.browser.kill();
            await ended;
        }
        rmSync(this.profile, { recursive: true, force: true });
    }
}

export class Tab {
    constructor(devTools, targetId, sessionId) {
        this.devTools = devTools;
        this.targetId = targetId;
        this.sessionId = sessionId;
    }

    send(method, params = {}) {
        return this.devTools.send(method, params, this.sessionId);
    }

    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate',
            { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
        return result.value;
    }

    async click(x, y) {
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        for (const type of ['mousePressed', 'mouseReleased'])
            await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    }

    bringToFront() {
        return this.devTools.send('Target.activateTarget', { targetId: this.targetId });
    }
}
