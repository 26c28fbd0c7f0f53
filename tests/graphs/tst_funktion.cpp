// Tests of the coordinate-system window: clicks judged to the pixel, the question after five points,
// the count over closing and reopening, and the drawing kept in the window's picture.
#include "graphs/unitko.h"
#include "shell/unit1.h"
#include "testsupport.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

using testsupport::MessageBoxes;
using testsupport::ScriptedDraws;

namespace {
const QString right = QStringLiteral("Das Ergebnis ist richtig");

// A click into the window as the pupil makes it: through the window system, so that it lands where it would.
void clickAt(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(Funktion->windowHandle(), button, {}, pos);
}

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

void openWindow()
{
    Main->item(QStringLiteral("Koordinatensystem1"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Funktion));
}

// Presses "Neuer &Punkt " once, giving the point (x, y).
void nextPoint(int x, int y)
{
    ScriptedDraws draws({x + 10, y + 10});
    QTest::mouseClick(Funktion->button2, Qt::LeftButton);
    QCOMPARE(rnd::scriptRemaining(), std::size_t{0});
}
} // namespace

class TestFunktion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::setUpProgram();
        openWindow();
        QVERIFY(Funktion->isMaximized());
    }

    // Runs first: before any point the empty edit boxes hold no whole number, so no click is right.
    void clickBeforeAnyPointIsWrong()
    {
        QVERIFY(Funktion->Edit1->text().isEmpty());
        clickAt({200, 170});
        QVERIFY(Funktion->Label2->isVisible());
        QCOMPARE(Funktion->Label2->text(),
                 QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( 0.0 ¦ 0.0 )"));
        QCOMPARE(Funktion->A, 0);
        QCOMPARE(Funktion->B, 0);
    }

    void clickJudgedToThePixel_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("verdict");
        const QString wrong = QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ");
        QTest::newRow("origin") << "0" << "0" << QPoint(200, 170) << int(Qt::LeftButton) << right;
        QTest::newRow("origin, one right") << "0" << "0" << QPoint(201, 170) << int(Qt::LeftButton)
                                           << wrong + "0.1 ¦ 0.0 )";
        QTest::newRow("origin, one left") << "0" << "0" << QPoint(199, 170) << int(Qt::LeftButton)
                                          << wrong + "-0.1 ¦ 0.0 )";
        QTest::newRow("top-left corner") << "-10" << "10" << QPoint(50, 20) << int(Qt::LeftButton) << right;
        QTest::newRow("3, -4 exact") << "3" << "-4" << QPoint(245, 230) << int(Qt::RightButton) << right;
        QTest::newRow("3, -4 one below") << "3" << "-4" << QPoint(245, 231) << int(Qt::LeftButton)
                                         << wrong + "3.0 ¦ -4.1 )";
        QTest::newRow("3, -4 one above") << "3" << "-4" << QPoint(245, 229) << int(Qt::MiddleButton)
                                         << wrong + "3.0 ¦ -3.9 )";
        QTest::newRow("10, -10 exact") << "10" << "-10" << QPoint(350, 320) << int(Qt::MiddleButton) << right;
        QTest::newRow("outside the grid") << "0" << "0" << QPoint(600, 170) << int(Qt::LeftButton)
                                          << wrong + "26.7 ¦ 0.0 )";
    }
    void clickJudgedToThePixel()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QPoint, click);
        QFETCH(int, button);
        Funktion->Edit1->setText(x);
        Funktion->Edit2->setText(y);
        clickAt(click, Qt::MouseButton(button));
        QTEST(Funktion->Label2->text(), "verdict");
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
        typeInto(Funktion->Edit1, x);
        typeInto(Funktion->Edit2, y);
        clickAt({230, 185});
        QCOMPARE(Funktion->Label2->text() == ::right, right);
    }

    void clickIsMarked()
    {
        QTest::mouseClick(Funktion->Button1, Qt::LeftButton);
        const QImage &img = Funktion->Bild->image();
        QCOMPARE(darkPixels(img, {93, 141, 12, 23}), 0);
        clickAt({97, 151}); // the "x" stands with its top-left corner at (93, 142)
        QVERIFY(darkPixels(img, {93, 141, 12, 23}) > 0);
    }

    void clickOnThePanelIsNoAnswer()
    {
        Funktion->Edit1->setText(QStringLiteral("0"));
        Funktion->Edit2->setText(QStringLiteral("0"));
        clickAt({200, 170});
        QCOMPARE(Funktion->Label2->text(), right);
        clickAt(Funktion->Panel1->geometry().topLeft() + QPoint(300, 70));
        QCOMPARE(Funktion->Label2->text(), right);
        QCOMPARE(Funktion->A, 0);
    }

    void newPointGivesRandomPoint()
    {
        unitko::Zaehler = 0;
        nextPoint(-7, 4);
        QCOMPARE(Funktion->Edit1->text(), QStringLiteral("-7"));
        QCOMPARE(Funktion->Edit2->text(), QStringLiteral("4"));
        QCOMPARE(Funktion->Label2->text(), QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an"));
        QCOMPARE(unitko::Zaehler, 1);
        QCOMPARE(unitko::Bu[1], 30 * -7 + 50);
        clickAt({200 - 7 * 15, 170 - 4 * 15});
        QCOMPARE(Funktion->Label2->text(), right);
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
        unitko::Zaehler = 0;
        MessageBoxes boxes;
        for (const QPoint &p : points)
            nextPoint(p.x(), p.y());
        QVERIFY(boxes.texts.isEmpty());
        boxes.answer(answer);
        nextPoint(6, -6);
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[0], QStringLiteral("Ist die Zuordnung eine Funktion?"));
        QCOMPARE(boxes.types[0], tk::MsgType::Confirmation);
        QCOMPARE(boxes.buttons[0], tk::MsgButtons::YesNo);
        QTEST(boxes.texts[1], "verdict");
        QCOMPARE(boxes.types[1], tk::MsgType::Information);
        QCOMPARE(boxes.buttons[1], tk::MsgButtons::Cancel);
        // The press that asked also gives the first point of the next set.
        QCOMPARE(unitko::Zaehler, 1);
        QCOMPARE(Funktion->Edit1->text(), QStringLiteral("6"));
        QCOMPARE(Funktion->Edit2->text(), QStringLiteral("-6"));
    }

    void countCarriesOverCloseAndReopen()
    {
        unitko::Zaehler = 0;
        MessageBoxes boxes;
        nextPoint(1, 1);
        nextPoint(2, 2);
        nextPoint(3, 3);
        QTest::mouseClick(Funktion->CancelBtn, Qt::LeftButton);
        QVERIFY(!Funktion->isVisible());
        openWindow();
        QCOMPARE(Funktion->Edit1->text(), QStringLiteral("3"));
        QCOMPARE(Funktion->Edit2->text(), QStringLiteral("3"));
        nextPoint(4, 4);
        nextPoint(4, 5); // x repeated: no function
        QVERIFY(boxes.texts.isEmpty());
        boxes.answer(tk::mrNo);
        nextPoint(0, 0);
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[1], QStringLiteral("Die Antwort ist richtig"));
    }

    // The grid, the axes and the marks live in the window's picture: closing and reopening, minimising and
    // restoring, and a message box over the window keep them; only a new coordinate system clears the marks.
    void drawingIsKept()
    {
        QTest::mouseClick(Funktion->Button1, Qt::LeftButton);
        clickAt({97, 151});
        auto check = [](bool markExpected) {
            const QImage shot = Funktion->grab().toImage();
            QCOMPARE(QColor(shot.pixel(65, 35)), tk::clRed);     // grid
            QCOMPARE(QColor(shot.pixel(200, 100)), tk::clBlack); // y axis
            QCOMPARE(QColor(shot.pixel(101, 163)), tk::clWhite); // inside a grid square
            QCOMPARE(darkPixels(shot, {93, 141, 12, 23}) > 0, markExpected);
        };
        check(true);

        QTest::mouseClick(Funktion->CancelBtn, Qt::LeftButton);
        openWindow();
        check(true);

        Funktion->showMinimized();
        Funktion->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Funktion));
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
        tk::MessageDlg(QStringLiteral("Ist die Zuordnung eine Funktion?"), tk::MsgType::Confirmation,
                       tk::MsgButtons::YesNo);
        Funktion->repaint();
        check(true);

        QTest::mouseClick(Funktion->Button1, Qt::LeftButton);
        check(false);
    }
};

QTEST_MAIN(TestFunktion)
#include "tst_funktion.moc"
