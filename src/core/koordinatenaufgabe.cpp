// SPDX-License-Identifier: GPL-3.0-or-later
#include "koordinatenaufgabe.h"

#include "bruch.h"
#include "zahlen.h"

#include <cstdlib>

namespace {

// Tenths of a unit as the program writes numbers: «2,5», «-3», «0,1».
QString zehntelText(std::int64_t zehntel)
{
    return Bruch(zehntel, 10).dezimal();
}

// «1 Einheit», «2,5 Einheiten», from a distance in tenths.
QString einheiten(std::int64_t zehntel)
{
    const std::int64_t betrag = std::llabs(zehntel);
    return zehntelText(betrag) + (betrag == 10 ? QStringLiteral(" Einheit") : QStringLiteral(" Einheiten"));
}

// The nearest whole unit of a click given in tenths.
std::int64_t naechsteEinheit(std::int64_t zehntel)
{
    return num::roundToInt(static_cast<double>(zehntel) / 10.0);
}

} // namespace

KoordinatenPunkt KoordinatenPunkt::erzeuge(Zufall &zufall)
{
    KoordinatenPunkt p;
    p.x = zufall.zwischen(-10, 10);
    p.y = zufall.zwischen(-10, 10);
    return p;
}

std::optional<KoordinatenPunkt> KoordinatenPunkt::gelesen(const QString &xText, const QString &yText)
{
    const auto x = num::readInteger(xText);
    const auto y = num::readInteger(yText);
    if (!x || !y)
        return std::nullopt;
    return KoordinatenPunkt{*x, *y};
}

QString KoordinatenPunkt::text() const
{
    return QStringLiteral("P(%1\u00A0¦\u00A0%2)").arg(num::decimalText(x), num::decimalText(y));
}

Loesungsweg KoordinatenPunkt::loesungsweg(const KlickUrteil &klick) const
{
    Loesungsweg weg;
    weg.antwort = text();

    const std::int64_t zehntelX = std::int64_t{x} * 10, zehntelY = std::int64_t{y} * 10;
    const QString rechtsLinks = x == 0 ? QStringLiteral("erst 0 Einheiten auf der x-Achse (x = 0: du bleibst beim Ursprung)")
                                       : QStringLiteral("erst %1 nach %2 auf der x-Achse")
                                             .arg(einheiten(zehntelX), x > 0 ? QStringLiteral("rechts")
                                                                             : QStringLiteral("links"));
    const QString obenUnten = y == 0 ? QStringLiteral("dann weder nach oben noch nach unten (y = 0: der Punkt liegt auf "
                                                      "der x-Achse)")
                                     : QStringLiteral("dann %1 nach %2")
                                           .arg(einheiten(zehntelY), y > 0 ? QStringLiteral("oben")
                                                                           : QStringLiteral("unten"));
    const QString angeklickt =
        QStringLiteral("P(%1\u00A0¦\u00A0%2)").arg(zehntelText(klick.zehntelX), zehntelText(klick.zehntelY));
    weg.schritte << QStringLiteral("Du hast %1 angeklickt; gesucht ist %2: vom Ursprung O(0\u00A0¦\u00A00) aus %3, %4.")
                        .arg(angeklickt, text(), rechtsLinks, obenUnten);
    weg.schritte << QStringLiteral("Die erste Zahl (x = %1) sagt, wie weit nach rechts (+) oder links (-) es geht, "
                                   "die zweite (y = %2), wie weit nach oben (+) oder unten (-).")
                        .arg(num::decimalText(x), num::decimalText(y));

    if (klick.richtig) {
        weg.schritte << QStringLiteral("Dein Klick trifft genau diesen Gitterpunkt: richtig.");
        return weg;
    }
    const std::int64_t abX = klick.zehntelX - zehntelX, abY = klick.zehntelY - zehntelY;
    const QString seitlich = QStringLiteral("%1 zu weit %2")
                                 .arg(einheiten(abX), abX > 0 ? QStringLiteral("rechts") : QStringLiteral("links"));
    const QString hoehe = QStringLiteral("%1 zu weit %2")
                              .arg(einheiten(abY), abY > 0 ? QStringLiteral("oben") : QStringLiteral("unten"));
    if (abX != 0 && abY != 0)
        weg.schritte << QStringLiteral("Dein Klick liegt %1 und %2.").arg(seitlich, hoehe);
    else if (abX != 0)
        weg.schritte << QStringLiteral("Dein Klick liegt %1; in der Höhe stimmt er.").arg(seitlich);
    else
        weg.schritte << QStringLiteral("Dein Klick liegt %1; nach rechts und links stimmt er.").arg(hoehe);

    // The usual slips, told by the grid point nearest to the click.
    const std::int64_t nahX = naechsteEinheit(klick.zehntelX), nahY = naechsteEinheit(klick.zehntelY);
    if (x != y && nahX == y && nahY == x)
        weg.schritte << QStringLiteral("Du hast x und y vertauscht: zuerst kommt x (rechts oder links), dann y (oben "
                                       "oder unten).");
    else if (nahX == x && nahY == y)
        weg.schritte << QStringLiteral("Du warst nah dran: Der Punkt liegt genau dort, wo sich die Gitterlinien x = %1 "
                                       "und y = %2 kreuzen. Schon ein Bildpunkt daneben ist ein anderer Punkt.")
                            .arg(num::decimalText(x), num::decimalText(y));
    else if ((nahX == -x && x != 0) || (nahY == -y && y != 0)) {
        const bool xFalsch = nahX == -x && x != 0 && nahY == y;
        const bool yFalsch = nahY == -y && y != 0 && nahX == x;
        const bool beide = nahX == -x && nahY == -y && x != 0 && y != 0;
        if (xFalsch)
            weg.schritte << QStringLiteral("Achte auf das Vorzeichen von x: %1 heißt nach %2.")
                                .arg(num::decimalText(x), x > 0 ? QStringLiteral("rechts") : QStringLiteral("links"));
        else if (yFalsch)
            weg.schritte << QStringLiteral("Achte auf das Vorzeichen von y: %1 heißt nach %2.")
                                .arg(num::decimalText(y), y > 0 ? QStringLiteral("oben") : QStringLiteral("unten"));
        else if (beide)
            weg.schritte << QStringLiteral("Achte auf die Vorzeichen: Minus heißt nach links (bei x) und nach unten "
                                           "(bei y).");
    }
    return weg;
}

KlickUrteil klickUrteil(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText)
{
    // The click in tenths of a unit; 1.5 pixels make one tenth, so no tie can occur.
    const std::int64_t zx = num::roundToInt((a - 200) / 1.5);
    const std::int64_t zy = num::roundToInt((170 - b) / 1.5);
    const auto x = num::readInteger(xText);
    const auto y = num::readInteger(yText);
    const bool richtig = x && y && zx == std::int64_t{*x} * 10 && zy == std::int64_t{*y} * 10;
    return {richtig, zx, zy};
}

void Punktreihe::fuegeHinzu(const KoordinatenPunkt &p)
{
    if (m_anzahl < kLaenge)
        m_x[static_cast<std::size_t>(m_anzahl++)] = p.x;
}

bool Punktreihe::istFunktion() const
{
    for (std::size_t i = 0; i < m_x.size(); ++i)
        for (std::size_t k = i + 1; k < m_x.size(); ++k)
            if (m_x[i] == m_x[k])
                return false;
    return true;
}
