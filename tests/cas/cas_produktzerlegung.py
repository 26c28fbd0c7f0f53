#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the factorising demonstration against SymPy.

Runs its example writer for several seeds and recomputes every example of ax² + bx + c: its kind (two rational roots,
a double root, irrational roots, none), the roots, the factorisation expanded back, the number under the root, and
Vieta's sum and product; and that the pupil's numbers give the same example back. Exits 1 listing the differences.

    cas_produktzerlegung.py <path of murvantel_cas_produktzerlegung> [--selbsttest]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import ausdruck, beispiele, bruch, x  # noqa: E402


def pruefe(e):
    fehler = []
    a, b, c = (bruch(t) for t in e['zahlen'])
    poly = a * x**2 + b * x + c
    if sp.expand(ausdruck(e['term']) - poly) != 0:
        fehler.append('term %s' % e['term'])
    p, q = b / a, c / a
    d = (p / 2)**2 - q
    wurzeln = sorted(r for r in sp.roots(sp.Poly(poly, x), filter='Q').keys())
    wurzeln_mit = sp.roots(sp.Poly(poly, x))
    rational = [r for r in wurzeln_mit if r.is_rational]
    if d < 0:
        soll = 'keine'
    elif d == 0:
        soll = 'doppelt'
    elif rational:
        soll = 'zwei'
    else:
        soll = 'irrational'
    if e['art'] != soll:
        fehler.append('kind: expected %s' % soll)
    schritte = e['schritte']
    unter = next(s for s in schritte if s.startswith('Unter der Wurzel'))
    if ausdruck(unter.rstrip('.').split('=')[-1]) != d:
        fehler.append('under the root: expected %s' % d)
    if soll in ('zwei', 'doppelt'):
        reihe = sorted(rational)
        if soll == 'doppelt':
            reihe = reihe * 2
        if [bruch(t) for t in e['nullstellen']] != reihe:
            fehler.append('roots: expected %s' % reihe)
        # The factorisation multiplied out is the term again, and its factors are linear.
        produkt = ausdruck(e['produkt'])
        if sp.expand(produkt - poly) != 0:
            fehler.append('factorisation %s' % e['produkt'])
        faktoren = sp.factor_list(produkt)
        if sum(m for f, m in faktoren[1]) != 2 or any(sp.degree(f, x) != 1 for f, m in faktoren[1]):
            fehler.append('not two linear factors: %s' % e['produkt'])
        vieta = schritte[-1]
        summe = re.search(r'= ([^=]+) = −p', vieta).group(1)
        prod = re.search(r'= ([^=]+) = q', vieta).group(1)
        if ausdruck(summe) != -p or ausdruck(prod) != q or sum(reihe) != -p or reihe[0] * reihe[1] != q:
            fehler.append('Vieta: %s' % vieta)
        if e['antwort'] != e['term'] + ' = ' + e['produkt']:
            fehler.append('answer %s' % e['antwort'])
    else:
        # No linear factor with rational numbers.
        if any(sp.degree(f, x) == 1 for f, m in sp.factor_list(poly)[1]) or e['produkt']:
            fehler.append('a factorisation exists, or one was shown')
        satz = 'lässt sich nicht in Linearfaktoren' + (' mit rationalen Zahlen' if soll == 'irrational' else '')
        if satz not in schritte[-1]:
            fehler.append('last step %s' % schritte[-1])
        if soll == 'irrational' and wurzeln:
            fehler.append('rational roots %s' % wurzeln)
    if not e['ausZahlenGleich']:
        fehler.append('own numbers give another example')
    return fehler


def main():
    schreiber = sys.argv[1]
    if '--selbsttest' in sys.argv:
        for e in beispiele(schreiber, (1,), 50):
            if e['art'] == 'zwei':
                break
        falsch = dict(e, produkt=e['produkt'].replace('x ', 'x + 1 ', 1))
        falsch2 = dict(e, nullstellen=[e['nullstellen'][0], '99'])
        if not pruefe(falsch) or not pruefe(falsch2):
            print('self-test: a wrong answer went unnoticed')
            return 1
        print('self-test: wrong answers found')
        return 0
    arten = {}
    alle = []
    for e in beispiele(schreiber, (1, 2, 3, 4, 5), 150):
        arten[e['art']] = arten.get(e['art'], 0) + 1
        for f in pruefe(e):
            alle.append('%s: %s' % (f, e['zahlen']))
    print('examples:', arten)
    if sum(arten.values()) < 2000 or any(arten.get(a, 0) < 150 for a in ('zwei', 'doppelt', 'irrational', 'keine')):
        alle.append('too few examples of a kind')
    for f in alle[:30]:
        print(f)
    return 1 if alle else 0


if __name__ == '__main__':
    sys.exit(main())
