// Tests of the inequality dialog: the equation texts and their rows, the aqua fill confined to the grid square
// and bounded by the lines, and the picture on the clipboard.
#include "graphs/unitungl.h"
#include "shell/unit1.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QtTest>

using testsupport::ScriptedDraws;

namespace {
QString cell(int row, int column)
{
    return BtnBottomDlg1->StringGrid1->item(row, column)->text();
}

QColor pixel(int x, int y)
{
    return testsupport::pixelAt(BtnBottomDlg1->Image1, x, y);
}

// Presses "&Neu" with the purple line through p1 and q1, the blue one on to q2 and the green one on to q3.
void newTask(QPoint p1, QPoint q1, QPoint q2, QPoint q3)
{
    ScriptedDraws draws({p1.x() + 5, p1.y() + 5, q1.x() + 5, q1.y() + 5, q2.x() + 5, q2.y() + 5, q3.x() + 5,
                         q3.y() + 5});
    QTest::mouseClick(BtnBottomDlg1->Button1, Qt::LeftButton);
    QCOMPARE(rnd::scriptRemaining(), std::size_t{0});
}

int aquaPixels(const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixel(x, y) == tk::clAqua)
                ++n;
    return n;
}
} // namespace

class TestUngleichung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::setUpProgram();
        Main->item(QStringLiteral("Ungleichungen1"))->trigger();
        QVERIFY(QTest::qWaitForWindowActive(BtnBottomDlg1));
    }

    // Runs first: before the first "&Neu" there is no picture.
    void beforeFirstNew()
    {
        QVERIFY(!BtnBottomDlg1->StringGrid1->isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::mouseClick(BtnBottomDlg1->Button3, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QTest::mouseClick(BtnBottomDlg1->Button2, Qt::LeftButton);
        QVERIFY(BtnBottomDlg1->StringGrid1->isVisible());
        // The table as laid out: two columns of 135 pixels, rows of 23, 24 and 24 pixels, bold 16 px.
        const QTableWidget *grid = BtnBottomDlg1->StringGrid1;
        QCOMPARE(grid->geometry(), QRect(355, 168, 278, 81));
        QCOMPARE(QList<int>({grid->columnWidth(0), grid->columnWidth(1)}), QList<int>({135, 135}));
        QCOMPARE(QList<int>({grid->rowHeight(0), grid->rowHeight(1), grid->rowHeight(2)}), QList<int>({23, 24, 24}));
        QCOMPARE(grid->font().pixelSize(), 16);
        QVERIFY(grid->font().bold());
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
        QTEST(unitungl::Gleichungstext(p, q), "text");
    }

    void newWritesRowsInColourOrder()
    {
        BtnBottomDlg1->Edit2->setText(QStringLiteral("meine Antwort"));
        // The blue line's second point is drawn again while its x equals that of the first point.
        ScriptedDraws draws({1 + 5, 0 + 5, 4 + 5, 1 + 5, /*blue*/ 1 + 5, 1 + 5, 0 + 5, 2 + 5, /*green*/ -2 + 5, 0 + 5});
        QTest::mouseClick(BtnBottomDlg1->Button1, Qt::LeftButton);
        QCOMPARE(rnd::scriptRemaining(), std::size_t{0});
        QCOMPARE(BtnBottomDlg1->P1, QPoint(1, 0));
        QCOMPARE(BtnBottomDlg1->Q1, QPoint(4, 1));
        QCOMPARE(BtnBottomDlg1->P2, QPoint(1, 0));
        QCOMPARE(BtnBottomDlg1->Q2, QPoint(0, 2));
        QCOMPARE(BtnBottomDlg1->P3, QPoint(0, 2));
        QCOMPARE(BtnBottomDlg1->Q3, QPoint(-2, 0));
        QVERIFY(!BtnBottomDlg1->StringGrid1->isVisible());
        QCOMPARE(unitungl::I, 0);
        QCOMPARE(cell(0, 0), QStringLiteral("Purpur"));
        QCOMPARE(cell(1, 0), QStringLiteral("Blau"));
        QCOMPARE(cell(2, 0), QStringLiteral("Grün"));
        QCOMPARE(cell(0, 1), QStringLiteral("y(x)=1/3*x-1/3"));
        QCOMPARE(cell(1, 1), QStringLiteral("y(x)=-2*x+2"));
        QCOMPARE(cell(2, 1), QStringLiteral("y(x)=1*x+2"));
        QCOMPARE(BtnBottomDlg1->Edit2->text(), QStringLiteral("meine Antwort"));
        QTest::mouseClick(BtnBottomDlg1->Button2, Qt::LeftButton);
        QVERIFY(BtnBottomDlg1->StringGrid1->isVisible());

        // The next task writes the same rows again.
        newTask({0, 0}, {1, 2}, {-2, 1}, {2, 3});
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
        QCOMPARE(pixel(305, 105), tk::clAqua);  // (4.5, 2.17)
        QCOMPARE(pixel(150, 125), tk::clAqua);  // (−0.67, 1.5), near the start pixel (−0.25, 1)
        QCOMPARE(pixel(305, 185), tk::clWhite); // below the purple line
        QCOMPARE(pixel(305, 35), tk::clWhite);  // above the green line
        QCOMPARE(pixel(25, 105), tk::clWhite);  // left of the blue line
        QCOMPARE(pixel(330, 105), tk::clWhite); // right of the grid square
        const QImage &img = BtnBottomDlg1->Image1->image();
        const int inside = aquaPixels(unitungl::Rasterflaeche);
        QVERIFY(inside > 8000);
        QCOMPARE(aquaPixels(img.rect()), inside);
    }

    void closedTriangleIsFilled()
    {
        // Purple y = 0 from (0, 0) to (4, 0), blue y = 2x to (2, 4), green from (2, 4) steeply down to (4, −5).
        newTask({0, 0}, {4, 0}, {2, 4}, {4, -5});
        QCOMPARE(pixel(245, 145), tk::clAqua); // (2.5, 0.83), below the start pixel (2.5, 1)
        QCOMPARE(pixel(185, 125), tk::clWhite); // (0.5, 1.5): above the blue line
        QCOMPARE(pixel(265, 145), tk::clWhite); // (3.17, 0.83): right of the green line
        const int filled = aquaPixels(BtnBottomDlg1->Image1->image().rect());
        QVERIFY(filled > 4000);  // the triangle (0, 0), (2, 4), (2.89, 0) is about 5.8 units² of 900 pixels
        QVERIFY(filled < 5300);
    }

    void startOnLineFillsNothing()
    {
        // Purple and blue both y = x; the start pixel (1.25, 1.25) lies on them.
        newTask({0, 0}, {2, 2}, {1, 1}, {-3, 4});
        QCOMPARE(aquaPixels(BtnBottomDlg1->Image1->image().rect()), 0);
    }

    void copyPutsPictureOnClipboard()
    {
        newTask({-5, 0}, {4, 0}, {-4, 4}, {-3, 4});
        QTest::mouseClick(BtnBottomDlg1->Button3, Qt::LeftButton);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(337, 337));
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 BtnBottomDlg1->Image1->image().convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestUngleichung)
#include "tst_ungleichung.moc"
