# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what the worked demonstrations write ("−1/2·x² + 3x", "2(x + 4)(x − 1/2)", "−√(3/2 + √5/2)", "2√3/3") as
SymPy expressions and what a pupil types as numbers, writes fractions as the program writes them, and runs a
demonstration's example writer, for the computer-algebra checks cas_*.py."""
import json
import re
import subprocess

import sympy as sp

x, z = sp.symbols('x z')
MINUS = '\u2212'

HOCH = str.maketrans('⁰¹²³⁴⁵⁶⁷⁸⁹', '0123456789')


def ausdruck(text):
    t = text.strip().replace('\u2212', '-').replace('·', '*')
    t = re.sub('([⁰¹²³⁴⁵⁶⁷⁸⁹]+)', lambda m: '**' + m.group(1).translate(HOCH), t)
    t = t.replace('^', '**')
    t = re.sub(r'√(\d+)', r'sqrt(\1)', t)
    t = t.replace('√(', 'sqrt(')
    # Products written side by side: "2x", "2sqrt(3)", ")(", "x(", "2(".
    t = re.sub(r'(\d)\s*([xz(s])', r'\1*\2', t)
    t = re.sub(r'\)\s*([xz(\d])', r')*\1', t)
    t = re.sub(r'([xz])\s*\(', r'\1*(', t)
    return sp.sympify(t, rational=True, locals={'x': x, 'z': z})


def zahl(text):
    """A typed number: «-3», «0,5», «.5», «3/4», «1_1/2»; None for anything else."""
    t = text.strip(' ')
    vorzeichen = 1
    if t[:1] in ('-', '+', MINUS):
        vorzeichen = -1 if t[0] != '+' else 1
        t = t[1:].strip(' ')
    m = re.fullmatch(r'(\d+)_(\d+)/(\d+)', t)
    if m:
        return vorzeichen * (int(m.group(1)) + sp.Rational(int(m.group(2)), int(m.group(3))))
    m = re.fullmatch(r'(\d+)/(\d+)', t)
    if m and int(m.group(2)) != 0:
        return vorzeichen * sp.Rational(int(m.group(1)), int(m.group(2)))
    m = re.fullmatch(r'(\d*)[,.](\d+)', t)
    if m:
        return vorzeichen * sp.Rational((m.group(1) or '0') + '.' + m.group(2))
    if re.fullmatch(r'\d+', t):
        return vorzeichen * sp.Integer(int(t))
    return None


def zahltext(r):
    """A rational number as the program writes it: «−3/4», «5»."""
    r = sp.Rational(r)
    t = str(r.p) if r.q == 1 else '%d/%d' % (r.p, r.q)
    return t.replace('-', MINUS)


def bruch(text):
    return sp.Rational(text.replace('\u2212', '-'))


def beispiele(schreiber, keime, anzahl):
    for keim in keime:
        aus = subprocess.run([schreiber, str(keim), str(anzahl)], check=True, capture_output=True, text=True).stdout
        for zeile in aus.splitlines():
            yield json.loads(zeile)


def gleich(a, b):
    return sp.simplify(sp.expand(a - b)) == 0
