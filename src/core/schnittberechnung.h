// SPDX-License-Identifier: GPL-3.0-or-later
// The intersection of two lines by calculation, parallel and identical lines included.
#pragma once

#include "vorfuehrung.h"

class SchnittberechnungsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
