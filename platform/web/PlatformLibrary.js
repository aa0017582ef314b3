// The browser's side of the platform layer (BrowserCalls.h): texts measured
// and drawn with the browser's fonts, the form's surface shown in the page's
// canvas, the controls as elements, the boxes in the page and the sounds
// through Web Audio. The page (Module.page) gives the elements to draw in and
// takes the pointer, the clicks and the program's state.

mergeInto(LibraryManager.library, {
  $QuelvaraUI: {
    // The font every text of the program is drawn in where the named one is
    // missing: the page carries it, so widths are the same on every device.
    fallbackFamily: 'Quelvara Sans',
    // Where the program's form font was designed, no device has it: the
    // page's own font stands in for it, as Liberation Sans does on Linux.
    standIns: {'MS Sans Serif': 'Quelvara Sans'},
    textContext: null,
    textFont: '',
    fontCss: function(family, pixelSize) {
      const name = QuelvaraUI.standIns[family] || family;
      return pixelSize + 'px "' + name + '", "' + QuelvaraUI.fallbackFamily + '", sans-serif';
    },
    // The font last set on the text context, by family and size.
    lastFamily: null,
    lastSize: 0,
    context: function() {
      if (!QuelvaraUI.textContext)
        QuelvaraUI.textContext = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
      return QuelvaraUI.textContext;
    },
    // The context for texts in a font: setting a font parses it, so a font
    // already set is not set again.
    contextIn: function(family, pixelSize) {
      const context = QuelvaraUI.context();
      if (QuelvaraUI.lastFamily !== family || QuelvaraUI.lastSize !== pixelSize || !QuelvaraUI.textFont) {
        const css = QuelvaraUI.fontCss(family, pixelSize);
        context.font = css;
        QuelvaraUI.textFont = css;
        QuelvaraUI.lastFamily = family;
        QuelvaraUI.lastSize = pixelSize;
      }
      return context;
    },
    // The metrics of a font, kept once measured: its line and its descent.
    metrics: {},
    fontMetrics: function(family, pixelSize) {
      const css = QuelvaraUI.fontCss(family, pixelSize);
      let known = QuelvaraUI.metrics[css];
      if (!known) {
        const context = QuelvaraUI.contextIn(family, pixelSize);
        const measured = context.measureText('Hg');
        const ascent = Math.round(measured.fontBoundingBoxAscent);
        const descent = Math.round(measured.fontBoundingBoxDescent);
        known = QuelvaraUI.metrics[css] = {lineHeight: ascent + descent, descent: descent};
      }
      return known;
    },
    cssColor: function(rgb) {
      // 0x00BBGGRR
      return 'rgb(' + (rgb & 0xFF) + ',' + ((rgb >> 8) & 0xFF) + ',' + ((rgb >> 16) & 0xFF) + ')';
    },

    // ------------------------------------------------------------ the surface

    // The form's surface on the page's canvas. The canvas has the screen's own
    // pixels: scale device pixels per form unit. Fills and texts are drawn at
    // that scale; other pixels are copied from the surface, enlarged without
    // blur (copyPixels). Texts are kept with the pixels they left on the surface: where a
    // later copy brings those pixels back (a dragged object moves on), the
    // text is drawn sharp again.
    surface: null,
    Surface: class {
      constructor(canvas, width, height) {
        this.canvas = canvas;
        this.width = width;
        this.height = height;
        this.texts = [];
        this.lowestText = Infinity;
        this.source = null; // the surface's pixels in the program's memory
        this.rescale(1);
      }
      rescale(scale) {
        this.scale = scale;
        this.canvas.width = Math.max(1, Math.round(this.width * scale));
        this.canvas.height = Math.max(1, Math.round(this.height * scale));
        this.context = this.canvas.getContext('2d', {alpha: false});
        if (this.source) {
          this.copyPixels(0, 0, this.width, this.height);
          this.restoreTexts([[0, 0, this.width, this.height]]);
        }
      }
      at(unit) { return Math.round(unit * this.scale); }
      fill(l, t, r, b, rgb) {
        this.context.fillStyle = QuelvaraUI.cssColor(rgb);
        this.context.fillRect(this.at(l), this.at(t), this.at(r) - this.at(l), this.at(b) - this.at(t));
      }
      // The screen's pixels of the area, each taking the colour of the
      // surface's pixel it lies in: pixel k of the surface covers the screen's
      // pixels at(k) to at(k + 1), exactly where a fill puts it, so a copy
      // that brings back what a fill drew brings back the same pixels.
      copyPixels(l, t, r, b) {
        const left = this.at(l), top = this.at(t), width = this.at(r) - left, height = this.at(b) - top;
        if (width <= 0 || height <= 0) return;
        const columns = new Int32Array(width);
        for (let k = l, x = 0; x < width; ++x) {
          while (this.at(k + 1) <= left + x) ++k;
          columns[x] = k * 3;
        }
        const image = new ImageData(width, height);
        // A screen pixel is written at once: red, green, blue and an opaque
        // alpha, in the order of the bytes in memory (little-endian).
        const rgba = new Uint32Array(image.data.buffer);
        const pointer = this.source.pointer, stride = this.source.stride;
        let row = t, filled = -1;
        for (let y = 0; y < height; ++y) {
          while (this.at(row + 1) <= top + y) ++row;
          const to = y * width;
          if (row === filled) { // the same surface row: the screen row above again
            rgba.copyWithin(to, to - width, to);
            continue;
          }
          const from = pointer + row * stride;
          for (let x = 0; x < width; ++x) {
            const pixel = from + columns[x];
            rgba[to + x] = 0xFF000000 | (HEAPU8[pixel] << 16) | (HEAPU8[pixel + 1] << 8) | HEAPU8[pixel + 2];
          }
          filled = row;
        }
        this.context.putImageData(image, left, top);
      }
      drawText(text) {
        const l = text.area[0], t = text.area[1], r = text.area[2], b = text.area[3];
        this.fill(l, t, r, b, text.background);
        const context = this.context;
        context.save();
        context.beginPath();
        context.rect(this.at(l), this.at(t), this.at(r) - this.at(l), this.at(b) - this.at(t));
        context.clip();
        context.font = QuelvaraUI.fontCss(text.family, text.pixelSize * this.scale);
        context.fillStyle = QuelvaraUI.cssColor(text.color);
        const descent = QuelvaraUI.fontMetrics(text.family, text.pixelSize).descent;
        context.fillText(text.text, text.x * this.scale, (text.y + text.lineHeight - descent) * this.scale);
        context.restore();
      }
      unitPixels(area) {
        const l = area[0], t = area[1], r = area[2], b = area[3];
        const pointer = this.source.pointer, stride = this.source.stride;
        const kept = new Uint8Array((r - l) * 3 * (b - t));
        for (let y = t; y < b; ++y)
          kept.set(HEAPU8.subarray(pointer + y * stride + l * 3, pointer + y * stride + r * 3), (y - t) * (r - l) * 3);
        return kept;
      }
      samePixels(text) {
        const now = this.unitPixels(text.area);
        const kept = text.pixels;
        if (now.length !== kept.length) return false;
        for (let i = 0; i < now.length; ++i)
          if (now[i] !== kept[i]) return false;
        return true;
      }
      // Texts that pixels copied over them have shown again as they were are
      // drawn sharp again, in the order they were written.
      restoreTexts(copied) {
        for (const text of this.texts) {
          const touched = copied.some((area) =>
            area[0] < text.area[2] && text.area[0] < area[2] && area[1] < text.area[3] && text.area[1] < area[3]);
          if (touched && this.samePixels(text))
            this.drawText(text);
        }
      }
      // A fill or a text covering a kept text's whole area ends it; one lower
      // than every text's line (a line's stamp) covers none.
      forgetCovered(l, t, r, b) {
        if (b - t < this.lowestText) return;
        this.texts = this.texts.filter((text) =>
          !(l <= text.area[0] && t <= text.area[1] && r >= text.area[2] && b >= text.area[3]));
      }
      show(pointer, stride, record, length, texts) {
        this.source = {pointer, stride};
        const entries = HEAP32.subarray(record >> 2, (record >> 2) + length);
        const copied = [];
        const written = [];
        for (let i = 0; i < length;) {
          const kind = entries[i], l = entries[i + 1], t = entries[i + 2], r = entries[i + 3], b = entries[i + 4];
          i += 5;
          if (kind === 1) { // a fill
            this.fill(l, t, r, b, entries[i++]);
            this.forgetCovered(l, t, r, b);
          } else if (kind === 2) { // a text
            const e = entries.subarray(i, i + 10);
            i += 10;
            const text = {
              area: [l, t, r, b], x: e[0], y: e[1], lineHeight: e[2], color: e[3], background: e[4],
              pixelSize: e[5], family: UTF8ToString(texts + e[6], e[7]), text: UTF8ToString(texts + e[8], e[9]),
            };
            this.drawText(text);
            this.forgetCovered(l, t, r, b);
            this.texts.push(text);
            this.lowestText = Math.min(this.lowestText, b - t);
            written.push(text);
          } else { // other pixels
            this.copyPixels(l, t, r, b);
            copied.push([l, t, r, b]);
          }
        }
        // Each text written keeps the pixels it left; a later entry of the
        // same record may already have drawn over a part of them.
        for (const text of written)
          text.pixels = this.unitPixels(text.area);
        if (copied.length)
          this.restoreTexts(copied);
        const keptTexts = 512;
        if (this.texts.length > keptTexts)
          this.texts.splice(0, this.texts.length - keptTexts);
      }
    },

    // ------------------------------------------------------------ the controls

    elements: [null],
    makeControl: function(kind, parentElement) {
      const number = QuelvaraUI.elements.length;
      let element, caption, input = null;
      if (kind === 1) {
        element = caption = document.createElement('button');
        element.type = 'button';
        element.className = 'q-control q-button';
      } else if (kind === 2 || kind === 3) {
        element = document.createElement('label');
        element.className = 'q-control q-option';
        input = document.createElement('input');
        input.type = kind === 2 ? 'checkbox' : 'radio';
        caption = document.createElement('span');
        element.append(input, caption);
      } else {
        element = document.createElement('div');
        element.className = 'q-control q-group';
        caption = document.createElement('span');
        caption.className = 'q-group-caption';
        element.append(caption);
      }
      const control = {element, caption, input, focusable: input || element};
      const target = input || element;
      if (kind !== 4) {
        // The layer keeps the state: the page only reports the click.
        target.addEventListener('click', (event) => {
          event.preventDefault();
          Module.page.controlClicked(number);
        });
      }
      const parent = parentElement === 0 ? Module.page.formElement : QuelvaraUI.elements[parentElement].element;
      parent.append(element);
      QuelvaraUI.elements.push(control);
      return number;
    },
  },

  quelvara_font_metrics__deps: ['$QuelvaraUI'],
  quelvara_font_metrics: function(family, pixelSize, into) {
    const metrics = QuelvaraUI.fontMetrics(UTF8ToString(family), pixelSize);
    HEAP32[into >> 2] = metrics.lineHeight;
    HEAP32[(into >> 2) + 1] = metrics.descent;
  },

  quelvara_text_width__deps: ['$QuelvaraUI'],
  quelvara_text_width: function(family, pixelSize, text) {
    return QuelvaraUI.contextIn(UTF8ToString(family), pixelSize).measureText(UTF8ToString(text)).width;
  },

  quelvara_draw_text__deps: ['$QuelvaraUI'],
  quelvara_draw_text: function(family, pixelSize, text, textRgb, backgroundRgb, baseline, pixels, width, height,
                               stride) {
    let context = QuelvaraUI.context();
    if (context.canvas.width < width || context.canvas.height < height) {
      // A canvas made larger forgets its font.
      context.canvas.width = Math.max(context.canvas.width, width);
      context.canvas.height = Math.max(context.canvas.height, height);
      QuelvaraUI.textFont = '';
    }
    context = QuelvaraUI.contextIn(UTF8ToString(family), pixelSize);
    context.fillStyle = QuelvaraUI.cssColor(backgroundRgb);
    context.fillRect(0, 0, width, height);
    context.fillStyle = QuelvaraUI.cssColor(textRgb);
    context.textBaseline = 'alphabetic';
    context.save();
    context.beginPath();
    context.rect(0, 0, width, height);
    context.clip();
    context.fillText(UTF8ToString(text), 0, baseline);
    context.restore();
    const rgba = context.getImageData(0, 0, width, height).data;
    for (let y = 0; y < height; ++y) {
      let to = pixels + y * stride;
      let from = y * width * 4;
      for (let x = 0; x < width; ++x, to += 3, from += 4) {
        HEAPU8[to] = rgba[from + 2];
        HEAPU8[to + 1] = rgba[from + 1];
        HEAPU8[to + 2] = rgba[from];
      }
    }
  },

  quelvara_show_surface__deps: ['$QuelvaraUI'],
  quelvara_show_surface: function(surface, width, height, stride, record, length, texts) {
    const shown = QuelvaraUI.surface;
    if (!shown || shown.width !== width || shown.height !== height) return;
    shown.show(surface, stride, record, length, texts);
  },

  quelvara_form_set_caption: function(caption) {
    document.title = UTF8ToString(caption);
  },

  quelvara_form_set_client_size__deps: ['$QuelvaraUI'],
  quelvara_form_set_client_size: function(width, height, colorRgb) {
    Module.page.sizeForm(width, height, QuelvaraUI.cssColor(colorRgb));
    QuelvaraUI.surface = new QuelvaraUI.Surface(Module.page.canvas, width, height);
    QuelvaraUI.surface.rescale(Module.page.deviceScale());
    Module.page.onRescale = (scale) => QuelvaraUI.surface.rescale(scale);
    // What the surface shows as text: each text written whose pixels are
    // still there, where it was written.
    Module.page.shownTexts = () => QuelvaraUI.surface.texts
      .filter((text) => QuelvaraUI.surface.samePixels(text))
      .map((text) => ({x: text.x, y: text.y, text: text.text, area: text.area}));
    // The surface's pixels of an area (blue, green, red, row after row), and
    // the scale it is shown at, for checking the screen against them.
    Module.page.surfacePixels = (area) => QuelvaraUI.surface.unitPixels(area);
    Module.page.textAreas = () => QuelvaraUI.surface.texts.map((text) => text.area);
    // A text's width as the browser lays it out whole, in pixels and their fractions.
    Module.page.browserTextWidth = (family, pixelSize, text) =>
      QuelvaraUI.contextIn(family, pixelSize).measureText(text).width;
    Module.page.surfaceScale = () => QuelvaraUI.surface.scale;
  },

  quelvara_form_show: function() {
    Module.page.showForm();
  },

  quelvara_control_create__deps: ['$QuelvaraUI'],
  quelvara_control_create: function(kind, parent) {
    return QuelvaraUI.makeControl(kind, parent);
  },
  quelvara_control_set_caption__deps: ['$QuelvaraUI'],
  quelvara_control_set_caption: function(control, caption) {
    QuelvaraUI.elements[control].caption.textContent = UTF8ToString(caption);
  },
  quelvara_control_set_bounds__deps: ['$QuelvaraUI'],
  quelvara_control_set_bounds: function(control, left, top, width, height) {
    const style = QuelvaraUI.elements[control].element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },
  quelvara_control_set_visible__deps: ['$QuelvaraUI'],
  quelvara_control_set_visible: function(control, visible) {
    QuelvaraUI.elements[control].element.hidden = !visible;
  },
  quelvara_control_set_checked__deps: ['$QuelvaraUI'],
  quelvara_control_set_checked: function(control, checked) {
    const input = QuelvaraUI.elements[control].input;
    if (input) input.checked = !!checked;
  },
  quelvara_control_set_accessible__deps: ['$QuelvaraUI'],
  quelvara_control_set_accessible: function(control, name, description) {
    const kept = QuelvaraUI.elements[control];
    const element = kept.input || kept.element;
    const nameText = UTF8ToString(name);
    const descriptionText = UTF8ToString(description);
    if (nameText) element.setAttribute('aria-label', nameText);
    if (descriptionText) element.setAttribute('aria-description', descriptionText);
  },
  quelvara_control_set_font__deps: ['$QuelvaraUI'],
  quelvara_control_set_font: function(control, family, pixelSize) {
    QuelvaraUI.elements[control].element.style.font = QuelvaraUI.fontCss(UTF8ToString(family), pixelSize);
  },
  quelvara_control_set_tab_order__deps: ['$QuelvaraUI'],
  quelvara_control_set_tab_order: function(control, tabIndex) {
    QuelvaraUI.elements[control].focusable.tabIndex = tabIndex;
  },
  quelvara_control_destroy__deps: ['$QuelvaraUI'],
  quelvara_control_destroy: function(control) {
    const known = QuelvaraUI.elements[control];
    if (known) known.element.remove();
    QuelvaraUI.elements[control] = null;
  },

  quelvara_work_posted: function() {
    Module.page.workPosted();
  },
  quelvara_program_running: function() {
    Module.page.programRunning();
  },
  quelvara_program_ended: function() {
    Module.page.programEnded();
  },
  quelvara_screen_width: function() {
    return Math.round(screen.width * (window.devicePixelRatio || 1));
  },
  quelvara_screen_height: function() {
    return Math.round(screen.height * (window.devicePixelRatio || 1));
  },
  quelvara_browser_languages: function(into, capacity) {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                        : [navigator.language || ''];
    stringToUTF8(languages.filter((tag) => tag).map((tag) => tag.replace(/-/g, '_')).join(':'), into, capacity);
  },
  // The page's storage may be off (a private window, a school's policy):
  // then nothing is kept, and nothing fails.
  quelvara_remembered_language: function(into, capacity) {
    let language = null;
    try { language = localStorage.getItem('quelvara.language'); } catch (error) {}
    stringToUTF8(language || '', into, capacity);
  },
  quelvara_remember_language: function(language) {
    try { localStorage.setItem('quelvara.language', UTF8ToString(language)); } catch (error) {}
  },
  // Asked for every number written: the language's separator is found once.
  quelvara_decimal_separator__deps: ['$QuelvaraUI'],
  quelvara_decimal_separator: function(into) {
    if (!QuelvaraUI.decimalSeparator) {
      const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      QuelvaraUI.decimalSeparator = decimal ? decimal.value : '.';
    }
    stringToUTF8(QuelvaraUI.decimalSeparator, into, 8);
  },

  // Sounds: each file decoded once, a new sound stopping the one playing.
  quelvara_play_sound__deps: ['$QuelvaraUI'],
  quelvara_play_sound: function(bytes, length, key) {
    const audio = Module.page.audio();
    if (!audio) return 0;
    const name = UTF8ToString(key);
    const sounds = QuelvaraUI.sounds || (QuelvaraUI.sounds = {});
    if (!sounds[name])
      sounds[name] = audio.decodeAudioData(HEAPU8.slice(bytes, bytes + length).buffer).catch(() => null);
    sounds[name].then((buffer) => {
      if (!buffer) return;
      if (QuelvaraUI.playing) QuelvaraUI.playing.stop();
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      source.start();
      QuelvaraUI.playing = source;
      if (Module.page.soundPlayed) Module.page.soundPlayed(name);
    });
    return 1;
  },

  // The boxes: the page shows them and the handler waits for their answer.
  quelvara_show_box: function(kind, title, text, okText) {
    return Asyncify.handleAsync(() =>
      Module.page.showBox(kind === 1 ? 'error' : 'message', UTF8ToString(title), UTF8ToString(text),
                          UTF8ToString(okText)));
  },
  quelvara_ask_text: function(title, prompt, defaultText, okText, cancelText, answer, capacity) {
    return Asyncify.handleAsync(async () => {
      const given = await Module.page.askText(UTF8ToString(title), UTF8ToString(prompt), UTF8ToString(defaultText),
                                              UTF8ToString(okText), UTF8ToString(cancelText));
      if (given === null) return -1;
      let text = given;
      while (lengthBytesUTF8(text) >= capacity)
        text = Array.from(text).slice(0, -1).join('');
      stringToUTF8(text, answer, capacity);
      return lengthBytesUTF8(text);
    });
  },
});
