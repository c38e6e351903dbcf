// The game offline: this build's files, kept in a cache named after the build. web/make_site.py
// fills in the build and its files. The game's files carry the build in their names, so a page
// only ever asks for its own build's; a new build's worker takes over at once and drops the
// caches of every other.
'use strict';
const Build = @BUILD@;
const Files = @FILES@;
const CachePrefix = 'skyrotor-';
const CacheName = CachePrefix + Build;
const Entry = new URL('skyrotor.html', self.registration.scope).href;
// Past this a slow network loses to the kept page.
const NetworkSeconds = 4;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CacheName);
    // From the server itself, not the HTTP cache, which may still hold an older build's page.
    await cache.addAll(Files.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CachePrefix) && name !== CacheName) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

// The page comes from the network when it answers, so that a new build is seen at the next
// visit; offline, or when the network is too slow, from this build's cache.
async function page(request) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), NetworkSeconds * 1000);
  try {
    const response = await fetch(request, { signal: abort.signal, cache: 'no-cache' });
    if (response.ok) {
      return response;
    }
  } catch (error) {
    // Offline or too slow: the kept page below.
  } finally {
    clearTimeout(timer);
  }
  const cache = await caches.open(CacheName);
  return (await cache.match(Entry)) || Response.error();
}

async function file(request) {
  const cache = await caches.open(CacheName);
  return (await cache.match(request)) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(request.mode === 'navigate' ? page(request) : file(request));
});

// The page asks which build this worker keeps.
self.addEventListener('message', (event) => {
  if (event.data === 'build' && event.ports[0]) {
    event.ports[0].postMessage(Build);
  }
});
