// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Keeps one release of the game, named in this script's address, so that
// the page starts again without the network. Every file is checked against
// the release's list of digests before it is kept: a server that has moved
// on to a newer release meanwhile fails the install, and the old release
// stays whole until the page asks for the new one.
'use strict';

const release = new URL(self.location.href).searchParams.get('release') ?? '';
const cacheName = `bramur-${release}`;
const listing = 'release.json';

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The page has just downloaded each file into the browser's HTTP cache: the
// server is asked whether that copy is still current, and sends the file
// again only when it is not, rather than a second time on every visit. A
// validator may name a second alone, so that a file replaced within it
// looks current: a copy that is not of the release is fetched once more
// from the server itself.
async function keep(cache, name, digest) {
    for (const mode of ['no-cache', 'reload']) {
        const response = await fetch(name, { cache: mode });
        if (!response.ok)
            throw new Error(`${name}: ${response.status}`);
        if (await sha256(await response.clone().arrayBuffer()) === digest) {
            await cache.put(name, response);
            return;
        }
    }
    throw new Error(`${name} is not of release ${release}`);
}

async function keepRelease() {
    const response = await fetch(listing, { cache: 'no-store' });
    const list = await response.clone().json();
    if (list.release !== release)
        throw new Error(`the server has release ${list.release}, not ${release}`);
    const cache = await caches.open(cacheName);
    try {
        for (const [name, digest] of Object.entries(list.files))
            await keep(cache, name, digest);
        await cache.put(listing, response);
    } catch (error) {
        await caches.delete(cacheName);
        throw error;
    }
}

async function dropOtherReleases() {
    for (const name of await caches.keys()) {
        if (name.startsWith('bramur-') && name !== cacheName)
            await caches.delete(name);
    }
}

// The list comes from the network first: it is how a page learns of a
// newer release.
async function answer(request) {
    const cache = await caches.open(cacheName);
    if (new URL(request.url).pathname.endsWith(`/${listing}`)) {
        try {
            return await fetch(request);
        } catch (error) {
            return (await cache.match(listing)) ?? Response.error();
        }
    }
    const key = request.mode === 'navigate' ? 'index.html' : request;
    return (await cache.match(key, { ignoreSearch: true })) ?? fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(keepRelease()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherReleases()));
self.addEventListener('fetch', (event) => {
    if (event.request.method === 'GET' && new URL(event.request.url).origin === self.location.origin)
        event.respondWith(answer(event.request));
});
