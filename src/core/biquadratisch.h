// SPDX-License-Identifier: GPL-3.0-or-later
// x⁴ + px² + q = 0 by substituting z = x², with zero, two, three or four solutions.
#pragma once

#include "vorfuehrung.h"

class BiquadratischeDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
