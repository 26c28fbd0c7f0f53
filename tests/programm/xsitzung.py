#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of its own for a test: an Xvfb server on a free display and the window manager openbox on it, started
together and stopped together (Debian's xvfb and openbox); and the probe through which tests give a program real
input and ask whether it answers (python3-xlib).

As a program it runs one command on such a desktop and returns its exit code:

    xsitzung.py [--bildschirm 640x480] [--ohne-fenstermanager] -- <command> [arguments]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, Xatom, display, error, protocol
from Xlib.ext import xtest

OPENBOX_RC = '/etc/xdg/openbox/rc.xml'


class XSitzung:
    """Xvfb and openbox (or Xvfb alone); `umgebung` is the environment a program on that desktop needs."""

    def __init__(self, breite=1024, hoehe=768, fenstermanager=True):
        for programm in ('Xvfb', 'openbox') if fenstermanager else ('Xvfb',):
            if not shutil.which(programm):
                raise RuntimeError(f'{programm} is missing: ./scripts/deps.sh installs it')
        lesen, schreiben = os.pipe()
        # -displayfd: the server picks a free display and writes its number once it accepts clients.
        self.xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(schreiben), '-screen', '0', f'{breite}x{hoehe}x24', '-nolisten', 'tcp',
             '-noreset'],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        nummer = b''
        with os.fdopen(lesen, 'rb') as rohr:
            while not nummer.endswith(b'\n'):
                zeichen = rohr.read(1)
                if not zeichen:
                    break
                nummer += zeichen
        if not nummer.strip():
            self.xvfb.kill()
            raise RuntimeError('Xvfb did not start')
        self.anzeige = ':' + nummer.decode().strip()
        self.umgebung = dict(os.environ, DISPLAY=self.anzeige, QT_QPA_PLATFORM='xcb')
        self.umgebung.pop('WAYLAND_DISPLAY', None)
        self.wm = None
        self.ordner = tempfile.TemporaryDirectory()
        if fenstermanager:
            self._openbox()

    def _openbox(self):
        # openbox as Debian sets it up, with one desktop: a window can then not get lost on another one.
        aufruf = ['openbox', '--sm-disable']
        if os.path.exists(OPENBOX_RC):
            with open(OPENBOX_RC, encoding='utf-8') as quelle:
                rc = re.sub(r'(<desktops>.*?<number>)\d+(</number>)', r'\g<1>1\2', quelle.read(), count=1,
                            flags=re.S)
            eigene = os.path.join(self.ordner.name, 'rc.xml')
            with open(eigene, 'w', encoding='utf-8') as ziel:
                ziel.write(rc)
            aufruf += ['--config-file', eigene]
        self.wm = subprocess.Popen(aufruf, env=self.umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._warte_auf_wm()

    def _warte_auf_wm(self):
        """Until openbox manages the screen: it then names itself on the root window."""
        ende = time.monotonic() + 20
        while time.monotonic() < ende:
            antwort = subprocess.run(['xprop', '-display', self.anzeige, '-root', '_NET_SUPPORTING_WM_CHECK'],
                                     capture_output=True, text=True)
            if 'window id' in antwort.stdout:
                return
            if self.wm.poll() is not None:
                break
            time.sleep(0.05)
        self.beenden()
        raise RuntimeError('openbox did not start')

    def beenden(self):
        for prozess in (self.wm, self.xvfb):
            if prozess and prozess.poll() is None:
                prozess.terminate()
                try:
                    prozess.wait(5)
                except subprocess.TimeoutExpired:
                    prozess.kill()
                    prozess.wait()
        self.ordner.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *fehler):
        self.beenden()


GRENZE = 2.0  # s: an answer that takes longer is a hang
GEDULD = 30.0  # s: how long a hang is waited out before the program counts as stuck
MIB = 1024 * 1024


class Sonde:
    """The X connection of the test: input through XTEST, the program's windows, pings, selections."""

    def __init__(self, anzeige):
        self.d = display.Display(anzeige)
        self.d.set_error_handler(lambda *fehler: None)  # windows come and go between a look and a use
        self.root = self.d.screen().root
        # Qt sends its answer to a ping to the root window for clients that watch its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        atome = ['WM_PROTOCOLS', 'WM_DELETE_WINDOW', 'WM_CHANGE_STATE', '_NET_WM_PING', '_NET_CLIENT_LIST',
                 '_NET_WM_PID', '_NET_ACTIVE_WINDOW', '_NET_WM_STATE', '_NET_WM_STATE_MAXIMIZED_VERT',
                 '_NET_WM_STATE_MAXIMIZED_HORZ', '_NET_FRAME_EXTENTS', 'CLIPBOARD', 'WM_STATE',
                 '_NET_NUMBER_OF_DESKTOPS', '_NET_CURRENT_DESKTOP', '_NET_SHOWING_DESKTOP']
        self.atom = {name: self.d.intern_atom(name) for name in atome}
        self.stempel = 0

    def code(self, name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(name))

    def tasten(self, name, mit=()):
        codes = [self.code(m) for m in mit] + [self.code(name)]
        for c in codes:
            xtest.fake_input(self.d, X.KeyPress, c)
        for c in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, c)
        self.d.flush()

    def bewegen(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.flush()

    def klick(self, x, y, knopf=1, mal=1):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        for _ in range(mal):
            xtest.fake_input(self.d, X.ButtonPress, knopf)
            xtest.fake_input(self.d, X.ButtonRelease, knopf)
        self.d.flush()

    def fenster(self, pid, nur_sichtbare=True):
        """The program's managed windows, the main window first."""
        try:
            liste = self.root.get_full_property(self.atom['_NET_CLIENT_LIST'], Xatom.WINDOW)
            # Without a window manager the windows are the root window's children.
            kandidaten = ([self.d.create_resource_object('window', wid) for wid in liste.value] if liste
                          else self.root.query_tree().children)
        except error.XError:
            return []
        gefunden = []
        for w in kandidaten:
            try:
                p = w.get_full_property(self.atom['_NET_WM_PID'], Xatom.CARDINAL)
                if not p or p.value[0] != pid:
                    continue
                if nur_sichtbare and w.get_attributes().map_state != X.IsViewable:
                    continue
                gefunden.append(w)
            except error.XError:
                continue
        return gefunden

    def rahmen(self, w):
        """The window with its frame, in root coordinates: x, y, width, height."""
        g = w.get_geometry()
        ort = w.translate_coords(self.root, 0, 0)
        x, y = -ort.x, -ort.y
        ausdehnung = w.get_full_property(self.atom['_NET_FRAME_EXTENTS'], Xatom.CARDINAL)
        links, rechts, oben, unten = ausdehnung.value if ausdehnung else (0, 0, 0, 0)
        return x - links, y - oben, g.width + links + rechts, g.height + oben + unten

    def an_wurzel(self, w, typ, daten):
        ereignis = protocol.event.ClientMessage(window=w, client_type=self.atom[typ], data=(32, daten + [0] * (5 - len(daten))))
        self.root.send_event(ereignis, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()

    def an_fenster(self, w, daten):
        ereignis = protocol.event.ClientMessage(window=w, client_type=self.atom['WM_PROTOCOLS'],
                                                data=(32, daten + [0] * (5 - len(daten))))
        w.send_event(ereignis, event_mask=0)
        self.d.flush()

    def ping(self, w, prozess):
        """Seconds until the program answers a ping to `w` (its event loop runs), None when it ended first."""
        self.stempel += 1
        beginn = time.monotonic()
        self.an_fenster(w, [self.atom['_NET_WM_PING'], self.stempel, w.id])
        gemeldet = False
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.atom['WM_PROTOCOLS']
                        and e.data[1][0] == self.atom['_NET_WM_PING'] and e.data[1][1] == self.stempel):
                    return time.monotonic() - beginn
            dauer = time.monotonic() - beginn
            if prozess.poll() is not None:
                return None
            if dauer > GRENZE and not gemeldet:
                print(f'  no answer after {GRENZE:.0f} s …', flush=True)
                gemeldet = True
            if dauer > GEDULD:
                return dauer
            time.sleep(0.002)

    def besitzer(self, auswahl):
        besitzer = self.d.get_selection_owner(auswahl)
        return getattr(besitzer, 'id', besitzer)  # X.NONE when nobody owns it


def rss(pid):
    try:
        with open(f'/proc/{pid}/status') as status:
            for zeile in status:
                if zeile.startswith('VmRSS:'):
                    return int(zeile.split()[1]) * 1024
    except OSError:
        return None
    return None


def main(argumente):
    breite, hoehe = 1024, 768
    if argumente[:1] == ['--bildschirm']:
        breite, hoehe = (int(z) for z in argumente[1].split('x'))
        argumente = argumente[2:]
    fenstermanager = argumente[:1] != ['--ohne-fenstermanager']
    if not fenstermanager:
        argumente = argumente[1:]
    if argumente[:1] == ['--']:
        argumente = argumente[1:]
    if not argumente:
        print(__doc__)
        return 2
    with XSitzung(breite, hoehe, fenstermanager) as sitzung:
        return subprocess.run(argumente, env=sitzung.umgebung).returncode


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
