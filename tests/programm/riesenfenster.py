#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The coordinate window made huge on a real X server without a window manager, as a hostile resize does: 12000 × 200,
then 200 × 12000, back to its size, closed and opened again, with the program short of memory.

    riesenfenster.py <path of murvantel>

A program built without AddressSanitizer runs under an address-space limit of 700 000 KiB (ulimit -v 700000); one
built with it (whose shadow memory needs terabytes of address space) gets the limit as a largest allocation of
128 MiB, over which malloc returns null. Fails when the program crashes or stops answering, or when its resident
memory after shrinking and closing the window is more than 8 MiB above what it was before the resizes. Prints the
resident memory after each step and the peak (VmHWM).
"""
import os
import resource
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsitzung import MIB, Sonde, XSitzung  # noqa: E402

from Xlib import X  # noqa: E402

GRENZE_KIB = 700_000
SPIELRAUM = 8 * MIB


def status(pid, feld):
    try:
        with open(f'/proc/{pid}/status') as datei:
            for zeile in datei:
                if zeile.startswith(feld + ':'):
                    return int(zeile.split()[1]) * 1024
    except OSError:  # the program has ended
        pass
    return 0


def mit_asan(programm):
    with open(programm, 'rb') as datei:
        return b'__asan_init' in datei.read()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    programm = os.path.abspath(sys.argv[1])
    fehler = []
    with XSitzung(1024, 768, fenstermanager=False) as sitzung:
        umgebung = dict(sitzung.umgebung, LANG='de_DE.UTF-8')
        vorher = None
        if mit_asan(programm):
            # Without quarantine a freed block is given back at once, as the C library would.
            umgebung['ASAN_OPTIONS'] = ('detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=128:'
                                        'quarantine_size_mb=0')
            grenze = 'largest allocation 128 MiB (AddressSanitizer)'
        else:
            def vorher():
                resource.setrlimit(resource.RLIMIT_AS, (GRENZE_KIB * 1024, GRENZE_KIB * 1024))
            grenze = f'ulimit -v {GRENZE_KIB}'
        prozess = subprocess.Popen([programm], env=umgebung, preexec_fn=vorher, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT)
        sonde = Sonde(sitzung.anzeige)
        try:
            def fenster(titel, frist=30):
                ende = time.monotonic() + frist
                while time.monotonic() < ende and prozess.poll() is None:
                    for w in sonde.fenster(prozess.pid):
                        if w.get_wm_name() == titel:
                            return w
                    time.sleep(0.05)
                return None

            def ruhig(w):
                """Until the program has done what it was asked and painted: its answer to a ping, then a pause."""
                dauer = sonde.ping(w, prozess)
                if dauer is None:
                    fehler.append('the program ended')
                    return False
                if dauer > 10:
                    fehler.append(f'no answer for {dauer:.0f} s')
                    return False
                time.sleep(0.3)
                sonde.ping(w, prozess)
                return True

            haupt = fenster('Murvantel')
            if not haupt:
                raise RuntimeError('the main window did not open')
            ruhig(haupt)

            def oeffnen():
                # Klasse 7 › Koordinatensystem with the keyboard; without a window manager the test gives the
                # main window the focus.
                haupt.set_input_focus(X.RevertToParent, X.CurrentTime)
                ruhig(haupt)
                sonde.tasten('7', ['Alt_L'])
                ruhig(haupt)
                sonde.tasten('k')
                return fenster('Koordinatensystem')

            koordinaten = oeffnen()
            if not koordinaten or not ruhig(koordinaten):
                raise RuntimeError('the coordinate window did not open: ' + ', '.join(str(w.get_wm_name()) for w in sonde.fenster(prozess.pid, False)))
            geometrie = koordinaten.get_geometry()
            schritte = [('open', status(prozess.pid, 'VmRSS'))]
            for breite, hoehe in ((12000, 200), (200, 12000), (geometrie.width, geometrie.height)):
                koordinaten.configure(width=breite, height=hoehe)
                sonde.d.flush()
                wert = status(prozess.pid, 'VmRSS') if ruhig(koordinaten) else 0
                if not wert:
                    fehler.append(f'the program ended at {breite} × {hoehe}')
                    break
                schritte.append((f'{breite} × {hoehe}', wert))
            else:
                sonde.an_fenster(koordinaten, [sonde.atom['WM_DELETE_WINDOW'], 0])
                if ruhig(haupt):
                    schritte.append(('closed', status(prozess.pid, 'VmRSS')))
                    koordinaten = oeffnen()
                    if koordinaten and ruhig(koordinaten):
                        schritte.append(('opened again', status(prozess.pid, 'VmRSS')))
            spitze = status(prozess.pid, 'VmHWM')
        finally:
            if prozess.poll() is None:
                prozess.terminate()
            ausgabe = prozess.communicate(timeout=30)[0].decode('utf-8', 'replace')
    print(f'{os.path.basename(programm)}, {grenze}: resident memory')
    for schritt, wert in schritte:
        print(f'  {schritt:>14}: {wert / MIB:6.1f} MiB')
    spitze = max([spitze] + [w for _, w in schritte])
    print(f'  {"peak":>14}: {spitze / MIB:6.1f} MiB')
    namen = [s for s, _ in schritte]
    if 'closed' in namen:
        geschlossen = dict(schritte)['closed']
        if geschlossen > schritte[0][1] + SPIELRAUM:
            fehler.append(f'closed, the program keeps {(geschlossen - schritte[0][1]) / MIB:.1f} MiB more than '
                          'with the window open before the resizes')
    elif not fehler:
        fehler.append('the steps did not finish: ' + ', '.join(namen))
    if prozess.returncode not in (0, -15):
        fehler.append(f'the program ended with {prozess.returncode}')
    for f in fehler:
        print('FAIL: ' + f)
    if fehler:
        print('the program printed (last 4000 characters):\n' + ausgabe[-4000:])
    return 1 if fehler else 0


if __name__ == '__main__':
    sys.exit(main())
