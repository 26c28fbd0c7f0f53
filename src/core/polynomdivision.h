// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomial long division written the school way, with remainder.
#pragma once

#include "vorfuehrung.h"

class PolynomdivisionsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
