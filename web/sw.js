"use strict";
// Keeps the site's files in the browser, so that after one visit the page
// opens and calculates with no connection. scripts/build-web.sh writes the
// list of files and a version made from their contents in place of the
// marks below: a new build is a new service worker with a cache of its own,
// and the engine and the page that uses it always come from the same build.

const SiteVersion = "@SITE_VERSION@";
const SiteFiles = /* @SITE_FILES@ */ [];
const CacheName = "blockcalc-" + SiteVersion;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(["./", ...SiteFiles])));
    self.skipWaiting();
});

// The caches of earlier builds are dropped once this one is in charge.
self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith("blockcalc-") && name !== CacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The cached file when there is one, the network otherwise.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(caches.open(CacheName)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((cached) => cached ?? fetch(event.request)));
});
