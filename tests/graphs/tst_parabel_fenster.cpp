// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the parabola window driven through the main menu and its buttons: configurations, tasks, verdicts,
// score, drawing and stopwatch.
#include "bruch.h"
#include "parabelfenster.h"
#include "raster.h"
#include "testsupport.h"

#include <QTimer>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Bruch)

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;
using testsupport::typeInto;

namespace {

void click(QPushButton *button)
{
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Shown state of a control as the window sets it, whether or not its parent is shown.
bool shown(QWidget *w)
{
    return !w->isHidden();
}

enum V { No = 0, Yes = 1, Same = 2 };

} // namespace

class TestParabelFenster : public QObject
{
    Q_OBJECT

    // Every test (and every row) meets the program freshly started; the window is made but not yet opened.
    std::unique_ptr<Programm> m_programm;
    ParabelFenster *m_fenster = nullptr;

    QLineEdit *edit(const char *name) { return kind<QLineEdit>(m_fenster, name); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_fenster, name); }
    tk::Label *label(const char *name) { return kind<tk::Label>(m_fenster, name); }
    QWidget *widget(const char *name) { return kind<QWidget>(m_fenster, name); }
    tk::ImageControl *image() { return kind<tk::ImageControl>(m_fenster, "Image1"); }
    Punktestand::Stand stand() { return m_programm->punktestand().stand(); }
    bool stoppuhrLaeuft() { return m_programm->punktestand().stoppuhrLaeuft(); }

    bool isBlack(int x, int y) { return testsupport::pixelAt(image(), x, y) == tk::clBlack; }
    bool isRed(int x, int y) { return testsupport::pixelAt(image(), x, y) == tk::clRed; }

    // Black pixels of one image column between two rows (inclusive).
    int blackInColumn(int x, int fromRow, int toRow)
    {
        int n = 0;
        for (int y = fromRow; y <= toRow; ++y)
            if (isBlack(x, y))
                ++n;
        return n;
    }

    void newTask(QPushButton *neu, const QList<int> &draws)
    {
        ScriptedDraws script(*m_programm, std::vector<std::int32_t>(draws.begin(), draws.end()));
        click(neu);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }

private slots:
    void init();
    void cleanup();

    void geradenHinweisUndPruefenOhneAufgabe();
    void menuEntries_data();
    void menuEntries();
    void sameEntryTwiceKeepsTask();
    void geradenThenDemoPotenz();
    void normalparabeln_data();
    void normalparabeln();
    void allgemeineParabeln_data();
    void allgemeineParabeln();
    void demonstrations();
    void potenzfunktionen();
    void edit4Change();
    void antwortzeile_data();
    void antwortzeile();
    void zeichnungNormalparabel();
    void zeichnungAllgemeinUndPotenz();
    void geraden_data();
    void geraden();
    void stoppuhr();
    void stoppuhrTickt();
};

void TestParabelFenster::init()
{
    m_programm = std::make_unique<Programm>();
    m_fenster = m_programm->fenster<ParabelFenster>("Normalparabel");
    QVERIFY(m_fenster);
}

void TestParabelFenster::cleanup()
{
    m_fenster = nullptr;
    m_programm.reset();
}

// Before its first use the window shows the line hint; a check before any line task judges nothing.
void TestParabelFenster::geradenHinweisUndPruefenOhneAufgabe()
{
    QCOMPARE(label("Label2")->text(), QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."));
    QCOMPARE(m_fenster->geradenAufgabe().p, QPoint(0, 0));
    QCOMPARE(m_fenster->geradenAufgabe().q, QPoint(0, 0));
    m_programm->waehle("Geraden1");
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    QVERIFY(label("Label2")->isVisible());
    QCOMPARE(label("Label2")->text(), QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."));
    // The whole hint is readable: the line buttons do not cover it.
    QVERIFY(!label("Label2")->geometry().intersects(widget("Panel3")->geometry()));

    typeInto(edit("Edit1"), QStringLiteral("0"));
    typeInto(edit("Edit2"), QStringLiteral("0"));
    click(button("Button5"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    QVERIFY(label("Label2")->isVisible());
    QVERIFY(!label("Label2")->geometry().intersects(widget("Panel3")->geometry()));
    QVERIFY(button("Button5")->isVisible());
    QCOMPARE(stand().richtig + stand().falsch, 0);

    // The first line task hides the message line.
    newTask(button("Button2"), {3, 6, 7, 8});
    QVERIFY(!label("Label2")->isVisible());
}

void TestParabelFenster::menuEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("prior");  // entries chosen before, each with a task made (and checked)
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button1Caption");
    QTest::addColumn<QString>("zeile");      // the form of the answer row
    QTest::addColumn<QRect>("edit1");        // left edge and width of Edit1
    QTest::addColumn<int>("stoppuhr");       // Yes, No, or Same: as it was

    struct Row {
        const char *entry, *caption, *b1, *zeile;
        QRect edit1;
        V uhr;
    };
    const Row rows[] = {
        {"Normalparabel", "Normalparabeln", "&Prüfen", "quadratisch", QRect(71, 0, 15, 0), Yes},
        {"AllgemeineParabeln", "Allgemeine Parabeln", "&Prüfen", "quadratisch", QRect(51, 0, 45, 0), Yes},
        {"Potenzfunktionen1", "Potenzfunktionen", "&Prüfen", "potenz", QRect(71, 0, 15, 0), Same},
        {"Normalparabeln1", "Demo - Normalparabeln", "&Berechnung", "quadratisch", QRect(71, 0, 15, 0), No},
        {"MenuItem6", "Demo - Allgemeine Parabeln", "&Berechnung", "quadratisch", QRect(51, 0, 45, 0), No},
        {"Potenzfunktionen3", "Potenzfunktionen", "&Berechnung", "potenz", QRect(71, 0, 15, 0), Same},
        {"Exponentialfunktionen1", "Exponentialfunktionen", "&Berechnung", "exponential", QRect(56, 0, 45, 0), Same},
        {"Geraden1", "Geraden", "&Prüfen", "gerade", QRect(51, 0, 39, 0), Same},
    };
    const std::pair<const char *, QStringList> priors[] = {
        {"demo and lines", {"Normalparabeln1", "Geraden1"}},
        {"power exercise", {"Normalparabel", "Potenzfunktionen1"}},
        {"exponential demo", {"AllgemeineParabeln", "Exponentialfunktionen1"}},
        {"power demo", {"Potenzfunktionen3"}},
    };
    for (const Row &r : rows)
        for (const auto &[name, entries] : priors)
            QTest::addRow("%s after %s", r.entry, name)
                << QString::fromLatin1(r.entry) << entries << QString::fromUtf8(r.caption) << QString::fromUtf8(r.b1)
                << QString::fromLatin1(r.zeile) << r.edit1 << int(r.uhr);
}

// Each entry shows its own whole answer row and buttons, whatever mode came before; another entry than the last
// opens in its empty state (no task, empty boxes, white picture, no verdict), the same entry keeps its task. Before,
// an entry set only some parts of the row and kept the task and verdict of the mode before: lines read
// "f(x) = [ ] (x + [ ]" after a power task, Geraden showed an exponential curve.
void TestParabelFenster::menuEntries()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, prior);
    QFETCH(QString, caption);
    QFETCH(QString, button1Caption);
    QFETCH(QString, zeile);
    QFETCH(QRect, edit1);
    QFETCH(int, stoppuhr);

    for (const QString &e : prior) {
        m_programm->waehle(e.toLatin1().constData());
        const bool gerade = e == QLatin1String("Geraden1");
        click(button(gerade ? "Button2" : "button3"));
        typeInto(edit("Edit2"), QStringLiteral("7"));
        click(button(gerade ? "Button5" : "Button1"));
    }
    const bool dieselbe = prior.last() == entry;
    const bool uhrVorher = stoppuhrLaeuft();
    typeInto(edit("Edit2"), QStringLiteral("bleibt"));
    const QImage picture = image()->image().copy();
    const QString verdict = label("Label2")->text();

    {
        ScriptedDraws draws(*m_programm, {0, 0, 0});
        m_programm->waehle(entry.toLatin1().constData());
        // No task is made.
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{3});
    }
    QCOMPARE(m_fenster->windowTitle(), caption);
    QVERIFY(m_fenster->isVisible());
    QVERIFY(m_fenster->isMaximized());
    QCOMPARE(stoppuhrLaeuft(), stoppuhr == Same ? uhrVorher : stoppuhr == Yes);

    const bool gerade = zeile == QLatin1String("gerade");
    const bool quadratisch = zeile == QLatin1String("quadratisch");
    const bool potenz = zeile == QLatin1String("potenz");
    const bool exponential = zeile == QLatin1String("exponential");
    QCOMPARE(shown(widget("Panel2")), !gerade);
    QCOMPARE(shown(widget("Panel3")), gerade);
    QCOMPARE(button("Button1")->text(), button1Caption);
    QVERIFY(shown(button("Button5")));
    QCOMPARE(edit("Edit1")->x(), edit1.x());
    QCOMPARE(edit("Edit1")->width(), edit1.width());
    QCOMPARE(shown(edit("Edit2")), !exponential);
    QCOMPARE(shown(edit("Edit3")), quadratisch || potenz);
    QCOMPARE(shown(edit("Edit4")), potenz);
    QCOMPARE(shown(label("Label4")), quadratisch || potenz);
    QCOMPARE(shown(label("Label5")), quadratisch);
    const QString label3 = quadratisch ? QStringLiteral("x  +") : potenz ? QStringLiteral("(x +")
                           : exponential ? QStringLiteral("x") : QStringLiteral("x +");
    QCOMPARE(label("Label3")->text(), label3);
    if (quadratisch || potenz)
        QCOMPARE(label("Label4")->text(), quadratisch ? QStringLiteral("x +") : QStringLiteral(") +"));
    if (exponential)
        QVERIFY(label("Label3")->y() < edit("Edit1")->y());
    else
        QCOMPARE(label("Label3")->pos(), QPoint(104, 24));
    QVERIFY(shown(button("Loesungsweg")));

    if (dieselbe) {
        // The same entry again: its task, its answers and its verdict stay.
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("bleibt"));
        QCOMPARE(image()->image(), picture);
        QCOMPARE(label("Label2")->text(), verdict);
        return;
    }
    for (const char *e : {"Edit1", "Edit2", "Edit3", "Edit4"})
        QVERIFY2(edit(e)->text().isEmpty(), e);
    for (const QPoint &p : {QPoint(20, 20), QPoint(170, 170), QPoint(320, 320), QPoint(110, 230)})
        QCOMPARE(testsupport::pixelAt(image(), p.x(), p.y()), QColor(tk::clWhite));
    QVERIFY(!shown(button("Button1")));
    QVERIFY(!button("Loesungsweg")->isEnabled());
    QVERIFY(label("Formhinweis")->text().isEmpty());
    if (gerade) {
        QVERIFY(shown(label("Label2")));
        QCOMPARE(label("Label2")->text(), QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."));
        // No line yet: nothing to judge.
        QVERIFY(!m_fenster->geradenAufgabe().gestellt());
        return;
    }
    QVERIFY(!shown(label("Label2")));

    // The first task of the mode: the form it asks for, and the demonstrations' fill-in.
    click(button("button3"));
    QVERIFY(shown(button("Button1")));
    QCOMPARE(m_fenster->aufgabe().quadratisch, quadratisch);
    QCOMPARE(label("Label3")->text(), label3);
    const bool demo = button1Caption == QLatin1String("&Berechnung");
    const bool allgemein = caption.contains(QLatin1String("Allgemeine"));
    QCOMPARE(!edit(exponential ? "Edit1" : "Edit2")->text().isEmpty(), demo && !allgemein);
}

void TestParabelFenster::sameEntryTwiceKeepsTask()
{
    m_programm->waehle("Normalparabel");
    newTask(button("button3"), {0, 3, 7, 0});
    typeInto(edit("Edit2"), QStringLiteral("-4"));
    click(button("Button1"));
    const QString verdict = label("Label2")->text();
    const QImage picture = image()->image().copy();
    click(button("Button4"));
    m_programm->waehle("Normalparabel");
    QCOMPARE(image()->image(), picture);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("-4"));
    QCOMPARE(label("Label2")->text(), verdict);
    QCOMPARE(m_fenster->aufgabe().achseX, 3);
    QCOMPARE(m_fenster->aufgabe().achseY, 7);
    QVERIFY(button("Button1")->isVisible());
}

// The two rows the pupil saw garbled: the line row after a power task read "f(x) = [ ] (x + [ ]", and Demo ›
// Normalparabeln after a power task put the raised 2 over "(x +" until its first task.
void TestParabelFenster::geradenThenDemoPotenz()
{
    m_programm->waehle("Potenzfunktionen1");
    newTask(button("button3"), {0, 1, 7, 2, 1});
    m_programm->waehle("Geraden1");
    QCOMPARE(label("Label3")->text(), QStringLiteral("x +"));
    QVERIFY(!shown(edit("Edit4")) && !shown(edit("Edit3")) && !shown(label("Label4")));

    m_programm->waehle("Potenzfunktionen3");
    newTask(button("button3"), {1, 7, 2, 1});
    m_programm->waehle("Normalparabeln1");
    QCOMPARE(label("Label3")->text(), QStringLiteral("x  +"));
    QVERIFY(shown(label("Label5")));
    QVERIFY(!shown(edit("Edit4")));
    // The raised 2 stands after the x, clear of the box before it.
    const QFontMetrics fm(label("Label3")->font());
    QVERIFY(label("Label5")->x() >= label("Label3")->x() + fm.horizontalAdvance(QStringLiteral("x")) - 1);

    // Lines after the power demonstration: every part of the power row is gone, the line buttons stand.
    m_programm->waehle("Potenzfunktionen3");
    m_programm->waehle("Geraden1");
    QVERIFY(shown(widget("Panel3")));
    QVERIFY(!shown(widget("Panel2")));
    QVERIFY(!shown(edit("Edit4")));
    QVERIFY(!shown(label("Label5")));
    QCOMPARE(label("Label3")->text(), QStringLiteral("x +"));
}

void TestParabelFenster::normalparabeln_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("right");

    const QList<int> up{0, 3, 7, 2};   // (x − 2)² + 2
    const QList<int> down{1, 6, 1, 0}; // −(x + 1)² − 4
    const QList<int> vertexOnY{0, 5, 2, 1}; // x² − 3
    QTest::newRow("up, right") << up << QStringList{"", "-4", "6"} << true;
    QTest::newRow("up, plus sign") << up << QStringList{"+", "-4", "6"} << false;
    QTest::newRow("up, factor 1") << up << QStringList{"1", "-4", "6"} << false;
    QTest::newRow("up, trailing blank") << up << QStringList{"", "-4 ", "6"} << false;
    QTest::newRow("up, +6") << up << QStringList{"", "-4", "+6"} << false;
    QTest::newRow("down, right") << down << QStringList{"-", "-2", "-5"} << true;
    QTest::newRow("down, sign missing") << down << QStringList{"", "-2", "-5"} << false;
    QTest::newRow("d=0, right") << vertexOnY << QStringList{"", "0", "-3"} << true;
    QTest::newRow("d=0, empty x coefficient") << vertexOnY << QStringList{"", "", "-3"} << false;
}

void TestParabelFenster::normalparabeln()
{
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, answer);
    QFETCH(bool, right);

    m_programm->waehle("Normalparabel");
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    QVERIFY(!button("Button1")->isVisible());
    newTask(button("button3"), draws);
    QCOMPARE(label("Label3")->text(), QStringLiteral("x  +"));
    QCOMPARE(label("Label4")->text(), QStringLiteral("x +"));
    QVERIFY(label("Label5")->isVisible());
    QVERIFY(!edit("Edit4")->isVisible());
    QVERIFY(edit("Edit1")->text().isEmpty());
    typeInto(edit("Edit1"), answer[0]);
    typeInto(edit("Edit2"), answer[1]);
    typeInto(edit("Edit3"), answer[2]);
    click(button("Button1"));

    QVERIFY(label("Label2")->isVisible());
    QCOMPARE(label("Label2")->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                            : QStringLiteral("Das Ergebnis ist falsch"));
    QCOMPARE(stand().richtig, right ? 1 : 0);
    QCOMPARE(stand().falsch, right ? 0 : 1);
    // "&Prüfen" stays (it used to hide itself after one check): the pupil corrects and checks again. Only the first
    // check of a task counts in the score record.
    QVERIFY(button("Button1")->isVisible());
    QVERIFY(button("Loesungsweg")->isEnabled());
    typeInto(edit("Edit1"), m_fenster->aufgabe().erwartet(true, false)[0]);
    typeInto(edit("Edit2"), m_fenster->aufgabe().erwartet(true, false)[1]);
    typeInto(edit("Edit3"), m_fenster->aufgabe().erwartet(true, false)[2]);
    click(button("Button1"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("Das Ergebnis ist richtig"));
    QCOMPARE(stand().richtig, right ? 1 : 0);
    QCOMPARE(stand().falsch, right ? 0 : 1);
    QVERIFY(m_fenster->beurteilt());

    // The next task clears the boxes and the message line and offers the check again.
    click(button("button3"));
    QVERIFY(button("Button1")->isVisible());
    QVERIFY(label("Label2")->text().isEmpty());
    for (const char *e : {"Edit1", "Edit2", "Edit3", "Edit4"})
        QVERIFY(edit(e)->text().isEmpty());
}

void TestParabelFenster::allgemeineParabeln_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<Bruch>("F");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QString>("verdict");

    // R, Vx, Vy, then F drawn until it is none of −1, 0, 1 (raw 3, 4, 5), then Ex.
    const QList<int> half{1, 2, 4, 3, 4, 5, 2, 0};  // −½(x − 3)² − 1
    const QList<int> third{0, 4, 5, 1, 1};          // ⅓(x − 1)²
    const QList<int> thirdZero{0, 2, 2, 1, 2};      // ⅓(x − 3)² − 3
    const QList<int> four{1, 8, 3, 8, 0};           // −4(x + 3)² − 2
    QTest::newRow("half, right") << half << Bruch(1, 2) << QStringList{"-1/2", "3", "-5_1/2"}
                                 << "Das Ergebnis ist richtig";
    QTest::newRow("half, wrong") << half << Bruch(1, 2) << QStringList{"-0,5", "3", "-5_1/2"}
                                 << "Das Ergebnis ist falsch: y=-1/2x²+3x+-5_1/2";
    QTest::newRow("third, right") << third << Bruch(1, 3) << QStringList{"1/3", "-2/3", "1/3"}
                                  << "Das Ergebnis ist richtig";
    QTest::newRow("third, decimal") << third << Bruch(1, 3) << QStringList{"1/3", "-2/3", "0,333"}
                                    << "Das Ergebnis ist falsch: y=1/3x²+-2/3x+1/3";
    QTest::newRow("third, constant 0") << thirdZero << Bruch(1, 3) << QStringList{"1/3", "-2", "0"}
                                       << "Das Ergebnis ist richtig";
    QTest::newRow("four, right") << four << Bruch(4) << QStringList{"-4", "-24", "-38"} << "Das Ergebnis ist richtig";
    QTest::newRow("four, +") << four << Bruch(4) << QStringList{"-4", "-24", "+-38"}
                             << "Das Ergebnis ist falsch: y=-4x²+-24x+-38";
}

void TestParabelFenster::allgemeineParabeln()
{
    QFETCH(QList<int>, draws);
    QFETCH(Bruch, F);
    QFETCH(QStringList, answer);
    QFETCH(QString, verdict);

    m_programm->waehle("AllgemeineParabeln");
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    newTask(button("button3"), draws);
    QCOMPARE(m_fenster->aufgabe().streckung, F);
    typeInto(edit("Edit1"), answer[0]);
    typeInto(edit("Edit2"), answer[1]);
    typeInto(edit("Edit3"), answer[2]);
    click(button("Button1"));
    QCOMPARE(label("Label2")->text(), verdict);
    const bool right = verdict == QStringLiteral("Das Ergebnis ist richtig");
    QCOMPARE(stand().richtig, right ? 1 : 0);
    QCOMPARE(stand().falsch, right ? 0 : 1);
    QVERIFY(button("Button1")->isVisible());
}

// The demonstrations fill in the solution and count nothing.
void TestParabelFenster::demonstrations()
{
    m_programm->waehle("Normalparabeln1");
    newTask(button("button3"), {1, 6, 1, 0});
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("-"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("-2"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-5"));
    QCOMPARE(button("Button1")->text(), QStringLiteral("&Berechnung"));
    edit("Edit2")->clear();
    click(button("Button1"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("-2"));
    QVERIFY(label("Label2")->text().isEmpty());
    QVERIFY(button("Button1")->isVisible());

    m_programm->waehle("MenuItem6");
    newTask(button("button3"), {1, 2, 4, 2, 0});
    for (const char *e : {"Edit1", "Edit2", "Edit3"})
        QVERIFY(edit(e)->text().isEmpty());
    click(button("Button1"));
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("-1/2"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("3"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-5_1/2"));
    QVERIFY(label("Label2")->text().isEmpty());

    m_programm->waehle("Potenzfunktionen3");
    newTask(button("button3"), {1, 7, 2, 1});
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("-"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("2"));
    QCOMPARE(edit("Edit4")->text(), QStringLiteral("3"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-3"));
    // "&Berechnung" writes the solution again into boxes the pupil changed, and gives no verdict.
    edit("Edit4")->clear();
    click(button("Button1"));
    QCOMPARE(edit("Edit4")->text(), QStringLiteral("3"));
    QVERIFY(label("Label2")->text().isEmpty());
    QVERIFY(label("Label2")->isVisible());
    QVERIFY(button("Button1")->isVisible());

    // The exponential demonstration fills in the base of q^x (base 2 + 1 = 3, its reciprocal).
    m_programm->waehle("Exponentialfunktionen1");
    newTask(button("button3"), {1, 1});
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("1/3"));
    click(button("Button1"));
    QVERIFY(label("Label2")->text().isEmpty());

    QCOMPARE(stand().richtig, 0);
    QCOMPARE(stand().falsch, 0);
}

// Klasse 8 › Potenzfunktionen judges the power form, exponent included, and counts nothing.
void TestParabelFenster::potenzfunktionen()
{
    // A parabola task was on the screen: the power exercise opens without it, and offers no check until its own
    // first task (before, it offered "&Prüfen" for the parabola and answered "Bitte zuerst …").
    m_programm->waehle("Normalparabel");
    newTask(button("button3"), {0, 3, 7, 0});
    m_programm->waehle("Potenzfunktionen1");
    QVERIFY(!button("Button1")->isVisible());
    QCOMPARE(button("Button1")->text(), QStringLiteral("&Prüfen"));

    struct Case {
        QStringList answer; // Edit1, Edit2, Edit4, Edit3
        const char *verdict;
    };
    const Case cases[] = {
        {{"-", "2", "3", "-3"}, "Das Ergebnis ist richtig"},
        {{"-", "2", "2", "-3"}, "Das Ergebnis ist falsch"},
        {{"", "2", "3", "-3"}, "Das Ergebnis ist falsch"},
        {{"-", "-2", "3", "-3"}, "Das Ergebnis ist falsch"},
    };
    for (const Case &c : cases) {
        // Type 1 (x^n), then R, Vx, Vy, Ex.
        newTask(button("button3"), {0, 1, 7, 2, 1});
        QVERIFY(edit("Edit4")->isVisible());
        QVERIFY(!label("Label5")->isVisible());
        QCOMPARE(label("Label3")->text(), QStringLiteral("(x +"));
        QCOMPARE(label("Label4")->text(), QStringLiteral(") +"));
        QVERIFY(edit("Edit1")->text().isEmpty());
        typeInto(edit("Edit1"), c.answer[0]);
        typeInto(edit("Edit2"), c.answer[1]);
        typeInto(edit("Edit4"), c.answer[2]);
        typeInto(edit("Edit3"), c.answer[3]);
        click(button("Button1"));
        QCOMPARE(label("Label2")->text(), QString::fromUtf8(c.verdict));
        QVERIFY(button("Button1")->isVisible());
    }
    QCOMPARE(stand().richtig, 0);
    QCOMPARE(stand().falsch, 0);
}

void TestParabelFenster::edit4Change()
{
    m_programm->waehle("Potenzfunktionen1");
    click(button("button3"));
    typeInto(edit("Edit4"), QStringLiteral("0,5"));
    QCOMPARE(edit("Edit4")->text(), QStringLiteral("½"));
    edit("Edit4")->setText(QStringLiteral("0,5"));
    QCOMPARE(edit("Edit4")->text(), QStringLiteral("½"));
    typeInto(edit("Edit4"), QStringLiteral("0,25"));
    QCOMPARE(edit("Edit4")->text(), QStringLiteral("0,25"));
}

void TestParabelFenster::antwortzeile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("normal") << "Normalparabel";
    QTest::newRow("general") << "AllgemeineParabeln";
    QTest::newRow("power") << "Potenzfunktionen1";
}

// After "&Neu" the texts of the formula row stand clear of the boxes beside them.
void TestParabelFenster::antwortzeile()
{
    QFETCH(QString, entry);
    m_programm->waehle(entry.toLatin1().constData());
    click(button("button3"));
    const auto right = [](QWidget *w) { return w->x() + w->width(); };
    QVERIFY(right(label("Label1")) <= edit("Edit1")->x());
    QVERIFY(right(edit("Edit1")) <= label("Label3")->x());
    QVERIFY(right(label("Label3")) <= edit("Edit2")->x());
    QVERIFY(right(edit("Edit2")) <= label("Label4")->x());
    QVERIFY(right(label("Label4")) <= edit("Edit3")->x());
    if (m_fenster->aufgabe().quadratisch) {
        QVERIFY(label("Label5")->isVisible());
        QVERIFY(label("Label5")->y() < label("Label3")->y()); // the raised 2
        QVERIFY(right(label("Label5")) <= right(label("Label3")));
    } else {
        QVERIFY(edit("Edit4")->isVisible());
        QVERIFY(edit("Edit4")->y() < edit("Edit2")->y()); // the raised exponent
        QVERIFY(right(edit("Edit4")) <= edit("Edit3")->x());
    }
}

// The grid, the axes at the drawn position and the graph, at the pixels that matter.
void TestParabelFenster::zeichnungNormalparabel()
{
    m_programm->waehle("Normalparabel");
    newTask(button("button3"), {0, 3, 7, 0}); // axes at (110, 230)
    const int nx = 110, ny = 230;
    // Red grid lines at 20 + 30·i, away from axes, ticks and graph.
    for (int i = 0; i <= 10; ++i) {
        const int k = 20 + 30 * i;
        QVERIFY2(isRed(k, 300 + 5) || k == nx, qPrintable(QString::number(k)));
        QVERIFY(isRed(305, k) || k == ny);
        QVERIFY(!isRed(k + 1, 305));
    }
    QVERIFY(!isBlack(19, 305) && !isRed(19, 305));
    // The axes: black column Nx from 10 to 327 (clipped at 320), black row Ny from 20 to 330.
    QVERIFY(isBlack(nx, 10) && isBlack(nx, 100) && isBlack(nx, 300) && isBlack(nx, 320));
    QVERIFY(isBlack(20, ny) && isBlack(200, ny) && isBlack(330, ny));
    // Ticks across the axes.
    QVERIFY(isBlack(nx - 5, 50) && isBlack(nx + 5, 50) && !isBlack(nx - 6, 50));
    QVERIFY(isBlack(260, ny - 5) && isBlack(260, ny + 5) && !isBlack(260, ny + 6));

    // The graph y = x² about the centre (170, 170).
    QVERIFY(isBlack(170, 170));
    QVERIFY(isBlack(200, 140));
    QVERIFY(isBlack(140, 140));
    QVERIFY(isBlack(230, 50));
    QVERIFY(isBlack(176, 168)); // X = 0,2: Y = 0,04, row 168,8 truncated, not rounded
    QVERIFY(!isBlack(176, 169));
    // Last columns inside the band (X² < 5), then the break: nothing in the next columns but the x axis,
    // and no line joins the two ends.
    QVERIFY(isBlack(237, 20));
    QVERIFY(isBlack(103, 20));
    QCOMPARE(blackInColumn(238, 0, 185), 0);
    QCOMPARE(blackInColumn(102, 0, 185), 0);
    QCOMPARE(blackInColumn(170, 0, 165), 0);
    QVERIFY(!isBlack(170, 19) && !isBlack(170, 21));
}

void TestParabelFenster::zeichnungAllgemeinUndPotenz()
{
    m_programm->waehle("AllgemeineParabeln");
    newTask(button("button3"), {1, 2, 4, 2, 0}); // −½x² about the centre, axes at (80, 140)
    QVERIFY(isBlack(80, 300) && isBlack(300, 140));
    QVERIFY(isBlack(170, 170));
    QVERIFY(isBlack(215, 203)); // Y = −1,125: row 203,75 truncated toward zero
    QVERIFY(!isBlack(215, 204));
    QVERIFY(isBlack(260, 305)); // X = 3: Y = −4,5, row 305
    // Y passes −5 between columns 264 and 265: column 265 is not drawn.
    QVERIFY(blackInColumn(264, 150, 320) > 0);
    QCOMPARE(blackInColumn(265, 150, 320), 0);

    m_programm->waehle("Potenzfunktionen3");
    newTask(button("button3"), {1, 7, 2, 1}); // −x³, axes at (230, 80)
    QVERIFY(isBlack(230, 10) && isBlack(20, 80));
    QVERIFY(isBlack(170, 170));
    QVERIFY(isBlack(200, 200));
    QVERIFY(isBlack(140, 140));
    QVERIFY(isBlack(221, 317)); // X = 1,7: Y = −4,913, row 317,39 truncated
    QVERIFY(isBlack(119, 22));  // X = −1,7: Y = 4,913, row 22,61 truncated
    QCOMPARE(blackInColumn(222, 150, 320), 0);
}

void TestParabelFenster::geraden_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("verdict");

    const QList<int> half{3, 6, 7, 8};       // (−2, 1), (2, 3)
    const QList<int> third{6, 6, 6, 9, 5};   // (1, 1), then x = 1 again, (4, 0)
    const QList<int> flat{1, 7, 4, 7};       // (−4, 2), (−1, 2)
    QTest::newRow("reduced") << half << QPoint(-2, 1) << QPoint(2, 3) << "1/2" << "2" << "m ist richtig c ist richtig";
    QTest::newRow("unreduced") << half << QPoint(-2, 1) << QPoint(2, 3) << "2/4" << "2"
                               << "m ist richtig c ist richtig";
    QTest::newRow("decimal") << half << QPoint(-2, 1) << QPoint(2, 3) << "0,5" << "+2" << "m ist falsch c ist falsch";
    QTest::newRow("negative") << third << QPoint(1, 1) << QPoint(4, 0) << "-1/3" << "4/3"
                              << "m ist richtig c ist richtig";
    QTest::newRow("mixed number") << third << QPoint(1, 1) << QPoint(4, 0) << "-1/3" << "1_1/3"
                                  << "m ist richtig c ist falsch";
    QTest::newRow("horizontal 0") << flat << QPoint(-4, 2) << QPoint(-1, 2) << "0" << "2"
                                  << "m ist richtig c ist richtig";
    QTest::newRow("horizontal 0/3") << flat << QPoint(-4, 2) << QPoint(-1, 2) << "0/3" << "2"
                                    << "m ist richtig c ist richtig";
    QTest::newRow("horizontal empty") << flat << QPoint(-4, 2) << QPoint(-1, 2) << "" << "2"
                                      << "m ist falsch c ist richtig";
}

void TestParabelFenster::geraden()
{
    QFETCH(QList<int>, draws);
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    QFETCH(QString, m);
    QFETCH(QString, c);
    QFETCH(QString, verdict);

    // A parabola task stands before the line task.
    m_programm->waehle("Normalparabel");
    newTask(button("button3"), {0, 3, 7, 0});
    const ParabelAufgabe parabel = m_fenster->aufgabe();

    m_programm->waehle("Geraden1");
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    newTask(button("Button2"), draws);
    QCOMPARE(m_fenster->geradenAufgabe().p, p);
    QCOMPARE(m_fenster->geradenAufgabe().q, q);
    // The line task is a task of its own: the parabola task and its axes stay as they were.
    QCOMPARE(m_fenster->aufgabe().achseX, parabel.achseX);
    QCOMPARE(m_fenster->aufgabe().achseY, parabel.achseY);
    // Axes through the centre, the line from column 20 to 320.
    QVERIFY(isBlack(170, 300) && isBlack(300, 170));
    const Gerade g(p, q);
    QVERIFY(isBlack(20, raster::zeile(g.wert(Bruch(-5)))));
    QVERIFY(isBlack(320, raster::zeile(g.wert(Bruch(5)))));
    QVERIFY(isBlack(raster::spalte(p.x()), raster::zeile(Bruch(p.y()))));

    typeInto(edit("Edit1"), m);
    typeInto(edit("Edit2"), c);
    click(button("Button5"));
    QCOMPARE(label("Label2")->text(), verdict);
    QVERIFY(label("Label2")->isVisible());
    // The same line can be checked again after a correction; nothing is counted.
    QVERIFY(button("Button5")->isVisible());
    click(button("Button5"));
    QCOMPARE(label("Label2")->text(), verdict);
    QCOMPARE(stand().richtig + stand().falsch, 0);
}

// Started by the two exercise entries; stopped by ESC, closing and the two parabola demonstrations.
void TestParabelFenster::stoppuhr()
{
    auto *uhr = m_programm->punktestand().findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(uhr);
    QCOMPARE(uhr->interval(), 1000);

    m_programm->waehle("Normalparabel");
    QVERIFY(stoppuhrLaeuft());
    const auto sekunden = stand().sekunden;
    QMetaObject::invokeMethod(uhr, "timeout");
    QMetaObject::invokeMethod(uhr, "timeout");
    QCOMPARE(stand().sekunden, sekunden + 2);

    m_programm->waehle("Potenzfunktionen1");
    QVERIFY(stoppuhrLaeuft());
    m_programm->waehle("Geraden1");
    QVERIFY(stoppuhrLaeuft());
    click(button("Button6"));
    QVERIFY(!stoppuhrLaeuft());
    QVERIFY(!m_fenster->isVisible());
    m_programm->waehle("Potenzfunktionen1");
    QVERIFY(!stoppuhrLaeuft());
    m_programm->waehle("Potenzfunktionen3");
    QVERIFY(!stoppuhrLaeuft());

    m_programm->waehle("AllgemeineParabeln");
    QVERIFY(stoppuhrLaeuft());
    click(button("Button4"));
    QVERIFY(!stoppuhrLaeuft());

    m_programm->waehle("Normalparabel");
    QVERIFY(m_fenster->close());
    QVERIFY(!stoppuhrLaeuft());
    QVERIFY(!m_fenster->isVisible());

    m_programm->waehle("AllgemeineParabeln");
    m_programm->waehle("Normalparabeln1");
    QVERIFY(!stoppuhrLaeuft());
    m_programm->waehle("Normalparabel");
    m_programm->waehle("MenuItem6");
    QVERIFY(!stoppuhrLaeuft());
    m_programm->waehle("Normalparabel");
    m_programm->waehle("Exponentialfunktionen1");
    QVERIFY(stoppuhrLaeuft());
    QCOMPARE(stand().sekunden, sekunden + 2);
}

// The running stopwatch adds one second per tick, whether or not anything is answered.
void TestParabelFenster::stoppuhrTickt()
{
    m_programm->waehle("Normalparabel");
    const auto start = stand().sekunden;
    QTRY_VERIFY_WITH_TIMEOUT(stand().sekunden >= start + 1, 10000);
    click(button("Button4"));
    const auto stopped = stand().sekunden;
    QTest::qWait(1200);
    QCOMPARE(stand().sekunden, stopped);
}

QTEST_MAIN(TestParabelFenster)
#include "tst_parabel_fenster.moc"
