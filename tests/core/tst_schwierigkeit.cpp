// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the difficulty levels of the coordinate, line-intersection, inequality, value-table, quadratic-equation and
// triangle tasks: "mittel" draws exactly the tasks it always drew (recorded for a fixed seed), and over thousands of
// seeded tasks at "leicht" and "schwer" the numbers keep the ranges the help pages name, and the worked solution's
// answers are judged right by the task's own check.
#include "dreiecksaufgabe.h"
#include "eingabeform.h"
#include "koordinatenaufgabe.h"
#include "quadratgleichungsaufgabe.h"
#include "schnittaufgabe.h"
#include "ungleichungsaufgabe.h"
#include "wertetabellenaufgabe.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <numbers>

// Registers Schwierigkeit as a metatype, so it can be a QTest column type and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Schwierigkeit)

namespace {

// The number of tasks drawn per level in each range test.
constexpr int kAufgaben = 3000;

// Writes "(x,y)" with no blank, the form the recorded strings of mittelWieBisher_data use.
QString punkt(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

// The first n tasks of each kind that a source seeded with `keim` gives at a level, written compactly.
QString koordinatenAbdruck(Schwierigkeit stufe, quint64 keim, int n)
{
    // A new source per call, so each record starts from the seed no matter which rows ran before.
    Uhrzufall z(keim);
    QStringList s;
    for (int i = 0; i < n; ++i) {
        const auto p = KoordinatenPunkt::erzeuge(z, stufe);
        s << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
    }
    return s.join(QLatin1Char(' '));
}

QString schnittAbdruck(Schwierigkeit stufe, quint64 keim, int n)
{
    Uhrzufall z(keim);
    QStringList s;
    for (int i = 0; i < n; ++i) {
        const auto a = SchnittAufgabe::erzeuge(z, stufe);
        // Each line f and g is given by its two points p and q, written in that order.
        s << punkt(a.f.p) + punkt(a.f.q) + punkt(a.g.p) + punkt(a.g.q);
    }
    return s.join(QLatin1Char(' '));
}

QString ungleichungAbdruck(Schwierigkeit stufe, quint64 keim, int n)
{
    Uhrzufall z(keim);
    QStringList s;
    for (int i = 0; i < n; ++i) {
        const auto a = UngleichungsAufgabe::erzeuge(z, stufe);
        s << punkt(a.p1) + punkt(a.q1) + punkt(a.q2) + punkt(a.q3);
    }
    return s.join(QLatin1Char(' '));
}

QString quadratAbdruck(Schwierigkeit stufe, quint64 keim, int n)
{
    Uhrzufall z(keim);
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QuadratgleichungsAufgabe::erzeuge(z, stufe).gleichung();
    return s.join(QLatin1Char(';'));
}

QString tabelleAbdruck(Schwierigkeit stufe, quint64 keim, int n, bool linear)
{
    Uhrzufall z(keim);
    QStringList s;
    for (int i = 0; i < n; ++i) {
        const auto a = linear ? WertetabellenAufgabe::erzeugeLinear(z, stufe)
                              : WertetabellenAufgabe::erzeugeProportional(z, stufe);
        // Per task: m, c and the shown column, then the five x values.
        s << QStringLiteral("%1,%2,%3:%4,%5,%6,%7,%8")
                 .arg(a.m)
                 .arg(a.c)
                 .arg(a.gezeigt)
                 .arg(a.x[0])
                 .arg(a.x[1])
                 .arg(a.x[2])
                 .arg(a.x[3])
                 .arg(a.x[4]);
    }
    return s.join(QLatin1Char(' '));
}

QString dreieckeAbdruck(Schwierigkeit stufe, quint64 keim, int n)
{
    Uhrzufall z(keim);
    QStringList s;
    for (int i = 0; i < n; ++i) {
        const auto a = dreieck::DreiecksAufgabe::erzeuge(z, stufe);
        // gegeben is the two-letter code of the given pair, followed by the corners A, B and C.
        s << a.gegeben + punkt(a.dreieck.A) + punkt(a.dreieck.B) + punkt(a.dreieck.C);
    }
    return s.join(QLatin1Char(' '));
}

// The value of a number as the program writes it ("7,5", "-3").
double zahl(const QString &text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// stellen 2 rounds to hundredths and any other value to tenths: runde(3.456, 2) = 3.46 and
// runde(36.87, 1) = 36.9.
double runde(double wert, int stellen)
{
    const double teile = stellen == 2 ? 100 : 10;
    return std::round(wert * teile) / teile;
}

} // namespace

class TestSchwierigkeit : public QObject
{
    Q_OBJECT
private slots:
    void mittelWieBisher_data();
    void mittelWieBisher();
    // Tests using stufen run only at leicht and schwer; mittel is covered by the recorded draws of
    // mittelWieBisher.
    void koordinaten_data() { stufen(); }
    void koordinaten();
    void halbeLesen_data();
    void halbeLesen();
    void schnittpunkt_data() { stufen(); }
    void schnittpunkt();
    void ungleichungen_data() { stufen(); }
    void ungleichungen();
    void quadratgleichung_data() { stufen(); }
    void quadratgleichung();
    void quadratgleichungMitFaktor();
    void wertetabellen_data();
    void wertetabellen();
    void bruchsteigungLesen_data();
    void bruchsteigungLesen();
    void bruchsteigungSchritte();
    void dreieck_data() { stufen(); }
    void dreieck();

private:
    // Adds the stufe column with one row for leicht and one for schwer.
    static void stufen()
    {
        QTest::addColumn<Schwierigkeit>("stufe");
        QTest::newRow("leicht") << Schwierigkeit::Leicht;
        QTest::newRow("schwer") << Schwierigkeit::Schwer;
    }
};

// The tasks the generators drew before there were levels, recorded for seed 4711: "mittel" must draw the same ones
// from the same sequence.
void TestSchwierigkeit::mittelWieBisher_data()
{
    QTest::addColumn<QString>("gezogen");
    QTest::addColumn<QString>("aufgezeichnet");
    // Each row draws 25 tasks from seed 4711 and holds the expected record string.
    const Schwierigkeit m = Schwierigkeit::Mittel;
    QTest::newRow("Koordinatensystem")
        << koordinatenAbdruck(m, 4711, 25)
        << "6,-9 3,6 9,5 6,-10 7,-7 -10,5 -5,6 -5,-7 7,-9 -8,-3 -8,6 6,-1 6,3 -9,0 6,5 2,2 -6,-9 8,6 10,-4 -2,2 7,-7 "
           "-3,9 0,-4 -10,1 -6,9";
    QTest::newRow("Schnittpunkt")
        << schnittAbdruck(m, 4711, 25)
        << "(3,-5)(1,2)(4,2)(2,-5) (3,-4)(-5,2)(-3,2)(-4,3) (-5,-4)(-2,-4)(2,2)(-1,2) (1,-5)(0,2)(2,0)(1,-3) "
           "(-5,3)(2,4)(-2,-1)(1,3) (-4,-2)(4,-1)(-2,-5)(0,-4) (4,-1)(-4,-5)(-4,-2)(-1,-3) (1,3)(-1,-1)(-3,1)(-1,-2) "
           "(2,-2)(3,4)(-2,-5)(2,-5) (0,-2)(2,1)(4,-2)(2,0) (2,2)(1,2)(-1,0)(0,-2) (0,4)(4,0)(-2,-3)(2,-2) "
           "(-2,-5)(0,-1)(-2,4)(-5,2) (-3,2)(-4,2)(-5,2)(-1,-1) (1,2)(-1,-4)(2,-2)(-5,1) (-2,-3)(-3,1)(-4,-4)(2,-4) "
           "(-1,-3)(2,-5)(-1,1)(4,-2) (3,-3)(-1,0)(2,2)(0,-5) (-2,1)(-4,0)(1,-4)(-5,-2) (-1,1)(-5,4)(4,2)(2,3) "
           "(-1,4)(2,-3)(2,-2)(1,4) (-4,-3)(-2,4)(0,3)(-1,-3) (1,-5)(-1,3)(-5,-4)(0,0) (-1,2)(0,2)(2,-1)(0,0) "
           "(-5,0)(0,2)(-2,-1)(-4,4)";
    QTest::newRow("Ungleichungen")
        << ungleichungAbdruck(m, 4711, 25)
        << "(3,-5)(1,2)(4,2)(2,-5) (3,-4)(-5,2)(-3,2)(-4,3) (-5,-4)(-2,-4)(2,2)(-1,2) (1,-5)(0,2)(2,0)(1,-3) "
           "(-5,3)(2,4)(-2,-1)(1,3) (-4,-2)(4,-1)(-2,-5)(0,-4) (4,-1)(-4,-5)(-4,-2)(-1,-3) (1,3)(-1,-1)(-3,1)(-1,-2) "
           "(2,-2)(3,4)(-2,-5)(2,-5) (0,-2)(2,1)(4,-2)(2,0) (2,2)(1,2)(-1,0)(0,-2) (0,4)(4,0)(-2,-3)(2,-2) "
           "(-2,-5)(0,-1)(4,-5)(2,-3) (2,-4)(-5,2)(-1,-1)(1,2) (-1,-4)(2,-2)(-5,1)(-2,-3) (-3,1)(-4,-4)(2,-4)(-1,-3) "
           "(2,-5)(-1,1)(4,-2)(3,-3) (3,-1)(0,2)(2,0)(-5,-2) (1,-4)(0,1)(-4,-5)(-2,-1) (1,-5)(4,4)(2,2)(3,-1) "
           "(4,2)(-3,2)(-2,1)(4,-4) (-3,-2)(4,0)(3,-1)(-3,1) (-5,-1)(3,-5)(-4,0)(0,-1) (2,-1)(0,2)(-1,0)(0,-5) "
           "(0,0)(2,-2)(-1,-4)(4,-1)";
    QTest::newRow("Quadratische Gleichung")
        << quadratAbdruck(m, 4711, 25)
        << "x² - 26x + 169 = 4;x² - 24x + 144 = 225;x² - 24x + 144 = 1;x² - 6x + 9 = 1;x² + 10x + 25 = 144;"
           "x² + 6x + 9 = 169;x² + 6x + 9 = 36;x² + 24x + 144 = 144;x² + 24x + 144 = 100;x² - 16x + 64 = 144;"
           "x² + 18x + 81 = 100;x² - 4x + 4 = 196;x² + 30x + 225 = 25;x² + 20x + 100 = 169;x² + 12x + 36 = 225;"
           "x² - 10x + 25 = 1;x² + 6x + 9 = 225;x² + 30x + 225 = 9;x² + 4x + 4 = 25;x² - 8x + 16 = 100;"
           "x² + 16x + 64 = 49;x² + 22x + 121 = 64;x² - 24x + 144 = 36;x² + 30x + 225 = 36;x² - 24x + 144 = 1";
    QTest::newRow("Lineare Funktionen")
        << tabelleAbdruck(m, 4711, 25, true)
        << "-3,-18,3:-6,10,28,38,41 -2,-16,1:-7,3,28,33,42 -2,-18,1:-15,1,28,38,45 -3,-6,1:-11,8,28,36,47 "
           "-15,-18,4:-6,10,24,35,47 -2,-16,2:-3,5,24,31,46 -15,0,2:-2,1,21,32,44 -10,-15,3:-4,5,25,33,47 "
           "-10,-13,4:-14,9,30,34,41 -4,-19,3:-15,8,27,40,44 -4,-7,4:-6,7,28,35,46 -8,-13,3:-3,10,26,34,43 "
           "-4,-13,2:-20,6,25,34,50 -18,-4,2:-6,2,28,31,48 -9,-10,3:-7,4,22,38,44 -19,-5,2:-16,2,27,32,42 "
           "-3,-16,2:-16,8,21,35,47 1,-12,4:-16,9,25,36,48 -4,-7,1:-15,7,22,36,47 -17,-19,2:-12,6,21,40,50 "
           "-3,-4,4:-12,10,28,33,48 -12,-5,4:-19,3,24,40,46 -1,-10,1:-9,0,25,39,41 -16,-8,3:-13,8,25,36,48 "
           "-3,-10,3:-11,0,26,36,48";
    QTest::newRow("Proportionale Funktionen")
        << tabelleAbdruck(m, 4711, 25, false)
        << "13,0,1:-9,8,30,38,48 -19,0,5:-19,0,28,33,48 -10,0,1:-5,0,22,34,42 11,0,4:-13,8,27,31,46 "
           "11,0,4:-10,6,23,31,49 12,0,5:-15,4,27,39,42 -5,0,5:-12,3,21,36,42 18,0,3:-2,1,21,32,44 "
           "-1,0,2:-9,9,25,35,43 7,0,3:-15,8,24,39,50 -5,0,1:-7,0,26,34,48 6,0,5:-14,7,26,38,48 "
           "8,0,4:-12,5,26,34,46 17,0,5:-10,4,23,38,44 -7,0,1:-10,5,24,40,41 10,0,2:-6,2,28,31,48 "
           "-1,0,3:-9,8,25,32,48 -6,0,1:-8,3,23,33,47 -16,0,1:-6,1,25,33,48 -17,0,3:-8,10,24,39,43 "
           "15,0,3:-11,8,28,36,41 -8,0,4:-19,5,27,32,41 -7,0,3:-9,0,30,40,48 10,0,5:-12,10,28,33,48 "
           "-6,0,4:-2,1,23,34,50";
    QTest::newRow("Dreiecke")
        << dreieckeAbdruck(m, 4711, 25)
        << QStringLiteral(
           "cu(-15,0)(424,264)(-1,9) bv(-11,-10)(523,335)(0,4) ab(-11,-6)(435,277)(-1,5) ac(-11,-9)(370,188)(-7,6) "
           "ab(-12,-9)(526,236)(-3,8) bv(-10,2)(371,258)(1,5) av(-12,-7)(535,329)(1,6) cv(-15,-10)(388,267)(-7,5) "
           "bc(-14,0)(397,309)(0,6) av(-14,0)(289,247)(-4,5) bv(-13,3)(378,298)(1,6) ab(-11,-10)(468,267)(-3,5) "
           "bv(-12,2)(364,208)(-1,8) bv(-13,-2)(332,256)(-3,5) bu(-15,-1)(317,253)(-4,6) cv(-15,1)(268,180)(-6,8) "
           "ac(-11,-10)(546,289)(-1,6) bc(-11,-5)(303,130)(-8,8) au(-14,-7)(427,334)(-2,4) ac(-11,-8)(398,241)(-4,5) "
           "bv(-15,-3)(454,262)(-2,9) av(-10,-6)(474,263)(0,6) bc(-11,-8)(303,190)(-8,5) bc(-11,2)(361,241)(0,6) "
           "cv(-11,-6)(454,263)(-1,6)");
}

void TestSchwierigkeit::mittelWieBisher()
{
    QFETCH(QString, gezogen);
    // QTEST compares against the aufgezeichnet column of the current row, so any change in what a
    // generator draws at mittel, or in what order, changes the string.
    QTEST(gezogen, "aufgezeichnet");
}

void TestSchwierigkeit::koordinaten()
{
    QFETCH(Schwierigkeit, stufe);
    // Each range test uses its own seed, 7001 to 7006, so failures can be reproduced.
    Uhrzufall zufall(7001);
    const bool halbe = stufe == Schwierigkeit::Schwer;
    for (int i = 0; i < kAufgaben; ++i) {
        const KoordinatenPunkt p = KoordinatenPunkt::erzeuge(zufall, stufe);
        if (halbe) {
            // Halves from −10 to 10, at least one of them not whole.
            QCOMPARE(p.nenner, 2);
            // At schwer x and y count halves (nenner 2), so a bound of 20 means −10 to 10.
            QVERIFY(std::abs(p.x) <= 20 && std::abs(p.y) <= 20);
            // At least one numerator is odd, so at least one coordinate is a true half.
            QVERIFY(p.x % 2 != 0 || p.y % 2 != 0);
        } else {
            QCOMPARE(p.nenner, 1);
            QVERIFY(std::abs(p.x) <= 5 && std::abs(p.y) <= 5);
        }
        // The boxes as "Neuer Punkt" fills them read back as the point.
        QCOMPARE(KoordinatenPunkt::gelesen(p.xText(), p.yText(), halbe), std::optional<KoordinatenPunkt>(p));
        // Every pixel whose tenths are the point's is judged right, a pixel two away is not; a half lies between
        // two pixels, both right.
        const double genauX = 200 + 1.5 * static_cast<double>(p.zehntelX());
        const double genauY = 170 - 1.5 * static_cast<double>(p.zehntelY());
        for (const int a : {static_cast<int>(std::floor(genauX)), static_cast<int>(std::ceil(genauX))})
            for (const int b : {static_cast<int>(std::floor(genauY)), static_cast<int>(std::ceil(genauY))})
                QVERIFY(klickUrteil(a, b, p.xText(), p.yText(), halbe).richtig);
        // A pixel two left of the floor, and below on the next line two under the ceiling, must be
        // judged wrong, so the tolerance is under two pixels.
        QVERIFY(!klickUrteil(static_cast<int>(std::floor(genauX)) - 2, p.pixelY(), p.xText(), p.yText(), halbe).richtig);
        QVERIFY(!klickUrteil(p.pixelX(), static_cast<int>(std::ceil(genauY)) + 2, p.xText(), p.yText(), halbe).richtig);
        // The worked solution names the point, and its way leads there.
        const KlickUrteil richtig = klickUrteil(p.pixelX(), p.pixelY(), p.xText(), p.yText(), halbe);
        // loesungsweg takes the verdict of the click. For a hit, the last step says so; for a
        // miss, step index 2 describes where the click lies.
        const Loesungsweg weg = p.loesungsweg(richtig);
        QCOMPARE(weg.antwort, p.text());
        QVERIFY(weg.schritte.last().startsWith(QStringLiteral("Dein Klick trifft genau diesen")));
        // 40 pixels right and 25 up is far beyond the tolerance. value(2) gives an empty string if
        // there are fewer steps, so the check fails instead of crashing.
        const KlickUrteil daneben = klickUrteil(p.pixelX() + 40, p.pixelY() - 25, p.xText(), p.yText(), halbe);
        QVERIFY(!daneben.richtig);
        QVERIFY(p.loesungsweg(daneben).schritte.value(2).startsWith(QStringLiteral("Dein Klick liegt")));
    }
}

void TestSchwierigkeit::halbeLesen_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("halbe");
    QTest::addColumn<bool>("punkt");
    // With halbe, halves are read with a comma or a point, and whole numbers pass too. Tenths,
    // fractions, text, and halves where only whole numbers are wanted are all refused.
    QTest::newRow("half with a comma") << "2,5" << "-3" << true << true;
    QTest::newRow("half with a point") << "-0.5" << "7" << true << true;
    QTest::newRow("whole numbers") << "4" << "-1" << true << true;
    QTest::newRow("a tenth is no half") << "2,3" << "1" << true << false;
    QTest::newRow("a fraction is not what the box holds") << "5/2" << "1" << true << false;
    QTest::newRow("text") << "zwei" << "1" << true << false;
    QTest::newRow("a half where whole numbers are asked") << "2,5" << "1" << false << false;
}

void TestSchwierigkeit::halbeLesen()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, halbe);
    QTEST(KoordinatenPunkt::gelesen(x, y, halbe).has_value(), "punkt");
    // The click at the pixel of the point the boxes name is right exactly when they name one.
    const auto wert = eingabeform::lies(x);
    // The pixel is chosen as in koordinaten: floor for x, ceiling for y, and the origin pixel if
    // the text cannot be read. "2,5" gives 200 + 37 = 237, and "-3" gives 170 + 45 = 215. For rows
    // the boxes refuse, even this pixel must be judged wrong.
    const int a = wert ? 200 + static_cast<int>(std::floor(15 * wert->alsDouble())) : 200;
    const auto wy = eingabeform::lies(y);
    const int b = wy ? 170 - static_cast<int>(std::ceil(15 * wy->alsDouble())) : 170;
    QTEST(klickUrteil(a, b, x, y, halbe).richtig, "punkt");
}

void TestSchwierigkeit::schnittpunkt()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(7002);
    for (int i = 0; i < kAufgaben; ++i) {
        const SchnittAufgabe a = SchnittAufgabe::erzeuge(zufall, stufe);
        // Every task drawn at leicht and schwer must also pass passtZu(Mittel).
        QVERIFY(a.passtZu(Schwierigkeit::Mittel));
        const Gerade f = a.f.gerade(), g = a.g.gerade();
        QVERIFY(!a.f.liegtAufAchse() && !a.g.liegtAufAchse());
        // All defining points lie on the grid from −5 to 4 on both axes.
        for (const QPoint p : {a.f.p, a.f.q, a.g.p, a.g.q})
            QVERIFY(p.x() >= -5 && p.x() <= 4 && p.y() >= -5 && p.y() <= 4);
        const auto s = f.schnittpunkt(g);
        // The two lines always meet in one point, so the optional is set and can be dereferenced
        // below.
        QVERIFY(s);
        if (stufe == Schwierigkeit::Leicht) {
            for (const Gerade &l : {f, g}) {
                QVERIFY(l.steigung().istGanz() && l.steigung().betrag() <= Bruch(3));
                QVERIFY(l.achsenabschnitt().istGanz() && l.achsenabschnitt().betrag() <= Bruch(4));
            }
            QVERIFY(s->x.istGanz() && s->y.istGanz() && s->x.betrag() <= Bruch(5) && s->y.betrag() <= Bruch(5));
        } else {
            // At schwer both slopes are fractions, at least one intercept is a fraction, and the
            // point has at least one non-whole coordinate.
            QVERIFY(!f.steigung().istGanz() && !g.steigung().istGanz());
            QVERIFY(!f.achsenabschnitt().istGanz() || !g.achsenabschnitt().istGanz());
            QVERIFY(!s->x.istGanz() || !s->y.istGanz());
        }
        // The intersection lies on both lines.
        QCOMPARE(f.wert(s->x), s->y);
        QCOMPARE(g.wert(s->x), s->y);
        // What the worked solution says to type is right for both lines, with no hint on its form.
        const Loesungsweg weg = a.loesungsweg();
        // The first four boxes are m and c of f, then m and c of g; the other two are not checked
        // here.
        QCOMPARE(weg.eingaben.size(), 6);
        for (const auto &[linie, m, c] : {std::tuple{&a.f, weg.eingaben[0].text, weg.eingaben[1].text},
                                          std::tuple{&a.g, weg.eingaben[2].text, weg.eingaben[3].text}}) {
            const auto urteil = linie->pruefe(m, c);
            QVERIFY(std::holds_alternative<GeradenUrteil>(urteil));
            QVERIFY(std::get<GeradenUrteil>(urteil).steigungRichtig);
            QVERIFY(std::get<GeradenUrteil>(urteil).achsenabschnittRichtig);
            QVERIFY(!linie->formhinweis(m, c));
        }
        // The point is written with the broken bar U+00A6 between its two coordinates.
        QCOMPARE(a.schnittpunktText(), QStringLiteral("S(%1\u00A6%2)").arg(koordinatenText(s->x), koordinatenText(s->y)));
    }
}

void TestSchwierigkeit::ungleichungen()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(7003);
    const BruchPunkt ursprung{Bruch(0), Bruch(0)};
    for (int i = 0; i < kAufgaben; ++i) {
        const UngleichungsAufgabe a = UngleichungsAufgabe::erzeuge(zufall, stufe);
        for (const QPoint p : {a.p1, a.q1, a.q2, a.q3})
            QVERIFY(p.x() >= -5 && p.x() <= 4 && p.y() >= -5 && p.y() <= 4);
        // The fill must not start on a line of the task.
        QVERIFY(!a.startAufGerade());
        const auto t = a.pruefpunkt();
        QVERIFY(t);
        const auto geraden = a.geraden();
        const BruchPunkt start = a.fuellstart();
        for (const Gerade &g : geraden) {
            QVERIFY(!g.istSenkrecht());
            // No line may have both of its points on the x-axis.
            QVERIFY(!(g.p().y() == 0 && g.q().y() == 0));
            const Bruch m = g.steigung();
            if (stufe == Schwierigkeit::Leicht)
                QVERIFY(m.istGanz() && m.betrag() <= Bruch(3));
            else
                QVERIFY(!m.istGanz());
            // The fill starts three pixels or more from the line.
            const Bruch d = start.y - g.wert(start.x);
            // |d|/√(1 + m²) is the perpendicular distance from the fill start to the line.
            // Squaring it keeps Bruch arithmetic exact and avoids a root, so this asks for at
            // least 1/10 of a unit. With m = 0, d must be at least 1/10.
            QVERIFY(d * d * Bruch(100) >= Bruch(1) + m * m);
        }
        // At leicht the test point is always the origin; at schwer it never is.
        QCOMPARE(*t == ursprung, stufe == Schwierigkeit::Leicht);
        // The worked solution's inequalities hold at the test point and at the fill's start, and are those the
        // task gives as its answers.
        const Loesungsweg weg = a.loesungsweg(true);
        const auto antworten = a.antworten(true);
        QCOMPARE(weg.eingaben.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const QString text = weg.eingaben[k].text;
            QCOMPARE(text, antworten[static_cast<std::size_t>(k)]);
            const Gerade &g = geraden[static_cast<std::size_t>(k)];
            // The character after "y" picks the comparison, which must hold strictly at both the
            // test point and the fill start.
            QVERIFY(text.startsWith(QStringLiteral("y<")) || text.startsWith(QStringLiteral("y>")));
            for (const BruchPunkt &q : {*t, start}) {
                const Bruch rechts = g.wert(q.x);
                QVERIFY(text.at(1) == QLatin1Char('<') ? q.y < rechts : q.y > rechts);
            }
        }
    }
}

// "3x² - 36x + 108 = 48": the numbers of a·x² ± b·x + c = d.
static std::array<std::int64_t, 4> koeffizienten(const QString &gleichung)
{
    // The optional leading digits are the factor, with empty meaning 1. Only the sign before b is
    // captured; c and d are always written without a sign. Text that does not match gives zeros,
    // and then the comparison of ka with the factor fails. "x² + 8x + 16 = 49" gives {1, 8, 16,
    // 49}.
    static const QRegularExpression form(QStringLiteral("^(\\d*)x² ([+-]) (\\d+)x \\+ (\\d+) = (\\d+)$"));
    const auto m = form.match(gleichung);
    if (!m.hasMatch())
        return {0, 0, 0, 0};
    const std::int64_t a = m.captured(1).isEmpty() ? 1 : m.captured(1).toLongLong();
    const std::int64_t b = m.captured(3).toLongLong() * (m.captured(2) == QLatin1String("-") ? -1 : 1);
    return {a, b, m.captured(4).toLongLong(), m.captured(5).toLongLong()};
}

void TestSchwierigkeit::quadratgleichung()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(7004);
    const bool schwer = stufe == Schwierigkeit::Schwer;
    for (int i = 0; i < kAufgaben; ++i) {
        const QuadratgleichungsAufgabe a = QuadratgleichungsAufgabe::erzeuge(zufall, stufe);
        // At schwer p and q go up to 10, at leicht up to 5, and the factor is drawn only at
        // schwer.
        const int groesste = schwer ? 10 : 5;
        QVERIFY(a.p >= 1 && a.p <= groesste && a.q >= 1 && a.q <= groesste);
        if (schwer)
            QVERIFY(a.faktor >= 2 && a.faktor <= 4);
        else
            QCOMPARE(a.faktor, 1);
        const auto [ka, kb, kc, kd] = koeffizienten(a.gleichung());
        QCOMPARE(ka, std::int64_t{a.faktor});
        // Both typed answers of the worked solution solve the equation as it is written, smaller first, and are
        // judged right.
        const Loesungsweg weg = a.loesungsweg();
        QCOMPARE(weg.eingaben.size(), 2);
        // 64-bit values keep ka·x·x from overflowing while the solutions are put back into the
        // written equation.
        const std::int64_t x1 = weg.eingaben[0].text.toLongLong(), x2 = weg.eingaben[1].text.toLongLong();
        QVERIFY(x1 < x2);
        for (const std::int64_t x : {x1, x2})
            QCOMPARE(ka * x * x + kb * x + kc, kd);
        const auto urteil = a.pruefe(weg.eingaben[0].text, weg.eingaben[1].text);
        QVERIFY(std::get<ErgebnisUrteil>(urteil).richtig);
        // The same two values in swapped order are judged wrong.
        QVERIFY(!std::get<ErgebnisUrteil>(a.pruefe(weg.eingaben[1].text, weg.eingaben[0].text)).richtig);
        // With a factor the first step divides by it.
        QCOMPARE(weg.schritte.first().startsWith(QStringLiteral("Erst durch den Faktor")), schwer);
    }
}

void TestSchwierigkeit::quadratgleichungMitFaktor()
{
    Uhrzufall danach(1);
    Skriptzufall zufall(danach);
    // p = 3, q = 2, minus, factor 3.
    zufall.setzeSkript({2, 1, 1, 1});
    const QuadratgleichungsAufgabe a = QuadratgleichungsAufgabe::erzeuge(zufall, Schwierigkeit::Schwer);
    QCOMPARE(zufall.uebrig(), std::size_t(0));
    // The factor 3 times x² − 6x + 9 = 4 gives 3x² − 18x + 27 = 12.
    QCOMPARE(a.gleichung(), QStringLiteral("3x² - 18x + 27 = 12"));
    const Loesungsweg weg = a.loesungsweg();
    QCOMPARE(weg.schritte.value(0), QStringLiteral("Erst durch den Faktor 3 vor x² teilen – jede Zahl der Gleichung: "
                                                   "3x² - 18x + 27 = 12 wird zu x² − 6x + 9 = 4."));
    QCOMPARE(weg.schritte.value(1), QStringLiteral("Normalform x² + px + q = 0: 4 auf die linke Seite: x² − 6x + 9 − 4 "
                                                   "= 0, also x² − 6x + 5 = 0."));
    QCOMPARE(weg.antwort, QStringLiteral("x₁ = 1; x₂ = 5"));
    // The wanted form stays that of the drill: whole numbers, smaller first.
    QCOMPARE(a.formhinweis(QStringLiteral("5"), QStringLiteral("1")),
             std::optional<QString>(QStringLiteral("Richtig gerechnet – schreibe x₁ = 1 und x₂ = 5.")));
}

void TestSchwierigkeit::wertetabellen_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::addColumn<bool>("linear");
    QTest::newRow("linear, leicht") << Schwierigkeit::Leicht << true;
    QTest::newRow("linear, schwer") << Schwierigkeit::Schwer << true;
    QTest::newRow("proportional, leicht") << Schwierigkeit::Leicht << false;
    QTest::newRow("proportional, schwer") << Schwierigkeit::Schwer << false;
}

void TestSchwierigkeit::wertetabellen()
{
    QFETCH(Schwierigkeit, stufe);
    QFETCH(bool, linear);
    Uhrzufall zufall(7005);
    const bool schwer = stufe == Schwierigkeit::Schwer;
    // For each of the five columns, the range that x divided by the denominator must fall in, from
    // −5..−1 up to 9..10.
    const std::array<std::pair<int, int>, 5> bereiche{{{-5, -1}, {0, 3}, {4, 6}, {7, 8}, {9, 10}}};
    for (int i = 0; i < kAufgaben; ++i) {
        const WertetabellenAufgabe a = linear ? WertetabellenAufgabe::erzeugeLinear(zufall, stufe)
                                              : WertetabellenAufgabe::erzeugeProportional(zufall, stufe);
        QVERIFY(a.gestellt());
        QCOMPARE(a.linear, linear);
        const Bruch m = a.steigung();
        if (schwer) {
            QVERIFY(a.nenner >= 2 && a.nenner <= 4);
            QCOMPARE(m.nenner(), std::int64_t{a.nenner}); // reduced, and no whole number
            QVERIFY(m.betrag() < Bruch(3));
        } else {
            QCOMPARE(a.nenner, 1);
            if (linear)
                QVERIFY(a.m >= -5 && a.m <= 5);
            else
                QVERIFY(a.m >= 2 && a.m <= 10);
        }
        if (linear)
            QVERIFY(a.c >= -10 && a.c <= 10);
        else
            QCOMPARE(a.c, 0);
        // Small x values times the denominator, rising; every y whole, and the shown one of a proportional table
        // tells k.
        for (int k = 0; k < 5; ++k) {
            const std::int32_t x = a.x[static_cast<std::size_t>(k)];
            // Every x is a multiple of the denominator, so m·x, and with it each y, is whole.
            QCOMPARE(x % a.nenner, 0);
            QVERIFY(x / a.nenner >= bereiche[static_cast<std::size_t>(k)].first
                    && x / a.nenner <= bereiche[static_cast<std::size_t>(k)].second);
            // y takes the 1-based column number, hence k + 1.
            QCOMPARE(Bruch(a.y(k + 1)), m * Bruch(x) + Bruch(a.c));
        }
        if (!linear)
            QVERIFY(a.x[static_cast<std::size_t>(a.gezeigt - 1)] != 0);
        // The worked solution's answers, with the shown y values in their boxes, make the whole task right.
        const Loesungsweg weg = a.loesungsweg();
        QCOMPARE(weg.eingaben.value(0).text, m.text());
        std::array<QString, 5> faktoren;
        // pruefe takes one factor text per column; all five get the slope of the worked solution.
        faktoren.fill(weg.eingaben.value(0).text);
        const QString offset = linear ? weg.eingaben.value(1).text : QString();
        WertetabellenAufgabe::Texte y;
        // Given columns get their y value; boxes the worked solution labels "y in Spalte N" get
        // its text. right(1) reads one digit, enough for columns 1 to 5.
        for (const int spalte : a.gegebeneSpalten())
            y[static_cast<std::size_t>(spalte - 1)] = QString::number(a.y(spalte));
        for (const Loesungsweg::Eingabe &e : weg.eingaben)
            if (e.feld.startsWith(QStringLiteral("y in Spalte ")))
                y[static_cast<std::size_t>(e.feld.right(1).toInt() - 1)] = e.text;
        const TabellenUrteil urteil = a.pruefe(faktoren, offset, y);
        QVERIFY(urteil.regelRichtig);
        QVERIFY(urteil.falscheSpalten.isEmpty());
        QVERIFY(a.pruefeFaktor(faktoren[0]).richtig);
        QVERIFY(!a.formhinweis(faktoren, offset, y));
        // The slope as a decimal is not the form asked for, and says so.
        if (schwer && (Bruch(100) * m).istGanz()) {
            const QString dezimal = m.dezimal();
            QVERIFY(!a.pruefeFaktor(dezimal).richtig);
            QCOMPARE(a.faktorhinweis(dezimal), std::optional<QString>(eingabeform::hinweistext(m.text(), dezimal)));
        }
    }
}

void TestSchwierigkeit::bruchsteigungLesen_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("reduced") << "-3/4" << true << QString();
    QTest::newRow("unreduced") << "-6/8" << true << QString();
    QTest::newRow("blanks round it") << " -3/4 " << true << QString();
    QTest::newRow("decimal") << "-0,75" << false << "Richtig gerechnet – schreibe -3/4 statt -0,75.";
    QTest::newRow("wrong sign") << "3/4" << false << QString();
    QTest::newRow("the whole number near it") << "-1" << false << QString();
    QTest::newRow("empty") << "" << false << QString();
    QTest::newRow("text") << "drei Viertel" << false << QString();
}

void TestSchwierigkeit::bruchsteigungLesen()
{
    QFETCH(QString, getippt);
    // The task is built by hand with slope −3/4 and c = 2, and every x is a multiple of 4, so
    // every y is whole.
    WertetabellenAufgabe a;
    a.m = -3;
    a.nenner = 4;
    a.c = 2;
    a.gezeigt = 1;
    a.x = {-8, 0, 16, 28, 40};
    QTEST(a.pruefeFaktor(getippt).richtig, "richtig");
    QFETCH(QString, hinweis);
    QCOMPARE(a.faktorhinweis(getippt).value_or(QString()), hinweis);
    std::array<QString, 5> faktoren;
    faktoren.fill(getippt);
    // The expected y values go in unchanged, so only the factor decides regelRichtig.
    QTEST(a.pruefe(faktoren, QStringLiteral("2"), a.erwarteteY()).regelRichtig, "richtig");
}

void TestSchwierigkeit::bruchsteigungSchritte()
{
    Uhrzufall danach(1);
    Skriptzufall zufall(danach);
    // Denominator 4, numerator -3, c = 2, column 1 shown; x = -2·4, 0·4, 4·4, 7·4, 10·4.
    zufall.setzeSkript({2, 6, 12, 0, 3, 0, 0, 0, 1});
    const WertetabellenAufgabe a = WertetabellenAufgabe::erzeugeLinear(zufall, Schwierigkeit::Schwer);
    // All nine scripted values are used up, no more and no fewer.
    QCOMPARE(zufall.uebrig(), std::size_t(0));
    QCOMPARE(a.steigung(), Bruch(-3, 4));
    QCOMPARE(a.c, 2);
    QCOMPARE(a.x, (WertetabellenAufgabe::Zahlen{-8, 0, 16, 28, 40}));
    const Loesungsweg weg = a.loesungsweg();
    // At x = −8, y = 6 + 2 = 8; at x = 40, y = −30 + 2 = −28.
    QCOMPARE(weg.schritte.value(0), QStringLiteral("Gegeben sind die Spalten 1 und 5: P(−8 ¦ 8) und Q(40 ¦ −28)."));
    QCOMPARE(weg.schritte.value(1), QStringLiteral("Steigung: m = Δy/Δx = (−28 − 8) / (40 − (−8)) = −36/48 = −3/4"));
    QCOMPARE(weg.schritte.value(2), QStringLiteral("y-Achsenabschnitt: c = y − m·x = 8 − (−3/4)·(−8) = 8 − 6 = 2"));
    QCOMPARE(weg.schritte.value(3), QStringLiteral("Funktionsvorschrift: f(x) = −3/4·x + 2; in die Kästchen: m = „-3/4“ "
                                                   "und c = „2“."));
    QCOMPARE(weg.schritte.value(4), QStringLiteral("Spalte 2: f(0) = −3/4·0 + 2 = 2"));
    // At x = −8, 0, 16, 28, 40 the y values are 8, 2, −10, −19, −28.
    QCOMPARE(weg.antwort, QStringLiteral("m = -3/4; c = 2; y-Werte: 8; 2; -10; -19; -28"));
}

void TestSchwierigkeit::dreieck()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(7006);
    const QStringList paare = dreieck::auswahlen(stufe);
    const bool leicht = stufe == Schwierigkeit::Leicht;
    const QStringList erwartet = leicht ? QStringList{"ab", "cu", "cv"} : QStringList{"ac", "au", "av", "bc", "bu", "bv"};
    // The pairs of each level are compared in order: three at leicht, six at schwer.
    QCOMPARE(paare, erwartet);
    QSet<QString> gesehen;
    for (int i = 0; i < kAufgaben; ++i) {
        const dreieck::DreiecksAufgabe a = dreieck::DreiecksAufgabe::erzeuge(zufall, stufe);
        QVERIFY(paare.contains(a.gegeben));
        gesehen.insert(a.gegeben);
        // The given values as shown: whole centimetres and degrees at "leicht".
        double w[5];
        for (int g = 0; g < 5; ++g) {
            if (a.istGegeben(g) && leicht)
                QVERIFY2(!a.zahltext(g).contains(QLatin1Char(',')), qPrintable(a.zahltext(g)));
            w[g] = zahl(a.zahltext(g));
        }
        // Recomputed from the two given values alone, as a pupil does, rounded at the end.
        const double grad = std::numbers::pi / 180;
        double sa = 0, sb = 0, sc = 0, alpha = 0;
        const QString &gg = a.gegeben;
        // A 'u' gives α directly; a 'v' gives β, so α = 90 − β. c is the hypotenuse and a lies
        // opposite α: from a = 3 and α = 30°, c = 6 and b ≈ 5.196.
        if (gg.contains(QLatin1Char('u')) || gg.contains(QLatin1Char('v'))) {
            alpha = gg.contains(QLatin1Char('u')) ? w[3] : 90 - w[4];
            if (gg.contains(QLatin1Char('a'))) {
                sa = w[0];
                sc = sa / std::sin(alpha * grad);
                sb = sc * std::cos(alpha * grad);
            } else if (gg.contains(QLatin1Char('b'))) {
                sb = w[1];
                sc = sb / std::cos(alpha * grad);
                sa = sc * std::sin(alpha * grad);
            } else {
                sc = w[2];
                sa = sc * std::sin(alpha * grad);
                sb = sc * std::cos(alpha * grad);
            }
        } else {
            // With two sides given, the third follows by Pythagoras and α = atan2(a, b) in
            // degrees: a = 3 and b = 4 give c = 5 and α ≈ 36.87°.
            sa = w[0], sb = w[1], sc = w[2];
            if (!gg.contains(QLatin1Char('c')))
                sc = std::hypot(sa, sb);
            else if (!gg.contains(QLatin1Char('a')))
                sa = std::sqrt(sc * sc - sb * sb);
            else
                sb = std::sqrt(sc * sc - sa * sa);
            alpha = std::atan2(sa, sb) / grad;
        }
        // The hypotenuse c must be longer than either leg.
        QVERIFY(sa > 0 && sb > 0 && sc > sa && sc > sb);
        // Sides are rounded to hundredths and angles to tenths, with β = 90 − α.
        const double soll[5] = {runde(sa, 2), runde(sb, 2), runde(sc, 2), runde(alpha, 1), runde(90 - alpha, 1)};
        const Loesungsweg weg = a.loesungsweg();
        QCOMPARE(weg.eingaben.size(), 3);
        for (const Loesungsweg::Eingabe &e : weg.eingaben) {
            // indexOf gives −1 for an unknown label, and the next check then fails.
            const int g = static_cast<int>(QStringList({"a", "b", "c", "α", "β"}).indexOf(e.feld));
            QVERIFY(g >= 0 && !a.istGegeben(g));
            // The answer to type is the shown value, judged without a hint on its form.
            QCOMPARE(e.text, a.zahltext(g));
            QVERIFY(!a.formhinweis(g, e.text));
            // The tolerance is one unit of the last shown place plus a little slack for
            // floating-point error.
            QVERIFY2(std::abs(zahl(e.text) - soll[g]) < (g < 3 ? 0.0101 : 0.101),
                     qPrintable(QStringLiteral("%1 %2 = %3, recomputed %4").arg(a.gegeben, e.feld, e.text).arg(soll[g])));
        }
    }
    // Over 3000 tasks, every pair the level offers must have come up at least once.
    QCOMPARE(gesehen.size(), paare.size());
}

QTEST_GUILESS_MAIN(TestSchwierigkeit)
#include "tst_schwierigkeit.moc"
