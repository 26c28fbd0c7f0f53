#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the tasks of the root window against SymPy.

Runs the task writer (murvantel_cas_wurzelziehen) for several seeds and recomputes with SymPy's exact arithmetic:
the exact roots of squares (whole numbers, fractions, decimals), the partial roots a·√b with a squarefree b, the
roots rounded to hundredths, every bound of the decimal nesting in the worked solution, and how each of a few typed
answers must be judged. Then it spoils a copy of the tasks and makes sure that the check finds the spoilt ones.
Exits 1 listing the differences.

    cas_wurzelziehen.py <path of murvantel_cas_wurzelziehen> [tasks per level and seed]
"""
import copy
import json
import os
import re
import subprocess
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import zahl  # noqa: E402

KEIME = (1, 2, 3, 4)


def quadratfrei(b):
    return all(e == 1 for e in sp.factorint(b).values())


def hundertstel(n):
    """√n rounded to hundredths, halves up (never a half for a non-square), as a whole number of hundredths."""
    return int(sp.floor(sp.sqrt(n) * 100 + sp.Rational(1, 2)))


def komma(wert, stellen):
    """«7,071»: an exact decimal with a decimal comma."""
    k = int(wert * 10 ** stellen)
    assert sp.Rational(k, 10 ** stellen) == wert
    ganz, rest = divmod(abs(k), 10 ** stellen)
    text = str(ganz) + (',' + str(rest).rjust(stellen, '0') if stellen else '')
    return ('-' if k < 0 else '') + text


def wurzelterm(text):
    t = text.replace(' ', '')
    t = re.sub('sqrt', '√', t, flags=re.IGNORECASE).replace('w', '√').replace('W', '√')
    m = re.fullmatch(r'(\d+)?[·*⋅]?√(?:(\d+)|\((\d+)\))', t)
    if not m:
        return None
    return int(m.group(1) or 1), int(m.group(2) or m.group(3))


def urteil(z, text):
    """How a typed answer must be judged, from the task's radicand alone."""
    r = sp.Rational(*z['radikand'])
    if text.strip(' ') == '':
        return 'unvollstaendig'
    art = z['art']
    if art == 'teilweise':
        w = wurzelterm(text.strip(' '))
        if w is None:
            return 'falsch' if zahl(text) is not None else 'unlesbar'
        a, b = w
        return 'richtig' if a * a * b == r and quadratfrei(b) else 'falsch'
    if art == 'naeherung':
        t = text.strip(' ')
        if t.startswith('≈'):
            t = t[1:]
        v = zahl(t)
        if v is None:
            return 'unlesbar'
        if v == sp.Rational(hundertstel(r), 100):
            return 'richtig'
        m = re.search(r'[,.](\d+)$', t.strip(' '))
        if m and len(m.group(1)) > 2:
            return 'unlesbar'
        return 'falsch'
    v = zahl(text)
    if v is None:
        return 'unlesbar'
    return 'richtig' if v == sp.sqrt(r) else 'falsch'


def pruefe(z, melde):
    r = sp.Rational(*z['radikand'])
    art = z['art']
    g = z['gewollt']
    if art in ('quadratzahl', 'bruch', 'dezimalzahl'):
        w = sp.sqrt(r)
        if not w.is_rational:
            melde('radicand of an exact task is no square')
            return
        if art == 'quadratzahl':
            erwartet = str(w) if w.q == 1 else None
            if erwartet is None or r.q != 1:
                melde('perfect square is no whole square')
        elif art == 'bruch':
            erwartet = '%d/%d' % (w.p, w.q)
            if w.q == 1:
                melde('fraction task with a whole root')
            unter = '(%d/%d)' % (r.p, r.q)
            if unter not in z['aufgabe']:
                melde('task does not show the fraction')
        else:
            erwartet = komma(w, 1)
            if (w * 10).q != 1 or w.q == 1:
                melde('decimal task whose root is no tenth')
            if komma(r, 2) not in z['aufgabe']:
                melde('task does not show the decimal')
        if g != erwartet:
            melde('wanted %s, SymPy %s' % (g, erwartet))
    elif art == 'teilweise':
        if r.q != 1:
            melde('partial root of a fraction')
        w = sp.sqrt(r)
        a, b = w.as_coeff_Mul()
        b = b ** 2
        if a == 1 or not quadratfrei(int(b)):
            melde('radicand without a square factor')
        if g != '%d√%d' % (a, b):
            melde('wanted %s, SymPy %s√%s' % (g, a, b))
        quadrate = [k * k for k in range(2, int(sp.sqrt(r)) + 1) if r % (k * k) == 0]
        if ', '.join(map(str, quadrate)) not in z['schritte'][0] or ('die größte ist %d = %d²' % (a * a, a)) not in z['schritte'][0]:
            melde('square divisors in the steps')
        if z['schritte'][1] != '%d = %d · %d' % (r, a * a, b):
            melde('factorisation step')
    elif art == 'naeherung':
        if r.q != 1 or sp.sqrt(r).is_rational:
            melde('approximation of a square')
        h = hundertstel(r)
        if g != komma(sp.Rational(h, 100), 2):
            melde('wanted %s, SymPy %s' % (g, komma(sp.Rational(h, 100), 2)))
        # Every nesting step: lo² = a < n < b = hi², lo and hi one unit of the step apart, around √n.
        muster = re.compile(r'([\d,]+)² = ([\d,]+) < (\d+) < ([\d,]+) = ([\d,]+)², also ([\d,]+) < √(\d+) < ([\d,]+)\.')
        stufen = [muster.search(s) for s in z['schritte'][:4]]
        for k, m in enumerate(stufen):
            if not m:
                melde('nesting step %d unreadable' % k)
                return
            lo, lo2, n, hi2, hi, lo_, n_, hi_ = m.groups()
            lo_v, hi_v = zahl(lo), zahl(hi)
            if lo != lo_ or hi != hi_ or int(n) != r or int(n_) != r:
                melde('nesting step %d names other numbers' % k)
            if lo_v ** 2 != zahl(lo2) or hi_v ** 2 != zahl(hi2):
                melde('nesting step %d squares' % k)
            if not (lo_v ** 2 < r < hi_v ** 2) or hi_v - lo_v != sp.Rational(1, 10 ** k):
                melde('nesting step %d bounds' % k)
            if k and len(lo.split(',')[1]) != k:
                melde('nesting step %d decimals' % k)
        dritte = int(sp.floor(sp.sqrt(r) * 1000)) % 10
        richtung = 'auf' if dritte >= 5 else 'ab'
        if z['schritte'][4] != 'Die dritte Nachkommastelle ist %d, also wird %sgerundet: √%d ≈ %s.' % (dritte, richtung, r, g):
            melde('rounding step')
    else:
        melde('unknown kind')
    if z['antwort'] != z['feld'] + ' ' + g:
        melde('answer line')
    if [e[:2] for e in z['eingaben']] != [[z['feld'], g]] or z['eingaben'][0][2] != 'richtig':
        melde('worked solution\'s input is not judged right')
    for text, ergebnis in z['proben']:
        soll = urteil(z, text)
        if soll != ergebnis:
            melde('«%s» judged %s, should be %s' % (text, ergebnis, soll))


def pruefe_alle(zeilen):
    fehler = []
    for z in zeilen:
        pruefe(z, lambda was, z=z: fehler.append('%s: %s' % (was, json.dumps(z, ensure_ascii=False))))
    return fehler


def verdorben(zeilen):
    """Spoilt copies, one per kind and fault, each of which the check must find."""
    kopien = []
    for art in ('quadratzahl', 'bruch', 'dezimalzahl', 'teilweise', 'naeherung'):
        z = next(z for z in zeilen if z['art'] == art)
        a = copy.deepcopy(z)
        a['gewollt'] = a['gewollt'] + '1'
        b = copy.deepcopy(z)
        b['proben'][0][1] = 'falsch'
        c = copy.deepcopy(z)
        c['radikand'][0] += 1
        kopien += [a, b, c]
    z = next(z for z in zeilen if z['art'] == 'naeherung')
    d = copy.deepcopy(z)
    d['schritte'][2] = d['schritte'][2].replace('<', '>', 1)
    kopien.append(d)
    return kopien


def main():
    schreiber = sys.argv[1]
    anzahl = int(sys.argv[2]) if len(sys.argv) > 2 else 1500
    zeilen = []
    for keim in KEIME:
        aus = subprocess.run([schreiber, str(keim), str(anzahl)], check=True, capture_output=True, text=True).stdout
        zeilen += [json.loads(l) for l in aus.splitlines() if l.strip()]
    arten = {}
    for z in zeilen:
        arten[z['art']] = arten.get(z['art'], 0) + 1
    fehler = pruefe_alle(zeilen)
    for art in ('quadratzahl', 'bruch', 'dezimalzahl', 'teilweise', 'naeherung'):
        if arten.get(art, 0) < 1000:
            fehler.append('only %d tasks of kind %s' % (arten.get(art, 0), art))
    # The check must find each spoilt task.
    for k in verdorben(zeilen):
        if not pruefe_alle([k]):
            fehler.append('a spoilt task passed: %s' % json.dumps(k, ensure_ascii=False))
    print('%d tasks checked: %s' % (len(zeilen), ', '.join('%s %d' % a for a in sorted(arten.items()))))
    if fehler:
        print('%d differences:' % len(fehler))
        for f in fehler[:40]:
            print(f)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
