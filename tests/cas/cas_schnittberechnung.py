#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the line-intersection demonstration against SymPy.

Runs its example writer for several seeds and recomputes every example: where f: y = m₁x + c₁ and g: y = m₂x + c₂
meet (a point, none, or the same line), that each equation of the steps follows from the one before by the operation
written after it ("| + 2x", "| : 3"), that inserting x gives y in f and again in g, and that the pupil's numbers give
the same example back. Exits 1 listing the differences.

    cas_schnittberechnung.py <path of murvantel_cas_schnittberechnung> [--selbsttest]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import ausdruck, beispiele, bruch, gleich, x  # noqa: E402


def gleichung(text):
    links, rechts = text.split('|')[0].split('=')
    return ausdruck(links), ausdruck(rechts)


def pruefe(e):
    fehler = []
    m1, c1, m2, c2 = (bruch(t) for t in e['zahlen'])
    y = sp.Symbol('y')
    loesung = sp.solve([y - m1 * x - c1, y - m2 * x - c2], [x, y], dict=True)
    schritte = e['schritte']
    if m1 != m2:
        sx, sy = loesung[0][x], loesung[0][y]
        if e['lage'] != 'schnittpunkt' or e['s'] != [str(sx), str(sy)]:
            fehler.append('point: expected (%s, %s)' % (sx, sy))
        if ausdruck(e['ergebnis'].replace('S(', '').replace(')', '').split('|')[0]) != sx:
            fehler.append('result line')
        if ('S(%s | %s)' % (sx, sy)).replace('-', '\u2212') != e['ergebnis']:
            fehler.append('result text %s' % e['ergebnis'])
    else:
        soll = 'identisch' if c1 == c2 else 'parallel'
        if e['lage'] != soll or loesung and soll == 'parallel':
            fehler.append('position: expected %s' % soll)
    # The equations, each from the one before by the operation after "|".
    gleichungen = [s for s in schritte[1:] if '=' in s and 'einsetzen' not in s and 'Probe' not in s
                   and 'Schnittpunkt ist' not in s and 'falsch' not in s and 'stimmt' not in s]
    erste = gleichung(gleichungen[0])
    if not (gleich(erste[0], m1 * x + c1) and gleich(erste[1], m2 * x + c2)):
        fehler.append('first equation %s' % gleichungen[0])
    for vorher, nachher in zip(gleichungen, gleichungen[1:]):
        links, rechts = gleichung(vorher)
        op = vorher.split('|')[1].strip() if '|' in vorher else None
        if op is None:
            fehler.append('no operation after %s' % vorher)
            continue
        zeichen, term = op[0], ausdruck(op[1:])
        if zeichen == '+':
            links, rechts = links + term, rechts + term
        elif zeichen == '\u2212':
            links, rechts = links - term, rechts - term
        elif zeichen == ':':
            links, rechts = links / term, rechts / term
        else:
            fehler.append('operation %s' % op)
        n_links, n_rechts = gleichung(nachher)
        if not (gleich(links, n_links) and gleich(rechts, n_rechts)):
            fehler.append('%s does not give %s' % (vorher, nachher))
    if m1 != m2:
        if gleichungen[-1].replace('\u2212', '-') != 'x = %s' % sx:
            fehler.append('last equation %s' % gleichungen[-1])
        for s, m, c in ((next(s for s in schritte if 'einsetzen' in s), m1, c1),
                        (next(s for s in schritte if s.startswith('Probe')), m2, c2)):
            teile = s.split(':', 1)[1].replace('– dasselbe y.', '').split('=')
            if not (ausdruck(teile[1]) == m * sx + c == ausdruck(teile[2]) == sy):
                fehler.append('inserting: %s' % s)
    else:
        letzte = gleichungen[-1]
        links, rechts = gleichung(letzte)
        if letzte not in schritte[-1] or (links == rechts) != (c1 == c2) or links.free_symbols:
            fehler.append('last step %s' % schritte[-1])
    if not e['ausZahlenGleich']:
        fehler.append('own numbers give another example')
    return fehler


def main():
    schreiber = sys.argv[1]
    arten = {}
    alle = []
    for e in beispiele(schreiber, (1, 2, 3, 4, 5, 6), 120):
        arten[e['lage']] = arten.get(e['lage'], 0) + 1
        for f in pruefe(e):
            alle.append('%s: %s' % (f, e['zahlen']))
    if '--selbsttest' in sys.argv:
        # A wrong point and a wrong step must be found.
        e = next(beispiele(schreiber, (1,), 50))
        for e in beispiele(schreiber, (1,), 50):
            if e['lage'] == 'schnittpunkt':
                break
        falsch = dict(e, ergebnis=e['ergebnis'].replace('S(', 'S(1 + '))
        falsch2 = dict(e, schritte=[s.replace('= ', '= 1 + ', 1) if '|' in s else s for s in e['schritte']])
        if not pruefe(falsch) or not pruefe(falsch2):
            print('self-test: a wrong answer went unnoticed')
            return 1
        print('self-test: wrong answers found')
        return 0
    for art in ('schnittpunkt', 'parallel', 'identisch'):
        if arten.get(art, 0) < (1000 if art == 'schnittpunkt' else 200):
            alle.append('too few examples of %s: %d' % (art, arten.get(art, 0)))
    print('examples:', arten)
    for f in alle[:30]:
        print(f)
    return 1 if alle else 0


if __name__ == '__main__':
    sys.exit(main())
