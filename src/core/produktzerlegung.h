// SPDX-License-Identifier: GPL-3.0-or-later
// Factorising x² + px + q and ax² + bx + c with rational roots, checked by Vieta.
#pragma once

#include "vorfuehrung.h"

class ProduktzerlegungsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
