#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of its own for a test: an Xvfb server on a free display and the window manager openbox on it, started
together and stopped together (Debian's xvfb and openbox).

As a program it runs one command on such a desktop and returns its exit code:

    xsitzung.py [--bildschirm 640x480] -- <command> [arguments]
"""
import os
import shutil
import re
import subprocess
import sys
import tempfile
import time

OPENBOX_RC = '/etc/xdg/openbox/rc.xml'


class XSitzung:
    """Xvfb and openbox; `umgebung` is the environment a program on that desktop needs."""

    def __init__(self, breite=1024, hoehe=768):
        for programm in ('Xvfb', 'openbox'):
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
        # openbox as Debian sets it up, with one desktop: a window can then not get lost on another one.
        self.ordner = tempfile.TemporaryDirectory()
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
            if prozess.poll() is None:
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


def main(argumente):
    breite, hoehe = 1024, 768
    if argumente[:1] == ['--bildschirm']:
        breite, hoehe = (int(z) for z in argumente[1].split('x'))
        argumente = argumente[2:]
    if argumente[:1] == ['--']:
        argumente = argumente[1:]
    if not argumente:
        print(__doc__)
        return 2
    with XSitzung(breite, hoehe) as sitzung:
        return subprocess.run(argumente, env=sitzung.umgebung).returncode


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
