// What the browser tests share: the built site served on localhost, Debian's Chromium in
// headless mode driven by playwright-core, the expectations drawn from the programs' tables,
// and a page of a program read from its terminal's buffer.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import { findChromium, launchChromium } from '../../tools/headless-chromium.mjs';
import { serveFolder } from '../../tools/web-serve.mjs';

export const site = process.env.WEB_SITE;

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

// The site served and the browser started; `replaced` as for serveFolder.
export async function startSession({ replaced } = {}) {
  const served = await serveFolder(site, { replaced });
  const browser = await launchChromium();
  return {
    address: served.address,
    browser,
    async close() {
      await browser.close();
      served.server.close();
    },
  };
}

// A fresh browser context and page that note every problem: a console error, an uncaught
// exception, and a request to anywhere but the site itself. The print dialog, which headless
// Chromium cannot show, is stood in for by a note of what the print view held.
export async function openPage(session, { viewport = { width: 1024, height: 800 }, mobile = false } = {}) {
  const context = await session.browser.newContext({
    viewport, isMobile: mobile, hasTouch: mobile, acceptDownloads: true,
  });
  const page = await context.newPage();
  const problems = [];
  const origin = new URL(session.address).origin;
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught exception: ${error.message}`));
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(`${origin}/`) && !url.startsWith(`blob:${origin}/`) && !url.startsWith('data:')) {
      problems.push(`request outside the site: ${url}`);
    }
  });
  await page.addInitScript(() => {
    window.printedViews = [];
    window.print = () => window.printedViews.push(document.getElementById('copy-lines')?.textContent);
  });
  return { context, page, problems };
}

// A program's page, read from its terminal: each entry waits for the program's next read.
export class ProgramPage {
  constructor(page) {
    this.page = page;
    this.reads = 0;
  }

  // Opens the program's page and waits for the start screen's read.
  async open(address, program) {
    await this.page.goto(`${address}${program}.html`);
    await this.nextRead();
  }

  async nextRead() {
    this.reads += 1;
    await this.page.waitForFunction((count) => Number(document.body.dataset.linesRead) >= count, this.reads);
  }

  // Types the entry into the terminal and presses Enter; waits for the next read unless
  // the program ends.
  async enter(text, { ends = false } = {}) {
    await this.page.evaluate(() => document.getElementById('screen').terminal.focus());
    await this.page.keyboard.type(text);
    await this.page.keyboard.press('Enter');
    if (ends) {
      await this.page.waitForFunction(() => document.body.dataset.ended === 'true');
    } else {
      await this.nextRead();
    }
  }

  // The screen's 25 rows, each without trailing blanks.
  rows() {
    return this.page.evaluate(() => {
      const buffer = document.getElementById('screen').terminal.buffer.active;
      const rows = [];
      for (let y = 0; y < 25; y += 1) rows.push(buffer.getLine(buffer.viewportY + y).translateToString().replace(/ +$/, ''));
      return rows;
    });
  }

  // The first cell, if any, whose colours are not the program's: red characters on cyan
  // everywhere, or the terminal's own colours everywhere.
  offColourCell(redOnCyan) {
    return this.page.evaluate((coloured) => {
      const terminal = document.getElementById('screen').terminal;
      const buffer = terminal.buffer.active;
      const cell = buffer.getNullCell();
      for (let y = 0; y < terminal.rows; y += 1) {
        const line = buffer.getLine(buffer.viewportY + y);
        for (let x = 0; x < terminal.cols; x += 1) {
          line.getCell(x, cell);
          const blank = cell.getChars() === '' || cell.getChars() === ' ';
          const right = coloured
            ? cell.isBgPalette() && cell.getBgColor() === 6 && (blank || (cell.isFgPalette() && cell.getFgColor() === 1))
            : cell.isBgDefault() && cell.isFgDefault();
          if (!right) return `row ${y + 1}, column ${x + 1} ('${cell.getChars()}')`;
        }
      }
      return null;
    }, redOnCyan);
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
