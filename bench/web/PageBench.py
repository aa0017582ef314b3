"""Figures of the page in headless Chromium, on this computer: how soon the
board is shown after the page is opened from a local server (a first visit,
nothing cached), how long one "Bilgisayar yerleştirsin" takes in the page
(its handler run and its drawing shown), and how much the page downloads,
as it lies and compressed with gzip as a web server sends it.

    python3 bench/web/PageBench.py build-wasm/site

Compare the computer's move with the desktop's:
    xvfb-run -a build/bench/quelvara_benchmarks --benchmark_filter=Button5Click
"""

import functools
import gzip
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

OPENINGS = 5
# Moves timed: enough for a steady median on a machine shared with other work.
MOVES = 60


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd


def chromium(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--user-data-dir=' + profile,
                     # a Turkish browser: the page speaks the game's own language
                     '--accept-lang=tr-TR,tr']:
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': 1280, 'height': 800, 'deviceScaleFactor': 1, 'mobile': False,
        'screenWidth': 1280, 'screenHeight': 800})
    return driver


def wait(driver, script, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.01)
    raise TimeoutError(script)


def main():
    site = sys.argv[1]
    httpd = serve(site)
    url = 'http://127.0.0.1:%d/?seed=1' % httpd.server_address[1]

    shown = []
    for _ in range(OPENINGS):
        profile = tempfile.mkdtemp()
        driver = chromium(profile)
        try:
            driver.get(url)
            shown.append(wait(driver, 'return window.quelvara && quelvara.boardShownAt()'))
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)
    print('board shown after opening the page: median %.0f ms (%s) over %d first visits'
          % (statistics.median(shown), ', '.join('%.0f' % s for s in shown), OPENINGS))

    profile = tempfile.mkdtemp()
    driver = chromium(profile)
    try:
        driver.get(url)
        wait(driver, 'return window.quelvara && quelvara.boardShownAt() !== null && quelvara.idle()')
        button = next(e for e in driver.find_elements(By.CSS_SELECTOR, '.q-button')
                      if e.text == 'Bilgisayar yerleştirsin')
        moves = []
        for _ in range(MOVES):
            button.click()
            wait(driver, 'return quelvara.idle() || document.querySelector(".kutu-perde")')
            if driver.execute_script('return document.querySelector(".kutu-perde") !== null'):
                driver.find_element(By.CSS_SELECTOR, '.kutu-dugmeler button').click()
                wait(driver, 'return quelvara.idle()')
                continue  # a move that waited for its box is not timed
            moves.append(driver.execute_script('return quelvara.lastEventMilliseconds()'))
        moves.sort()
        print('one "Bilgisayar yerleştirsin" in the page: median %.2f ms, lower quartile %.2f ms, fastest %.2f ms'
              ' over %d moves' % (statistics.median(moves), moves[len(moves) // 4], moves[0], len(moves)))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        httpd.shutdown()

    raw = compressed = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), 'rb') as file:
            data = file.read()
        raw += len(data)
        compressed += len(gzip.compress(data, 9))
    print('the page downloads %.2f MB, %.2f MB compressed with gzip -9' % (raw / 1e6, compressed / 1e6))


if __name__ == '__main__':
    main()
