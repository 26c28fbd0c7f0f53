// SPDX-License-Identifier: GPL-3.0-or-later
#include "koordinatenaufgabe.h"

#include "bruch.h"
#include "eingabeform.h"
#include "zahlen.h"

#include <cstdlib>

namespace {

// Tenths of a unit as the program writes numbers: «2,5», «-3», «0,1».
QString zehntelText(std::int64_t zehntel)
{
    // The value is passed to Bruch as a fraction over 10, so 25 tenths is written as 2,5 and 30
    // tenths as 3.
    return Bruch(zehntel, 10).dezimal();
}

// «1 Einheit», «2,5 Einheiten», from a distance in tenths.
QString einheiten(std::int64_t zehntel)
{
    // The sign is dropped because the caller's direction word (rechts/links, oben/unten) carries
    // it. Only exactly 10 tenths gets the singular, so 5 tenths reads «0,5 Einheiten».
    const std::int64_t betrag = std::llabs(zehntel);
    return zehntelText(betrag) + (betrag == 10 ? QStringLiteral(" Einheit") : QStringLiteral(" Einheiten"));
}

// The point of the asked point's own steps (whole units, or halves) nearest to a click given in tenths, in tenths.
std::int64_t naechsterSchritt(std::int64_t zehntel, std::int64_t schritt)
{
    // Rounds the click to the nearest multiple of schritt. With schritt 5, 13 tenths gives 2.6,
    // rounded to 3, so 15 tenths. With schritt 10, 13 tenths gives 1.3, rounded to 1, so 10
    // tenths.
    return num::roundToInt(static_cast<double>(zehntel) / static_cast<double>(schritt)) * schritt;
}

// A coordinate in a box, in tenths: a whole number, or where halves are asked for also a half in decimals.
std::optional<std::int64_t> zehntelAus(const QString &text, bool halbe)
{
    // A plain integer is taken first, so «3» gives 30 tenths whether or not halves are asked for.
    if (const auto ganz = num::readInteger(text))
        return std::int64_t{*ganz} * 10;
    if (!halbe)
        return std::nullopt;
    // Rejects values whose double is not whole (not a half step). It also rejects answers written
    // as fractions with a slash or underscore, so a half must be typed as a decimal like «2,5»,
    // and any magnitude above 1000.
    const auto wert = eingabeform::lies(text);
    if (!wert || !(*wert * Bruch(2)).istGanz() || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('_'))
        || wert->betrag() > Bruch(1000))
        return std::nullopt;
    // Ten times a whole number of halves is whole, so the numerator is the tenths: 2,5 gives 25.
    return (*wert * Bruch(10)).zaehler();
}

} // namespace

KoordinatenPunkt KoordinatenPunkt::erzeuge(Zufall &zufall, Schwierigkeit stufe)
{
    KoordinatenPunkt p;
    switch (stufe) {
    case Schwierigkeit::Leicht:
        p.x = zufall.zwischen(-5, 5);
        p.y = zufall.zwischen(-5, 5);
        return p;
    case Schwierigkeit::Mittel:
        break;
    case Schwierigkeit::Schwer:
        // Halves everywhere: a point of whole numbers is drawn again.
        p.nenner = 2;
        // Two even numbers of halves are both whole units, so the loop guarantees at least one
        // coordinate is a half.
        do {
            p.x = zufall.zwischen(-20, 20);
            p.y = zufall.zwischen(-20, 20);
        } while (p.x % 2 == 0 && p.y % 2 == 0);
        return p;
    }
    p.x = zufall.zwischen(-10, 10);
    p.y = zufall.zwischen(-10, 10);
    return p;
}

// Both boxes are read in tenths. If either is a half, both are stored in halves. For example,
// «2,5» and «-1» give 25 and -10 tenths, and dividing by 5 yields x = 5, y = -2 with nenner 2.
std::optional<KoordinatenPunkt> KoordinatenPunkt::gelesen(const QString &xText, const QString &yText, bool halbe)
{
    if (!halbe)
        return gelesen(xText, yText);
    const auto zx = zehntelAus(xText, true);
    const auto zy = zehntelAus(yText, true);
    if (!zx || !zy)
        return std::nullopt;
    KoordinatenPunkt p;
    // Whole numbers stay whole; a half makes the point one in halves.
    if (*zx % 10 == 0 && *zy % 10 == 0)
        return KoordinatenPunkt{static_cast<std::int32_t>(*zx / 10), static_cast<std::int32_t>(*zy / 10)};
    return KoordinatenPunkt{static_cast<std::int32_t>(*zx / 5), static_cast<std::int32_t>(*zy / 5), 2};
}

// Only whole numbers are accepted, and the point is empty if either box fails to read.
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
    // The non-breaking spaces keep the point on one line in the displayed text.
    return QStringLiteral("P(%1\u00A0¦\u00A0%2)").arg(xText(), yText());
}

QString KoordinatenPunkt::xText() const
{
    // Points in halves are written from their tenths as a decimal, so a half shows as «…,5».
    return nenner == 1 ? num::decimalText(x) : zehntelText(zehntelX());
}

QString KoordinatenPunkt::yText() const
{
    return nenner == 1 ? num::decimalText(y) : zehntelText(zehntelY());
}

// Builds the route from the origin and the meaning of each coordinate. It stops there if the click
// was right; otherwise it adds the click's offset and at most one hint for a typical slip.
Loesungsweg KoordinatenPunkt::loesungsweg(const KlickUrteil &klick) const
{
    Loesungsweg weg;
    weg.antwort = text();

    const std::int64_t zehntelX = this->zehntelX(), zehntelY = this->zehntelY();
    // x = 0 gets its own wording because "0 Einheiten nach rechts/links" would have no direction.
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
                        .arg(xText(), yText());

    if (klick.richtig) {
        weg.schritte << (nenner == 1 ? QStringLiteral("Dein Klick trifft genau diesen Gitterpunkt: richtig.")
                                     : QStringLiteral("Dein Klick trifft genau diesen Punkt: richtig."));
        return weg;
    }
    // The offset is click minus target, so a positive abX means too far right and a positive abY
    // too far up.
    const std::int64_t abX = klick.zehntelX - zehntelX, abY = klick.zehntelY - zehntelY;
    const QString seitlich = QStringLiteral("%1 zu weit %2")
                                 .arg(einheiten(abX), abX > 0 ? QStringLiteral("rechts") : QStringLiteral("links"));
    const QString hoehe = QStringLiteral("%1 zu weit %2")
                              .arg(einheiten(abY), abY > 0 ? QStringLiteral("oben") : QStringLiteral("unten"));
    // Names both offsets if both are off, only the sideways one if y matches, and otherwise only
    // the height.
    if (abX != 0 && abY != 0)
        weg.schritte << QStringLiteral("Dein Klick liegt %1 und %2.").arg(seitlich, hoehe);
    else if (abX != 0)
        weg.schritte << QStringLiteral("Dein Klick liegt %1; in der Höhe stimmt er.").arg(seitlich);
    else
        weg.schritte << QStringLiteral("Dein Klick liegt %1; nach rechts und links stimmt er.").arg(hoehe);

    // The usual slips, told by the point nearest to the click in the asked point's steps (whole units or halves),
    // all in tenths.
    const std::int64_t schritt = 10 / nenner;
    // The click is snapped to the asked point's grid: 10 tenths for whole points, 5 for halves.
    // For target (3|-2), a click at 28 and -19 tenths snaps to 30 and -20 and counts as a near
    // miss.
    const std::int64_t nahX = naechsterSchritt(klick.zehntelX, schritt), nahY = naechsterSchritt(klick.zehntelY, schritt);
    // Chooses between the gridline message for whole points and the half-unit message.
    const bool aufGitter = zehntelX % 10 == 0 && zehntelY % 10 == 0;
    // The swap is tested first and needs x ≠ y, because for x = y the swapped point is the target
    // itself. For target (3|1), a click near (1|3) is reported as swapped.
    if (x != y && nahX == zehntelY && nahY == zehntelX)
        weg.schritte << QStringLiteral("Du hast x und y vertauscht: zuerst kommt x (rechts oder links), dann y (oben "
                                       "oder unten).");
    else if (nahX == zehntelX && nahY == zehntelY && aufGitter)
        weg.schritte << QStringLiteral("Du warst nah dran: Der Punkt liegt genau dort, wo sich die Gitterlinien x = %1 "
                                       "und y = %2 kreuzen. Schon ein Bildpunkt daneben ist ein anderer Punkt.")
                            .arg(xText(), yText());
    else if (nahX == zehntelX && nahY == zehntelY)
        weg.schritte << QStringLiteral("Du warst nah dran: Der Punkt liegt genau bei x = %1 und y = %2; eine halbe "
                                       "Einheit liegt mitten zwischen zwei Gitterlinien.")
                            .arg(xText(), yText());
    else if ((nahX == -zehntelX && x != 0) || (nahY == -zehntelY && y != 0)) {
        // Only one coordinate mirrored with the other right, or both mirrored, gets a sign hint.
        // One mirrored with the other also wrong gets none.
        const bool xFalsch = nahX == -zehntelX && x != 0 && nahY == zehntelY;
        const bool yFalsch = nahY == -zehntelY && y != 0 && nahX == zehntelX;
        const bool beide = nahX == -zehntelX && nahY == -zehntelY && x != 0 && y != 0;
        if (xFalsch)
            weg.schritte << QStringLiteral("Achte auf das Vorzeichen von x: %1 heißt nach %2.")
                                .arg(xText(), x > 0 ? QStringLiteral("rechts") : QStringLiteral("links"));
        else if (yFalsch)
            weg.schritte << QStringLiteral("Achte auf das Vorzeichen von y: %1 heißt nach %2.")
                                .arg(yText(), y > 0 ? QStringLiteral("oben") : QStringLiteral("unten"));
        else if (beide)
            weg.schritte << QStringLiteral("Achte auf die Vorzeichen: Minus heißt nach links (bei x) und nach unten "
                                           "(bei y).");
    }
    return weg;
}

KlickUrteil klickUrteil(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText)
{
    // Without halves, only whole numbers in the boxes can make the click right.
    return klickUrteil(a, b, xText, yText, false);
}

KlickUrteil klickUrteil(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText, bool halbe)
{
    // The click in tenths of a unit; 1.5 pixels make one tenth, so no tie can occur. A half (5 tenths, 7.5 pixels)
    // is hit by the two pixels beside it.
    const std::int64_t zx = num::roundToInt((a - 200) / 1.5);
    const std::int64_t zy = num::roundToInt((170 - b) / 1.5);
    const auto x = zehntelAus(xText, halbe);
    const auto y = zehntelAus(yText, halbe);
    // The click is compared with the typed coordinates, not with a target point; empty or
    // unreadable boxes make it wrong.
    const bool richtig = x && y && zx == *x && zy == *y;
    return {richtig, zx, zy};
}

void Punktreihe::fuegeHinzu(const KoordinatenPunkt &p)
{
    // Points beyond kLaenge are dropped. x is stored in halves so whole and half points share one
    // scale: whole x = 3 becomes 6, and x = 7 in halves (3,5) stays 7.
    if (m_anzahl < kLaenge)
        m_x[static_cast<std::size_t>(m_anzahl++)] = p.x * (2 / p.nenner);
}

bool Punktreihe::istFunktion() const
{
    // Any two equal stored x values among all pairs of m_x make the relation not a function.
    for (std::size_t i = 0; i < m_x.size(); ++i)
        for (std::size_t k = i + 1; k < m_x.size(); ++k)
            if (m_x[i] == m_x[k])
                return false;
    return true;
}
