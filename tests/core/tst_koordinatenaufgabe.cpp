// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the coordinate task's worked solution: the way from the origin to the asked point, where the click lay
// against it, the usual slips named, and the point it names clicked again judged right.
#include "koordinatenaufgabe.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The point a worked solution's answer names: «P(3 ¦ -4)».
std::optional<KoordinatenPunkt> genannt(const Loesungsweg &weg)
{
    static const QRegularExpression form(QStringLiteral("^P\\((-?\\d+)\u00A0¦\u00A0(-?\\d+)\\)$"));
    const auto m = form.match(weg.antwort);
    if (!m.hasMatch())
        return std::nullopt;
    return KoordinatenPunkt{m.captured(1).toInt(), m.captured(2).toInt()};
}

// The point reached by following the first step's way from the origin: "erst 3 Einheiten nach rechts …, dann 4
// Einheiten nach unten".
std::optional<KoordinatenPunkt> gegangen(const QString &schritt)
{
    // The horizontal part must begin with «erst» and the vertical part with «dann». The optional
    // «en» lets the singular wording of a one-unit step, «1 Einheit nach links», match too.
    static const QRegularExpression waagrecht(QStringLiteral("erst (\\d+) Einheit(?:en)? nach (rechts|links)"));
    static const QRegularExpression senkrecht(QStringLiteral("dann (\\d+) Einheit(?:en)? nach (oben|unten)"));
    // A coordinate set by neither regex keeps the value it has from this construction. That
    // happens only in the two zero wordings accepted below.
    KoordinatenPunkt p;
    // Worked: «erst 2 Einheiten nach links …» gives x = 2·(-1) = -2. A step with neither a
    // direction nor the x = 0 wording makes gegangen return nullopt, and the test fails with that
    // step printed.
    if (const auto m = waagrecht.match(schritt); m.hasMatch())
        p.x = m.captured(1).toInt() * (m.captured(2) == QLatin1String("rechts") ? 1 : -1);
    else if (!schritt.contains(QStringLiteral("erst 0 Einheiten auf der x-Achse")))
        return std::nullopt;
    // Worked: «dann 5 Einheiten nach oben» gives y = 5, so the swapped row's first step leads to
    // P(-2 ¦ 5). «weder nach oben noch nach unten» is the accepted wording for y = 0.
    if (const auto m = senkrecht.match(schritt); m.hasMatch())
        p.y = m.captured(1).toInt() * (m.captured(2) == QLatin1String("oben") ? 1 : -1);
    else if (!schritt.contains(QStringLiteral("weder nach oben noch nach unten")))
        return std::nullopt;
    return p;
}

// Judges a click at pixel (a, b) against the asked point p, whose coordinates klickUrteil receives
// as decimal text rather than as numbers.
KlickUrteil klick(int a, int b, const KoordinatenPunkt &p)
{
    return klickUrteil(a, b, QString::number(p.x), QString::number(p.y));
}

} // namespace

// schritte pins the exact wording of a worked solution for chosen clicks. antwortIstRichtig checks
// the same solution by its meaning over random input. gelesen covers coordinates given as text.
class TestKoordinatenAufgabe : public QObject
{
    Q_OBJECT
private slots:
    // The pixels and expected texts fit each other with pixel (200, 170) as the origin, 15 pixels
    // to a unit and y growing downwards. For example, (290, 170) is read as P(6 ¦ 0) and (50, 20)
    // as P(-10 ¦ 10).
    void schritte_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QStringList>("schritte");
        // The second step is the same for every row except for x and y, so it is built once and
        // filled per row with arg.
        const QString bedeutung = QStringLiteral("Die erste Zahl (x = %1) sagt, wie weit nach rechts (+) oder links (-) "
                                                 "es geht, die zweite (y = %2), wie weit nach oben (+) oder unten (-).");
        // Asked P(3 ¦ -4), clicked P(2,5 ¦ -1): 2,5 - 3 = -0,5 gives «0,5 Einheiten zu weit
        // links», and -1 - (-4) = 3 gives «3 Einheiten zu weit oben». Only three steps are
        // expected here, so no slip is named.
        QTest::newRow("a little left and high")
            << 3 << -4 << QPoint(237, 185)
            << QStringList{QStringLiteral("Du hast P(2,5\u00A0¦\u00A0-1) angeklickt; gesucht ist P(3\u00A0¦\u00A0-4): vom Ursprung O(0\u00A0¦\u00A00) "
                                          "aus erst 3 Einheiten nach rechts auf der x-Achse, dann 4 Einheiten nach unten."),
                           bedeutung.arg(3).arg(-4),
                           QStringLiteral("Dein Klick liegt 0,5 Einheiten zu weit links und 3 Einheiten zu weit oben.")};
        // Clicking P(5 ¦ -2) for P(-2 ¦ 5) is 5 - (-2) = 7 units too far right and -2 - 5 = -7,
        // that is 7 too far down. A fourth step names the exchanged coordinates.
        QTest::newRow("swapped")
            << -2 << 5 << QPoint(275, 200)
            << QStringList{QStringLiteral("Du hast P(5\u00A0¦\u00A0-2) angeklickt; gesucht ist P(-2\u00A0¦\u00A05): vom Ursprung O(0\u00A0¦\u00A00) aus "
                                          "erst 2 Einheiten nach links auf der x-Achse, dann 5 Einheiten nach oben."),
                           bedeutung.arg(-2).arg(5),
                           QStringLiteral("Dein Klick liegt 7 Einheiten zu weit rechts und 7 Einheiten zu weit unten."),
                           QStringLiteral("Du hast x und y vertauscht: zuerst kommt x (rechts oder links), dann y "
                                          "(oben oder unten).")};
        // Pixel 201 instead of 200 already reads as x = 0,1, so the click is wrong and a fourth
        // step says one pixel off is another point. The first step uses the x = 0 wording that
        // gegangen accepts.
        QTest::newRow("one pixel beside")
            << 0 << 1 << QPoint(201, 155)
            << QStringList{QStringLiteral("Du hast P(0,1\u00A0¦\u00A01) angeklickt; gesucht ist P(0\u00A0¦\u00A01): vom Ursprung O(0\u00A0¦\u00A00) aus "
                                          "erst 0 Einheiten auf der x-Achse (x = 0: du bleibst beim Ursprung), dann 1 "
                                          "Einheit nach oben."),
                           bedeutung.arg(0).arg(1),
                           QStringLiteral("Dein Klick liegt 0,1 Einheiten zu weit rechts; in der Höhe stimmt er."),
                           QStringLiteral("Du warst nah dran: Der Punkt liegt genau dort, wo sich die Gitterlinien x = 0 "
                                          "und y = 1 kreuzen. Schon ein Bildpunkt daneben ist ein anderer Punkt.")};
        // The y = 0 wording is the other zero case gegangen accepts. Clicking 6 for -6 is 6 - (-6)
        // = 12 units too far right.
        QTest::newRow("sign of x")
            << -6 << 0 << QPoint(290, 170)
            << QStringList{QStringLiteral("Du hast P(6\u00A0¦\u00A00) angeklickt; gesucht ist P(-6\u00A0¦\u00A00): vom Ursprung O(0\u00A0¦\u00A00) aus "
                                          "erst 6 Einheiten nach links auf der x-Achse, dann weder nach oben noch nach "
                                          "unten (y = 0: der Punkt liegt auf der x-Achse)."),
                           bedeutung.arg(-6).arg(0),
                           QStringLiteral("Dein Klick liegt 12 Einheiten zu weit rechts; in der Höhe stimmt er."),
                           QStringLiteral("Achte auf das Vorzeichen von x: -6 heißt nach links.")};
        // Clicking -7 for 7 is 14 units too low. With x right, the third step says only the height
        // is off.
        QTest::newRow("sign of y")
            << 4 << 7 << QPoint(260, 275)
            << QStringList{QStringLiteral("Du hast P(4\u00A0¦\u00A0-7) angeklickt; gesucht ist P(4\u00A0¦\u00A07): vom Ursprung O(0\u00A0¦\u00A00) aus "
                                          "erst 4 Einheiten nach rechts auf der x-Achse, dann 7 Einheiten nach oben."),
                           bedeutung.arg(4).arg(7),
                           QStringLiteral("Dein Klick liegt 14 Einheiten zu weit unten; nach rechts und links stimmt er."),
                           QStringLiteral("Achte auf das Vorzeichen von y: 7 heißt nach oben.")};
        // Both signs flipped give 2 and 4 units off, and the fourth step names both signs together
        // rather than one of the single-sign hints.
        QTest::newRow("both signs")
            << -1 << 2 << QPoint(215, 200)
            << QStringList{QStringLiteral("Du hast P(1\u00A0¦\u00A0-2) angeklickt; gesucht ist P(-1\u00A0¦\u00A02): vom Ursprung O(0\u00A0¦\u00A00) aus "
                                          "erst 1 Einheit nach links auf der x-Achse, dann 2 Einheiten nach oben."),
                           bedeutung.arg(-1).arg(2),
                           QStringLiteral("Dein Klick liegt 2 Einheiten zu weit rechts und 4 Einheiten zu weit unten."),
                           QStringLiteral("Achte auf die Vorzeichen: Minus heißt nach links (bei x) und nach unten (bei "
                                          "y).")};
        // The only row with a right click: its third step says so and no fourth step follows.
        QTest::newRow("right")
            << -10 << 10 << QPoint(50, 20)
            << QStringList{QStringLiteral("Du hast P(-10\u00A0¦\u00A010) angeklickt; gesucht ist P(-10\u00A0¦\u00A010): vom Ursprung O(0\u00A0¦\u00A00) "
                                          "aus erst 10 Einheiten nach links auf der x-Achse, dann 10 Einheiten nach "
                                          "oben."),
                           bedeutung.arg(-10).arg(10), QStringLiteral("Dein Klick trifft genau diesen Gitterpunkt: richtig.")};
    }
    void schritte()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, pixel);
        const KoordinatenPunkt p{x, y};
        // The solution is built from the judgement of the row's click, so the third and any fourth
        // step depend on where that click lay.
        const Loesungsweg weg = p.loesungsweg(klick(pixel.x(), pixel.y(), p));
        // QTEST compares the whole list, so an extra, missing or reordered step fails just as a
        // changed word does.
        QTEST(weg.schritte, "schritte");
        QCOMPARE(weg.antwort, p.text());
        // The answer is a click: nothing to type.
        QVERIFY(weg.eingaben.isEmpty());
    }

    // Over many random points and clicks anywhere in the window: the way the first step describes leads to the asked
    // point, and a click on the point the answer names is judged right by the task's own check.
    void antwortIstRichtig()
    {
        Uhrzufall zufall(20261215);
        for (int i = 0; i < 5000; ++i) {
            const KoordinatenPunkt p = KoordinatenPunkt::erzeuge(zufall);
            const int a = zufall.zwischen(0, 759), b = zufall.zwischen(0, 415);
            const KlickUrteil urteil = klick(a, b, p);
            const Loesungsweg weg = p.loesungsweg(urteil);
            const auto punkt = genannt(weg);
            QVERIFY2(punkt, qPrintable(weg.antwort));
            QCOMPARE(*punkt, p);
            // Clicking the pixel of the named point ties pixelX and pixelY to the task's own
            // judgement: both must agree that the point is hit.
            QVERIFY(klick(punkt->pixelX(), punkt->pixelY(), p).richtig);
            const auto weg1 = gegangen(weg.schritte.value(0));
            QVERIFY2(weg1, qPrintable(weg.schritte.value(0)));
            QCOMPARE(*weg1, p);
            // Checked before at(2), which would otherwise read past the end of a shorter list.
            QCOMPARE(weg.schritte.size() >= 3, true);
            // The third step opens with «Dein Klick trifft» exactly when the click was judged
            // right, in both directions.
            QCOMPARE(weg.schritte.at(2).startsWith(QStringLiteral("Dein Klick trifft")), urteil.richtig);
        }
    }

    void gelesen_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("punkt");
        // A leading plus and leading zeros are accepted. Empty text and a decimal comma are
        // refused, so only whole coordinates become a point.
        QTest::newRow("whole numbers") << "3" << "-4" << true;
        QTest::newRow("as the click reads them") << "+03" << "-04" << true;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("a decimal") << "0,5" << "1" << false;
    }
    void gelesen()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        // Only whether a point comes back is checked, not its value.
        QTEST(KoordinatenPunkt::gelesen(x, y).has_value(), "punkt");
    }
};

QTEST_GUILESS_MAIN(TestKoordinatenAufgabe)
#include "tst_koordinatenaufgabe.moc"
