#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the built program as a user or a script would: --help and --version answer in German and end without a
window, an unknown option is an error with exit code 2, without a display the program says so in one German line
and ends with exit code 1, and SIGTERM, SIGINT and SIGHUP end a running session through its event loop (exit 0).

    pruefe_befehlszeile.py <path of murvantel>
"""
import os
import signal
import subprocess
import sys
import time

programm = sys.argv[1]
fehler = []


def lauf(argumente, umgebung=None):
    env = dict(os.environ)
    # No window may open: the offscreen platform would let one open silently, so none is given.
    env.pop('QT_QPA_PLATFORM', None)
    env.pop('DISPLAY', None)
    env.pop('WAYLAND_DISPLAY', None)
    env.update(umgebung or {})
    return subprocess.run([programm] + argumente, env=env, capture_output=True, text=True, timeout=60)


def erwarte(name, bedingung, ergebnis):
    if not bedingung:
        fehler.append('%s: exit %d\nstdout: %s\nstderr: %s' % (name, ergebnis.returncode, ergebnis.stdout,
                                                              ergebnis.stderr))


# Without a display a window could not open: these must end before trying.
for option in ('--help', '-h'):
    r = lauf([option])
    erwarte(option, r.returncode == 0 and 'Aufruf:' in r.stdout and 'Optionen:' in r.stdout
            and '--version' in r.stdout and 'Mathematik üben' in r.stdout and r.stderr == '', r)

r = lauf(['--version'])
erwarte('--version', r.returncode == 0 and r.stdout.startswith('Murvantel ') and r.stderr == '', r)

r = lauf(['--bogus'])
erwarte('--bogus', r.returncode == 2 and 'Unbekannte Option' in r.stderr and 'bogus' in r.stderr
        and r.stdout == '', r)

r = lauf(['aufgabe.txt'])
erwarte('positional argument', r.returncode == 2 and 'aufgabe.txt' in r.stderr, r)

# No display at all, and a display that does not answer.
for name, umgebung in (('no display', {'QT_QPA_PLATFORM': 'xcb'}),
                       ('unreachable display', {'QT_QPA_PLATFORM': 'xcb', 'DISPLAY': ':97'})):
    r = lauf([], umgebung)
    zeilen = [z for z in r.stderr.splitlines() if z.strip()]
    erwarte(name, r.returncode == 1 and len(zeilen) == 1 and 'Keine Anzeige' in zeilen[0], r)

# A running session, on a screen of its own, ended by a signal: through the event loop, so exit code 0.
for zeichen in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    p = subprocess.Popen([programm], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    time.sleep(3)
    laeuft = p.poll() is None
    p.send_signal(zeichen)
    try:
        ausgabe, fehlertext = p.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        p.kill()
        ausgabe, fehlertext = p.communicate()
    r = subprocess.CompletedProcess(p.args, p.returncode, ausgabe, fehlertext)
    erwarte(signal.Signals(zeichen).name, laeuft and p.returncode == 0, r)

if fehler:
    print('\n\n'.join(fehler))
    sys.exit(1)
print('command line: all as it must be')
