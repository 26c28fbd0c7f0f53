// SPDX-License-Identifier: GPL-3.0-or-later
// A task answered by typing into boxes (and perhaps by a choice), as the calculation exercises pose it: systems of
// equations, roots, domains, the equation of a line. The task knows its boxes, judges what was typed and writes its
// worked solution; the window (RechenFenster) only shows them, so one window serves every such topic.
#pragma once

#include "loesungsweg.h"
#include "schwierigkeit.h"
#include "zufall.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One answer box as the pupil meets it.
struct Antwortfeld {
    // Written before the box: "x =", "√72 =", "D = ℝ \\".
    QString name;
    // For screen readers and the tooltip: what goes in, with an example ("x als Bruch oder ganze Zahl, z. B. -3/4").
    QString beschreibung;
    // Written after the box, where the answer closes around it: "}" of "D = ℝ \\ {" … "}". Mostly empty.
    QString danach = {};
};

// What a check found. Only a right or wrong answer is judged (and counted); an incomplete or unreadable one is sent
// back with a word on what is missing or how to write it.
struct Pruefung {
    enum class Ergebnis { Richtig, Falsch, Unvollstaendig, Unlesbar };
    Ergebnis ergebnis = Ergebnis::Unvollstaendig;
    // The verdict line: "Das Ergebnis ist richtig", "x ist richtig, y ist falsch.", "Bitte alle Werte eingeben".
    QString meldung;
    // A second line: how to write an unreadable answer, or the wanted form of a right value written otherwise.
    std::optional<QString> hinweis;

    bool beurteilt() const { return ergebnis == Ergebnis::Richtig || ergebnis == Ergebnis::Falsch; }
    bool richtig() const { return ergebnis == Ergebnis::Richtig; }
};

// The verdicts every calculation exercise speaks, so that they read alike in every window.
namespace pruefung {
// "Das Ergebnis ist richtig".
Pruefung richtig();
// "Das Ergebnis ist falsch".
Pruefung falsch();
// Each box judged on its own: "x ist richtig, y ist falsch." (names as the pupil sees them, without " ="); right only
// when every box is.
Pruefung jeFeld(const QList<std::pair<QString, bool>> &felder);
// "Bitte alle Werte eingeben".
Pruefung unvollstaendig();
// "Bei x steht keine Zahl." and, on the second line, how to write it ("Schreibe z. B. -3/4 oder 2,5.").
Pruefung unlesbar(const QString &feld, const QString &schreibweise);
} // namespace pruefung

class Rechenaufgabe
{
public:
    virtual ~Rechenaufgabe() = default;

    // The task as the pupil reads it; several lines are allowed ("I: 2x + y = 7\nII: x − y = −1").
    virtual QString aufgabentext() const = 0;
    // The format the answer takes, shown under the task ("Schreibe Brüche als 3/4, Wurzeln als 6√2.").
    virtual QString formhinweis() const { return {}; }
    // The boxes, in the order they are filled.
    virtual QList<Antwortfeld> felder() const = 0;
    // A choice answered beside the boxes ("genau eine Lösung", "keine Lösung", …); none when empty.
    virtual QStringList wahlmoeglichkeiten() const { return {}; }
    // The boxes that count for a choice: a choice that needs no numbers (no solution) leaves its boxes unused.
    virtual QList<bool> felderFuerWahl(int wahl) const
    {
        Q_UNUSED(wahl);
        return QList<bool>(felder().size(), true);
    }
    // `eingaben` holds one text per box (in the order of felder()), `wahl` the chosen option or -1.
    virtual Pruefung pruefe(const QStringList &eingaben, int wahl) const = 0;
    // The answer in exactly the form the boxes take, and the steps.
    virtual Loesungsweg loesungsweg() const = 0;
    // The option the right answer chooses, or -1 where the task has no choice.
    virtual int richtigeWahl() const { return -1; }
};

// A topic: the generator of its tasks.
class Rechenthema
{
public:
    virtual ~Rechenthema() = default;
    virtual std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const = 0;
};
