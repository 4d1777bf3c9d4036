// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Asks the browser to keep the release the server has now. The page calls
// it once the game has its window, and it waits for the page to be idle:
// the worker's install reads the whole release again, which would otherwise
// compete with the game's start. Offline, the list comes from the kept
// release and names it again, which changes nothing.
'use strict';

function keepForOffline() {
    if (!('serviceWorker' in navigator))
        return;
    const whenIdle = window.requestIdleCallback ?? ((callback) => setTimeout(callback, 1000));
    whenIdle(async () => {
        try {
            const response = await fetch('release.json', { cache: 'no-store' });
            const { release } = await response.json();
            await navigator.serviceWorker.register(`service-worker.js?release=${encodeURIComponent(release)}`);
        } catch (error) {
            console.warn(`The game cannot be kept for playing offline: ${error}`);
        }
    }, { timeout: 2000 });
}
