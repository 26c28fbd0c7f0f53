// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the inequality task: no line on the x axis, the test point inside the filled region, and the worked
// solution's inequalities true for the whole region over many random tasks.
#include "ungleichungsaufgabe.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A source that gives its script, then aborts the test: the tasks here draw exactly what they are given.
class Skript : public Zufall
{
public:
    explicit Skript(std::vector<std::int32_t> zuege)
        : m_zuege(std::move(zuege))
    {
    }
    void neuSaeen() override {}
    std::int32_t ziehe(std::int32_t n) override
    {
        if (m_naechster >= m_zuege.size() || m_zuege[m_naechster] >= n)
            qFatal("script used up or out of range");
        return m_zuege[m_naechster++];
    }
    bool verbraucht() const { return m_naechster == m_zuege.size(); }

private:
    std::vector<std::int32_t> m_zuege;
    std::size_t m_naechster = 0;
};

// Draws of grid points: each coordinate c is drawn as c + 5.
std::vector<std::int32_t> zuege(std::initializer_list<int> koordinaten)
{
    std::vector<std::int32_t> z;
    for (int k : koordinaten)
        z.push_back(k + 5);
    return z;
}

std::optional<Bruch> zahl(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(-?\\d+)(?:/(\\d+))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return Bruch(m.captured(1).toLongLong(), m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong());
}

// An answer as the worked solution writes it, "y>2/4*x+2": the relation and the line's slope and intercept.
struct Relation {
    QChar zeichen;
    Bruch m, c;
    // Whether the relation holds at the point.
    bool gilt(const BruchPunkt &p) const
    {
        const Bruch rechts = m * p.x + c;
        return zeichen == QLatin1Char('<') ? p.y < rechts : zeichen == QLatin1Char('>') ? p.y > rechts : p.y == rechts;
    }
};

std::optional<Relation> gelesen(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^y([<>=])(-?\\d+(?:/\\d+)?)\\*x([+-])(\\d+(?:/\\d+)?)$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto steigung = zahl(m.captured(2));
    const auto abschnitt = zahl(m.captured(4));
    if (!steigung || !abschnitt)
        return std::nullopt;
    return Relation{m.captured(1).at(0), *steigung, m.captured(3) == QLatin1String("-") ? -*abschnitt : *abschnitt};
}

} // namespace

class TestUngleichungsAufgabe : public QObject
{
    Q_OBJECT
private slots:
    // A line with both points on the x axis would lie under the black axis: its second point's y is drawn again.
    void keineGeradeAufDerAchse_data()
    {
        QTest::addColumn<std::vector<std::int32_t>>("gezogen");
        QTest::addColumn<QPoint>("q1");
        QTest::addColumn<QPoint>("q2");
        QTest::addColumn<QPoint>("q3");
        QTest::newRow("purple on the axis, drawn again twice")
            << zuege({-5, 0, 4, 0, 0, 2, 1, 1, 0, 0}) << QPoint(4, 2) << QPoint(1, 1) << QPoint(0, 0);
        QTest::newRow("blue")
            << zuege({3, 0, 1, 1, -4, 0, -2, 0, -3}) << QPoint(1, 1) << QPoint(-4, -2) << QPoint(0, -3);
        QTest::newRow("green from q2 on the axis")
            << zuege({1, 2, 4, 4, -2, 0, 3, 0, 0, 4}) << QPoint(4, 4) << QPoint(-2, 0) << QPoint(3, 4);
        QTest::newRow("on the axis only at one end")
            << zuege({0, 0, 2, 3, 4, 1, 1, 0}) << QPoint(2, 3) << QPoint(4, 1) << QPoint(1, 0);
    }
    void keineGeradeAufDerAchse()
    {
        QFETCH(std::vector<std::int32_t>, gezogen);
        Skript skript(gezogen);
        const UngleichungsAufgabe a = UngleichungsAufgabe::erzeuge(skript);
        QVERIFY(skript.verbraucht());
        QTEST(a.q1, "q1");
        QTEST(a.q2, "q2");
        QTEST(a.q3, "q3");
    }

    void loesungsweg_data()
    {
        QTest::addColumn<std::vector<std::int32_t>>("gezogen");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("pruefpunkt");
        QTest::addColumn<QStringList>("schritte");
        // Purple y = 1/3·x − 1/3, blue y = −2x + 2, green y = x + 2; the fill starts at (9/4, 1), above the purple and
        // the blue line and under the green one. The origin lies under the blue line: the test point is (2, 1).
        QTest::newRow("test point beside the start")
            << zuege({1, 0, 4, 1, 0, 2, -2, 0}) << QStringList{"y>1/3*x-1/3", "y>-2*x+2", "y<1*x+2"} << "T(2\u00A0¦\u00A01)"
            << QStringList{
                   QStringLiteral("Prüfpunkt T(2\u00A0¦\u00A01) liegt im türkisen Gebiet. Für jede Gerade: Steigung m und "
                                  "Achsenabschnitt c bestimmen, dann T einsetzen – auf der Seite von T liegt das Gebiet."),
                   QStringLiteral("Purpur: A(1\u00A0¦\u00A00) und B(4\u00A0¦\u00A01) liegen auf der Geraden. m = Δy/Δx = (1 − 0)/(4 − 1) = "
                                  "1/3; c = y − m · x, mit A: c = 0 − 1/3 · 1 = -1/3. Die Gerade (wie in der Tabelle): "
                                  "y(x)=1/3*x-1/3."),
                   QStringLiteral("T eingesetzt: m · x + c = 1/3 · 2 + (-1/3) = 1/3, und T hat y = 1 > 1/3: das "
                                  "Gebiet liegt über der Geraden, also y>1/3*x-1/3."),
                   QStringLiteral("Blau: A(1\u00A0¦\u00A00) und B(0\u00A0¦\u00A02) liegen auf der Geraden. m = Δy/Δx = (2 − 0)/(0 − 1) = "
                                  "2/(-1) = -2; c = y − m · x, mit A: c = 0 − (-2) · 1 = 2. Die Gerade (wie in der "
                                  "Tabelle): y(x)=-2*x+2."),
                   QStringLiteral("T eingesetzt: m · x + c = (-2) · 2 + 2 = -2, und T hat y = 1 > -2: das Gebiet liegt "
                                  "über der Geraden, also y>-2*x+2."),
                   QStringLiteral("Grün: A(0\u00A0¦\u00A02) und B(-2\u00A0¦\u00A00) liegen auf der Geraden. m = Δy/Δx = (0 − 2)/(-2 − 0) "
                                  "= -2/(-2) = 1; c = y − m · x, mit A: c = 2 − 1 · 0 = 2. Die Gerade (wie in der "
                                  "Tabelle): y(x)=1*x+2."),
                   QStringLiteral("T eingesetzt: m · x + c = 1 · 2 + 2 = 4, und T hat y = 1 < 4: das Gebiet liegt "
                                  "unter der Geraden, also y<1*x+2.")};
        // Purple and blue through (0, 0) and (2, 2): the fill starts on them and colours nothing.
        QTest::newRow("nothing filled")
            << zuege({0, 0, 2, 2, 1, 1, -3, 4}) << QStringList{"y=1*x-0", "y=1*x-0", "y=-3/4*x+7/4"} << ""
            << QStringList{};
    }
    void loesungsweg()
    {
        QFETCH(std::vector<std::int32_t>, gezogen);
        QFETCH(QStringList, antworten);
        QFETCH(QString, pruefpunkt);
        QFETCH(QStringList, schritte);
        Skript skript(gezogen);
        const UngleichungsAufgabe a = UngleichungsAufgabe::erzeuge(skript);
        const bool gefaerbt = !a.startAufGerade();
        QCOMPARE(gefaerbt, !pruefpunkt.isEmpty());
        const Loesungsweg weg = a.loesungsweg(gefaerbt);
        QStringList eingetragen;
        for (const Loesungsweg::Eingabe &e : weg.eingaben)
            eingetragen << e.text;
        QCOMPARE(eingetragen, antworten);
        QCOMPARE(weg.eingaben.value(0).feld, QStringLiteral("Purpur"));
        QCOMPARE(weg.eingaben.value(2).feld, QStringLiteral("Grün"));
        QCOMPARE(weg.antwort, QStringLiteral("Purpur: %1; Blau: %2; Grün: %3").arg(antworten[0], antworten[1], antworten[2]));
        if (!schritte.isEmpty())
            QCOMPARE(weg.schritte, schritte);
        if (gefaerbt) {
            const auto t = a.pruefpunkt();
            QVERIFY(t);
            QCOMPARE(QStringLiteral("T(%1\u00A0¦\u00A0%2)").arg(t->x.text(), t->y.text()), pruefpunkt);
        } else {
            QVERIFY(weg.schritte.value(0).startsWith(QStringLiteral("Diesmal ist kein Gebiet gefärbt")));
            QCOMPARE(weg.schritte.size(), 1 + 3);
        }
    }

    // The origin is the test point where it lies well inside the region; else the nearest point with whole-number
    // coordinates that does.
    void pruefpunktNebenDemStart()
    {
        // Purple y = −1 from (−5, −1) to (4, −1), blue y = 4x + 19 to (−4, 3), green y = 3: the region right of the
        // blue line between y = −1 and y = 3 holds the origin, which is the test point.
        Skript innen(zuege({-5, -1, 4, -1, -4, 3, -3, 3}));
        const auto o = UngleichungsAufgabe::erzeuge(innen).pruefpunkt();
        QVERIFY(o);
        QCOMPARE(*o, (BruchPunkt{Bruch(0), Bruch(0)}));
        // The triangle (0, −1), (2, 3), (3, −1): the origin lies outside, left of it; the fill starts at (5/2, 0).
        Skript aussen(zuege({0, -1, 4, -1, 2, 3, 4, -5}));
        const UngleichungsAufgabe a = UngleichungsAufgabe::erzeuge(aussen);
        QCOMPARE(a.fuellstart(), (BruchPunkt{Bruch(5, 2), Bruch(0)}));
        const auto t = a.pruefpunkt();
        QVERIFY(t);
        QCOMPARE(*t, (BruchPunkt{Bruch(2), Bruch(0)}));
    }

    // Over thousands of random tasks: no line lies on the x axis; where a region is filled, the test point lies a
    // fifth of a unit inside it, and the three inequalities of the worked solution hold at the fill's start (and so,
    // the region being the cell of the lines that holds it, in the whole region) and at the test point; where none
    // is, the answers are the three equations.
    void vieleAufgaben()
    {
        Uhrzufall zufall(4711);
        int gefaerbt = 0, leer = 0, ursprung = 0;
        for (int i = 0; i < 5000; ++i) {
            const UngleichungsAufgabe a = UngleichungsAufgabe::erzeuge(zufall);
            const auto geraden = a.geraden();
            for (const Gerade &g : geraden)
                QVERIFY(!(g.p().y() == 0 && g.q().y() == 0));
            const bool hatGebiet = !a.startAufGerade();
            const Loesungsweg weg = a.loesungsweg(hatGebiet);
            QCOMPARE(weg.eingaben.size(), 3);
            QCOMPARE(weg.schritte.size(), 1 + 3 * (hatGebiet ? 2 : 1));
            const auto t = a.pruefpunkt();
            QCOMPARE(t.has_value(), hatGebiet);
            for (int k = 0; k < 3; ++k) {
                const auto r = gelesen(weg.eingaben[k].text);
                QVERIFY2(r, qPrintable(weg.eingaben[k].text));
                const Gerade &g = geraden[std::size_t(k)];
                QCOMPARE(r->m, g.steigung());
                QCOMPARE(r->c, g.achsenabschnitt());
                if (hatGebiet) {
                    QVERIFY2(r->gilt(a.fuellstart()), qPrintable(weg.antwort));
                    QVERIFY2(r->gilt(*t), qPrintable(weg.antwort));
                    QVERIFY(t->x.betrag() < Bruch(5) && t->y.betrag() < Bruch(5));
                } else {
                    QCOMPARE(r->zeichen, QLatin1Char('='));
                }
            }
            if (hatGebiet) {
                ++gefaerbt;
                ursprung += *t == BruchPunkt{Bruch(0), Bruch(0)};
            } else {
                ++leer;
            }
        }
        qInfo("%d tasks with a filled region (the origin the test point in %d), %d without", gefaerbt, ursprung, leer);
        // Both kinds occur, and the origin is often the test point.
        QVERIFY(gefaerbt > 3500);
        QVERIFY(leer > 0);
        QVERIFY(ursprung > 250);
    }
};

QTEST_GUILESS_MAIN(TestUngleichungsAufgabe)
#include "tst_ungleichungsaufgabe.moc"
