// The site as a whole in headless Chromium: the index, keyboard-only use from the index to
// the end of a test, a narrow window and the answer line, what a screen reader gets, the
// terminal's line editing, a fresh start on reload with nothing kept, and a plain message
// when the WebAssembly cannot run.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  ProgramPage, assertScreen, expectations, openPage, startSession, whyNoBrowser,
} from './browser_session.mjs';

const skip = whyNoBrowser() ?? false;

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

  async function close() {
    const { context, problems } = opened;
    await context.close();
    assert.deepEqual(problems, [], 'the page had problems');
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
      assert.match(row.cells[2], /questions \d+-\d+/);
    }
    for (const program of programs.keys()) {
      await page.goto(`${session.address}${program}.html`);
      assert.equal(await page.getAttribute('html', 'lang'), 'en');
      assert.ok((await page.title()).startsWith(`${program}: `), await page.title());
      await page.waitForFunction(() => document.body.dataset.linesRead === '1');
    }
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
    assert.equal(await page.evaluate(() => document.activeElement?.closest('#screen') !== null), true,
      'the terminal has the focus at the start');

    // Tab leaves the terminal for the page's other controls and Shift-Tab comes back.
    await keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'entry');
    await keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.closest('#screen') !== null), true);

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

  test('a phone-sized window shows all 80 columns, and the answer line under the screen takes entries', async () => {
    const expected = programs.get('wardexam1');
    const page = await open({ viewport: { width: 360, height: 740 }, mobile: true });
    const program = new ProgramPage(page);
    await program.open(session.address, 'wardexam1');
    const fit = await page.evaluate(() => {
      const drawn = document.querySelector('#screen .xterm-screen').getBoundingClientRect();
      return {
        left: drawn.left, right: drawn.right, width: window.innerWidth,
        pageWidth: document.documentElement.scrollWidth,
        columns: document.getElementById('screen').terminal.cols,
      };
    });
    assert.equal(fit.columns, 80);
    assert.ok(fit.left >= 0 && fit.right <= fit.width, `the screen spans ${fit.left} to ${fit.right} of ${fit.width}`);
    assert.ok(fit.pageWidth <= fit.width, `the page is ${fit.pageWidth} wide in a window of ${fit.width}`);
    assertScreen(await program.rows(), expected.startScreen, 'the start screen');

    const answerLine = async (text) => {
      await page.tap('#entry');
      await page.fill('#entry', text);
      await page.tap('#entry-line button');
      await program.nextRead();
    };
    await answerLine('');
    assertScreen(await program.rows(), expected.nameScreen, 'the name question');
    await answerLine(expected.studentName);
    assert.ok((await program.rows()).some((row) => row.includes(`${expected.studentName}.`)), 'the reply names the student');
    await close();
  });

  test('a screen reader gets each screen\'s rows', async () => {
    const expected = programs.get('aidexam1');
    const page = await open();
    const program = new ProgramPage(page);
    await program.open(session.address, 'aidexam1');
    const read = () => page.$$eval('#screen .xterm-accessibility-tree > div',
      (rows) => rows.map((row) => row.textContent.replace(/\s+$/, '')));
    assert.equal(await page.getAttribute('#screen', 'aria-label'), 'Test screen');
    await page.waitForFunction(() => document.querySelector('#screen .xterm-accessibility-tree')?.textContent.includes('?'));
    assertScreen(await read(), expected.startScreen, 'the start screen as read aloud');
    await program.enter('');
    await page.waitForFunction((question) => document.querySelector('#screen .xterm-accessibility-tree')
      ?.textContent.includes(question), expected.nameScreen.find((row) => row !== ''));
    assertScreen(await read(), expected.nameScreen, 'the name question as read aloud');
    await close();
  });

  test('the terminal\'s line editing: Backspace takes back characters, also across a row\'s end, and arrow keys type nothing', async () => {
    const expected = programs.get('wardexam1');
    const page = await open();
    const program = new ProgramPage(page);
    await program.open(session.address, 'wardexam1');
    const { keyboard } = page;
    // "x" is an other entry in wardexam1 (the name is read at once); taken back, the entry is empty.
    await keyboard.type('xy');
    await keyboard.press('Backspace');
    await keyboard.press('Backspace');
    await keyboard.press('ArrowLeft');
    await keyboard.press('ArrowUp');
    await keyboard.press('Enter');
    await program.nextRead();
    assertScreen(await program.rows(), expected.nameScreen, 'the name question after an entry taken back');

    // A name that fills the row and runs onto the next, taken back across the row's end.
    const question = expected.nameScreen[0];
    const name = 'N'.repeat(80 - question.length - 1);
    await keyboard.type(`${name}TOO LONG`);
    assert.deepEqual((await program.rows()).slice(0, 2), [`${question} ${name}`, 'TOO LONG']);
    for (let i = 0; i < 'TOO LONG'.length; i += 1) await keyboard.press('Backspace');
    assert.deepEqual((await program.rows()).slice(0, 2), [`${question} ${name}`, '']);
    await keyboard.type('Z');
    assert.deepEqual((await program.rows()).slice(0, 2), [`${question} ${name}`, 'Z']);
    await keyboard.press('Backspace');
    await keyboard.press('Backspace');
    assert.deepEqual((await program.rows()).slice(0, 2), [`${question} ${name.slice(1)}`, '']);
    await keyboard.press('Enter');
    await program.nextRead();
    assert.ok((await program.rows()).join('').includes(`${name.slice(1)}.`), 'the name read is the one left');
    await close();
  });

  test('a reload starts afresh, and the page keeps no cookie and nothing stored', async () => {
    const expected = programs.get('aidexam4');
    const page = await open();
    const program = new ProgramPage(page);
    await program.open(session.address, 'aidexam4');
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

  // Pages whose WebAssembly cannot run: a plain message in the page instead of a screen.
  const notStarting = [
    { what: 'a damaged WebAssembly file', replaced: { '/aidexam1.wasm': Buffer.from('not a program') } },
    { what: 'a missing WebAssembly file', replaced: { '/aidexam1.wasm': null } },
    { what: 'a missing program script', replaced: { '/aidexam1.js': null } },
  ];
  for (const { what, replaced } of notStarting) {
    test(`${what} gets a plain message`, async () => {
      const broken = await startSession({ replaced });
      try {
        const { page, context } = await openPage(broken);
        await page.goto(`${broken.address}aidexam1.html`);
        await page.waitForFunction(() => document.body.dataset.failed === 'true');
        assert.match(await page.textContent('#status'), /The test could not be started/);
        assert.equal(await page.isVisible('#screen'), false);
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
    assert.match(await page.textContent('#status'), /has no WebAssembly/);
    assert.equal(await page.isVisible('#screen'), false);
    await close();
  });
});
