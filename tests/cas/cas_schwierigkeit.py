#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the tasks of the levels "leicht" and "schwer" against SymPy.

Runs the writer (murvantel_cas_schwierigkeit) for several seeds. Each task is recomputed as pruefe_mit_sympy.py
recomputes the tasks of "mittel" (its checks are used where the task is written alike), and the ranges each level
promises in the help are checked: small whole numbers at "leicht", halves, fractions, a leading factor or the harder
pairs at "schwer". Before that, a self-test feeds wrong answers and fails unless every one is reported.
Exits 1 listing the differences.

    cas_schwierigkeit.py <path of murvantel_cas_schwierigkeit> [tasks per kind, level and seed]
"""
import copy
import json
import os
import re
import subprocess
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pruefe_mit_sympy as basis  # noqa: E402

x = sp.Symbol('x')
melde = basis.melde


def zahl(text):
    """A number as the program writes it: «-3», «2,5», «-3/4», «−6» (typographic minus)."""
    return sp.Rational(text.replace(',', '.').replace('\u2212', '-'))


def dezimal(r):
    """A whole number or a half as the program writes it: «-3», «2,5», «-0,5»."""
    r = sp.Rational(r)
    if r.q == 1:
        return str(r.p)
    ganz = abs(r.p) // 2
    return ('-' if r < 0 else '') + '%d,5' % ganz


def koordinaten(z):
    px, py = z['pixel']
    wx, wy = zahl(z['x']), zahl(z['y'])
    if z['stufe'] == 'leicht':
        if wx.q != 1 or wy.q != 1 or abs(wx) > 5 or abs(wy) > 5:
            melde(z, 'point outside whole numbers from -5 to 5')
    elif (2 * wx).q != 1 or (2 * wy).q != 1 or abs(wx) > 10 or abs(wy) > 10 or (wx.q == 1 and wy.q == 1):
        melde(z, 'point is not one in halves from -10 to 10 with a half')
    if z['x'] != dezimal(wx) or z['y'] != dezimal(wy):
        melde(z, 'coordinates not written as the boxes write them')
    # The pixel the program clicks lies within a twentieth of a unit of the point: its tenths are the point's.
    if basis.gerundet(sp.Rational(px - 200) / sp.Rational(3, 2), 1) != 10 * wx \
            or basis.gerundet(sp.Rational(170 - py) / sp.Rational(3, 2), 1) != 10 * wy:
        melde(z, 'the pixel of the point is not the point')
    if not z['richtig']:
        melde(z, 'a click on the point is judged wrong')
    if z['loesung'] != 'P(%s\u00a0¦\u00a0%s)' % (dezimal(wx), dezimal(wy)):
        melde(z, 'worked solution names %r' % z['loesung'])


def schnitt(z):
    basis.schnitt(z)
    f, g = basis.gerade_aus(*z['f']), basis.gerade_aus(*z['g'])
    if f.is_parallel(g):
        melde(z, 'parallel lines at a level that promises an intersection')
        return
    s = f.intersection(g)[0]
    geraden = [basis.steigung_und_abschnitt(*z['f']), basis.steigung_und_abschnitt(*z['g'])]
    if z['stufe'] == 'leicht':
        if any(m.q != 1 or abs(m) > 3 or c.q != 1 or abs(c) > 4 for m, c in geraden):
            melde(z, 'slope or intercept not a small whole number')
        if not (s.x.is_integer and s.y.is_integer and abs(s.x) <= 5 and abs(s.y) <= 5):
            melde(z, 'intersection is no grid point of the drawing')
    else:
        if any(m.q == 1 for m, _ in geraden) or all(c.q == 1 for _, c in geraden):
            melde(z, 'a whole slope, or no fractional intercept')
        if s.x.is_integer and s.y.is_integer:
            melde(z, 'intersection is a grid point')


def ungleichung(z):
    basis.ungleichung(z)
    if not z['gefaerbt']:
        melde(z, 'no region filled')
        return
    geraden = [basis.steigung_und_abschnitt(g['p'], g['q']) for g in z['geraden']]
    t = tuple(sp.Rational(v) for v in z['pruefpunkt'])
    if z['stufe'] == 'leicht':
        if any(m.q != 1 or abs(m) > 3 for m, _ in geraden):
            melde(z, 'slope not a whole number from -3 to 3')
        if t != (0, 0):
            melde(z, 'test point is not the origin')
    else:
        if any(m.q == 1 for m, _ in geraden):
            melde(z, 'a whole slope')
        # The origin is no test point: on the other side of a line than the region, or nearer than a fifth of a unit.
        fx, fy = (sp.Rational(v) for v in z['start'])
        if all((0 - c > 0) == (fy - m * fx - c > 0) and abs(c) / sp.sqrt(1 + m ** 2) >= sp.Rational(1, 5)
               for m, c in geraden):
            melde(z, 'the origin would do as the test point')


def quadratisch(z):
    links, rechts = z['gleichung'].replace('²', '**2').split('=')
    term = sp.sympify(re.sub(r'(\d)x', r'\1*x', links)) - sp.sympify(rechts)
    poly = sp.Poly(term, x)
    a = poly.LC()
    loesungen = sorted(sp.solve(term, x))
    if [str(l) for l in loesungen] != [z['x1'], z['x2']] or z['eingaben'] != [z['x1'], z['x2']]:
        melde(z, 'solutions %s' % loesungen)
        return
    mitte, abstand = (loesungen[0] + loesungen[1]) / 2, (loesungen[1] - loesungen[0]) / 2
    grenze = 5 if z['stufe'] == 'leicht' else 10
    if abs(mitte) > grenze or abstand > grenze or not (a == 1 if z['stufe'] == 'leicht' else 2 <= a <= 4):
        melde(z, 'numbers beyond the level: a = %s, p = %s, q = %s' % (a, mitte, abstand))
    schritte = '\n'.join(z['schritte'])
    normal = sp.Poly(term / a, x)
    zahlwert = lambda t: sp.Integer(int(t.replace('\u2212', '-')))
    abgelesen = re.search(r'Abgelesen: p = (\S+) und q = (\S+)\.', schritte)
    if not abgelesen or (zahlwert(abgelesen.group(1)), zahlwert(abgelesen.group(2))) != \
            (normal.coeff_monomial(x), normal.coeff_monomial(1)):
        melde(z, 'worked solution: p and q of the normal form')
    if a != 1:
        geteilt = re.match(r'Erst durch den Faktor (\d+) vor x² teilen – jede Zahl der Gleichung: .* wird zu (.*)\.$',
                           z['schritte'][0])
        if not geteilt or sp.Integer(geteilt.group(1)) != a:
            melde(z, 'worked solution does not divide by the factor first')
            return
        l2, r2 = geteilt.group(2).replace('²', '**2').replace('\u2212', '-').split('=')
        if sp.expand(sp.sympify(re.sub(r'(\d)x', r'\1*x', l2)) - sp.sympify(r2) - term / a) != 0:
            melde(z, 'the divided equation is not the equation divided by %s' % a)


def wertetabelle(z):
    m, c = zahl(z['m']), sp.Integer(z['c'])
    xs = z['x']
    if z['y'] != [str(m * xi + c) for xi in xs]:
        melde(z, 'value table')
    if not all(xs[i] < xs[i + 1] for i in range(4)):
        melde(z, 'x values not rising')
    punkte = [(xs[i - 1], sp.Integer(z['y'][i - 1])) for i in z['gegeben']]
    if z['linear']:
        (x1, y1), (x2, y2) = punkte
        mm = sp.Rational(y2 - y1, x2 - x1)
        regel = {'m': str(mm), 'c': str(y1 - mm * x1)}
    else:
        (x1, y1), = punkte
        if x1 == 0:
            melde(z, 'the shown column is at x = 0')
            return
        mm = y1 / x1
        regel = {'k': str(mm)}
    cc = zahl(regel.get('c', '0'))
    for spalte in range(1, 6):
        if spalte not in z['gegeben']:
            regel['y in Spalte %d' % spalte] = str(mm * xs[spalte - 1] + cc)
    if z['eingaben'] != regel:
        melde(z, 'worked solution, expected %s' % regel)
    klein = [(-5, -1), (0, 3), (4, 6), (7, 8), (9, 10)]
    if z['stufe'] == 'leicht':
        if m.q != 1 or not (-5 <= m <= 5 if z['linear'] else 2 <= m <= 10) or not -10 <= c <= 10:
            melde(z, 'slope or offset beyond "leicht"')
    elif not (2 <= m.q <= 4 and abs(m) < 3 and -10 <= c <= 10):
        melde(z, 'slope is no fraction with denominator 2 to 4')
    if any(xi % m.q != 0 or not lo <= xi // m.q <= hi for xi, (lo, hi) in zip(xs, klein)):
        melde(z, 'x values are not the small ones times the denominator')


PAARE = {'leicht': {'ab', 'cu', 'cv'}, 'schwer': {'ac', 'au', 'av', 'bc', 'bu', 'bv'}}


def dreieck(z):
    if z['gegeben'] not in PAARE[z['stufe']]:
        melde(z, 'pair %s not given at this level' % z['gegeben'])
    if z['stufe'] == 'leicht':
        # The given values are whole centimetres and degrees; the drawing is only near them.
        for i, k in enumerate('abcuv'):
            if k in z['gegeben'] and ',' in z['gezeigt'][i]:
                melde(z, 'given %s is not whole' % k)
        basis.dreieck_aus_gegebenen(z)
    else:
        basis.dreieck(z)
    gefragt = [z['gezeigt'][i] for i, k in enumerate('abcuv') if k not in z['gegeben']]
    if z['eingaben'] != gefragt:
        melde(z, 'worked solution answers %s' % z['eingaben'])


PRUEFUNGEN = {'koordinaten': koordinaten, 'schnitt': schnitt, 'ungleichung': ungleichung,
              'quadratisch': quadratisch, 'wertetabelle': wertetabelle, 'dreieck': dreieck}


def pruefe(zeilen):
    gezaehlt = {}
    for z in zeilen:
        PRUEFUNGEN[z['art']](z)
        schluessel = '%s %s' % (z['art'], z['stufe'])
        gezaehlt[schluessel] = gezaehlt.get(schluessel, 0) + 1
    return gezaehlt


def selbsttest(zeilen):
    """Each wrong answer must be reported: a check that finds nothing wrong in them checks nothing."""
    erste = {}
    for z in zeilen:
        erste.setdefault((z['art'], z['stufe']), z)
    falsch = []
    for (art, stufe), z in erste.items():
        w = copy.deepcopy(z)
        if art == 'koordinaten':
            w['pixel'][0] += 2
        elif art == 'schnitt':
            w['loesung'][1] = w['loesung'][1] + '1'
        elif art == 'ungleichung':
            w['ungleichungen'][0] = w['ungleichungen'][0].replace('<', '#').replace('>', '<').replace('#', '>')
        elif art == 'quadratisch':
            w['eingaben'][0] = str(int(w['eingaben'][0]) - 1)
        elif art == 'wertetabelle':
            w['m'] = str(zahl(w['m']) + sp.Rational(1, 4 if stufe == 'schwer' else 1))
        elif art == 'dreieck':
            w['eingaben'][0] = w['eingaben'][0] + '1'
        falsch.append((art, stufe, w))
    ohne = []
    for art, stufe, w in falsch:
        vorher = len(basis.fehler)
        PRUEFUNGEN[art](w)
        if len(basis.fehler) == vorher:
            ohne.append('%s %s' % (art, stufe))
        del basis.fehler[vorher:]
    return len(falsch), ohne


def main():
    programm = sys.argv[1]
    anzahl = sys.argv[2] if len(sys.argv) > 2 else '170'
    zeilen = []
    for keim in ('3', '20261215', '424242'):
        ausgabe = subprocess.run([programm, keim, anzahl], check=True, capture_output=True, text=True).stdout
        zeilen += [json.loads(zeile) for zeile in ausgabe.splitlines()]
    geprueft, unbemerkt = selbsttest(zeilen)
    if unbemerkt or geprueft != 12:
        print('self-test: wrong answers not reported for %s (%d tried)' % (', '.join(unbemerkt), geprueft))
        return 1
    gezaehlt = pruefe(zeilen)
    print('checked with SymPy %s: %s' % (sp.__version__, ', '.join('%d %s' % (n, a) for a, n in gezaehlt.items())))
    if basis.fehler:
        print('\n'.join(basis.fehler[:30]))
        print('%d tasks with wrong answers' % len(basis.fehler))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
