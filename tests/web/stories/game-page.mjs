// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The game's page in Chromium, as a player meets it: real clicks and keys go
// in, and what the game shows is read back from the accessibility tree that
// Qt mirrors its widgets into, never from anything a story wrote itself.

import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';

export const facts = JSON.parse(readFileSync(required('BRAMUR_FACTS'), 'utf8'));
export const siteUrl = required('BRAMUR_WEB_URL');
export const siteFolder = required('BRAMUR_WEB_SITE');
export const browserPath = process.env.BRAMUR_CHROMIUM || '/usr/bin/chromium';

// Deadlines for what a slow machine still does: they bound a wait and never
// make a verdict.
export const LOAD_SECONDS = 60;
export const TICK_SECONDS = 5;
export const FACE_SECONDS = 30;
export const HIT_POINTS = 130;

const controls = Object.fromEntries(facts.controls.map((control) => [control.name, control]));
export const caption = (name) => controls[name].caption;
export const SCORE = 'Label1';
export const SECONDS = 'Label2';
export const VERDICT = 'Label6';
export const RECORD = 'Label7';
export const EXIT = 'Button1';
export const START = 'Button2';
export const PAUSE = 'Button3';
export const STOP = 'Button4';
export const BUTTONS = [EXIT, START, PAUSE, STOP];

function required(name) {
    const value = process.env[name];
    if (!value)
        throw new Error(`${name} is not set: scripts/check-web sets it`);
    return value;
}

// Playwright's own defaults keep a hidden page's timers running at full
// speed; the game has to cope with the browser a player has.
const playersBrowser = ['--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
    '--disable-renderer-backgrounding'];

export async function launch() {
    return chromium.launch({
        executablePath: browserPath,
        headless: true,
        ignoreDefaultArgs: playersBrowser,
        args: ['--no-sandbox'],
    });
}

// Polls until check gives something other than undefined, null or false.
export async function waitFor(check, seconds, what) {
    const deadline = Date.now() + seconds * 1000;
    let last;
    for (;;) {
        last = await check();
        if (last !== undefined && last !== null && last !== false)
            return last;
        if (Date.now() > deadline)
            throw new Error(`waited ${seconds} s for ${what}; last seen: ${JSON.stringify(last)}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// Polls for the whole time, failing as soon as check does not hold.
export async function holdsFor(check, seconds, what) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        if (!(await check()))
            throw new Error(`${what} did not hold for ${seconds} s`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

export class GamePage {
    constructor(page) {
        this.page = page;
        this.messages = [];
        page.on('console', (message) => this.messages.push(message.text()));
        page.on('pageerror', (error) => this.messages.push(`page error: ${error.message}`));
    }

    static async open(context, url = siteUrl) {
        const game = new GamePage(await context.newPage());
        await game.page.goto(url);
        await game.page.locator('canvas').first().waitFor({ state: 'attached', timeout: LOAD_SECONDS * 1000 });
        return game;
    }

    // The element Qt keeps for one of the window's controls; its id ends in
    // the control's name.
    mirror(name) {
        return this.page.locator(`[id$=".${name}"]`);
    }

    async mirrorIsOn() {
        return (await this.mirror(START).count()) > 0;
    }

    // Qt builds the mirror only once its hidden button asks for it, which
    // the page presses itself as soon as Qt has made it; pressing it here
    // too would race the page for a button that goes once pressed.
    async turnOnMirror() {
        await waitFor(() => this.mirrorIsOn(), LOAD_SECONDS, 'the accessibility mirror');
    }

    screenReaderButton() {
        return this.page.getByRole('button', { name: 'Enable Screen Reader' });
    }

    // What a label says, as a screen reader reads it.
    async text(name) {
        const element = this.mirror(name);
        if ((await element.count()) === 0 || (await element.getAttribute('aria-hidden')) === 'true')
            return '';
        return (await element.evaluate((node) => node.value ?? node.textContent)).trim();
    }

    async number(name) {
        const text = await this.text(name);
        return /^\d+$/.test(text) ? Number(text) : undefined;
    }

    // The picture slots that show something now, and what each is named.
    async shownPictures(slots) {
        const shown = {};
        for (const slot of slots) {
            const element = this.mirror(slot);
            if ((await element.count()) > 0 && (await element.getAttribute('aria-hidden')) === 'false')
                shown[slot] = (await element.textContent()).trim();
        }
        return shown;
    }

    // The window's client area starts at the canvas's corner: Qt shows the
    // game's only window over the whole page.
    async clientOrigin() {
        const box = await this.page.locator('canvas').first().boundingBox();
        return { x: box.x, y: box.y };
    }

    async click(name) {
        const [x, y, width, height] = controls[name].rect;
        const origin = await this.clientOrigin();
        await this.page.mouse.click(origin.x + x + width / 2, origin.y + y + height / 2);
    }

    async press(...keys) {
        for (const key of keys)
            await this.page.keyboard.press(key);
    }

    async seconds() {
        return this.number(SECONDS);
    }

    // Waits for the clock to show more than it does now.
    async nextSecond(after) {
        return waitFor(async () => {
            const seconds = await this.seconds();
            return seconds > after ? seconds : undefined;
        }, TICK_SECONDS, `the clock past ${after}`);
    }

    // The node Chromium gives a screen reader for one of the window's
    // controls: its role, name, value and whether it is read-only.
    async accessibleNode(name) {
        return this.accessibleNodeWhere((id) => id.endsWith(`.${name}`));
    }

    // Qt names each mirrored element by its path from the application down.
    async windowNode() {
        return this.accessibleNodeWhere((id) => id.split('.').length === 2);
    }

    async accessibleNodeWhere(wantedId) {
        const cdp = await this.devTools();
        const { root } = await cdp.send('DOM.getDocument', { depth: -1, pierce: true });
        const element = findElement(root, (node) => wantedId(idOf(node)));
        if (!element)
            return undefined;
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree',
            { backendNodeId: element.backendNodeId, fetchRelatives: true });
        const node = nodes.find((candidate) => candidate.backendDOMNodeId === element.backendNodeId);
        const property = (key) => node.properties?.find((entry) => entry.name === key)?.value.value;
        // A plain element is read by the text inside it.
        const text = nodes.filter((child) => node.childIds?.includes(child.nodeId) && child.role?.value === 'StaticText')
            .map((child) => child.name?.value).join(' ');
        return { role: node.role?.value, name: node.name?.value || text, value: node.value?.value,
            readonly: property('readonly') === true, ignored: node.ignored };
    }

    // What a screen reader takes the page for: its title.
    async documentName() {
        const { nodes } = await (await this.devTools()).send('Accessibility.getFullAXTree', { depth: 1 });
        return nodes.find((node) => node.role?.value === 'RootWebArea')?.name?.value;
    }

    async devTools() {
        this.session ??= await this.page.context().newCDPSession(this.page);
        return this.session;
    }

    // The element that has the keyboard, inside shadow roots too.
    async focusedElement() {
        return this.page.evaluate(() => {
            let element = document.activeElement;
            while (element?.shadowRoot?.activeElement)
                element = element.shadowRoot.activeElement;
            if (!element)
                return '';
            const text = element.textContent.trim();
            return `${element.tagName.toLowerCase()}${text ? ` «${text}»` : ''}`;
        });
    }

    log() {
        return this.messages.join('\n');
    }
}

function idOf(node) {
    const attributes = node.attributes ?? [];
    const at = attributes.indexOf('id');
    return at >= 0 && at % 2 === 0 ? attributes[at + 1] : '';
}

function findElement(node, wanted) {
    if (wanted(node))
        return node;
    for (const child of [...(node.children ?? []), ...(node.shadowRoots ?? []), ...(node.contentDocument ? [node.contentDocument] : [])]) {
        const found = findElement(child, wanted);
        if (found)
            return found;
    }
    return undefined;
}

// A folder served on 127.0.0.1 by python3's web server on a free port.
export async function serve(folder) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'],
        { cwd: folder, stdio: ['ignore', 'pipe', 'ignore'] });
    const port = await new Promise((resolve, reject) => {
        let said = '';
        server.stdout.on('data', (chunk) => {
            said += chunk;
            const found = said.match(/ port (\d+)/);
            if (found)
                resolve(Number(found[1]));
        });
        server.on('exit', (code) => reject(new Error(`the web server ended with ${code}: ${said}`)));
    });
    server.stdout.resume();
    return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}
