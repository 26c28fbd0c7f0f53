// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the inequality dialog: the equation texts and their rows, the aqua fill confined to the grid square
// and bounded by the lines, and the picture on the clipboard.
#include "gerade.h"
#include "testsupport.h"
#include "ungleichungsaufgabe.h"
#include "ungleichungsdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;

class TestUngleichung : public QObject
{
    Q_OBJECT

    // Every test meets the program freshly started, with the dialog opened from its menu entry.
    std::unique_ptr<Programm> m_programm;
    UngleichungsDialog *m_dialog = nullptr;

    QTableWidget *grid() { return kind<QTableWidget>(m_dialog, "StringGrid1"); }
    tk::ImageControl *image() { return kind<tk::ImageControl>(m_dialog, "Image1"); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_dialog, name); }

    QString cell(int row, int column) { return grid()->item(row, column)->text(); }
    QColor pixel(int x, int y) { return testsupport::pixelAt(image(), x, y); }

    // Presses "&Neu" with the purple line through p1 and q1, the blue one on to q2 and the green one on to q3.
    void newTask(QPoint p1, QPoint q1, QPoint q2, QPoint q3)
    {
        ScriptedDraws draws(*m_programm, {p1.x() + 5, p1.y() + 5, q1.x() + 5, q1.y() + 5, q2.x() + 5, q2.y() + 5,
                                          q3.x() + 5, q3.y() + 5});
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }

    int aquaPixels(const QRect &area)
    {
        const QImage &img = image()->image();
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(img.pixel(x, y)) == tk::clAqua)
                    ++n;
        return n;
    }

private slots:
    void init()
    {
        m_programm = std::make_unique<Programm>();
        m_programm->waehle("Ungleichungen1");
        m_dialog = m_programm->fenster<UngleichungsDialog>("Ungleichungen1");
        QVERIFY(m_dialog);
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    }
    void cleanup()
    {
        m_dialog = nullptr;
        m_programm.reset();
    }

    // Before the first "&Neu" there is no picture.
    void beforeFirstNew()
    {
        QVERIFY(!grid()->isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::mouseClick(button("Button3"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QVERIFY(grid()->isVisible());
        // The table as laid out: two columns of 135 pixels, rows of 23, 24 and 24 pixels, bold 16 px.
        const QTableWidget *table = grid();
        QCOMPARE(table->geometry(), QRect(355, 168, 278, 81));
        QCOMPARE(QList<int>({table->columnWidth(0), table->columnWidth(1)}), QList<int>({135, 135}));
        QCOMPARE(QList<int>({table->rowHeight(0), table->rowHeight(1), table->rowHeight(2)}),
                 QList<int>({23, 24, 24}));
        QCOMPARE(table->font().pixelSize(), 16);
        QVERIFY(table->font().bold());
        for (int row = 0; row < 3; ++row) {
            QVERIFY(cell(row, 0).isEmpty());
            QVERIFY(cell(row, 1).isEmpty());
        }
    }

    void equationTexts_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QPoint>("q");
        QTest::addColumn<QString>("text");
        QTest::newRow("thirds") << QPoint(1, 0) << QPoint(4, 1) << "y(x)=1/3*x-1/3";
        QTest::newRow("not reduced") << QPoint(-2, 1) << QPoint(2, 3) << "y(x)=2/4*x+2";
        QTest::newRow("zero intercept") << QPoint(0, 0) << QPoint(1, 2) << "y(x)=2*x-0";
        QTest::newRow("whole slope from 4/2") << QPoint(-1, 0) << QPoint(1, 4) << "y(x)=2*x+2";
        QTest::newRow("horizontal, dx < 0") << QPoint(3, 1) << QPoint(-1, 1) << "y(x)=0*x+1";
        QTest::newRow("horizontal below") << QPoint(-5, -3) << QPoint(4, -3) << "y(x)=0*x-3";
        QTest::newRow("negative fraction") << QPoint(0, 2) << QPoint(3, 0) << "y(x)=-2/3*x+2";
        QTest::newRow("negative whole slope") << QPoint(0, 1) << QPoint(1, -2) << "y(x)=-3*x+1";
        QTest::newRow("negative intercept fraction") << QPoint(1, -4) << QPoint(4, 0) << "y(x)=4/3*x-16/3";
        QTest::newRow("fraction not reduced") << QPoint(-5, 0) << QPoint(3, 4) << "y(x)=4/8*x+20/8";
    }
    void equationTexts()
    {
        QFETCH(QPoint, p);
        QFETCH(QPoint, q);
        QTEST(gleichungstext(Gerade(p, q)), "text");
    }

    void newWritesRowsInColourOrder()
    {
        testsupport::typeInto(kind<QLineEdit>(m_dialog, "Edit2"), QStringLiteral("meine Antwort"));
        // The blue line's second point is drawn again while its x equals that of the first point.
        {
            ScriptedDraws draws(*m_programm, {1 + 5, 0 + 5, 4 + 5, 1 + 5, /*blue*/ 1 + 5, 1 + 5, 0 + 5, 2 + 5,
                                              /*green*/ -2 + 5, 0 + 5});
            QTest::mouseClick(button("Button1"), Qt::LeftButton);
            QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
        }
        // Purple through (1, 0) and (4, 1); blue from the purple line's first point; green from the blue line's
        // second point.
        const auto geraden = m_dialog->aufgabe().geraden();
        QCOMPARE(geraden[0].p(), QPoint(1, 0));
        QCOMPARE(geraden[0].q(), QPoint(4, 1));
        QCOMPARE(geraden[1].p(), QPoint(1, 0));
        QCOMPARE(geraden[1].q(), QPoint(0, 2));
        QCOMPARE(geraden[2].p(), QPoint(0, 2));
        QCOMPARE(geraden[2].q(), QPoint(-2, 0));
        QVERIFY(!grid()->isVisible());
        QCOMPARE(cell(0, 0), QStringLiteral("Purpur"));
        QCOMPARE(cell(1, 0), QStringLiteral("Blau"));
        QCOMPARE(cell(2, 0), QStringLiteral("Grün"));
        QCOMPARE(cell(0, 1), QStringLiteral("y(x)=1/3*x-1/3"));
        QCOMPARE(cell(1, 1), QStringLiteral("y(x)=-2*x+2"));
        QCOMPARE(cell(2, 1), QStringLiteral("y(x)=1*x+2"));
        QCOMPARE(kind<QLineEdit>(m_dialog, "Edit2")->text(), QStringLiteral("meine Antwort"));
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QVERIFY(grid()->isVisible());

        // The next task writes the same rows again, and hides the table until "&Prüfen".
        newTask({0, 0}, {1, 2}, {-2, 1}, {2, 3});
        QVERIFY(!grid()->isVisible());
        QCOMPARE(cell(0, 1), QStringLiteral("y(x)=2*x-0"));
        QCOMPARE(cell(1, 1), QStringLiteral("y(x)=-1/2*x-0"));
        QCOMPARE(cell(2, 1), QStringLiteral("y(x)=2/4*x+2"));
    }

    void linesAndGridAreDrawn()
    {
        // Purple y = x + 1 through (−5, −4) and (3, 4); blue horizontal y = −4 (pixel row 290) on to (4, −4).
        newTask({-5, -4}, {3, 4}, {4, -4}, {-5, 4});
        QCOMPARE(pixel(35, 275), tk::clPurple);   // y = x + 1 at x = −4.5
        QCOMPARE(pixel(35, 290), tk::clRed);      // the horizontal blue line lies under a grid line
        QCOMPARE(pixel(170, 100), tk::clBlack);   // y axis
        QCOMPARE(pixel(20, 20), tk::clRed);
        QCOMPARE(pixel(330, 330), tk::clWhite);
    }

    // The region right of the blue line between the purple line (y = 0) and the green one (y = 4) is open
    // towards the right edge of the grid: the fill stops at the grid square instead of running around the lines.
    void fillConfinedToGridAndBoundedByLines()
    {
        newTask({-5, 0}, {4, 0}, {-4, 4}, {-3, 4});
        // The start pixel (−0.25, 1): column 162.5 goes to the even 162.
        QCOMPARE(m_dialog->aufgabe().fuellpunkt(), QPoint(162, 140));
        QCOMPARE(pixel(305, 105), tk::clAqua);  // (4.5, 2.17)
        QCOMPARE(pixel(150, 125), tk::clAqua);  // (−0.67, 1.5), near the start pixel
        QCOMPARE(pixel(305, 185), tk::clWhite); // below the purple line
        QCOMPARE(pixel(305, 35), tk::clWhite);  // above the green line
        QCOMPARE(pixel(25, 105), tk::clWhite);  // left of the blue line
        QCOMPARE(pixel(330, 105), tk::clWhite); // right of the grid square
        const int inside = aquaPixels(rasterflaeche);
        QVERIFY(inside > 8000);
        QCOMPARE(aquaPixels(image()->image().rect()), inside);
    }

    void closedTriangleIsFilled()
    {
        // Purple y = 0 from (0, 0) to (4, 0), blue y = 2x to (2, 4), green from (2, 4) steeply down to (4, −5).
        newTask({0, 0}, {4, 0}, {2, 4}, {4, -5});
        QCOMPARE(m_dialog->aufgabe().fuellpunkt(), QPoint(245, 140)); // (2.5, 1)
        QCOMPARE(pixel(245, 145), tk::clAqua); // (2.5, 0.83), below the start pixel (2.5, 1)
        QCOMPARE(pixel(185, 125), tk::clWhite); // (0.5, 1.5): above the blue line
        QCOMPARE(pixel(265, 145), tk::clWhite); // (3.17, 0.83): right of the green line
        const int filled = aquaPixels(image()->image().rect());
        QVERIFY(filled > 4000);  // the triangle (0, 0), (2, 4), (2.89, 0) is about 5.8 units² of 900 pixels
        QVERIFY(filled < 5300);
    }

    void startOnLineFillsNothing()
    {
        // Purple and blue both y = x; the start pixel (1.25, 1.25) lies on them.
        newTask({0, 0}, {2, 2}, {1, 1}, {-3, 4});
        QCOMPARE(m_dialog->aufgabe().fuellpunkt(), QPoint(208, 132)); // 207.5 and 132.5, halves to even
        QCOMPARE(aquaPixels(image()->image().rect()), 0);
    }

    void copyPutsPictureOnClipboard()
    {
        newTask({-5, 0}, {4, 0}, {-4, 4}, {-3, 4});
        QTest::mouseClick(button("Button3"), Qt::LeftButton);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(337, 337));
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 image()->image().convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestUngleichung)
#include "tst_ungleichung.moc"
