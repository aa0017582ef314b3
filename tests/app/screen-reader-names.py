"""Reads the running game's accessible tree through AT-SPI and checks what a
screen reader finds: every control by its Turkish name, the two "Rasgele"
told apart, the 30 cells by row and column, the sample box that does not name
its object, the value rows; then presses "Bilgisayar yerleştirsin" through
AT-SPI and hears the computer's move announced and its cell renamed."""

import sys
import time

import pyatspi

TIMEOUT = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def wait_for(condition, what):
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d s" % TIMEOUT)


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "quelvara":
            for window in app:
                if window is not None and window.name == "Quelvara" and window.childCount > 30:
                    return window
    return None


def named(window):
    return [(node.getRoleName(), node.name) for node in walk(window)]


def cell(row, column, holds):
    return "Satır %d, sütun %d: %s" % (row, column, holds)


window = wait_for(game, "game window")
found = named(window)
names = [name for _, name in found]

for role, name in [("push button", "Bir Önceki"), ("push button", "Bir Sonraki"),
                   ("push button", "Görüntüyü tazele"), ("push button", "Rasgele nesne"),
                   ("push button", "Bilgisayar yerleştirsin"), ("push button", "HEPSİNİ bilgsayar yerleştirsin"),
                   ("push button", "Program hakkında"), ("check box", "Sessiz"), ("check box", "Rasgele dizilim"),
                   ("radio button", "Arial"), ("radio button", "Times"), ("radio button", "Resim"),
                   ("radio button", "Harf")]:
    if (role, name) not in found:
        fail("no %s named %r among %r" % (role, name, found))
if "Rasgele" in names:
    fail("a control is still called just 'Rasgele'")
for row in range(1, 6):
    for column in range(1, 7):
        if ("table cell", cell(row, column, "boş")) not in found:
            fail("no cell " + cell(row, column, "boş"))
if "Örnek nesne" not in names:
    fail("no sample box")
if not any(name.startswith("Aktif: ") for name in names):
    fail("no value row")
print("read %d accessible objects: the controls, 30 cells, the sample box and the value rows" % len(found))

# The computer's move, asked for as a screen reader user asks.
button = next(node for node in walk(window) if node.name == "Bilgisayar yerleştirsin")
pyatspi.setTimeout(3000, 3000)
try:
    button.queryAction().doAction(0)
except Exception:
    pass  # a wrong choice opens a message box, which holds the answer back


def announced_move():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "quelvara":
            continue
        for node in walk(app):
            if node.getRoleName() == "push button" and node.name == "Tamam":
                node.queryAction().doAction(0)  # the computer's wrong choice, read and closed
        for node in walk(app):
            if node.getRoleName() == "notification" and node.name.startswith("Bilgisayar yerleştirdi. "):
                return node.name
    return None


announcement = wait_for(announced_move, "announcement of the computer's move")
placed = announcement[len("Bilgisayar yerleştirdi. "):-1]
if placed not in [name for _, name in named(window)] or placed.endswith(": boş"):
    fail("the announcement %r names no cell the window shows" % announcement)
print("heard: " + announcement)
