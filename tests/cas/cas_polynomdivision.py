#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the polynomial division demonstration against SymPy.

Runs its example writer for several seeds and recomputes every example: quotient and remainder (SymPy's div), the
result line, the check by multiplying back, and the division as written: every subtraction row is a term of the
quotient times the divisor, every difference row is what is left of the dividend so far, the last row is the
remainder, and the terms of each power of x stand right-aligned in one column in every row. Also that the pupil's
numbers give the same example back. Exits 1 listing the differences.

    cas_polynomdivision.py <path of murvantel_cas_polynomdivision> [--selbsttest]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import ausdruck, beispiele, bruch, x  # noqa: E402

GLIED = re.compile(r'[\d/]*(?:·?x[⁰¹²³⁴⁵⁶⁷⁸⁹]*)?')


def polynom(koeffizienten):
    n = len(koeffizienten) - 1
    return sp.expand(sum(bruch(k) * x**(n - i) for i, k in enumerate(koeffizienten)))


def spalten(zeile):
    """The power of each term of a written row and the column where the term ends."""
    ende = {}
    for m in re.finditer(r'(\d[\d/]*(?:·?x[⁰¹²³⁴⁵⁶⁷⁸⁹]*)?|x[⁰¹²³⁴⁵⁶⁷⁸⁹]*)', zeile):
        t = m.group(0)
        potenz = 0 if 'x' not in t else (1 if t.endswith('x') else ausdruck('x' + t.split('x')[1]).as_base_exp()[1])
        ende[int(potenz)] = m.end()
    return ende


def pruefe(e):
    fehler = []
    dividend, divisor = polynom(e['dividend']), polynom(e['divisor'])
    q, r = sp.div(dividend, divisor, x)
    if sp.expand(polynom(e['quotient']) - q) != 0 or sp.expand(polynom(e['rest']) - r) != 0:
        fehler.append('quotient %s remainder %s expected' % (q, r))
    if len(e['rest']) != len(e['divisor']) - 1:
        fehler.append('remainder has %d coefficients' % len(e['rest']))
    links, rechts = e['ergebnis'].split(' = ')
    teile = rechts.split(' Rest ')
    if sp.expand(ausdruck(teile[0]) - q) != 0 or sp.expand(ausdruck(teile[1]) if len(teile) > 1 else 0) != r \
            or (r == 0) != (len(teile) == 1):
        fehler.append('result line %s' % e['ergebnis'])
    a, b = links.split(' : ')
    if sp.expand(ausdruck(a) - dividend) != 0 or sp.expand(ausdruck(b) - divisor) != 0:
        fehler.append('task in the result line')
    probe = next(s for s in e['schritte'] if s.startswith('Probe:')).replace('\n', ' ')
    l, rr = probe[len('Probe: '):].rstrip('.').split(' = ')
    if sp.expand(ausdruck(l) - dividend) != 0 or sp.expand(ausdruck(rr) - dividend) != 0:
        fehler.append('check %s' % probe)
    # The rows as written.
    schema = e['schema']
    kopf = schema[0]
    if sp.expand(ausdruck(kopf[:kopf.index(')') + 1]) - dividend) != 0:
        fehler.append('head row %s' % kopf)
    summe = 0
    bisher = dividend
    zeilen = schema[1:]
    if len(zeilen) % 3:
        fehler.append('rows come in threes')
        return fehler
    for i in range(0, len(zeilen), 3):
        abzug, strich, diff = zeilen[i:i + 3]
        if not abzug.lstrip().startswith('\u2212(') or set(strich.strip()) != {'─'}:
            fehler.append('rows %d' % i)
            continue
        s = ausdruck(abzug.strip()[2:-1])
        teil, rest = sp.div(s, divisor, x)
        if rest != 0 or len(sp.Poly(teil, x).terms()) != 1:
            fehler.append('subtraction row is no term times the divisor: %s' % abzug)
        summe += teil
        bisher = sp.expand(bisher - s)
        # The difference row: what is left, down to its last power; nothing left above it.
        d = ausdruck(diff)
        unten = min(spalten(diff))
        oben = max(spalten(diff))
        oben_rest = sp.expand(bisher - d)
        if any(k >= unten for (k,), c in sp.Poly(oben_rest, x).terms() if c != 0) if oben_rest != 0 else False:
            fehler.append('difference row %s' % diff)
        if oben_rest != 0 and sp.degree(oben_rest, x) > oben and d != 0:
            fehler.append('difference row %s leaves a higher term' % diff)
        # The strike covers the bracket of its subtraction row.
        if strich.index('─') != abzug.index('(') or strich.rindex('─') != abzug.rindex(')'):
            fehler.append('strike under %s' % abzug)
    if sp.expand(summe - q) != 0 or (zeilen and sp.expand(ausdruck(zeilen[-1]) - r) != 0):
        fehler.append('rows do not give quotient and remainder')
    # Columns: a power of x ends at the same place in every row.
    ende = {}
    kopfzeile = kopf[:kopf.index(')')]
    for zeile in [kopfzeile] + [z for z in zeilen if '─' not in z]:
        for potenz, spalte in spalten(zeile.replace('\u2212(', '  ').replace(')', ' ')).items():
            if ende.setdefault(potenz, spalte) != spalte:
                fehler.append('power %d out of its column in %r' % (potenz, zeile))
    if len(e['loesungsweg']) < 3 or not e['ausZahlenGleich']:
        fehler.append('worked solution or own numbers')
    return fehler


def main():
    schreiber = sys.argv[1]
    if '--selbsttest' in sys.argv:
        e = next(beispiele(schreiber, (1,), 5))
        falsch = dict(e, quotient=e['quotient'][:-1] + ['99'])
        falsch2 = dict(e, schema=[e['schema'][0]] + [' ' + z if i == 3 else z for i, z in enumerate(e['schema'][1:], 1)])
        if not pruefe(falsch) or not pruefe(falsch2):
            print('self-test: a wrong answer went unnoticed')
            return 1
        print('self-test: wrong answers found')
        return 0
    arten = {'geht auf': 0, 'mit Rest': 0, 'Lücke': 0, 'quadratischer Divisor': 0}
    alle = []
    for e in beispiele(schreiber, (1, 2, 3, 4), 100):
        arten['mit Rest' if any(k != '0' for k in e['rest']) else 'geht auf'] += 1
        arten['Lücke'] += '0' in e['dividend']
        arten['quadratischer Divisor'] += len(e['divisor']) == 3
        alle += ['%s: %s : %s' % (f, e['dividend'], e['divisor']) for f in pruefe(e)]
    print('examples:', arten)
    if sum(arten[k] for k in ('geht auf', 'mit Rest')) < 1000 or any(v < 100 for v in arten.values()):
        alle.append('too few examples of a kind')
    for f in alle[:30]:
        print(f)
    return 1 if alle else 0


if __name__ == '__main__':
    sys.exit(main())
