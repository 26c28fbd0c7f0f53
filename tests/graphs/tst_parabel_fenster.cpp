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
    // The entries chosen before, and the state they leave: the flags below (Same does not occur), the caption of
    // Button1 and the left edge and width of Edit1.
    QTest::addColumn<QStringList>("prior");
    QTest::addColumn<QList<int>>("priorFlags");
    QTest::addColumn<QString>("priorButton1Caption");
    QTest::addColumn<QRect>("priorEdit1");
    QTest::addColumn<QString>("caption");
    // Demo, stopwatch, Button1 shown, Panel2, Panel3, Edit3, Edit4, Label4, Label5, Button5, Label2, quadratic form
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QString>("button1Caption"); // empty: unchanged
    QTest::addColumn<QRect>("edit1");            // null: unchanged

    struct Row {
        const char *entry;
        const char *caption;
        QList<int> flags;
        const char *b1;
        QRect edit1;
    };
    const QRect unchanged;
    const Row rows[] = {
        {"Normalparabel", "Normalparabeln", {No, Yes, No, Yes, No, Yes, No, Yes, Yes, Same, No, Yes}, "&Prüfen",
         QRect(71, 0, 15, 0)},
        {"AllgemeineParabeln", "Allgemeine Parabeln", {No, Yes, No, Yes, No, Yes, No, Yes, Yes, Same, No, Yes},
         "&Prüfen", QRect(51, 0, 45, 0)},
        {"Potenzfunktionen1", "Potenzfunktionen", {No, Same, Yes, Yes, No, Yes, Yes, Yes, Yes, Same, Same, No}, "",
         unchanged},
        {"Normalparabeln1", "Demo - Normalparabeln", {Yes, No, No, Yes, No, Yes, Yes, Yes, Yes, Same, No, Yes},
         "&Berechnung", unchanged},
        {"MenuItem6", "Demo - Allgemeine Parabeln", {Yes, No, No, Yes, No, Yes, No, Yes, Yes, Same, No, Yes},
         "&Berechnung", QRect(51, 0, 45, 0)},
        {"Potenzfunktionen3", "Potenzfunktionen", {Yes, Same, No, Yes, No, Same, Same, Same, Same, Same, Same, No}, "",
         unchanged},
        {"Exponentialfunktionen1", "Exponentialfunktionen",
         {Yes, Same, No, Yes, No, Same, Same, Same, Same, Same, No, No}, "", unchanged},
        {"Geraden1", "Geraden", {Same, Same, Same, No, Yes, No, No, No, No, Yes, Yes, Same}, "", QRect(51, 0, 39, 0)},
    };
    // Two states in which every property an entry may leave unchanged has the opposite value. Nothing ever hides
    // Button5, so it is shown in both.
    struct Prior {
        const char *name;
        QStringList entries;
        QList<int> flags;
        const char *b1;
        QRect edit1;
    };
    const Prior priors[] = {
        {"demo and lines",
         {"Normalparabeln1", "Geraden1"},
         {Yes, No, No, No, Yes, No, No, No, No, Yes, Yes, Yes},
         "&Berechnung",
         QRect(51, 0, 39, 0)},
        {"power exercise",
         {"Normalparabel", "Potenzfunktionen1"},
         {No, Yes, Yes, Yes, No, Yes, Yes, Yes, Yes, Yes, No, No},
         "&Prüfen",
         QRect(71, 0, 15, 0)},
    };
    for (const Row &r : rows)
        for (const Prior &p : priors)
            QTest::addRow("%s after %s", r.entry, p.name)
                << QString::fromLatin1(r.entry) << p.entries << p.flags << QString::fromUtf8(p.b1) << p.edit1
                << QString::fromUtf8(r.caption) << r.flags << QString::fromUtf8(r.b1) << r.edit1;
}

// Each entry sets exactly the properties of its row and leaves the others as they were; it makes no task.
void TestParabelFenster::menuEntries()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, prior);
    QFETCH(QList<int>, priorFlags);
    QFETCH(QString, priorButton1Caption);
    QFETCH(QRect, priorEdit1);
    QFETCH(QString, caption);
    QFETCH(QList<int>, flags);
    QFETCH(QString, button1Caption);
    QFETCH(QRect, edit1);

    const char *names[] = {"Demo",   "Stopwatch", "Button1", "Panel2", "Panel3",  "Edit3",
                           "Edit4",  "Label4",    "Label5",  "Button5", "Label2", "quadratic"};
    // The flags a pupil can see at once. Whether the window is in a demonstration and which form it asks for show
    // in the next task (below).
    const auto sichtbar = [this] {
        return QList<bool>{stoppuhrLaeuft(),           shown(button("Button1")), shown(widget("Panel2")),
                           shown(widget("Panel3")),    shown(edit("Edit3")),     shown(edit("Edit4")),
                           shown(label("Label4")),     shown(label("Label5")),   shown(button("Button5")),
                           shown(label("Label2"))};
    };

    for (const QString &e : prior)
        m_programm->waehle(e.toLatin1().constData());
    const QList<bool> before = sichtbar();
    for (int i = 1; i <= 10; ++i)
        QVERIFY2(before[i - 1] == (priorFlags[i] == Yes), names[i]);
    QCOMPARE(button("Button1")->text(), priorButton1Caption);
    QCOMPARE(edit("Edit1")->x(), priorEdit1.x());
    QCOMPARE(edit("Edit1")->width(), priorEdit1.width());
    typeInto(edit("Edit2"), QStringLiteral("bleibt"));
    const QImage picture = image()->image().copy();

    {
        ScriptedDraws draws(*m_programm, {0, 0, 0});
        m_programm->waehle(entry.toLatin1().constData());
        // No task is made: no draws, the answer boxes and the picture stay.
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{3});
    }
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("bleibt"));
    QCOMPARE(image()->image(), picture);

    const QList<bool> actual = sichtbar();
    for (int i = 1; i <= 10; ++i) {
        const bool expected = flags[i] == Same ? priorFlags[i] == Yes : flags[i] == Yes;
        QVERIFY2(actual[i - 1] == expected, names[i]);
    }
    QCOMPARE(m_fenster->windowTitle(), caption);
    QCOMPARE(button("Button1")->text(), button1Caption.isEmpty() ? priorButton1Caption : button1Caption);
    const QRect expectedEdit1 = edit1.isNull() ? priorEdit1 : edit1;
    QCOMPARE(edit("Edit1")->x(), expectedEdit1.x());
    QCOMPARE(edit("Edit1")->width(), expectedEdit1.width());
    QVERIFY(m_fenster->isVisible());
    QVERIFY(m_fenster->isMaximized());

    // The demonstration flag and the form show in the next task. The line entry leaves both, but no parabola task
    // can be made while its buttons stand, and every other entry sets both again.
    if (flags[0] == Same) {
        QVERIFY(!shown(widget("Panel2")));
        QCOMPARE(flags[11], int(Same));
        return;
    }
    click(button("button3"));
    const bool quadratisch = flags[11] == Yes;
    QCOMPARE(shown(label("Label5")), quadratisch);
    QCOMPARE(m_fenster->aufgabe().quadratisch, quadratisch);
    // A demonstration fills in the solution at once, the general parabola's only with "&Berechnung".
    const bool exponential = entry == QLatin1String("Exponentialfunktionen1");
    const bool allgemein = caption.contains(QLatin1String("Allgemeine"));
    QCOMPARE(!edit(exponential ? "Edit1" : "Edit2")->text().isEmpty(), flags[0] == Yes && !allgemein);
}

void TestParabelFenster::sameEntryTwiceKeepsTask()
{
    m_programm->waehle("Normalparabel");
    newTask(button("button3"), {0, 3, 7, 0});
    typeInto(edit("Edit2"), QStringLiteral("-4"));
    const QImage picture = image()->image().copy();
    m_programm->waehle("Normalparabel");
    QCOMPARE(image()->image(), picture);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("-4"));
    QCOMPARE(m_fenster->aufgabe().achseX, 3);
    QCOMPARE(m_fenster->aufgabe().achseY, 7);
}

// Line mode, then the power demonstration: that entry does not restore the hidden parts of the answer row.
void TestParabelFenster::geradenThenDemoPotenz()
{
    m_programm->waehle("Normalparabel");
    m_programm->waehle("Geraden1");
    m_programm->waehle("Potenzfunktionen3");
    QVERIFY(widget("Panel2")->isVisible());
    QVERIFY(!widget("Panel3")->isVisible());
    QVERIFY(!edit("Edit3")->isVisible());
    QVERIFY(!edit("Edit4")->isVisible());
    QVERIFY(!label("Label4")->isVisible());
    QVERIFY(!label("Label5")->isVisible());

    newTask(button("button3"), {1, 7, 2, 1});
    QVERIFY(edit("Edit4")->isVisible());
    QVERIFY(!edit("Edit3")->isVisible());
    QVERIFY(!label("Label4")->isVisible());
    QVERIFY(!label("Label5")->isVisible());
    QCOMPARE(label("Label3")->text(), QStringLiteral("(x +"));
    QCOMPARE(edit("Edit4")->text(), QStringLiteral("3"));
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
    QVERIFY(!button("Button1")->isVisible());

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
    QVERIFY(!button("Button1")->isVisible());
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
    QVERIFY(!button("Button1")->isVisible());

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
    click(button("Button1"));
    QVERIFY(label("Label2")->text().isEmpty());
    QVERIFY(label("Label2")->isVisible());
    QVERIFY(!button("Button1")->isVisible());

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
    // A parabola task is on the screen: the power check cannot judge it.
    m_programm->waehle("Normalparabel");
    newTask(button("button3"), {0, 3, 7, 0});
    m_programm->waehle("Potenzfunktionen1");
    QVERIFY(button("Button1")->isVisible());
    QCOMPARE(button("Button1")->text(), QStringLiteral("&Prüfen"));
    click(button("Button1"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    QVERIFY(!button("Button1")->isVisible());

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
        QVERIFY(!button("Button1")->isVisible());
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
