// The page of one section program: the 80-by-25 screen the program draws (as rows of
// text), the input the student types into at the cursor, the copy on offer, and the start
// of the programs' WebAssembly module with this page's program.
import './offline.js';

const columns = 80;
const rows = 25;
// The screen's font: as large as the window allows up to the largest; below the smallest
// 80 columns do not fit, and each row wraps within the window at the wrapped size.
const largestFont = 20;
const smallestFont = 12;
const wrappedFont = 14;
// Further lines of a wrapped row start at its indentation, but no further in than this.
const deepestIndent = 20;
// The input stands on the cursor's line when this many columns are left on it.
const roomToType = 6;

const body = document.body;
const program = body.dataset.program;
const screen = document.getElementById('screen');
const holder = screen.parentElement;
const entryLine = document.getElementById('entry-line');
const entry = document.getElementById('entry');
const loading = document.getElementById('loading');
const said = document.getElementById('said');
const copyOffer = document.getElementById('copy-offer');
const copyFile = document.getElementById('copy-file');
const copyLines = document.getElementById('copy-lines');
const moreContrast = matchMedia('(prefers-contrast: more)');

body.classList.add('started');

function say(...parts) {
  said.replaceChildren(...parts);
}

// The screen's rows as the program last handed them: runs of text in one colour pair.
const rowElements = [];
const rowRuns = [];
const rowsToDraw = new Set();
for (let row = 0; row < rows; row += 1) {
  const element = document.createElement('div');
  element.className = 'row';
  screen.append(element);
  rowElements.push(element);
  rowRuns.push([]);
}

// The sixteen PC colours as the style sheet sets them, and with more contrast asked for,
// each foreground in the shade of its hue nearest to it that stands out from the
// background by at least 4.5 to 1: mixed towards black on a light background, towards
// white on a dark one.
const palette = Array.from({ length: 16 }, (_, n) => {
  const hex = getComputedStyle(document.documentElement).getPropertyValue(`--pc-${n}`).trim();
  return [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
});
const luminance = (colour) => {
  const [r, g, b] = colour.map((value) => {
    const c = value / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (a, b) => {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
};
const shades = new Map();
function contrastingShade(foreground, background) {
  const key = foreground * 16 + background;
  if (!shades.has(key)) {
    const back = palette[background];
    const towards = luminance(back) > 0.18 ? 0 : 255;
    let shade = palette[foreground];
    for (let step = 1; step <= 50 && contrast(shade, back) < 4.5; step += 1) {
      shade = palette[foreground].map((value) => Math.round(value + ((towards - value) * step) / 50));
    }
    shades.set(key, `rgb(${shade.join(', ')})`);
  }
  return shades.get(key);
}

// Colours an element as a cell of the screen.
function colour(element, { foreground, background }) {
  element.classList.add(`fg-${foreground}`, `bg-${background}`);
  element.style.color = moreContrast.matches ? contrastingShade(foreground, background) : '';
}

function drawRow(row) {
  const runs = rowRuns[row];
  const element = rowElements[row];
  element.replaceChildren(...runs.map((run) => {
    const span = document.createElement('span');
    colour(span, run);
    if (run.cursor) span.classList.add('cursor');
    span.textContent = run.text;
    return span;
  }));
  // What a wrapped row leaves of its lines shows the row's last background.
  element.className = `row bg-${runs.at(-1)?.background ?? 0}`;
  const text = runs.map((run) => run.text).join('');
  const indent = Math.min(text.length - text.trimStart().length, deepestIndent);
  element.style.setProperty('--indent', `${indent}ch`);
}

function drawChangedRows() {
  for (const row of rowsToDraw) drawRow(row);
  rowsToDraw.clear();
  placeEntry();
}

moreContrast.addEventListener('change', () => {
  for (let row = 0; row < rows; row += 1) drawRow(row);
  placeEntry();
});

// The input over the cursor's cell, to the end of the row; on a wrapped row with too
// little room left on the cursor's line, on the line below at the row's indentation.
function placeEntry() {
  const cursor = screen.querySelector('.cursor');
  if (!cursor) return;
  const origin = holder.getBoundingClientRect();
  const cell = cursor.getBoundingClientRect();
  const lineHeight = parseFloat(getComputedStyle(holder).lineHeight);
  const cellWidth = cellWidthAt(parseFloat(getComputedStyle(holder).fontSize));
  const right = screen.getBoundingClientRect().right;
  let left = cell.left;
  let top = cell.top - (lineHeight - cell.height) / 2;
  if (right - left < roomToType * cellWidth) {
    const row = cursor.parentElement;
    left = row.getBoundingClientRect().left + parseFloat(getComputedStyle(row).paddingLeft);
    top += lineHeight;
  }
  entryLine.style.left = `${left - origin.left}px`;
  entryLine.style.top = `${top - origin.top}px`;
  entryLine.style.width = `${right - left}px`;
  entryLine.style.height = `${lineHeight}px`;
  const run = rowRuns[rowElements.indexOf(cursor.parentElement)].find((candidate) => candidate.cursor);
  entryLine.className = '';
  colour(entryLine, run);
}

// The width of one column at a font size, measured in the screen's font.
const probe = document.createElement('span');
probe.className = 'probe';
holder.append(probe);
function cellWidthAt(size) {
  probe.style.fontSize = `${size}px`;
  return probe.getBoundingClientRect().width;
}

// The font as large as 80 columns fit the room the screen has (with the page's words
// beside it, also 25 rows the window's height), or the rows wrapped where 80 columns do
// not fit at the smallest size.
function fitScreen() {
  const page = getComputedStyle(body);
  // The style sheet puts the page's words beside the screen in a grid of two columns.
  const beside = page.gridTemplateColumns.trim().split(/\s+/).length > 1;
  const side = beside ? parseFloat(page.getPropertyValue('--side-width')) * parseFloat(page.fontSize)
    + parseFloat(page.getPropertyValue('--gap')) : 0;
  const width = document.documentElement.clientWidth - parseFloat(page.paddingLeft) - parseFloat(page.paddingRight) - side;
  const columnPerPixel = cellWidthAt(100) / 100;
  let size = Math.min(largestFont, width / (columns * columnPerPixel));
  const wraps = size < smallestFont;
  if (wraps) {
    size = wrappedFont;
  } else if (beside) {
    const lineHeight = parseFloat(getComputedStyle(holder).lineHeight) / parseFloat(getComputedStyle(holder).fontSize);
    const height = window.innerHeight - parseFloat(page.paddingTop) - parseFloat(page.paddingBottom);
    size = Math.min(size, height / (rows * lineHeight));
  }
  holder.style.fontSize = `${Math.floor(size * 4) / 4}px`;
  screen.classList.toggle('wraps', wraps);
  placeEntry();
}

// The lines the student entered, each waiting for the program's next read, as a terminal's
// type-ahead does.
const entered = [];
let waitingForLine = null;
entryLine.addEventListener('submit', (event) => {
  event.preventDefault();
  entered.push(entry.value);
  entry.value = '';
  if (waitingForLine) {
    const resolve = waitingForLine;
    waitingForLine = null;
    resolve(entered.shift());
  }
});
// A tap or click anywhere on the screen types into it, bringing up a phone's keyboard.
holder.addEventListener('click', () => entry.focus());

// The copy as the print view shows it: its lines, each broken after the 80th character.
function printedLines(text) {
  const lines = text.split('\r\n');
  if (lines[lines.length - 1] === '') lines.pop();
  const shown = [];
  for (const line of lines) {
    const characters = Array.from(line);
    if (characters.length === 0) shown.push('');
    for (let at = 0; at < characters.length; at += columns) {
      shown.push(characters.slice(at, at + columns).join(''));
    }
  }
  return shown;
}

// The print dialog, after which Enter goes to the program again.
function printCopy() {
  window.print();
  entry.focus();
}

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
const decoder = new TextDecoder();
let linesRead = 0;
let lineTaken = new Uint8Array(0);
let copyAddress = null;

// What the program calls (web/web_main.cpp).
const page = {
  showRun(row, first, foreground, background, cursor, bytes) {
    if (first) rowRuns[row] = [];
    rowRuns[row].push({ text: decoder.decode(bytes), foreground, background, cursor });
    rowsToDraw.add(row);
  },

  async readLine() {
    drawChangedRows();
    linesRead += 1;
    body.dataset.linesRead = String(linesRead);
    if (linesRead === 1) {
      loading.hidden = true;
      performance.mark('start-screen');
    }
    const line = entered.length > 0 ? entered.shift() : await new Promise((resolve) => {
      waitingForLine = resolve;
    });
    lineTaken = new TextEncoder().encode(line);
    return lineTaken.length;
  },

  takeLine() {
    return lineTaken;
  },

  async offerCopy(bytes) {
    drawChangedRows();
    if (copyAddress) URL.revokeObjectURL(copyAddress);
    copyAddress = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    copyFile.href = copyAddress;
    copyLines.textContent = printedLines(decoder.decode(bytes)).join('\n');
    copyOffer.hidden = false;
    body.classList.add('copy-on-offer');
    await nextFrame();
    printCopy();
  },

  withdrawCopy() {
    copyOffer.hidden = true;
    body.classList.remove('copy-on-offer');
    copyLines.textContent = '';
    copyFile.href = '#';
    if (copyAddress) URL.revokeObjectURL(copyAddress);
    copyAddress = null;
  },

  ended() {
    drawChangedRows();
    entryLine.hidden = true;
    body.dataset.ended = 'true';
    const back = document.createElement('a');
    back.href = 'index.html';
    back.textContent = 'Back to the list of tests';
    say('The test has ended. ', back, '. Reload the page to take it again.');
    back.focus();
  },
};

document.getElementById('copy-print').addEventListener('click', printCopy);
// The download goes on once the click is over; the focus goes back to the input.
copyFile.addEventListener('click', () => setTimeout(() => entry.focus()));

function failed(notStarted, text = '') {
  body.dataset.failed = 'true';
  holder.hidden = true;
  loading.hidden = true;
  body.classList.toggle('not-started', notStarted);
  say(text);
}

const stopped = 'The test stopped because of an error. Reload the page to start it again.';

async function start() {
  fitScreen();
  window.addEventListener('resize', fitScreen);
  document.fonts?.ready.then(fitScreen);
  const { default: startExams } = await import('./exams.js');
  entryLine.hidden = false;
  entry.focus();
  await startExams({
    page,
    arguments: [program],
    onAbort: () => (linesRead > 0 ? failed(false, stopped) : failed(true)),
  });
}

if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  failed(false, 'This browser cannot run the test: it has no WebAssembly. Please open this page in a current browser.');
} else {
  start().catch(() => {
    if (body.dataset.failed !== 'true') failed(true);
  });
}
