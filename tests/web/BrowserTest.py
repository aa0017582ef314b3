"""The game in a real browser: Debian's Chromium, headless, driven through
Debian's chromedriver and Selenium, on the page served from a local server.

    python3 BrowserTest.py --site SITE --images DIR --lab QUELVARA_LAB [--shots DIR]

It waits for the board, drags the sample onto its cell with the mouse and
with a finger, lets the computer place objects and answers its boxes, plays a
game to its end message, reads the value rows, holds the page's computer
choices against quelvara-lab's over a seeded run of poses, plays a teacher's
set chosen from the device and a damaged one, shows an old browser its
message, reloads the page with the server stopped (the service worker serves
it) and takes screenshots at three screen sizes, mid-game.
"""

import argparse
import csv
import functools
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'
ARGS = None

# The form's geometry, as the game lays it out (game/Board.h, app/Unit1.cpp).
CELL_WIDTH, CELL_HEIGHT = 102, 82
IMAGE_CENTRE = (50, 40)
SAMPLE_CENTRE = (630 + 100, 280 + 100)
BOARD_COLUMNS = 6
SILHOUETTE = 0xEFEFEF
WHITE = 0xFFFFFF

# Screens: a laptop, a phone held sideways, a classroom's 4K board.
LAPTOP = dict(width=1280, height=800, deviceScaleFactor=1, mobile=False)
PHONE = dict(width=844, height=390, deviceScaleFactor=3, mobile=True)
BOARD_4K = dict(width=3840, height=2160, deviceScaleFactor=1, mobile=False)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """The site folder on a local port, started and stopped at will."""

    def __init__(self, folder):
        self.folder = folder
        with socket.socket() as probe:
            probe.bind(('127.0.0.1', 0))
            self.port = probe.getsockname()[1]
        self.httpd = None

    def start(self):
        handler = functools.partial(QuietHandler, directory=self.folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', self.port), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.httpd = None

    def url(self, query=''):
        return 'http://127.0.0.1:%d/%s' % (self.port, query)


def start_chromium(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--user-data-dir=' + profile, '--window-size=1280,800',
                     # a Turkish browser, as the game's own players have
                     '--lang=tr-TR', '--accept-lang=tr-TR,tr']:
        options.add_argument(argument)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


class PageTest(unittest.TestCase):
    """Each test class has its own browser, with a new empty profile."""

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.mkdtemp(prefix='quelvara-chromium-')
        cls.server = Server(ARGS.site)
        cls.server.start()
        cls.driver = start_chromium(cls.profile)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        if cls.server.httpd:
            cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)

    # ------------------------------------------------------------ the page

    def open(self, query='?seed=1', screen=LAPTOP, before=None):
        driver = self.driver
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', dict(
            screen, screenWidth=screen['width'], screenHeight=screen['height']))
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': screen['mobile'],
                                                                       'maxTouchPoints': 5})
        if before:
            before()
        driver.get(self.server.url(query))
        self.wait_for_board()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, condition, what, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        logs = '\n'.join(str(entry) for entry in self.driver.get_log('browser'))
        self.fail('waited %d s for %s\n%s' % (seconds, what, logs))

    def wait_for_board(self):
        self.wait(lambda: self.js('return window.quelvara && quelvara.boardShownAt() !== null && quelvara.idle()'),
                  'the board')

    def wait_idle(self):
        self.wait(lambda: self.js('return quelvara.idle() || document.querySelector(".kutu-perde") !== null'),
                  'the handler to end or open a box')

    def state(self):
        return self.js('return quelvara.gameState()')

    def box(self):
        """The text of the box open now, or None."""
        return self.js('const box = document.querySelector(".kutu-metin"); return box && box.textContent')

    def answer_box(self, button=0):
        text = self.box()
        buttons = self.driver.find_elements(By.CSS_SELECTOR, '.kutu-dugmeler button')
        captions = [b.text for b in buttons]
        buttons[button].click()
        return text, captions

    def wait_for_box(self):
        return self.wait(self.box, 'a box')

    def click_control(self, caption):
        for element in self.driver.find_elements(By.CSS_SELECTOR, '#form .q-control'):
            if element.text == caption and element.is_displayed():
                element.click()
                return
        self.fail('no control "%s"' % caption)

    def form_to_page(self, x, y):
        """The point of the page (CSS pixels) over the form's point (x, y)."""
        return self.js('''const r = document.getElementById("yuzey").getBoundingClientRect();
            return [r.left + (arguments[0] + 0.5) * r.width / 844, r.top + (arguments[1] + 0.5) * r.height / 552];''',
                       x, y)

    def cell_centre(self, cell):
        column, row = cell % BOARD_COLUMNS, cell // BOARD_COLUMNS
        return column * CELL_WIDTH + IMAGE_CENTRE[0], row * CELL_HEIGHT + IMAGE_CENTRE[1]

    def mouse(self, kind, x, y, buttons, button='left'):
        """A mouse event; buttons holds the buttons down after it (1 left, 2 right)."""
        px, py = self.form_to_page(x, y)
        event = {'type': kind, 'x': px, 'y': py, 'button': button if kind != 'mouseMoved' or buttons else 'none',
                 'buttons': buttons, 'clickCount': 1}
        self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', event)

    def press_enter(self):
        for kind in ('keyDown', 'keyUp'):
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': kind, 'key': 'Enter', 'code': 'Enter',
                                                                   'windowsVirtualKeyCode': 13})

    def drag_with_mouse(self, start, end, steps=8):
        self.mouse('mousePressed', *start, 1)
        for i in range(1, steps + 1):
            self.mouse('mouseMoved', start[0] + (end[0] - start[0]) * i // steps,
                       start[1] + (end[1] - start[1]) * i // steps, 1)
        self.mouse('mouseReleased', *end, 0)
        self.wait_idle()

    def touch(self, kind, points, ids=None):
        """Fingers put down, moved or lifted (Chromium lifts the points named)."""
        ids = ids or range(len(points))
        touch_points = [dict(zip(('x', 'y'), self.form_to_page(*point)), id=n) for n, point in zip(ids, points)]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': touch_points})

    def cell_colours(self, cell):
        """The colours of a cell's image on the window's surface."""
        column, row = cell % BOARD_COLUMNS, cell // BOARD_COLUMNS
        return set(self.js('''const colours = [];
            for (let y = arguments[1]; y < arguments[1] + 80; y += 2)
              for (let x = arguments[0]; x < arguments[0] + 100; x += 2) colours.push(quelvara.surfacePixel(x, y));
            return colours;''', column * CELL_WIDTH, row * CELL_HEIGHT))

    def texts_at(self, y):
        return [text['text'] for text in self.js('return quelvara.shownTexts()') if text['y'] == y]

    def screen_pixels_unlike_the_surface(self):
        """The screen's pixels, beside the texts written, that are not the
        colour of the surface's pixel they lie in: a few of them, and how many."""
        return self.js('''
            const width = 844, height = 552, scale = quelvara.surfaceScale();
            const at = (unit) => Math.round(unit * scale);
            const canvas = document.getElementById("yuzey");
            const screen = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
            const surface = quelvara.surfacePixels(0, 0, width, height);
            const besideTexts = new Uint8Array(canvas.width * canvas.height).fill(1);
            for (const [l, t, r, b] of quelvara.textAreas())
              for (let y = at(t); y < at(b); ++y) besideTexts.fill(0, y * canvas.width + at(l), y * canvas.width + at(r));
            const unlike = [];
            let count = 0;
            for (let v = 0; v < height; ++v)
              for (let y = at(v); y < at(v + 1); ++y)
                for (let u = 0; u < width; ++u)
                  for (let x = at(u); x < at(u + 1); ++x) {
                    const s = (v * width + u) * 3, p = (y * canvas.width + x) * 4;
                    if (!besideTexts[y * canvas.width + x]) continue;
                    if (screen[p] !== surface[s + 2] || screen[p + 1] !== surface[s + 1] || screen[p + 2] !== surface[s]) {
                      if (unlike.length < 5) unlike.push([u, v, x, y]);
                      ++count;
                    }
                  }
            return {count, unlike};''')

    def screenshot(self, name):
        if ARGS.shots:
            os.makedirs(ARGS.shots, exist_ok=True)
            self.driver.save_screenshot(os.path.join(ARGS.shots, name))


class GameInThePage(PageTest):

    def test_board_sample_and_its_row_are_shown(self):
        self.open()
        state = self.state()
        self.assertEqual(0, state['placed'])
        self.assertEqual(1, state['gameNumber'])
        # Every cell shows a silhouette: the window colour on white.
        self.assertEqual({SILHOUETTE, WHITE}, self.cell_colours(state['cell']))
        row = self.texts_at(420)
        self.assertEqual('Aktif:', row[0])
        self.assertEqual(11, len(row), row)  # the label, the count, the centroid, seven invariants
        self.assertTrue(all(text.lstrip('-').isdigit() for text in row[1:]), row)
        self.assertEqual(['Bir Önceki', 'Bir Sonraki', 'Görüntüyü tazele', 'Rasgele', 'Sessiz',
                          'Bilgisayar yerleştirsin', 'HEPSİNİ bilgsayar yerleştirsin', 'Font Tipi', 'Arial', 'Times',
                          'Nesne Tipi', 'Resim', 'Harf', 'Program hakkında', 'Rasgele'],
                         self.js('''return [...document.querySelectorAll("#form .q-control")]
                                      .filter((e) => !e.hidden).map((e) => (e.querySelector(".q-group-caption") || e).textContent)'''))

    def test_screen_readers_tell_the_two_rasgele_apart(self):
        self.open()
        told = []
        for control in self.driver.find_elements(By.CSS_SELECTOR, '#form .q-control'):
            if control.text != 'Rasgele':
                continue
            # What takes the focus: the button itself, or a check box's input.
            focusable = (control.find_elements(By.TAG_NAME, 'input') or [control])[0]
            told.append((focusable.accessible_name, focusable.get_attribute('aria-description')))
        self.assertEqual(
            sorted(told),
            [('Rasgele dizilim', 'İşaretliyse tahtadaki gölgeleri karıştırır, değilse sıraya dizer'),
             ('Rasgele nesne', 'Yerleşmemiş nesnelerden rasgele birini örnek kutusuna getirir')])

    def test_mouse_drag_onto_the_cell_places_the_object(self):
        self.open()
        before = self.state()
        # A drop across cells over the board is told; the object stays.
        self.drag_with_mouse(SAMPLE_CENTRE, (CELL_WIDTH, CELL_HEIGHT))
        self.assertEqual('Şekil kutunun içinde değil', self.answer_box()[0])
        self.wait_idle()
        self.assertEqual(before, self.state())
        # On its own cell it is placed, drawn there, and the next is offered.
        self.drag_with_mouse(SAMPLE_CENTRE, self.cell_centre(before['cell']))
        after = self.state()
        self.assertEqual(1, after['placed'])
        self.assertNotEqual(before['object'], after['object'])
        self.assertGreater(len(self.cell_colours(before['cell']) - {SILHOUETTE, WHITE}), 10)
        self.assertEqual(['İçinde            '], self.texts_at(530))
        self.wait(lambda: self.js('return quelvara.lastSound()'), 'the sound of the right drop')
        self.assertTrue(self.js('return quelvara.lastSound()').endswith('/dogru.wav'))

    def test_a_dragged_object_leaves_the_texts_as_sharp_as_before(self):
        self.open()
        row = (0, 420, 600, 440)
        before = self.js('return quelvara.screenPixels(...arguments)', *row)
        self.assertGreater(before['dark'], 100)  # the row's texts are there
        # Over the sample's row and away again, released beside the board.
        self.mouse('mousePressed', *SAMPLE_CENTRE, 1)
        for x, y in [(500, 425), (300, 430), (100, 420), (300, 300), (700, 530)]:
            self.mouse('mouseMoved', x, y, 1)
        self.mouse('mouseReleased', 700, 530, 0)
        self.wait_idle()
        self.assertEqual(before, self.js('return quelvara.screenPixels(...arguments)', *row))

    def test_a_wrong_drop_without_sound_is_answered_by_a_message(self):
        self.open()
        self.click_control('Sessiz')
        self.wait_idle()
        state = self.state()
        wrong = (state['cell'] + 1) % 30
        self.drag_with_mouse(SAMPLE_CENTRE, self.cell_centre(wrong))
        self.assertEqual(('Yanlış', ['Tamam']), self.answer_box())
        self.wait_idle()
        self.drag_with_mouse(SAMPLE_CENTRE, self.cell_centre(state['cell']))
        self.assertEqual(('Doğru', ['Tamam']), self.answer_box())
        self.wait_idle()
        self.assertEqual(1, self.state()['placed'])

    def test_a_right_click_during_a_left_drag_is_heard_and_its_box_has_the_mouse(self):
        # As on the desktop: the right click is a press and a release of its
        # own (a wrong drop, told by a box without sound); while the box is
        # open the surface hears nothing; closed with Enter while the left
        # button is down, the drag goes on to its left release. A left button
        # let go while the box is open is not heard, and the hold is over.
        for left_let_go_in_box in (False, True):
            with self.subTest(left_let_go_in_box=left_let_go_in_box):
                self.open()
                self.click_control('Sessiz')
                self.wait_idle()
                state = self.state()
                wrong, right = self.cell_centre((state['cell'] + 1) % 30), self.cell_centre(state['cell'])
                self.mouse('mousePressed', *SAMPLE_CENTRE, 1)
                self.mouse('mouseMoved', *wrong, 1)
                self.mouse('mousePressed', *wrong, 3, button='right')
                self.mouse('mouseReleased', *wrong, 1, button='right')
                self.assertEqual('Yanlış', self.wait_for_box())
                self.mouse('mouseMoved', *right, 1)
                if left_let_go_in_box:
                    self.mouse('mouseReleased', *right, 0)
                self.press_enter()
                self.wait_idle()
                self.assertIsNone(self.box())
                if left_let_go_in_box:
                    self.mouse('mouseMoved', *wrong, 0)
                    self.wait_idle()
                    self.assertIsNone(self.box())
                    self.assertEqual(0, self.state()['placed'])
                else:
                    self.mouse('mouseMoved', *right, 1)
                    self.mouse('mouseReleased', *right, 0)
                    self.wait_idle()
                    self.assertEqual(('Doğru', ['Tamam']), self.answer_box())
                    self.wait_idle()
                    self.assertEqual(1, self.state()['placed'])

    def test_the_screen_shows_the_surface_at_its_scale(self):
        # Beside the texts, which the browser draws at the screen's own
        # pixels, every screen pixel has the colour of the surface's pixel it
        # lies in: on the board as opened, after the computer's moves and
        # their value rows, and after a drag, at a laptop's scale and a phone's.
        for screen in (LAPTOP, PHONE):
            with self.subTest(screen=screen['width']):
                self.open('?seed=2', screen=screen)
                self.assertEqual(0, self.screen_pixels_unlike_the_surface()['count'])
                for _ in range(3):
                    self.click_control('Bilgisayar yerleştirsin')
                    self.wait_idle()
                    if self.box():
                        self.answer_box()
                        self.wait_idle()
                self.assertEqual(0, self.screen_pixels_unlike_the_surface()['count'])
                self.mouse('mousePressed', *SAMPLE_CENTRE, 1)
                for x, y in [(500, 425), (300, 200), (100, 420), (620, 300)]:
                    self.mouse('mouseMoved', x, y, 1)
                self.wait_idle()
                self.assertEqual(0, self.screen_pixels_unlike_the_surface()['count'])
                self.mouse('mouseReleased', 620, 300, 0)
                self.wait_idle()

    def test_texts_advance_as_far_as_the_browser_lays_them_out_whole(self):
        # The program sums a text's width from parts it has measured: it must
        # come to the browser's width of the whole text, for texts with and
        # without kerned pairs, as the value rows and boxes write them.
        self.open()
        texts = ['Aktif:', 'Yerleş.:', 'Oran: ', 'OrtOran: 1036.95861816406', 'OrtOran: 70669.21875',
                 'FarkKareToplam x 100: 0.340314023196697', 'FarkKareToplam x 100: 11.1111', '-929824',
                 '17155292', '1111', '11', '1', '-1', 'İçinde değil', 'Şekil kutunun içinde değil',
                 'AVAVAV To Ta Ye', 'ffi fl fi', 'Bilgisayar hata yaptı: (1_2),(3|4,56) doğru yere',
                 'ğüşıöçĞÜŞİÖÇ', 'x', ' ', '  4', 'LT Ty', "Wa'Yo", 'Kendi resim setim…', 'Δ ж 中']
        texts += [str(n) for n in (7, 10, 19, 71, 101, 111, 117, 1001, 2048, -358143862, 4653753)]
        advances = {text: self.js('return quelvara.textAdvances(arguments[0])', text) for text in texts}
        self.assertEqual({}, {text: pair for text, pair in advances.items() if pair[0] != pair[1]})
        self.assertTrue(all(pair[0] > 0 for pair in advances.values()), advances)

    def test_a_resized_window_shows_what_a_page_opened_at_that_size_shows(self):
        whole_form = (0, 0, 844, 552)
        self.open('?seed=6', screen=PHONE)
        opened_small = self.js('return quelvara.screenPixels(...arguments)', *whole_form)
        small_width = self.js('return document.getElementById("yuzey").width')
        self.open('?seed=6', screen=LAPTOP)
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', dict(
            PHONE, screenWidth=PHONE['width'], screenHeight=PHONE['height']))
        self.wait(lambda: self.js('return document.getElementById("yuzey").width') == small_width, 'the smaller window')
        self.assertEqual(opened_small, self.js('return quelvara.screenPixels(...arguments)', *whole_form))

    def test_finger_drag_onto_the_cell_places_the_object_on_a_phone(self):
        self.open(screen=PHONE)
        before = self.state()
        start, end = SAMPLE_CENTRE, self.cell_centre(before['cell'])
        middle = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        # A second finger put down, moved and lifted while the first drags is
        # not heard: its lifting over the board places nothing.
        self.touch('touchStart', [start])
        self.touch('touchMove', [middle])
        self.touch('touchStart', [middle, end])
        self.touch('touchMove', [middle, (end[0] + 5, end[1] + 5)])
        self.touch('touchEnd', [(end[0] + 5, end[1] + 5)], ids=[1])
        self.wait_idle()
        self.assertIsNone(self.box())
        self.assertEqual(before, self.state())
        self.touch('touchMove', [end])
        self.touch('touchEnd', [end])
        self.wait_idle()
        self.assertEqual(1, self.state()['placed'])
        self.assertGreater(len(self.cell_colours(before['cell']) - {SILHOUETTE, WHITE}), 10)

    def test_computer_places_the_object_and_says_when_it_chose_wrongly(self):
        self.open('?seed=3')
        # Times letters measured against Arial letters: most choices are wrong.
        self.click_control('Harf')
        self.wait_idle()
        self.click_control('Times')
        self.wait_idle()
        self.assertEqual((True, False), (self.state()['letterMode'], self.state()['useArial']))
        messages = []
        for placed in range(1, 6):
            self.click_control('Bilgisayar yerleştirsin')
            self.wait_idle()
            if self.box():
                text, buttons = self.answer_box()
                messages.append(text)
                self.assertEqual(['Tamam'], buttons)
                self.wait_idle()
            self.assertEqual(placed, self.state()['placed'])
        self.assertTrue(messages, 'no wrong choice in five Times letters')
        for message in messages:
            self.assertRegex(message, r'^Bilgisayar hata yaptı: \(\d_\d\),\(\d+\|[\d.,]+\) doğru yere '
                                      r'yerleştiriyorum: \(\d_\d\)$')
        # The value rows show the last candidate compared.
        self.assertIn('Yerleş.:', self.texts_at(440))
        self.assertIn('Oran: ', self.texts_at(460))
        measures = self.texts_at(480)
        self.assertEqual(2, len(measures), measures)
        self.assertRegex(measures[0], r'^OrtOran: -?[\d.,E+-]+$')
        self.assertRegex(measures[1], r'^FarkKareToplam x 100: -?[\d.,E+-]+$')

    def test_the_computer_plays_a_game_to_its_end_message(self):
        self.open('?seed=2')
        self.click_control('HEPSİNİ bilgsayar yerleştirsin')
        messages = []
        while True:
            self.wait_idle()
            if not self.box():
                break
            messages.append(self.answer_box()[0])
        self.assertEqual('Hepsi Yerleştirildi... 2. Oyun', messages[-1])
        state = self.state()
        self.assertEqual((0, 2), (state['placed'], state['gameNumber']))

    def test_computer_choices_equal_the_labs(self):
        self.open()
        for mode, options in enumerate([[], ['--letters'], ['--letters', '--times']]):
            with self.subTest(options=options), tempfile.TemporaryDirectory() as folder:
                table = os.path.join(folder, 'choices.csv')
                subprocess.run([ARGS.lab, 'recognize', '--images', ARGS.images, '--poses', '20', '--seed', '11',
                                '--threads', '1', '--csv', table] + options,
                               check=True, stdout=subprocess.DEVNULL)
                with open(table, newline='') as rows:
                    samples = list(csv.DictReader(rows))
                poses = [[int(s['object']), int(s['angle']), int(s['scale_step'])] for s in samples]
                page_choices = self.js('return quelvara.computerChoices(arguments[0], arguments[1])', poses, mode)
                self.assertEqual(600, len(poses))
                self.assertEqual([int(s['chosen']) for s in samples], page_choices)

    def test_screenshots_mid_game(self):
        for name, screen in [('web-1280x800.png', LAPTOP), ('web-844x390.png', PHONE),
                             ('web-3840x2160.png', BOARD_4K)]:
            with self.subTest(name):
                self.open('?seed=5', screen=screen)
                for _ in range(3):
                    self.drag_with_mouse(SAMPLE_CENTRE, self.cell_centre(self.state()['cell']))
                self.click_control('Bilgisayar yerleştirsin')
                self.wait_idle()
                if self.box():
                    self.answer_box()
                    self.wait_idle()
                self.assertEqual(4, self.state()['placed'])
                # The form fills the room the page gives it, in height or in
                # width, and the canvas has a pixel of the screen for each of
                # its own.
                size = self.js('''const c = document.getElementById("yuzey"), r = c.getBoundingClientRect();
                                  const room = document.getElementById("sahne").getBoundingClientRect();
                                  return {canvas: c.width, shown: r.width * devicePixelRatio, width: r.width,
                                          height: r.height, roomWidth: room.width, roomHeight: room.height}''')
                self.assertLessEqual(abs(size['canvas'] - size['shown']), 1.5, size)
                self.assertTrue(abs(size['width'] - size['roomWidth']) < 1 or abs(size['height'] - size['roomHeight']) < 1,
                                size)
                self.screenshot(name)


class ImageSets(PageTest):

    def choose_files(self, folder):
        files = [os.path.join(folder, name) for name in sorted(os.listdir(folder))]
        picker = self.driver.find_element(By.ID, 'set-dosyalari')
        self.js('arguments[0].removeAttribute("webkitdirectory")', picker)
        picker.send_keys('\n'.join(files))

    def copy_of_shipped_set(self, folder):
        for name in os.listdir(ARGS.images):
            shutil.copy(os.path.join(ARGS.images, name), folder)

    def test_a_teachers_set_from_the_device_is_played(self):
        self.open()
        # The bee upright is the bee; in a set whose first picture is the
        # fish's, the computer takes the fish for the first object.
        fish_upright = [[1, 0, 20]]
        self.assertEqual([1], self.js('return quelvara.computerChoices(arguments[0], 0)', fish_upright))
        with tempfile.TemporaryDirectory() as folder:
            self.copy_of_shipped_set(folder)
            shutil.copy(os.path.join(ARGS.images, 'resim_0_1.bmp'), os.path.join(folder, 'resim_0_0.bmp'))
            self.choose_files(folder)
            self.wait(lambda: self.js('return !document.getElementById("yerlesik-set").hidden'), 'the chosen set')
            self.wait_for_board()
        self.assertEqual(0, self.state()['placed'])
        self.assertEqual([0], self.js('return quelvara.computerChoices(arguments[0], 0)', fish_upright))
        # Back to the shipped set.
        self.driver.find_element(By.ID, 'yerlesik-set').click()
        self.wait(lambda: self.js('return document.getElementById("yerlesik-set").hidden'), 'the shipped set')
        self.wait_for_board()
        self.assertEqual([1], self.js('return quelvara.computerChoices(arguments[0], 0)', fish_upright))

    def test_a_damaged_set_gets_the_desktops_answer(self):
        self.open()
        with tempfile.TemporaryDirectory() as folder:
            self.copy_of_shipped_set(folder)
            damaged = os.path.join(folder, 'resim_3_2.bmp')
            with open(damaged, 'rb') as file:
                half = file.read()[:12000]
            with open(damaged, 'wb') as file:
                file.write(half)
            self.choose_files(folder)
            text = self.wait_for_box()
        # The file is named, as the desktop names it from the folder the set is played in.
        self.assertEqual(('./resim_3_2.bmp: Bitmap image is not valid.', ['Tamam']), self.answer_box())
        self.wait(lambda: 'Quelvara kapandı' in self.js('return document.getElementById("durum").textContent'),
                  'the end of the program')

    def test_a_folder_without_the_first_picture_is_refused(self):
        self.open()
        with tempfile.TemporaryDirectory() as folder:
            shutil.copy(os.path.join(ARGS.images, 'arial_0_0.bmp'), folder)
            self.choose_files(folder)
            text = self.wait_for_box()
        self.assertEqual('Seçilen dizininde resim_0_0.bmp yok.', text)
        self.answer_box()


class Languages(PageTest):
    """The page speaks the program's languages: Turkish unless asked."""

    def captions(self):
        return self.js('''return [...document.querySelectorAll("#form .q-control")].filter((e) => !e.hidden)
                              .map((e) => (e.querySelector(".q-group-caption") || e).textContent)''')

    def page_language(self):
        return (self.js('return document.documentElement.lang'),
                self.js('return document.getElementById("set-secimi").textContent.trim()'))

    def with_browser_languages(self, languages, action):
        """The action with the browser asking for these languages first."""
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
            Object.defineProperty(navigator, "languages", {get: () => %r, configurable: true});
            Object.defineProperty(navigator, "language", {get: () => %r, configurable: true});''' % (languages, languages[0])})
        try:
            action()
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': script['identifier']})

    def forget_the_chosen_language(self):
        self.driver.get(self.server.url('sw.js'))
        self.js('localStorage.clear()')

    def test_turkish_unless_english_is_asked_then_remembered(self):
        self.forget_the_chosen_language()
        self.open('?seed=3')
        self.assertIn('Bilgisayar yerleştirsin', self.captions())
        self.assertEqual(('tr', 'Kendi resim setim…'), self.page_language())
        # ?lang= chooses as --language does: the program, its boxes and the page.
        self.open('?seed=3&lang=en')
        self.assertIn('Let the computer place it', self.captions())
        self.assertEqual(('en', 'A set of my own…'), self.page_language())
        self.click_control('Letters')
        self.wait_idle()
        self.click_control('Times')
        self.wait_idle()
        messages = []
        for _ in range(5):
            self.click_control('Let the computer place it')
            self.wait_idle()
            if self.box():
                messages.append(self.answer_box())
                self.wait_idle()
        self.assertTrue(messages, 'no wrong choice in five Times letters')
        for text, buttons in messages:
            self.assertRegex(text, r'^The computer made a mistake: ')
            self.assertEqual(['OK'], buttons)
        # The choice is kept for the next visits, until another is made.
        self.open('?seed=3')
        self.assertIn('Let the computer place it', self.captions())
        self.open('?seed=3&lang=tr')
        self.assertIn('Bilgisayar yerleştirsin', self.captions())
        self.open('?seed=3')
        self.assertEqual(('tr', 'Kendi resim setim…'), self.page_language())

    def test_the_browsers_languages_choose_where_none_was_chosen(self):
        cases = [(['en-GB', 'en'], 'Let the computer place it', 'en'),
                 (['de-DE', 'en-US'], 'Let the computer place it', 'en'),  # the first the program speaks
                 (['de-DE', 'fr'], 'Bilgisayar yerleştirsin', 'tr')]       # none: Turkish
        for languages, caption, language in cases:
            with self.subTest(languages=languages):
                self.forget_the_chosen_language()
                self.with_browser_languages(languages, lambda: self.open('?seed=1'))
                self.assertIn(caption, self.captions())
                self.assertEqual(language, self.page_language()[0])

    def test_an_unknown_language_gets_the_desktops_answer(self):
        self.forget_the_chosen_language()
        self.driver.get(self.server.url('?lang=xx'))
        self.assertEqual('Bilinmeyen dil: xx. Seçilebilen diller: tr, en', self.wait_for_box().rstrip('.'))
        self.answer_box()
        self.wait(lambda: 'Quelvara kapandı' in self.js('return document.getElementById("durum").textContent'),
                  'the end of the program')


class OldBrowsersAndOffline(PageTest):

    def test_a_screen_narrower_than_1024_pixels_is_told_and_the_program_ends(self):
        narrow = dict(width=800, height=600, deviceScaleFactor=1, mobile=False)
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', dict(
            narrow, screenWidth=narrow['width'], screenHeight=narrow['height']))
        self.driver.get(self.server.url())
        self.assertEqual('Bu program 1024x768 ve üstü çözünürlüklerde çalışır', self.wait_for_box())
        self.assertEqual(['Tamam'], self.answer_box()[1])
        # Start-up runs to its end, then the quit request ends the program.
        self.wait(lambda: 'Quelvara kapandı' in self.js('return document.getElementById("durum").textContent'),
                  'the end of the program')
        self.assertTrue(self.js('return document.getElementById("form").hidden'))

    def test_a_browser_without_webassembly_is_told_in_turkish(self):
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                             {'source': 'delete window.WebAssembly;'})
        try:
            self.driver.get(self.server.url())
            message = self.wait(lambda: self.js('''const s = document.getElementById("durum");
                                                   return s.className === "uyari" && s.textContent'''),
                                'the message')
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': script['identifier']})
        self.assertIn('Bu tarayıcı Quelvara\'yı çalıştıramıyor', message)
        self.assertIn('WebAssembly', message)

    def test_the_page_plays_offline_after_the_first_visit(self):
        self.open()
        # The worker has kept the page's files once it is active; a page
        # opened from then on is its.
        self.wait(lambda: self.js('return navigator.serviceWorker.getRegistration()'
                                  '.then((registration) => !!(registration && registration.active))'),
                  'the service worker', seconds=60)
        self.driver.refresh()
        self.wait_for_board()
        self.assertTrue(self.js('return navigator.serviceWorker.controller !== null'))
        self.server.stop()
        try:
            self.driver.get(self.server.url('?seed=4'))
            self.wait_for_board()
            self.drag_with_mouse(SAMPLE_CENTRE, self.cell_centre(self.state()['cell']))
            self.assertEqual(1, self.state()['placed'])
        finally:
            self.server.start()


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--images', required=True)
    parser.add_argument('--lab', required=True)
    parser.add_argument('--shots')
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
