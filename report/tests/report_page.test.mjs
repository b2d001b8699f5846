// The report's HTML page in headless Chromium: it opens without a console error, an uncaught
// exception or a request for anything but the page itself, holds its charts and no script,
// and prints.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';

import { findChromium, launchChromium } from '../../tools/headless-chromium.mjs';

function whyNoBrowser() {
  if (findChromium()) return null;
  const why = 'no Chromium on the PATH (Debian package chromium; ./dev installs it)';
  if (process.env.CI === 'true') throw new Error(`CI is "true", so the page test must run: ${why}`);
  return why;
}

// A small class: three passes of two programs, one name with what HTML gives a meaning to.
function classLog() {
  const header = 'ended,program,name,right,wrong,result,missed,account,host,started,answers\r\n';
  const all = (entry) => Array(20).fill(entry).join(' ');
  return header
    + `2026-03-09T09:20:00+01:00,wardexam1,"<b>Ann</b>",17,3,PASSED,2 9 17,"ann","lab-01",2026-03-09T09:05:00+01:00,"${all('A')}"\r\n`
    + `2026-03-09T09:40:00+01:00,wardexam1,"Bo",12,8,FAILED,1 2 3 9 10 11 12 17,"bo","lab-02",2026-03-09T09:10:00+01:00,"${all('B')}"\r\n`
    + `2026-03-09T09:45:00+01:00,aidexam1,"Cy",20,0,PASSED,,"cy","lab-03",2026-03-09T09:15:00+01:00,"${all('T')}"\r\n`;
}

test('the report page opens in the browser without a problem and prints', { skip: whyNoBrowser() ?? false }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'report-page-'));
  const browser = await launchChromium();
  try {
    writeFileSync(join(folder, 'class.csv'), classLog());
    const made = spawnSync(process.env.REPORT_PROGRAM, ['--html', join(folder, 'class.html'), join(folder, 'class.csv')],
      { encoding: 'utf8' });
    assert.equal(made.status, 0, made.stderr);
    const address = pathToFileURL(join(folder, 'class.html')).href;

    const context = await browser.newContext({ javaScriptEnabled: true });
    const page = await context.newPage();
    const problems = [];
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') problems.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
    page.on('request', (request) => {
      if (request.url() !== address) problems.push(`request: ${request.url()}`);
    });
    page.on('requestfailed', (request) => problems.push(`failed: ${request.url()}`));
    await page.goto(address);

    assert.equal(await page.title(), 'Class report');
    assert.equal(await page.locator('script').count(), 0);
    assert.equal(await page.locator('svg').count(), 4, 'two charts for each of the two programs');
    assert.equal(await page.locator('tr.marked').count(), 3, 'questions 2, 9 and 17 of wardexam1, missed by both');
    const names = await page.$$eval('h2 + table tbody tr td:nth-child(7)', (cells) => cells.map((cell) => cell.textContent));
    assert.deepEqual(names, ['<b>Ann</b>', 'Bo', 'Cy'], 'the name as text');
    const bars = await page.$$eval('section:first-of-type svg:last-of-type rect', (rects) => rects.length);
    assert.equal(bars, 20, 'a bar for each question of wardexam1');

    await page.emulateMedia({ media: 'print' });
    const pdf = await page.pdf({ format: 'A4' });
    assert.ok(pdf.length > 1000, 'the page prints');
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
