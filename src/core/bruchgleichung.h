// SPDX-License-Identifier: GPL-3.0-or-later
// A fractional equation: the domain first, multiplying by the common denominator, rejecting excluded values.
#pragma once

#include "vorfuehrung.h"

class BruchgleichungsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
