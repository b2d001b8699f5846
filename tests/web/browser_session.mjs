// What the browser tests share: the built site served on localhost, Debian's Chromium in
// headless mode driven by playwright-core, the expectations drawn from the programs' tables,
// and a page of a program read through its DOM: the rows of #screen, one element of class
// "row" each, in spans of classes fg-N and bg-N, the cursor's cell of class "cursor".
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { findChromium, launchChromium } from '../../tools/headless-chromium.mjs';
import { serveFolder } from '../../tools/web-serve.mjs';

export const site = process.env.WEB_SITE;

// The sixteen colours of the PC text palette, as the page must draw them.
export const pcPalette = [
  '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
  '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff',
].map((hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`);

// Every program's expected screens and copy (tests/web/web_expectations.cpp), by name.
export function expectations() {
  const all = JSON.parse(execFileSync(process.env.WEB_EXPECTATIONS, { encoding: 'utf8' }));
  return new Map(all.map((program) => [program.name, program]));
}

// Why the browser tests cannot run here, or null. With CI=true a missing browser is a
// failure, not a reason to skip.
export function whyNoBrowser() {
  if (findChromium()) return null;
  const why = 'no Chromium on the PATH (Debian package chromium; ./dev installs it)';
  if (process.env.CI === 'true') throw new Error(`CI is "true", so the browser tests must run: ${why}`);
  return why;
}

// The site served and the browser started; `replaced` as for serveFolder. stopServing()
// takes the site off the network, as a lost connection does.
export async function startSession({ replaced } = {}) {
  const served = await serveFolder(site, { replaced });
  const browser = await launchChromium();
  let serving = true;
  const stopServing = () => {
    if (!serving) return;
    serving = false;
    served.server.close();
    served.server.closeAllConnections();
  };
  return {
    address: served.address,
    browser,
    stopServing,
    async close() {
      await browser.close();
      stopServing();
    },
  };
}

// A fresh browser context and page that note every problem: a console error (a refusal of
// the Content-Security-Policy among them), an uncaught exception, and a request to anywhere
// but the site itself. The print dialog, which headless Chromium cannot show, is stood in
// for by a note of what the print view and the screen held when it opened.
export async function openPage(session, { viewport = { width: 1024, height: 800 }, mobile = false, ...options } = {}) {
  const context = await session.browser.newContext({
    viewport, isMobile: mobile, hasTouch: mobile, acceptDownloads: true, ...options,
  });
  const page = await context.newPage();
  const problems = [];
  const origin = new URL(session.address).origin;
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught exception: ${error.message}`));
  context.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(`${origin}/`) && !url.startsWith(`blob:${origin}/`)) {
      problems.push(`request outside the site: ${url}`);
    }
  });
  await page.addInitScript(() => {
    window.printedViews = [];
    window.screensBehindPrint = [];
    window.print = () => {
      window.printedViews.push(document.getElementById('copy-lines')?.textContent);
      window.screensBehindPrint.push([...document.querySelectorAll('#screen .row')]
        .map((row) => row.textContent.replace(/ +$/, '')));
    };
  });
  return { context, page, problems };
}

// A program's page, read from its screen's rows: each entry waits for the program's next read.
export class ProgramPage {
  constructor(page) {
    this.page = page;
    this.reads = 0;
  }

  // Opens the program's page and waits for the start screen's read.
  async open(address, program) {
    await this.page.goto(`${address}${program}.html`);
    this.reads = 0;
    await this.nextRead();
  }

  async nextRead() {
    this.reads += 1;
    await this.page.waitForFunction((count) => Number(document.body.dataset.linesRead) >= count, this.reads);
  }

  // Types the entry into the input and presses Enter; waits for the next read unless the
  // program ends.
  async enter(text, { ends = false } = {}) {
    if (await this.page.evaluate(() => document.activeElement?.id) !== 'entry') await this.page.focus('#entry');
    await this.page.keyboard.type(text);
    await this.page.keyboard.press('Enter');
    await this.afterEnter({ ends });
  }

  async afterEnter({ ends = false } = {}) {
    if (ends) {
      await this.page.waitForFunction(() => document.body.dataset.ended === 'true');
    } else {
      await this.nextRead();
    }
  }

  // The screen's 25 rows, each without trailing blanks.
  async rows() {
    const rows = await this.page.$$eval('#screen > *', (elements) => elements.map((row) => ({
      row: row.classList.contains('row'),
      text: row.textContent,
    })));
    assert.equal(rows.length, 25, 'the screen has 25 rows');
    assert.ok(rows.every((row) => row.row), 'every child of the screen is a row');
    return rows.map((row) => row.text.replace(/ +$/, ''));
  }

  // The first cell, if any, whose colours are not the program's: red characters on cyan
  // everywhere, or light grey on black everywhere; by the classes of its span and by the
  // colours the page draws it in.
  offColourCell(redOnCyan) {
    return this.page.evaluate(({ coloured, palette }) => {
      const [foreground, background] = coloured ? [4, 3] : [7, 0];
      const rows = [...document.querySelectorAll('#screen .row')];
      for (const [y, row] of rows.entries()) {
        for (const span of row.children) {
          const style = getComputedStyle(span);
          const blank = span.textContent.trim() === '';
          const right = span.classList.contains(`bg-${background}`) && style.backgroundColor === palette[background]
            && (blank || (span.classList.contains(`fg-${foreground}`) && style.color === palette[foreground]));
          if (!right) return `row ${y + 1}, '${span.textContent.trim()}' in ${span.className} (${style.color} on ${style.backgroundColor})`;
        }
      }
      return null;
    }, { coloured: redOnCyan, palette: pcPalette });
  }
}

function today(at) {
  const two = (n) => String(n).padStart(2, '0');
  return `${two(at.getMonth() + 1)}-${two(at.getDate())}-${at.getFullYear()}`;
}

// The screen shows the expected rows; "(date)" and "(time)" stand for today's date as
// MM-DD-YYYY and a time of day as HH:MM:SS.
export function assertScreen(rows, expected, what) {
  const now = new Date();
  const dates = [today(now), today(new Date(now.getTime() - 60000))];
  const read = rows.map((row, i) => {
    if (expected[i] === '(date)' && dates.includes(row)) return '(date)';
    if (expected[i] === '(time)' && /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/.test(row)) return '(time)';
    return row;
  });
  assert.deepEqual(read, expected, what);
}

// axe-core, from npm, run in the page; resolves to its violations.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export async function axeViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => (await window.axe.run()).violations.map((violation) => ({
    id: violation.id, impact: violation.impact, nodes: violation.nodes.map((node) => node.target.join(' ')),
  })));
}
