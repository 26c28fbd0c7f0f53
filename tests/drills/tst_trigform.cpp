// Tests of the right-triangle trigonometry window: accepted triangles, texts, open boxes, check, drawing, resizing.
#include "drills/dreieck.h"
#include "drills/unit5.h"
#include "shell/unit1.h"
#include "testsupport.h"

#include <QApplication>
#include <QtTest>

#include <cmath>

using testsupport::ScriptedDraws;

namespace {
// A = (−12, −3), C = (−2, 6): a = 4,29 cm, b = 7,96 cm, c = 9,04 cm, α = 28,3°, β = 61,7°.
const std::vector<std::int32_t> fixedTriangle{3, 7, 6, 2};
// A = (−15, −10), C = (1, 9): a = 14,61 cm, refused.
const std::vector<std::int32_t> refusedTriangle{0, 0, 9, 5};

std::vector<std::int32_t> draws(int w, const std::vector<std::int32_t> &triangle)
{
    std::vector<std::int32_t> d{w};
    d.insert(d.end(), triangle.begin(), triangle.end());
    return d;
}

QStringList texts(const std::array<tk::Label *, 5> &labels)
{
    QStringList t;
    for (tk::Label *l : labels)
        t << l->text();
    return t;
}

QString hiddenBoxes()
{
    QString h;
    const char names[5] = {'a', 'b', 'c', 'u', 'v'};
    for (int i = 0; i < 5; ++i)
        if (TrigForm->edits()[i]->isHidden())
            h += QLatin1Char(names[i]);
    return h;
}

bool isBlack(int x, int y)
{
    return testsupport::pixelAt(TrigForm->Image1, x, y) == tk::clBlack;
}

// Whether any pixel of the rectangle is black (or, with `ink`, anything but white: a smoothed letter).
bool anyBlack(const QRect &r, bool ink = false)
{
    const QRect area = r.intersected(TrigForm->Image1->image().rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink ? testsupport::pixelAt(TrigForm->Image1, x, y) != tk::clWhite : isBlack(x, y))
                return true;
    return false;
}
} // namespace

class TestTrigForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpProgram(); }

    // Must run first: before the first "&Neu" there is no triangle, and "&Prüfen" shows nothing.
    void checkBeforeFirstTask()
    {
        TrigForm->Button1Click();
        QCOMPARE(texts(TrigForm->resultLabels()), QStringList(5, QString()));
        QCOMPARE(hiddenBoxes(), QString());
        QVERIFY(!TrigForm->Image1->hasPicture());
    }

    void menuEntryOpensWindow()
    {
        Main->item("MenuItem5")->trigger();
        QVERIFY(TrigForm->isVisible());
        QCOMPARE(TrigForm->windowTitle(), QStringLiteral("Berechnungen in rechtwinkligen Dreiecken"));
        QVERIFY(QTest::qWaitForWindowActive(TrigForm));
        QTest::keyClick(TrigForm, Qt::Key_Escape);
        QVERIFY(!TrigForm->isVisible());
    }

    // Over many random triangles every value stays within the bounds the construction allows.
    void acceptedRanges()
    {
        rnd::Randomize();
        for (int i = 0; i < 4000; ++i) {
            const dreieck::Dreieck d = dreieck::zufallsDreieck();
            QVERIFY2(d.La >= 2.47 && d.La <= 10.9, qPrintable(QString::number(d.La)));
            QVERIFY2(d.Lb >= 6.03 && d.Lb <= 12.7, qPrintable(QString::number(d.Lb)));
            QVERIFY2(d.Lc >= 6.51 && d.Lc <= 16.73, qPrintable(QString::number(d.Lc)));
            QVERIFY2(d.Alpha >= 22.1 && d.Alpha <= 40.6, qPrintable(QString::number(d.Alpha)));
            QVERIFY2(d.Beta >= 49.4 && d.Beta <= 67.9, qPrintable(QString::number(d.Beta)));
            QVERIFY(std::abs(d.Alpha + d.Beta - 90) <= 0.1 + 1e-9);
            QVERIFY(d.Alpha < 45);
        }
    }

    // Every combination of A and C that is accepted gives the same bounds; the extremes are reached.
    void allCandidates()
    {
        double minA = 100, maxA = 0, minAlpha = 100, maxAlpha = 0;
        int accepted = 0;
        for (int ax = -15; ax <= -10; ++ax)
            for (int ay = -10; ay <= 5; ++ay)
                for (int cx = -8; cx <= 1; ++cx)
                    for (int cy = 4; cy <= 9; ++cy) {
                        const auto d = dreieck::kandidat(dreieck::Bildflaeche, {ax, ay}, {cx, cy});
                        if (!dreieck::zulaessig(d))
                            continue;
                        ++accepted;
                        minA = std::min(minA, d.La);
                        maxA = std::max(maxA, d.La);
                        minAlpha = std::min(minAlpha, d.Alpha);
                        maxAlpha = std::max(maxAlpha, d.Alpha);
                    }
        QCOMPARE(minA, 2.47);
        QCOMPARE(maxA, 10.9);
        QCOMPARE(minAlpha, 22.1);
        QCOMPARE(maxAlpha, 40.6);
        QVERIFY(accepted > 5760 / 2 && accepted < 5760);
    }

    // The given quantities for each choice of W: hidden boxes, name labels, and what "&Prüfen" fills.
    void givenQuantities_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("results");
        const QString a = "a = ", b = "b = ", c = "c = ", u = "α = ", v = "β = ";
        const QString ra = "4,29 cm", rb = "7,96 cm", rc = "9,04 cm", ru = "28,3 °", rv = "61,7 °";
        const QString n;
        QTest::newRow("ab") << 0 << "ab" << QStringList{a + ra, b + rb, c, u, v} << QStringList{n, n, rc, ru, rv};
        QTest::newRow("ac") << 1 << "ac" << QStringList{a + ra, b, c + rc, u, v} << QStringList{n, rb, n, ru, rv};
        QTest::newRow("au") << 2 << "au" << QStringList{a + ra, b, c, u + ru, v} << QStringList{n, rb, rc, n, rv};
        QTest::newRow("av") << 3 << "av" << QStringList{a + ra, b, c, u, v + rv} << QStringList{n, rb, rc, ru, n};
        QTest::newRow("bc") << 4 << "bc" << QStringList{a, b + rb, c + rc, u, v} << QStringList{ra, n, n, ru, rv};
        QTest::newRow("bu") << 5 << "bu" << QStringList{a, b + rb, c, u + ru, v} << QStringList{ra, n, rc, n, rv};
        QTest::newRow("bv") << 6 << "bv" << QStringList{a, b + rb, c, u, v + rv} << QStringList{ra, n, rc, ru, n};
        QTest::newRow("cu") << 7 << "cu" << QStringList{a, b, c + rc, u + ru, v} << QStringList{ra, rb, n, n, rv};
        QTest::newRow("cv") << 8 << "cv" << QStringList{a, b, c + rc, u, v + rv} << QStringList{ra, rb, n, ru, n};
    }
    void givenQuantities()
    {
        QFETCH(int, draw);
        QFETCH(QString, hidden);
        QFETCH(QStringList, names);
        QFETCH(QStringList, results);
        for (QLineEdit *e : TrigForm->edits())
            e->setText("12");
        {
            ScriptedDraws script(draws(draw, fixedTriangle));
            TrigForm->Button2Click();
            QCOMPARE(rnd::scriptRemaining(), 0u);
        }
        QCOMPARE(TrigForm->W, hidden);
        QCOMPARE(hiddenBoxes(), hidden);
        QCOMPARE(texts(TrigForm->nameLabels()), names);
        QCOMPARE(texts(TrigForm->resultLabels()), QStringList(5, QString()));
        for (QLineEdit *e : TrigForm->edits())
            QCOMPARE(e->text(), QString());
        TrigForm->Button1Click();
        QCOMPARE(texts(TrigForm->resultLabels()), results);
    }

    void triangleValues()
    {
        {
            ScriptedDraws script(draws(0, fixedTriangle));
            TrigForm->Button2Click();
        }
        QCOMPARE(TrigForm->A, QPoint(-12, -3));
        QCOMPARE(TrigForm->C, QPoint(-2, 6));
        QCOMPARE(TrigForm->B, QPoint(381, 246));
        QCOMPARE(TrigForm->La, 4.29);
        QCOMPARE(TrigForm->Lb, 7.96);
        QCOMPARE(TrigForm->Lc, 9.04);
        QCOMPARE(TrigForm->Alpha, 28.3);
        QCOMPARE(TrigForm->Beta, 61.7);
        QCOMPARE(TrigForm->Trafo({-12, -3}), QPoint(84, 318));
    }

    // A refused candidate is drawn again: the first triangle here has a = 14,61 cm.
    void rejectionLoop()
    {
        std::vector<std::int32_t> d = draws(0, refusedTriangle);
        d.insert(d.end(), fixedTriangle.begin(), fixedTriangle.end());
        ScriptedDraws script(d);
        TrigForm->Button2Click();
        QCOMPARE(rnd::scriptRemaining(), 0u);
        QCOMPARE(TrigForm->A, QPoint(-12, -3));
        QCOMPARE(TrigForm->Label1->text(), QStringLiteral("a = 4,29 cm"));
    }

    // Whole values show without a decimal comma.
    void wholeValues()
    {
        {
            ScriptedDraws script{{2, 0, 0, 0, 3}}; // A = (−15, −10), C = (−8, 7): a = 8 cm, α = 36,3°
            TrigForm->Button2Click();
        }
        QCOMPARE(TrigForm->Label1->text(), QStringLiteral("a = 8 cm"));
        QCOMPARE(TrigForm->Label4->text(), QStringLiteral("α = 36,3 °"));
        {
            ScriptedDraws script{{1, 0, 0, 0, 2}}; // C = (−8, 6): α = 35°, β = 55°
            TrigForm->Button2Click();
        }
        TrigForm->Button1Click();
        QCOMPARE(TrigForm->Label9->text(), QStringLiteral("35 °"));
        QCOMPARE(TrigForm->Label10->text(), QStringLiteral("55 °"));
    }

    // The drawing at the designed size: frame, the three sides through their vertices, the letters beside them.
    void drawing()
    {
        {
            ScriptedDraws script(draws(0, fixedTriangle));
            TrigForm->Button2Click();
        }
        QCOMPARE(TrigForm->Image1->image().size(), QSize(648, 516));
        const QPoint a(84, 318), c(284, 138), b(381, 246);
        QVERIFY(isBlack(0, 0) && isBlack(647, 515) && isBlack(0, 515) && isBlack(647, 0));
        QVERIFY(isBlack(a.x(), a.y()) && isBlack(c.x(), c.y()) && isBlack(b.x(), b.y()));
        // Midpoints of the three sides, within a pixel.
        for (const auto &[p, q] : {std::pair{a, c}, std::pair{c, b}, std::pair{b, a}}) {
            const QPoint m = (p + q) / 2;
            QVERIFY(anyBlack(QRect(m - QPoint(1, 1), QSize(3, 3))));
        }
        // Inside the triangle and far outside it is white.
        QCOMPARE(testsupport::pixelAt(TrigForm->Image1, (a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3),
                 tk::clWhite);
        QCOMPARE(testsupport::pixelAt(TrigForm->Image1, 600, 480), tk::clWhite);
        // The letters: A left below A, C above C, B right below B.
        QVERIFY(anyBlack(QRect(a.x() - 12, a.y() + 3, 9, 12), true));
        QVERIFY(anyBlack(QRect(c.x(), c.y() - 18, 9, 12), true));
        QVERIFY(anyBlack(QRect(b.x() + 4, b.y() + 3, 9, 12), true));
    }

    // Resizing the window redraws the triangle for the new image size, whole and with its shape kept.
    void resizeRedraws_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("larger") << QSize(1100, 700);
        QTest::newRow("smaller") << QSize(560, 360);
        QTest::newRow("tall") << QSize(700, 900);
    }
    void resizeRedraws()
    {
        QFETCH(QSize, windowSize);
        Main->item("MenuItem5")->trigger();
        {
            ScriptedDraws script(draws(0, fixedTriangle));
            TrigForm->Button2Click();
        }
        TrigForm->resize(windowSize);
        QTRY_COMPARE(TrigForm->size(), windowSize);
        const QSize bild = windowSize - QSize(186, 42);
        QCOMPARE(TrigForm->Image1->size(), bild);
        QCOMPARE(TrigForm->Image1->image().size(), bild);
        QCOMPARE(TrigForm->Panel2->geometry(), QRect(bild.width(), 0, 186, bild.height()));
        QCOMPARE(TrigForm->Panel1->geometry(), QRect(0, bild.height(), windowSize.width(), 42));
        QCOMPARE(TrigForm->BitBtn2->geometry().right(), windowSize.width() - 1);

        const double s = std::min(bild.width() / 648.0, bild.height() / 516.0);
        const QPoint mitte(std::lround(bild.width() / 2.0), std::lround(bild.height() / 2.0));
        auto map = [&](QPoint p) {
            return mitte + QPoint(std::lround((p.x() - 324) * s), std::lround((p.y() - 258) * s));
        };
        const QPoint a = map({84, 318}), c = map({284, 138}), b = map({381, 246});
        for (const QPoint &p : {a, b, c}) {
            QVERIFY(TrigForm->Image1->image().rect().contains(p));
            QVERIFY2(isBlack(p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        }
        QVERIFY(isBlack(bild.width() - 1, bild.height() - 1));
        QCOMPARE(testsupport::pixelAt(TrigForm->Image1, (a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3),
                 tk::clWhite);
        // Shape kept: the legs' ratio a / b is that of the designed drawing.
        const double ratio = std::hypot(b.x() - c.x(), b.y() - c.y()) / std::hypot(a.x() - c.x(), a.y() - c.y());
        QVERIFY(std::abs(ratio - 4.29 / 7.96) < 0.02);

        TrigForm->resize(834, 558);
        QTRY_COMPARE(TrigForm->Image1->size(), QSize(648, 516));
        QVERIFY(isBlack(84, 318) && isBlack(381, 246));
        TrigForm->BitBtn2->click();
        QVERIFY(!TrigForm->isVisible());
    }

    // Closing keeps the triangle and the texts; the next opening shows them again.
    void closeKeepsState()
    {
        {
            ScriptedDraws script(draws(4, fixedTriangle));
            TrigForm->Button2Click();
        }
        TrigForm->Button1Click();
        Main->item("MenuItem5")->trigger();
        TrigForm->BitBtn2->click();
        QVERIFY(!TrigForm->Image1->hasPicture()); // the closed window gives back its picture
        Main->item("MenuItem5")->trigger();
        QCOMPARE(TrigForm->Label2->text(), QStringLiteral("b = 7,96 cm"));
        QCOMPARE(TrigForm->Label6->text(), QStringLiteral("4,29 cm"));
        QCOMPARE(hiddenBoxes(), QStringLiteral("bc"));
        QVERIFY(isBlack(84, 318));
        TrigForm->BitBtn2->click();
    }
};

QTEST_MAIN(TestTrigForm)
#include "tst_trigform.moc"
