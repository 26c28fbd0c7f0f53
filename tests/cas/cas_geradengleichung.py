#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the line-equation tasks against SymPy.

Runs the task writer (murvantel_cas_geradengleichung) for several seeds and recomputes with SymPy's exact arithmetic
what every task must be: the line through the two points (its slope m and intercept c), the ranges of each level,
every slope text the check takes (the reduced m and Δy/Δx of any two grid points of the drawing on the line, or of P
and Q), the worked solution's intermediate values and answer line, and the verdicts. Before that it checks itself:
a task with a wrong m, c, slope form or answer line must be reported. Exits 1 listing the differences.

    cas_geradengleichung.py <path of murvantel_cas_geradengleichung> [tasks per level and seed]
    cas_geradengleichung.py --selbsttest <path …>     only the check of the checker
"""
import json
import re
import subprocess
import sys

import sympy as sp

x = sp.Symbol('x')


def bruchtext(r):
    r = sp.Rational(r)
    return str(r.p) if r.q == 1 else '%d/%d' % (r.p, r.q)


def schritt(r):
    """A number as the worked solution writes it: a real minus sign."""
    return bruchtext(r).replace('-', '\u2212')


def zahl(text):
    return sp.Rational(text)


def term(text):
    """The right side of «y = 5/4 x − 3, also …» as a SymPy expression."""
    t = text.split('=', 1)[1].split(',', 1)[0].replace('\u2212', '-').strip()
    return sp.sympify(re.sub(r'(\d)\s*x', r'\1*x', t), rational=True)


def pruefe(z):
    f = []
    p = [zahl(v) for v in z['p']]
    q = [zahl(v) for v in z['q']]
    if p[0] == q[0]:
        return ['vertical line']
    m = (q[1] - p[1]) / (q[0] - p[0])
    c = p[1] - m * p[0]
    if z['m'] != bruchtext(m):
        f.append('m %s, SymPy %s' % (z['m'], bruchtext(m)))
    if z['c'] != bruchtext(c):
        f.append('c %s, SymPy %s' % (z['c'], bruchtext(c)))
    links, rechts = (p, q) if p[0] < q[0] else (q, p)
    dx, dy = rechts[0] - links[0], rechts[1] - links[1]
    if zahl(z['dx']) != dx or zahl(z['dy']) != dy:
        f.append('Δx, Δy')
    if zahl(z['produktLinks']) != m * links[0]:
        f.append('m·x of the left point')
    if zahl(z['probeRechts']) != rechts[1]:
        f.append('check with the right point')

    # The slope texts the check takes, recomputed.
    rand = z['rand']
    formen = {bruchtext(m)}
    if z['art'] == 'gitterpunkte':
        punkte = [(gx, m * gx + c) for gx in range(-rand, rand + 1)]
        punkte = [(gx, gy) for gx, gy in punkte if gy.q == 1 and abs(gy) <= rand]
        for i in range(len(punkte)):
            for j in range(i + 1, len(punkte)):
                a, b = int(punkte[j][1] - punkte[i][1]), punkte[j][0] - punkte[i][0]
                formen.add(('-' if a < 0 else '') + '%d/%d' % (abs(a), b))
    elif dx.q == 1 and dy.q == 1:
        formen.add(('-' if dy < 0 else '') + '%d/%d' % (abs(dy), dx))
    if set(z['formen']) != formen or len(z['formen']) != len(formen):
        f.append('slope forms %s, SymPy %s' % (sorted(z['formen']), sorted(formen)))

    # The levels.
    stufe = z['stufe']
    ganz = all(v.q == 1 for v in p + q)
    if stufe == 'leicht':
        if not (z['art'] == 'gitterpunkte' and ganz and max(abs(v) for v in p + q) <= 4 and m.q == 1
                and abs(m) <= 3 and c.q == 1 and abs(c) <= 3 and dx >= 2 and (m, c) != (0, 0)):
            f.append('not a leicht task')
    elif stufe == 'mittel':
        if not (z['art'] == 'gitterpunkte' and ganz and max(abs(v) for v in p + q) <= 5 and m.q in (2, 3, 4)
                and abs(m) <= sp.Rational(5, 2) and abs(c) <= 8):
            f.append('not a mittel task')
    else:
        if not (z['art'] == 'koordinaten' and max(abs(v) for v in p + q) <= 12 and p[0].q <= 2 and q[0].q <= 2
                and p[1].q <= 4 and q[1].q <= 4 and m.q <= 5 and abs(m.p) <= 8 and c.q <= 4 and abs(c) <= 8
                and not (ganz and max(abs(v) for v in p + q) <= 5)):
            f.append('not a schwer task')
    if z['art'] == 'gitterpunkte' and p[0] > q[0]:
        f.append('P is not the left point')

    # The worked solution.
    if sp.expand(term(z['antwort']) - (m * x + c)) != 0:
        f.append('answer line %s' % z['antwort'])
    if z['eingaben'] != [bruchtext(m), bruchtext(c)]:
        f.append('boxes of the worked solution %s' % z['eingaben'])
    s = z['schritte']
    if '= %s nach rechts' % schritt(dx) not in s[0] or ' = %s' % schritt(dy) not in s[0]:
        f.append('step Δx, Δy: %s' % s[0])
    if not re.search(r'= %s[. ]' % re.escape(schritt(m)), s[1]):
        f.append('step m: %s' % s[1])
    if ('= %s.' % schritt(c)) not in s[2]:
        f.append('step c: %s' % s[2])
    if not s[3].endswith('= %s, stimmt.' % schritt(rechts[1])):
        f.append('step check: %s' % s[3])
    if not s[-1].endswith('m = %s, c = %s.' % (bruchtext(m), bruchtext(c))):
        f.append('last step: %s' % s[-1])
    if z['urteilRichtig'] != 'Das Ergebnis ist richtig' or z['urteilFalsch'] != 'm ist falsch, c ist richtig.':
        f.append('verdicts')
    return f


def zeilen(schreiber, keim, anzahl):
    aus = subprocess.run([schreiber, str(keim), str(anzahl)], capture_output=True, text=True, check=True).stdout
    return [json.loads(z) for z in aus.splitlines() if z.strip()]


def selbsttest(schreiber):
    """Wrong answers must be found: each change of a right task is reported."""
    beispiele = zeilen(schreiber, 99, 3)
    verfehlt = []
    for z in beispiele:
        if pruefe(z):
            verfehlt.append('a right task reported: %s' % pruefe(z))
        m = zahl(z['m'])
        aenderungen = {
            'm': dict(z, m=bruchtext(m + 1)),
            'c': dict(z, c=bruchtext(zahl(z['c']) - sp.Rational(1, 2))),
            'slope form': dict(z, formen=z['formen'] + ['%d/%d' % (m.p * 7 + 1, m.q * 7)]),
            'missing slope form': dict(z, formen=z['formen'][:-1]) if len(z['formen']) > 1 else dict(z, formen=[]),
            'answer': dict(z, antwort=z['antwort'].replace('=', '= 1 +', 1)),
            'check': dict(z, probeRechts=bruchtext(zahl(z['probeRechts']) + 1)),
            'level': dict(z, stufe='leicht' if z['stufe'] == 'schwer' else 'schwer'),
        }
        for was, falsch in aenderungen.items():
            if not pruefe(falsch):
                verfehlt.append('a wrong %s passed: %s' % (was, json.dumps(falsch, ensure_ascii=False)))
    return verfehlt


def main():
    args = sys.argv[1:]
    nur_selbst = args and args[0] == '--selbsttest'
    if nur_selbst:
        args = args[1:]
    schreiber = args[0]
    verfehlt = selbsttest(schreiber)
    if verfehlt:
        print('the checker itself is broken:\n' + '\n'.join(verfehlt[:20]))
        return 1
    if nur_selbst:
        print('self-test: every wrong task was reported')
        return 0
    anzahl = int(args[1]) if len(args) > 1 else 400
    fehler, je_stufe = [], {}
    for keim in (1, 2, 3):
        for z in zeilen(schreiber, keim, anzahl):
            je_stufe[z['stufe']] = je_stufe.get(z['stufe'], 0) + 1
            for f in pruefe(z):
                fehler.append('%s: %s' % (f, json.dumps(z, ensure_ascii=False)))
    if min(je_stufe.values(), default=0) < 1000 or len(je_stufe) != 3:
        fehler.append('too few tasks per level: %s' % je_stufe)
    if fehler:
        print('%d differences:\n%s' % (len(fehler), '\n'.join(fehler[:30])))
        return 1
    print('tasks per level %s: all agree with SymPy' % je_stufe)
    return 0


if __name__ == '__main__':
    sys.exit(main())
