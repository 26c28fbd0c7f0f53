// Tests of the parabola window driven through the main menu and its buttons: configurations, tasks, verdicts,
// score, drawing and stopwatch.
#include "graphs/raster.h"
#include "graphs/unit2.h"
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "testsupport.h"

#include <QtTest>

namespace {

using testsupport::trigger;
using testsupport::typeInto;

void click(QPushButton *button)
{
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

bool isBlack(int x, int y)
{
    return testsupport::pixelAt(Parabel->Image1, x, y) == tk::clBlack;
}

bool isRed(int x, int y)
{
    return testsupport::pixelAt(Parabel->Image1, x, y) == tk::clRed;
}

// Black pixels of one image column between two rows (inclusive).
int blackInColumn(int x, int fromRow, int toRow)
{
    int n = 0;
    for (int y = fromRow; y <= toRow; ++y)
        if (isBlack(x, y))
            ++n;
    return n;
}

// Shown state of a control as the window sets it, whether or not its parent is shown.
bool shown(QWidget *w)
{
    return !w->isHidden();
}

// A state of the window in which every property an entry may leave unchanged has a recognisable value.
void setPrior(bool on)
{
    unit2::Uebung = on;
    if (on)
        Parabel->Timer1->start();
    else
        Parabel->Timer1->stop();
    Parabel->setWindowTitle(QStringLiteral("vorher"));
    Parabel->Button1->setVisible(on);
    Parabel->Button1->setText(QStringLiteral("vorher"));
    for (QWidget *w : std::initializer_list<QWidget *>{Parabel->Panel2, Parabel->Panel3, Parabel->Edit3, Parabel->Edit4, Parabel->Label4,
                       Parabel->Label5, Parabel->Button5, Parabel->Label2})
        w->setVisible(on);
    Parabel->Edit1->setGeometry(10, Parabel->Edit1->y(), 20, Parabel->Edit1->height());
    Parabel->Vi5 = on;
    Parabel->Edit2->setText(QStringLiteral("bleibt"));
}

enum V { No = 0, Yes = 1, Same = 2 };

} // namespace

class TestParabelFenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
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

void TestParabelFenster::initTestCase()
{
    testsupport::setUpProgram();
}

void TestParabelFenster::init()
{
    unit4::Punkte[3] = 0;
    unit4::Fehler[3] = 0;
}

void TestParabelFenster::cleanup()
{
    rnd::clearScript();
}

// Right after start-up the line mode shows the hint; a check before any line task judges nothing.
void TestParabelFenster::geradenHinweisUndPruefenOhneAufgabe()
{
    QCOMPARE(Parabel->Label2->text(), QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."));
    QCOMPARE(Parabel->P, QPoint(0, 0));
    QCOMPARE(Parabel->Q, QPoint(0, 0));
    trigger("Geraden1");
    QVERIFY(QTest::qWaitForWindowActive(Parabel));
    QVERIFY(Parabel->Label2->isVisible());
    QCOMPARE(Parabel->Label2->text(), QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."));
    // The whole hint is readable: the line buttons do not cover it.
    QVERIFY(!Parabel->Label2->geometry().intersects(Parabel->Panel3->geometry()));

    typeInto(Parabel->Edit1, QStringLiteral("0"));
    typeInto(Parabel->Edit2, QStringLiteral("0"));
    click(Parabel->Button5);
    QCOMPARE(Parabel->Label2->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    QVERIFY(Parabel->Label2->isVisible());
    QVERIFY(!Parabel->Label2->geometry().intersects(Parabel->Panel3->geometry()));
    QVERIFY(Parabel->Button5->isVisible());
    QCOMPARE(unit4::Punkte[3] + unit4::Fehler[3], 0);

    // The first line task hides the message line.
    testsupport::ScriptedDraws draws({3, 6, 7, 8});
    click(Parabel->Button2);
    QVERIFY(!Parabel->Label2->isVisible());
}

void TestParabelFenster::menuEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("prior");
    QTest::addColumn<QString>("caption");
    // Uebung, timer, Button1 shown, Panel2, Panel3, Edit3, Edit4, Label4, Label5, Button5, Label2, Vi5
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
    for (const Row &r : rows)
        for (bool prior : {false, true})
            QTest::addRow("%s from %s", r.entry, prior ? "on" : "off")
                << QString::fromLatin1(r.entry) << prior << QString::fromUtf8(r.caption) << r.flags
                << QString::fromUtf8(r.b1) << r.edit1;
}

// Each entry sets exactly the properties of its row and leaves the others as they were; it makes no task.
void TestParabelFenster::menuEntries()
{
    QFETCH(QString, entry);
    QFETCH(bool, prior);
    QFETCH(QString, caption);
    QFETCH(QList<int>, flags);
    QFETCH(QString, button1Caption);
    QFETCH(QRect, edit1);

    setPrior(prior);
    const QImage before = Parabel->Image1->image().copy();
    const auto scripted = rnd::scriptRemaining();
    trigger(entry.toLatin1().constData());

    const bool actual[] = {unit2::Uebung,
                           Parabel->Timer1->isActive(),
                           shown(Parabel->Button1),
                           shown(Parabel->Panel2),
                           shown(Parabel->Panel3),
                           shown(Parabel->Edit3),
                           shown(Parabel->Edit4),
                           shown(Parabel->Label4),
                           shown(Parabel->Label5),
                           shown(Parabel->Button5),
                           shown(Parabel->Label2),
                           Parabel->Vi5};
    const char *names[] = {"Uebung", "Timer1", "Button1", "Panel2", "Panel3", "Edit3",
                           "Edit4",  "Label4", "Label5",  "Button5", "Label2", "Vi5"};
    for (int i = 0; i < flags.size(); ++i) {
        const bool expected = flags[i] == Same ? prior : flags[i] == Yes;
        QVERIFY2(actual[i] == expected, names[i]);
    }
    QCOMPARE(Parabel->windowTitle(), caption);
    QCOMPARE(Parabel->Button1->text(), button1Caption.isEmpty() ? QStringLiteral("vorher") : button1Caption);
    if (edit1.isNull()) {
        QCOMPARE(Parabel->Edit1->x(), 10);
        QCOMPARE(Parabel->Edit1->width(), 20);
    } else {
        QCOMPARE(Parabel->Edit1->x(), edit1.x());
        QCOMPARE(Parabel->Edit1->width(), edit1.width());
    }
    QVERIFY(Parabel->isVisible());
    QVERIFY(Parabel->isMaximized());
    // No task is made: no draws, the answer boxes and the picture stay.
    QCOMPARE(rnd::scriptRemaining(), scripted);
    QCOMPARE(Parabel->Edit2->text(), QStringLiteral("bleibt"));
    QCOMPARE(Parabel->Image1->image(), before);
}

void TestParabelFenster::sameEntryTwiceKeepsTask()
{
    trigger("Normalparabel");
    {
        testsupport::ScriptedDraws draws({0, 3, 7, 0});
        click(Parabel->button3);
    }
    typeInto(Parabel->Edit2, QStringLiteral("-4"));
    const QImage picture = Parabel->Image1->image().copy();
    trigger("Normalparabel");
    QCOMPARE(Parabel->Image1->image(), picture);
    QCOMPARE(Parabel->Edit2->text(), QStringLiteral("-4"));
    QCOMPARE(unit2::Vx, 3);
    QCOMPARE(unit2::Vy, 7);
}

// Line mode, then the power demonstration: that entry does not restore the hidden parts of the answer row.
void TestParabelFenster::geradenThenDemoPotenz()
{
    trigger("Normalparabel");
    trigger("Geraden1");
    trigger("Potenzfunktionen3");
    QVERIFY(Parabel->Panel2->isVisible());
    QVERIFY(!Parabel->Panel3->isVisible());
    QVERIFY(!Parabel->Edit3->isVisible());
    QVERIFY(!Parabel->Edit4->isVisible());
    QVERIFY(!Parabel->Label4->isVisible());
    QVERIFY(!Parabel->Label5->isVisible());

    testsupport::ScriptedDraws draws({1, 7, 2, 1});
    click(Parabel->button3);
    QVERIFY(Parabel->Edit4->isVisible());
    QVERIFY(!Parabel->Edit3->isVisible());
    QVERIFY(!Parabel->Label4->isVisible());
    QVERIFY(!Parabel->Label5->isVisible());
    QCOMPARE(Parabel->Label3->text(), QStringLiteral("(x +"));
    QCOMPARE(Parabel->Edit4->text(), QStringLiteral("3"));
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

    trigger("Normalparabel");
    QVERIFY(QTest::qWaitForWindowActive(Parabel));
    QVERIFY(!Parabel->Button1->isVisible());
    {
        testsupport::ScriptedDraws script(std::vector<std::int32_t>(draws.begin(), draws.end()));
        click(Parabel->button3);
        QCOMPARE(rnd::scriptRemaining(), 0u);
    }
    QCOMPARE(Parabel->Label3->text(), QStringLiteral("x  +"));
    QCOMPARE(Parabel->Label4->text(), QStringLiteral("x +"));
    QVERIFY(Parabel->Label5->isVisible());
    QVERIFY(!Parabel->Edit4->isVisible());
    QVERIFY(Parabel->Edit1->text().isEmpty());
    typeInto(Parabel->Edit1, answer[0]);
    typeInto(Parabel->Edit2, answer[1]);
    typeInto(Parabel->Edit3, answer[2]);
    click(Parabel->Button1);

    QVERIFY(Parabel->Label2->isVisible());
    QCOMPARE(Parabel->Label2->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                            : QStringLiteral("Das Ergebnis ist falsch"));
    QCOMPARE(unit4::Punkte[3], right ? 1 : 0);
    QCOMPARE(unit4::Fehler[3], right ? 0 : 1);
    QVERIFY(!Parabel->Button1->isVisible());

    // The next task clears the boxes and the message line and offers the check again.
    click(Parabel->button3);
    QVERIFY(Parabel->Button1->isVisible());
    QVERIFY(Parabel->Label2->text().isEmpty());
    for (QLineEdit *e : {Parabel->Edit1, Parabel->Edit2, Parabel->Edit3, Parabel->Edit4})
        QVERIFY(e->text().isEmpty());
}

void TestParabelFenster::allgemeineParabeln_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<double>("F");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QString>("verdict");

    // R, Vx, Vy, then F drawn until it is none of −1, 0, 1 (raw 3, 4, 5), then Ex.
    const QList<int> half{1, 2, 4, 3, 4, 5, 2, 0};  // −½(x − 3)² − 1
    const QList<int> third{0, 4, 5, 1, 1};          // ⅓(x − 1)²
    const QList<int> thirdZero{0, 2, 2, 1, 2};      // ⅓(x − 3)² − 3
    const QList<int> four{1, 8, 3, 8, 0};           // −4(x + 3)² − 2
    QTest::newRow("half, right") << half << 0.5 << QStringList{"-1/2", "3", "-5_1/2"}
                                 << "Das Ergebnis ist richtig";
    QTest::newRow("half, wrong") << half << 0.5 << QStringList{"-0,5", "3", "-5_1/2"}
                                 << "Das Ergebnis ist falsch: y=-1/2x²+3x+-5_1/2";
    QTest::newRow("third, right") << third << 1.0 / 3 << QStringList{"1/3", "-2/3", "1/3"}
                                  << "Das Ergebnis ist richtig";
    QTest::newRow("third, decimal") << third << 1.0 / 3 << QStringList{"1/3", "-2/3", "0,333"}
                                    << "Das Ergebnis ist falsch: y=1/3x²+-2/3x+1/3";
    QTest::newRow("third, constant 0") << thirdZero << 1.0 / 3 << QStringList{"1/3", "-2", "0"}
                                       << "Das Ergebnis ist richtig";
    QTest::newRow("four, right") << four << 4.0 << QStringList{"-4", "-24", "-38"} << "Das Ergebnis ist richtig";
    QTest::newRow("four, +") << four << 4.0 << QStringList{"-4", "-24", "+-38"}
                             << "Das Ergebnis ist falsch: y=-4x²+-24x+-38";
}

void TestParabelFenster::allgemeineParabeln()
{
    QFETCH(QList<int>, draws);
    QFETCH(double, F);
    QFETCH(QStringList, answer);
    QFETCH(QString, verdict);

    trigger("AllgemeineParabeln");
    QVERIFY(QTest::qWaitForWindowActive(Parabel));
    {
        testsupport::ScriptedDraws script(std::vector<std::int32_t>(draws.begin(), draws.end()));
        click(Parabel->button3);
        QCOMPARE(rnd::scriptRemaining(), 0u);
    }
    QCOMPARE(unit2::F, F);
    typeInto(Parabel->Edit1, answer[0]);
    typeInto(Parabel->Edit2, answer[1]);
    typeInto(Parabel->Edit3, answer[2]);
    click(Parabel->Button1);
    QCOMPARE(Parabel->Label2->text(), verdict);
    const bool right = verdict == QStringLiteral("Das Ergebnis ist richtig");
    QCOMPARE(unit4::Punkte[3], right ? 1 : 0);
    QCOMPARE(unit4::Fehler[3], right ? 0 : 1);
    QVERIFY(!Parabel->Button1->isVisible());
}

// The demonstrations fill in the solution and count nothing.
void TestParabelFenster::demonstrations()
{
    trigger("Normalparabeln1");
    {
        testsupport::ScriptedDraws draws({1, 6, 1, 0});
        click(Parabel->button3);
    }
    QCOMPARE(Parabel->Edit1->text(), QStringLiteral("-"));
    QCOMPARE(Parabel->Edit2->text(), QStringLiteral("-2"));
    QCOMPARE(Parabel->Edit3->text(), QStringLiteral("-5"));
    QCOMPARE(Parabel->Button1->text(), QStringLiteral("&Berechnung"));
    Parabel->Edit2->clear();
    click(Parabel->Button1);
    QCOMPARE(Parabel->Edit2->text(), QStringLiteral("-2"));
    QVERIFY(Parabel->Label2->text().isEmpty());
    QVERIFY(!Parabel->Button1->isVisible());

    trigger("MenuItem6");
    {
        testsupport::ScriptedDraws draws({1, 2, 4, 2, 0});
        click(Parabel->button3);
    }
    for (QLineEdit *e : {Parabel->Edit1, Parabel->Edit2, Parabel->Edit3})
        QVERIFY(e->text().isEmpty());
    click(Parabel->Button1);
    QCOMPARE(Parabel->Edit1->text(), QStringLiteral("-1/2"));
    QCOMPARE(Parabel->Edit2->text(), QStringLiteral("3"));
    QCOMPARE(Parabel->Edit3->text(), QStringLiteral("-5_1/2"));
    QVERIFY(Parabel->Label2->text().isEmpty());

    trigger("Potenzfunktionen3");
    {
        testsupport::ScriptedDraws draws({1, 7, 2, 1});
        click(Parabel->button3);
    }
    QCOMPARE(Parabel->Edit1->text(), QStringLiteral("-"));
    QCOMPARE(Parabel->Edit2->text(), QStringLiteral("2"));
    QCOMPARE(Parabel->Edit4->text(), QStringLiteral("3"));
    QCOMPARE(Parabel->Edit3->text(), QStringLiteral("-3"));
    click(Parabel->Button1);
    QVERIFY(Parabel->Label2->text().isEmpty());
    QVERIFY(Parabel->Label2->isVisible());
    QVERIFY(!Parabel->Button1->isVisible());

    // The exponential demonstration fills in the base of q^x (base 2 + 1 = 3, its reciprocal).
    trigger("Exponentialfunktionen1");
    {
        testsupport::ScriptedDraws draws({1, 1});
        click(Parabel->button3);
        QCOMPARE(rnd::scriptRemaining(), 0u);
    }
    QCOMPARE(Parabel->Edit1->text(), QStringLiteral("1/3"));
    click(Parabel->Button1);
    QVERIFY(Parabel->Label2->text().isEmpty());

    QCOMPARE(unit4::Punkte[3], 0);
    QCOMPARE(unit4::Fehler[3], 0);
}

// Klasse 8 › Potenzfunktionen judges the power form, exponent included, and counts nothing.
void TestParabelFenster::potenzfunktionen()
{
    // A parabola task is on the screen: the power check cannot judge it.
    trigger("Normalparabel");
    {
        testsupport::ScriptedDraws draws({0, 3, 7, 0});
        click(Parabel->button3);
    }
    trigger("Potenzfunktionen1");
    QVERIFY(Parabel->Button1->isVisible());
    QCOMPARE(Parabel->Button1->text(), QStringLiteral("&Prüfen"));
    click(Parabel->Button1);
    QCOMPARE(Parabel->Label2->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    QVERIFY(!Parabel->Button1->isVisible());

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
        {
            // Type 1 (x^n), then R, Vx, Vy, Ex.
            testsupport::ScriptedDraws draws({0, 1, 7, 2, 1});
            click(Parabel->button3);
        }
        QVERIFY(Parabel->Edit4->isVisible());
        QVERIFY(!Parabel->Label5->isVisible());
        QCOMPARE(Parabel->Label3->text(), QStringLiteral("(x +"));
        QCOMPARE(Parabel->Label4->text(), QStringLiteral(") +"));
        QVERIFY(Parabel->Edit1->text().isEmpty());
        typeInto(Parabel->Edit1, c.answer[0]);
        typeInto(Parabel->Edit2, c.answer[1]);
        typeInto(Parabel->Edit4, c.answer[2]);
        typeInto(Parabel->Edit3, c.answer[3]);
        click(Parabel->Button1);
        QCOMPARE(Parabel->Label2->text(), QString::fromUtf8(c.verdict));
        QVERIFY(!Parabel->Button1->isVisible());
    }
    QCOMPARE(unit4::Punkte[3], 0);
    QCOMPARE(unit4::Fehler[3], 0);
}

void TestParabelFenster::edit4Change()
{
    trigger("Potenzfunktionen1");
    click(Parabel->button3);
    typeInto(Parabel->Edit4, QStringLiteral("0,5"));
    QCOMPARE(Parabel->Edit4->text(), QStringLiteral("½"));
    Parabel->Edit4->setText(QStringLiteral("0,5"));
    QCOMPARE(Parabel->Edit4->text(), QStringLiteral("½"));
    typeInto(Parabel->Edit4, QStringLiteral("0,25"));
    QCOMPARE(Parabel->Edit4->text(), QStringLiteral("0,25"));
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
    trigger(entry.toLatin1().constData());
    click(Parabel->button3);
    const auto right = [](QWidget *w) { return w->x() + w->width(); };
    QVERIFY(right(Parabel->Label1) <= Parabel->Edit1->x());
    QVERIFY(right(Parabel->Edit1) <= Parabel->Label3->x());
    QVERIFY(right(Parabel->Label3) <= Parabel->Edit2->x());
    QVERIFY(right(Parabel->Edit2) <= Parabel->Label4->x());
    QVERIFY(right(Parabel->Label4) <= Parabel->Edit3->x());
    if (Parabel->Vi5) {
        QVERIFY(Parabel->Label5->isVisible());
        QVERIFY(Parabel->Label5->y() < Parabel->Label3->y()); // the raised 2
        QVERIFY(right(Parabel->Label5) <= right(Parabel->Label3));
    } else {
        QVERIFY(Parabel->Edit4->isVisible());
        QVERIFY(Parabel->Edit4->y() < Parabel->Edit2->y()); // the raised exponent
        QVERIFY(right(Parabel->Edit4) <= Parabel->Edit3->x());
    }
}

// The grid, the axes at the drawn position and the graph, at the pixels that matter.
void TestParabelFenster::zeichnungNormalparabel()
{
    trigger("Normalparabel");
    {
        testsupport::ScriptedDraws draws({0, 3, 7, 0}); // axes at (110, 230)
        click(Parabel->button3);
    }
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
    trigger("AllgemeineParabeln");
    {
        testsupport::ScriptedDraws draws({1, 2, 4, 2, 0}); // −½x² about the centre, axes at (80, 140)
        click(Parabel->button3);
    }
    QVERIFY(isBlack(80, 300) && isBlack(300, 140));
    QVERIFY(isBlack(170, 170));
    QVERIFY(isBlack(215, 203)); // Y = −1,125: row 203,75 truncated toward zero
    QVERIFY(!isBlack(215, 204));
    QVERIFY(isBlack(260, 305)); // X = 3: Y = −4,5, row 305
    // Y passes −5 between columns 264 and 265: column 265 is not drawn.
    QVERIFY(blackInColumn(264, 150, 320) > 0);
    QCOMPARE(blackInColumn(265, 150, 320), 0);

    trigger("Potenzfunktionen3");
    {
        testsupport::ScriptedDraws draws({1, 7, 2, 1}); // −x³, axes at (230, 80)
        click(Parabel->button3);
    }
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

    trigger("Geraden1");
    QVERIFY(QTest::qWaitForWindowActive(Parabel));
    {
        testsupport::ScriptedDraws script(std::vector<std::int32_t>(draws.begin(), draws.end()));
        click(Parabel->Button2);
        QCOMPARE(rnd::scriptRemaining(), 0u);
    }
    QCOMPARE(Parabel->P, p);
    QCOMPARE(Parabel->Q, q);
    QCOMPARE(unit2::Vx, 5);
    QCOMPARE(unit2::Vy, 5);
    // Axes through the centre, the line from column 20 to 320.
    QVERIFY(isBlack(170, 300) && isBlack(300, 170));
    const raster::LineModel l = raster::lineThrough(p, q);
    QVERIFY(isBlack(20, raster::Ytrafo(-5 * l.m + l.c)));
    QVERIFY(isBlack(320, raster::Ytrafo(5 * l.m + l.c)));
    QVERIFY(isBlack(raster::Xtrafo(p.x()), raster::Ytrafo(p.y())));

    typeInto(Parabel->Edit1, m);
    typeInto(Parabel->Edit2, c);
    click(Parabel->Button5);
    QCOMPARE(Parabel->Label2->text(), verdict);
    QVERIFY(Parabel->Label2->isVisible());
    // The same line can be checked again after a correction; nothing is counted.
    QVERIFY(Parabel->Button5->isVisible());
    click(Parabel->Button5);
    QCOMPARE(Parabel->Label2->text(), verdict);
    QCOMPARE(unit4::Punkte[3] + unit4::Fehler[3], 0);
}

// Started by the two exercise entries; stopped by ESC, closing and the two parabola demonstrations.
void TestParabelFenster::stoppuhr()
{
    QCOMPARE(Parabel->Timer1->interval(), 1000);

    trigger("Normalparabel");
    QVERIFY(Parabel->Timer1->isActive());
    unit4::Zeit = 5;
    Parabel->Timer1Timer();
    Parabel->Timer1Timer();
    QCOMPARE(unit4::Zeit, 7);

    trigger("Potenzfunktionen1");
    QVERIFY(Parabel->Timer1->isActive());
    trigger("Geraden1");
    QVERIFY(Parabel->Timer1->isActive());
    click(Parabel->Button6);
    QVERIFY(!Parabel->Timer1->isActive());
    QVERIFY(!Parabel->isVisible());
    trigger("Potenzfunktionen1");
    QVERIFY(!Parabel->Timer1->isActive());
    trigger("Potenzfunktionen3");
    QVERIFY(!Parabel->Timer1->isActive());

    trigger("AllgemeineParabeln");
    QVERIFY(Parabel->Timer1->isActive());
    click(Parabel->Button4);
    QVERIFY(!Parabel->Timer1->isActive());

    trigger("Normalparabel");
    QVERIFY(Parabel->close());
    QVERIFY(!Parabel->Timer1->isActive());
    QVERIFY(!Parabel->isVisible());

    trigger("AllgemeineParabeln");
    trigger("Normalparabeln1");
    QVERIFY(!Parabel->Timer1->isActive());
    trigger("Normalparabel");
    trigger("MenuItem6");
    QVERIFY(!Parabel->Timer1->isActive());
    trigger("Normalparabel");
    trigger("Exponentialfunktionen1");
    QVERIFY(Parabel->Timer1->isActive());
    QCOMPARE(unit4::Zeit, 7);
}

// The running stopwatch adds one second per tick, whether or not anything is answered.
void TestParabelFenster::stoppuhrTickt()
{
    trigger("Normalparabel");
    unit4::Zeit = 0;
    QTRY_VERIFY_WITH_TIMEOUT(unit4::Zeit >= 1, 10000);
    click(Parabel->Button4);
    const auto stopped = unit4::Zeit;
    QTest::qWait(1200);
    QCOMPARE(unit4::Zeit, stopped);
}

QTEST_MAIN(TestParabelFenster)
#include "tst_parabel_fenster.moc"
