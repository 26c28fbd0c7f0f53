// SPDX-License-Identifier: GPL-3.0-or-later
// A radical equation: isolate, square, solve, and check each candidate, rejecting an extraneous root.
#pragma once

#include "vorfuehrung.h"

class WurzelgleichungsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
