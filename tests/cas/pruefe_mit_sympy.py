#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's tasks and expected answers against SymPy.

Runs the task writer (murvantel_aufgaben) for several seeds and recomputes, with SymPy's exact arithmetic, what every
task's answers must be: the expanded parabola from its vertex read off the drawn axes, slopes, intercepts and
intersection points of lines through grid points, the solutions of the quadratic equations, the value tables, and the
sides and angles of the right triangles. Exits 1 with the first differences when any answer is wrong.

    pruefe_mit_sympy.py <path of murvantel_aufgaben> [tasks per kind and seed]
"""
import json
import re
import subprocess
import sys

import sympy as sp

x = sp.Symbol('x')
fehler = []


def melde(zeile, was):
    fehler.append('%s: %s' % (was, json.dumps(zeile, ensure_ascii=False)))


def bruchtext(r):
    """A reduced fraction or whole number: «-3/4», «3»."""
    r = sp.Rational(r)
    return str(r.p) if r.q == 1 else '%d/%d' % (r.p, r.q)


def gemischt(r):
    """The mixed form: «-5_1/2», «1/3», «3»."""
    r = sp.Rational(r)
    if r.q == 1:
        return str(r.p)
    vorzeichen = '-' if r < 0 else ''
    b = abs(r)
    ganz = b.p // b.q
    echt = '%d/%d' % (b.p - ganz * b.q, b.q)
    return vorzeichen + (echt if ganz == 0 else '%d_%s' % (ganz, echt))


def gerundet(r, teile):
    """Nearest whole number to r·teile, halves to the even neighbour."""
    v = sp.sympify(r) * teile
    unten = sp.floor(v)
    rest = v - unten
    if rest > sp.Rational(1, 2) or (rest == sp.Rational(1, 2) and unten % 2 != 0):
        unten += 1
    return int(unten)


def koordinate(r):
    r = sp.Rational(r)
    if r.q == 1:
        return str(r.p)
    if abs(r) < sp.Rational(1, 10000):
        return '0'
    k = gerundet(r, 100)
    text = ('-' if k < 0 else '') + '%d,%02d' % (abs(k) // 100, abs(k) % 100)
    return text.rjust(5)


def vertex(zeile):
    # The graph's vertex is drawn at pixel (170, 170); the axes cross where the task put them, 30 pixels a unit.
    kx, ky = zeile['achsenkreuz']
    return sp.Rational(170 - kx, 30), sp.Rational(ky - 170, 30)


def funktionstext(text):
    """The function of a worked solution's answer line: «f(x) = −1/2·x² + 3x − 11/2», «f(x) = −(x + 2)^(−2) − 3»."""
    t = text.split('=', 1)[1].replace('\u2212', '-').replace('·', '*').replace('²', '**2').replace('³', '**3')
    t = t.replace('^½', '**(1/2)').replace('^', '**')
    t = re.sub(r'(\d)\s*([x(])', r'\1*\2', t)
    return sp.sympify(t, rational=True)


def parabel(z):
    d, e = vertex(z)
    a = sp.Rational(z['streckung'][0], z['streckung'][1]) if z['allgemein'] else sp.Integer(1)
    if z['gespiegelt']:
        a = -a
    poly = sp.Poly(sp.expand(a * (x - d) ** 2 + e), x)
    A, B, C = [poly.coeff_monomial(x ** k) for k in (2, 1, 0)]
    s = z['erwartet']
    if z['allgemein']:
        soll = [bruchtext(A), gemischt(B), gemischt(C), '']
    else:
        soll = ['' if A == 1 else '-', str(B), str(C), '']
    if s != soll:
        melde(z, 'parabola: expected %s' % soll)
    # The worked solution ends in the vertex form expanded: the same polynomial.
    if sp.expand(funktionstext(z['loesung']) - (a * (x - d) ** 2 + e)) != 0:
        melde(z, 'worked solution %s' % z['loesung'])


def potenz(z):
    d, e = vertex(z)
    typ, n = z['typ'], z['exponent']
    k = {1: sp.Integer(n), 2: sp.Integer(n), 3: sp.Rational(1, 2)}[typ]
    f = (-1 if z['gespiegelt'] else 1) * (x - d) ** k + e
    # The power form f(x) = s0 (x + s1)^s3 + s2 must be the same function.
    s = z['erwartet']
    zeichen = -1 if s[0] == '-' else 1
    hoch = sp.Rational(1, 2) if s[3] == '½' else sp.Integer(int(s[3]))
    g = zeichen * (x + sp.Integer(int(s[1]))) ** hoch + sp.Integer(int(s[2]))
    for probe in (d + 1, d + 2, d + sp.Rational(9, 4)):
        if sp.simplify(f.subs(x, probe) - g.subs(x, probe)) != 0:
            melde(z, 'power function differs at x = %s' % probe)
            return
    if s[0] not in ('', '-'):
        melde(z, 'power function: first box')
    loesung = funktionstext(z['loesung'])
    for probe in (d + 1, d + 2, d + sp.Rational(9, 4)):
        if sp.simplify(f.subs(x, probe) - loesung.subs(x, probe)) != 0:
            melde(z, 'worked solution %s differs at x = %s' % (z['loesung'], probe))
            return


def gerade_aus(p, q):
    return sp.Line(sp.Point(p[0], p[1]), sp.Point(q[0], q[1]))


def steigung_und_abschnitt(p, q):
    m = sp.Rational(q[1] - p[1], q[0] - p[0])
    return m, sp.Rational(p[1]) - m * p[0]


def steigungsformen(p, q):
    """Every slope text a line task accepts: the reduced m, its two points' unreduced rise over run, and Δy/Δx of any
    two grid points of the drawing (−5 to 5) on the line, read from left to right."""
    m, c = steigung_und_abschnitt(p, q)
    punkte = [(a, m * a + c) for a in range(-5, 6) if (m * a + c).is_integer and abs(m * a + c) <= 5]
    formen = {bruchtext(m), ('-' if m < 0 else '') + '%d/%d' % (abs(q[1] - p[1]), abs(q[0] - p[0]))}
    for i, (x1, y1) in enumerate(punkte):
        for x2, y2 in punkte[i + 1:]:
            if x2 > x1:
                formen.add(('-' if y2 < y1 else '') + '%d/%d' % (abs(y2 - y1), x2 - x1))
    for form in formen:
        zaehler, nenner = form.split('/') if '/' in form else (form, '1')
        assert sp.Rational(int(zaehler), int(nenner)) == m
    return formen


def geraden(z):
    """Accepted slope forms, no line on the x axis, and the worked solution's answer for both lines."""
    loesung = []
    for name in ('F', 'G'):
        p, q = z['f' if name == 'F' else 'g']
        if gerade_aus(p, q).equals(sp.Line(sp.Point(0, 0), sp.Point(1, 0))):
            melde(z, 'line %s lies on the x axis' % name)
        if set(z['formen' + name]) != steigungsformen(p, q) or len(z['formen' + name]) != len(set(z['formen' + name])):
            melde(z, 'slope forms of %s: expected %s' % (name, sorted(steigungsformen(p, q))))
        m, c = steigung_und_abschnitt(p, q)
        if z['steigung' + name] != bruchtext(m) or z['achsenabschnitt' + name] != bruchtext(c):
            melde(z, 'slope or intercept of %s' % name)
        loesung += [bruchtext(m), bruchtext(c)]
    f, g = gerade_aus(*z['f']), gerade_aus(*z['g'])
    if not f.is_parallel(g):
        s = f.intersection(g)[0]
        loesung += [koordinate(s.x).strip(), koordinate(s.y).strip()]
    if z['loesung'] != loesung:
        melde(z, 'worked solution: expected %s' % loesung)


def schnitt(z):
    geraden(z)
    (p, q), (p1, q1) = z['f'], z['g']
    m, c = steigung_und_abschnitt(p, q)
    if z['steigungF'] != bruchtext(m) or z['achsenabschnittF'] != bruchtext(c):
        melde(z, 'slope or intercept of f: %s, %s' % (bruchtext(m), bruchtext(c)))
    zaehler, nenner = z['ungekuerztF'].split('/')
    if sp.Rational(int(zaehler), int(nenner)) != m or int(nenner) != abs(q[0] - p[0]):
        melde(z, 'unreduced slope of f')
    f, g = gerade_aus(p, q), gerade_aus(p1, q1)
    schnitte = f.intersection(g)
    if f.is_parallel(g):
        soll = 'Die Geraden sind identisch.' if schnitte else \
            'Die Geraden sind parallel, es gibt keinen Schnittpunkt.'
    else:
        s = schnitte[0]
        soll = 'S(' + koordinate(s.x) + '\u00a6' + koordinate(s.y) + ')'
    if z['schnittpunkt'] != soll:
        melde(z, 'intersection: expected %r' % soll)


def ungleichung(z):
    for g in z['geraden']:
        p, q = g['p'], g['q']
        m, c = steigung_und_abschnitt(p, q)
        treffer = re.fullmatch(r'y\(x\)=(-?\d+(?:/\d+)?)\*x([+-])(\d+(?:/\d+)?)', g['text'])
        if not treffer:
            melde(g, 'equation text')
            continue
        steigung = sp.Rational(treffer.group(1))
        abschnitt = sp.Rational(treffer.group(3)) * (1 if treffer.group(2) == '+' else -1)
        if steigung != m or abschnitt != c:
            melde(g, 'equation: y = %s·x + %s' % (m, c))
        if '/' in treffer.group(3) and int(treffer.group(3).split('/')[1]) != abs(q[0] - p[0]):
            melde(g, 'intercept not over the run')
    ungleichungsloesung(z)


def ungleichungsloesung(z):
    """No line on the x axis; the region the fill colours is the cell of the three lines that holds the fill's start,
    so each inequality of the worked solution must hold there and at the test point, which lies a fifth of a unit
    inside every line and inside the grid; when the start lies on a line nothing is filled and the answers are the
    equations."""
    geraden = [steigung_und_abschnitt(g['p'], g['q']) for g in z['geraden']]
    for g in z['geraden']:
        if g['p'][1] == 0 and g['q'][1] == 0:
            melde(z, 'a line lies on the x axis')
    fx, fy = (sp.Rational(v) for v in z['start'])
    auf_einer = any(fy == m * fx + c for m, c in geraden)
    if z['gefaerbt'] == auf_einer:
        melde(z, 'filled although the start lies on a line' if auf_einer else 'not filled')
    punkte = [(fx, fy)]
    if z['gefaerbt']:
        tx, ty = (sp.Rational(v) for v in z['pruefpunkt'])
        punkte.append((tx, ty))
        if abs(tx) >= 5 or abs(ty) >= 5:
            melde(z, 'test point outside the grid')
        if not (tx, ty) == (fx, fy):
            for m, c in geraden:
                if abs(ty - m * tx - c) / sp.sqrt(1 + m ** 2) < sp.Rational(1, 5):
                    melde(z, 'test point too near a line')
    for text, (m, c) in zip(z['ungleichungen'], geraden):
        treffer = re.fullmatch(r'y([<>=])(-?\d+(?:/\d+)?)\*x([+-]\d+(?:/\d+)?)', text)
        if not treffer or sp.Rational(treffer.group(2)) != m or sp.Rational(treffer.group(3)) != c:
            melde(z, 'inequality %r is not of the line y = %s·x + %s' % (text, m, c))
            continue
        zeichen = treffer.group(1)
        if (zeichen == '=') == z['gefaerbt']:
            melde(z, 'relation %r' % text)
            continue
        for x0, y0 in punkte if zeichen != '=' else []:
            wahr = y0 < m * x0 + c if zeichen == '<' else y0 > m * x0 + c
            if not wahr:
                melde(z, '%s does not hold at (%s, %s)' % (text, x0, y0))


def quadratisch(z):
    links, rechts = z['gleichung'].replace('²', '**2').split('=')
    term = sp.sympify(re.sub(r'(\d)x', r'\1*x', links)) - sp.sympify(rechts)
    loesungen = sorted(sp.solve(term, x))
    if [str(l) for l in loesungen] != [z['x1'], z['x2']]:
        melde(z, 'solutions %s' % loesungen)
    # The worked solution: p and q of the normal form, the discriminant (p/2)² − q, and the answers it gives.
    if z['eingaben'] != [str(l) for l in loesungen]:
        melde(z, 'worked solution answers %s' % z['eingaben'])
    poly = sp.Poly(term, x)
    p, q = poly.coeff_monomial(x), poly.coeff_monomial(1)
    zahl = lambda t: sp.Integer(int(t.replace('\u2212', '-')))
    abgelesen = re.search(r'Abgelesen: p = (\S+) und q = (\S+)\.', '\n'.join(z['schritte']))
    if not abgelesen or (zahl(abgelesen.group(1)), zahl(abgelesen.group(2))) != (p, q):
        melde(z, 'worked solution: p = %s, q = %s' % (p, q))
    d = re.search(r'D = \(p/2\)² − q = .* = (\d+) > 0', '\n'.join(z['schritte']))
    if not d or sp.Integer(int(d.group(1))) != (p / 2) ** 2 - q:
        melde(z, 'worked solution: discriminant %s' % ((p / 2) ** 2 - q))


def wertetabelle(z):
    soll = [str(z['m'] * xi + z['c']) for xi in z['x']]
    if z['y'] != soll:
        melde(z, 'value table %s' % soll)
    # The worked solution finds the rule from the given columns alone.
    punkte = [(z['x'][i - 1], int(z['y'][i - 1])) for i in z['gegeben']]
    if z['linear']:
        (x1, y1), (x2, y2) = punkte
        m = sp.Rational(y2 - y1, x2 - x1)
        regel = {'m': str(m), 'c': str(y1 - m * x1)}
    else:
        (x1, y1), = punkte
        regel = {'k': str(sp.Rational(y1, x1))}
    for spalte in range(1, 6):
        if spalte not in z['gegeben']:
            regel['y in Spalte %d' % spalte] = str(sp.sympify(regel.get('m', regel.get('k'))) * z['x'][spalte - 1]
                                                    + sp.sympify(regel.get('c', '0')))
    if z['eingaben'] != regel:
        melde(z, 'worked solution %s' % regel)
    if not (z['x'][0] < z['x'][1] < z['x'][2] < z['x'][3] < z['x'][4]):
        melde(z, 'x values not rising')


def dreieck(z):
    A, B, C = (sp.Point(*z[k]) for k in ('A', 'B', 'C'))
    cm = lambda strecke: sp.Rational(gerundet(strecke * sp.Rational(100 * 71, 20 * 12 * 10), 1), 100)
    a, b, c = cm(C.distance(B)), cm(A.distance(C)), cm(A.distance(B))
    La, Lb, Lc, alpha, beta = (sp.nsimplify(w, rational=True) for w in z['werte'])
    if (La, Lb, Lc) != (a, b, c):
        melde(z, 'sides %s %s %s' % (a, b, c))
    # B is rounded to whole pixels, so the angle at C is right up to that rounding.
    winkel_c = sp.acos((A - C).dot(B - C) / (A.distance(C) * B.distance(C))) * 180 / sp.pi
    if abs(sp.N(winkel_c) - 90) > 0.5:
        melde(z, 'angle at C is %s' % sp.N(winkel_c))
    # α and β from the rounded sides, in degrees to one decimal.
    soll_alpha = sp.N(sp.acos(b / c) * 180 / sp.pi, 30)
    soll_beta = sp.N(sp.asin(b / c) * 180 / sp.pi, 30)
    if abs(soll_alpha - alpha) > 0.05 + 1e-9 or abs(soll_beta - beta) > 0.05 + 1e-9:
        melde(z, 'angles %s %s' % (soll_alpha, soll_beta))
    if not (b > 6 and a < 11):
        melde(z, 'triangle out of its range')
    dreieck_aus_gegebenen(z)


def zahltext(r, teile):
    """r rounded to 1/teile, halves to even, with a decimal comma and no trailing zeros: «6,91», «55»."""
    n = gerundet(sp.N(r, 40), teile)
    ganz, rest = divmod(abs(n), teile)
    nachkomma = str(rest).rjust(len(str(teile)) - 1, '0').rstrip('0')
    return ('-' if n < 0 else '') + str(ganz) + (',' + nachkomma if nachkomma else '')


def dreieck_aus_gegebenen(z):
    # The asked values from the two given values as shown (never from the drawing), rounded only at the end: sides
    # to hundredths, angles to tenths of a degree.
    gezeigt = z['gezeigt']
    wert = {k: sp.Rational(gezeigt[i].replace(',', '.')) for i, k in enumerate('abcuv') if k in z['gegeben']}
    grad = sp.pi / 180
    if 'u' in wert or 'v' in wert:
        alpha = wert['u'] if 'u' in wert else 90 - wert['v']
        s = sp.sin(alpha * grad)
        k = sp.cos(alpha * grad)
        if 'a' in wert:
            a = wert['a']
            c = a / s
            b = c * k
        elif 'b' in wert:
            b = wert['b']
            c = b / k
            a = c * s
        else:
            c = wert['c']
            a, b = c * s, c * k
    else:
        a = wert.get('a')
        b = wert.get('b')
        c = wert.get('c')
        if c is None:
            c = sp.sqrt(a ** 2 + b ** 2)
        elif a is None:
            a = sp.sqrt(c ** 2 - b ** 2)
        else:
            b = sp.sqrt(c ** 2 - a ** 2)
        alpha = sp.atan2(a, b) / grad
    soll = [zahltext(a, 100), zahltext(b, 100), zahltext(c, 100), zahltext(alpha, 10), zahltext(90 - alpha, 10)]
    for i, k in enumerate('abcuv'):
        if k not in z['gegeben'] and gezeigt[i] != soll[i]:
            melde(z, 'shown %s is %s, from the given values %s' % (k, gezeigt[i], soll[i]))


PRUEFUNGEN = {'parabel': parabel, 'potenz': potenz, 'schnitt': schnitt, 'ungleichung': ungleichung,
              'quadratisch': quadratisch, 'wertetabelle': wertetabelle, 'dreieck': dreieck}


def main():
    programm = sys.argv[1]
    anzahl = sys.argv[2] if len(sys.argv) > 2 else '150'
    gezaehlt = {}
    for keim in ('1', '20261215', '987654321'):
        ausgabe = subprocess.run([programm, keim, anzahl], check=True, capture_output=True, text=True).stdout
        for zeile in ausgabe.splitlines():
            z = json.loads(zeile)
            PRUEFUNGEN[z['art']](z)
            gezaehlt[z['art']] = gezaehlt.get(z['art'], 0) + 1
    print('checked with SymPy %s: %s' % (sp.__version__, ', '.join('%d %s' % (n, a) for a, n in gezaehlt.items())))
    if fehler:
        print('\n'.join(fehler[:30]))
        print('%d tasks with wrong answers' % len(fehler))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
