// Measures each program's page in headless Chromium beside a plain static page of 80x25
// text: the bytes the page transfers (as served, and as gzip would send them) and the time
// from the navigation to the start screen (for the plain page: to its load event), the
// median of some runs, each in a fresh browser context with nothing cached.
// Usage: node tools/web-bench.mjs SITE_FOLDER (the programs are those of the build folder's
// section_programs.txt, beside SITE_FOLDER).
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchChromium } from './headless-chromium.mjs';
import { serveFolder } from './web-serve.mjs';

const programs = readFileSync(path.join(process.argv[2], '..', 'section_programs.txt'), 'utf8').split('\n').filter(Boolean);
const runs = 5;
const plainPath = '/plain-80x25.html';

// 25 rows of 80 characters, each row the printable ASCII letters and digits from another start.
const characters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
const rows = Array.from({ length: 25 }, (_, y) => Array.from({ length: 80 },
  (_, x) => characters[(x * 7 + y * 13) % characters.length]).join(''));
const plainPage = Buffer.from(`<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>80x25</title><link rel="icon" href="data:,"></head>
<body><pre>${rows.join('\n')}</pre></body></html>
`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(browser, address, path, ready) {
  const times = [];
  let bytes = 0;
  let gzipped = 0;
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const bodies = [];
    page.on('response', (response) => {
      if (response.url().startsWith(address)) bodies.push(response.body().catch(() => Buffer.alloc(0)));
    });
    await page.goto(`${address}${path.slice(1)}`);
    times.push(await page.evaluate(ready));
    const served = await Promise.all(bodies);
    bytes = served.reduce((sum, body) => sum + body.length, 0);
    gzipped = served.reduce((sum, body) => sum + gzipSync(body, { level: 9 }).length, 0);
    await context.close();
  }
  return { bytes, gzipped, ms: median(times) };
}

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node tools/web-bench.mjs SITE_FOLDER');
  process.exit(2);
}
const { server, address } = await serveFolder(folder, { replaced: { [plainPath]: plainPage } });
const browser = await launchChromium();
try {
  const plain = await measure(browser, address, plainPath, async () => {
    await new Promise((resolve) => (document.readyState === 'complete' ? resolve() : addEventListener('load', resolve)));
    return performance.getEntriesByType('navigation')[0].loadEventEnd;
  });
  const figures = [['plain 80x25', plain]];
  for (const program of programs) {
    figures.push([program, await measure(browser, address, `/${program}.html`, async () => {
      while (performance.getEntriesByName('start-screen').length === 0) {
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
      return performance.getEntriesByName('start-screen')[0].startTime;
    })]);
  }
  console.log(`${'page'.padEnd(12)} ${'bytes'.padStart(9)} ${'gzip'.padStart(9)} ${'start ms'.padStart(9)}`
    + ` ${'bytes/plain'.padStart(11)} ${'gzip/plain'.padStart(10)} ${'ms/plain'.padStart(8)}`);
  for (const [name, { bytes, gzipped, ms }] of figures) {
    console.log(`${name.padEnd(12)} ${String(bytes).padStart(9)} ${String(gzipped).padStart(9)}`
      + ` ${ms.toFixed(1).padStart(9)} ${(bytes / plain.bytes).toFixed(1).padStart(11)}`
      + ` ${(gzipped / plain.gzipped).toFixed(1).padStart(10)} ${(ms / plain.ms).toFixed(1).padStart(8)}`);
  }
} finally {
  await browser.close();
  server.close();
}
