// Serves a folder of static files on a localhost port, as any static web server would: for
// a try of the site (./dev web serve) and for the browser tests and the benchmark.
// Usage: node tools/web-serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Starts serving `folder` on 127.0.0.1; `port` 0 takes a free one. `replaced` maps a path
// such as "/aidexam1.wasm" to the bytes served instead of the file, or to null for a file
// that is not there. Resolves to the server and its address.
export function serveFolder(folder, { port = 0, replaced = {} } = {}) {
  const root = normalize(folder) + sep;
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    let bytes = null;
    if (file.startsWith(root) && (request.method === 'GET' || request.method === 'HEAD')) {
      if (Object.hasOwn(replaced, path)) {
        bytes = replaced[path];
      } else {
        bytes = await readFile(file).catch(() => null);
      }
    }
    if (bytes === null) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Content-Length': bytes.length,
      'Cache-Control': 'no-cache',
    });
    response.end(request.method === 'HEAD' ? undefined : bytes);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, address: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tools/web-serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { address } = await serveFolder(folder, { port: Number(port) });
  console.log(`Serving ${folder} at ${address} (Ctrl-C ends)`);
}
