#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the fractional equation demonstration against SymPy.

Runs the writer (murvantel_cas_bruchgleichung) for several seeds and recomputes every equation
u/(x − c) + a/(x + c) = b/(x² − c²) with SymPy: the excluded values (the zeros of the denominators), the equation after
multiplying by the common denominator, its real roots (the candidates), which of them are excluded, and the solution
set — the latter another way than the program, from the equation with its common factors cancelled. Exits 1 listing
the differences.

    cas_bruchgleichung.py <path of murvantel_cas_bruchgleichung> [--selbsttest]

--selbsttest spoils answers on purpose (a rejected candidate kept, a wrong solution set, a wrong domain) and passes
only when the check finds each of them.
"""
import json
import os
import re
import subprocess
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import MINUS, zahltext  # noqa: E402

x = sp.Symbol('x')
KEIME = (1, 2, 3)
JE_KEIM = 350


def werte(text):
    """The numbers of a set as the program writes them: «−2; 5/2 − 3/2·√5» → SymPy numbers."""
    t = text.replace(MINUS, '-').replace('·', '*')
    t = re.sub(r'(\d)√', r'\1*√', t)
    t = re.sub(r'√(\d+)', r'sqrt(\1)', t)
    return [sp.sympify(teil) for teil in t.split(';') if teil.strip()]


def gleich(p, q):
    # Numbers r + s·√t: expanding decides equality exactly.
    return sp.expand(p - q) == 0


def pruefe(z):
    fehler = []
    k, n = (sp.sympify(v) for v in z['u'])
    c, a, b = (sp.sympify(z[v]) for v in 'cab')
    u = k * x + n
    links, rechts = u / (x - c) + a / (x + c), b / (x ** 2 - c ** 2)
    # The excluded values: the zeros of every denominator.
    aus = sorted(set(sp.roots(sp.Poly((x - c) * (x + c) * (x ** 2 - c ** 2), x))))
    if [sp.sympify(v) for v in z['ausgeschlossen']] != aus:
        fehler.append('excluded values, expected %s' % aus)
    if z['D'] != 'D = ℝ \\ {%s}' % '; '.join(zahltext(v) for v in aus):
        fehler.append('domain %s' % z['D'])
    # Multiplied by the common denominator: every fraction's numerator times the factors its denominator lacks.
    nenner = sp.Poly(x ** 2 - c ** 2, x)
    malPoly = sp.Poly(u, x) * sp.Poly(x + c, x) + sp.Poly(a, x) * sp.Poly(x - c, x) - sp.Poly(b, x)
    mal = malPoly.as_expr()
    koeff = [malPoly.as_expr().coeff(x, i) for i in range(3)]
    if [sp.sympify(v) for v in z['vereinfacht']] != koeff:
        fehler.append('after multiplying, expected %s' % koeff)
    # The candidates: the real roots of that polynomial.
    if malPoly.is_zero:
        kandidaten = []
    else:
        kandidaten = sorted((r for r in sp.roots(malPoly) if r.is_real), key=lambda r: float(r))
    programm = [sp.sympify(k['x']) for k in z['kandidaten']]
    if len(programm) != len(kandidaten) or not all(gleich(p, q) for p, q in zip(programm, kandidaten)):
        fehler.append('candidates, expected %s' % kandidaten)
    for k, r in zip(z['kandidaten'], kandidaten):
        ausgeschlossen = any(gleich(r, v) for v in aus)
        if k['loesung'] == ausgeschlossen:
            fehler.append('candidate %s %s' % (k['text'], 'kept though excluded' if k['loesung'] else 'thrown out'))
    # The solution set another way: the fraction (numerator over x² − c²) reduced by the common factor of numerator
    # and denominator, the reduced numerator's real roots but the excluded values.
    if malPoly.is_zero:
        loesungen = None
    else:
        zaehler = sp.div(malPoly, sp.gcd(malPoly, nenner))[0]
        loesungen = [r for r in sp.roots(zaehler) if r.is_real and not any(gleich(r, v) for v in aus)]
    art = 'alle' if mal == 0 else 'widerspruch' if sp.degree(mal, x) == 0 else 'kandidaten'
    if z['art'] != art:
        fehler.append('kind %s, expected %s' % (z['art'], art))
    if art == 'alle':
        if z['L'] != 'L = ℝ \\ {%s}' % '; '.join(zahltext(v) for v in aus):
            fehler.append('solution set %s, expected every number but %s' % (z['L'], aus))
    else:
        treffer = re.fullmatch(r'L = \{(.*)\}', z['L'])
        gefunden = werte(treffer.group(1)) if treffer else None
        if gefunden is None or len(gefunden) != len(loesungen) or \
                not all(any(gleich(g, l) for l in loesungen) for g in gefunden):
            fehler.append('solution set %s, expected %s' % (z['L'], loesungen))
        # Each solution makes the original equation true.
        for l in loesungen:
            if abs(sp.N((links - rechts).subs(x, l), 40)) > sp.Float('1e-25'):
                fehler.append('SymPy: %s does not solve the equation' % l)
    if z['antwort'] != z['L'] or z['schritte'][-1] != z['L']:
        fehler.append('the worked solution does not end in the solution set')
    return fehler


def main():
    programm = sys.argv[1]
    zeilen = []
    for keim in KEIME:
        ausgabe = subprocess.run([programm, str(keim), str(JE_KEIM)], check=True, capture_output=True, text=True).stdout
        zeilen += [json.loads(zeile) for zeile in ausgabe.splitlines()]
    if '--selbsttest' in sys.argv[2:]:
        proben = []
        z = dict(next(z for z in zeilen if any(not k['loesung'] for k in z['kandidaten'])))
        z['kandidaten'] = [dict(k, loesung=True) for k in z['kandidaten']]
        proben.append(('a rejected candidate kept', z))
        z = dict(next(z for z in zeilen if z['L'] != 'L = { }'))
        z['L'] = z['antwort'] = 'L = { }'
        proben.append(('a wrong solution set', z))
        z = dict(zeilen[0])
        z['D'] = 'D = ℝ'
        proben.append(('a wrong domain', z))
        for was, z in proben:
            if not pruefe(z):
                print('self-test: %s passed the check' % was)
                return 1
        print('self-test: every spoilt answer was found')
        return 0
    fehler = []
    zaehler = {}
    for z in zeilen:
        arten = [z['herkunft'], z['art']]
        if any(not k['loesung'] for k in z['kandidaten']):
            arten.append('verworfen')
        if z['L'] == 'L = { }':
            arten.append('leer')
        if any(z['vereinfacht'][2] != 'Rational(0,1)' for _ in [0]):
            arten.append('quadratisch')
        for art in arten:
            zaehler[art] = zaehler.get(art, 0) + 1
        for f in pruefe(z):
            fehler.append('%s: %s' % (f, json.dumps(z, ensure_ascii=False)))
    for herkunft in ('leicht', 'mittel', 'schwer'):
        if zaehler.get(herkunft, 0) < 1000:
            fehler.append('only %d equations at level %s' % (zaehler.get(herkunft, 0), herkunft))
    for art in ('verworfen', 'leer', 'quadratisch', 'widerspruch', 'alle'):
        if zaehler.get(art, 0) < 30:
            fehler.append('only %d equations of kind %s' % (zaehler.get(art, 0), art))
    print('%d equations checked: %s' % (len(zeilen), ', '.join('%s %d' % kv for kv in sorted(zaehler.items()))))
    for f in fehler[:30]:
        print(f)
    return 1 if fehler else 0


if __name__ == '__main__':
    sys.exit(main())
