#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader, speaks what a pupil who cannot see the screen needs: a test on a desktop of its own.

It starts an Xvfb with openbox, a private D-Bus session bus, the AT-SPI bus and registry on it, Orca with a debug
log (Debian's xvfb, openbox, dbus-daemon, at-spi2-core, orca, python3-pyatspi) and the built program, and solves
tasks with the keyboard alone, as a blind pupil would: the task is read from what Orca spoke, the answer typed with
real key events (XTEST). It passes when Orca's own log shows the new tasks and the verdicts spoken, and every window
of the program appears to AT-SPI as a window with its title.

Where Orca is missing, it says so loudly and checks what Orca relies on instead: the announcer's "showing" events,
which an AT-SPI listener of its own (pyatspi) hears.

    orca_spricht.py <murvantel>              the test (MURVANTEL_OHNE_ORCA=1: as if Orca were missing)
    orca_spricht.py --lauschen <file>        (inside the test) writes the announcements AT-SPI reports
    orca_spricht.py --fenster                (inside the test) prints the program's windows as AT-SPI shows them
"""
import decimal
import fractions
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, '..', 'programm'))

GEDULD = 20.0  # s: how long a spoken text is waited for
ROLLEN_FUER_FENSTER = {'frame', 'dialog', 'window', 'alert'}

# Orca refuses to start while another Orca of the same user runs (on the user's desktop, or a test beside this one);
# this one runs on a bus and a display of its own, so it is started without that check. Its debug log is written line
# by line, so that the test reads each utterance as it is spoken.
ORCA_OHNE_ANDERE = (
    "import functools, sys\n"
    "ns = {'__name__': 'orca_im_test', 'open': functools.partial(open, buffering=1)}\n"
    "exec(compile(open('/usr/bin/orca').read(), '/usr/bin/orca', 'exec'), ns)\n"
    "ns['otherOrcas'] = lambda: []\n"
    "sys.argv[0] = 'orca'\n"
    "sys.exit(ns['main']())\n")


def lauschen(datei):
    """Writes every announcement (an object reported as shown) and every activated window: role, tab, name."""
    import pyatspi

    with open(datei, 'a', encoding='utf-8') as aus:
        def gehoert(ereignis):
            try:
                # Qt reports a new name without the name itself: what AT-SPI keeps of the object is stale.
                ereignis.source.clear_cache()
                rolle = ereignis.source.getRoleName()
                name = ereignis.source.name
            except Exception:  # an object gone while the event travelled
                return
            if ereignis.type.startswith('window:') or ereignis.detail1:
                aus.write(json.dumps({'art': ereignis.type, 'rolle': rolle, 'name': name}) + '\n')
                aus.flush()

        pyatspi.Registry.registerEventListener(gehoert, 'object:state-changed:showing', 'window:activate')
        pyatspi.Registry.start()


def fenster_zeigen():
    """The program's windows as AT-SPI shows them, as JSON: role, name, and whether shown."""
    import pyatspi

    liste = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != 'Murvantel':
            continue
        for fenster in app:
            if fenster is None:
                continue
            zustand = fenster.getState()
            liste.append({'rolle': fenster.getRoleName(), 'name': fenster.name,
                          'gezeigt': zustand.contains(pyatspi.STATE_SHOWING)})
    print(json.dumps(liste, ensure_ascii=False))


class Vorlesesitzung:
    """Xvfb and openbox, the session bus, the AT-SPI bus, Orca (when there), the listener and the program."""

    def __init__(self, programm, ordner):
        from xsitzung import Sonde, XSitzung

        self.ordner = ordner
        self.prozesse = []
        self.x = XSitzung(1280, 900)
        try:
            self._starten(programm, Sonde)
        except BaseException:
            self.beenden()
            raise

    def _log(self, name):
        return open(os.path.join(self.ordner, name), 'w', encoding='utf-8')

    def _starten(self, programm, Sonde):
        umgebung = dict(self.x.umgebung)
        for teil in ('home', 'config', 'data', 'cache', 'runtime', 'orca'):
            os.makedirs(os.path.join(self.ordner, teil), mode=0o700, exist_ok=True)
        umgebung.update(HOME=os.path.join(self.ordner, 'home'), XDG_CONFIG_HOME=os.path.join(self.ordner, 'config'),
                        XDG_DATA_HOME=os.path.join(self.ordner, 'data'),
                        XDG_CACHE_HOME=os.path.join(self.ordner, 'cache'),
                        XDG_RUNTIME_DIR=os.path.join(self.ordner, 'runtime'))
        for name in ('DBUS_SESSION_BUS_ADDRESS', 'AT_SPI_BUS_ADDRESS', 'SESSION_MANAGER'):
            umgebung.pop(name, None)
        # Each process in a group of its own: stopping a group stops what it started (the AT-SPI bus launcher
        # starts a bus and the registry).
        bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--print-address=1'], env=umgebung,
                               stdout=subprocess.PIPE, stderr=self._log('dbus.log'), text=True,
                               start_new_session=True)
        self.prozesse.append(bus)
        umgebung['DBUS_SESSION_BUS_ADDRESS'] = bus.stdout.readline().strip()
        if not umgebung['DBUS_SESSION_BUS_ADDRESS']:
            raise RuntimeError('the session bus did not start')
        self.prozesse.append(subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                                              env=umgebung, stdout=self._log('atspi.log'),
                                              stderr=subprocess.STDOUT, start_new_session=True))
        ende = time.monotonic() + GEDULD
        while subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                              'org.a11y.Bus.GetAddress'], env=umgebung, capture_output=True).returncode != 0:
            if time.monotonic() > ende:
                raise RuntimeError('the AT-SPI bus did not start')
            time.sleep(0.1)
        # What a desktop sets when the user turns on its screen reader.
        subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                        'org.freedesktop.DBus.Properties.Set', 'string:org.a11y.Status', 'string:IsEnabled',
                        'variant:boolean:true'], env=umgebung, capture_output=True)
        self.umgebung = umgebung

        self.gehoert = os.path.join(self.ordner, 'gehoert.jsonl')
        open(self.gehoert, 'w').close()
        self.prozesse.append(subprocess.Popen([sys.executable, os.path.abspath(__file__), '--lauschen', self.gehoert],
                                              env=umgebung, stdout=self._log('lauscher.log'),
                                              stderr=subprocess.STDOUT, start_new_session=True))

        self.orca_log = None
        if orca_da():
            self.orca_log = os.path.join(self.ordner, 'orca-debug.log')
            # English messages: the texts searched for are the program's own, whatever Orca adds around them.
            # No speech server: Orca logs every utterance before it hands it to one, and a speech server started
            # for the test (Speech Dispatcher's autospawn) would outlive it.
            orca_umgebung = dict(umgebung, LANG='C.UTF-8', LANGUAGE='', LC_ALL='C.UTF-8', SPEECHD_CMD='/bin/false')
            self.orca = subprocess.Popen(
                [sys.executable, '-c', ORCA_OHNE_ANDERE, '-u', os.path.join(self.ordner, 'orca'), '--debug-file',
                 self.orca_log], env=orca_umgebung, stdout=self._log('orca.log'), stderr=subprocess.STDOUT,
                start_new_session=True)
            self.prozesse.append(self.orca)
            if not self.warte(lambda: self.gesprochen(), 'Orca to speak its first words'):
                raise RuntimeError('Orca did not start: see ' + os.path.join(self.ordner, 'orca.log'))

        programm_umgebung = dict(umgebung, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_ACCESSIBILITY='1',
                                 LANG='de_DE.UTF-8', ASAN_OPTIONS='detect_leaks=0')
        self.programm = subprocess.Popen([programm], env=programm_umgebung, stdout=self._log('programm.log'),
                                         stderr=subprocess.STDOUT, start_new_session=True)
        self.prozesse.append(self.programm)
        self.sonde = Sonde(self.x.anzeige)

    def gesprochen(self):
        """What Orca spoke, one entry an utterance (without Orca's voice settings)."""
        if not self.orca_log or not os.path.exists(self.orca_log):
            return []
        with open(self.orca_log, encoding='utf-8', errors='replace') as log:
            text = log.read()
        return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\w+)?\s*\{", text, re.S)]

    def gehoert_liste(self):
        with open(self.gehoert, encoding='utf-8') as datei:
            return [json.loads(z) for z in datei if z.strip()]

    def ansagen(self):
        """The announcements: from Orca's speech where Orca runs ("notification …"), else from the listener."""
        if self.orca_log:
            return [s[len('notification '):] for s in self.gesprochen() if s.startswith('notification ')]
        return [e['name'] for e in self.gehoert_liste() if e['rolle'] == 'notification']

    def warte(self, bedingung, was):
        ende = time.monotonic() + GEDULD
        while time.monotonic() < ende:
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
            if self.programm_beendet():
                raise RuntimeError(f'the program ended while waiting for {was}')
            time.sleep(0.1)
        return None

    def programm_beendet(self):
        return getattr(self, 'programm', None) is not None and self.programm.poll() is not None

    def neue_ansage(self, vorher, muster, was):
        """The first announcement after the first `vorher` ones that matches `muster`."""
        def gefunden():
            for ansage in self.ansagen()[vorher:]:
                if re.search(muster, ansage):
                    return ansage
            return None
        ansage = self.warte(gefunden, was)
        if not ansage:
            raise AssertionError(f'not spoken: {was}. Announcements: {self.ansagen()}')
        print(f"  {'spoken' if self.orca_log else 'announced'}: {ansage!r}", flush=True)
        return ansage

    def tasten(self, name, mit=()):
        """One key with its modifiers, slowly enough that the screen reader's key listener keeps their order."""
        from Xlib import X
        from Xlib.ext import xtest

        codes = [self.sonde.code(m) for m in mit] + [self.sonde.code(name)]
        for code in codes:
            xtest.fake_input(self.sonde.d, X.KeyPress, code)
            self.sonde.d.flush()
            time.sleep(0.15)
        for code in reversed(codes):
            xtest.fake_input(self.sonde.d, X.KeyRelease, code)
            self.sonde.d.flush()
            time.sleep(0.15)

    def oeffnen(self, menue, eintrag, titel):
        """Opens a menu entry with Alt+`menue` and `eintrag` and waits for its window to be activated.

        The keys pass through the screen reader's key listener before they reach the program, and a menu opened
        while the screen reader still reads the window before sometimes closes again at once: then the keys are
        pressed once more."""
        for _ in range(4):
            vorher = len(self.gehoert_liste())
            self.tasten(menue, ('Alt_L',))
            time.sleep(0.7)
            self.tasten(eintrag)
            ende = time.monotonic() + 5
            while time.monotonic() < ende:
                if any(e['art'] == 'window:activate' and e['name'] == titel for e in self.gehoert_liste()[vorher:]):
                    # The screen reader reads the new window first; keys typed meanwhile would overtake it.
                    time.sleep(1.5)
                    return
                time.sleep(0.1)
            self.tasten('Escape')
            time.sleep(0.5)
        raise AssertionError(f'the window "{titel}" did not open from its menu entry')

    def schreiben(self, text):
        namen = {'-': 'minus', ',': 'comma', '/': 'slash', '.': 'period'}
        for zeichen in text:
            self.tasten(namen.get(zeichen, zeichen))

    def fenster(self):
        ausgabe = subprocess.run([sys.executable, os.path.abspath(__file__), '--fenster'], env=self.umgebung,
                                 capture_output=True, text=True, timeout=60)
        return json.loads(ausgabe.stdout or '[]')

    def beenden(self):
        for prozess in reversed(self.prozesse):
            try:
                os.killpg(prozess.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for prozess in reversed(self.prozesse):
            try:
                prozess.wait(5)
            except subprocess.TimeoutExpired:
                pass
            # What a process of the group started and left behind (the AT-SPI bus's own bus daemon) goes too.
            try:
                os.killpg(prozess.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            prozess.wait()
        self.prozesse.clear()
        self.x.beenden()


def wurzelantwort(aufgabe):
    """The answer to a root task as the pupil types it, or None for a task this test does not solve."""
    m = re.search(r'√\(?(\d+(?:/\d+)?)\)?', aufgabe)
    if not m or ',' in m.group(1):
        return None
    radikand = fractions.Fraction(m.group(1))
    if aufgabe.startswith('Ziehe teilweise'):
        if radikand.denominator != 1:
            return None
        n = radikand.numerator
        faktor = max(k for k in range(1, math.isqrt(n) + 1) if n % (k * k) == 0)
        return f'{faktor}w{n // (faktor * faktor)}'
    if 'gerundet' in aufgabe:
        wert = decimal.Decimal(radikand.numerator) / decimal.Decimal(radikand.denominator)
        gerundet = wert.sqrt(decimal.Context(prec=30)).quantize(decimal.Decimal('0.01'), decimal.ROUND_HALF_UP)
        return str(gerundet).replace('.', ',')
    zaehler, nenner = math.isqrt(radikand.numerator), math.isqrt(radikand.denominator)
    if zaehler * zaehler != radikand.numerator or nenner * nenner != radikand.denominator:
        return None
    return str(zaehler) if nenner == 1 else f'{zaehler}/{nenner}'


def quadratantwort(aufgabe):
    """x₁ and x₂ of "a·x² ± b·x + c = d" (the left side a·(x ± p)², the right a·q²)."""
    m = re.search(r'(-?\d*)x² ([+-]) (\d+)x \+ (\d+) = (\d+)', aufgabe)
    if not m:
        return None
    a = int(m.group(1)) if m.group(1) not in ('', '-') else (-1 if m.group(1) == '-' else 1)
    p = fractions.Fraction(int(m.group(3)), 2 * a) * (-1 if m.group(2) == '+' else 1)
    q = math.isqrt(int(m.group(5)) // a)
    loesungen = sorted((p - q, p + q))
    return [str(int(x)) for x in loesungen]


def orca_da():
    return (shutil.which('orca') is not None and os.path.exists('/usr/bin/orca')
            and os.environ.get('MURVANTEL_OHNE_ORCA') != '1')


def pruefen(programm):
    mit_orca = orca_da()
    if not mit_orca:
        print('*' * 78 + '\n*** ORCA IS NOT INSTALLED: what Orca speaks is NOT checked. Only the AT-SPI events Orca\n'
              '*** relies on are. Install it (./scripts/deps.sh, Debian package "orca") to check the speech.\n'
              + '*' * 78, flush=True)
    ordner = tempfile.mkdtemp(prefix='orca-spricht-')
    sitzung = None
    erfolg = False
    try:
        sitzung = Vorlesesitzung(programm, ordner)
        if not sitzung.warte(lambda: any(e['name'] == 'Murvantel' for e in sitzung.gehoert_liste()),
                             'the main window'):
            raise AssertionError('the main window was never activated')
        time.sleep(1.5)

        # Klasse 8 › Wurzelziehen: the task is spoken as the window opens; the pupil answers from what was heard.
        print('Wurzelziehen', flush=True)
        vorher = len(sitzung.ansagen())
        sitzung.oeffnen('8', 'w', 'Wurzelziehen')
        aufgabe = sitzung.neue_ansage(vorher, r'^(Berechne √|Ziehe teilweise die Wurzel: √)', 'the root task on opening')
        for _ in range(10):
            antwort = wurzelantwort(aufgabe)
            if antwort:
                break
            vorher = len(sitzung.ansagen())
            sitzung.tasten('n', ('Alt_L',))
            aufgabe = sitzung.neue_ansage(vorher, r'^(Berechne √|Ziehe teilweise die Wurzel: √)', 'a new root task (Alt+N)')
        if not antwort:
            raise AssertionError('no root task this test can solve came in ten draws')
        vorher = len(sitzung.ansagen())
        sitzung.schreiben(antwort)
        sitzung.tasten('Return')
        sitzung.neue_ansage(vorher, r'Das Ergebnis ist richtig', f'the verdict on {antwort!r}')
        sitzung.tasten('Escape')
        time.sleep(0.5)

        # Klasse 8 › Quadratische Gleichung: it opens without a task; "&Neu" (Alt+N) sets one, solved in two boxes.
        print('Quadratische Gleichung', flush=True)
        sitzung.oeffnen('8', 'q', 'Quadratische Gleichung')
        vorher = len(sitzung.ansagen())
        sitzung.tasten('n', ('Alt_L',))
        aufgabe = sitzung.neue_ansage(vorher, r'^Löse die Gleichung .*x²', 'a new equation (Alt+N)')
        x1, x2 = quadratantwort(aufgabe)
        vorher = len(sitzung.ansagen())
        sitzung.schreiben(x1)
        sitzung.tasten('Tab')
        sitzung.schreiben(x2)
        sitzung.tasten('Return')
        sitzung.neue_ansage(vorher, r'Das Ergebnis ist richtig', f'the verdict on x₁ = {x1}, x₂ = {x2}')
        sitzung.tasten('Escape')
        time.sleep(0.5)

        # The parabola window, a plain widget: a window with its title, and its drawing described on "&Neu".
        print('Normalparabel', flush=True)
        sitzung.oeffnen('8', 'n', 'Normalparabeln')
        vorher = len(sitzung.ansagen())
        sitzung.tasten('n', ('Alt_L',))
        sitzung.neue_ansage(vorher, r'^Ein Koordinatensystem mit Gitter; eine Normalparabel ist eingezeichnet',
                            'the drawn parabola (Alt+N)')

        fenster = sitzung.fenster()
        print('  windows as AT-SPI shows them:', fenster, flush=True)
        for f in fenster:
            if f['gezeigt'] and (f['rolle'] not in ROLLEN_FUER_FENSTER or not f['name']):
                raise AssertionError(f'a window without a window role or title: {f}')
        for titel in ('Murvantel', 'Wurzelziehen', 'Quadratische Gleichung', 'Normalparabeln'):
            if not any(f['name'] == titel and f['rolle'] in ROLLEN_FUER_FENSTER for f in fenster):
                raise AssertionError(f'no window "{titel}" among {fenster}')
        erfolg = True
    finally:
        if sitzung:
            if not erfolg and sitzung.orca_log:
                print('What Orca spoke:', *sitzung.gesprochen()[-30:], sep='\n  ', flush=True)
            sitzung.beenden()
        if erfolg:
            shutil.rmtree(ordner, ignore_errors=True)
        else:
            print(f'The logs stay in {ordner}', flush=True)
    if not mit_orca:
        print('*** ORCA IS NOT INSTALLED: only the AT-SPI events were checked (see above).', flush=True)
    return 0


def main(argumente):
    if argumente[:1] == ['--lauschen']:
        lauschen(argumente[1])
        return 0
    if argumente[:1] == ['--fenster']:
        fenster_zeigen()
        return 0
    if len(argumente) != 1:
        print(__doc__)
        return 2
    return pruefen(argumente[0])


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
