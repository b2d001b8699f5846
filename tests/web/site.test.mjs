// The site as a whole in headless Chromium: the index, the screen as rows of text, each
// way of entering text, keyboard-only use, phone sizes, focus after the copy, what a screen
// reader gets, the contrast setting, axe-core, the offline reload, the policy and the
// manifest, a fresh start on reload, and a plain message when the test cannot run.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  ProgramPage, assertScreen, axeViolations, expectations, openPage, site, startSession, whyNoBrowser,
} from './browser_session.mjs';

const skip = whyNoBrowser() ?? false;

// The contrast of two colours "rgb(r, g, b)", as WCAG counts it.
function contrastRatio(a, b) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((value) => {
      const c = Number(value) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

describe('the site in the browser', { skip }, () => {
  const programs = skip ? null : expectations();
  let session;
  let opened;

  before(async () => {
    session = await startSession();
  });
  after(async () => {
    await session?.close();
  });

  async function open(options) {
    opened = await openPage(session, options);
    return opened.page;
  }

  async function openProgram(name, options) {
    const page = await open(options);
    const program = new ProgramPage(page);
    await program.open(session.address, name);
    return program;
  }

  async function close() {
    const { context, problems } = opened;
    await context.close();
    assert.deepEqual(problems, [], 'the page had problems');
  }

  // A whole pass from the start screen to the result screen, each entry typed.
  async function pass(program, expected) {
    await program.enter('');
    await program.enter(expected.studentName);
    await program.enter('');
    for (const answer of expected.answers) await program.enter(answer);
    assertScreen(await program.rows(), expected.resultScreen, 'the result screen');
  }

  test('the index lists the seven tests by program, series and section, each linking to its page', async () => {
    const page = await open();
    await page.goto(session.address);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.equal(await page.title(), 'Nursing self-study tests');
    const rows = await page.$$eval('tbody tr', (trs) => trs.map((tr) => ({
      cells: [...tr.children].map((cell) => cell.textContent.trim()),
      link: tr.querySelector('a')?.getAttribute('href'),
    })));
    assert.deepEqual(rows.map((row) => row.cells[0]), [...programs.keys()]);
    for (const row of rows) {
      assert.equal(row.link, `${row.cells[0]}.html`);
      assert.match(row.cells[1], /^(Vocational-nurse|Nurse-aide) series$/);
      assert.match(row.cells[2], /^(Section [1V]|Series (one|two|three|four|five)), questions \d+-\d+/);
    }
    for (const program of programs.keys()) {
      await page.goto(`${session.address}${program}.html`);
      assert.equal(await page.getAttribute('html', 'lang'), 'en');
      assert.ok((await page.title()).startsWith(`${program}: `), await page.title());
      await page.waitForFunction(() => document.body.dataset.linesRead === '1');
    }
    await close();
  });

  test('every page allows only the site\'s own files and holds no inline script or style', async () => {
    const pages = (await readdir(site)).filter((file) => file.endsWith('.html'));
    assert.equal(pages.length, programs.size + 1);
    for (const file of pages) {
      const html = await readFile(join(site, file), 'utf8');
      const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1] ?? '';
      const directives = new Map(policy.split(';').map((directive) => {
        const [name, ...sources] = directive.trim().split(/\s+/);
        return [name, sources];
      }));
      assert.deepEqual(directives.get('default-src'), ["'self'"], `${file}: ${policy}`);
      assert.ok(directives.get('script-src')?.every((source) => ["'self'", "'wasm-unsafe-eval'"].includes(source)),
        `${file}: ${policy}`);
      assert.equal(directives.has('style-src'), false, `${file}: styles fall back to default-src`);
      assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>/, `${file}: an inline script`);
      assert.doesNotMatch(html, /<style|\sstyle=|\son[a-z]+=/, `${file}: an inline style or handler`);
    }
  });

  test('the screen is 25 rows of 80 characters in spans of one colour pair, the cursor after the read marker', async () => {
    const program = await openProgram('wardexam1');
    const screen = await program.page.evaluate(() => [...document.querySelectorAll('#screen .row')].map((row) => ({
      text: row.textContent,
      spans: [...row.children].map((span) => ({ tag: span.localName, className: span.className, text: span.textContent })),
    })));
    assert.equal(screen.length, 25);
    for (const row of screen) {
      assert.equal(row.text.length, 80, JSON.stringify(row.text));
      assert.ok(!row.text.includes('\u00a0'), 'no no-break space the program did not print');
      for (const span of row.spans) {
        assert.equal(span.tag, 'span');
        assert.match(span.className, /^fg-\d+ bg-\d+( cursor)?$/);
      }
    }
    const cursors = screen.flatMap((row, y) => row.spans.filter((span) => span.className.includes('cursor'))
      .map((span) => ({ y, x: row.spans.slice(0, row.spans.indexOf(span)).reduce((n, s) => n + s.text.length, 0), span })));
    assert.equal(cursors.length, 1, 'one cursor');
    const markerRow = (await program.rows()).findIndex((row) => row === '?');
    assert.deepEqual([cursors[0].y, cursors[0].x, cursors[0].span.text], [markerRow, 2, ' '], 'the cursor after "? "');

    // The input stands over the cursor's cell to the row's end, in the screen's font and colours.
    const placed = await program.page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect();
      const cursor = document.querySelector('#screen .cursor');
      const entry = document.getElementById('entry');
      const style = (element) => {
        const { fontFamily, fontSize, color, backgroundColor } = getComputedStyle(element);
        return { fontFamily, fontSize, color, background: backgroundColor };
      };
      return {
        entry: box(entry), cursor: box(cursor), row: box(cursor.parentElement),
        entryStyle: { ...style(entry), background: getComputedStyle(entry.parentElement).backgroundColor },
        cursorStyle: style(cursor),
      };
    });
    assert.ok(Math.abs(placed.entry.left - placed.cursor.left) < 1, `the input at ${placed.entry.left}, the cursor at ${placed.cursor.left}`);
    assert.ok(Math.abs(placed.entry.right - placed.row.right) < 1, 'the input to the row\'s end');
    assert.ok(Math.abs(placed.entry.top - placed.row.top) < 1 && Math.abs(placed.entry.bottom - placed.row.bottom) < 1,
      `the input from ${placed.entry.top} to ${placed.entry.bottom} on the cursor's row from ${placed.row.top} to ${placed.row.bottom}`);
    assert.deepEqual(placed.entryStyle, placed.cursorStyle, 'the input in the screen\'s font and colours');
    await close();
  });

  test('text reaches the program however it is entered, and controls in it show in their visible form', async () => {
    const expected = programs.get('wardexam1');
    const program = await openProgram('wardexam1');
    const { page } = program;
    const cdp = await page.context().newCDPSession(page);
    const nameRow = async () => (await program.rows()).find((row) => row.startsWith(expected.nameScreen[0]));
    // "xy" is an other entry in wardexam1 (the name is read at once); taken back with the
    // browser's own editing, the entry is empty.
    await page.keyboard.type('xy');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    await program.nextRead();
    assertScreen(await program.rows(), expected.nameScreen, 'the name question after an entry taken back');

    const ways = [
      { what: 'text inserted without key events', name: 'Ana Ruiz', enter: (text) => page.keyboard.insertText(text) },
      {
        what: 'a paste',
        name: 'Bea Cruz',
        enter: async (text) => {
          await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
          await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
          await page.keyboard.press('ControlOrMeta+V');
        },
      },
      {
        what: 'an input method\'s composition',
        name: '学生',
        enter: async (text) => {
          await cdp.send('Input.imeSetComposition', { text: text.slice(0, 1), selectionStart: 1, selectionEnd: 1 });
          await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
          await cdp.send('Input.insertText', { text });
        },
      },
      // C1 controls and ESC typed or pasted reach the screen in the visible form only, and
      // the next screen still comes.
      { what: 'controls', name: 'Eve\u009b2J\u0090x\u001b[5m', shown: 'Eve<9B>2J<90>x^[[5m', enter: (text) => page.keyboard.insertText(text) },
    ];
    for (const [i, { what, name, shown = name, enter }] of ways.entries()) {
      if (i > 0) await program.enter('');
      await enter(name);
      assert.equal(await page.inputValue('#entry'), name, `${what}: the input holds it`);
      await page.keyboard.press('Enter');
      await program.nextRead();
      assert.equal(await nameRow(), `${expected.nameScreen[0]} ${shown}`, `${what}: the echo`);
      assert.ok((await program.rows()).some((row) => row.includes(`${shown}.`)), `${what}: the reply names ${shown}`);
      // The continue line, the questions and the result screen, back to the start screen.
      await program.enter('');
      for (const answer of expected.answers) await program.enter(answer);
      await program.enter('N');
    }

    // A name that runs past the row's end wraps after the 80th column when it is echoed.
    await program.enter('');
    const question = expected.nameScreen[0];
    const long = 'N'.repeat(80 - question.length - 1) + 'TOO LONG';
    await program.enter(long);
    const rows = await program.rows();
    const at = rows.findIndex((row) => row.startsWith(question));
    assert.deepEqual(rows.slice(at, at + 2), [`${question} ${'N'.repeat(80 - question.length - 1)}`, 'TOO LONG']);
    await close();
  });

  test('the keyboard alone goes from the index through a whole test to its end and back', async () => {
    const expected = programs.get('aidexam3');
    const page = await open();
    const { keyboard } = page;
    await page.goto(session.address);
    for (let tabs = 0; tabs < 10 && await page.evaluate(() => document.activeElement?.textContent) !== 'aidexam3'; tabs += 1) {
      await keyboard.press('Tab');
    }
    await keyboard.press('Enter');
    await page.waitForURL(/aidexam3\.html$/);
    const program = new ProgramPage(page);
    await program.nextRead();
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'entry', 'the input has the focus at the start');

    // Tab leaves the input for the page's other controls and Shift-Tab comes back.
    await keyboard.press('Tab');
    assert.notEqual(await page.evaluate(() => document.activeElement?.id), 'entry');
    await keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'entry');

    const type = async (text) => {
      await keyboard.type(text);
      await keyboard.press('Enter');
      await program.nextRead();
    };
    await type('');
    await type(expected.studentName);
    await type('');
    for (const answer of expected.answers) await type(answer);
    assertScreen(await program.rows(), expected.resultScreen, 'the result screen');
    await type('N');
    assertScreen(await program.rows(), expected.startScreen, 'the start screen after N');
    await keyboard.type('X');
    await keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.ended === 'true');
    assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Back to the list of tests');
    await keyboard.press('Enter');
    await page.waitForURL(/index\.html$/);
    await close();
  });

  // How the screen lies in the window: the font, the rows' line boxes, the scroll extent.
  function layout(page) {
    return page.evaluate(() => {
      const rows = [...document.querySelectorAll('#screen .row')];
      const lineHeight = parseFloat(getComputedStyle(rows[0]).lineHeight);
      const lines = rows.map((row) => {
        const range = document.createRange();
        range.selectNodeContents(row);
        const byTop = new Map();
        for (const rect of range.getClientRects()) {
          const top = Math.round(rect.top);
          byTop.set(top, Math.min(byTop.get(top) ?? Infinity, rect.left));
        }
        const cell = document.createRange();
        cell.setStart(row.firstChild.firstChild, 0);
        cell.setEnd(row.firstChild.firstChild, 1);
        return {
          text: row.textContent,
          left: row.getBoundingClientRect().left,
          cellWidth: cell.getBoundingClientRect().width,
          lineLefts: [...byTop.entries()].sort((a, b) => a[0] - b[0]).map(([, left]) => left),
        };
      });
      const box = (selector) => {
        const rect = document.querySelector(selector).getBoundingClientRect();
        return { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom };
      };
      return {
        fontSize: parseFloat(getComputedStyle(rows[0]).fontSize),
        lineHeight,
        lines,
        screen: box('#screen'),
        entry: box('#entry'),
        window: { width: window.innerWidth, height: window.innerHeight },
        scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
      };
    });
  }

  // Each row wraps within the window, its further lines at its own indentation.
  function assertWrapsAtIndentation(shown, what) {
    let wrapped = 0;
    for (const line of shown.lines) {
      const indent = Math.min(line.text.length - line.text.trimStart().length, 20);
      if (line.text.trim() === '') continue;
      for (const left of line.lineLefts.slice(1)) {
        assert.ok(Math.abs(left - (line.left + indent * line.cellWidth)) < 1,
          `${what}: a further line of ${JSON.stringify(line.text.trim())} at ${left}, not at indentation ${indent}`);
      }
      if (line.lineLefts.length > 1) wrapped += 1;
    }
    assert.ok(wrapped > 0, `${what}: some row wraps`);
  }

  test('on a phone in portrait the characters are at least 12 px and the rows wrap at their indentation', async () => {
    const expected = programs.get('aidexam2');
    const program = await openProgram('aidexam2', { viewport: { width: 360, height: 740 }, mobile: true });
    const { page } = program;
    for (const [what, rows] of [['the start screen', expected.startScreen], ['the name question', expected.nameScreen]]) {
      assertScreen(await program.rows(), rows, what);
      const shown = await layout(page);
      assert.ok(shown.fontSize >= 12, `${what}: the font is ${shown.fontSize} px`);
      assert.ok(shown.lineHeight >= 12, `${what}: a line is ${shown.lineHeight} px`);
      assert.ok(shown.scroll.width <= shown.window.width, `${what}: the page is ${shown.scroll.width} px wide in ${shown.window.width}`);
      assert.ok(shown.screen.left >= 0 && shown.screen.right <= shown.window.width, `${what}: the screen spans ${shown.screen.left} to ${shown.screen.right}`);
      assertWrapsAtIndentation(shown, what);
      // Tapping the screen brings the focus to the input, and with it the phone's keyboard.
      await page.evaluate(() => document.activeElement?.blur());
      await page.tap('#screen');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'entry', `${what}: a tap on the screen`);
      await program.enter(what === 'the start screen' ? '' : expected.studentName);
    }
    assert.ok((await program.rows()).some((row) => row.includes(`${expected.studentName}.`)), 'the reply names the student');
    // A question screen with its options, and the widest window the phone turns to.
    await program.enter('');
    assertWrapsAtIndentation(await layout(page), 'the first question');
    await page.setViewportSize({ width: 1280, height: 800 });
    const wide = await layout(page);
    assert.ok(wide.lines.every((line) => line.lineLefts.length === 1), 'each row on one line in a wide window');
    await close();
  });

  test('on a phone in landscape the 80-column grid and the input show without scrolling', async () => {
    const expected = programs.get('wardexam5');
    const program = await openProgram('wardexam5', { viewport: { width: 740, height: 360 }, mobile: true });
    const { page } = program;
    await program.enter('');
    await program.enter(expected.studentName);
    await program.enter('');
    for (const answer of expected.answers.slice(0, 3)) {
      const shown = await layout(page);
      assert.ok(shown.lines.every((line) => line.lineLefts.length === 1), 'each row on one line');
      assert.ok(shown.lines.every((line) => Math.abs(line.left - shown.lines[0].left) < 0.5), 'the rows one under the other');
      for (const [name, box] of [['the screen', shown.screen], ['the input', shown.entry]]) {
        assert.ok(box.left >= 0 && box.top >= 0 && box.right <= shown.window.width && box.bottom <= shown.window.height,
          `${name} at ${JSON.stringify(box)} in ${JSON.stringify(shown.window)}`);
      }
      assert.ok(shown.scroll.width <= shown.window.width && shown.scroll.height <= shown.window.height,
        `the page is ${JSON.stringify(shown.scroll)} in ${JSON.stringify(shown.window)}`);
      await program.enter(answer);
    }
    await close();
  });

  test('after the print dialog or the download Enter goes to the program, and the copy offer shows beside the screen', async () => {
    const expected = programs.get('aidexam5');
    const program = await openProgram('aidexam5', { viewport: { width: 1280, height: 800 } });
    const { page } = program;
    await pass(program, expected);
    await program.enter('Y');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'entry', 'after the dialog the program asked for');

    const offer = await page.evaluate(() => {
      const box = document.getElementById('copy-offer').getBoundingClientRect();
      return {
        box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom },
        live: document.getElementById('copy-offer').closest('[aria-live]')?.getAttribute('aria-live'),
      };
    });
    assert.ok(offer.box.top >= 0 && offer.box.bottom <= 800 && offer.box.left >= 0 && offer.box.right <= 1280,
      `the copy offer at ${JSON.stringify(offer.box)}`);
    assert.equal(offer.live, 'polite', 'the copy offer appears in a live region');

    // Each way to the copy hands the focus back, and the next Enter reaches the program.
    await page.click('#copy-print');
    assert.equal(await page.evaluate(() => window.printedViews.length), 2, 'the button opened the dialog');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'entry', 'after the print button');
    await page.keyboard.press('Enter');
    await program.afterEnter();
    assertScreen(await program.rows(), expected.nameScreen, 'Enter after printing begins the next pass');
    await page.keyboard.type(expected.studentName);
    await page.keyboard.press('Enter');
    await program.afterEnter();
    await program.enter('');
    for (const answer of expected.answers) await program.enter(answer);
    await program.enter('Y');
    await page.focus('#copy-file');
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    assert.equal(download.suggestedFilename(), 'aidexam5.txt');
    await page.waitForFunction(() => document.activeElement?.id === 'entry');
    await page.keyboard.press('Enter');
    await program.afterEnter();
    assertScreen(await program.rows(), expected.nameScreen, 'Enter after the download begins the next pass');
    await close();
  });

  test('a screen reader gets each new screen from the live region within half a second', async () => {
    const expected = programs.get('aidexam1');
    const program = await openProgram('aidexam1');
    const { page } = program;
    assert.equal(await page.getAttribute('#screen', 'aria-live'), 'polite');
    assert.equal(await page.getAttribute('#screen', 'aria-label'), 'Test screen');
    const spoken = () => page.$$eval('#screen .row', (rows) => rows.map((row) => row.textContent.replace(/\s+$/, '')));
    assertScreen(await spoken(), expected.startScreen, 'the start screen in the live region');
    for (const [entry, screen] of [['', expected.nameScreen], [expected.studentName, null]]) {
      await page.evaluate(() => {
        window.changes = [];
        new MutationObserver(() => window.changes.push(performance.now()))
          .observe(document.getElementById('screen'), { childList: true, subtree: true, characterData: true });
        document.getElementById('entry').addEventListener('keydown', () => {
          window.entered = performance.now();
        }, { once: true });
      });
      await program.enter(entry);
      const { entered, changes } = await page.evaluate(() => ({ entered: window.entered, changes: window.changes }));
      assert.ok(changes.length > 0, 'the region changed');
      assert.ok(Math.max(...changes) - entered < 500, `the new screen came ${Math.max(...changes) - entered} ms after Enter`);
      if (screen) assertScreen(await spoken(), screen, 'the name question in the live region');
    }
    await close();
  });

  test('with more contrast asked for every character stands out from its background by 4.5 to 1', async () => {
    for (const name of ['aidexam1', 'wardexam1']) {
      const program = await openProgram(name, { contrast: 'more' });
      await program.enter('');
      const low = await program.page.evaluate(() => {
        const shown = [...document.querySelectorAll('#screen .row span, #entry-line')]
          .filter((element) => element.textContent.trim() !== '' || element.id === 'entry-line');
        return shown.map((element) => {
          const style = getComputedStyle(element);
          return { text: element.textContent.trim(), color: style.color, background: style.backgroundColor };
        });
      });
      assert.ok(low.length > 1);
      for (const { text, color, background } of low) {
        assert.ok(contrastRatio(color, background) >= 4.5, `${name}: "${text}" in ${color} on ${background}`);
      }
      await close();
    }
  });

  test('axe-core finds no violation on the index and on every program page, with more contrast asked for', async () => {
    const page = await open({ contrast: 'more' });
    await page.goto(session.address);
    assert.deepEqual(await axeViolations(page), [], 'the index');
    for (const name of programs.keys()) {
      const program = new ProgramPage(page);
      await program.open(session.address, name);
      assert.deepEqual(await axeViolations(page), [], `${name} at its start screen`);
    }
    await close();
  });

  test('a test loaded once runs with the server gone: reloaded, a whole pass and its copy', async () => {
    const expected = programs.get('aidexam2');
    const offline = await startSession();
    try {
      const { page, context, problems } = await openPage(offline);
      const program = new ProgramPage(page);
      await program.open(offline.address, 'aidexam2');
      await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated'
        && navigator.serviceWorker.controller !== null);
      offline.stopServing();
      await page.reload();
      program.reads = 0;
      await program.nextRead();
      assertScreen(await program.rows(), expected.startScreen, 'the start screen, offline');
      await pass(program, expected);
      await program.enter('Y');
      assert.deepEqual(await page.evaluate(() => window.printedViews), [expected.copyLines.join('\n')], 'the copy, offline');
      await page.goto(offline.address);
      assert.equal(await page.title(), 'Nursing self-study tests', 'the index, offline');
      await context.close();
      assert.deepEqual(problems, [], 'the page had problems');
    } finally {
      await offline.close();
    }
  });

  test('the site can be installed: its manifest names it, its start and the project\'s icon', async () => {
    const page = await open();
    await page.goto(`${session.address}wardexam1.html`);
    const manifest = JSON.parse(await (await page.request.get(`${session.address}manifest.webmanifest`)).text());
    assert.equal(manifest.name, 'Nursing self-study tests');
    assert.equal(manifest.start_url, 'index.html');
    assert.deepEqual(manifest.icons.map((icon) => icon.src), ['nursing-exams.svg', 'nursing-exams-192.png']);
    // The PNG is the SVG as the browser draws it at 192 pixels.
    const difference = await page.evaluate(async () => {
      const pixels = async (source) => {
        const image = new Image(192, 192);
        image.src = source;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = 192;
        canvas.height = 192;
        const drawing = canvas.getContext('2d');
        drawing.drawImage(image, 0, 0, 192, 192);
        return drawing.getImageData(0, 0, 192, 192).data;
      };
      const [svg, png] = await Promise.all([pixels('nursing-exams.svg'), pixels('nursing-exams-192.png')]);
      let total = 0;
      for (let i = 0; i < svg.length; i += 1) total += Math.abs(svg[i] - png[i]);
      return total / svg.length;
    });
    assert.ok(difference < 2, `the PNG differs from the SVG by ${difference} a channel: run node tools/web-icon.mjs`);
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    // A browser context of the tests is a private window, where nothing is installed.
    assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
    await close();
  });

  test('a reload starts afresh, and the page keeps no cookie and nothing stored', async () => {
    const expected = programs.get('aidexam4');
    const program = await openProgram('aidexam4');
    const { page } = program;
    await program.enter('');
    await program.enter(expected.studentName);
    await program.enter('');
    await page.reload();
    program.reads = 0;
    await program.nextRead();
    assertScreen(await program.rows(), expected.startScreen, 'the start screen after a reload');
    const kept = await page.evaluate(() => ({
      cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
    }));
    assert.deepEqual(kept, { cookie: '', local: 0, session: 0 });
    assert.deepEqual(await opened.context.cookies(), []);
    await close();
  });

  // Pages whose program cannot run: a plain message in the page instead of a screen, at
  // once when the script finds the fault, within ten seconds when the script itself does
  // not load.
  const notStarting = [
    { what: 'a damaged WebAssembly file', replaced: { '/exams.wasm': Buffer.from('not a program') } },
    { what: 'a missing WebAssembly file', replaced: { '/exams.wasm': null } },
    { what: 'a missing module script', replaced: { '/exams.js': null } },
    { what: 'a missing page script', replaced: { '/exam.js': null } },
    { what: 'a damaged page script', replaced: { '/exam.js': Buffer.from('export const = ;') } },
  ];
  for (const { what, replaced } of notStarting) {
    test(`${what} gets a plain message`, async () => {
      const broken = await startSession({ replaced });
      try {
        const { page, context } = await openPage(broken);
        const started = Date.now();
        await page.goto(`${broken.address}aidexam1.html`);
        await page.waitForSelector('#not-started', { state: 'visible', timeout: 10000 });
        assert.ok(Date.now() - started < 10000);
        assert.match(await page.innerText('#status'),
          /^The test could not be started: its program file is missing or damaged\. Reload the page; if that does not help, tell your teacher\.$/);
        assert.equal(await page.isVisible('#screen'), false);
        assert.equal(await page.isVisible('#entry'), false);
        await context.close();
      } finally {
        await broken.close();
      }
    });
  }

  test('a browser without WebAssembly gets a plain message', async () => {
    const page = await open();
    await page.addInitScript(() => {
      delete window.WebAssembly;
    });
    await page.goto(`${session.address}wardexam5.html`);
    await page.waitForFunction(() => document.body.dataset.failed === 'true');
    assert.match(await page.innerText('#status'), /^This browser cannot run the test: it has no WebAssembly\./);
    assert.equal(await page.isVisible('#screen'), false);
    await close();
  });
});
