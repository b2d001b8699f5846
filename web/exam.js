// The page of one section program: the 80-by-25 terminal the program draws on, the line the
// student types into it, the copy on offer, and the start of the program's WebAssembly.
import { Terminal } from './xterm.js';

const columns = 80;
const rows = 25;
const largestFont = 20;

// The sixteen colours of the PC text palette, in the order of the ECMA-48 colour numbers.
const pcPalette = {
  foreground: '#aaaaaa', background: '#000000', cursor: '#aaaaaa', cursorAccent: '#000000',
  black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
  blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
  brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
  brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
};

const body = document.body;
const program = body.dataset.program;
const status = document.getElementById('status');
const screen = document.getElementById('screen');
const entryLine = document.getElementById('entry-line');
const entry = document.getElementById('entry');
const copyOffer = document.getElementById('copy-offer');
const copyFile = document.getElementById('copy-file');
const copyLines = document.getElementById('copy-lines');

function say(...parts) {
  status.replaceChildren(...parts);
}

// The line the program reads: typed characters are echoed where the terminal's cursor
// stands, Backspace takes back the last one, Enter ends the line. Keys typed while the
// program is busy wait for its next read, as a terminal's type-ahead does.
class LineEditor {
  constructor(terminal) {
    this.terminal = terminal;
    this.pending = [];
    this.finish = null;
  }

  // What the student typed, from the terminal or the answer line.
  type(data) {
    this.pending.push(...data);
    this.work();
  }

  // The next line; the terminal's cursor stands where the echo begins.
  read() {
    const buffer = this.terminal.buffer.active;
    this.cursor = { x: buffer.cursorX, y: buffer.cursorY };
    this.typed = [];
    return new Promise((resolve) => {
      this.finish = resolve;
      this.work();
    });
  }

  work() {
    while (this.finish && this.pending.length > 0) {
      const character = this.pending.shift();
      if (character === '\x1b') {
        this.skipEscapeSequence();
      } else if (character === '\r' || character === '\n') {
        if (character === '\r' && this.pending[0] === '\n') this.pending.shift();
        const finish = this.finish;
        this.finish = null;
        this.terminal.write('\r\n');
        finish(this.typed.map((typed) => typed.character).join(''));
      } else if (character === '\x7f' || character === '\b') {
        this.takeBack();
      } else if (character >= ' ') {
        this.echo(character);
      }
    }
  }

  // Keys such as the arrows send escape sequences, which are no part of a line.
  skipEscapeSequence() {
    const next = this.pending.shift();
    if (next === '[') {
      while (this.pending.length > 0 && !/[@-~]/.test(this.pending.shift()));
    } else if (next === 'O') {
      this.pending.shift();
    }
  }

  // The character at the cursor; the cursor moves on, to the next row after the last column
  // and up with the screen when the bottom row scrolls.
  echo(character) {
    if (this.cursor.x >= columns) {
      this.cursor = { x: 0, y: this.cursor.y + 1 };
      if (this.cursor.y >= rows) {
        this.cursor.y = rows - 1;
        for (const typed of this.typed) typed.y -= 1;
      }
    }
    this.typed.push({ character, x: this.cursor.x, y: this.cursor.y });
    this.cursor = { x: this.cursor.x + 1, y: this.cursor.y };
    this.terminal.write(character);
  }

  takeBack() {
    const last = this.typed.pop();
    if (!last || last.y < 0) return;
    const at = `\x1b[${last.y + 1};${last.x + 1}H`;
    this.terminal.write(`${at} ${at}`);
    this.cursor = { x: last.x, y: last.y };
  }
}

const terminal = new Terminal({
  cols: columns,
  rows,
  scrollback: 0,
  theme: pcPalette,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
  fontSize: largestFont,
  cursorBlink: true,
  screenReaderMode: true,
});
const editor = new LineEditor(terminal);
// The browser tests read the screen from the terminal's buffer.
screen.terminal = terminal;
let written = Promise.resolve();
let linesRead = 0;
let lineTaken = new Uint8Array(0);
let copyAddress = null;

// Tab moves on to the page's other controls rather than into a line.
terminal.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
terminal.onData((data) => editor.type(data));
entryLine.addEventListener('submit', (event) => {
  event.preventDefault();
  editor.type(`${entry.value}\r`);
  entry.value = '';
});

// All 80 columns show whatever the window's width: the font shrinks until the screen fits.
function fitScreen() {
  const holder = screen.parentElement;
  const drawn = () => screen.querySelector('.xterm-screen')?.getBoundingClientRect().width ?? 0;
  let size = terminal.options.fontSize;
  if (!drawn()) return;
  const fitting = Math.min(largestFont, Math.floor((2 * size * holder.clientWidth) / drawn()) / 2);
  if (fitting !== size) terminal.options.fontSize = size = Math.max(2, fitting);
  while (drawn() > holder.clientWidth && size > 2) terminal.options.fontSize = size -= 0.5;
}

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

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));

// What the program calls (engine/web/page_calls.cpp).
const page = {
  write(bytes) {
    written = new Promise((resolve) => terminal.write(bytes, resolve));
  },

  async readLine() {
    await written;
    linesRead += 1;
    body.dataset.linesRead = String(linesRead);
    if (linesRead === 1) performance.mark('start-screen');
    const line = await editor.read();
    lineTaken = new TextEncoder().encode(line);
    return lineTaken.length;
  },

  takeLine() {
    return lineTaken;
  },

  async offerCopy(bytes) {
    await written;
    if (copyAddress) URL.revokeObjectURL(copyAddress);
    copyAddress = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    copyFile.href = copyAddress;
    copyLines.textContent = printedLines(new TextDecoder().decode(bytes)).join('\n');
    copyOffer.hidden = false;
    body.classList.add('copy-on-offer');
    await nextFrame();
    window.print();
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
    terminal.options.disableStdin = true;
    terminal.blur();
    entryLine.hidden = true;
    body.dataset.ended = 'true';
    const back = document.createElement('a');
    back.href = 'index.html';
    back.textContent = 'Back to the list of tests';
    say('The test has ended. ', back, '. Reload the page to take it again.');
    back.focus();
  },
};

document.getElementById('copy-print').addEventListener('click', () => window.print());

function failed(text) {
  body.dataset.failed = 'true';
  screen.parentElement.hidden = true;
  entryLine.hidden = true;
  say(text);
}

const notStarted = 'The test could not be started: its program file is missing or damaged. '
  + 'Reload the page; if that does not help, tell your teacher.';
const stopped = 'The test stopped because of an error. Reload the page to start it again.';

async function start() {
  terminal.open(screen);
  fitScreen();
  window.addEventListener('resize', fitScreen);
  const { default: createSectionProgram } = await import(`./${program}.js`);
  entryLine.hidden = false;
  say('');
  terminal.focus();
  let running = false;
  await createSectionProgram({
    page,
    onRuntimeInitialized: () => {
      running = true;
    },
    onAbort: () => failed(running ? stopped : notStarted),
  });
}

if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  failed('This browser cannot run the test: it has no WebAssembly. Please open this page in a current browser.');
} else {
  start().catch(() => {
    if (body.dataset.failed !== 'true') failed(notStarted);
  });
}
