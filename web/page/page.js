// The page around the program: it loads the program with the shipped image
// set, scales the form to fit the window, turns the pointer and the clicks
// into the form's events one at a time, shows the boxes, starts the program
// anew with a set chosen from the device's files, and keeps the page for
// playing offline.
'use strict';

// The largest image file the program reads (platform/graphics/BitmapFile.h);
// a larger one is refused from its size alone, so the page never reads it.
const MaxImageFileBytes = 4 * (1 << 24) + (1 << 20);
// The files of an image set, as the program names them (images/ImageFiles.h).
const SetFile = /^(resim|arial|times)_[0-4]_[0-5]\.bmp$|^(dogru|yanlis)\.wav$/;
const MarkerFile = 'resim_0_0.bmp';
const ChosenSetDirectory = '/home/set'; // platform/web/PageFiles.h

const stage = document.getElementById('sahne');
const formElement = document.getElementById('form');
const canvas = document.getElementById('yuzey');
const status = document.getElementById('durum');
const boxes = document.getElementById('kutular');
const setInput = document.getElementById('set-dosyalari');
const setChoice = document.getElementById('set-secimi');
const setChoiceCaption = document.getElementById('set-secimi-yazi');
const shippedSetButton = document.getElementById('yerlesik-set');

// ------------------------------------------------------------ the texts

// The page's own texts, in the language the program speaks once it has
// chosen it (web/PageTexts.cpp); Turkish, as the page is written, before.
const pageTexts = {
  language: 'tr',
  chooseSet: setChoiceCaption.textContent,
  chooseSetHint: setChoice.title,
  shippedSet: shippedSetButton.textContent,
  loading: 'Quelvara yükleniyor…',
  ended: 'Quelvara kapandı. Yeniden başlatmak için sayfayı yenileyin.',
  chosenFiles: 'Seçilen',
  noMarkerFile: '%1 dizininde %2 yok.',
  ok: 'Tamam',
};
let statusText = 'loading'; // the text the status line shows, by name

function showStatus(name) {
  statusText = name;
  status.hidden = false;
  status.className = '';
  status.textContent = pageTexts[name];
}

function speakProgramLanguage() {
  for (const name of Object.keys(pageTexts)) {
    const text = program.ccall('quelvara_page_text', 'string', ['string'], [name]);
    if (text) pageTexts[name] = text;
  }
  document.documentElement.lang = pageTexts.language;
  setChoiceCaption.textContent = pageTexts.chooseSet;
  setChoice.title = pageTexts.chooseSetHint;
  shippedSetButton.textContent = pageTexts.shippedSet;
  if (!status.hidden && !status.className) status.textContent = pageTexts[statusText];
}

// The page's ?lang= is the program's --language: it chooses the language and
// is kept for the next visits.
function programArguments() {
  const language = new URLSearchParams(location.search).get('lang');
  return ['quelvara'].concat(language === null ? [] : ['--language', language]);
}

// ------------------------------------------------------------------ the boxes

// A box over the whole page: nothing under it takes a pointer or a click
// until it is closed. Enter answers "Tamam", Escape "İptal" where there is one.
function openBox(kind, title, text, buttons, field) {
  return new Promise((resolve) => {
    const veil = document.createElement('div');
    veil.className = 'kutu-perde';
    const box = document.createElement('div');
    box.className = 'kutu';
    box.setAttribute('role', kind === 'error' ? 'alertdialog' : 'dialog');
    box.setAttribute('aria-modal', 'true');
    box.dataset.kind = kind;
    const heading = document.createElement('div');
    heading.className = 'kutu-baslik';
    heading.textContent = title;
    const body = document.createElement('div');
    body.className = 'kutu-govde';
    if (kind === 'error') {
      const icon = document.createElement('span');
      icon.className = 'kutu-simge';
      icon.textContent = '⛔';
      icon.setAttribute('aria-hidden', 'true');
      body.append(icon);
    }
    const message = document.createElement('div');
    message.className = 'kutu-metin';
    message.textContent = text;
    body.append(message);
    let input = null;
    if (field) {
      input = document.createElement('input');
      input.type = 'text';
      input.maxLength = field.maxLength;
      input.value = field.value;
      message.append(input);
    }
    const row = document.createElement('div');
    row.className = 'kutu-dugmeler';
    const close = (answer) => {
      veil.remove();
      resolve(answer);
    };
    const made = buttons.map(([caption, answer]) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = caption;
      button.addEventListener('click', () => close(answer(input)));
      row.append(button);
      return button;
    });
    box.append(heading, body, row);
    veil.append(box);
    veil.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') { event.preventDefault(); close(buttons[0][1](input)); }
      else if (event.key === 'Escape' && buttons.length > 1) { event.preventDefault(); close(buttons[1][1](input)); }
    });
    boxes.append(veil);
    (input || made[0]).focus();
  });
}

// ------------------------------------------------------------ the scaling

// The form fills the room the window gives it, as one picture: its controls
// through the page's scaling, its surface drawn at the screen's own pixels.
let formWidth = 0;
let formHeight = 0;
let scale = 1;

function layOut() {
  if (!formWidth) return;
  const room = stage.getBoundingClientRect();
  scale = Math.min(room.width / formWidth, room.height / formHeight);
  const ratio = window.devicePixelRatio || 1;
  // Whole screen pixels for the corner, so the surface's pixels meet the screen's.
  const left = Math.round((room.width - formWidth * scale) / 2 * ratio) / ratio;
  const top = Math.round((room.height - formHeight * scale) / 2 * ratio) / ratio;
  formElement.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  if (page.onRescale) page.onRescale(page.deviceScale());
}
window.addEventListener('resize', layOut);
if (window.visualViewport) window.visualViewport.addEventListener('resize', layOut);

// ------------------------------------------------------------ the events

// The program takes one event at a time: a handler runs to its end (a box it
// opens included) before the next starts. Pointer moves that wait are
// merged: only the latest is sent.
let program = null;
let running = false;
const waiting = [];
let busy = false;
let lastEventMilliseconds = 0; // how long the last event's handler ran, its drawing shown

function send(event) {
  if (!program) return;
  const last = waiting[waiting.length - 1];
  if (event.merge && last && last.merge && last.name === event.name && last.args[0] === event.args[0])
    waiting[waiting.length - 1] = event;
  else
    waiting.push(event);
  pump();
}

async function pump() {
  if (busy || !running) return;
  busy = true;
  try {
    while (waiting.length && running) {
      const event = waiting.shift();
      const started = performance.now();
      await program.ccall(event.name, null, event.args.map(() => 'number'), event.args, {async: true});
      lastEventMilliseconds = performance.now() - started;
    }
  } finally {
    busy = false;
  }
}

let activePointer = null; // the pointer that pressed on the surface and holds it
let lastPointer = null;

function formPoint(event) {
  const rect = canvas.getBoundingClientRect();
  return [Math.floor((event.clientX - rect.left) * formWidth / rect.width),
          Math.floor((event.clientY - rect.top) * formHeight / rect.height)];
}

function held(event) {
  // Buttons as the page numbers them (1 left, 2 right, 4 middle), then the keys.
  return (event.buttons & 7) | (event.shiftKey ? 8 : 0) | (event.ctrlKey ? 16 : 0) | (event.altKey ? 32 : 0);
}

function overSurface(event) {
  return document.elementFromPoint(event.clientX, event.clientY) === canvas;
}

function sendPointer(kind, event, button) {
  const [x, y] = formPoint(event);
  lastPointer = event;
  send({name: 'quelvara_form_pointer', args: [kind, button, held(event), x, y, overSurface(event) ? 1 : 0],
        merge: kind === 1});
}

// The bit of event.buttons that a button of event.button holds.
const ButtonBits = [1, 4, 2]; // left, middle, right

// While a box is open it has the pointer, as on the desktop: the surface
// keeps the pointer it captured, but hears nothing of it. A left button let
// go meanwhile ends the hold; one still down when the box closes drags on.
function boxOpen() {
  return boxes.childElementCount > 0;
}

function press(event) {
  // A second finger is not heard while one holds the surface.
  if (boxOpen() || (activePointer !== null && event.pointerId !== activePointer)) return;
  if (event.button === 0) {
    activePointer = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
  }
  sendPointer(0, event, event.button);
}

function release(event) {
  if (activePointer !== null && event.pointerId !== activePointer) return;
  if (event.pointerId === activePointer && (event.button === 0 || event.type === 'pointercancel'))
    activePointer = null;
  if (!boxOpen()) sendPointer(2, event, event.type === 'pointercancel' ? 0 : event.button);
}

canvas.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  page.audio(); // a press lets the page play sounds from now on
  press(event);
});
canvas.addEventListener('pointermove', (event) => {
  // Another button pressed or let go while one is held comes as a move that
  // names it: the form hears it as a press or a release.
  if (event.button >= 0 && event.button < ButtonBits.length) {
    if (event.buttons & ButtonBits[event.button]) press(event);
    else release(event);
    return;
  }
  if (activePointer !== null && event.pointerId !== activePointer) return;
  // A finger that does not touch is not a pointer over the form; a pen
  // held over it is, as a mouse is.
  if (activePointer === null && event.pointerType === 'touch') return;
  if (!boxOpen()) sendPointer(1, event, -1);
});
canvas.addEventListener('pointerup', release);
canvas.addEventListener('pointercancel', release);
canvas.addEventListener('contextmenu', (event) => event.preventDefault());

// ------------------------------------------------------------ the page's side

let audioContext = null;
let boardShownAt = null;
let lastSound = null;

const page = {
  formElement,
  canvas,
  onRescale: null,
  deviceScale: () => scale * (window.devicePixelRatio || 1),
  sizeForm(width, height, color) {
    formWidth = width;
    formHeight = height;
    formElement.style.width = width + 'px';
    formElement.style.height = height + 'px';
    formElement.style.background = color;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    layOut();
  },
  showForm() {
    formElement.hidden = false;
    status.hidden = true;
    layOut();
  },
  controlClicked(element) {
    send({name: 'quelvara_control_click', args: [element]});
  },
  workPosted() {
    send({name: 'quelvara_run_posted_work', args: [], merge: true});
  },
  programRunning() {
    running = true;
    if (boardShownAt === null) boardShownAt = performance.now();
  },
  programEnded() {
    running = false;
    waiting.length = 0;
    formElement.hidden = true;
    showStatus('ended');
  },
  soundPlayed(name) {
    lastSound = name;
  },
  audio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!audioContext && Context) audioContext = new Context();
    if (audioContext && audioContext.state === 'suspended') audioContext.resume();
    return audioContext;
  },
  showBox(kind, title, text, ok) {
    return openBox(kind, title, text, [[ok, () => null]]);
  },
  askText(title, prompt, value, ok, cancel) {
    return openBox('prompt', title, prompt, [[ok, (input) => input.value], [cancel, () => null]],
                   {value, maxLength: 255});
  },
};

// ------------------------------------------------------------ starting

// The program's texts are drawn in the page's own font: it must be there
// before the first text is measured.
async function loadFont() {
  const font = new FontFace('Quelvara Sans', 'url(quelvara-sans.ttf)');
  document.fonts.add(await font.load());
}

// A set chosen from the device: its files, read here and never sent
// anywhere, go into the program's files, and the program starts in that
// folder, as the desktop's game starts in a set's folder.
let chosenSet = null;

function writeChosenSet(module) {
  if (!chosenSet) return;
  module.FS.mkdirTree(ChosenSetDirectory);
  for (const {name, bytes, size} of chosenSet) {
    const path = ChosenSetDirectory + '/' + name;
    module.FS.writeFile(path, bytes || new Uint8Array(0));
    // A file too large to be an image is not read: the program sees its
    // size and refuses it as it refuses such a file on the desktop.
    if (!bytes) module.FS.lookupPath(path).node.usedBytes = size;
  }
  module.FS.chdir(ChosenSetDirectory);
}

function loadScript(source) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = source;
    script.onload = resolve;
    script.onerror = () => reject(new Error(source + ' yüklenemedi'));
    document.body.append(script);
  });
}

async function start() {
  if (typeof createQuelvara === 'undefined') await loadScript('quelvara.js');
  program = null;
  running = false;
  boardShownAt = null;
  waiting.length = 0;
  formElement.hidden = true;
  for (const control of formElement.querySelectorAll('.q-control')) control.remove();
  showStatus('loading');
  const seed = new URLSearchParams(location.search).get('seed');
  program = await createQuelvara({
    page,
    preRun: [(module) => writeChosenSet(module)],
  });
  if (seed !== null && /^\d+$/.test(seed))
    program.ccall('quelvara_seed_random', null, ['number'], [Number(seed)]);
  const argv = programArguments().map((argument) => {
    const bytes = program.lengthBytesUTF8(argument) + 1;
    const text = program._malloc(bytes);
    program.stringToUTF8(argument, text, bytes);
    return text;
  });
  const argvArray = program._malloc((argv.length + 1) * 4);
  program.HEAP32.set(argv.concat([0]), argvArray >> 2);
  await program.ccall('main', 'number', ['number', 'number'], [argv.length, argvArray], {async: true});
  // The program has read its arguments: its events come from the page now.
  for (const text of argv.concat([argvArray])) program._free(text);
  speakProgramLanguage();
  if (!running) page.programEnded();
  else pump();
}

async function chooseSet(files) {
  const chosen = [];
  for (const file of files) {
    if (!SetFile.test(file.name)) continue;
    const bytes = file.size > MaxImageFileBytes ? null : new Uint8Array(await file.arrayBuffer());
    chosen.push({name: file.name, bytes, size: file.size});
  }
  if (!chosen.some(({name}) => name === MarkerFile)) {
    const folder = files.length && files[0].webkitRelativePath ? files[0].webkitRelativePath.split('/')[0]
                                                               : pageTexts.chosenFiles;
    const text = pageTexts.noMarkerFile.replace(/%([12])/g, (_, n) => (n === '1' ? folder : MarkerFile));
    await openBox('message', 'quelvara', text, [[pageTexts.ok, () => null]]);
    return;
  }
  chosenSet = chosen;
  shippedSetButton.hidden = false;
  await start();
}

setInput.addEventListener('change', () => {
  const files = Array.from(setInput.files);
  setInput.value = '';
  if (files.length && !busy) chooseSet(files);
});
shippedSetButton.addEventListener('click', () => {
  if (busy) return;
  chosenSet = null;
  shippedSetButton.hidden = true;
  start();
});

// For the page's tests: what the surface shows as text, the computer's
// choices over given poses, and when the board was first shown.
window.quelvara = {
  page,
  boardShownAt: () => boardShownAt,
  idle: () => running && !busy && waiting.length === 0,
  lastEventMilliseconds: () => lastEventMilliseconds,
  lastSound: () => lastSound,
  // The screen's pixels of the surface in an area of the form, for checking
  // what the screen shows.
  screenPixels(left, top, right, bottom) {
    const context = canvas.getContext('2d');
    const unit = canvas.width / formWidth;
    const x = Math.round(left * unit), y = Math.round(top * unit);
    const data = context.getImageData(x, y, Math.round(right * unit) - x, Math.round(bottom * unit) - y).data;
    // A digest of the pixels (FNV-1a) and how many of them are dark.
    let hash = 2166136261, dark = 0;
    for (let i = 0; i < data.length; ++i) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] < 128 * 3) ++dark;
    return {hash, dark};
  },
  shownTexts: () => page.shownTexts ? page.shownTexts() : [],
  surfacePixels: (left, top, right, bottom) => Array.from(page.surfacePixels([left, top, right, bottom])),
  surfaceScale: () => page.surfaceScale(),
  textAreas: () => page.textAreas(),
  // A text's advance in the window's font: the program's, and the browser's
  // of the whole text, rounded as the program rounds it.
  textAdvances(text) {
    const name = program._malloc(256);
    const pixelSize = program.ccall('quelvara_form_font', 'number', ['number', 'number'], [name, 256]);
    const family = program.UTF8ToString(name);
    program._free(name);
    return [program.ccall('quelvara_text_advance', 'number', ['string'], [text]),
            Math.floor(page.browserTextWidth(family, pixelSize, text) + 0.5)];
  },
  gameState() {
    const state = program._malloc(6 * 4);
    const result = program.ccall('quelvara_game_state', 'number', ['number'], [state]);
    const values = Array.from(program.HEAP32.subarray(state >> 2, (state >> 2) + 6));
    program._free(state);
    if (result !== 0) return null;
    const [placed, gameNumber, object, cell, letterMode, useArial] = values;
    return {placed, gameNumber, object, cell, letterMode: !!letterMode, useArial: !!useArial};
  },
  surfacePixel: (x, y) => program.ccall('quelvara_surface_pixel', 'number', ['number', 'number'], [x, y]) >>> 0,
  computerChoices(poses, mode) {
    const count = poses.length;
    const input = program._malloc(count * 12);
    const output = program._malloc(count * 4);
    program.HEAP32.set(poses.flat(), input >> 2);
    const result = program.ccall('quelvara_computer_choices', 'number', ['number', 'number', 'number', 'number'],
                                 [input, count, mode, output]);
    const chosen = Array.from(program.HEAP32.subarray(output >> 2, (output >> 2) + count));
    program._free(input);
    program._free(output);
    return result === 0 ? chosen : null;
  },
};

if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
  navigator.serviceWorker.register('sw.js').catch(() => {});

loadFont().then(start).catch((error) => {
  status.className = 'uyari';
  status.textContent = 'Quelvara başlatılamadı: ' + error;
  console.error(error);
});
