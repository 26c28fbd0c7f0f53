#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the radical equation demonstration against SymPy.

Runs the writer (murvantel_cas_wurzelgleichung) for several seeds and recomputes every equation √(x + a) + b = m·x + c
with SymPy: the candidates (the real roots of the squared equation x + a = (m·x + c − b)²), for each whether it solves
the ORIGINAL equation (put in and evaluated to 40 digits), and the solution set. Every fifth equation is also solved
by SymPy's own solve, which checks its solutions itself. Exits 1 listing the differences.

    cas_wurzelgleichung.py <path of murvantel_cas_wurzelgleichung> [--selbsttest]

--selbsttest spoils answers on purpose (an extraneous candidate kept, a solution thrown out, a wrong solution set) and
passes only when the check finds each of them.
"""
import json
import re
import subprocess
import sys

import sympy as sp

x = sp.Symbol('x')
KEIME = (1, 2, 3)
JE_KEIM = 350
MINUS = '\u2212'


def werte(text):
    t = text.replace(MINUS, '-').replace('·', '*')
    t = re.sub(r'(\d)√', r'\1*√', t)
    t = re.sub(r'√(\d+)', r'sqrt(\1)', t)
    return [sp.sympify(teil) for teil in t.split(';') if teil.strip()]


def gleich(p, q):
    return sp.expand(p - q) == 0


def pruefe(z, mitSolve=False):
    fehler = []
    a, b, m, c = (sp.sympify(z[v]) for v in 'abmc')
    gleichung = sp.sqrt(x + a) + b - (m * x + c)
    quadriert = sp.Poly(x + a, x) - sp.Poly(m * x + c - b, x) ** 2
    kandidaten = sorted((r for r in sp.roots(quadriert) if r.is_real), key=lambda r: float(r))
    programm = [sp.sympify(k['x']) for k in z['kandidaten']]
    if len(programm) != len(kandidaten) or not all(gleich(p, q) for p, q in zip(programm, kandidaten)):
        fehler.append('candidates, expected %s' % kandidaten)
    loesungen = []
    for k, r in zip(z['kandidaten'], kandidaten):
        wert = sp.N(gleichung.subs(x, r), 40)
        loest = bool(sp.N(r + a, 40) >= 0) and abs(wert) < sp.Float('1e-25')
        if loest:
            loesungen.append(r)
        if k['loesung'] != loest:
            fehler.append('candidate %s %s' % (k['text'], 'kept though it fails' if k['loesung'] else 'thrown out'))
    treffer = re.fullmatch(r'L = \{(.*)\}', z['L'])
    gefunden = werte(treffer.group(1)) if treffer else None
    if gefunden is None or len(gefunden) != len(loesungen) or \
            not all(any(gleich(g, l) for l in loesungen) for g in gefunden):
        fehler.append('solution set %s, expected %s' % (z['L'], loesungen))
    if mitSolve:
        reell = sp.Symbol('x', real=True)
        sympy = sp.solve(gleichung.subs(x, reell), reell)
        if len(sympy) != len(loesungen) or not all(any(gleich(s, l) for l in loesungen) for s in sympy):
            fehler.append('SymPy solve finds %s' % sympy)
    if z['antwort'] != z['L'] or not z['schritte'][-1].endswith(z['L']):
        fehler.append('the worked solution does not end in the solution set')
    verworfen = [k for k in z['kandidaten'] if not k['loesung']]
    if any('keine Lösung, sie ist erst beim Quadrieren dazugekommen' in s for s in z['schritte']) != bool(verworfen):
        fehler.append('the steps and the thrown-out candidates disagree')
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
        proben.append(('an extraneous candidate kept', z))
        z = dict(next(z for z in zeilen if any(k['loesung'] for k in z['kandidaten'])))
        z['kandidaten'] = [dict(k, loesung=False) for k in z['kandidaten']]
        proben.append(('a solution thrown out', z))
        z = dict(next(z for z in zeilen if z['L'] != 'L = { }'))
        z['L'] = z['antwort'] = 'L = { }'
        proben.append(('a wrong solution set', z))
        for was, z in proben:
            if not pruefe(z, True):
                print('self-test: %s passed the check' % was)
                return 1
        print('self-test: every spoilt answer was found')
        return 0
    fehler = []
    zaehler = {}
    for i, z in enumerate(zeilen):
        arten = [z['herkunft']]
        if any(not k['loesung'] for k in z['kandidaten']):
            arten.append('verworfen')
        if z['L'] == 'L = { }':
            arten.append('leer')
        if z['m'] == 'Rational(0,1)':
            arten.append('linear')
        if not z['kandidaten']:
            arten.append('ohneKandidaten')
        if any(not sp.sympify(k['x']).is_rational for k in z['kandidaten']):
            arten.append('irrational')
        for art in arten:
            zaehler[art] = zaehler.get(art, 0) + 1
        for f in pruefe(z, i % 5 == 0):
            fehler.append('%s: %s' % (f, json.dumps(z, ensure_ascii=False)))
    for herkunft in ('leicht', 'mittel', 'schwer'):
        if zaehler.get(herkunft, 0) < 1000:
            fehler.append('only %d equations at level %s' % (zaehler.get(herkunft, 0), herkunft))
    for art in ('verworfen', 'leer', 'linear', 'ohneKandidaten', 'irrational'):
        if zaehler.get(art, 0) < 30:
            fehler.append('only %d equations of kind %s' % (zaehler.get(art, 0), art))
    print('%d equations checked: %s' % (len(zeilen), ', '.join('%s %d' % kv for kv in sorted(zaehler.items()))))
    for f in fehler[:30]:
        print(f)
    return 1 if fehler else 0


if __name__ == '__main__':
    sys.exit(main())
