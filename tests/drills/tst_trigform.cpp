// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the right-triangle trigonometry window: texts, open boxes, check, drawing, resizing.
#include "dreiecksaufgabe.h"
#include "testsupport.h"
#include "trigonometriedialog.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

using testsupport::kind;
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

const char *const editNames[5] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};        // a, b, c, α, β
const char *const nameNames[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};   // names, or the given values
const char *const resultNames[5] = {"Label6", "Label7", "Label8", "Label9", "Label10"}; // true values after "&Prüfen"
} // namespace

class TestTrigForm : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_programm = std::make_unique<testsupport::Programm>();
        m_dlg = m_programm->fenster<TrigonometrieDialog>("MenuItem5");
        QVERIFY(m_dlg);
    }
    void cleanup()
    {
        m_dlg = nullptr;
        m_programm.reset();
    }

    // Before the first "&Neu" there is no triangle, and "&Prüfen" shows nothing.
    void checkBeforeFirstTask()
    {
        open();
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(texts(resultNames), QStringList(5, QString()));
        QCOMPARE(hiddenBoxes(), QString());
        QVERIFY(!image()->hasPicture());
    }

    void menuEntryOpensWindow()
    {
        QVERIFY(!m_dlg->isVisible());
        m_programm->waehle("MenuItem5");
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Berechnungen in rechtwinkligen Dreiecken"));
        QVERIFY(QTest::qWaitForWindowActive(m_dlg));
        QTest::keyClick(m_dlg, Qt::Key_Escape);
        QVERIFY(!m_dlg->isVisible());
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
        open();
        for (const char *e : editNames)
            kind<QLineEdit>(m_dlg, e)->setText("12");
        newTask(draws(draw, fixedTriangle));
        QCOMPARE(m_dlg->aufgabe().gegeben, hidden);
        QCOMPARE(hiddenBoxes(), hidden);
        QCOMPARE(texts(nameNames), names);
        QCOMPARE(texts(resultNames), QStringList(5, QString()));
        for (const char *e : editNames)
            QCOMPARE(kind<QLineEdit>(m_dlg, e)->text(), QString());
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(texts(resultNames), results);
    }

    void triangleValues()
    {
        open();
        newTask(draws(0, fixedTriangle));
        const dreieck::Dreieck &d = m_dlg->aufgabe().dreieck;
        QCOMPARE(d.A, QPoint(-12, -3));
        QCOMPARE(d.C, QPoint(-2, 6));
        QCOMPARE(d.B, QPoint(381, 246));
        QCOMPARE(d.La, 4.29);
        QCOMPARE(d.Lb, 7.96);
        QCOMPARE(d.Lc, 9.04);
        QCOMPARE(d.Alpha, 28.3);
        QCOMPARE(d.Beta, 61.7);
        QCOMPARE(dreieck::Trafo(dreieck::Bildflaeche, {-12, -3}), QPoint(84, 318));
    }

    // A refused candidate is drawn again: the first triangle here has a = 14,61 cm.
    void rejectionLoop()
    {
        open();
        std::vector<std::int32_t> d = draws(0, refusedTriangle);
        d.insert(d.end(), fixedTriangle.begin(), fixedTriangle.end());
        newTask(d);
        QCOMPARE(m_dlg->aufgabe().dreieck.A, QPoint(-12, -3));
        QCOMPARE(label("Label1")->text(), QStringLiteral("a = 4,29 cm"));
    }

    // Whole values show without a decimal comma.
    void wholeValues()
    {
        open();
        newTask({2, 0, 0, 0, 3}); // A = (−15, −10), C = (−8, 7): a = 8 cm, α = 36,3°
        QCOMPARE(label("Label1")->text(), QStringLiteral("a = 8 cm"));
        QCOMPARE(label("Label4")->text(), QStringLiteral("α = 36,3 °"));
        newTask({1, 0, 0, 0, 2}); // C = (−8, 6): α = 35°, β = 55°
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(label("Label9")->text(), QStringLiteral("35 °"));
        QCOMPARE(label("Label10")->text(), QStringLiteral("55 °"));
    }

    // The drawing at the designed size: frame, the three sides through their vertices, the letters beside them.
    void drawing()
    {
        open();
        newTask(draws(0, fixedTriangle));
        QCOMPARE(image()->image().size(), QSize(648, 516));
        const QPoint a(84, 318), c(284, 138), b(381, 246);
        QVERIFY(isBlack(0, 0) && isBlack(647, 515) && isBlack(0, 515) && isBlack(647, 0));
        QVERIFY(isBlack(a.x(), a.y()) && isBlack(c.x(), c.y()) && isBlack(b.x(), b.y()));
        // Midpoints of the three sides, within a pixel.
        for (const auto &[p, q] : {std::pair{a, c}, std::pair{c, b}, std::pair{b, a}}) {
            const QPoint m = (p + q) / 2;
            QVERIFY(anyBlack(QRect(m - QPoint(1, 1), QSize(3, 3))));
        }
        // Inside the triangle and far outside it is white.
        QCOMPARE(testsupport::pixelAt(image(), (a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3), tk::clWhite);
        QCOMPARE(testsupport::pixelAt(image(), 600, 480), tk::clWhite);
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
        open();
        newTask(draws(0, fixedTriangle));
        m_dlg->resize(windowSize);
        QTRY_COMPARE(m_dlg->size(), windowSize);
        const QSize bild = windowSize - QSize(186, 42);
        QCOMPARE(image()->size(), bild);
        QCOMPARE(image()->image().size(), bild);
        QCOMPARE(kind(m_dlg, "Panel2")->geometry(), QRect(bild.width(), 0, 186, bild.height()));
        QCOMPARE(kind(m_dlg, "Panel1")->geometry(), QRect(0, bild.height(), windowSize.width(), 42));
        QCOMPARE(button("BitBtn2")->geometry().right(), windowSize.width() - 1);

        const double s = std::min(bild.width() / 648.0, bild.height() / 516.0);
        const QPoint mitte(std::lround(bild.width() / 2.0), std::lround(bild.height() / 2.0));
        auto map = [&](QPoint p) {
            return mitte + QPoint(std::lround((p.x() - 324) * s), std::lround((p.y() - 258) * s));
        };
        const QPoint a = map({84, 318}), c = map({284, 138}), b = map({381, 246});
        for (const QPoint &p : {a, b, c}) {
            QVERIFY(image()->image().rect().contains(p));
            QVERIFY2(isBlack(p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        }
        QVERIFY(isBlack(bild.width() - 1, bild.height() - 1));
        QCOMPARE(testsupport::pixelAt(image(), (a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3), tk::clWhite);
        // Shape kept: the legs' ratio a / b is that of the designed drawing.
        const double ratio = std::hypot(b.x() - c.x(), b.y() - c.y()) / std::hypot(a.x() - c.x(), a.y() - c.y());
        QVERIFY(std::abs(ratio - 4.29 / 7.96) < 0.02);

        m_dlg->resize(834, 558);
        QTRY_COMPARE(image()->size(), QSize(648, 516));
        QVERIFY(isBlack(84, 318) && isBlack(381, 246));
        button("BitBtn2")->click();
        QVERIFY(!m_dlg->isVisible());
    }

    // Closing keeps the triangle and the texts; the next opening shows them again.
    void closeKeepsState()
    {
        open();
        newTask(draws(4, fixedTriangle));
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        button("BitBtn2")->click();
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(!image()->hasPicture()); // the closed window gives back its picture
        open();
        QCOMPARE(label("Label2")->text(), QStringLiteral("b = 7,96 cm"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("4,29 cm"));
        QCOMPARE(hiddenBoxes(), QStringLiteral("bc"));
        QVERIFY(isBlack(84, 318));
        button("BitBtn2")->click();
    }

private:
    // Opens the window through its menu entry (shown without blocking in tests) and waits until it can take keys.
    void open()
    {
        m_programm->waehle("MenuItem5");
        QVERIFY(QTest::qWaitForWindowActive(m_dlg));
    }

    // "&Neu" on scripted draws: the choice of the given quantities, then the triangle's vertices.
    void newTask(const std::vector<std::int32_t> &d)
    {
        ScriptedDraws script(*m_programm, d);
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), 0u);
    }

    tk::Label *label(const char *name) const { return kind<tk::Label>(m_dlg, name); }
    QPushButton *button(const char *name) const { return kind<QPushButton>(m_dlg, name); }
    tk::ImageControl *image() const { return kind<tk::ImageControl>(m_dlg, "Image1"); }

    QStringList texts(const char *const (&names)[5]) const
    {
        QStringList t;
        for (const char *n : names)
            t << label(n)->text();
        return t;
    }

    QString hiddenBoxes() const
    {
        QString h;
        const char letters[5] = {'a', 'b', 'c', 'u', 'v'};
        for (int i = 0; i < 5; ++i)
            if (kind<QLineEdit>(m_dlg, editNames[i])->isHidden())
                h += QLatin1Char(letters[i]);
        return h;
    }

    bool isBlack(int x, int y) const { return testsupport::pixelAt(image(), x, y) == tk::clBlack; }

    // Whether any pixel of the rectangle is black (or, with `ink`, anything but white: a smoothed letter).
    bool anyBlack(const QRect &r, bool ink = false) const
    {
        const QRect area = r.intersected(image()->image().rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (ink ? testsupport::pixelAt(image(), x, y) != tk::clWhite : isBlack(x, y))
                    return true;
        return false;
    }

    std::unique_ptr<testsupport::Programm> m_programm;
    TrigonometrieDialog *m_dlg = nullptr;
};

QTEST_MAIN(TestTrigForm)
#include "tst_trigform.moc"
