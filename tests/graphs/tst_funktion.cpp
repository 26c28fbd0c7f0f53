// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the coordinate-system window: clicks judged to the pixel, the question after five points,
// the count over closing and reopening, the drawing kept in the window's picture, the worked solution of a click with
// its marks, the keys, and every control within reach on a small screen.
#include "koordinatenfenster.h"
#include "loesungswegfenster.h"
#include "punktestand.h"
#include "testsupport.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;

namespace {
const QString right = QStringLiteral("Das Ergebnis ist richtig");

using testsupport::typeInto;

// Black or nearly black pixels (smoothed text), not the red grid.
int darkPixels(const QImage &img, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb c = img.pixel(x, y); qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128)
                ++n;
    return n;
}

// The orange of the worked solution's marks, smoothed edges included.
bool orange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 70 && qGreen(c) < 190 && qBlue(c) < 90;
}

int orangePixels(const QImage &img, const QRect &area)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += orange(img.pixel(x, y));
    return n;
}

// The accelerator letter of a caption: "Neuer &Punkt " gives 'p'; none without "&".
QChar accelerator(const QString &caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// The point a worked solution's answer names: «P(3 ¦ -4)».
QPoint namedPoint(const QString &answer)
{
    const auto m = QRegularExpression(QStringLiteral("^P\\((-?\\d+)\u00A0¦\u00A0(-?\\d+)\\)$")).match(answer);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(99, 99);
}

void setClientSize(QWidget *w, const QSize &size)
{
    w->setWindowState(Qt::WindowNoState);
    w->resize(size);
    QTRY_COMPARE(w->size(), size);
}
} // namespace

class TestFunktion : public QObject
{
    Q_OBJECT

    // Every test (and every row) meets the program freshly started, with the window opened from its menu entry:
    // no point given yet, the count of the set at 0.
    std::unique_ptr<Programm> m_programm;
    KoordinatenFenster *m_fenster = nullptr;

    QLineEdit *edit(const char *name) { return kind<QLineEdit>(m_fenster, name); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_fenster, name); }
    tk::Label *verdictLabel() { return kind<tk::Label>(m_fenster, "Label2"); }
    QPushButton *solutionButton() { return button("Loesungsweg"); }
    LoesungswegFenster *solutionWindow() { return m_fenster->loesungsweg()->fenster(); }

    void openWindow()
    {
        m_programm->waehle("Koordinatensystem1");
        m_fenster = m_programm->fenster<KoordinatenFenster>("Koordinatensystem1");
        QVERIFY(m_fenster);
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    }

    // A click into the window as the pupil makes it: through the window system, so that it lands where it would.
    void clickAt(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(m_fenster->windowHandle(), button, {}, pos);
    }

    // Presses "Neuer &Punkt " once, giving the point (x, y).
    void nextPoint(int x, int y)
    {
        ScriptedDraws draws(*m_programm, {x + 10, y + 10});
        QTest::mouseClick(button("button2"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }

private slots:
    void init()
    {
        m_programm = std::make_unique<Programm>();
        openWindow();
        QVERIFY(m_fenster->isMaximized());
    }
    void cleanup()
    {
        m_fenster = nullptr;
        m_programm.reset();
    }

    // Before any point the empty edit boxes hold no whole number, so no click is right.
    void clickBeforeAnyPointIsWrong()
    {
        QVERIFY(edit("Edit1")->text().isEmpty());
        clickAt({200, 170});
        QVERIFY(verdictLabel()->isVisible());
        QCOMPARE(verdictLabel()->text(),
                 QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( 0.0 ¦ 0.0 )"));
        QCOMPARE(m_fenster->letzterKlick(), QPoint(0, 0));
    }

    void clickJudgedToThePixel_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QPoint>("tenths");
        const QString wrong = QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ");
        QTest::newRow("origin") << "0" << "0" << QPoint(200, 170) << int(Qt::LeftButton) << right << QPoint(0, 0);
        QTest::newRow("origin, one right") << "0" << "0" << QPoint(201, 170) << int(Qt::LeftButton)
                                           << wrong + "0.1 ¦ 0.0 )" << QPoint(1, 0);
        QTest::newRow("origin, one left") << "0" << "0" << QPoint(199, 170) << int(Qt::LeftButton)
                                          << wrong + "-0.1 ¦ 0.0 )" << QPoint(-1, 0);
        QTest::newRow("top-left corner") << "-10" << "10" << QPoint(50, 20) << int(Qt::LeftButton) << right
                                         << QPoint(-100, 100);
        QTest::newRow("3, -4 exact") << "3" << "-4" << QPoint(245, 230) << int(Qt::RightButton) << right
                                     << QPoint(30, -40);
        QTest::newRow("3, -4 one below") << "3" << "-4" << QPoint(245, 231) << int(Qt::LeftButton)
                                         << wrong + "3.0 ¦ -4.1 )" << QPoint(30, -41);
        QTest::newRow("3, -4 one above") << "3" << "-4" << QPoint(245, 229) << int(Qt::MiddleButton)
                                         << wrong + "3.0 ¦ -3.9 )" << QPoint(30, -39);
        QTest::newRow("10, -10 exact") << "10" << "-10" << QPoint(350, 320) << int(Qt::MiddleButton) << right
                                       << QPoint(100, -100);
        QTest::newRow("outside the grid") << "0" << "0" << QPoint(600, 170) << int(Qt::LeftButton)
                                          << wrong + "26.7 ¦ 0.0 )" << QPoint(267, 0);
    }
    void clickJudgedToThePixel()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QPoint, click);
        QFETCH(int, button);
        edit("Edit1")->setText(x);
        edit("Edit2")->setText(y);
        clickAt(click, Qt::MouseButton(button));
        QTEST(verdictLabel()->text(), "verdict");
        QTEST(m_fenster->letzterKlick(), "tenths");
        // Clicks do not count in the score record, and the window runs no stopwatch.
        QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
        QVERIFY(!m_programm->punktestand().stoppuhrLaeuft());
    }

    void typedTextIsJudged_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("right");
        QTest::newRow("whole numbers") << "2" << "-1" << true;
        QTest::newRow("leading zero and plus") << "+02" << "-01" << true;
        QTest::newRow("letters") << "zwei" << "-1" << false;
        QTest::newRow("empty y") << "2" << "" << false;
        QTest::newRow("trailing blank") << "2 " << "-1" << false;
    }
    void typedTextIsJudged()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, right);
        typeInto(edit("Edit1"), x);
        typeInto(edit("Edit2"), y);
        clickAt({230, 185});
        QCOMPARE(verdictLabel()->text() == ::right, right);
    }

    void clickIsMarked()
    {
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        const QImage &img = kind<tk::ImageControl>(m_fenster, "Bild")->image();
        QCOMPARE(darkPixels(img, {93, 141, 12, 23}), 0);
        clickAt({97, 151}); // the "x" stands with its top-left corner at (93, 142)
        QVERIFY(darkPixels(img, {93, 141, 12, 23}) > 0);
    }

    void clickOnThePanelIsNoAnswer()
    {
        edit("Edit1")->setText(QStringLiteral("0"));
        edit("Edit2")->setText(QStringLiteral("0"));
        clickAt({200, 170});
        QCOMPARE(verdictLabel()->text(), right);
        clickAt(kind<QWidget>(m_fenster, "Panel1")->geometry().topLeft() + QPoint(300, 70));
        QCOMPARE(verdictLabel()->text(), right);
        QCOMPARE(m_fenster->letzterKlick(), QPoint(0, 0));
    }

    void newPointGivesRandomPoint()
    {
        nextPoint(-7, 4);
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("-7"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("4"));
        QCOMPARE(verdictLabel()->text(), QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an"));
        QCOMPARE(m_fenster->punktreihe().anzahl(), 1);
        clickAt({200 - 7 * 15, 170 - 4 * 15});
        QCOMPARE(verdictLabel()->text(), right);
    }

    void functionQuestion_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("verdict");
        const QList<QPoint> distinct{{-10, 3}, {-4, 3}, {0, 0}, {5, -9}, {10, 10}};
        const QList<QPoint> repeatedX{{2, 1}, {-3, 4}, {2, -5}, {7, 0}, {0, 0}};
        const QList<QPoint> samePoint{{1, 1}, {-3, 4}, {6, -5}, {7, 0}, {1, 1}};
        const QString r = QStringLiteral("Die Antwort ist richtig");
        const QString f = QStringLiteral("Die Antwort ist falsch");
        QTest::newRow("different x, yes") << distinct << tk::mrYes << r;
        QTest::newRow("different x, no") << distinct << tk::mrNo << f;
        QTest::newRow("repeated x, no") << repeatedX << tk::mrNo << r;
        QTest::newRow("repeated x, yes") << repeatedX << tk::mrYes << f;
        QTest::newRow("same point twice, no") << samePoint << tk::mrNo << r;
        QTest::newRow("different x, box closed") << distinct << tk::mrCancel << f;
    }
    void functionQuestion()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(int, answer);
        testsupport::TestDialoge &boxes = m_programm->dialoge();
        for (const QPoint &p : points)
            nextPoint(p.x(), p.y());
        QVERIFY(boxes.texte.isEmpty());
        boxes.antworte(answer);
        nextPoint(6, -6);
        QCOMPARE(boxes.texte.size(), 2);
        QCOMPARE(boxes.texte[0], QStringLiteral("Ist die Zuordnung eine Funktion?"));
        QCOMPARE(boxes.arten[0], tk::MsgType::Confirmation);
        QCOMPARE(boxes.knoepfe[0], tk::MsgButtons::YesNo);
        QTEST(boxes.texte[1], "verdict");
        QCOMPARE(boxes.arten[1], tk::MsgType::Information);
        QCOMPARE(boxes.knoepfe[1], tk::MsgButtons::Cancel);
        // The press that asked also gives the first point of the next set.
        QCOMPARE(m_fenster->punktreihe().anzahl(), 1);
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("6"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("-6"));
        // The answer does not count in the score record.
        QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
    }

    void countCarriesOverCloseAndReopen()
    {
        testsupport::TestDialoge &boxes = m_programm->dialoge();
        nextPoint(1, 1);
        nextPoint(2, 2);
        nextPoint(3, 3);
        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
        QVERIFY(!m_fenster->isVisible());
        openWindow();
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("3"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("3"));
        nextPoint(4, 4);
        nextPoint(4, 5); // x repeated: no function
        QVERIFY(boxes.texte.isEmpty());
        boxes.antworte(tk::mrNo);
        nextPoint(0, 0);
        QCOMPARE(boxes.texte.size(), 2);
        QCOMPARE(boxes.texte[1], QStringLiteral("Die Antwort ist richtig"));
    }

    // The grid, the axes and the marks live in the window's picture: closing and reopening, minimising and
    // restoring, and a message box over the window keep them; only a new coordinate system clears the marks.
    void drawingIsKept()
    {
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        clickAt({97, 151});
        auto check = [this](bool markExpected) {
            const QImage shot = m_fenster->grab().toImage();
            QCOMPARE(QColor(shot.pixel(65, 35)), tk::clRed);     // grid
            QCOMPARE(QColor(shot.pixel(200, 100)), tk::clBlack); // y axis
            QCOMPARE(QColor(shot.pixel(101, 163)), tk::clWhite); // inside a grid square
            QCOMPARE(darkPixels(shot, {93, 141, 12, 23}) > 0, markExpected);
        };
        check(true);

        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
        openWindow();
        check(true);

        m_fenster->showMinimized();
        m_fenster->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenster));
        check(true);

        // A real message box over the window, closed again.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QMessageBox") && w->isVisible())
                    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        });
        QTimer::singleShot(50, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QMessageBox") && w->isVisible())
                    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        });
        tk::Dialogfuehrung echteDialoge;
        echteDialoge.nachricht(QStringLiteral("Ist die Zuordnung eine Funktion?"), tk::MsgType::Confirmation,
                               tk::MsgButtons::YesNo);
        m_fenster->repaint();
        check(true);

        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        check(false);
    }

    // Every click is judged at once: the button "&Prüfen" had nothing to do and took Alt+P from "Neuer &Punkt ".
    // It is kept by its name but not shown, and no two controls the pupil sees share an accelerator.
    void noButtonWithoutActionAndAcceleratorsUnique()
    {
        QPushButton *pruefen = button("Button3");
        QVERIFY(pruefen);
        QVERIFY(!pruefen->isVisible());
        QHash<QChar, QString> taken;
        for (QAbstractButton *b : m_fenster->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(m_fenster))
                continue;
            const QChar letter = accelerator(b->text());
            if (letter.isNull())
                continue;
            QVERIFY2(!taken.contains(letter), qPrintable(b->text() + QStringLiteral(" and ") + taken.value(letter)));
            taken.insert(letter, b->text());
        }
        QCOMPARE(taken.value(QLatin1Char('w')), QStringLiteral("Lösungs&weg"));
        QCOMPARE(taken.value(QLatin1Char('p')), QStringLiteral("Neuer &Punkt "));
        // Alt+P now gives the next point (a button pressed by its key clicks a moment later).
        ScriptedDraws draws(*m_programm, {12, 7});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(edit("Edit1")->text(), QStringLiteral("2"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("-3"));
    }

    void tooltipsAndEscape()
    {
        for (const char *name : {"Edit1", "Edit2", "Button1", "button2", "Loesungsweg", "HelpBtn", "CancelBtn"})
            QVERIFY2(!kind<QWidget>(m_fenster, name)->toolTip().isEmpty(), name);
        QVERIFY(edit("Edit1")->toolTip().contains(QStringLiteral("rechts")));
        QTest::keyClick(edit("Edit1"), Qt::Key_Escape);
        QVERIFY(!m_fenster->isVisible());
    }

    // The worked solution becomes usable with the first click judged against a point, and a new point takes it away.
    void solutionAfterTheClick()
    {
        QVERIFY(!solutionButton()->isEnabled());
        clickAt({200, 170}); // no point given: nothing to show
        QVERIFY(!solutionButton()->isEnabled());
        nextPoint(3, -4);
        QVERIFY(!solutionButton()->isEnabled());
        clickAt({237, 185});
        QVERIFY(solutionButton()->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(solutionWindow()->isVisible());
        QCOMPARE(solutionWindow()->weg().antwort, QStringLiteral("P(3\u00A0¦\u00A0-4)"));
        nextPoint(1, 1);
        QVERIFY(!solutionButton()->isEnabled());
        QVERIFY(!solutionWindow()->isVisible());
        QVERIFY(!m_fenster->markiert());

        // Closing the window takes its solution with it.
        clickAt({215, 155});
        QTest::mouseClick(solutionButton(), Qt::LeftButton);
        QVERIFY(solutionWindow()->isVisible());
        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
        QVERIFY(!solutionWindow()->isVisible());
    }

    void solutionSteps_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("a little left and high")
            << QPoint(3, -4) << QPoint(237, 185)
            << QStringList{QStringLiteral("Du hast P(2,5\u00A0¦\u00A0-1) angeklickt; gesucht ist P(3\u00A0¦\u00A0-4): vom Ursprung O(0\u00A0¦\u00A00) "
                                          "aus erst 3 Einheiten nach rechts auf der x-Achse, dann 4 Einheiten nach unten."),
                           QStringLiteral("Dein Klick liegt 0,5 Einheiten zu weit links und 3 Einheiten zu weit oben.")};
        QTest::newRow("swapped")
            << QPoint(-2, 5) << QPoint(275, 200)
            << QStringList{QStringLiteral("Du hast x und y vertauscht: zuerst kommt x (rechts oder links), dann y (oben "
                                          "oder unten).")};
        QTest::newRow("right")
            << QPoint(-7, 4) << QPoint(95, 110)
            << QStringList{QStringLiteral("Dein Klick trifft genau diesen Gitterpunkt: richtig.")};
    }
    // Shown after a click, whatever its verdict: the steps, and the point the answer names, clicked, is judged right.
    // Viewing it changes no score and no verdict.
    void solutionSteps()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, click);
        QFETCH(QStringList, steps);
        int judged = 0;
        connect(&m_fenster->melder(), &Antwortmelder::beurteilt, this, [&judged] { ++judged; });
        nextPoint(point.x(), point.y());
        clickAt(click);
        const QString verdict = verdictLabel()->text();
        QCOMPARE(judged, 1);
        QTest::mouseClick(solutionButton(), Qt::LeftButton);
        QVERIFY(solutionWindow()->isVisible());
        const Loesungsweg &weg = solutionWindow()->weg();
        for (const QString &step : steps)
            QVERIFY2(weg.schritte.contains(step), qPrintable(weg.schritte.join(QLatin1Char('\n'))));
        QVERIFY(weg.schritte.last().startsWith(QStringLiteral("Im Bild ist der Weg orange eingezeichnet")));
        QVERIFY(solutionWindow()->text().contains(steps.first()));
        QCOMPARE(verdictLabel()->text(), verdict);
        QCOMPARE(judged, 1);
        QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});

        const QPoint named = namedPoint(weg.antwort);
        QCOMPARE(named, point);
        clickAt({200 + 15 * named.x(), 170 - 15 * named.y()});
        QCOMPARE(verdictLabel()->text(), right);
        // The open solution follows the click.
        QVERIFY(solutionWindow()->weg().schritte.contains(
            QStringLiteral("Dein Klick trifft genau diesen Gitterpunkt: richtig.")));
    }

    // The way to the asked point and a ring round it are drawn over the picture while the solution is shown; the next
    // point takes them away and keeps the click marks.
    void solutionMarksTheWay()
    {
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        nextPoint(3, -4);
        clickAt({97, 151});
        const QImage before = m_fenster->grab().toImage();
        QCOMPARE(orangePixels(before, before.rect()), 0);
        QTest::mouseClick(solutionButton(), Qt::LeftButton);
        QVERIFY(m_fenster->markiert());
        const QImage shown = m_fenster->grab().toImage();
        QVERIFY(orangePixels(shown, {230, 215, 31, 31}) > 30);  // the ring round (245, 230)
        QVERIFY(orange(shown.pixel(222, 170)));                 // along the x axis
        QVERIFY(orange(shown.pixel(245, 200)));                 // then down
        QVERIFY(orangePixels(shown, {84, 138, 27, 27}) > 10);   // the dashed ring round the click (97, 151)
        QCOMPARE(orangePixels(shown, {0, 0, 760, 130}), 0);     // nothing above the way
        // The marks lie over the picture, not in it.
        QCOMPARE(orangePixels(kind<tk::ImageControl>(m_fenster, "Bild")->image(), {0, 0, 760, 416}), 0);

        nextPoint(0, 0);
        const QImage after = m_fenster->grab().toImage();
        QCOMPARE(orangePixels(after, after.rect()), 0);
        QVERIFY(darkPixels(after, {93, 141, 12, 23}) > 0); // the click's "x" stays
    }

    // On a small screen (640 × 480, less a title bar) the help and cancel buttons move to a row of their own, and every
    // control lies inside the window, clear of the others and of the longest verdict, with room for its caption; the
    // grid stays whole above the panel. At the designed size the panel is as designed.
    void everyControlWithinReach_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("640 × 480") << QSize(640, 480);
        QTest::newRow("640 × 480 less a frame and title bar") << QSize(632, 446);
        QTest::newRow("just narrower than designed") << QSize(759, 509);
        QTest::newRow("designed") << QSize(760, 509);
        QTest::newRow("1366 × 768") << QSize(1366, 740);
    }
    void everyControlWithinReach()
    {
        QFETCH(QSize, size);
        setClientSize(m_fenster, size);
        tk::Label *verdict = verdictLabel();
        verdict->setText(QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( -13.3 ¦ -10.0 )"));
        QWidget *panel = kind<QWidget>(m_fenster, "Panel1");
        QVERIFY(panel->y() >= 334); // the grid with its lowest label, "-10" down to row 333
        const QRect window = m_fenster->rect();
        QList<QWidget *> controls{verdict};
        for (QPushButton *b : m_fenster->findChildren<QPushButton *>())
            if (b->isVisibleTo(m_fenster) && b->parentWidget() == panel)
                controls << b;
        QCOMPARE(controls.size(), 6);
        for (QWidget *c : controls) {
            const QRect r(c->mapTo(m_fenster, QPoint(0, 0)), c->size());
            QVERIFY2(window.contains(r), qPrintable(c->objectName()));
            if (c == solutionButton())
                QVERIFY(c->width() >= c->sizeHint().width());
            for (QWidget *d : controls)
                if (d != c)
                    QVERIFY2(!c->geometry().intersects(d->geometry()),
                             qPrintable(c->objectName() + QStringLiteral(" on ") + d->objectName()));
        }
        if (size.width() >= 760) {
            QCOMPARE(panel->geometry(), QRect(0, size.height() - 93, size.width(), 93));
            QCOMPARE(button("HelpBtn")->geometry(), QRect(600, 56, 61, 29));
            QCOMPARE(button("CancelBtn")->geometry(), QRect(668, 56, 85, 29));
        }
        // The buttons still work where they are.
        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
        QVERIFY(!m_fenster->isVisible());
    }
};

QTEST_MAIN(TestFunktion)
#include "tst_funktion.moc"
