// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the line tasks of the parabola window's line entry and the line-intersection window: the slope texts
// accepted (every Δy/Δx of two grid points of the drawing), lines that would lie on the x axis drawn again, the
// wanted-form hints, and the worked solutions, whose answers the tasks' own checks judge right over many random tasks.
#include "eingabeform.h"
#include "geradenaufgabe.h"
#include "schnittaufgabe.h"
#include "urteil.h"
#include "zufall.h"

#include <QTest>

namespace {

// True only when the check returned a GeradenUrteil and it judges both the slope and the intercept
// right; a KeineAufgabe result counts as not right.
bool richtig(const std::variant<KeineAufgabe, GeradenUrteil> &urteil)
{
    const auto *u = std::get_if<GeradenUrteil>(&urteil);
    return u && u->steigungRichtig && u->achsenabschnittRichtig;
}

// Judges the slope text alone: the intercept box is passed empty and only the slope flag of the
// verdict is read.
bool steigungRichtig(const GeradenAufgabe &a, const QString &m)
{
    const auto urteil = a.pruefe(m, QString());
    const auto *u = std::get_if<GeradenUrteil>(&urteil);
    return u && u->steigungRichtig;
}

} // namespace

// Each *_data slot fills the rows that Qt Test runs through the slot of the same name, and QFETCH
// and QTEST read the columns by the names given to addColumn.
class TestGeradenAufgabe : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives two points and every slope text the task must accept, written as Δy/Δx of two
    // grid points on the line with the run positive, plus the bare number when the slope is whole.
    // The five grid points of y = −2x + 2 span runs 1 to 4, which gives −2/1, −4/2, −6/3 and −8/4.
    void steigungsformen_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QPoint>("q");
        QTest::addColumn<QStringList>("formen");
        // y = −2x + 2 meets the grid at (−1¦4), (0¦2), (1¦0), (2¦−2), (3¦−4).
        QTest::newRow("y = -2x + 2") << QPoint(0, 2) << QPoint(1, 0)
                                     << QStringList{"-2", "-2/1", "-4/2", "-6/3", "-8/4"};
        // The same line given by two other points must give the same set, so the forms depend on
        // the line and not on which points p and q are.
        QTest::newRow("the same line from other points") << QPoint(3, -4) << QPoint(-1, 4)
                                                         << QStringList{"-2", "-8/4", "-2/1", "-4/2", "-6/3"};
        // y = 1/2 x + 2 through (−4¦0), (−2¦1), (0¦2), (2¦3), (4¦4).
        QTest::newRow("y = x/2 + 2") << QPoint(-2, 1) << QPoint(2, 3)
                                     << QStringList{"1/2", "2/4", "3/6", "4/8"};
        // The line from (−5¦−5) to (4¦−3) meets no other grid point of the drawing, so the pair's
        // own 2/9 is its only form.
        QTest::newRow("only its own two points") << QPoint(-5, -5) << QPoint(4, -3) << QStringList{"2/9"};
        // A horizontal line has rise 0 over every run from 1 to 10, which gives 0/1 … 0/10, and
        // the whole slope adds the bare "0"; 0/9 is the run of p and q themselves.
        QTest::newRow("horizontal") << QPoint(4, 3) << QPoint(-5, 3)
                                    << QStringList{"0", "0/9", "0/1", "0/2", "0/3", "0/4", "0/5", "0/6", "0/7",
                                                   "0/8", "0/10"};
        // Rise 9 over run 1 meets only these two grid points, so the whole 9 and its own 9/1 are
        // the only forms.
        QTest::newRow("whole slope, steep") << QPoint(-5, -5) << QPoint(-4, 4) << QStringList{"9", "9/1"};
    }
    // Both lists are sorted before they are compared, so the order steigungsformen() returns does
    // not matter, while a missing, extra or doubled form does.
    void steigungsformen()
    {
        QFETCH(QPoint, p);
        QFETCH(QPoint, q);
        QFETCH(QStringList, formen);
        const GeradenAufgabe a{p, q};
        QStringList gefunden = a.steigungsformen();
        QStringList erwartet = formen;
        gefunden.sort();
        erwartet.sort();
        QCOMPARE(gefunden, erwartet);
        // Every listed form must also pass the task's own check, so the list and pruefe() agree.
        for (const QString &m : formen)
            QVERIFY2(steigungRichtig(a, m), qPrintable(m));
        // Other texts of the same value: the sign under the run, both signs, a form of no two grid points.
        for (const QString &m : {QStringLiteral("2/-1"), QStringLiteral("-2/-1"), QStringLiteral("-10/5"),
                                 QStringLiteral("+1/2"), QStringLiteral("4/8 "), QStringLiteral("0,5")})
            if (!formen.contains(m))
                QVERIFY2(!steigungRichtig(a, m), qPrintable(m));
    }

    // Points far outside the grid: the rise over run of the two points still counts, and nothing overflows.
    void steigungsformenFernerPunkte()
    {
        // Both the run and the rise are (2^30 − 1) − (−(2^30 − 1)) = 2^31 − 2, one below the
        // largest 32-bit int, so the difference of these points just fits in an int.
        const GeradenAufgabe a{QPoint(-(1 << 30) + 1, (1 << 30) - 1), QPoint((1 << 30) - 1, -(1 << 30) + 1)};
        // y = −x meets one grid point in each of the 11 columns of the drawing, even though p and
        // q lie far outside it.
        QCOMPARE(a.gitterpunkte().size(), 11); // y = −x
        // −10/10 comes from the two grid points on the line that lie ten columns apart.
        QVERIFY(a.steigungsformen().contains(QStringLiteral("-10/10")));
        // steigungUngekuerzt(), the unreduced rise over run of p and q themselves, must still be
        // accepted by the check.
        QVERIFY(steigungRichtig(a, a.steigungUngekuerzt()));
        // Inside the drawing, y = −31/60 x meets only the grid point (0¦0), so the list holds just
        // the rise over run of p and q.
        const GeradenAufgabe b{QPoint(-60, 31), QPoint(0, 0)};
        QCOMPARE(b.steigungsformen(), QStringList{"-31/60"});
    }

    // A line on the x axis cannot be seen on the black axis; its points are drawn again, p and then q.
    void keineGeradeAufDerAchse_data()
    {
        // Each row scripts the random draws the generator takes, in order, and gives the points
        // the finished task must end with.
        QTest::addColumn<std::vector<std::int32_t>>("zuege");
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QPoint>("q");
        // The first line drawn lies on the x axis, so the generator draws again and keeps the
        // second line.
        QTest::newRow("axis, then a line") << std::vector<std::int32_t>{2, 5, 7, 5, 5, 6, 6, 5} << QPoint(0, 1)
                                           << QPoint(1, 0);
        // Two lines in a row on the axis are both rejected before the third line is kept.
        QTest::newRow("axis twice") << std::vector<std::int32_t>{0, 5, 9, 5, 3, 5, 3, 8, 5, 4, 4, 7, 7}
                                    << QPoint(-1, -1) << QPoint(2, 2);
        // A line with only one end on the axis, here from (−5¦0) to (4¦1), is kept as drawn.
        QTest::newRow("one end on the axis stays") << std::vector<std::int32_t>{0, 5, 9, 6} << QPoint(-5, 0)
                                                   << QPoint(4, 1);
        // A horizontal line is drawn again only when it is the axis itself, so y = −1 stays.
        QTest::newRow("horizontal off the axis stays") << std::vector<std::int32_t>{0, 4, 9, 4} << QPoint(-5, -1)
                                                       << QPoint(4, -1);
    }
    void keineGeradeAufDerAchse()
    {
        QFETCH(std::vector<std::int32_t>, zuege);
        // The scripted draws are handed to the generator through a Skriptzufall that wraps a clock
        // generator with a fixed seed.
        Uhrzufall danach(1);
        Skriptzufall skript(danach);
        skript.setzeSkript(zuege);
        const GeradenAufgabe a = GeradenAufgabe::erzeuge(skript);
        // uebrig() of 0 shows that every scripted draw was used, so a generator that redraws fewer
        // times fails here before the points are compared.
        QCOMPARE(skript.uebrig(), std::size_t{0});
        QTEST(a.p, "p");
        QTEST(a.q, "q");
    }

    // An empty hint means that no hint may be given. A hint appears only when both boxes hold the
    // right value and at least one of them is written in a form the task does not take.
    void formhinweis_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("hinweis");
        // y = 1/2 x + 2 through (−2¦1), (2¦3).
        QTest::newRow("right") << "1/2" << "2" << "";
        // y = 1/2 x + 2 passes (−4¦0) and (4¦4), whose Δy/Δx is 4/8, so this unreduced text is
        // taken without a hint.
        QTest::newRow("unreduced, accepted") << "4/8" << "2" << "";
        // 8/16 has the right value but would need a run of 16, which no two grid points of the
        // drawing give, so the hint asks for the reduced 1/2.
        QTest::newRow("unreduced, not from the drawing") << "8/16" << "2"
                                                         << "Richtig gerechnet – schreibe 1/2 statt 8/16.";
        // A decimal with a comma has the right value but not the form of a fraction.
        QTest::newRow("decimal") << "0,5" << "2" << "Richtig gerechnet – schreibe 1/2 statt 0,5.";
        QTest::newRow("plus") << "1/2" << "+2" << "Richtig gerechnet – schreibe 2 statt +2.";
        QTest::newRow("leading zero") << "1/2" << "02" << "Richtig gerechnet – schreibe 2 statt 02.";
        // The hint quotes the text as typed, leading blank included, so the blank counts as part
        // of the form.
        QTest::newRow("leading blank") << " 1/2" << "2" << "Richtig gerechnet – schreibe 1/2 statt  1/2.";
        QTest::newRow("half sign") << "½" << "2" << "Richtig gerechnet – schreibe 1/2 statt ½.";
        // A minus in both the numerator and the denominator is rejected as a form, although −1/−2
        // equals 1/2.
        QTest::newRow("sign under the run") << "-1/-2" << "2" << "Richtig gerechnet – schreibe 1/2 statt -1/-2.";
        // Both form errors are named in one hint, m first, joined by "und".
        QTest::newRow("both") << "0,5" << "2,0" << "Richtig gerechnet – schreibe 1/2 statt 0,5 und 2 statt 2,0.";
        // Swapped values are wrong in value, so no hint is given.
        QTest::newRow("wrong value") << "2" << "1/2" << "";
        // "Richtig gerechnet" would praise the wrong other box.
        QTest::newRow("form of m, wrong c") << "0,5" << "3" << "";
        // The hint praises the calculation, so it is held back while either value is wrong.
        QTest::newRow("wrong m, form of c") << "2" << "+2" << "";
        QTest::newRow("not a number") << "x" << "" << "";
    }
    void formhinweis()
    {
        QFETCH(QString, m);
        QFETCH(QString, c);
        QFETCH(QString, hinweis);
        const GeradenAufgabe a{QPoint(-2, 1), QPoint(2, 3)};
        QCOMPARE(a.formhinweis(m, c).value_or(QString()), hinweis);
        // A default-constructed task has no line and must give no hint for any row's input.
        QVERIFY(!GeradenAufgabe{}.formhinweis(m, c));
    }

    // The steps a teacher writes for one line, as the parabola window's line entry shows them.
    void loesungsweg_data()
    {
        // In every row A is the left point, even in the first row where p lies right of q, so Δx
        // is always counted to the right. The boxes get hyphen minuses such as -1/3, while the
        // written formulas use the typographic minus.
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QPoint>("q");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QStringList>("schritte");
        QTest::newRow("reduced, c on the grid")
            << QPoint(2, 3) << QPoint(-2, 1) << "m = 1/2 und c = 2"
            << QStringList{"Zwei Gitterpunkte auf der Geraden ablesen: A(−2¦1) und B(2¦3).",
                           "Steigungsdreieck von A nach B: Δx = 2 − (−2) = 4 nach rechts, Δy = 3 − 1 = 2 nach oben.",
                           "m = Δy/Δx = 2/4 = 1/2 (gekürzt durch 2).",
                           "Die Gerade schneidet die y-Achse im Gitterpunkt (0¦2): c = 2.",
                           "Also f(x) = 1/2 x + 2: in das Kästchen vor x kommt 1/2, in das Kästchen nach + kommt 2."};
        // The intercept falls between grid points, so the steps compute it from A: c = 2 −
        // (−1/3)·(−5) = 2 − 5/3 = 1/3.
        QTest::newRow("falling, c computed")
            << QPoint(-5, 2) << QPoint(4, -1) << "m = -1/3 und c = 1/3"
            << QStringList{"Zwei Gitterpunkte auf der Geraden ablesen: A(−5¦2) und B(4¦−1).",
                           "Steigungsdreieck von A nach B: Δx = 4 − (−5) = 9 nach rechts, Δy = −1 − 2 = −3 nach unten.",
                           "m = Δy/Δx = −3/9 = −1/3 (gekürzt durch 3).",
                           "Die Gerade schneidet die y-Achse zwischen zwei Gitterpunkten, also c aus A(−5¦2) rechnen: "
                           "c = y − m · x = 2 − (−1/3) · (−5) = 1/3.",
                           "Also f(x) = −1/3 x + 1/3: in das Kästchen vor x kommt -1/3, in das Kästchen nach + kommt 1/3."};
        // A whole slope is written 1/1 = 1 without a note on reducing, and f(x) = x + 5 drops the
        // factor 1.
        QTest::newRow("whole, c above the drawing")
            << QPoint(-2, 3) << QPoint(-1, 4) << "m = 1 und c = 5"
            << QStringList{"Zwei Gitterpunkte auf der Geraden ablesen: A(−2¦3) und B(−1¦4).",
                           "Steigungsdreieck von A nach B: Δx = −1 − (−2) = 1 nach rechts, Δy = 4 − 3 = 1 nach oben.",
                           "m = Δy/Δx = 1/1 = 1.",
                           "Die Gerade schneidet die y-Achse im Gitterpunkt (0¦5): c = 5.",
                           "Also f(x) = x + 5: in das Kästchen vor x kommt 1, in das Kästchen nach + kommt 5."};
        // The intercept −19 lies off the drawing, so the steps compute it from A: −5 − 7·2 = −19.
        QTest::newRow("steep, c below the drawing")
            << QPoint(2, -5) << QPoint(3, 2) << "m = 7 und c = -19"
            << QStringList{"Zwei Gitterpunkte auf der Geraden ablesen: A(2¦−5) und B(3¦2).",
                           "Steigungsdreieck von A nach B: Δx = 3 − 2 = 1 nach rechts, Δy = 2 − (−5) = 7 nach oben.",
                           "m = Δy/Δx = 7/1 = 7.",
                           "Die Gerade schneidet die y-Achse unterhalb der Zeichnung, also c aus A(2¦−5) rechnen: "
                           "c = y − m · x = −5 − 7 · 2 = −19.",
                           "Also f(x) = 7x − 19: in das Kästchen vor x kommt 7, in das Kästchen nach + kommt -19."};
        // With Δy = 0 the step says the line is horizontal, 0/4 reduces to 0, and f(x) = −2 has no
        // x term.
        QTest::newRow("horizontal") << QPoint(-3, -2) << QPoint(1, -2) << "m = 0 und c = -2"
                                    << QStringList{"Zwei Gitterpunkte auf der Geraden ablesen: A(−3¦−2) und B(1¦−2).",
                                                   "Steigungsdreieck von A nach B: Δx = 1 − (−3) = 4 nach rechts, "
                                                   "Δy = −2 − (−2) = 0: die Gerade ist waagerecht.",
                                                   "m = Δy/Δx = 0/4 = 0.",
                                                   "Die Gerade schneidet die y-Achse im Gitterpunkt (0¦−2): c = −2.",
                                                   "Also f(x) = −2: in das Kästchen vor x kommt 0, in das Kästchen "
                                                   "nach + kommt -2."};
    }
    // Besides the answer and the steps, the solution's boxes must be exactly m and c, holding the
    // texts that steigung() and achsenabschnitt() return.
    void loesungsweg()
    {
        QFETCH(QPoint, p);
        QFETCH(QPoint, q);
        const GeradenAufgabe a{p, q};
        const Loesungsweg weg = a.loesungsweg();
        QTEST(weg.antwort, "antwort");
        QTEST(weg.schritte, "schritte");
        QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{"m", a.steigung()}, {"c", a.achsenabschnitt()}}));
        // A task without points yields no steps.
        QVERIFY(GeradenAufgabe{}.loesungsweg().schritte.isEmpty());
    }

    // Over many random tasks: no line lies on the axis, every line has its two points among the grid points, the
    // worked solution's answer is judged right by the task's own check and needs no hint, and the intersection's
    // solution ends in the point the window shows.
    void zufallsaufgaben()
    {
        // A fixed seed makes the 5000 intersection tasks the same on every run, so a failure can
        // be repeated.
        Uhrzufall zufall(20261215);
        int parallel = 0, identisch = 0, gerundet = 0;
        for (int i = 0; i < 5000; ++i) {
            const SchnittAufgabe s = SchnittAufgabe::erzeuge(zufall);
            // Each intersection task holds two lines, f and g, and every check in this loop must
            // hold for both.
            for (const GeradenAufgabe &a : {s.f, s.g}) {
                QVERIFY(a.gestellt());
                QVERIFY(!a.liegtAufAchse());
                // Both points that define the line must be among the grid points of the drawing.
                QVERIFY(a.gitterpunkte().contains(a.p) && a.gitterpunkte().contains(a.q));
                const Loesungsweg weg = a.loesungsweg();
                QCOMPARE(weg.eingaben.size(), 2);
                // The m and c that the solution fills in must pass the task's own check, with no
                // form hint.
                QVERIFY(richtig(a.pruefe(weg.eingaben[0].text, weg.eingaben[1].text)));
                QVERIFY(!a.formhinweis(weg.eingaben[0].text, weg.eingaben[1].text));
                // Five steps, as in the fixed examples of loesungsweg().
                QCOMPARE(weg.schritte.size(), 5);
                for (const QString &m : a.steigungsformen()) {
                    // Each accepted slope form, read by the program's own number reader, must give
                    // the line's slope, and together with the intercept it must get no hint.
                    QCOMPARE(eingabeform::lies(m), std::optional<Bruch>(a.gerade().steigung()));
                    QVERIFY(!a.formhinweis(m, a.achsenabschnitt()));
                }
            }
            // The intersection's boxes are m and c of f, then m and c of g, then the x and y of
            // the point when the lines cross.
            const Loesungsweg weg = s.loesungsweg();
            QVERIFY(richtig(s.f.pruefe(weg.eingaben[0].text, weg.eingaben[1].text)));
            QVERIFY(richtig(s.g.pruefe(weg.eingaben[2].text, weg.eingaben[3].text)));
            QVERIFY(weg.antwort.endsWith(s.schnittpunktText()));
            QVERIFY(weg.schritte.last().contains(s.schnittpunktText()));
            // Parallel or identical lines have no single point, so only the four boxes of the two
            // lines are filled.
            if (s.schnittpunktText() == parallelText) {
                ++parallel;
                QCOMPARE(weg.eingaben.size(), 4);
            } else if (s.schnittpunktText() == identischText) {
                ++identisch;
                QCOMPARE(weg.eingaben.size(), 4);
            } else {
                QCOMPARE(weg.eingaben.size(), 6);
                // The point is rebuilt from boxes 4 and 5 as S(x¦y) and must match the shown text
                // once its blanks are removed.
                const QString punkt = QStringLiteral("S(%1¦%2)").arg(weg.eingaben[4].text, weg.eingaben[5].text);
                QCOMPARE(QString(s.schnittpunktText()).remove(QLatin1Char(' ')), punkt);
                // Coordinates use a decimal comma and never a point; a comma marks a rounded
                // value, and these are counted so that the last check can require at least one.
                QVERIFY(!punkt.contains(QLatin1Char('.')));
                if (punkt.contains(QLatin1Char(',')))
                    ++gerundet;
            }
        }
        // Every kind of task came up.
        QVERIFY(parallel > 0 && identisch > 0 && gerundet > 0);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestGeradenAufgabe)
#include "tst_geradenaufgabe.moc"
