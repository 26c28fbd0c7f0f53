// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the parabola window's worked solution, its wanted-form line and what a pupil expects of the window's keys:
// driven through the menu, the boxes and the buttons as a pupil would.
#include "loesungswegfenster.h"
#include "parabelfenster.h"
#include "testsupport.h"

#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;
using testsupport::typeInto;

namespace {

bool shown(QWidget *w)
{
    return !w->isHidden();
}

} // namespace

class TestParabelLoesungsweg : public QObject
{
    Q_OBJECT

    std::unique_ptr<Programm> m_programm;
    ParabelFenster *m_fenster = nullptr;

    QLineEdit *edit(const char *name) { return kind<QLineEdit>(m_fenster, name); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_fenster, name); }
    tk::Label *label(const char *name) { return kind<tk::Label>(m_fenster, name); }
    tk::ImageControl *image() { return kind<tk::ImageControl>(m_fenster, "Image1"); }
    QColor pixel(int x, int y) { return testsupport::pixelAt(image(), x, y); }
    Punktestand::Stand stand() { return m_programm->punktestand().stand(); }
    LoesungswegFenster *wegfenster() { return m_fenster->loesungsweg()->fenster(); }

    void click(QPushButton *b)
    {
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void newTask(QPushButton *neu, const QList<int> &draws)
    {
        ScriptedDraws script(*m_programm, std::vector<std::int32_t>(draws.begin(), draws.end()));
        click(neu);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }
    // The answer boxes the row shows now, from left to right.
    QList<QLineEdit *> kaesten()
    {
        QList<QLineEdit *> k;
        for (const char *name : {"Edit1", "Edit2", "Edit4", "Edit3"})
            if (shown(edit(name)))
                k << edit(name);
        return k;
    }

private slots:
    void init()
    {
        m_programm = std::make_unique<Programm>();
        m_fenster = m_programm->fenster<ParabelFenster>("Normalparabel");
        QVERIFY(m_fenster);
    }
    void cleanup()
    {
        m_fenster = nullptr;
        m_programm.reset();
    }

    void loesungsweg_data();
    void loesungsweg();
    void demonstrationZeigtWegSofort_data();
    void demonstrationZeigtWegSofort();
    void formhinweis_data();
    void formhinweis();
    void enterPrueftUndFokus_data();
    void enterPrueftUndFokus();
    void escSchliesst_data();
    void escSchliesst();
    void escImLoesungsweg();
    void kurztastenUndTooltips_data();
    void kurztastenUndTooltips();
    void wegknopfVerdecktNichts_data();
    void wegknopfVerdecktNichts();
};

void TestParabelLoesungsweg::loesungsweg_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("schritt");     // one step the solution must show
    QTest::addColumn<QString>("richtig");     // the verdict for the typed solution
    QTest::addColumn<bool>("gezaehlt");       // the first check counts in the score record
    QTest::addColumn<QList<QPoint>>("marken"); // pixels of the drawing marked when the solution is shown

    QTest::newRow("normal") << "Normalparabel" << QList<int>{1, 6, 1, 0} << "f(x) = −x² − 2x − 5"
                            << "Mit a = −1 malnehmen: −(x² + 2x + 1) = −x² − 2x − 1." << "Das Ergebnis ist richtig"
                            << true << QList<QPoint>{{170, 170}};
    QTest::newRow("general") << "AllgemeineParabeln" << QList<int>{1, 2, 4, 3, 4, 5, 2, 0}
                             << "f(x) = −1/2·x² + 3x − 11/2"
                             << "Scheitelpunkt an den schwarzen Achsen ablesen: S(3¦−1)."
                             << "Das Ergebnis ist richtig" << true << QList<QPoint>{{170, 170}, {230, 230}};
    QTest::newRow("power x³") << "Potenzfunktionen1" << QList<int>{0, 1, 7, 2, 1} << "f(x) = −(x + 2)³ − 3"
                              << "Um 2 nach links verschoben: (x + 2); um 3 nach unten: − 3."
                              << "Das Ergebnis ist richtig" << false << QList<QPoint>{{170, 170}};
    QTest::newRow("power 1/x²") << "Potenzfunktionen1" << QList<int>{1, 1, 7, 2, 1} << "f(x) = −(x + 2)^(−2) − 3"
                                << "Der Graph ist an der x-Achse gespiegelt: ein Minus vor die Klammer."
                                << "Das Ergebnis ist richtig" << false << QList<QPoint>{{170, 170}};
    QTest::newRow("power root") << "Potenzfunktionen1" << QList<int>{2, 0, 6, 3} << "f(x) = (x + 1)^½ − 2"
                                << "Den Exponenten ½ als „0,5“ tippen: das Feld macht daraus „½“."
                                << "Das Ergebnis ist richtig" << false << QList<QPoint>{{170, 170}};
    QTest::newRow("line") << "Geraden1" << QList<int>{6, 6, 6, 9, 5} << "" << "" << "m ist richtig c ist richtig"
                          << false << QList<QPoint>{};
}

// After a wrong first check the worked solution opens; what it says to type, typed into the boxes, is judged right.
// Viewing it counts nothing, and only the first check of the task counts.
void TestParabelLoesungsweg::loesungsweg()
{
    QFETCH(QString, entry);
    QFETCH(QList<int>, draws);
    QFETCH(QString, antwort);
    QFETCH(QString, schritt);
    QFETCH(QString, richtig);
    QFETCH(bool, gezaehlt);
    QFETCH(QList<QPoint>, marken);

    const bool gerade = entry == QLatin1String("Geraden1");
    m_programm->waehle(entry.toLatin1().constData());
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    QPushButton *weg = button("Loesungsweg");
    QCOMPARE(weg->text(), QStringLiteral("Lösungs&weg"));
    QVERIFY(shown(weg));
    QVERIFY(!weg->isEnabled());
    newTask(button(gerade ? "Button2" : "button3"), draws);
    // Not before the first check of the task.
    QVERIFY(!weg->isEnabled());
    QPushButton *pruefen = button(gerade ? "Button5" : "Button1");
    for (QLineEdit *k : kaesten())
        typeInto(k, QStringLiteral("9"));
    click(pruefen);
    QVERIFY(label("Label2")->text() != richtig);
    const Punktestand::Stand nachErsterPruefung = stand();
    QCOMPARE(nachErsterPruefung.falsch, gezaehlt ? 1 : 0);
    QVERIFY(weg->isEnabled());

    const QImage vorher = image()->image().copy();
    click(weg);
    QTRY_VERIFY(wegfenster()->isVisible());
    const Loesungsweg &loesung = wegfenster()->weg();
    QVERIFY(!loesung.eingaben.isEmpty());
    if (!antwort.isEmpty())
        QCOMPARE(loesung.antwort, antwort);
    if (!schritt.isEmpty())
        QVERIFY2(loesung.schritte.contains(schritt), qPrintable(loesung.schritte.join(QLatin1Char('\n'))));
    QVERIFY(!loesung.schritte.isEmpty());
    QVERIFY(wegfenster()->text().contains(QStringLiteral("1. ")));
    QCOMPARE(stand(), nachErsterPruefung);

    // The drawing marks what the steps use, in blue, which the drawing uses nowhere else.
    for (const QPoint &p : marken) {
        QCOMPARE(pixel(p.x(), p.y()), QColor(tk::clBlue));
        QVERIFY(vorher.pixelColor(p.x(), p.y()) != QColor(tk::clBlue));
    }
    if (gerade)
        QVERIFY(image()->image() != vorher);

    // The solution's texts, typed box by box into the row, are judged right; the second check counts no more.
    const QList<QLineEdit *> k = kaesten();
    QCOMPARE(k.size(), loesung.eingaben.size());
    const QList<Loesungsweg::Eingabe> eingaben = loesung.eingaben;
    for (int i = 0; i < k.size(); ++i)
        typeInto(k[i], eingaben[i].text);
    click(pruefen);
    QCOMPARE(label("Label2")->text(), richtig);
    QVERIFY(label("Formhinweis")->text().isEmpty());
    QCOMPARE(stand(), nachErsterPruefung);

    // The next task closes the solution, takes the marks away and waits for its own first check.
    newTask(button(gerade ? "Button2" : "button3"), draws);
    QVERIFY(!wegfenster()->isVisible());
    QVERIFY(!weg->isEnabled());
    for (const QPoint &p : marken)
        QVERIFY(pixel(p.x(), p.y()) != QColor(tk::clBlue));
}

void TestParabelLoesungsweg::demonstrationZeigtWegSofort_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QList<QPoint>>("marken");
    QTest::newRow("normal") << "Normalparabeln1" << QList<int>{0, 3, 7, 2} << "f(x) = x² − 4x + 6"
                            << QList<QPoint>{{170, 170}};
    QTest::newRow("general") << "MenuItem6" << QList<int>{0, 4, 5, 1, 1} << "f(x) = 1/3·x² − 2/3·x + 1/3"
                             << QList<QPoint>{{170, 170}, {260, 80}};
    QTest::newRow("power") << "Potenzfunktionen3" << QList<int>{1, 7, 2, 1} << "f(x) = −(x + 2)³ − 3"
                           << QList<QPoint>{{170, 170}};
    // 1/3: the axes cross at (170, 320); (0¦1) and (−1¦3).
    QTest::newRow("exponential") << "Exponentialfunktionen1" << QList<int>{1, 1} << "f(x) = (1/3)^x"
                                 << QList<QPoint>{{170, 290}, {140, 230}};
}

// A demonstration shows its solution anyway: its worked solution is there as soon as the task is, and the boxes'
// solution is the one it gives.
void TestParabelLoesungsweg::demonstrationZeigtWegSofort()
{
    QFETCH(QString, entry);
    QFETCH(QList<int>, draws);
    QFETCH(QString, antwort);
    QFETCH(QList<QPoint>, marken);
    m_programm->waehle(entry.toLatin1().constData());
    QVERIFY(!button("Loesungsweg")->isEnabled());
    newTask(button("button3"), draws);
    QVERIFY(button("Loesungsweg")->isEnabled());
    click(button("Loesungsweg"));
    QTRY_VERIFY(wegfenster()->isVisible());
    QCOMPARE(wegfenster()->weg().antwort, antwort);
    for (const QPoint &p : marken)
        QCOMPARE(pixel(p.x(), p.y()), QColor(tk::clBlue));
    // "&Berechnung" fills in what the worked solution says to type.
    click(button("Button1"));
    const QList<QLineEdit *> k = kaesten();
    QCOMPARE(k.size(), wegfenster()->weg().eingaben.size());
    for (int i = 0; i < k.size(); ++i)
        QCOMPARE(k[i]->text(), wegfenster()->weg().eingaben[i].text);
    QCOMPARE(stand().richtig + stand().falsch, 0);
}

void TestParabelLoesungsweg::formhinweis_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("getippt"); // the shown boxes from the left
    QTest::addColumn<QString>("urteil");
    QTest::addColumn<QString>("hinweis");

    // x² − 4x + 6
    QTest::newRow("+6") << "Normalparabel" << QList<int>{0, 3, 7, 2} << QStringList{"", "-4", "+6"}
                        << "Das Ergebnis ist falsch" << "Richtig gerechnet – schreibe 6 statt +6.";
    QTest::newRow("factor 1") << "Normalparabel" << QList<int>{0, 3, 7, 2} << QStringList{"1", "-4", "6"}
                                        << "Das Ergebnis ist falsch" << "Richtig gerechnet – schreibe nichts statt 1.";
    QTest::newRow("leading zero") << "Normalparabel" << QList<int>{0, 3, 7, 2} << QStringList{"", "-04", "6"}
                                  << "Das Ergebnis ist falsch" << "Richtig gerechnet – schreibe -4 statt -04.";
    QTest::newRow("value wrong") << "Normalparabel" << QList<int>{0, 3, 7, 2} << QStringList{"", "-4", "5"}
                                 << "Das Ergebnis ist falsch" << "";
    // −1/2x² + 3x − 5 1/2
    QTest::newRow("general 0,5") << "AllgemeineParabeln" << QList<int>{1, 2, 4, 3, 4, 5, 2, 0}
                                 << QStringList{"-0,5", "3", "-5_1/2"}
                                 << "Das Ergebnis ist falsch: y=-1/2x²+3x+-5_1/2"
                                 << "Richtig gerechnet – schreibe -1/2 statt -0,5.";
    QTest::newRow("general -5,5") << "AllgemeineParabeln" << QList<int>{1, 2, 4, 3, 4, 5, 2, 0}
                                  << QStringList{"-1/2", "3", "-5,5"} << "Das Ergebnis ist falsch: y=-1/2x²+3x+-5_1/2"
                                  << "Richtig gerechnet – schreibe -5_1/2 statt -5,5.";
    // −(x + 2)³ − 3
    QTest::newRow("power +2") << "Potenzfunktionen1" << QList<int>{0, 1, 7, 2, 1} << QStringList{"-", "+2", "3", "-3"}
                              << "Das Ergebnis ist falsch" << "Richtig gerechnet – schreibe 2 statt +2.";
    // √(x + 1) − 2
    QTest::newRow("root 1/2") << "Potenzfunktionen1" << QList<int>{2, 0, 6, 3} << QStringList{"", "1", "1/2", "-2"}
                              << "Das Ergebnis ist falsch"
                              << "Richtig gerechnet – schreibe 0,5 (das Feld macht daraus ½) statt 1/2.";
    // The line through (−2¦1) and (2¦3): m = 1/2, c = 2.
    QTest::newRow("line 0,5") << "Geraden1" << QList<int>{3, 6, 7, 8} << QStringList{"0,5", "2"}
                              << "m ist falsch c ist richtig" << "Richtig gerechnet – schreibe 1/2 statt 0,5.";
    QTest::newRow("line +2") << "Geraden1" << QList<int>{3, 6, 7, 8} << QStringList{"1/2", "+2"}
                             << "m ist richtig c ist falsch" << "Richtig gerechnet – schreibe 2 statt +2.";
}

// The verdict stays as the window judges; a second line under it names the wanted form. It covers nothing and is
// gone with the next task.
void TestParabelLoesungsweg::formhinweis()
{
    QFETCH(QString, entry);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, getippt);
    QFETCH(QString, urteil);
    QFETCH(QString, hinweis);
    const bool gerade = entry == QLatin1String("Geraden1");
    m_programm->waehle(entry.toLatin1().constData());
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    newTask(button(gerade ? "Button2" : "button3"), draws);
    const QList<QLineEdit *> k = kaesten();
    QCOMPARE(k.size(), getippt.size());
    for (int i = 0; i < k.size(); ++i)
        typeInto(k[i], getippt[i]);
    click(button(gerade ? "Button5" : "Button1"));
    QCOMPARE(label("Label2")->text(), urteil);
    tk::Label *zweite = label("Formhinweis");
    QCOMPARE(zweite->text(), hinweis);
    if (!hinweis.isEmpty()) {
        QVERIFY(zweite->isVisible());
        // Below the verdict, inside the answer row, clear of every other control.
        const QRect r = zweite->geometry();
        QVERIFY(r.top() >= label("Label2")->geometry().bottom());
        QVERIFY(kind(m_fenster, "Panel1")->rect().contains(r));
        for (QWidget *w : kind(m_fenster, "Panel1")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != zweite && w->isVisible())
                QVERIFY2(!w->geometry().intersects(r), qPrintable(w->objectName()));
        QVERIFY(zweite->fontMetrics().horizontalAdvance(hinweis) <= r.width());
    }
    newTask(button(gerade ? "Button2" : "button3"), draws);
    QVERIFY(zweite->text().isEmpty());
}

void TestParabelLoesungsweg::enterPrueftUndFokus_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("draws");
    QTest::newRow("normal") << "Normalparabel" << QList<int>{0, 3, 7, 2};
    QTest::newRow("power") << "Potenzfunktionen1" << QList<int>{0, 1, 7, 2, 1};
    QTest::newRow("line") << "Geraden1" << QList<int>{3, 6, 7, 8};
}

// After "&Neu" the first answer box has the focus; Enter in a box checks.
void TestParabelLoesungsweg::enterPrueftUndFokus()
{
    QFETCH(QString, entry);
    QFETCH(QList<int>, draws);
    const bool gerade = entry == QLatin1String("Geraden1");
    m_programm->waehle(entry.toLatin1().constData());
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    newTask(button(gerade ? "Button2" : "button3"), draws);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("Edit1")));
    QTest::keyClicks(edit("Edit1"), QStringLiteral("7"));
    QTest::keyClick(edit("Edit2"), Qt::Key_Return);
    QVERIFY(label("Label2")->text().contains(QStringLiteral("falsch")));
    QVERIFY(button("Loesungsweg")->isEnabled());
}

void TestParabelLoesungsweg::escSchliesst_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("parabola") << "Normalparabel";
    QTest::newRow("line") << "Geraden1";
    QTest::newRow("exponential") << "Exponentialfunktionen1";
}

// Esc does what "&ESC" does: closes the window and stops the stopwatch.
void TestParabelLoesungsweg::escSchliesst()
{
    QFETCH(QString, entry);
    m_programm->waehle("Normalparabel");
    m_programm->waehle(entry.toLatin1().constData());
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    QVERIFY(m_programm->punktestand().stoppuhrLaeuft());
    QTest::keyClick(edit("Edit1"), Qt::Key_Escape);
    QTRY_VERIFY(!m_fenster->isVisible());
    QVERIFY(!m_programm->punktestand().stoppuhrLaeuft());
}

// Esc in the worked solution's window closes that window alone: the exercise and its stopwatch go on. (The exercise's
// Esc is a window shortcut, which also answered while its tool window had the focus.)
void TestParabelLoesungsweg::escImLoesungsweg()
{
    m_programm->waehle("Normalparabel");
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    newTask(button("button3"), {0, 3, 7, 2});
    click(button("Button1"));
    click(button("Loesungsweg"));
    QTRY_VERIFY(wegfenster()->isVisible());
    wegfenster()->windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), wegfenster()->windowHandle());
    QTest::keyClick(wegfenster(), Qt::Key_Escape);
    QTRY_VERIFY(!wegfenster()->isVisible());
    QVERIFY(m_fenster->isVisible());
    QVERIFY(m_programm->punktestand().stoppuhrLaeuft());
}

void TestParabelLoesungsweg::kurztastenUndTooltips_data()
{
    QTest::addColumn<QString>("entry");
    for (const char *e : {"Normalparabel", "AllgemeineParabeln", "Potenzfunktionen1", "Normalparabeln1", "MenuItem6",
                          "Potenzfunktionen3", "Exponentialfunktionen1", "Geraden1"})
        QTest::newRow(e) << e;
}

// In every mode, after a task and its check: no two shown controls share an Alt letter, and every shown button and
// box says in its tooltip what it does or what to type.
void TestParabelLoesungsweg::kurztastenUndTooltips()
{
    QFETCH(QString, entry);
    const bool gerade = entry == QLatin1String("Geraden1");
    m_programm->waehle(entry.toLatin1().constData());
    click(button(gerade ? "Button2" : "button3"));
    click(button(gerade ? "Button5" : "Button1"));
    QMap<QChar, QString> buchstaben;
    for (QAbstractButton *b : m_fenster->findChildren<QAbstractButton *>()) {
        if (!b->isVisible())
            continue;
        QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
        const qsizetype i = b->text().indexOf(QLatin1Char('&'));
        if (i < 0 || i + 1 >= b->text().size())
            continue;
        const QChar c = b->text().at(i + 1).toLower();
        QVERIFY2(!buchstaben.contains(c), qPrintable(b->objectName() + QStringLiteral(" und ") + buchstaben.value(c)));
        buchstaben.insert(c, b->objectName());
    }
    QVERIFY(buchstaben.contains(QLatin1Char('w')));
    for (QLineEdit *k : kaesten())
        QVERIFY2(!k->toolTip().isEmpty(), qPrintable(k->objectName()));
}

void TestParabelLoesungsweg::wegknopfVerdecktNichts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("groesse");
    for (const char *e : {"Normalparabel", "Potenzfunktionen1", "Exponentialfunktionen1", "Geraden1"}) {
        QTest::addRow("%s 1366×768", e) << e << QSize(1366, 768);
        QTest::addRow("%s 800×600", e) << e << QSize(800, 600);
        QTest::addRow("%s 640×460", e) << e << QSize(640, 460);
    }
}

// The "Lösungsweg" button stands whole inside the window, beside the mode's buttons where the answer row has room and
// above the row's right end where it has not (a small screen); it covers no control, no part of the drawing and not
// the longest verdict.
void TestParabelLoesungsweg::wegknopfVerdecktNichts()
{
    QFETCH(QString, entry);
    QFETCH(QSize, groesse);
    const bool gerade = entry == QLatin1String("Geraden1");
    m_programm->waehle(entry.toLatin1().constData());
    m_fenster->showNormal();
    m_fenster->resize(groesse);
    QTRY_COMPARE(m_fenster->size(), groesse);
    click(button(gerade ? "Button2" : "button3"));
    click(button(gerade ? "Button5" : "Button1"));
    QWidget *leiste = kind(m_fenster, "Panel1");
    QPushButton *weg = button("Loesungsweg");
    const auto imFenster = [this](const QWidget *w) { return QRect(w->mapTo(m_fenster, QPoint(0, 0)), w->size()); };
    const QRect r = imFenster(weg);
    QVERIFY(m_fenster->rect().contains(r));
    QVERIFY(weg->width() >= weg->sizeHint().width());
    for (QWidget *w : leiste->findChildren<QWidget *>()) {
        if (w == weg || !w->isVisible() || w->isAncestorOf(weg))
            continue;
        if (!(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w)))
            continue;
        QVERIFY2(!imFenster(w).intersects(r), qPrintable(w->objectName()));
    }
    QVERIFY2(!imFenster(kind(m_fenster, "Image1")).intersects(r), "the button covers the drawing");
    // The longest verdict, a general parabola's with its solution, stays clear of it.
    const QFontMetrics fm(label("Label2")->font());
    const int breite = fm.horizontalAdvance(QStringLiteral("Das Ergebnis ist falsch: y=-1/4x²+-2_1/2x+-11_1/4"));
    const QRect urteil(imFenster(label("Label2")).topLeft(), QSize(breite, label("Label2")->height()));
    QVERIFY(!urteil.intersects(r));
}

QTEST_MAIN(TestParabelLoesungsweg)
#include "tst_parabel_loesungsweg.moc"
