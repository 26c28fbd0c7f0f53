# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what the worked demonstrations write ("−1/2·x² + 3x", "2(x + 4)(x − 1/2)", "−√(3/2 + √5/2)", "2√3/3") as
SymPy expressions, and runs a demonstration's example writer, for the computer-algebra checks cas_*.py."""
import json
import re
import subprocess

import sympy as sp

x, z = sp.symbols('x z')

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


def bruch(text):
    return sp.Rational(text.replace('\u2212', '-'))


def beispiele(schreiber, keime, anzahl):
    for keim in keime:
        aus = subprocess.run([schreiber, str(keim), str(anzahl)], check=True, capture_output=True, text=True).stdout
        for zeile in aus.splitlines():
            yield json.loads(zeile)


def gleich(a, b):
    return sp.simplify(sp.expand(a - b)) == 0
