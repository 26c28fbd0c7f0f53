// SPDX-License-Identifier: GPL-3.0-or-later
// A linear inequality: the sign turns when multiplying by a negative number; the solution as an interval and on the number line.
#pragma once

#include "vorfuehrung.h"

class UngleichungsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
