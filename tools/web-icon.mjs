// Renders the project's icon (packaging/menu/nursing-exams.svg) as web/nursing-exams-192.png,
// the raster icon beside the SVG that a browser asks of a site before it installs it. Run
// it again whenever the icon changes; the browser tests compare the two.
// Usage: node tools/web-icon.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { launchChromium } from './headless-chromium.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const size = 192;
const svg = readFileSync(`${root}packaging/menu/nursing-exams.svg`);
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  await page.setContent(`<body style="margin:0"><img width="${size}" height="${size}"
    src="data:image/svg+xml;base64,${svg.toString('base64')}"></body>`);
  await page.waitForFunction(() => document.images[0].complete);
  writeFileSync(`${root}web/nursing-exams-192.png`, await page.screenshot({ omitBackground: true }));
} finally {
  await browser.close();
}
