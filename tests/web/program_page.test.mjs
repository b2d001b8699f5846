// One program's page (WEB_PROGRAM) in headless Chromium: its screens read from the page's
// rows against the program's table, the start screen's rule for other entries, the copy's
// print view and text file with the screen handed over before it, and the end at "X".
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, before, describe, test } from 'node:test';

import {
  ProgramPage, assertScreen, expectations, openPage, startSession, whyNoBrowser,
} from './browser_session.mjs';

const name = process.env.WEB_PROGRAM;
const skip = whyNoBrowser() ?? false;

describe(`${name} in the browser`, { skip }, () => {
  const expected = skip ? null : expectations().get(name);
  let session;
  let opened;

  before(async () => {
    session = await startSession();
  });
  after(async () => {
    await session?.close();
  });

  // A fresh page of the program at its start screen; every test ends with no problem noted.
  async function openProgram(options) {
    opened = await openPage(session, options);
    const program = new ProgramPage(opened.page);
    await program.open(session.address, name);
    return program;
  }

  async function closeProgram() {
    const { context, problems } = opened;
    await context.close();
    assert.deepEqual(problems, [], 'the page had problems');
  }

  test('the start screen, and an entry other than Enter or X follows the program\'s rule', async () => {
    const program = await openProgram();
    assertScreen(await program.rows(), expected.startScreen, 'the start screen');
    assert.equal(await program.offColourCell(expected.redOnCyan), null, 'a cell in other colours');

    await program.enter('x');
    assertScreen(await program.rows(), expected.otherEntryScreen, 'the screen after "x"');
    await closeProgram();
  });

  test('a whole pass, its copy as a print view and a text file, then the next pass', async () => {
    const program = await openProgram();
    const { page } = program;
    await program.enter('');
    assertScreen(await program.rows(), expected.nameScreen, 'the name question');
    await program.enter(expected.studentName);
    await program.enter('');

    for (const [i, answer] of expected.answers.entries()) {
      // The first question shares its screen with the introduction.
      if (i > 0) assertScreen(await program.rows(), expected.questionScreens[i], `question ${i + 1}`);
      await program.enter(answer);
    }
    assertScreen(await program.rows(), expected.resultScreen, 'the result screen');
    assert.equal(await program.offColourCell(expected.redOnCyan), null, 'a cell in other colours');
    assert.deepEqual(await page.evaluate(() => window.printedViews), [], 'printed before the copy was asked for');

    // Y asks for the copy: the print dialog opens on the copy's lines, and then the start
    // screen follows with the copy still on offer.
    await program.enter('Y');
    assert.deepEqual(await page.evaluate(() => window.printedViews), [expected.copyLines.join('\n')],
      'the print view when the dialog opened');
    const [behindPrint] = await page.evaluate(() => window.screensBehindPrint);
    assertScreen(behindPrint, expected.copyScreen, 'the screen behind the print dialog: "Y" and the copy\'s blank lines');
    assertScreen(await program.rows(), expected.startScreen, 'the start screen after the copy');

    await page.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => {
      const shown = (element) => element.getClientRects().length > 0;
      const lines = document.getElementById('copy-lines');
      const probe = document.createElement('span');
      lines.append(probe);
      const width = (text) => {
        probe.textContent = text;
        return probe.getBoundingClientRect().width;
      };
      const widths = { narrow: width('i'.repeat(80)), wide: width('W'.repeat(80)) };
      probe.remove();
      return {
        text: lines.textContent,
        shown: [...document.body.children].filter(shown).map((element) => element.id || element.localName),
        widths,
        lineHeight: parseFloat(getComputedStyle(lines).lineHeight),
      };
    });
    assert.equal(printed.text, expected.copyLines.join('\n'), 'the print view holds the copy\'s lines');
    assert.deepEqual(printed.shown, ['print-view'], 'only the print view prints');
    assert.ok(Math.abs(printed.widths.narrow - printed.widths.wide) < 1, `a fixed-pitch font: ${JSON.stringify(printed.widths)}`);
    // 80 characters fit between the margins of an A4 page, 210 mm less two margins of 15 mm.
    const pixelsPerMm = 96 / 25.4;
    assert.ok(printed.widths.wide <= 180 * pixelsPerMm, `80 characters take ${printed.widths.wide} px`);
    // The copy runs on over as many pages as its lines need.
    const pdf = await page.pdf({ format: 'A4' });
    const pages = (pdf.toString('latin1').match(/\/Type\s*\/Page\b(?!s)/g) ?? []).length;
    const linesPerPage = Math.floor((267 * pixelsPerMm) / printed.lineHeight);
    assert.equal(pages, Math.ceil(expected.copyLines.length / linesPerPage), 'pages of the printed copy');
    await page.emulateMedia({ media: 'screen' });

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#copy-file')]);
    assert.equal(download.suggestedFilename(), `${name}.txt`);
    assert.equal((await readFile(await download.path())).toString('latin1'), expected.copy, 'the copy\'s text file');

    // The copy stays on offer at the start screen until an entry there begins the next pass:
    // an entry other than Enter or X does so unless the start screen asks again.
    assert.equal(await page.isVisible('#copy-offer'), true, 'the copy is on offer at the start screen');
    await program.enter('x');
    assertScreen(await program.rows(), expected.otherEntryScreen, 'the screen after "x"');
    assert.equal(await page.isVisible('#copy-offer'), expected.startAsksAgain, 'the copy on offer after "x"');
    if (expected.startAsksAgain) {
      await program.enter('');
      assert.equal(await page.isVisible('#copy-offer'), false, 'the copy on offer once the next pass began');
    }
    assert.equal(await page.textContent('#copy-lines'), '', 'the print view is empty');
    await closeProgram();
  });

  test('"X" at the start screen ends the test, and the page says so', async () => {
    const program = await openProgram();
    const { page } = program;
    await program.enter('X', { ends: true });
    assertScreen(await program.rows(), expected.exitScreen, 'the screen after "X"');
    assert.equal(await program.offColourCell(expected.redOnCyan), null, 'a cell in other colours');
    assert.match(await page.innerText('#status'), /^The test has ended\./);
    assert.equal(await page.getAttribute('#status a', 'href'), 'index.html');

    // The input is gone, and keys typed on the screen afterwards reach nothing.
    assert.equal(await page.isVisible('#entry'), false, 'the input is hidden at the end');
    await page.click('#screen');
    await page.keyboard.type('ABC');
    await page.keyboard.press('Enter');
    assertScreen(await program.rows(), expected.exitScreen, 'the screen after typing at the end');
    await closeProgram();
  });
});
