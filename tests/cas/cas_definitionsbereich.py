#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the tasks of the domain window against SymPy.

Runs the task writer (murvantel_cas_definitionsbereich) for several seeds and levels, reads each printed term as
SymPy reads a formula and lets SymPy find where the term is defined (continuous_domain): the excluded values of a
fraction term, the bound of a root term. It checks the worked solution (each equation of a factor solved gives a
zero of it; each inequality of the column has the domain as its solutions) and how each of a few typed answers must
be judged. Then it spoils a copy of the tasks and makes sure that the check finds the spoilt ones. Exits 1 listing
the differences.

    cas_definitionsbereich.py <path of murvantel_cas_definitionsbereich>
"""
import copy
import functools
import json
import os
import re
import subprocess
import sys

import sympy as sp
from sympy.calculus.util import continuous_domain

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demoausdruck import zahl  # noqa: E402

x = sp.Symbol('x', real=True)
KEIME = (1, 2, 3, 4)
# Tasks per seed and level: the kind of sums appears at "schwer" alone, one task in five.
ANZAHL = {'leicht': 400, 'mittel': 400, 'schwer': 1400}
ARTEN = ('linear', 'produkt', 'binomisch', 'ausklammern', 'summe', 'wurzel')


@functools.lru_cache(maxsize=None)
def formel(text):
    """A printed term or side of an equation: «(x + 1)/((x − 2)(x + 3))», «√(8 − 2x)», «x(2x + 6)»."""
    t = text.replace('\u2212', '-').replace('²', '**2').replace('√x', 'sqrt(x)').replace('√(', 'sqrt(')
    t = re.sub(r'(\d|\))\s*(x|\()', r'\1*\2', t)
    t = re.sub(r'x\s*\(', 'x*(', t)
    return sp.sympify(t, locals={'x': x, 'sqrt': sp.sqrt})


@functools.lru_cache(maxsize=None)
def definitionsbereich(term):
    """Where the term is defined: for a fraction term the set of excluded values (a frozenset), found from the
    denominator of the term brought to one fraction; for a root term the interval SymPy finds."""
    ausdruck = formel(term)
    if any(isinstance(a, sp.Pow) and a.exp == sp.Rational(1, 2) for a in sp.preorder_traversal(ausdruck)):
        return continuous_domain(ausdruck, x, sp.S.Reals)
    _, nenner = sp.fraction(sp.together(ausdruck))
    nullstellen = sp.roots(sp.Poly(nenner, x))
    if sum(nullstellen.values()) != sp.degree(nenner, x):
        raise ValueError('denominator without all its roots: %s' % nenner)
    return frozenset(r for r in nullstellen if r.is_real)


@functools.lru_cache(maxsize=None)
def loesungen(ungleichung):
    links, rechts = ungleichung.split('≥')
    return sp.solve_univariate_inequality(formel(links) >= formel(rechts), x, relational=False)


def menge_aus_bedingung(text):
    """The solution set of a typed bound («x ≥ 4», «4 <= x», «x>4»), or None."""
    t = text.replace(' ', '').replace('X', 'x')
    for von, nach in (('>=', '≥'), ('=>', '≥'), ('<=', '≤'), ('=<', '≤')):
        t = t.replace(von, nach)
    m = re.fullmatch(r'x([≥≤<>])(.+)', t)
    if m:
        zeichen, g = m.group(1), zahl(m.group(2))
    else:
        m = re.fullmatch(r'(.+)([≥≤<>])x', t)
        if not m:
            return None
        zeichen, g = {'≥': '≤', '≤': '≥', '<': '>', '>': '<'}[m.group(2)], zahl(m.group(1))
    if g is None:
        return None
    return {'≥': sp.Interval(g, sp.oo), '≤': sp.Interval(-sp.oo, g), '>': sp.Interval.open(g, sp.oo),
            '<': sp.Interval.open(-sp.oo, g)}[zeichen]


def zahlen_aus_liste(text):
    t = text.strip(' ')
    if t.startswith('{'):
        t = t[1:]
    if t.endswith('}'):
        t = t[:-1]
    werte = set()
    for teil in t.split(';'):
        teil = teil.strip(' ')
        for vorn in ('x≠', 'x ≠', 'x!=', 'x !='):
            if teil.startswith(vorn):
                teil = teil[len(vorn):].strip(' ')
                break
        if not teil:
            continue
        v = zahl(teil)
        if v is None:
            return None
        werte.add(v)
    return werte


def urteil(z, text, bereich):
    if text.strip(' ') == '':
        return 'unvollstaendig'
    if z['art'] == 'wurzel':
        menge = menge_aus_bedingung(text)
        if menge is None:
            return 'unlesbar'
        return 'richtig' if menge == bereich else 'falsch'
    werte = zahlen_aus_liste(text)
    if werte is None:
        return 'unlesbar'
    return 'richtig' if werte == bereich else 'falsch'


def pruefe(z, melde):
    bereich = definitionsbereich(z['term'])
    if z['term'] not in z['aufgabe']:
        melde('task text without its term')
    if z['art'] == 'wurzel':
        zeichen, g = z['schranke']
        g = zahl(g)
        erwartet = sp.Interval(g, sp.oo) if zeichen == '>=' else sp.Interval(-sp.oo, g)
        if bereich != erwartet:
            melde('bound %s %s, SymPy %s' % (zeichen, g, bereich))
        # Every line of the column that is an inequality has the domain as its solutions.
        for s in z['schritte'][1:]:
            ungleichung = s.split('|')[0].strip()
            if '≥' in ungleichung and loesungen(ungleichung) != bereich:
                melde('step «%s» does not give the domain' % s)
        letzte = z['schritte'][-1]
        if menge_aus_bedingung(letzte.replace('\u2212', '-')) != bereich:
            melde('last step is not the bound')
        antwort = re.fullmatch(r'D = \{ x ∈ ℝ \| (.+) \}', z['antwort'])
        if not antwort or menge_aus_bedingung(antwort.group(1).replace('\u2212', '-')) != bereich:
            melde('answer line')
    else:
        werte = [zahl(w) for w in z['ausgeschlossen']]
        if werte != sorted(set(werte)) or not werte:
            melde('excluded values not increasing')
        if set(werte) != bereich:
            melde('excluded %s, SymPy %s' % (werte, sorted(bereich)))
        # Each solved factor: its zero makes the factor 0.
        for s in z['schritte']:
            if ' = 0, also ' in s or re.fullmatch(r'x = 0', s):
                teile = [t.strip() for t in s.split(', also ')]
                faktor = formel(teile[0].split('=')[0])
                wert = zahl(teile[-1].split('=')[1].replace('\u2212', '-'))
                if wert is None or faktor.subs(x, wert) != 0 or wert not in werte:
                    melde('step «%s»' % s)
        if z['antwort'] != 'D = ℝ \\ {%s}' % '; '.join(w.replace('-', '\u2212') for w in z['ausgeschlossen']):
            melde('answer line')
        if z['eingaben'][0][1] != '; '.join(z['ausgeschlossen']):
            melde('worked solution\'s input')
        if z['schritte'][-1] != z['antwort']:
            melde('last step is not the answer')
    if len(z['eingaben']) != 1 or z['eingaben'][0][2] != 'richtig':
        melde('worked solution\'s input is not judged right')
    if urteil(z, z['eingaben'][0][1], bereich) != 'richtig':
        melde('worked solution\'s input does not give the domain')
    for text, ergebnis in z['proben']:
        soll = urteil(z, text, bereich)
        if soll != ergebnis:
            melde('«%s» judged %s, should be %s' % (text, ergebnis, soll))


def pruefe_alle(zeilen):
    fehler = []
    for z in zeilen:
        pruefe(z, lambda was, z=z: fehler.append('%s: %s' % (was, json.dumps(z, ensure_ascii=False))))
    return fehler


def verdorben(zeilen):
    """Spoilt copies, each of which the check must find."""
    kopien = []
    for art in ARTEN:
        z = next(z for z in zeilen if z['art'] == art)
        a = copy.deepcopy(z)
        if art == 'wurzel':
            a['schranke'][0] = '<=' if a['schranke'][0] == '>=' else '>='
        else:
            a['ausgeschlossen'] = a['ausgeschlossen'][1:] or ['100']
        b = copy.deepcopy(z)
        b['proben'][0][1] = 'falsch'
        c = copy.deepcopy(z)
        c['term'] = c['term'].replace('x', '(x + 1)', 1)
        c['aufgabe'] = c['aufgabe'] + c['term']
        kopien += [a, b, c]
    return kopien


def main():
    schreiber = sys.argv[1]
    zeilen = []
    for keim in KEIME:
        for stufe, anzahl in ANZAHL.items():
            aus = subprocess.run([schreiber, str(keim), str(anzahl), stufe], check=True, capture_output=True,
                                 text=True).stdout
            zeilen += [json.loads(l) for l in aus.splitlines() if l.strip()]
    arten = {}
    for z in zeilen:
        arten[z['art']] = arten.get(z['art'], 0) + 1
    fehler = pruefe_alle(zeilen)
    for art in ARTEN:
        if arten.get(art, 0) < 1000:
            fehler.append('only %d tasks of kind %s' % (arten.get(art, 0), art))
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
