// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenaufgabe.h"

#include "urteil.h"

namespace pruefung {

Pruefung richtig()
{
    return {Pruefung::Ergebnis::Richtig, urteilstext::text(ErgebnisUrteil{true, std::nullopt}), std::nullopt};
}

Pruefung falsch()
{
    return {Pruefung::Ergebnis::Falsch, urteilstext::text(ErgebnisUrteil{false, std::nullopt}), std::nullopt};
}

// When every field is right, the text is the same as richtig(). Otherwise there is one clause per
// field in the given order, e.g. "x ist richtig, y ist falsch.".
Pruefung jeFeld(const QList<std::pair<QString, bool>> &felder)
{
    bool alle = true;
    QStringList teile;
    for (const auto &[name, stimmt] : felder) {
        // The loop goes on after the first wrong field, so every field still gets its own clause.
        alle = alle && stimmt;
        teile.append(name + (stimmt ? QStringLiteral(" ist richtig") : QStringLiteral(" ist falsch")));
    }
    if (alle)
        return richtig();
    return {Pruefung::Ergebnis::Falsch, teile.join(QStringLiteral(", ")) + u'.', std::nullopt};
}

Pruefung unvollstaendig()
{
    return {Pruefung::Ergebnis::Unvollstaendig, urteilstext::bitteAlleWerte, std::nullopt};
}

// The expected notation goes along as the third member, next to the text naming the field.
Pruefung unlesbar(const QString &feld, const QString &schreibweise)
{
    return {Pruefung::Ergebnis::Unlesbar, QStringLiteral("Bei %1 steht keine Zahl.").arg(feld), schreibweise};
}

} // namespace pruefung
