#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the exponential tasks of the parabola window against SymPy.

Runs the task writer (murvantel_cas_exponential) for several seeds and reads every task as a pupil reads the drawing:
the start value a = f(0) and the base q from the pixel rows of the drawn graph at x = −1, 0 and 1 (q = f(1) : a where
f(1) is a grid point, else q = a : f(−1)). With SymPy's exact arithmetic it checks that the boxes the program expects
hold exactly a and q, that every drawn row is the row of a·q^x, that the marked points lie on a·q^x, that the worked
solution's function is a·q^x and its input the expected texts, and that each level keeps its range. Then it spoils a
copy of the tasks (another base, another start value, a shifted row) and makes sure that the check finds every one.
Exits 1 listing the differences.

    cas_exponential.py <path of murvantel_cas_exponential> [tasks per level and seed]
"""
import copy
import json
import subprocess
import sys

import sympy as sp

KEIME = (1, 2, 3)
x = sp.Symbol('x')


def bruch(text):
    """A fraction text of the program: «3», «1/4», «3/2»."""
    zaehler, _, nenner = text.partition('/')
    return sp.Rational(int(zaehler), int(nenner or 1))


def funktion(antwort):
    """«f(x) = 4·(3/2)^x», «f(x) = (1/3)^x», «f(x) = 5^x»."""
    term = antwort.split('=', 1)[1].replace('\u2212', '-').replace('·', '*').replace('^', '**')
    return sp.sympify(term, rational=True)


def pruefe(zeile):
    """The differences of one task, as texts; none when it is right."""
    fehler = []
    kx, ky = zeile['achsenkreuz']
    zeilen = zeile['zeilen']

    def wert(stelle):
        z = zeilen[str(stelle)]
        return None if z is None else sp.Rational(ky - z, 30)

    # Read off the drawing: a at x = 0, q at x = 1 where the graph meets a grid point there, else at x = −1.
    a = wert(0)
    if a is None or a.q != 1 or a < 1:
        return ['f(0) ist kein Gitterpunkt']
    f1, fm1 = wert(1), wert(-1)
    if f1 is not None and f1.q == 1 and f1 != a:
        q = f1 / a
    elif fm1 is not None and fm1.q == 1:
        q = a / fm1
    else:
        return ['weder f(1) noch f(−1) ist ein Gitterpunkt']

    stufe = zeile['stufe']
    kaesten = zeile['kaesten']
    if stufe == 'schwer':
        if len(kaesten) != 2:
            return ['bei schwer gehören a und q in die Zeile']
        if bruch(kaesten[0]) != a:
            fehler.append('a erwartet %s, abgelesen %s' % (kaesten[0], a))
        if bruch(kaesten[1]) != q:
            fehler.append('q erwartet %s, abgelesen %s' % (kaesten[1], q))
        if kaesten != [str(a), str(q)]:
            fehler.append('Schreibweise %s statt %s, %s' % (kaesten, a, q))
        if not (2 <= a <= 9 and (a * q).q == 1 and 1 <= a * q <= 9 and q != 1):
            fehler.append('außerhalb von schwer: a = %s, q = %s' % (a, q))
    else:
        if len(kaesten) != 1:
            return ['nur q gehört in die Zeile']
        if a != 1:
            fehler.append('f(0) = %s statt 1' % a)
        if bruch(kaesten[0]) != q or kaesten[0] != str(q):
            fehler.append('q erwartet %s, abgelesen %s' % (kaesten[0], q))
        erlaubt = {sp.Integer(n) for n in range(2, 6)} if stufe == 'leicht' else \
            {sp.Integer(n) for n in range(2, 10)} | {sp.Rational(1, n) for n in range(2, 10)}
        if q not in erlaubt:
            fehler.append('q = %s außerhalb von %s' % (q, stufe))

    f = a * q**x
    # Every drawn row is the row of a·q^x, and the graph is left out exactly outside the grid's band. Where the value
    # is a whole number (a grid point the pupil reads) the row is exact; elsewhere the program truncates a double,
    # which may land one pixel beside the exact row (7·(7/5) = 9.8 is no double).
    for stelle in (-1, 0, 1):
        y = f.subs(x, stelle)
        soll = int(sp.floor(ky - 30 * y)) if 0 < y < 10 else None
        ist = zeilen[str(stelle)]
        if soll is None or ist is None or y.q == 1:
            passt = ist == soll
        else:
            passt = abs(ist - soll) <= 1
        if not passt:
            fehler.append('Zeile bei x = %d: %s statt %s' % (stelle, ist, soll))
    for mx, my in zeile['markierungen']:
        if f.subs(x, mx) != my:
            fehler.append('markierter Punkt (%d|%d) liegt nicht auf %s' % (mx, my, f))
    if sp.simplify(funktion(zeile['antwort']) - f) != 0:
        fehler.append('Lösungsweg %s statt %s' % (zeile['antwort'], f))
    if zeile['eingaben'] != kaesten:
        fehler.append('Eingaben %s statt %s' % (zeile['eingaben'], kaesten))
    return fehler


def verdorben(zeile, art):
    """A copy of the task with one fault put in."""
    z = copy.deepcopy(zeile)
    if art == 'basis':
        z['kaesten'][-1] = str(bruch(z['kaesten'][-1]) * 2)
    elif art == 'anfangswert':
        z['kaesten'][0] = str(bruch(z['kaesten'][0]) + 1)
    else:
        # The point the pupil reads a at, one pixel off.
        z['zeilen']['0'] = z['zeilen']['0'] - 1
    return z


def main():
    programm = sys.argv[1]
    anzahl = sys.argv[2] if len(sys.argv) > 2 else '400'
    aufgaben = []
    for keim in KEIME:
        ausgabe = subprocess.run([programm, str(keim), anzahl], check=True, capture_output=True, text=True).stdout
        aufgaben += [json.loads(zeile) for zeile in ausgabe.splitlines()]
    fehler = []
    je_stufe = {}
    for zeile in aufgaben:
        je_stufe[zeile['stufe']] = je_stufe.get(zeile['stufe'], 0) + 1
        fehler += ['%s: %s' % (f, json.dumps(zeile, ensure_ascii=False)) for f in pruefe(zeile)]
    for stufe in ('leicht', 'mittel', 'schwer'):
        if je_stufe.get(stufe, 0) < 1000:
            fehler.append('nur %d Aufgaben bei %s' % (je_stufe.get(stufe, 0), stufe))
    # The check must see a spoilt task: a wrong base, a wrong start value, a graph one pixel off.
    unbemerkt = 0
    for zeile in aufgaben:
        for art in ('basis', 'anfangswert', 'zeile'):
            if not pruefe(verdorben(zeile, art)):
                unbemerkt += 1
    if unbemerkt:
        fehler.append('%d verdorbene Aufgaben blieben unbemerkt' % unbemerkt)
    if fehler:
        print('\n'.join(fehler[:40]))
        print('%d Unterschiede' % len(fehler))
        sys.exit(1)
    print('%d Exponentialaufgaben stimmen mit SymPy überein (%s)'
          % (len(aufgaben), ', '.join('%s %d' % kv for kv in sorted(je_stufe.items()))))


if __name__ == '__main__':
    main()
