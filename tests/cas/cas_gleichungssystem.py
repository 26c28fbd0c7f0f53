#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the systems of linear equations (equating, adding, substituting) against SymPy.

Runs the task writer (murvantel_cas_gleichungssystem) for several seeds and recomputes every task from the equations
as the pupil reads them: the kind of solution set and x and y (SymPy's linsolve), the method's key equation (the two
solved equations set equal, the solved one put into the other, or the multiples added, with the dropped variable gone
and the right solutions), the worked answer and every line of the worked solution: each equation line must follow
from the one before by the operation written after its "|", each solving line must keep the solutions, and the
values put in must give the values written. Every method, difficulty and kind of solution set is checked over at
least 1,000 tasks. Exits 1 listing the differences.

    cas_gleichungssystem.py <path of murvantel_cas_gleichungssystem> [tasks per kind and seed]
    cas_gleichungssystem.py --selbsttest <path>   only shows that faults planted in right tasks are caught

Every run also plants faults (a wrong x, kind, key equation, equation, factor, rearranging step, value put in,
solution set and verdict) in some of its tasks and fails unless each of them is reported.
"""
import json
import multiprocessing
import re
import subprocess
import sys
from collections import Counter

import sympy as sp
from fractions import Fraction

X, Y = sp.symbols('x y')
KEIMEN = (1, 7919, 104729)
ART = {0: 'eine', 1: 'keine', 2: 'unendlich'}
# Equating shows no system with infinitely many solutions below "schwer": both equations are solved for the same
# variable there, so they would be the same text.
FEHLT = {('gleichsetzen', 'leicht', 1), ('gleichsetzen', 'leicht', 2), ('gleichsetzen', 'mittel', 2),
         ('addieren', 'leicht', 1), ('addieren', 'leicht', 2), ('einsetzen', 'leicht', 1), ('einsetzen', 'leicht', 2)}
MINDESTENS = 1000


class Lin:
    """An exact linear expression a·x + b·y + k, for reading the program's texts quickly; SymPy solves."""
    __slots__ = ('x', 'y', 'k')

    def __init__(self, x=0, y=0, k=0):
        self.x = x if type(x) is Fraction else Fraction(x)
        self.y = y if type(y) is Fraction else Fraction(y)
        self.k = k if type(k) is Fraction else Fraction(k)

    @staticmethod
    def von(w):
        return w if isinstance(w, Lin) else Lin(k=w)

    def konstant(self):
        return self.x == 0 and self.y == 0

    def __add__(self, o):
        o = Lin.von(o)
        return Lin(self.x + o.x, self.y + o.y, self.k + o.k)

    __radd__ = __add__

    def __neg__(self):
        return Lin(-self.x, -self.y, -self.k)

    def __pos__(self):
        return self

    def __sub__(self, o):
        return self + -Lin.von(o)

    def __rsub__(self, o):
        return Lin.von(o) - self

    def __mul__(self, o):
        o = Lin.von(o)
        if not self.konstant() and not o.konstant():
            raise ValueError('nicht linear')
        if self.konstant():
            self, o = o, self
        return Lin(self.x * o.k, self.y * o.k, self.k * o.k)

    __rmul__ = __mul__

    def __truediv__(self, o):
        o = Lin.von(o)
        if not o.konstant() or o.k == 0:
            raise ValueError('keine Division durch eine Zahl')
        return Lin(self.x / o.k, self.y / o.k, self.k / o.k)

    def __rtruediv__(self, o):
        return Lin.von(o) / self

    def __eq__(self, o):
        o = Lin.von(o)
        return (self.x, self.y, self.k) == (o.x, o.y, o.k)

    def __hash__(self):
        return hash((self.x, self.y, self.k))

    def koeff(self, v):
        return self.x if v == 'x' else self.y

    def variablen(self):
        return {v for v in 'xy' if self.koeff(v) != 0}

    def einsetzen(self, v, wert):
        """The expression with `wert` (a number or a Lin) put in for v."""
        rest = Lin(0 if v == 'x' else self.x, 0 if v == 'y' else self.y, self.k)
        return rest + self.koeff(v) * Lin.von(wert)

    def sympy(self):
        return sp.Rational(self.x.numerator, self.x.denominator) * X + \
            sp.Rational(self.y.numerator, self.y.denominator) * Y + sp.Rational(self.k.numerator, self.k.denominator)

    def __repr__(self):
        return str(self.sympy())


def ausdruck(text):
    """A term as the program writes it: «−3 · (1/2) + 4», «2x − 5», «-4(3y + 6) - 4y»."""
    t = text.replace('\u2212', '-').replace('·', '*').strip()
    if not re.fullmatch(r'[0-9xy+\-*/() ]+', t):
        raise ValueError('kein Term: %r' % text)
    t = re.sub(r'(\d+)', r'K(\1)', t)
    t = re.sub(r'(\)|[xy])\s*(?=[(xyK])', r'\1*', t)
    return Lin.von(eval(t, {'__builtins__': {}}, {'K': Lin.von, 'x': Lin(x=1), 'y': Lin(y=1)}))


def zahl(text):
    w = ausdruck(text)
    if not w.konstant():
        raise ValueError('keine Zahl: %r' % text)
    return w.k


def gleichung(text):
    """Both sides of «2x + 1 = −x + 4»."""
    teile = text.split('=')
    if len(teile) != 2:
        raise ValueError('keine Gleichung: %r' % text)
    return ausdruck(teile[0]), ausdruck(teile[1])


def bruch(paar):
    return Fraction(paar[0], paar[1])


def text(r):
    return str(r.numerator) if r.denominator == 1 else '%d/%d' % (r.numerator, r.denominator)


def vielfaches(e, f):
    """Whether the linear expressions e and f are nonzero multiples of each other."""
    a = [e.x, e.y, e.k]
    b = [f.x, f.y, f.k]
    if all(v == 0 for v in a) or all(v == 0 for v in b):
        return False
    return all(a[i] * b[j] == a[j] * b[i] for i in range(3) for j in range(3))


def loesungen(e, v):
    """The solutions of e = 0 in v alone: ('eine', value), ('keine',), ('alle',); None when the other variable
    stays."""
    if e.variablen() - {v}:
        return None
    k = e.koeff(v)
    if k != 0:
        return ('eine', -e.k / k)
    return ('alle',) if e.k == 0 else ('keine',)


def loesungen_sympy(e, v):
    """The same, solved by SymPy."""
    if e.variablen() - {v}:
        return None
    menge = sp.solveset(e.sympy(), X if v == 'x' else Y, domain=sp.S.Reals)
    if menge == sp.S.Reals:
        return ('alle',)
    if menge == sp.S.EmptySet:
        return ('keine',)
    (wert,) = tuple(menge)
    return ('eine', Fraction(int(wert.p), int(wert.q)))


def aufgeloest(e, v):
    """e = 0 solved for v: the other side, a Lin."""
    k = e.koeff(v)
    return -(e.einsetzen(v, 0)) / k


def pruefe(z, melde):
    verfahren, stufe, art = z['verfahren'], z['stufe'], z['art']
    zeilen = z['zeilen']
    # The equations as the pupil reads them in the task, each as left side minus right side.
    gleichungen = []
    for i, zeile in enumerate(zeilen):
        name = ('I', 'II')[i]
        if '\n%s:' % name not in '\n' + z['aufgabe'] or zeile['text'] not in z['aufgabe']:
            melde('Gleichung %s steht nicht in der Aufgabe' % name)
        links, rechts = gleichung(zeile['text'])
        e = links - rechts
        soll = Lin(bruch(zeile['a']), bruch(zeile['b']), -bruch(zeile['c']))
        if not vielfaches(e, soll):
            melde('Gleichung %s: der Text %s ist nicht a·x + b·y = c' % (name, zeile['text']))
        if zeile['aufgeloest'] and not zeile['text'].startswith(zeile['nach'] + ' = '):
            melde('Gleichung %s ist nicht nach %s aufgelöst' % (name, zeile['nach']))
        if '/' in zeile['text']:
            melde('Gleichung %s mit Bruch' % name)
        for w in (soll.x, soll.y, soll.k):
            if w.denominator != 1 or abs(w) > (30 if stufe == 'leicht' else 80):
                melde('Koeffizient %s in Gleichung %s' % (w, name))
        gleichungen.append(e)

    # SymPy solves the system as read.
    loesung = sp.linsolve([g.sympy() for g in gleichungen], [X, Y])
    werte = {}
    if loesung == sp.EmptySet:
        richtig = 1
    else:
        (paar,) = tuple(loesung)
        richtig = 0 if not (paar[0].free_symbols | paar[1].free_symbols) else 2
        if richtig == 0:
            werte = {v: Fraction(int(w.p), int(w.q)) for v, w in zip('xy', paar)}
    if richtig != art:
        melde('Lösungsmenge: SymPy %s, Programm %s' % (ART[richtig], ART[art]))
        return
    if art == 0:
        if bruch(z['x']) != werte['x'] or bruch(z['y']) != werte['y']:
            melde('Lösung: SymPy (%s | %s)' % (werte['x'], werte['y']))
        ganz = all(w.denominator == 1 for w in werte.values())
        if stufe != 'schwer' and not ganz:
            melde('Lösung nicht ganz unter %s' % stufe)
        if stufe == 'schwer' and ganz:
            melde('Lösung ganz unter schwer')
        if max(abs(w) for w in werte.values()) > (5 if stufe == 'leicht' else 9):
            melde('Lösung zu groß für %s' % stufe)

    bleibt = z['bleibt']
    weg = 'y' if bleibt == 'x' else 'x'
    erwartet = ('eine', werte[bleibt]) if art == 0 else (('keine',) if art == 1 else ('alle',))

    # The key equation, recomputed from the equations as read.
    links, rechts = gleichung(z['zwischengleichung'])
    k = links - rechts
    faktoren = [bruch(f) for f in z['faktoren']]
    if verfahren == 'gleichsetzen':
        for i, zeile in enumerate(zeilen):
            if zeile['aufgeloest'] and zeile['nach'] != weg:
                melde('Gleichung %s nach %s aufgelöst, nicht nach %s' % (('I', 'II')[i], zeile['nach'], weg))
        if sum(zeile['aufgeloest'] for zeile in zeilen) != (1 if stufe == 'schwer' else 2):
            melde('aufgelöste Gleichungen passen nicht zu %s' % stufe)
        teile = [aufgeloest(e, weg) for e in gleichungen]
        soll = teile[0] - teile[1]
        if links != teile[0] or rechts != teile[1]:
            melde('gleichgesetzt: die Seiten sind nicht I und II nach %s aufgelöst' % weg)
    elif verfahren == 'einsetzen':
        q = z['quelle']
        if zeilen[q]['aufgeloest'] != (stufe != 'schwer') or zeilen[1 - q]['aufgeloest']:
            melde('die aufgelösten Gleichungen passen nicht zu %s' % stufe)
        if not zeilen[q]['aufgeloest'] and abs(bruch(zeilen[q]['a' if weg == 'x' else 'b'])) != 1:
            melde('die umzustellende Gleichung braucht Brüche')
        soll = gleichungen[1 - q].einsetzen(weg, aufgeloest(gleichungen[q], weg))
    else:
        if any(f == 0 or f.denominator != 1 for f in faktoren):
            melde('Faktoren %s' % faktoren)
        soll = faktoren[0] * gleichungen[0] + faktoren[1] * gleichungen[1]
        if soll.koeff(weg) != 0:
            melde('die Faktoren %s lassen %s stehen' % (faktoren, weg))
        if stufe == 'leicht' and faktoren != [1, 1]:
            melde('leicht mit Faktoren %s' % faktoren)
        if stufe == 'mittel' and art == 0 and 1 not in faktoren:
            melde('mittel mit zwei Faktoren %s' % faktoren)
        if stufe == 'schwer' and art == 0 and any(abs(f) == 1 for f in faktoren):
            melde('schwer mit Faktor ±1: %s' % faktoren)
    if k != soll:
        melde('Schlüsselgleichung: Programm %s, nachgerechnet %s = 0' % (z['zwischengleichung'], soll))
    if verfahren != 'addieren' and k.variablen() - {bleibt}:
        melde('in der Schlüsselgleichung steht noch %s' % weg)
    if loesungen_sympy(k, bleibt) != erwartet:
        melde('Schlüsselgleichung löst nicht wie das System: %s' % (loesungen_sympy(k, bleibt),))
    za, zb, zc = (bruch(w) for w in z['zwischenwert'])
    if Lin(za, zb, -zc) != k:
        melde('Wert der Schlüsselgleichung %s' % z['zwischenwert'])

    # The worked answer and the program's verdict on it.
    eingaben = [z['zwischengleichung']] + ([text(werte['x']), text(werte['y'])] if art == 0 else [])
    if z['eingaben'] != eingaben:
        melde('Eingaben des Lösungswegs %s' % z['eingaben'])
    if z['urteil'] != 'Das Ergebnis ist richtig':
        melde('Urteil über den Lösungsweg: %s' % z['urteil'])
    wahl = z['wahlen'][art]
    if not z['antwort'].startswith(wahl):
        melde('Antwort %s, nicht %s' % (z['antwort'], wahl))

    pruefe_schritte(z, gleichungen, bleibt, weg, werte, erwartet, faktoren, melde)


LABEL = re.compile(r'^(Gleichsetzen|Addieren|Zusammenfassen|Klammer auflösen|I{1,2} nach [xy] umstellen|'
                   r'I{1,2} in I{1,2} einsetzen): ')
EINSETZEN = re.compile(r'^([xy]) = (\S+) in (I{1,2}) einsetzen: (.*)$')
MAL = re.compile(r'^(I{1,2}) · (\S+): (.*)$')
MENGE = re.compile(r'^L = \{\((\S+) \| (\S+)\)\}$')


def pruefe_schritte(z, gleichungen, bleibt, weg, werte, erwartet, faktoren, melde):
    art = z['art']
    schritte = z['schritte']
    schluessel = z['zwischengleichung'].replace('-', '\u2212')
    if not any(schluessel in s for s in schritte):
        melde('die Schlüsselgleichung %s fehlt im Lösungsweg' % schluessel)
    phase = 1  # 1: solving for `bleibt`; 2: after its value is put in, solving for `weg`
    vorige = None  # the sides of the previous equation line and the operation after its "|"
    for s in schritte:
        operation = None
        m = EINSETZEN.match(s)
        if m:
            vorige = None
            phase = 2
            v, wert, name, rest = m.group(1), zahl(m.group(2)), m.group(3), m.group(4)
            if art != 0 or v != bleibt or wert != werte[bleibt]:
                melde('eingesetzt: %s' % s)
                continue
            e = gleichungen[0 if name == 'I' else 1]
            teile = rest.split(' = ')
            if len(teile) == 3:
                # «y = 2 · 1 + 1 = 3»: the formula of the solved equation with the value put in, then its value.
                if teile[0] != weg or zahl(teile[1]) != werte[weg] or zahl(teile[2]) != werte[weg]:
                    melde('eingesetzt gerechnet: %s' % s)
                if zahl(teile[1]) != aufgeloest(e, weg).einsetzen(bleibt, wert).k:
                    melde('eingesetzt in die falsche Formel: %s' % s)
            else:
                links, rechts = gleichung(rest)
                if links - rechts != e.einsetzen(bleibt, wert):
                    melde('eingesetzt in die falsche Gleichung: %s' % s)
                vorige = (links, rechts, None)
            continue
        m = MENGE.match(s)
        if m:
            if art != 0 or zahl(m.group(1)) != werte['x'] or zahl(m.group(2)) != werte['y']:
                melde('Lösungsmenge im Lösungsweg: %s' % s)
            continue
        m = MAL.match(s)
        if m:
            i = 0 if m.group(1) == 'I' else 1
            k = zahl(m.group(2))
            links, rechts = gleichung(m.group(3))
            if k != faktoren[i] or links - rechts != k * gleichungen[i]:
                melde('mal genommen: %s' % s)
            continue
        if s.startswith('Eine wahre Aussage') or s.startswith('Eine falsche Aussage'):
            if (art == 2) != s.startswith('Eine wahre') or art == 0:
                melde('Aussage passt nicht zur Lösungsmenge: %s' % s)
            if art == 2:
                gerade = re.search(r' mit (.*) – ', s)
                if not gerade:
                    melde('wahre Aussage ohne Gerade: %s' % s)
                else:
                    links, rechts = gleichung(gerade.group(1))
                    if not vielfaches(links - rechts, gleichungen[0]):
                        melde('die Gerade %s ist nicht die des Systems' % gerade.group(1))
            continue
        # An equation line, perhaps with a label and an operation.
        rest = LABEL.sub('', s)
        if '   | ' in rest:
            rest, operation = rest.split('   | ')
        links, rechts = gleichung(rest)
        e = links - rechts
        if vorige and vorige[2] is not None:
            vl, vr, op = vorige
            if op.startswith(': '):
                d = zahl(op[2:])
                nl, nr = vl / d, vr / d
            else:
                d = ausdruck(op)
                nl, nr = vl + d, vr + d
            if nl != links or nr != rechts:
                melde('die Umformung «%s» führt nicht zu %s' % (op, rest))
        vorige = (links, rechts, operation)
        if e.variablen() == {'x', 'y'}:
            if phase != 1 or not any(vielfaches(e, g) for g in gleichungen):
                melde('umgestellt ist keine Gleichung des Systems: %s' % s)
        elif phase == 1:
            if loesungen(e, bleibt) != erwartet:
                melde('Zeile löst nicht wie das System: %s' % s)
        elif loesungen(e, weg) != ('eine', werte[weg]):
            melde('Zeile löst nicht nach dem zweiten Wert: %s' % s)
    if art == 0 and not MENGE.match(schritte[-1]):
        melde('der Lösungsweg endet nicht mit L')


def pruefe_alle(zeilen):
    """The differences found in some tasks."""
    fehler = []
    for z in zeilen:
        def melde(was, z=z):
            fehler.append('%s: %s' % (was, json.dumps(z, ensure_ascii=False)))

        try:
            pruefe(z, melde)
        except (ValueError, SyntaxError, TypeError, IndexError, ZeroDivisionError) as e:
            melde('nicht zu lesen: %r' % e)
    return fehler


def laufe(programm, anzahl, zeilen=None):
    """Checks the tasks of every seed (or the given lines); returns the differences and the tasks per kind."""
    if zeilen is None:
        zeilen = []
        for keim in KEIMEN:
            ausgabe = subprocess.run([programm, str(keim), str(anzahl)], check=True, capture_output=True, text=True)
            zeilen += [json.loads(z) for z in ausgabe.stdout.splitlines()]
    arten = Counter((z['verfahren'], z['stufe'], z['art']) for z in zeilen)
    # Two processes share the work, so that the check keeps within its time on a busy machine.
    teile = [zeilen[i::2] for i in range(2)]
    with multiprocessing.Pool(2) as pool:
        fehler = [f for teil in pool.map(pruefe_alle, teile) for f in teil]
    return fehler, arten, zeilen


def selbsttest(zeilen):
    """Every kind of fault planted in a right task must be reported; returns the faults that were not."""
    eine = next(z for z in zeilen if z['art'] == 0 and z['verfahren'] == 'einsetzen')
    keine = next(z for z in zeilen if z['art'] == 1 and z['verfahren'] == 'addieren')
    gleich = next(z for z in zeilen if z['art'] == 0 and z['verfahren'] == 'gleichsetzen' and z['stufe'] == 'schwer')

    def geaendert(z, **neu):
        z = json.loads(json.dumps(z))
        for k, v in neu.items():
            z[k] = v(z) if callable(v) else v
        return z

    def schritt(z, i, alt, neu):
        s = list(z['schritte'])
        s[i] = s[i].replace(alt, neu, 1)
        return s

    faelle = {
        'falsches x': geaendert(eine, x=lambda z: [z['x'][0] + z['x'][1], z['x'][1]]),
        'falsche Art': geaendert(keine, art=2),
        'falsche Schlüsselgleichung': geaendert(eine, zwischengleichung=lambda z: z['zwischengleichung'] + ' + 1'),
        'falsche Zeile': geaendert(gleich, zeilen=lambda z: [z['zeilen'][0], dict(z['zeilen'][1], c=[7, 1])]),
        'falscher Faktor': geaendert(keine, faktoren=[[5, 1], [1, 1]]),
        'falsche Umformung': geaendert(gleich, schritte=lambda z: schritt(z, 0, '| ', '| 2')),
        'falsches Einsetzen': geaendert(eine, schritte=lambda z: [s.replace(' einsetzen: ', ' einsetzen: 1 + ', 1)
                                                                  if ' = ' in s.split(' in ')[0] else s
                                                                  for s in z['schritte']]),
        'falsche Lösungsmenge': geaendert(eine, schritte=lambda z: z['schritte'][:-1] + ['L = {(0 | 0)}']),
        'falsches Urteil': geaendert(keine, urteil='Das Ergebnis ist falsch'),
    }
    return [name for name, z in faelle.items() if not pruefe_alle([z])]


def main():
    if len(sys.argv) > 2 and sys.argv[1] == '--selbsttest':
        _, _, zeilen = laufe(sys.argv[2], 4)
        unbemerkt = selbsttest(zeilen)
        print('Selbsttest: ' + ('nicht bemerkt: ' + ', '.join(unbemerkt) if unbemerkt else 'alle Fehler bemerkt'))
        return 1 if unbemerkt else 0
    programm = sys.argv[1]
    anzahl = int(sys.argv[2]) if len(sys.argv) > 2 else 340
    fehler, arten, zeilen = laufe(programm, anzahl)
    for verfahren in ('gleichsetzen', 'addieren', 'einsetzen'):
        for stufe in ('leicht', 'mittel', 'schwer'):
            for art in (0, 1, 2):
                n = arten[(verfahren, stufe, art)]
                if (verfahren, stufe, art) in FEHLT:
                    if n:
                        fehler.append('%s %s: %d Aufgaben mit %s Lösung(en)' % (verfahren, stufe, n, ART[art]))
                elif n < MINDESTENS:
                    fehler.append('%s %s %s: nur %d Aufgaben' % (verfahren, stufe, ART[art], n))
    # The check itself: faults planted in its own tasks must be found.
    fehler += ['Selbsttest: nicht bemerkt: %s' % name for name in selbsttest(zeilen)]
    if fehler:
        print('%d Unterschiede:' % len(fehler))
        print('\n'.join(fehler[:30]))
        return 1
    print('%d Gleichungssysteme geprüft: %s' % (sum(arten.values()),
                                              ', '.join('%s %s %s: %d' % (v, s, ART[a], n)
                                                        for (v, s, a), n in sorted(arten.items()))))
    return 0


if __name__ == '__main__':
    sys.exit(main())
