// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the parabola window's plain computations: fraction texts, expected answers and the line texts.
#include "bruch.h"
#include "geradenaufgabe.h"
#include "parabelaufgabe.h"
#include "urteil.h"
#include "zufall.h"

#include <QTest>

#include <cmath>

// Registers `Bruch` with Qt's meta-type system so it can serve as a column type in the data tables
// (`addColumn<Bruch>`, `QFETCH`).
Q_DECLARE_METATYPE(Bruch)

namespace {

// Turns the four box texts into a `QStringList` so `QCOMPARE` can compare them with a row and
// print both on failure.
QStringList liste(const std::array<QString, 4> &s)
{
    return QStringList{s[0], s[1], s[2], s[3]};
}

// Reads a mixed fraction as the window writes it («-5_1/2», «-2/3», «12»); nullopt for any other text.
std::optional<Bruch> gemischtGelesen(const QString &text)
{
    // The sign is taken off first and applied to the whole mixed value at the end. "-5_1/2" thus
    // reads as −(5 + 1/2) = −11/2, not −5 + 1/2.
    QString rest = text;
    const bool negativ = rest.startsWith(QLatin1Char('-'));
    if (negativ)
        rest.remove(0, 1);
    bool ok = true;
    std::int64_t ganz = 0;
    // Text before an underscore is the whole part and must read as an integer. Everything after
    // the underscore is left for the fraction.
    const qsizetype strich = rest.indexOf(QLatin1Char('_'));
    if (strich >= 0) {
        ganz = rest.left(strich).toLongLong(&ok);
        rest.remove(0, strich + 1);
    }
    Bruch wert = ganz;
    const qsizetype bruchstrich = rest.indexOf(QLatin1Char('/'));
    // Text that is empty after the sign or the underscore, such as "-" or "5_", is refused, as is
    // an unreadable whole part.
    if (!ok || rest.isEmpty())
        return std::nullopt;
    // Without a slash, a text after an underscore such as "5_3" is refused. Any other text must be
    // a plain integer.
    if (bruchstrich < 0) {
        if (strich >= 0)
            return std::nullopt;
        wert = rest.toLongLong(&ok);
    } else {
        bool okNenner = false;
        const std::int64_t zaehler = rest.left(bruchstrich).toLongLong(&ok);
        const std::int64_t nenner = rest.mid(bruchstrich + 1).toLongLong(&okNenner);
        // The denominator must read and be positive. An unreadable numerator leaves `ok` false and
        // is refused at the check after this block.
        if (!okNenner || nenner <= 0)
            return std::nullopt;
        // "5_1/2" gives 5 + 1/2 = 11/2. "2/3" has whole part 0 and gives 2/3.
        wert = wert + Bruch(zaehler, nenner);
    }
    if (!ok)
        return std::nullopt;
    return negativ ? -wert : wert;
}

} // namespace

// Slots are declared here and defined below. Each `_data` slot feeds rows to the slot of the same
// name without the suffix.
class TestParabelAufgabe : public QObject
{
    Q_OBJECT
private slots:
    void bruch_data();
    void bruch();
    void erwartet_data();
    void erwartet();
    void allgemeinNullAlsKonstante_data();
    void allgemeinNullAlsKonstante();
    void koeffizientenSindHalbeDrittelViertel();
    void falschMitLoesung();
    void mber_data();
    void mber();
    void mberOhneAufgabe();
    void loesungswegZufall();
    void loesungswegBeispiele_data();
    void loesungswegBeispiele();
    void formhinweis_data();
    void formhinweis();
};

// `gemischt()` writes a sign, then the whole part and the proper fraction joined by "_". The whole
// part is dropped when it is 0, and the fraction when the value is whole. For example, −11/2 gives
// "-5_1/2" and −2/5 gives "-2/5".
void TestParabelAufgabe::bruch_data()
{
    QTest::addColumn<Bruch>("wert");
    QTest::addColumn<QString>("expected");
    // The rows are named after the decimal texts the coefficients once passed through on their way to a fraction.
    QTest::newRow("1,5") << Bruch(3, 2) << "1_1/2";
    QTest::newRow("-5,5") << Bruch(-11, 2) << "-5_1/2";
    QTest::newRow("0,25") << Bruch(1, 4) << "1/4";
    QTest::newRow("-0,333") << Bruch(-1, 3) << "-1/3";
    QTest::newRow("0,667") << Bruch(2, 3) << "2/3";
    QTest::newRow("-13,333") << Bruch(-40, 3) << "-13_1/3";
    QTest::newRow("10,5") << Bruch(21, 2) << "10_1/2";
    QTest::newRow("whole") << Bruch(3) << "3";
    QTest::newRow("negative whole") << Bruch(-12) << "-12";
    QTest::newRow("zero") << Bruch(0) << "0";
    QTest::newRow("fifths") << Bruch(11, 5) << "2_1/5";
    QTest::newRow("two fifths") << Bruch(-2, 5) << "-2/5";
    QTest::newRow("three fifths") << Bruch(3, 5) << "3/5";
    QTest::newRow("four fifths") << Bruch(9, 5) << "1_4/5";
    QTest::newRow("three quarters") << Bruch(-11, 4) << "-2_3/4";
    // The decimal texts had no rule for eighths or tenths and kept their digits («0,125» read «125», «4,7» read
    // «4_7»). No coefficient of a task is one (koeffizientenSindHalbeDrittelViertel); the exact fraction writes
    // them in full.
    QTest::newRow("eighths") << Bruch(1, 8) << "1/8";
    QTest::newRow("tenths") << Bruch(47, 10) << "4_7/10";
}

void TestParabelAufgabe::bruch()
{
    QFETCH(Bruch, wert);
    // `QTEST` compares the result with the row's `"expected"` cell.
    QTEST(wert.gemischt(), "expected");
}

// Each row gives the raw task fields and the four expected box texts. In these rows `achseX` 3 and
// `achseY` 7 mean the vertex (2, 2), as the `loesungswegBeispiele` row with the same values shows.
// There, 6 and 1 mean (−1, −4).
void TestParabelAufgabe::erwartet_data()
{
    QTest::addColumn<bool>("gespiegelt");
    QTest::addColumn<int>("achseX");
    QTest::addColumn<int>("achseY");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<Bruch>("streckung");
    QTest::addColumn<bool>("quadratisch");
    QTest::addColumn<bool>("allgemein");
    QTest::addColumn<QStringList>("expected");

    const Bruch eins = 1;
    // `(x − 2)² + 2 = x² − 4x + 6`. A factor of 1 is the empty text, and the fourth box stays
    // empty for a quadratic task.
    QTest::newRow("normal up (x-2)²+2") << false << 3 << 7 << 2 << eins << true << false
                                        << QStringList{"", "-4", "6", ""};
    // Mirrored, `−(x + 1)² − 4 = −x² − 2x − 5`, so the first box holds just "-".
    QTest::newRow("normal down -(x+1)²-4") << true << 6 << 1 << 2 << eins << true << false
                                           << QStringList{"-", "-2", "-5", ""};
    QTest::newRow("normal d=0") << false << 5 << 5 << 3 << eins << true << false << QStringList{"", "0", "0", ""};
    // `−(x − 5)² + 3 = −x² + 10x − 22`. The exponent field has no effect on the quadratic boxes
    // here, nor in the d=0 row.
    QTest::newRow("normal d=5 e=3 down") << true << 0 << 8 << 3 << eins << true << false
                                         << QStringList{"-", "10", "-22", ""};
    // `−1/2·(x − 3)² − 1 = −1/2·x² + 3x − 9/2 − 1`, giving the constant −11/2, which is written as
    // the mixed "-5_1/2".
    QTest::newRow("general -1/2") << true << 2 << 4 << 2 << Bruch(1, 2) << true << true
                                  << QStringList{"-1/2", "3", "-5_1/2", ""};
    QTest::newRow("general 1/3") << false << 4 << 5 << 2 << Bruch(1, 3) << true << true
                                 << QStringList{"1/3", "-2/3", "1/3", ""};
    QTest::newRow("general 1/4 up") << false << 2 << 0 << 2 << Bruch(1, 4) << true << true
                                    << QStringList{"1/4", "-1_1/2", "-2_3/4", ""};
    QTest::newRow("general 3 down") << true << 8 << 3 << 2 << Bruch(3) << true << true
                                    << QStringList{"-3", "-18", "-29", ""};
    QTest::newRow("general 1/3 d=5") << false << 0 << 0 << 2 << Bruch(1, 3) << true << true
                                     << QStringList{"1/3", "-3_1/3", "3_1/3", ""};
    // For a power function the boxes are the sign, the number inside the bracket, the number after
    // the bracket, and the exponent. `−(x + 2)³ − 3` gives "-", "2", "-3", "3".
    QTest::newRow("power -(x+2)³-3") << true << 7 << 2 << 3 << eins << false << false
                                     << QStringList{"-", "2", "-3", "3"};
    QTest::newRow("power (x-5)^4+3") << false << 0 << 8 << 4 << eins << false << false
                                     << QStringList{"", "-5", "3", "4"};
}

// Only the fields the row names are set. `erwartet` receives the same `quadratisch` and
// `allgemein` flags as the row.
void TestParabelAufgabe::erwartet()
{
    QFETCH(bool, gespiegelt);
    QFETCH(int, achseX);
    QFETCH(int, achseY);
    QFETCH(int, exponent);
    QFETCH(Bruch, streckung);
    QFETCH(bool, quadratisch);
    QFETCH(bool, allgemein);
    QFETCH(QStringList, expected);
    ParabelAufgabe a;
    a.gespiegelt = gespiegelt;
    a.achseX = achseX;
    a.achseY = achseY;
    a.exponent = exponent;
    a.streckung = streckung;
    a.quadratisch = quadratisch;
    QCOMPARE(liste(a.erwartet(quadratisch, allgemein)), expected);
}

// Stretch factor 1/3 with the vertex (±3, −3) opening upwards or (±3, 3) opening downwards: the constant term
// is "0".
void TestParabelAufgabe::allgemeinNullAlsKonstante_data()
{
    QTest::addColumn<bool>("gespiegelt");
    QTest::addColumn<int>("achseX");
    QTest::addColumn<int>("achseY");
    QTest::addColumn<QString>("S2");
    QTest::newRow("up (3,-3)") << false << 2 << 2 << "-2";
    QTest::newRow("up (-3,-3)") << false << 8 << 2 << "2";
    QTest::newRow("down (3,3)") << true << 2 << 8 << "2";
    QTest::newRow("down (-3,3)") << true << 8 << 8 << "-2";
}

// With `a = 1/3` and vertex (3, −3), `1/3·(x − 3)² − 3 = 1/3·x² − 2x + 3 − 3`. The constant is
// exactly 0 and must be written as "0", not left empty.
void TestParabelAufgabe::allgemeinNullAlsKonstante()
{
    QFETCH(bool, gespiegelt);
    QFETCH(int, achseX);
    QFETCH(int, achseY);
    QFETCH(QString, S2);
    ParabelAufgabe a;
    a.gespiegelt = gespiegelt;
    a.achseX = achseX;
    a.achseY = achseY;
    a.streckung = Bruch(1, 3);
    const auto s = a.erwartet(true, true);
    QCOMPARE(s[1], S2);
    QCOMPARE(s[2], QStringLiteral("0"));
}

// Every general parabola a task can ask for: its coefficients are whole numbers, halves, thirds or quarters (the
// fractions the answers have always been written in), and they are the values of the expanded form
// a·x² − 2ad·x + (ad² + e) as computed with the stretch factor as a decimal number.
void TestParabelAufgabe::koeffizientenSindHalbeDrittelViertel()
{
    // Six stretch factors, mirrored or not, on the 9 × 9 axis grid make 972 tasks. The counter
    // checks that the loops reached them all.
    const Bruch streckungen[] = {Bruch(2), Bruch(3), Bruch(4), Bruch(1, 2), Bruch(1, 3), Bruch(1, 4)};
    int aufgaben = 0;
    for (bool gespiegelt : {false, true})
        for (int achseX = 0; achseX <= 8; ++achseX)
            for (int achseY = 0; achseY <= 8; ++achseY)
                for (const Bruch &streckung : streckungen) {
                    ParabelAufgabe a;
                    a.gespiegelt = gespiegelt;
                    a.achseX = achseX;
                    a.achseY = achseY;
                    a.streckung = streckung;
                    const auto s = a.erwartet(true, true);
                    // `f` is the signed factor. `werte` holds the expanded x coefficient `−2df`
                    // and the constant `d²f + e` in floating point, and the fraction texts are
                    // checked against them within 1e-9.
                    const double f = (gespiegelt ? -1 : 1) * streckung.alsDouble();
                    const double d = a.scheitelX();
                    const double werte[] = {-2 * d * f, d * d * f + a.scheitelY()};
                    for (int i = 0; i < 2; ++i) {
                        const QString text = s[i + 1];
                        const auto gelesen = gemischtGelesen(text);
                        QVERIFY2(gelesen, qPrintable(text));
                        // After reading the text back, its denominator must be 1, 2, 3 or 4.
                        QVERIFY2(QList<std::int64_t>({1, 2, 3, 4}).contains(gelesen->nenner()), qPrintable(text));
                        QVERIFY2(std::abs(gelesen->alsDouble() - werte[i]) < 1e-9, qPrintable(text));
                    }
                    ++aufgaben;
                }
    QCOMPARE(aufgaben, 2 * 9 * 9 * 6);
}

// The verdict line joins the three coefficient boxes into `y=…`. The constant's own sign follows a
// "+", which gives "+-5_1/2", and the empty fourth box adds nothing.
void TestParabelAufgabe::falschMitLoesung()
{
    const std::array<QString, 4> s{QStringLiteral("-1/2"), QStringLiteral("3"), QStringLiteral("-5_1/2"), QString()};
    QCOMPARE(urteilstext::text(ErgebnisUrteil{false, loesungstext(s)}),
             QStringLiteral("Das Ergebnis ist falsch: y=-1/2x²+3x+-5_1/2"));
}

// Each row is two grid points, the slope reduced and unreduced, and the y-intercept. The unreduced
// text is `dy/|dx|` with the sign in the numerator: (4, −4) to (0, 4) gives `dy = 8`, `dx = −4`,
// so "-8/4". (0, 0) to (1, 3) keeps "3/1".
void TestParabelAufgabe::mber_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<QString>("unreduced");
    QTest::addColumn<QString>("intercept");

    QTest::newRow("(-2,1) (2,3)") << QPoint(-2, 1) << QPoint(2, 3) << "1/2" << "2/4" << "2";
    // `m = −1/3`, so `c = 1 − (−1/3)·1 = 4/3`.
    QTest::newRow("(1,1) (4,0)") << QPoint(1, 1) << QPoint(4, 0) << "-1/3" << "-1/3" << "4/3";
    QTest::newRow("through origin") << QPoint(0, 0) << QPoint(3, 2) << "2/3" << "2/3" << "0";
    // A horizontal line keeps its unreduced "0/3", while the reduced slope reads "0".
    QTest::newRow("horizontal") << QPoint(-4, 2) << QPoint(-1, 2) << "0" << "0/3" << "2";
    QTest::newRow("horizontal, right to left") << QPoint(3, -5) << QPoint(-2, -5) << "0" << "0/5" << "-5";
    QTest::newRow("whole slope") << QPoint(-1, -3) << QPoint(1, 3) << "3" << "6/2" << "0";
    QTest::newRow("whole negative slope") << QPoint(2, -4) << QPoint(0, 0) << "-2" << "-4/2" << "0";
    QTest::newRow("slope by 3") << QPoint(-5, -3) << QPoint(4, 3) << "2/3" << "6/9" << "1/3";
    QTest::newRow("negative intercept") << QPoint(1, -1) << QPoint(4, 0) << "1/3" << "1/3" << "-4/3";
    QTest::newRow("intercept reduced") << QPoint(-3, 0) << QPoint(1, 2) << "1/2" << "2/4" << "3/2";
    QTest::newRow("dx negative") << QPoint(1, 1) << QPoint(-2, 2) << "-1/3" << "-1/3" << "4/3";
    QTest::newRow("big: 8/-4 swapped") << QPoint(4, -4) << QPoint(0, 4) << "-2" << "-8/4" << "4";
    // The line-intersection window's examples.
    QTest::newRow("negative c") << QPoint(1, -4) << QPoint(4, 0) << "4/3" << "4/3" << "-16/3";
    QTest::newRow("fraction c") << QPoint(-2, 0) << QPoint(2, 1) << "1/4" << "1/4" << "1/2";
    QTest::newRow("negative slope") << QPoint(0, 2) << QPoint(3, 0) << "-2/3" << "-2/3" << "2";
    QTest::newRow("horizontal, dx < 0") << QPoint(3, 1) << QPoint(-1, 1) << "0" << "0/4" << "1";
    QTest::newRow("whole slope over 1") << QPoint(0, 0) << QPoint(1, 3) << "3" << "3/1" << "0";
    QTest::newRow("whole slope over 2") << QPoint(-1, 0) << QPoint(1, 4) << "2" << "4/2" << "2";
    QTest::newRow("reduced by 3") << QPoint(-4, -5) << QPoint(2, 4) << "3/2" << "9/6" << "1";
    QTest::newRow("c reduced by 4") << QPoint(-5, 0) << QPoint(3, 4) << "1/2" << "4/8" << "5/2";
    QTest::newRow("c in ninths") << QPoint(-5, -5) << QPoint(4, -3) << "2/9" << "2/9" << "-35/9";
    // Far from the grid the intercept once landed a rounding error away from 0; it still reads "0".
    QTest::newRow("rounding error below 0") << QPoint(-60, 31) << QPoint(0, 0) << "-31/60" << "-31/60" << "0";
    QTest::newRow("rounding error above 0") << QPoint(-58, -60) << QPoint(0, 0) << "30/29" << "60/58" << "0";
}

// Every row has two distinct points, so each is a posed task.
void TestParabelAufgabe::mber()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    const GeradenAufgabe a{p, q};
    QVERIFY(a.gestellt());
    QTEST(a.steigung(), "reduced");
    QTEST(a.steigungUngekuerzt(), "unreduced");
    QTEST(a.achsenabschnitt(), "intercept");
}

// Before the first line task both points lie at the origin: no answer can be right, there is nothing to judge.
void TestParabelAufgabe::mberOhneAufgabe()
{
    // A default task has both points at the origin. `pruefe` answers with `KeineAufgabe` both for
    // an empty answer and for "0".
    const GeradenAufgabe a;
    QCOMPARE(a.p, QPoint(0, 0));
    QCOMPARE(a.q, QPoint(0, 0));
    QVERIFY(!a.gestellt());
    for (const QString &antwort : {QString(), QStringLiteral("0")})
        QVERIFY(std::holds_alternative<KeineAufgabe>(a.pruefe(antwort, antwort)));
}

namespace {

// The kinds of task the parabola window makes, as its menu entries make them.
struct Art {
    // `name` appears in failure messages. The four flags select how the task is generated and
    // which boxes it uses.
    const char *name;
    bool quadratisch, uebungPotenz, allgemein, exponential;
};
// Five menu kinds in all. An entry with `exponential` set goes to `erzeugeExponential`, and its
// other flags only affect the later calls.
const Art kArten[] = {
    {"Normalparabel", true, false, false, false},
    {"allgemeine Parabel", true, false, true, false},
    {"Potenzfunktion (Übung)", false, true, false, false},
    {"Potenzfunktion (Demo)", false, false, false, false},
    {"Exponentialfunktion", false, false, false, true},
};

ParabelAufgabe mache(Zufall &zufall, const Art &art)
{
    return art.exponential ? ParabelAufgabe::erzeugeExponential(zufall)
                           : ParabelAufgabe::erzeuge(zufall, art.quadratisch, art.uebungPotenz, art.allgemein);
}

// The boxes as the pupil fills them from the worked solution: the texts of `eingaben`, box by box from the left.
std::array<QString, 4> getippt(const ParabelAufgabe &a, const Loesungsweg &weg, bool quadratisch)
{
    // `kaesten` lists box indices in the order the worked solution's entries fill them. Entry j
    // goes into box `folge[j]`, and boxes not listed stay empty. The power rows below show that
    // this order differs from the box index order, since the exponent entry comes before the
    // number after the bracket.
    std::array<QString, 4> kaesten;
    const QList<int> folge = a.kaesten(quadratisch);
    for (int j = 0; j < folge.size() && j < weg.eingaben.size(); ++j)
        kaesten[std::size_t(folge[j])] = weg.eingaben[j].text;
    return kaesten;
}

} // namespace

// Thousands of random tasks of every kind: what the worked solution says to type is judged right by the window's
// check, box for box the expected text; the steps end in that answer, and the marked points lie on the drawn graph.
void TestParabelAufgabe::loesungswegZufall()
{
    // One generator serves all 5 × 3000 tasks, so each kind draws on from where the previous one
    // left off.
    Uhrzufall zufall(20261215);
    for (const Art &art : kArten) {
        for (int i = 0; i < 3000; ++i) {
            const ParabelAufgabe a = mache(zufall, art);
            const Loesungsweg weg = a.loesungsweg(art.quadratisch, art.allgemein);
            // `wo` describes the task in failure messages so that a failing case can be rebuilt.
            const QString wo = QStringLiteral("%1, Achsen (%2, %3), gespiegelt %4, Exponent %5, Basis %6")
                                   .arg(QString::fromUtf8(art.name)).arg(a.achseX).arg(a.achseY).arg(a.gespiegelt)
                                   .arg(a.exponent).arg(a.basis);
            // There must be exactly one typed entry per used box, so `getippt` leaves no used box
            // empty.
            QCOMPARE(weg.eingaben.size(), a.kaesten(art.quadratisch).size());
            const auto kaesten = getippt(a, weg, art.quadratisch);
            // The boxes filled from the worked solution must be judged right, must match
            // `erwartet` in every used box, and must not draw a form hint.
            QVERIFY2(a.richtig(kaesten, art.quadratisch, art.allgemein), qPrintable(wo));
            const auto s = a.erwartet(art.quadratisch, art.allgemein);
            for (int k : a.kaesten(art.quadratisch))
                QCOMPARE(kaesten[std::size_t(k)], s[std::size_t(k)]);
            QVERIFY(!a.formhinweis(kaesten, art.quadratisch, art.allgemein));
            // The answer's right side, after the 7 characters of "f(x) = ", must appear in some
            // step, even when the full answer line does not.
            QVERIFY2(weg.schritte.size() >= 3, qPrintable(wo));
            QVERIFY(weg.antwort.startsWith(QStringLiteral("f(x) = ")));
            QVERIFY2(weg.schritte.contains(weg.antwort) || weg.schritte.join(QLatin1Char(' ')).contains(weg.antwort.mid(7)),
                     qPrintable(wo + QStringLiteral(": ") + weg.antwort));
            // Typed texts use "-", the steps a real minus: no step says "-" where the pupil reads a number.
            for (const QString &schritt : weg.schritte)
                QVERIFY2(!schritt.contains(QStringLiteral(" -")) || schritt.startsWith(QStringLiteral("Eingabe")),
                         qPrintable(schritt));

            // Each marked point is a point of the graph (a drawn segment passes within a pixel of it), but for the
            // crossing of a reciprocal's asymptotes, which lies at the centre of the drawing.
            const QList<QLine> graph = a.graph(art.quadratisch, art.allgemein);
            // A marker passes when it lies within one pixel, in both x and y, of an end point of
            // some drawn segment.
            for (const QPoint &m : a.markierungsPixel(art.allgemein)) {
                if (a.typ == ParabelAufgabe::Typ::Kehrwert) {
                    QCOMPARE(m, QPoint(170, 170));
                    continue;
                }
                bool nah = false;
                for (const QLine &l : graph)
                    for (const QPoint &e : {l.p1(), l.p2()})
                        nah = nah || (std::abs(e.x() - m.x()) <= 1 && std::abs(e.y() - m.y()) <= 1);
                QVERIFY2(nah, qPrintable(wo + QStringLiteral(": Marke (%1, %2)").arg(m.x()).arg(m.y())));
            }
        }
    }
}

// `typ` is cast to `ParabelAufgabe::Typ`. `schritte` need only appear as an ordered selection of
// the worked steps, not all of them. `marken` are in grid coordinates, unlike the pixel markers
// above.
void TestParabelAufgabe::loesungswegBeispiele_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("gespiegelt");
    QTest::addColumn<int>("achseX");
    QTest::addColumn<int>("achseY");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<Bruch>("streckung");
    QTest::addColumn<int>("basis");
    QTest::addColumn<bool>("kehrwert");
    QTest::addColumn<bool>("quadratisch");
    QTest::addColumn<bool>("allgemein");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QStringList>("schritte"); // steps the worked solution holds, in this order
    QTest::addColumn<QStringList>("eingaben");
    QTest::addColumn<QList<QPoint>>("marken");

    const Bruch eins = 1;
    QTest::newRow("normal (x-2)²+2") << 1 << false << 3 << 7 << 2 << eins << 0 << false << true << false
        << "f(x) = x² − 4x + 6"
        << QStringList{"Scheitelpunkt an den schwarzen Achsen ablesen: S(2¦2).",
                       "Scheitelpunktform f(x) = a·(x − d)² + e: f(x) = (x − 2)² + 2.",
                       "2. binomische Formel (a − b)² = a² − 2ab + b²: (x − 2)² = x² − 2·2·x + 2² = x² − 4x + 4.",
                       "e = 2 dazurechnen: f(x) = x² − 4x + 4 + 2 = x² − 4x + 6.",
                       "Eingabe: vor x² nichts (leer lassen), vor x „-4“, ohne x „6“."}
        << QStringList{"", "-4", "6"} << QList<QPoint>{{2, 2}};
    QTest::newRow("normal -(x+1)²-4") << 1 << true << 6 << 1 << 2 << eins << 0 << false << true << false
        << "f(x) = −x² − 2x − 5"
        << QStringList{"Scheitelpunkt an den schwarzen Achsen ablesen: S(−1¦−4).",
                       "Die Parabel ist nach unten geöffnet und so weit wie die Normalparabel: a = −1.",
                       "Scheitelpunktform f(x) = a·(x − d)² + e: f(x) = −(x + 1)² − 4.",
                       "1. binomische Formel (a + b)² = a² + 2ab + b²: (x + 1)² = x² + 2·1·x + 1² = x² + 2x + 1.",
                       "Mit a = −1 malnehmen: −(x² + 2x + 1) = −x² − 2x − 1.",
                       "e = −4 dazurechnen: f(x) = −x² − 2x − 1 − 4 = −x² − 2x − 5.",
                       "Eingabe: vor x² „-“, vor x „-2“, ohne x „-5“."}
        << QStringList{"-", "-2", "-5"} << QList<QPoint>{{-1, -4}};
    QTest::newRow("normal on the y axis") << 1 << false << 5 << 2 << 2 << eins << 0 << false << true << false
        << "f(x) = x² − 3"
        << QStringList{"Scheitelpunktform f(x) = a·(x − d)² + e: f(x) = x² − 3.",
                       "Der Scheitel liegt auf der y-Achse: es gibt keine Klammer auszumultiplizieren, die Zahl vor x "
                       "ist 0.",
                       "Eingabe: vor x² nichts (leer lassen), vor x „0“, ohne x „-3“."}
        << QStringList{"", "0", "-3"} << QList<QPoint>{{0, -3}};
    // Two units right and two units down, where the normal parabola would go 2² = 4, gives `a =
    // −2/4 = −1/2`. The markers are the vertex (3, −1) and the point two to the right, (5, −3).
    QTest::newRow("general -1/2(x-3)²-1") << 1 << true << 2 << 4 << 2 << Bruch(1, 2) << 0 << false << true << true
        << "f(x) = −1/2·x² + 3x − 11/2"
        << QStringList{"Scheitelpunkt an den schwarzen Achsen ablesen: S(3¦−1).",
                       "Vom Scheitel 2 Einheiten nach rechts geht die Parabel 2 Einheiten nach unten, die "
                       "Normalparabel ginge 2² = 4: a = −2/4 = −1/2.",
                       "Scheitelpunktform f(x) = a·(x − d)² + e: f(x) = −1/2·(x − 3)² − 1.",
                       "2. binomische Formel (a − b)² = a² − 2ab + b²: (x − 3)² = x² − 2·3·x + 3² = x² − 6x + 9.",
                       "Mit a = −1/2 malnehmen: −1/2·(x² − 6x + 9) = −1/2·x² + 3x − 9/2.",
                       "e = −1 dazurechnen: f(x) = −1/2·x² + 3x − 9/2 − 1 = −1/2·x² + 3x − 11/2.",
                       "Eingabe: vor x² „-1/2“, vor x „3“, ohne x „-5_1/2“.",
                       "Gemischte Zahlen mit Unterstrich: 11/2 = 5 1/2 wird „5_1/2“ geschrieben."}
        << QStringList{"-1/2", "3", "-5_1/2"} << QList<QPoint>{{3, -1}, {5, -3}};
    QTest::newRow("general 3 down") << 1 << true << 8 << 3 << 2 << Bruch(3) << 0 << false << true << true
        << "f(x) = −3x² − 18x − 29"
        << QStringList{"Vom Scheitel 1 Einheit nach rechts geht die Parabel 3 Einheiten nach unten, die Normalparabel "
                       "ginge 1: a = −3.",
                       "Scheitelpunktform f(x) = a·(x − d)² + e: f(x) = −3·(x + 3)² − 2.",
                       "Mit a = −3 malnehmen: −3·(x² + 6x + 9) = −3x² − 18x − 27."}
        << QStringList{"-3", "-18", "-29"} << QList<QPoint>{{-3, -2}, {-2, -5}};
    // The entries follow the order of `kaesten`: sign, bracket, exponent, then the number after
    // the bracket. In the boxes, the exponent is the fourth.
    QTest::newRow("power -(x+2)³-3") << 1 << true << 7 << 2 << 3 << eins << 0 << false << false << false
        << "f(x) = −(x + 2)³ − 3"
        << QStringList{"Der Mittelpunkt, bei x³ der Ursprung (0¦0), liegt bei S(−2¦−3).",
                       "Der Graph ist an der x-Achse gespiegelt: ein Minus vor die Klammer.",
                       "Um 2 nach links verschoben: (x + 2); um 3 nach unten: − 3.",
                       "Eingabe: vor der Klammer „-“, in der Klammer „2“, Exponent „3“, nach der Klammer „-3“."}
        << QStringList{"-", "2", "3", "-3"} << QList<QPoint>{{-2, -3}};
    QTest::newRow("1/x") << 2 << false << 4 << 5 << -1 << eins << 0 << false << false << false
        << "f(x) = (x − 1)^(−1)"
        << QStringList{"Der Graph hat zwei Äste in gegenüberliegenden Ecken: Grundfunktion 1/x = x^(−1), Exponent −1.",
                       "Die beiden Linien, denen sich die Äste nähern (bei der Grundfunktion die Achsen), kreuzen sich "
                       "in S(1¦0).",
                       "Der Graph ist nicht gespiegelt: vor der Klammer steht nichts.",
                       "Um 1 nach rechts verschoben: (x − 1); nicht nach oben oder unten: + 0.",
                       "Eingabe: vor der Klammer nichts (leer lassen), in der Klammer „-1“, Exponent „-1“, nach der "
                       "Klammer „0“."}
        << QStringList{"", "-1", "-1", "0"} << QList<QPoint>{{1, 0}};
    QTest::newRow("root") << 3 << false << 6 << 3 << 0 << eins << 0 << false << false << false
        << "f(x) = (x + 1)^½ − 2"
        << QStringList{"Er beginnt in S(−1¦−2) (bei √x im Ursprung).",
                       "Eingabe: vor der Klammer nichts (leer lassen), in der Klammer „1“, Exponent „½“, nach der "
                       "Klammer „-2“.",
                       "Den Exponenten ½ als „0,5“ tippen: das Feld macht daraus „½“."}
        << QStringList{"", "1", "½", "-2"} << QList<QPoint>{{-1, -2}};
    QTest::newRow("3^x") << 4 << false << 5 << 10 << 0 << eins << 3 << false << false << false
        << "f(x) = 3^x"
        << QStringList{"Der Graph geht durch (0¦1), denn q^0 = 1 für jede Basis q.",
                       "Bei x = 1 liest man ab: f(1) = 3. Da q¹ = q ist, ist q = 3.", "Eingabe: Basis q „3“."}
        << QStringList{"3"} << QList<QPoint>{{0, 1}, {1, 3}};
    // With `kehrwert` set, `basis` 4 gives base 1/4. The marker at x = −1 reads 4, because
    // `(1/4)^(−1) = 4`.
    QTest::newRow("(1/4)^x") << 4 << false << 5 << 10 << 0 << eins << 4 << true << false << false
        << "f(x) = (1/4)^x"
        << QStringList{"Er fällt nach rechts: die Basis ist ein Bruch kleiner als 1.",
                       "Bei x = −1 liest man ab: f(−1) = 4. Da q^(−1) = 1/q ist, ist 1/q = 4, also q = 1/4.",
                       "Eingabe: Basis q „1/4“."}
        << QStringList{"1/4"} << QList<QPoint>{{0, 1}, {-1, 4}};
}

// Worked solutions as a teacher writes them: the vertex, the vertex form and its expansion, the shifted power, the
// base read off; and the points they use.
void TestParabelAufgabe::loesungswegBeispiele()
{
    QFETCH(int, typ);
    QFETCH(bool, gespiegelt);
    QFETCH(int, achseX);
    QFETCH(int, achseY);
    QFETCH(int, exponent);
    QFETCH(Bruch, streckung);
    QFETCH(int, basis);
    QFETCH(bool, kehrwert);
    QFETCH(bool, quadratisch);
    QFETCH(bool, allgemein);
    QFETCH(QString, antwort);
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, eingaben);
    QFETCH(QList<QPoint>, marken);
    ParabelAufgabe a;
    a.typ = static_cast<ParabelAufgabe::Typ>(typ);
    a.gespiegelt = gespiegelt;
    a.achseX = achseX;
    a.achseY = achseY;
    a.exponent = exponent;
    a.streckung = streckung;
    a.basis = basis;
    a.kehrwert = kehrwert;
    a.quadratisch = quadratisch;
    const Loesungsweg weg = a.loesungsweg(quadratisch, allgemein);
    QCOMPARE(weg.antwort, antwort);
    // Each expected step is searched from just after the previous match. This forces their order
    // while allowing other steps in between.
    qsizetype ab = 0;
    for (const QString &schritt : schritte) {
        const qsizetype i = weg.schritte.indexOf(schritt, ab);
        QVERIFY2(i >= 0, qPrintable(schritt + QStringLiteral("\nnicht in:\n") + weg.schritte.join(QLatin1Char('\n'))));
        ab = i + 1;
    }
    QStringList texte;
    for (const Loesungsweg::Eingabe &e : weg.eingaben)
        texte << e.text;
    QCOMPARE(texte, eingaben);
    // `markierungen` gives grid points. The first marker is the vertex, or the starting point of
    // the graph, as the rows show.
    QCOMPARE(a.markierungen(allgemein), marken);
}

// Each row is a task and four typed boxes. `hinweis` is the expected hint line; the empty `keiner`
// means no hint. In the first rows the task is `x² − 4x + 6`.
void TestParabelAufgabe::formhinweis_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("gespiegelt");
    QTest::addColumn<int>("achseX");
    QTest::addColumn<int>("achseY");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<Bruch>("streckung");
    QTest::addColumn<bool>("quadratisch");
    QTest::addColumn<bool>("allgemein");
    QTest::addColumn<QStringList>("getippt"); // Edit1, Edit2, Edit3, Edit4
    QTest::addColumn<QString>("hinweis");     // empty: none

    const Bruch eins = 1;
    const QString keiner;
    // x² − 4x + 6
    QTest::newRow("+6") << 1 << false << 3 << 7 << 2 << eins << true << false << QStringList{"", "-4", "+6", ""}
                        << "Richtig gerechnet – schreibe 6 statt +6.";
    QTest::newRow("06") << 1 << false << 3 << 7 << 2 << eins << true << false << QStringList{"", "-4", "06", ""}
                        << "Richtig gerechnet – schreibe 6 statt 06.";
    QTest::newRow("leading blank") << 1 << false << 3 << 7 << 2 << eins << true << false
                                   << QStringList{"", " -4", "6", ""} << "Richtig gerechnet – schreibe -4 statt  -4.";
    QTest::newRow("factor 1") << 1 << false << 3 << 7 << 2 << eins << true << false << QStringList{"1", "-4", "6", ""}
                              << "Richtig gerechnet – schreibe nichts statt 1.";
    QTest::newRow("plus sign") << 1 << false << 3 << 7 << 2 << eins << true << false
                               << QStringList{"+", "-4", "6", ""} << "Richtig gerechnet – schreibe nichts statt +.";
    // A wrong value in another box: no "Richtig gerechnet", whatever the form of the others.
    QTest::newRow("wrong value beside a form") << 1 << false << 3 << 7 << 2 << eins << true << false
                                               << QStringList{"+", "-4", "7", ""} << keiner;
    QTest::newRow("wrong value before a form") << 1 << false << 3 << 7 << 2 << eins << true << false
                                               << QStringList{"", "4", "+6", ""} << keiner;
    QTest::newRow("right") << 1 << false << 3 << 7 << 2 << eins << true << false << QStringList{"", "-4", "6", ""}
                           << keiner;
    QTest::newRow("wrong sign") << 1 << false << 3 << 7 << 2 << eins << true << false
                                << QStringList{"-", "-4", "6", ""} << keiner;
    // −x² − 2x − 5
    QTest::newRow("-1 for -") << 1 << true << 6 << 1 << 2 << eins << true << false
                              << QStringList{"-1", "-2", "-5", ""} << "Richtig gerechnet – schreibe - statt -1.";
    // −1/2x² + 3x − 5 1/2
    QTest::newRow("general 0,5") << 1 << true << 2 << 4 << 2 << Bruch(1, 2) << true << true
                                 << QStringList{"-0,5", "3", "-5_1/2", ""}
                                 << "Richtig gerechnet – schreibe -1/2 statt -0,5.";
    QTest::newRow("general -5,5") << 1 << true << 2 << 4 << 2 << Bruch(1, 2) << true << true
                                  << QStringList{"-1/2", "3", "-5,5", ""}
                                  << "Richtig gerechnet – schreibe -5_1/2 statt -5,5.";
    QTest::newRow("general -11/2") << 1 << true << 2 << 4 << 2 << Bruch(1, 2) << true << true
                                   << QStringList{"-1/2", "3", "-11/2", ""}
                                   << "Richtig gerechnet – schreibe -5_1/2 statt -11/2.";
    QTest::newRow("general -2/4") << 1 << true << 2 << 4 << 2 << Bruch(1, 2) << true << true
                                  << QStringList{"-2/4", "3", "-5_1/2", ""}
                                  << "Richtig gerechnet – schreibe -1/2 statt -2/4.";
    // 0,333 is not equal to 1/3, so the value is wrong and no hint is given.
    QTest::newRow("general 0,333 is not 1/3") << 1 << false << 4 << 5 << 2 << Bruch(1, 3) << true << true
                                              << QStringList{"1/3", "-2/3", "0,333", ""} << keiner;
    // −(x + 2)³ − 3
    QTest::newRow("power +2") << 1 << true << 7 << 2 << 3 << eins << false << false
                              << QStringList{"-", "+2", "-3", "3"} << "Richtig gerechnet – schreibe 2 statt +2.";
    QTest::newRow("power exponent 03") << 1 << true << 7 << 2 << 3 << eins << false << false
                                       << QStringList{"-", "2", "-3", "03"} << "Richtig gerechnet – schreibe 3 statt 03.";
    // √(x + 1) − 2
    QTest::newRow("root 1/2") << 3 << false << 6 << 3 << 0 << eins << false << false
                              << QStringList{"", "1", "-2", "1/2"}
                              << "Richtig gerechnet – schreibe 0,5 (das Feld macht daraus ½) statt 1/2.";
    QTest::newRow("root ½") << 3 << false << 6 << 3 << 0 << eins << false << false << QStringList{"", "1", "-2", "½"}
                            << keiner;
}

// The wanted-form line: the value is right, the form is not; and none where a value is wrong in that box.
void TestParabelAufgabe::formhinweis()
{
    QFETCH(int, typ);
    QFETCH(bool, gespiegelt);
    QFETCH(int, achseX);
    QFETCH(int, achseY);
    QFETCH(int, exponent);
    QFETCH(Bruch, streckung);
    QFETCH(bool, quadratisch);
    QFETCH(bool, allgemein);
    QFETCH(QStringList, getippt);
    QFETCH(QString, hinweis);
    ParabelAufgabe a;
    a.typ = static_cast<ParabelAufgabe::Typ>(typ);
    a.gespiegelt = gespiegelt;
    a.achseX = achseX;
    a.achseY = achseY;
    a.exponent = exponent;
    a.streckung = streckung;
    a.quadratisch = quadratisch;
    const std::array<QString, 4> kaesten{getippt[0], getippt[1], getippt[2], getippt[3]};
    // `value_or(QString())` turns "no hint" into the empty text of the `keiner` rows.
    QCOMPARE(a.formhinweis(kaesten, quadratisch, allgemein).value_or(QString()), hinweis);
    // A form hint never turns a verdict: the boxes it speaks of are judged wrong.
    if (!hinweis.isEmpty())
        QVERIFY(!a.richtig(kaesten, quadratisch, allgemein));
}

// `QTEST_GUILESS_MAIN` creates a `QCoreApplication` and no GUI application.
QTEST_GUILESS_MAIN(TestParabelAufgabe)
#include "tst_parabelaufgabe.moc"
