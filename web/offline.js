// Every page of the site starts the service worker (service-worker.js) that keeps the
// site's files for a visit without the network, once the page itself has loaded.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch(() => {
      // Without it the site still works, only not offline.
    });
  });
}
