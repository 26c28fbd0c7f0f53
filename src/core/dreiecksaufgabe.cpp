// SPDX-License-Identifier: GPL-3.0-or-later
#include "dreiecksaufgabe.h"

#include "eingabeform.h"
#include "zahlen.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace dreieck {

// One grid unit is 20 pixels.
static constexpr int Raster = 20;

// The grid origin sits at the centre of the image, and y is flipped because screen y grows
// downward. For example, in a 400×300 image at (0,0), the point (2,1) maps to (240,130).
QPoint Trafo(const QRect &image, QPoint p)
{
    const int cx = image.left() + static_cast<int>(num::roundToInt(image.width() / 2.0));
    const int cy = image.top() + static_cast<int>(num::roundToInt(image.height() / 2.0));
    return {cx + Raster * p.x(), cy - Raster * p.y()};
}

static double abstand(QPoint p, QPoint q)
{
    // 64-bit differences keep the squares from overflowing.
    const std::int64_t dx = p.x() - q.x(), dy = p.y() - q.y();
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

double Laenge(const QRect &image, QPoint u, QPoint v)
{
    return abstand(Trafo(image, u), Trafo(image, v));
}

// The second point is already in pixels, as kandidat stores B.
double Laenge1(const QRect &image, QPoint u, QPoint vPixel)
{
    return abstand(Trafo(image, u), vPixel);
}

double zentimeter(double pixels)
{
    // Dividing by 20 gives grid units; /12·7.1 scales them to centimetres, rounded half-even to
    // hundredths. For example, 240 pixels: 240·100/20/12·7.1 = 710, which gives 7.10 cm.
    return num::roundHalfEven(pixels * 100 / 20 / 12 * 7.1) / 100;
}

static double grad(double radians)
{
    // Radians become degrees, rounded half-even to tenths.
    return num::roundHalfEven(radians * 10 / (2 * std::numbers::pi) * 360) / 10;
}

double gradArccos(double ratio)
{
    return grad(std::acos(ratio));
}

double gradArcsin(double ratio)
{
    return grad(std::asin(ratio));
}

// A and C are grid points, but B is in pixels. B is C plus the pixel vector A→C turned by a right
// angle and scaled by r = |AC|/25, so the right angle lies at C before rounding. α = arccos(b/c)
// because b lies at A, and β = arcsin(b/c) because b lies opposite β. Both are computed only once
// zulaessig keeps the ratio inside (−1, 1).
Dreieck kandidat(const QRect &image, QPoint a, QPoint c)
{
    Dreieck d;
    d.A = a;
    d.C = c;
    const double r = abstand(a, c) / 25;
    const QPoint ta = Trafo(image, a), tc = Trafo(image, c);
    d.B = QPoint(static_cast<int>(num::roundToInt(tc.x() - (tc.y() - ta.y()) * r)),
                 static_cast<int>(num::roundToInt(tc.y() + (tc.x() - ta.x()) * r)));
    d.Lb = zentimeter(Laenge(image, a, c));
    d.Lc = zentimeter(Laenge1(image, a, d.B));
    d.La = zentimeter(Laenge1(image, c, d.B));
    if (zulaessig(d)) {
        d.Alpha = gradArccos(d.Lb / d.Lc);
        d.Beta = gradArcsin(d.Lb / d.Lc);
    }
    return d;
}

// zulaessig also requires b longer than 6 cm and a shorter than 11 cm.
bool zulaessig(const Dreieck &d)
{
    // c is the longest side; a zero c (which the accepted ranges never reach) is refused before dividing.
    return d.Lc > 0 && d.Lb / d.Lc < 1 && d.Lb / d.Lc > -1 && d.Lb > 6 && d.La < 11;
}

Dreieck zufallsDreieck(Zufall &zufall, const QRect &image)
{
    // Random A (left) and C (higher, further right) are drawn until a candidate is accepted. The
    // loop has no other exit.
    for (;;) {
        QPoint a, c;
        a.setX(zufall.zwischen(-15, -10));
        a.setY(zufall.zwischen(-10, 5));
        c.setX(zufall.zwischen(-8, 1));
        c.setY(zufall.zwischen(4, 9));
        const Dreieck d = kandidat(image, a, c);
        if (zulaessig(d))
            return d;
    }
}

QString auswahl(int draw)
{
    // Each code names the two given quantities, with the letters that groesseVon maps: a, b and c
    // for the sides, u for α and v for β. Any index outside 0..8 gives an empty string.
    static const char *const paare[9] = {"ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv"};
    return draw >= 0 && draw < 9 ? QString::fromLatin1(paare[draw]) : QString();
}

QStringList auswahlen(Schwierigkeit stufe)
{
    // Leicht offers two legs or the hypotenuse with an angle. Schwer offers the other six pairs.
    // Mittel breaks out of the switch and gets all nine.
    switch (stufe) {
    case Schwierigkeit::Leicht:
        return {QStringLiteral("ab"), QStringLiteral("cu"), QStringLiteral("cv")};
    case Schwierigkeit::Mittel:
        break;
    case Schwierigkeit::Schwer:
        return {QStringLiteral("ac"), QStringLiteral("au"), QStringLiteral("av"), QStringLiteral("bc"),
                QStringLiteral("bu"), QStringLiteral("bv")};
    }
    QStringList alle;
    for (int i = 0; i < 9; ++i)
        alle << auswahl(i);
    return alle;
}

DreiecksAufgabe DreiecksAufgabe::erzeuge(Zufall &zufall, Schwierigkeit stufe)
{
    DreiecksAufgabe a;
    // Mittel draws directly from all nine codes, the same set that auswahlen would return.
    if (stufe == Schwierigkeit::Mittel) {
        a.gegeben = auswahl(zufall.zwischen(0, 8));
        a.dreieck = zufallsDreieck(zufall);
        return a;
    }
    const QStringList paare = auswahlen(stufe);
    a.gegeben = paare.at(zufall.zwischen(0, static_cast<std::int32_t>(paare.size()) - 1));
    a.dreieck = zufallsDreieck(zufall);
    if (stufe == Schwierigkeit::Leicht) {
        // Whole centimetres and whole degrees: the drawing moves by less than half a centimetre, which no pupil
        // measures, and none of the pairs given at this level can contradict itself (c is never given with a leg).
        Dreieck &d = a.dreieck;
        for (double *wert : {&d.La, &d.Lb, &d.Lc, &d.Alpha, &d.Beta})
            *wert = num::roundHalfEven(*wert);
    }
    return a;
}

namespace {

// The index order a, b, c, α, β matches groesseVon and konstruiert.
const QString kName[5] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("α"),
                          QStringLiteral("β")};

double konstruiert(const Dreieck &d, int groesse)
{
    const double werte[5] = {d.La, d.Lb, d.Lc, d.Alpha, d.Beta};
    return groesse >= 0 && groesse < 5 ? werte[groesse] : 0.0;
}

double aufStellen(double wert, int stellen)
{
    // 2 means hundredths; any other value means tenths.
    const double teile = stellen == 2 ? 100 : 10;
    return num::roundHalfEven(wert * teile) / teile;
}

// What a side is for an angle: a lies opposite α, b opposite β, c opposite the right angle.
enum class Rolle { Gegenkathete, Ankathete, Hypotenuse };

Rolle rolle(int seite, int winkel)
{
    if (seite == 2)
        return Rolle::Hypotenuse;
    // Side 2 (c) is always the hypotenuse. a (0) lies opposite α (3), and b lies opposite β. For
    // example, side 1 with angle 3: false == true is false, so b is the Ankathete of α.
    return (seite == 0) == (winkel == 3) ? Rolle::Gegenkathete : Rolle::Ankathete;
}

QString rollenname(Rolle r)
{
    switch (r) {
    case Rolle::Gegenkathete: return QStringLiteral("Gegenkathete");
    case Rolle::Ankathete: return QStringLiteral("Ankathete");
    case Rolle::Hypotenuse: break;
    }
    return QStringLiteral("Hypotenuse");
}

// "a liegt α gegenüber (Gegenkathete)": why a side plays its part in a ratio of the angle.
QString warum(int seite, int winkel)
{
    switch (rolle(seite, winkel)) {
    case Rolle::Gegenkathete:
        return QStringLiteral("%1 liegt %2 gegenüber (Gegenkathete)").arg(kName[seite], kName[winkel]);
    case Rolle::Ankathete:
        return QStringLiteral("%1 liegt an %2 an (Ankathete)").arg(kName[seite], kName[winkel]);
    case Rolle::Hypotenuse: break;
    }
    return QStringLiteral("%1 liegt dem rechten Winkel gegenüber (Hypotenuse)").arg(kName[seite]);
}

struct Verhaeltnis {
    QString kurz;  // "sin"
    QString name;  // "Sinus"
    Rolle zaehler, nenner;
};

// funktion and umkehrung identify these three by address, so a copy would fall through to tan.
const Verhaeltnis kSinus{QStringLiteral("sin"), QStringLiteral("Sinus"), Rolle::Gegenkathete, Rolle::Hypotenuse};
const Verhaeltnis kKosinus{QStringLiteral("cos"), QStringLiteral("Kosinus"), Rolle::Ankathete, Rolle::Hypotenuse};
const Verhaeltnis kTangens{QStringLiteral("tan"), QStringLiteral("Tangens"), Rolle::Gegenkathete, Rolle::Ankathete};

// The ratio of an angle that holds the two sides of these roles.
const Verhaeltnis &verhaeltnis(Rolle x, Rolle y)
{
    // Two legs give tan. With the hypotenuse, an opposite leg gives sin and an adjacent one cos.
    // The order of the two arguments does not matter.
    if (x != Rolle::Hypotenuse && y != Rolle::Hypotenuse)
        return kTangens;
    return x == Rolle::Gegenkathete || y == Rolle::Gegenkathete ? kSinus : kKosinus;
}

double bogen(double winkel)
{
    return winkel * std::numbers::pi / 180;
}

double inGrad(double bogenmass)
{
    return bogenmass * 180 / std::numbers::pi;
}

double funktion(const Verhaeltnis &v, double winkel)
{
    if (&v == &kSinus)
        return std::sin(bogen(winkel));
    if (&v == &kKosinus)
        return std::cos(bogen(winkel));
    return std::tan(bogen(winkel));
}

double umkehrung(const Verhaeltnis &v, double quotient)
{
    if (&v == &kSinus)
        return inGrad(std::asin(quotient));
    if (&v == &kKosinus)
        return inGrad(std::acos(quotient));
    return inGrad(std::atan(quotient));
}

// The number is written with fixed decimals and a decimal comma.
QString komma(double wert, int stellen)
{
    return QString::number(wert, 'f', stellen).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A quantity's value with its unit, as the steps write it: «7,63 cm», «35°».
QString mitEinheit(int groesse, double wert)
{
    return num::realText(wert) + (groesse < 3 ? QStringLiteral(" cm") : QStringLiteral("°"));
}

// The unrounded value, more exactly than the window shows it, then rounded as the window wants it. The longer value
// gets as many digits as it takes not to look like a half, so that its rounding is plain to see.
QString ergebnis(int groesse, double ungerundet, double gerundet)
{
    // Sides get two extra digits and angles one. While the extra digits read "5" followed only by
    // zeros, one more digit is added, up to nine. For example, a side of 3.12504 first shows
    // "3,1250", then "3,12504", which settles the rounding.
    const int stellen = DreiecksAufgabe::stellen(groesse);
    int mehr = groesse < 3 ? stellen + 2 : stellen + 1;
    QString lang = komma(ungerundet, mehr);
    while (mehr < 9 && QStringView(lang).right(mehr - stellen).startsWith(QLatin1Char('5'))
           && QStringView(lang).right(mehr - stellen - 1).count(QLatin1Char('0')) == mehr - stellen - 1)
        lang = komma(ungerundet, ++mehr);
    const QString einheit = groesse < 3 ? QStringLiteral(" cm") : QStringLiteral("°");
    return QStringLiteral("≈ %1%2 ≈ %3%2").arg(lang, einheit, num::realText(gerundet));
}

struct Rechnung {
    double wert = 0;
    QString schritt;
};

// An asked quantity from the two given ones, as a pupil computes it: the step and the unrounded value.
Rechnung rechne(const DreiecksAufgabe &t, int gesucht)
{
    // The first two given indices are collected in increasing order, so y > x. If fewer than two
    // are given, the result is an empty Rechnung.
    int gg[2] = {-1, -1};
    for (int i = 0, n = 0; i < 5 && n < 2; ++i)
        if (t.istGegeben(i))
            gg[n++] = i;
    const int x = gg[0], y = gg[1];
    if (x < 0 || y < 0)
        return {};
    const double vx = konstruiert(t.dreieck, x), vy = konstruiert(t.dreieck, y);
    const QString name = kName[gesucht];
    Rechnung r;

    if (y < 3) {
        // Two sides given.
        if (gesucht < 3) {
            // Hundredths squared are exact in ten-thousandths.
            const std::int64_t hx = num::roundToInt(vx * 100), hy = num::roundToInt(vy * 100);
            QString gleichung;
            std::int64_t radikand = 0;
            if (gesucht == 2) {
                radikand = hx * hx + hy * hy;
                gleichung = QStringLiteral("c = √(a² + b²) = √(%1² + %2²)").arg(num::realText(vx), num::realText(vy));
            } else {
                // y is the hypotenuse c, x the other leg.
                radikand = hy * hy - hx * hx;
                gleichung = QStringLiteral("%1 = √(c² − %2²) = √(%3² − %4²)")
                                .arg(name, kName[x], num::realText(vy), num::realText(vx));
            }
            r.wert = std::sqrt(static_cast<double>(radikand)) / 100;
            r.schritt = QStringLiteral("%1: Zwei Seiten sind gegeben, also der Satz des Pythagoras (c ist die "
                                       "Hypotenuse): a² + b² = c², also %2 = √%3 %4.")
                            .arg(name, gleichung, Bruch(radikand, 10000).dezimal(),
                                 ergebnis(gesucht, r.wert, aufStellen(r.wert, 2)));
            return r;
        }
        // The roles are taken relative to the asked angle, and xOben puts the numerator's side on
        // top. For example, given a and c with α asked: Gegenkathete over Hypotenuse is sin, so α
        // = arcsin(a : c).
        const Verhaeltnis &v = verhaeltnis(rolle(x, gesucht), rolle(y, gesucht));
        const bool xOben = rolle(x, gesucht) == v.zaehler;
        const int oben = xOben ? x : y, unten = xOben ? y : x;
        const double vo = xOben ? vx : vy, vu = xOben ? vy : vx;
        r.wert = umkehrung(v, vo / vu);
        r.schritt = QStringLiteral("%1: %2, %3 – %6 und %7 verbindet der %4: %5 %1 = %6 : %7 = %8 : %9 = %10 : %11 ≈ "
                                   "%12, also %1 = arc%5(%10 : %11) %13.")
                        .arg(name, warum(oben, gesucht), warum(unten, gesucht), v.name, v.kurz,
                             rollenname(v.zaehler), rollenname(v.nenner), kName[oben], kName[unten])
                        .arg(num::realText(vo), num::realText(vu), komma(vo / vu, 4),
                             ergebnis(gesucht, r.wert, aufStellen(r.wert, 1)));
        return r;
    }

    // One side x and one angle y given.
    if (gesucht >= 3) {
        // The other angle is y itself, so the asked one is 90° minus it.
        r.wert = 90 - vy;
        r.schritt = QStringLiteral("%1: Die Winkel im Dreieck ergeben 180°, der rechte Winkel hat 90°, also "
                                   "α + β = 90° und %1 = 90° − %2 = 90° − %3 = %4.")
                        .arg(name, kName[y], mitEinheit(y, vy), mitEinheit(gesucht, aufStellen(r.wert, 1)));
        return r;
    }
    // The roles are taken relative to the given angle. The asked side is x·f when it is the
    // numerator, else x : f. For example, with c and α given, a = c·sin α and b = c·cos α; with a
    // and α given, c = a : sin α.
    const Verhaeltnis &v = verhaeltnis(rolle(x, y), rolle(gesucht, y));
    const double f = funktion(v, vy);
    const bool gesuchtOben = rolle(gesucht, y) == v.zaehler;
    r.wert = gesuchtOben ? vx * f : vx / f;
    const QString oben = kName[gesuchtOben ? gesucht : x], unten = kName[gesuchtOben ? x : gesucht];
    const QString aufgeloest = gesuchtOben
        ? QStringLiteral("%1 = %2 · %3 %4 = %5 · %3 %6")
        : QStringLiteral("%1 = %2 : %3 %4 = %5 : %3 %6");
    r.schritt = QStringLiteral("%1: %2, %3 – %7 und %8 verbindet der %4: %5 %6 = %7 : %8 = %9 : %10, also %11 %12.")
                    .arg(name, warum(gesucht, y), warum(x, y), v.name, v.kurz, kName[y], rollenname(v.zaehler),
                         rollenname(v.nenner), oben)
                    .arg(unten, aufgeloest.arg(name, kName[x], v.kurz, kName[y], mitEinheit(x, vx),
                                               mitEinheit(y, vy)),
                         ergebnis(gesucht, r.wert, aufStellen(r.wert, 2)));
    return r;
}

} // namespace

int DreiecksAufgabe::stellen(int groesse)
{
    return groesse < 3 ? 2 : 1;
}

double DreiecksAufgabe::ungerundet(int groesse) const
{
    // Given quantities, tasks not yet posed and indices outside 0..4 take the drawn values. Asked
    // ones are recomputed from the given values, so on Leicht they follow the rounded givens
    // rather than the drawing.
    if (!gestellt() || istGegeben(groesse) || groesse < 0 || groesse > 4)
        return konstruiert(dreieck, groesse);
    return rechne(*this, groesse).wert;
}

double DreiecksAufgabe::wert(int groesse) const
{
    if (!gestellt() || istGegeben(groesse) || groesse < 0 || groesse > 4)
        return konstruiert(dreieck, groesse);
    // The asked value is rounded to the places that stellen sets: hundredths for sides, tenths for
    // angles.
    return aufStellen(ungerundet(groesse), stellen(groesse));
}

QString DreiecksAufgabe::zahltext(int groesse) const
{
    return num::realText(wert(groesse));
}

QString DreiecksAufgabe::werttext(int groesse) const
{
    return zahltext(groesse) + (groesse < 3 ? QStringLiteral(" cm") : QStringLiteral(" °"));
}

Loesungsweg DreiecksAufgabe::loesungsweg() const
{
    Loesungsweg weg;
    if (!gestellt())
        return weg;
    QStringList antwort, gegebenText, felder;
    // Each asked quantity, in the order a, b, c, α, β, gets a box, an answer part and a solution
    // step. The given ones only appear in the opening sentence.
    for (int g = 0; g < 5; ++g) {
        if (istGegeben(g)) {
            gegebenText << kName[g] + QStringLiteral(" = ") + mitEinheit(g, wert(g));
            continue;
        }
        weg.eingaben.append({kName[g], zahltext(g)});
        antwort << kName[g] + QStringLiteral(" = ") + werttext(g);
        felder << kName[g] + QStringLiteral(" = ") + zahltext(g);
    }
    weg.antwort = antwort.join(QStringLiteral(", "));
    weg.schritte << QStringLiteral("Der rechte Winkel liegt bei C. Ihm gegenüber liegt die Hypotenuse c = AB; die "
                                   "Katheten sind a = CB (gegenüber von α) und b = AC (gegenüber von β). Gegeben: "
                                   "%1.")
                        .arg(gegebenText.join(QStringLiteral(" und ")));
    for (int g = 0; g < 5; ++g)
        if (!istGegeben(g))
            weg.schritte << rechne(*this, g).schritt;
    weg.schritte << QStringLiteral("Gerundet wie verlangt, Seiten in cm auf zwei Stellen, Winkel in Grad auf eine "
                                   "Stelle nach dem Komma, ohne Einheit in die Felder: %1.")
                        .arg(felder.join(QStringLiteral("; ")));
    return weg;
}

std::optional<QString> DreiecksAufgabe::formhinweis(int groesse, const QString &getippt) const
{
    // A hint comes only when the typed text differs from the expected one but, once spaces and a
    // trailing unit are removed, rounds to the same value. For example, the expected "7,63"
    // against a typed "7,634 cm" gives 763 on both sides.
    if (!gestellt() || groesse < 0 || groesse > 4 || istGegeben(groesse))
        return std::nullopt;
    const QString gewollt = zahltext(groesse);
    if (getippt == gewollt)
        return std::nullopt;
    QString zahl = eingabeform::ohneLeerzeichen(getippt);
    const QString einheit = groesse < 3 ? QStringLiteral("cm") : QStringLiteral("°");
    if (zahl.endsWith(einheit))
        zahl = eingabeform::ohneLeerzeichen(zahl.chopped(einheit.size()));
    const auto wert = eingabeform::lies(zahl);
    // Unreadable input and values beyond 100 000 are dropped before they are scaled for rounding.
    if (!wert || wert->betrag() > Bruch(100000))
        return std::nullopt;
    const std::int64_t teile = stellen(groesse) == 2 ? 100 : 10;
    if (wert->gerundet(teile) != num::roundToInt(this->wert(groesse) * teile))
        return std::nullopt;
    return eingabeform::hinweistext(gewollt, getippt);
}

// The letters map onto the kName indices: u stands for α and v for β. Any other letter gives −1.
int DreiecksAufgabe::groesseVon(QChar buchstabe)
{
    switch (buchstabe.unicode()) {
    case 'a': return 0;
    case 'b': return 1;
    case 'c': return 2;
    case 'u': return 3;
    case 'v': return 4;
    default: return -1;
    }
}

bool DreiecksAufgabe::istGegeben(int groesse) const
{
    // Every character of gegeben is checked, so an empty gegeben marks nothing as given.
    for (const QChar buchstabe : gegeben)
        if (groesseVon(buchstabe) == groesse)
            return true;
    return false;
}

} // namespace dreieck
