// Keeps the whole game in the browser's cache after the first visit, so it
// starts and plays offline. Written into the site by cmake/WebServiceWorker.cmake:
// the cache's name is the hash of the files, so a new build replaces the old cache.
const CACHE = 'klondike-@VERSION@';
const FILES = [
/*@FILES@*/];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('klondike-') && n !== CACHE)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The game's files from the cache first; the page itself (with any options
// in its address) is index.html. Anything else goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const lookup = request.mode === 'navigate' ? './index.html' : request;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(lookup, { ignoreSearch: request.mode === 'navigate' }))
      .then((hit) => hit || fetch(request)));
});
