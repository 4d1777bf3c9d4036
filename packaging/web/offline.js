// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Asks the browser to keep the release the server has now. Offline, the
// list comes from the kept release and names it again, which changes
// nothing.
'use strict';

(async () => {
    if (!('serviceWorker' in navigator))
        return;
    try {
        const response = await fetch('release.json', { cache: 'no-store' });
        const { release } = await response.json();
        await navigator.serviceWorker.register(`service-worker.js?release=${encodeURIComponent(release)}`);
    } catch (error) {
        console.warn(`The game cannot be kept for playing offline: ${error}`);
    }
})();
