// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty in the parabola window: "mittel" draws exactly the tasks it always drew (compared with the draws of
// the window as it was, seed by seed), "leicht" and "schwer" keep their ranges over thousands of seeded tasks of
// every mode, every task stays solvable from the drawing, and the window reads the level whenever it makes a task.
#include "geradenaufgabe.h"
#include "parabelaufgabe.h"
#include "parabelfenster.h"
#include "testsupport.h"

#include <QtTest>

#include <memory>
#include <set>

using testsupport::kind;
using testsupport::Programm;

namespace {

// The generators as they were before the levels, draw for draw: the reference that "mittel" must equal.
ParabelAufgabe frueherParabel(Zufall &zufall, bool quadratisch, bool uebungPotenz, bool allgemein)
{
    ParabelAufgabe a;
    a.quadratisch = quadratisch;
    a.typ = uebungPotenz ? static_cast<ParabelAufgabe::Typ>(zufall.zwischen(1, 3)) : ParabelAufgabe::Typ::Potenz;
    a.gespiegelt = zufall.zwischen(0, 1) == 1;
    a.achseX = zufall.zwischen(0, 8);
    a.achseY = zufall.zwischen(0, 8);
    if (allgemein) {
        std::int32_t f;
        do
            f = zufall.zwischen(-4, 4);
        while (f == -1 || f == 0 || f == 1);
        a.streckung = f < 0 ? Bruch(1, -f) : Bruch(f);
    }
    if (a.typ == ParabelAufgabe::Typ::Kehrwert)
        a.exponent = -zufall.zwischen(1, 2);
    else if (a.typ == ParabelAufgabe::Typ::Wurzel)
        a.exponent = 0;
    else
        a.exponent = zufall.zwischen(2, 4);
    return a;
}

GeradenAufgabe frueherGerade(Zufall &zufall)
{
    GeradenAufgabe a;
    do {
        a.p.setX(zufall.zwischen(-5, 4));
        a.p.setY(zufall.zwischen(-5, 4));
        do
            a.q.setX(zufall.zwischen(-5, 4));
        while (a.q.x() == a.p.x());
        a.q.setY(zufall.zwischen(-5, 4));
    } while (a.liegtAufAchse());
    return a;
}

bool gleich(const ParabelAufgabe &a, const ParabelAufgabe &b)
{
    return a.typ == b.typ && a.gespiegelt == b.gespiegelt && a.achseX == b.achseX && a.achseY == b.achseY
        && a.exponent == b.exponent && a.streckung == b.streckung && a.basis == b.basis && a.kehrwert == b.kehrwert
        && a.quadratisch == b.quadratisch && a.anfangswert == b.anfangswert && a.basisNenner == b.basisNenner;
}

// The kinds of task, as the window's modes make them.
struct Art {
    const char *name;
    bool quadratisch, uebungPotenz, allgemein, exponential;
};
const Art kArten[] = {
    {"Normalparabel", true, false, false, false},
    {"allgemeine Parabel", true, false, true, false},
    {"Potenzfunktion (Übung)", false, true, false, false},
    {"Potenzfunktion (Demo)", false, false, false, false},
    {"Exponentialfunktion", false, false, false, true},
};

ParabelAufgabe mache(Zufall &zufall, const Art &art, Schwierigkeit s)
{
    return art.exponential ? ParabelAufgabe::erzeugeExponential(zufall, s)
                           : ParabelAufgabe::erzeuge(zufall, art.quadratisch, art.uebungPotenz, art.allgemein, s);
}

// A pixel the graph passes through, within one pixel (the graph's rows are truncated).
bool aufDemGraphen(const QList<QLine> &graph, QPoint p)
{
    for (const QLine &l : graph)
        if ((l.x2() == p.x() && std::abs(l.y2() - p.y()) <= 1) || (l.x1() == p.x() && std::abs(l.y1() - p.y()) <= 1))
            return true;
    return false;
}

constexpr int kAnzahl = 4000;

} // namespace

class TestParabelSchwierigkeit : public QObject
{
    Q_OBJECT

private slots:
    void mittelWieBisher();
    void parabelStufen_data();
    void parabelStufen();
    void exponentialStufen_data();
    void exponentialStufen();
    void geradenStufen_data();
    void geradenStufen();
    void fensterLiestDieStufe();
};

// Seed for seed, "mittel" (also the default when no level is named) makes the same tasks from the same draws as the
// window always did, and leaves the random source at the same place.
void TestParabelSchwierigkeit::mittelWieBisher()
{
    for (std::uint64_t keim = 1; keim <= 40; ++keim) {
        Uhrzufall neu(keim), alt(keim), ohneStufe(keim);
        for (int i = 0; i < 100; ++i) {
            for (const Art &art : kArten) {
                ParabelAufgabe erwartet;
                if (art.exponential) {
                    erwartet.typ = ParabelAufgabe::Typ::Exponential;
                    erwartet.quadratisch = false;
                    erwartet.achseX = 5;
                    erwartet.achseY = 10;
                    erwartet.basis = alt.zwischen(2, 9);
                    erwartet.kehrwert = alt.zwischen(0, 1) == 1;
                } else {
                    erwartet = frueherParabel(alt, art.quadratisch, art.uebungPotenz, art.allgemein);
                }
                const ParabelAufgabe a = mache(neu, art, Schwierigkeit::Mittel);
                QVERIFY2(gleich(a, erwartet), art.name);
                const ParabelAufgabe b = art.exponential ? ParabelAufgabe::erzeugeExponential(ohneStufe)
                                                         : ParabelAufgabe::erzeuge(ohneStufe, art.quadratisch,
                                                                                   art.uebungPotenz, art.allgemein);
                QVERIFY2(gleich(b, erwartet), art.name);
                // The same drawing and the same expected texts.
                QCOMPARE(a.graph(art.quadratisch, art.allgemein), erwartet.graph(art.quadratisch, art.allgemein));
                QCOMPARE(a.erwartet(art.quadratisch, art.allgemein), erwartet.erwartet(art.quadratisch, art.allgemein));
            }
            const GeradenAufgabe g = GeradenAufgabe::erzeuge(neu, Schwierigkeit::Mittel);
            const GeradenAufgabe h = frueherGerade(alt);
            const GeradenAufgabe k = GeradenAufgabe::erzeuge(ohneStufe);
            QCOMPARE(g.p, h.p);
            QCOMPARE(g.q, h.q);
            QCOMPARE(k.p, h.p);
            QCOMPARE(k.q, h.q);
        }
        // As many draws as before.
        const std::int32_t naechster = alt.ziehe(1000000);
        QCOMPARE(neu.ziehe(1000000), naechster);
        QCOMPARE(ohneStufe.ziehe(1000000), naechster);
    }
}

void TestParabelSchwierigkeit::parabelStufen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("stufe");
    for (int i = 0; i < 4; ++i)
        for (const auto &[name, s] : {std::pair{"leicht", Schwierigkeit::Leicht}, {"mittel", Schwierigkeit::Mittel},
                                      {"schwer", Schwierigkeit::Schwer}})
            QTest::addRow("%s %s", kArten[i].name, name) << i << int(s);
}

// Over thousands of tasks: the vertex (or the shifted point) and the factor stay in the level's range and reach its
// ends; "leicht" never mirrors and draws x^n only; every marked point lies on the drawn graph inside the grid, and
// the worked solution's input is judged right.
void TestParabelSchwierigkeit::parabelStufen()
{
    QFETCH(int, art);
    QFETCH(int, stufe);
    const Art &k = kArten[art];
    const auto s = static_cast<Schwierigkeit>(stufe);
    const bool leicht = s == Schwierigkeit::Leicht, schwer = s == Schwierigkeit::Schwer;
    const int dMin = leicht ? -2 : schwer ? -4 : -3, dMax = leicht ? 2 : 5;
    const int eMin = leicht ? -2 : -5, eMax = leicht ? 2 : schwer ? 5 : 3;

    Uhrzufall zufall(20261215 + stufe);
    std::set<int> ds, es;
    std::set<QString> faktoren;
    std::set<int> typen;
    bool gespiegelt = false;
    for (int i = 0; i < kAnzahl; ++i) {
        const ParabelAufgabe a = mache(zufall, k, s);
        const QString wo = QStringLiteral("%1: Scheitel (%2, %3), Faktor %4").arg(QString::fromUtf8(k.name))
                               .arg(a.scheitelX()).arg(a.scheitelY()).arg(a.streckung.text());
        QVERIFY2(a.scheitelX() >= dMin && a.scheitelX() <= dMax, qPrintable(wo));
        QVERIFY2(a.scheitelY() >= eMin && a.scheitelY() <= eMax, qPrintable(wo));
        // The axes stay on the grid, and the y axis's unit mark too.
        QVERIFY(a.achseX >= 0 && a.achseX <= 9 && a.achseY >= 0 && a.achseY <= 10);
        ds.insert(a.scheitelX());
        es.insert(a.scheitelY());
        faktoren.insert(a.streckung.text());
        typen.insert(int(a.typ));
        gespiegelt = gespiegelt || a.gespiegelt;
        if (leicht) {
            QVERIFY(!a.gespiegelt);
            QCOMPARE(a.typ, ParabelAufgabe::Typ::Potenz);
        }

        const Loesungsweg weg = a.loesungsweg(k.quadratisch, k.allgemein);
        std::array<QString, 4> kaesten;
        const QList<int> folge = a.kaesten(k.quadratisch);
        QCOMPARE(weg.eingaben.size(), folge.size());
        for (int j = 0; j < folge.size(); ++j)
            kaesten[std::size_t(folge[j])] = weg.eingaben[j].text;
        QVERIFY2(a.richtig(kaesten, k.quadratisch, k.allgemein), qPrintable(wo));
        const QList<QLine> graph = a.graph(k.quadratisch, k.allgemein);
        for (const QPoint &p : a.markierungsPixel(k.allgemein)) {
            QVERIFY2(p.x() >= 20 && p.x() <= 320 && p.y() >= 20 && p.y() <= 320, qPrintable(wo));
            if (a.typ != ParabelAufgabe::Typ::Kehrwert)
                QVERIFY2(aufDemGraphen(graph, p), qPrintable(wo));
        }
        if (k.allgemein && leicht)
            for (const QString &t : a.erwartet(true, true))
                QVERIFY2(!t.contains(QLatin1Char('/')), qPrintable(wo + QStringLiteral(": ") + t));
    }
    // The whole range is reached.
    QCOMPARE(*ds.begin(), dMin);
    QCOMPARE(*ds.rbegin(), dMax);
    QCOMPARE(*es.begin(), eMin);
    QCOMPARE(*es.rbegin(), eMax);
    QCOMPARE(gespiegelt, !leicht);
    if (k.allgemein) {
        const std::set<QString> erwartet = leicht ? std::set<QString>{"2", "3", "4"}
                                          : schwer ? std::set<QString>{"2", "3", "4", "1/2", "1/3", "1/4", "3/4", "4/9"}
                                                   : std::set<QString>{"2", "3", "4", "1/2", "1/3", "1/4"};
        QCOMPARE(faktoren, erwartet);
    }
    if (k.uebungPotenz)
        QCOMPARE(typen.size(), leicht ? std::size_t{1} : std::size_t{3});
}

void TestParabelSchwierigkeit::exponentialStufen_data()
{
    QTest::addColumn<int>("stufe");
    QTest::newRow("leicht") << int(Schwierigkeit::Leicht);
    QTest::newRow("mittel") << int(Schwierigkeit::Mittel);
    QTest::newRow("schwer") << int(Schwierigkeit::Schwer);
}

// q^x: "leicht" rising with q from 2 to 5, "mittel" 2 to 9 and 1/2 to 1/9, "schwer" a·q^x with a from 2 to 9 and
// both read points whole; each task's solution is judged right by the exercise's check and its points lie on the
// graph.
void TestParabelSchwierigkeit::exponentialStufen()
{
    QFETCH(int, stufe);
    const auto s = static_cast<Schwierigkeit>(stufe);
    Uhrzufall zufall(4242 + stufe);
    std::set<QString> basen;
    std::set<int> anfangswerte;
    for (int i = 0; i < kAnzahl; ++i) {
        const ParabelAufgabe a = ParabelAufgabe::erzeugeExponential(zufall, s);
        const Bruch q = a.basiswert();
        basen.insert(q.text());
        anfangswerte.insert(a.anfangswert);
        QVERIFY(q != Bruch(1) && q > Bruch(0));
        QCOMPARE(a.mitAnfangswert(), s == Schwierigkeit::Schwer);
        if (s == Schwierigkeit::Schwer) {
            QVERIFY(a.anfangswert >= 2 && a.anfangswert <= 9);
            const Bruch f1 = Bruch(a.anfangswert) * q;
            QVERIFY2(f1.istGanz() && f1 >= Bruch(1) && f1 <= Bruch(9), qPrintable(q.text()));
        }
        const Loesungsweg weg = a.loesungsweg(false, false);
        std::array<QString, 4> kaesten;
        for (int j = 0; j < weg.eingaben.size(); ++j)
            kaesten[std::size_t(a.kaesten(false)[j])] = weg.eingaben[j].text;
        QVERIFY(a.richtig(kaesten, false, false));
        const Pruefung p = a.pruefeExponential(kaesten);
        QVERIFY2(p.richtig() && !p.hinweis, qPrintable(p.meldung));
        // A base off by one is wrong.
        kaesten[std::size_t(a.kaesten(false).last())] = (q + Bruch(1)).text();
        QCOMPARE(a.pruefeExponential(kaesten).ergebnis, Pruefung::Ergebnis::Falsch);
        const QList<QLine> graph = a.graph(false, false);
        for (const QPoint &m : a.markierungsPixel(false))
            QVERIFY2(aufDemGraphen(graph, m) && m.y() > 20 && m.y() < 320, qPrintable(q.text()));
    }
    switch (s) {
    case Schwierigkeit::Leicht:
        QCOMPARE(basen, (std::set<QString>{"2", "3", "4", "5"}));
        break;
    case Schwierigkeit::Mittel:
        QCOMPARE(basen.size(), std::size_t{16});
        break;
    case Schwierigkeit::Schwer:
        QCOMPARE(anfangswerte.size(), std::size_t{8});
        QVERIFY(basen.count(QStringLiteral("3/2")) && basen.count(QStringLiteral("2/3"))
                && basen.count(QStringLiteral("1/2")) && basen.count(QStringLiteral("3")));
        break;
    }
}

void TestParabelSchwierigkeit::geradenStufen_data()
{
    QTest::addColumn<int>("stufe");
    QTest::newRow("leicht") << int(Schwierigkeit::Leicht);
    QTest::newRow("schwer") << int(Schwierigkeit::Schwer);
}

// Lines: "leicht" whole slopes meeting the y axis at a grid point of the drawing; "schwer" fraction slopes through
// points of the whole grid. Never the x axis itself; the solution's m and c are judged right.
void TestParabelSchwierigkeit::geradenStufen()
{
    QFETCH(int, stufe);
    const auto s = static_cast<Schwierigkeit>(stufe);
    Uhrzufall zufall(777 + stufe);
    std::set<int> xs;
    std::set<QString> steigungen;
    for (int i = 0; i < kAnzahl; ++i) {
        const GeradenAufgabe g = GeradenAufgabe::erzeuge(zufall, s);
        QVERIFY(g.gestellt() && !g.liegtAufAchse());
        for (const QPoint &p : {g.p, g.q}) {
            QVERIFY(p.x() >= -5 && p.x() <= 5 && p.y() >= -5 && p.y() <= 5);
            xs.insert(p.x());
        }
        const Bruch m = g.gerade().steigung(), c = g.gerade().achsenabschnitt();
        steigungen.insert(m.text());
        if (s == Schwierigkeit::Leicht) {
            QVERIFY2(m.istGanz() && c.istGanz() && c.betrag() <= Bruch(5), qPrintable(m.text() + u' ' + c.text()));
        } else {
            QVERIFY2(!m.istGanz(), qPrintable(m.text()));
        }
        const Loesungsweg weg = g.loesungsweg();
        const auto urteil = g.pruefe(weg.eingaben[0].text, weg.eingaben[1].text);
        QVERIFY(std::holds_alternative<GeradenUrteil>(urteil));
        QVERIFY(std::get<GeradenUrteil>(urteil).steigungRichtig && std::get<GeradenUrteil>(urteil).achsenabschnittRichtig);
    }
    QCOMPARE(*xs.begin(), -5);
    QCOMPARE(*xs.rbegin(), s == Schwierigkeit::Schwer ? 5 : 4);
    QVERIFY(steigungen.size() >= (s == Schwierigkeit::Leicht ? 5u : 20u));
}

// The window reads the level whenever it makes a task: the same open window follows a change at once.
void TestParabelSchwierigkeit::fensterLiestDieStufe()
{
    Programm programm(99);
    auto *fenster = programm.fenster<ParabelFenster>("Normalparabel");
    QVERIFY(fenster);
    auto *neu = kind<QPushButton>(fenster, "button3");
    auto *neueGerade = kind<QPushButton>(fenster, "Button2");

    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Leicht);
    programm.waehle("Normalparabel");
    for (int i = 0; i < 200; ++i) {
        QTest::mouseClick(neu, Qt::LeftButton);
        const ParabelAufgabe &a = fenster->aufgabe();
        QVERIFY(!a.gespiegelt && std::abs(a.scheitelX()) <= 2 && std::abs(a.scheitelY()) <= 2);
    }
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
    bool weiterAussen = false;
    for (int i = 0; i < 200; ++i) {
        QTest::mouseClick(neu, Qt::LeftButton);
        weiterAussen = weiterAussen || fenster->aufgabe().scheitelX() == -4 || fenster->aufgabe().scheitelY() > 3;
    }
    QVERIFY(weiterAussen);

    programm.waehle("AllgemeineParabeln");
    std::set<QString> faktoren;
    for (int i = 0; i < 300; ++i) {
        QTest::mouseClick(neu, Qt::LeftButton);
        faktoren.insert(fenster->aufgabe().streckung.text());
    }
    QVERIFY(faktoren.count(QStringLiteral("3/4")) && faktoren.count(QStringLiteral("4/9")));

    programm.waehle("Potenzfunktionen1");
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Leicht);
    for (int i = 0; i < 100; ++i) {
        QTest::mouseClick(neu, Qt::LeftButton);
        QCOMPARE(fenster->aufgabe().typ, ParabelAufgabe::Typ::Potenz);
    }

    programm.waehle("Geraden1");
    for (int i = 0; i < 100; ++i) {
        QTest::mouseClick(neueGerade, Qt::LeftButton);
        QVERIFY(fenster->geradenAufgabe().gerade().steigung().istGanz());
    }
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
    for (int i = 0; i < 100; ++i) {
        QTest::mouseClick(neueGerade, Qt::LeftButton);
        QVERIFY(!fenster->geradenAufgabe().gerade().steigung().istGanz());
    }

    // The demonstrations follow too.
    programm.waehle("Exponentialfunktionen1");
    QTest::mouseClick(neu, Qt::LeftButton);
    QVERIFY(fenster->aufgabe().mitAnfangswert());
    const auto s = fenster->aufgabe().erwartet(false, false);
    QCOMPARE(kind<QLineEdit>(fenster, "Edit1")->text(), s[0]);
    QCOMPARE(kind<QLineEdit>(fenster, "Edit2")->text(), s[1]);
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Leicht);
    programm.waehle("Normalparabeln1");
    for (int i = 0; i < 50; ++i) {
        QTest::mouseClick(neu, Qt::LeftButton);
        QVERIFY(!fenster->aufgabe().gespiegelt);
    }
}

QTEST_MAIN(TestParabelSchwierigkeit)
#include "tst_parabel_schwierigkeit.moc"
