#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random real input, as a restless pupil gives it, to the built program on a real X server with a window manager.

    echte_eingaben.py <path of murvantel> [<path of murvantel_auswahlgeber>]

Starts its own Xvfb and openbox (tests/programm/xsitzung.py), starts the program, and for a while sends it what a
keyboard and a mouse send: keys, Alt and Ctrl keys, clicks of every button and the wheel, resizes, maximising,
minimising and restoring, closing windows (the program is started again when its main window was closed), and pastes
of up to 10 MB through the clipboard and the primary selection (Ctrl+V, Shift+Insert, the middle button).

After every action it asks the program's main window for an answer the program itself must give: the window
manager's ping (_NET_WM_PING), which Qt answers from its event loop. It fails when the program crashes or ends with
an error, when an answer takes longer than 2 s (a paste included), or when the resident memory trends upwards (samples
of VmRSS, the
last quarter of the longest run of the program against its second quarter). It prints the figures: actions done,
the slowest answers and the memory.

Environment: MURVANTEL_REALINPUT_SECONDS (default 60), MURVANTEL_REALINPUT_SEED (default: a new one, printed).
Debian packages: xvfb, openbox, x11-utils, xclip, python3-xlib (./scripts/deps.sh installs them).
"""
import collections
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsitzung import GEDULD, GRENZE, MIB, Sonde, XSitzung, rss  # noqa: E402

from Xlib import X, Xatom, error  # noqa: E402

SEKUNDEN = float(os.environ.get('MURVANTEL_REALINPUT_SECONDS', '60'))
KEIM = int(os.environ.get('MURVANTEL_REALINPUT_SEED') or random.SystemRandom().randrange(1 << 31))
BILDSCHIRM = (1024, 768)

# Keys of a German pupil's day on the server's US keyboard map: digits and the signs answers use, letters, moving
# and deleting, Tab, Enter and Escape, F1.
TASTEN = (list('abcdefghijklmnopqrstuvwxyz0123456789') +
          ['comma', 'period', 'minus', 'slash', 'space', 'BackSpace', 'Delete', 'Tab', 'Return', 'KP_Enter',
           'Escape', 'Left', 'Right', 'Up', 'Down', 'Home', 'End', 'Page_Up', 'Page_Down', 'F1', 'Insert'])
# The menu entries by their accelerators: Klasse 7, 8 and 9 and their entries, the evaluation has none.
MENUEWEGE = ([['7', t] for t in 'kplgsu'] + [['8', t] for t in 'qnap'] + [['9', 't', 'b']] * 3)
STRG = ['a', 'c', 'x', 'v', 'z', 'y', 'Insert']
# Pasted text: what answers are made of, and what they are not (umlauts, fractions, other scripts, emoji, marks
# that combine, right-to-left text, control characters, line breaks).
ZEICHEN = ('0123456789,-+/_ ' * 6 + 'abcxyzäöüßÄÖÜ½¼¾²³¦·−√π°αβ' + 'Ω漢字🙂\u0301\u202e\u200b\t\n\r\x01\x7f' +
           'אבג' + 'ـعربي')


class Lauf:
    def __init__(self, programm, sitzung, zufall, ordner, geber=None):
        self.programm = programm
        self.geber = geber
        self.sitzung = sitzung
        self.z = zufall
        self.ordner = ordner
        self.sonde = Sonde(sitzung.anzeige)
        self.zaehler = collections.Counter()
        self.langsam = []  # (seconds, action)
        self.leben = []  # RSS samples of each run of the program
        self.groesste_einfuegung = 0
        self.fehler = []
        self.auswahl = {}
        self.gesehen = {}  # window: title
        self.enden = collections.Counter()  # the actions after which the program ended (its main window closed)
        self.protokoll = open(os.path.join(ordner, 'murvantel.log'), 'w+b')
        self.prozess = None
        self.haupt = None
        self.letzte = None

    def starten(self):
        umgebung = dict(self.sitzung.umgebung, LANG='de_DE.UTF-8',
                        # Freed blocks wait in AddressSanitizer's quarantine before they are used again; at its
                        # default of 256 MB that alone would look like memory that is never given back.
                        ASAN_OPTIONS='detect_leaks=0:abort_on_error=0:quarantine_size_mb=16',
                        UBSAN_OPTIONS='halt_on_error=1:print_stacktrace=1')
        self.prozess = subprocess.Popen([self.programm], env=umgebung, stdout=self.protokoll,
                                        stderr=subprocess.STDOUT)
        ende = time.monotonic() + 60
        while time.monotonic() < ende and self.prozess.poll() is None:
            fenster = self.sonde.fenster(self.prozess.pid)
            if fenster:
                self.haupt = fenster[0]
                self.leben.append([])
                # The main window answers once it is there; the first answer is no input's.
                if self.sonde.ping(self.haupt, self.prozess) is not None:
                    return
            time.sleep(0.05)
        raise RuntimeError('the program did not open its main window')

    # ------------------------------------------------------------------ actions

    def taste(self):
        mit = ['Shift_L'] if self.z.random() < 0.15 else []
        self.sonde.tasten(self.z.choice(TASTEN), mit)
        return 'key'

    def alt(self):
        # Alt+7, 8, 9 and V open the menus; letters are the windows' buttons and boxes. Alt+F4 closes the active
        # window, but not the main window: a program that ends every few seconds would show no trend in its memory.
        taste = self.z.choice(list('abcdefghijklmnopqrstuvwxyz') + list('789v') * 3 + ['F4'] * 2)
        if taste == 'F4':
            aktiv = self.sonde.root.get_full_property(self.sonde.atom['_NET_ACTIVE_WINDOW'], Xatom.WINDOW)
            if not aktiv or aktiv.value[0] in (0, self.haupt.id):
                taste = 'Escape'
        self.sonde.tasten(taste, ['Alt_L'])
        return 'Alt key'

    def menue(self):
        # A menu entry chosen with the keyboard, as the pupil opens the exercises.
        alt, *tasten = self.z.choice(MENUEWEGE)
        self.sonde.tasten(alt, ['Alt_L'])
        for t in tasten:
            self.ping_an_haupt()
            self.sonde.tasten(t)
        return 'menu entry'

    def ping_an_haupt(self):
        self.sonde.ping(self.haupt, self.prozess)

    def strg(self):
        self.sonde.tasten(self.z.choice(STRG), ['Control_L'])
        return 'Ctrl key'

    def zufallsfenster(self):
        fenster = self.sonde.fenster(self.prozess.pid)
        for w in fenster:
            if w.id not in self.gesehen:
                try:
                    self.gesehen[w.id] = w.get_full_property(self.sonde.d.intern_atom('_NET_WM_NAME'),
                                                             self.sonde.d.intern_atom('UTF8_STRING')).value.decode()
                except (error.XError, AttributeError):
                    pass
        return self.z.choice(fenster) if fenster else None

    def klick(self):
        w = self.zufallsfenster()
        if not w:
            return None
        try:
            x, y, b, h = self.sonde.rahmen(w)
        except error.XError:
            return None
        knopf = self.z.choices([1, 3, 4, 5], weights=[80, 6, 7, 7])[0]
        mal = 2 if knopf == 1 and self.z.random() < 0.1 else 1
        px = min(max(x + self.z.randrange(max(1, b)), 0), BILDSCHIRM[0] - 1)
        py = min(max(y + self.z.randrange(max(1, h)), 0), BILDSCHIRM[1] - 1)
        self.sonde.klick(px, py, knopf, mal)
        return {1: 'double click' if mal == 2 else 'click', 3: 'right click', 4: 'wheel', 5: 'wheel'}[knopf]

    def groesse(self):
        w = self.zufallsfenster()
        if not w:
            return None
        if self.z.random() < 0.2:
            # Maximised and back, as the title bar's button does.
            self.sonde.an_wurzel(w, '_NET_WM_STATE', [2, self.sonde.atom['_NET_WM_STATE_MAXIMIZED_VERT'],
                                                      self.sonde.atom['_NET_WM_STATE_MAXIMIZED_HORZ'], 1])
            return 'maximise'
        if self.z.random() < 0.1:
            breite, hoehe = self.z.choice([(4000, 300), (300, 4000), (1, 1), (3000, 2000)])
        else:
            breite, hoehe = self.z.randrange(40, 1600), self.z.randrange(40, 1200)
        w.configure(width=breite, height=hoehe)
        self.sonde.d.flush()
        return 'resize'

    def minimieren(self):
        w = self.zufallsfenster()
        if not w:
            return None
        self.sonde.an_wurzel(w, 'WM_CHANGE_STATE', [3])  # IconicState
        return 'minimise'

    def aktivieren(self):
        fenster = self.sonde.fenster(self.prozess.pid, nur_sichtbare=False)
        if not fenster:
            return None
        w = self.z.choice(fenster)
        # Random clicks reach openbox's own menus now and then, which add desktops and switch to them or show the
        # bare desktop: as a pager does, the one desktop comes back first.
        for nachricht, daten in (('_NET_NUMBER_OF_DESKTOPS', [1]), ('_NET_CURRENT_DESKTOP', [0, X.CurrentTime]),
                                 ('_NET_SHOWING_DESKTOP', [0])):
            self.sonde.an_wurzel(self.sonde.root, nachricht, daten)
        # As a task bar does it, and as the program itself would (a map request the window manager grants).
        self.sonde.an_wurzel(w, '_NET_ACTIVE_WINDOW', [2, X.CurrentTime, 0])
        w.map()
        self.sonde.d.flush()
        return 'restore'

    def schliessen(self):
        fenster = self.sonde.fenster(self.prozess.pid)
        # The main window ends the program: it is closed now and then, the others far more often.
        haupt = self.z.random() < 0.02
        fenster = [w for w in fenster if (w.id == self.haupt.id) == haupt]
        if not fenster:
            return None
        self.sonde.an_fenster(self.z.choice(fenster), [self.sonde.atom['WM_DELETE_WINDOW'], X.CurrentTime])
        return 'close'

    def einfuegen(self):
        wahl = self.z.random()
        if wahl < 0.7:
            laenge = self.z.randrange(1, 200)
        elif wahl < 0.9:
            laenge = self.z.randrange(1000, 200_000)
        else:
            laenge = self.z.randrange(1_000_000, 10 * MIB + 1)
        stueck = ''.join(self.z.choice(ZEICHEN) for _ in range(min(laenge, 4096)))
        text = (stueck * (laenge // len(stueck) + 1))[:laenge].encode('utf-8', 'surrogatepass')[:10 * MIB]
        weg = self.z.choice(['Ctrl+V', 'Shift+Insert', 'middle button'])
        auswahl = 'primary' if weg == 'middle button' else 'clipboard'
        datei = os.path.join(self.ordner, 'einfuegen.txt')
        with open(datei, 'wb') as f:
            f.write(text)
        atom = self.sonde.atom['CLIPBOARD'] if auswahl == 'clipboard' else Xatom.PRIMARY
        vorher = self.sonde.besitzer(atom)
        alt = self.auswahl.pop(auswahl, None)
        # The owner serves the text until another client takes the selection: a small Qt program, as the pupil's
        # other programs are, or else xclip (which now and then leaves a requestor waiting for a piece of a large
        # text).
        befehl = [self.geber, auswahl, datei] if self.geber else ['xclip', '-quiet', '-selection', auswahl, '-i', datei]
        self.auswahl[auswahl] = subprocess.Popen(befehl, env=self.sitzung.umgebung, stdout=subprocess.DEVNULL,
                                                 stderr=subprocess.DEVNULL)
        ende = time.monotonic() + 5
        while self.sonde.besitzer(atom) == vorher and time.monotonic() < ende:
            time.sleep(0.005)
        if alt:
            alt.kill()
            alt.wait()
        # The new owner answers before the pupil pastes: a wait in the program is then the program's own.
        try:
            bereit = subprocess.run(['xclip', '-o', '-selection', auswahl, '-t', 'TARGETS'], env=self.sitzung.umgebung,
                                    capture_output=True, timeout=5).returncode == 0
        except subprocess.TimeoutExpired:
            bereit = False
        if not bereit:
            self.zaehler['paste skipped, owner not ready'] += 1
            return None
        self.groesste_einfuegung = max(self.groesste_einfuegung, len(text))
        if weg == 'Ctrl+V':
            self.sonde.tasten('v', ['Control_L'])
        elif weg == 'Shift+Insert':
            self.sonde.tasten('Insert', ['Shift_L'])
        else:
            w = self.zufallsfenster()
            if not w:
                return None
            x, y, b, h = self.sonde.rahmen(w)
            self.sonde.klick(max(0, x + self.z.randrange(max(1, b))), max(0, y + self.z.randrange(max(1, h))), 2)
        return f'paste ({weg}, {len(text) / MIB:.2f} MB)' if len(text) >= MIB else f'paste ({weg})'

    # ------------------------------------------------------------------ the run

    def handeln(self):
        arten = [(self.taste, 40), (self.alt, 10), (self.menue, 3), (self.strg, 4), (self.klick, 25), (self.groesse, 6),
                 (self.minimieren, 3), (self.aktivieren, 5), (self.schliessen, 4), (self.einfuegen, 5)]
        aktion = self.z.choices([a for a, _ in arten], weights=[g for _, g in arten])[0]
        if not self.sonde.fenster(self.prozess.pid):
            # Every window minimised: the pupil brings one back.
            aktion = self.aktivieren
        try:
            return aktion()
        except error.XError:
            return None

    def laufen(self):
        self.starten()
        ende = time.monotonic() + SEKUNDEN
        letzte_probe = 0.0
        while time.monotonic() < ende:
            name = self.handeln()
            self.letzte = name or self.letzte
            if name:
                self.zaehler[name.split(' (')[0]] += 1
                if name.startswith('paste'):
                    self.zaehler['paste ' + name.split('(')[1].split(',')[0].rstrip(')')] += 1
            dauer = self.sonde.ping(self.haupt, self.prozess)
            if dauer is None:
                code = self.prozess.wait()
                if code != 0:
                    self.fehler.append(f'the program ended with {code} after {name}')
                    return
                self.zaehler['program started anew'] += 1
                self.enden[self.letzte] += 1
                self.starten()
                continue
            if name:
                self.langsam.append((dauer, name))
            if dauer > GRENZE:
                self.fehler.append(f'no answer for {dauer:.1f} s after {name}')
                if dauer >= GEDULD:
                    return
            if time.monotonic() - letzte_probe > 0.25:
                letzte_probe = time.monotonic()
                wert = rss(self.prozess.pid)
                if wert:
                    self.leben[-1].append(wert)
        # The end: SIGTERM, as a session's end sends it, through the event loop with exit code 0.
        self.prozess.send_signal(signal.SIGTERM)
        try:
            code = self.prozess.wait(30)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            code = 'no end within 30 s'
        if code != 0:
            self.fehler.append(f'SIGTERM ended the program with {code}')

    def aufraeumen(self):
        if self.prozess and self.prozess.poll() is None:
            self.prozess.kill()
            self.prozess.wait()
        for p in self.auswahl.values():
            p.kill()
            p.wait()

    def bericht(self):
        anzahl = sum(n for k, n in self.zaehler.items() if not k.startswith('paste ') and k != 'program started anew')
        print(f'seed {KEIM}, {SEKUNDEN:.0f} s: {anzahl} actions')
        print('  ' + ', '.join(f'{k} {n}' for k, n in sorted(self.zaehler.items())))
        print(f'  largest paste {self.groesste_einfuegung / MIB:.2f} MB')

        if self.enden:
            print('  the program ended after: ' + ', '.join(f'{k} {n}' for k, n in self.enden.most_common()))
        print('  windows: ' + ', '.join(sorted(set(self.gesehen.values()))))
        if self.langsam:
            zeiten = sorted(d for d, _ in self.langsam)
            print(f'  answers: median {statistics.median(zeiten) * 1000:.1f} ms, '
                  f'99th percentile {zeiten[int(0.99 * (len(zeiten) - 1))] * 1000:.1f} ms')
            for dauer, name in sorted(self.langsam, reverse=True)[:5]:
                print(f'  slow: {dauer * 1000:.0f} ms after {name}')
        leben = max(self.leben, key=len, default=[])
        if len(leben) >= 16:
            viertel = len(leben) // 4
            zweites = statistics.median(leben[viertel:2 * viertel])
            letztes = statistics.median(leben[3 * viertel:])
            print(f'  resident memory: {leben[0] / MIB:.1f} MiB at the start, peak {max(leben) / MIB:.1f} MiB, '
                  f'median {zweites / MIB:.1f} MiB in the second quarter, {letztes / MIB:.1f} MiB in the last, '
                  f'{leben[-1] / MIB:.1f} MiB at the end ({len(leben)} samples)')
            # A rise beyond the noise of pastes and window pictures that come and go is a trend.
            if letztes > zweites * 1.15 + 16 * MIB:
                self.fehler.append('resident memory trends upwards')
        for f in self.fehler:
            print('FAIL: ' + f)
        if self.fehler:
            self.protokoll.seek(0)
            ausgabe = self.protokoll.read().decode('utf-8', 'replace')
            print('the program printed (last 4000 characters):\n' + ausgabe[-4000:])
        return not self.fehler


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    print(f'MURVANTEL_REALINPUT_SEED={KEIM} MURVANTEL_REALINPUT_SECONDS={SEKUNDEN:.0f}', flush=True)
    with tempfile.TemporaryDirectory() as ordner, XSitzung(*BILDSCHIRM) as sitzung:
        geber = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else None
        lauf = Lauf(os.path.abspath(sys.argv[1]), sitzung, random.Random(KEIM), ordner, geber)
        try:
            lauf.laufen()
        finally:
            lauf.aufraeumen()
        return 0 if lauf.bericht() else 1


if __name__ == '__main__':
    sys.exit(main())
