#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the biquadratic demonstration against SymPy.

Runs its example writer for several seeds and recomputes every example x⁴ + px² + q = 0: the solutions of
z² + pz + q = 0, the real solution set for x (exact roots such as ±√5 and ±√(3 + √2) included, in ascending order),
how many there are, and that the pupil's numbers give the same example back. Every count of solutions (none, two,
three, four) must appear often enough. Exits 1 listing the differences.

    cas_biquadratisch.py <path of murvantel_cas_biquadratisch> [--selbsttest]
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import ausdruck, beispiele, bruch, x, z  # noqa: E402

WOERTER = ['keine Lösung', 'eine Lösung', 'zwei Lösungen', 'drei Lösungen', 'vier Lösungen']


def pruefe(e):
    fehler = []
    p, q = (bruch(t) for t in e['zahlen'])
    if sp.expand(ausdruck(e['aufgabe'][len('Löse '):-len(' = 0.')]) - (x**4 + p * x**2 + q)) != 0:
        fehler.append('equation %s' % e['aufgabe'])
    # z: every value shown solves z² + pz + q = 0, and they are all the real solutions.
    z_soll = sorted(set(sp.Poly(z**2 + p * z + q, z).real_roots()), key=lambda r: float(r))
    z_ist = [ausdruck(t) for t in e['z']]
    if len(z_ist) != len(z_soll) or any(sp.expand(v**2 + p * v + q) != 0 for v in z_ist) \
            or any(abs(float(a) - float(b)) > 1e-9 for a, b in zip(z_ist, z_soll)):
        fehler.append('z: expected %s' % z_soll)
    # x: the same for x⁴ + px² + q = 0, in ascending order.
    x_soll = sorted(set(sp.Poly(x**4 + p * x**2 + q, x).real_roots()), key=lambda r: float(r))
    x_ist = [ausdruck(t) for t in e['x']]
    if len(x_ist) != len(x_soll) or any(sp.expand(v**4 + p * v**2 + q) != 0 for v in x_ist) \
            or any(abs(float(a) - float(b)) > 1e-9 for a, b in zip(x_ist, x_soll)):
        fehler.append('x: expected %s' % x_soll)
    menge = 'L = { }' if not e['x'] else 'L = {' + '; '.join(e['x']) + '}'
    if e['menge'] != menge or e['antwort'] != menge:
        fehler.append('solution set %s' % e['menge'])
    if not e['schritte'][-1].endswith(WOERTER[min(len(x_soll), 4)] + '.'):
        fehler.append('last step %s' % e['schritte'][-1])
    # A rational solution is written as a number, not as a root of a square.
    for t, v in zip(e['x'], x_ist):
        if v.is_rational and '√' in t:
            fehler.append('root of a square: %s' % t)
    if not e['ausZahlenGleich']:
        fehler.append('own numbers give another example')
    return fehler, len(x_soll)


def main():
    schreiber = sys.argv[1]
    if '--selbsttest' in sys.argv:
        for e in beispiele(schreiber, (1,), 50):
            if len(e['x']) == 4:
                break
        falsch = dict(e, x=e['x'][:3] + ['7'])
        falsch2 = dict(e, zahlen=[e['zahlen'][0], e['zahlen'][1] + '1'])
        if not pruefe(falsch)[0] or not pruefe(falsch2)[0]:
            print('self-test: a wrong answer went unnoticed')
            return 1
        print('self-test: wrong answers found')
        return 0
    anzahlen = {}
    alle = []
    for e in beispiele(schreiber, (1, 2, 3, 4, 5), 100):
        fehler, n = pruefe(e)
        anzahlen[n] = anzahlen.get(n, 0) + 1
        alle += ['%s: %s' % (f, e['zahlen']) for f in fehler]
    print('examples by number of solutions:', dict(sorted(anzahlen.items())))
    if sum(anzahlen.values()) < 1000 or any(anzahlen.get(n, 0) < 100 for n in (0, 2, 3, 4)):
        alle.append('too few examples of a kind')
    for f in alle[:30]:
        print(f)
    return 1 if alle else 0


if __name__ == '__main__':
    sys.exit(main())
