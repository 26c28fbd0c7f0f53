#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the linear inequality demonstration against SymPy.

Runs the writer (murvantel_cas_ungleichung) for several seeds and recomputes every inequality's solution set with
SymPy's exact rationals, another way than the program: the bound solves the equation a·x + b = c·x + d, and trying
the bound and a number on either side of it shows which side and whether the bound belong to the set. Checked are
whether the sign turns, the bound of the number line with its side and its dot, the interval as the
answer writes it (]−∞; 3[, [−1; ∞[, ℝ, { }), the common denominator, and that the step that divides by a negative
number says that the sign turns. Exits 1 listing the differences.

    cas_ungleichung.py <path of murvantel_cas_ungleichung> [--selbsttest]

--selbsttest spoils one answer of every kind on purpose and passes only when the check finds each of them.
"""
import json
import os
import subprocess
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import MINUS, zahltext  # noqa: E402

x = sp.Symbol('x', real=True)
KEIME = (1, 2, 3)
JE_KEIM = 350


def intervalltext(menge):
    if menge == sp.S.Reals:
        return 'L = ℝ'
    if menge == sp.S.EmptySet:
        return 'L = { }'
    if menge.sup == sp.oo:
        return 'L = %s%s; ∞[' % (']' if menge.left_open else '[', zahltext(menge.inf))
    return 'L = ]−∞; %s%s' % (zahltext(menge.sup), '[' if menge.right_open else ']')


def pruefe(z):
    """The differences for one inequality, as texts."""
    fehler = []
    a, b, c, d = (sp.sympify(z[k]) for k in 'abcd')
    relation = {'<': sp.Lt, '≤': sp.Le, '>': sp.Gt, '≥': sp.Ge}[z['zeichen']]
    gilt = lambda wert: bool(relation(a * wert + b, c * wert + d))
    if a == c:
        menge = sp.S.Reals if gilt(0) else sp.S.EmptySet
    else:
        r = (d - b) / (a - c)
        assert a * r + b == c * r + d
        if gilt(r + 1):
            menge = sp.Interval(r, sp.oo, left_open=not gilt(r))
        else:
            assert gilt(r - 1)
            menge = sp.Interval(-sp.oo, r, right_open=not gilt(r))
    if a == c:
        art = 'alle' if menge == sp.S.Reals else 'keine'
    else:
        art = 'dreht' if a - c < 0 else 'bleibt'
    if z['art'] != art:
        fehler.append('kind %s, expected %s' % (z['art'], art))
    if z['L'] != intervalltext(menge) or z['antwort'] != z['L']:
        fehler.append('solution set %s, expected %s' % (z['L'], intervalltext(menge)))
    if art in ('alle', 'keine'):
        if z['strahl'] is not None:
            fehler.append('a number line for %s' % art)
    else:
        s = z['strahl']
        rechts = menge.sup == sp.oo
        grenze = menge.inf if rechts else menge.sup
        dabei = grenze in menge
        if s is None or sp.sympify(s['grenze']) != grenze or s['nachRechts'] != rechts or s['eingeschlossen'] != dabei:
            fehler.append('number line %s, expected bound %s, right %s, included %s' % (s, grenze, rechts, dabei))
    nenner = sp.ilcm(*[sp.Rational(v).q for v in (a, b, c, d)])
    if z['hauptnenner'] != nenner:
        fehler.append('common denominator %s, expected %s' % (z['hauptnenner'], nenner))
    dreht = any('dreht sich das Zeichen um' in s for s in z['schritte'])
    if dreht != (art == 'dreht'):
        fehler.append('the steps %s the turn of the sign' % ('name' if dreht else 'miss'))
    if not z['schritte'] or z['L'] not in z['schritte'][-1]:
        fehler.append('the last step does not give the solution set')
    return fehler


def verdorben(z):
    """The same inequality with one answer spoilt, each kind in turn."""
    kaputt = dict(z)
    if z['strahl'] is not None:
        s = dict(z['strahl'])
        s['eingeschlossen'] = not s['eingeschlossen']
        kaputt['strahl'] = s
    else:
        kaputt['L'] = 'L = ℝ' if z['L'] == 'L = { }' else 'L = { }'
    return kaputt


def main():
    programm = sys.argv[1]
    zeilen = []
    for keim in KEIME:
        ausgabe = subprocess.run([programm, str(keim), str(JE_KEIM)], check=True, capture_output=True, text=True).stdout
        zeilen += [json.loads(zeile) for zeile in ausgabe.splitlines()]
    if '--selbsttest' in sys.argv[2:]:
        for art in ('bleibt', 'dreht', 'alle', 'keine'):
            beispiel = next(z for z in zeilen if z['art'] == art)
            if not pruefe(verdorben(beispiel)):
                print('self-test: a spoilt answer of kind %s passed the check' % art)
                return 1
        print('self-test: every spoilt answer was found')
        return 0
    fehler = []
    zaehler = {}
    for z in zeilen:
        zaehler[z['herkunft']] = zaehler.get(z['herkunft'], 0) + 1
        zaehler[z['art']] = zaehler.get(z['art'], 0) + 1
        for f in pruefe(z):
            fehler.append('%s: %s' % (f, json.dumps(z, ensure_ascii=False)))
    for herkunft in ('leicht', 'mittel', 'schwer'):
        if zaehler.get(herkunft, 0) < 1000:
            fehler.append('only %d inequalities at level %s' % (zaehler.get(herkunft, 0), herkunft))
    for art in ('bleibt', 'dreht', 'alle', 'keine'):
        if zaehler.get(art, 0) < 100:
            fehler.append('only %d inequalities of kind %s' % (zaehler.get(art, 0), art))
    print('%d inequalities checked: %s' % (len(zeilen), ', '.join('%s %d' % kv for kv in sorted(zaehler.items()))))
    for f in fehler[:30]:
        print(f)
    return 1 if fehler else 0


if __name__ == '__main__':
    sys.exit(main())
