// SPDX-License-Identifier: GPL-3.0-or-later
// A worked demonstration: an example, solved step by step as a teacher writes it on the board, one step per press of
// "Weiter". The example is drawn at random or made from the pupil's own numbers. The demonstration knows its steps;
// the window (VorfuehrungsFenster) only reveals them, so one window serves every demonstration.
#pragma once

#include "bruch.h"
#include "loesungsweg.h"
#include "rechenaufgabe.h"
#include "schwierigkeit.h"
#include "zufall.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

// A solution set on the number line: everything left or right of a bound, the bound itself in it or not.
struct Zahlenstrahl {
    Bruch grenze;
    bool nachRechts = true;   // x > grenze (or ≥) rather than x < grenze
    bool eingeschlossen = false;
    friend bool operator==(const Zahlenstrahl &, const Zahlenstrahl &) = default;
};

class Beispiel
{
public:
    virtual ~Beispiel() = default;
    // The example as posed: "x⁴ − 13x² + 36 = 0".
    virtual QString aufgabe() const = 0;
    // The steps, each a sentence or an equation, in the order "Weiter" shows them.
    virtual QStringList schritte() const = 0;
    // The whole example as a worked solution (its last line is the result).
    virtual Loesungsweg loesungsweg() const = 0;
    // The numbers the example was made from, as they stand in the own-number boxes.
    virtual QStringList zahlen() const = 0;
    // The solution set drawn on a number line with the last step, where the demonstration has one.
    virtual std::optional<Zahlenstrahl> zahlenstrahl() const { return std::nullopt; }
    // Steps laid out in columns (a long division written the school way) are shown in a fixed-width font, so that
    // their blanks line the columns up.
    virtual bool festeBreite() const { return false; }
};

class Vorfuehrungsthema
{
public:
    virtual ~Vorfuehrungsthema() = default;
    // The boxes for the pupil's own numbers ("p", "q"), in the order of Beispiel::zahlen().
    virtual QList<Antwortfeld> eigeneZahlen() const = 0;
    virtual std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const = 0;
    // An example from the pupil's own numbers, or a German sentence saying what is wrong with them ("Für a = 0 ist
    // die Gleichung nicht quadratisch.").
    virtual std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const = 0;
};
