// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the right-triangle trigonometry window: texts, open boxes, check, drawing, resizing, the worked solution
// with its marks, the wanted form of typed values, keys and tooltips. On a 1366 × 768 screen, which has room for the
// designed size.
#include "dreiecksaufgabe.h"
#include "loesungswegfenster.h"
#include "testsupport.h"
#include "trigonometriedialog.h"
#include "virtuellerbildschirm.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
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
        // Computed from the given values: a = 4,29 cm and α = 28,3° give b = 4,29 : tan 28,3° = 7,97 cm and
        // c = 4,29 : sin 28,3° = 9,05 cm; b = 7,96 cm and c = 9,04 cm give a = √(9,04² − 7,96²) = 4,28 cm.
        const QString rb2 = "7,97 cm", rc2 = "9,05 cm", ra2 = "4,28 cm";
        QTest::newRow("ab") << 0 << "ab" << QStringList{a + ra, b + rb, c, u, v} << QStringList{n, n, rc, ru, rv};
        QTest::newRow("ac") << 1 << "ac" << QStringList{a + ra, b, c + rc, u, v} << QStringList{n, rb, n, ru, rv};
        QTest::newRow("au") << 2 << "au" << QStringList{a + ra, b, c, u + ru, v} << QStringList{n, rb2, rc2, n, rv};
        QTest::newRow("av") << 3 << "av" << QStringList{a + ra, b, c, u, v + rv} << QStringList{n, rb2, rc2, ru, n};
        QTest::newRow("bc") << 4 << "bc" << QStringList{a, b + rb, c + rc, u, v} << QStringList{ra2, n, n, ru, rv};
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
        QTest::newRow("smaller") << QSize(560, 380);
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
        QCOMPARE(label("Label6")->text(), QStringLiteral("4,28 cm"));
        QCOMPARE(hiddenBoxes(), QStringLiteral("bc"));
        QVERIFY(isBlack(84, 318));
        button("BitBtn2")->click();
    }

    // The shown results come from the given values as a pupil computes them, not from the drawing's pixel-rounded B.
    void resultsFromGivenValues_data()
    {
        QTest::addColumn<std::vector<std::int32_t>>("script");
        QTest::addColumn<QStringList>("results");
        const QString n;
        // a = 3,24 cm, c = 7,63 cm: α = arcsin(3,24 : 7,63) = 25,1° (the drawing: 24,7°), b = 6,91 cm (6,93).
        QTest::newRow("a and c") << std::vector<std::int32_t>{1, 0, 10, 4, 0}
                                 << QStringList{n, "6,91 cm", n, "25,1 °", "64,9 °"};
        // b = 10,35 cm, α = 35°: a = 10,35 · tan 35° = 7,25 cm (the drawing: 7,24), c = 10,35 : cos 35° = 12,64 cm.
        QTest::newRow("b and alpha") << std::vector<std::int32_t>{5, 0, 0, 2, 1}
                                     << QStringList{"7,25 cm", n, "12,64 cm", n, "55 °"};
    }
    void resultsFromGivenValues()
    {
        QFETCH(std::vector<std::int32_t>, script);
        QFETCH(QStringList, results);
        open();
        newTask(script);
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(texts(resultNames), results);
    }

    // For every choice of the given quantities: the worked solution waits for the check, then shows its steps; its
    // answer typed into the boxes is what the window shows as right, with no form hint; the drawing marks the right
    // angle and the given sides until the next task.
    void loesungsweg_data()
    {
        QTest::addColumn<int>("draw");
        for (int w = 0; w < 9; ++w)
            QTest::newRow(qPrintable(dreieck::auswahl(w))) << w;
    }
    void loesungsweg()
    {
        QFETCH(int, draw);
        open();
        newTask(draws(draw, fixedTriangle));
        QPushButton *weg = button("Loesungsweg");
        QVERIFY(weg->isEnabled() == false);
        QVERIFY(!anyColour(image()->image().rect(), tk::clBlue));
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QVERIFY(weg->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        LoesungswegFenster *fenster = m_dlg->loesungsweg()->fenster();
        QTRY_VERIFY(fenster->isVisible()); // an accelerator clicks its button after a short press
        // Beside the window, covering neither the answer boxes nor the drawing, and on the screen.
        QVERIFY(!fenster->frameGeometry().intersects(m_dlg->frameGeometry()));
        QVERIFY(m_dlg->screen()->availableGeometry().contains(fenster->frameGeometry()));
        QVERIFY(m_dlg->screen()->availableGeometry().contains(m_dlg->frameGeometry()));
        const Loesungsweg &l = fenster->weg();
        QCOMPARE(l.schritte.size(), 5);
        QCOMPARE(l.eingaben.size(), 3);
        QVERIFY(kind<QLabel>(fenster, "LoesungswegSchritte")->text().contains(QStringLiteral("2. ")));
        QVERIFY(kind<QLabel>(fenster, "LoesungswegAntwort")->text().contains(l.antwort));
        QVERIFY(fenster->text().contains(QRegularExpression("Sinus|Kosinus|Tangens")));

        // The marks: the right angle at C (284, 138), a square with its corner 18 pixels into the triangle; each
        // given side in blue, the others black.
        QVERIFY(m_dlg->markiert());
        QVERIFY(anyColour(QRect(280, 160, 6, 6), tk::clBlue));
        const QPoint a(84, 318), c(284, 138), b(381, 246);
        const QPoint mitten[3] = {(c + b) / 2, (a + c) / 2, (a + b) / 2};
        for (int i = 0; i < 3; ++i) {
            const bool gegeben = m_dlg->aufgabe().istGegeben(i);
            QCOMPARE(anyColour(QRect(mitten[i] - QPoint(1, 1), QSize(3, 3)), tk::clBlue), gegeben);
        }

        // The answer, typed box by box as the solution names them, then Enter: shown as right, no hint.
        const char *const feldnamen[5] = {"a", "b", "c", "α", "β"};
        for (const Loesungsweg::Eingabe &e : l.eingaben) {
            const int i = int(std::find(std::begin(feldnamen), std::end(feldnamen), e.feld) - std::begin(feldnamen));
            QVERIFY(i < 5);
            QLineEdit *box = kind<QLineEdit>(m_dlg, editNames[i]);
            QVERIFY(box->isVisible());
            testsupport::typeInto(box, e.text);
            QVERIFY(label(resultNames[i])->text().startsWith(e.text + " "));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(label("Formhinweis")->text(), QString());
        QVERIFY(weg->isEnabled());

        // A new task: the solution closes, the button waits, the marks are gone.
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QVERIFY(!fenster->isVisible());
        QVERIFY(!weg->isEnabled());
        QVERIFY(!m_dlg->markiert());
        QVERIFY(!anyColour(image()->image().rect(), tk::clBlue));
    }

    // A typed value that is right as the window rounds, in another form, gets the wanted form on a second line.
    void formHints_data()
    {
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("hint");
        const QString form = QStringLiteral("Richtig gerechnet – schreibe %1 statt %2.");
        QTest::newRow("decimal point") << "6.91" << "25,1" << "b: " + form.arg("6,91", "6.91");
        QTest::newRow("plus and blank") << " +6,91" << "25,1" << "b: " + form.arg("6,91", " +6,91");
        QTest::newRow("more decimals") << "6,9079" << "25,13" << "b: " + form.arg("6,91", "6,9079") + "\nα: "
                                                                     + form.arg("25,1", "25,13");
        QTest::newRow("unit") << "6,91 cm" << "25,1°" << "b: " + form.arg("6,91", "6,91 cm") + "\nα: "
                                                            + form.arg("25,1", "25,1°");
        QTest::newRow("wanted form") << "6,91" << "25,1" << QString();
        QTest::newRow("wrong values") << "6,93" << "24,7" << QString();
        QTest::newRow("rounds elsewhere") << "6,905" << "25,05" << QString();
    }
    void formHints()
    {
        QFETCH(QString, b);
        QFETCH(QString, alpha);
        QFETCH(QString, hint);
        open();
        newTask({1, 0, 10, 4, 0}); // a = 3,24 cm and c = 7,63 cm given: b = 6,91 cm, α = 25,1°, β = 64,9°
        testsupport::typeInto(kind<QLineEdit>(m_dlg, "Edit2"), b);
        testsupport::typeInto(kind<QLineEdit>(m_dlg, "Edit4"), alpha);
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(label("Formhinweis")->text(), hint);
        // The results stay as they are, and the hint line lies below the rows, inside the panel, wholly readable.
        QCOMPARE(label("Label7")->text(), QStringLiteral("6,91 cm"));
        const QWidget *hinweis = label("Formhinweis");
        QVERIFY(hinweis->geometry().top() > kind(m_dlg, "Edit5")->geometry().bottom());
        QVERIFY(QRect(QPoint(), kind(m_dlg, "Panel2")->size()).contains(hinweis->geometry()));
        QVERIFY(hinweis->heightForWidth(hinweis->width()) <= hinweis->height());
        // A new task takes the hint away.
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QCOMPARE(label("Formhinweis")->text(), QString());
    }

    // Enter checks, "&Neu" puts the focus into the first open box, Esc closes; every button and box says what it wants.
    void keysAndTooltips()
    {
        open();
        newTask(draws(0, fixedTriangle)); // a and b given: the first open box is c's
        QCOMPARE(QApplication::focusWidget(), kind<QWidget>(m_dlg, "Edit3"));
        QTest::keyClicks(QApplication::focusWidget(), "9,04");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(label("Label8")->text(), QStringLiteral("9,04 cm"));
        QVERIFY(button("Loesungsweg")->isEnabled());
        newTask(draws(7, fixedTriangle)); // c and α given: the first open box is a's
        QCOMPARE(QApplication::focusWidget(), kind<QWidget>(m_dlg, "Edit1"));

        QStringList letters;
        for (const QAbstractButton *b : m_dlg->findChildren<QAbstractButton *>()) {
            if (b->window() != m_dlg)
                continue; // the worked solution's own window
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            const int amp = b->text().indexOf('&');
            if (amp >= 0)
                letters << b->text().mid(amp + 1, 1).toLower();
        }
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
        QVERIFY(letters.contains("w"));
        for (const char *e : editNames)
            QVERIFY(kind<QLineEdit>(m_dlg, e)->toolTip().contains(QStringLiteral("Dezimalkomma")));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_dlg->isVisible());
    }

    // Where the screen has room the window keeps its designed size and lies wholly on the screen; the new button
    // covers nothing.
    void designSizeOnALargeScreen()
    {
        open();
        QCOMPARE(m_dlg->size(), QSize(834, 558));
        QVERIFY(m_dlg->screen()->availableGeometry().contains(m_dlg->frameGeometry()));
        const QRect weg = button("Loesungsweg")->geometry();
        QVERIFY(QRect(QPoint(), kind(m_dlg, "Panel1")->size()).contains(weg));
        for (const char *other : {"Button1", "Button2", "BitBtn2"})
            QVERIFY(!weg.intersects(button(other)->geometry()));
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

    bool anyColour(const QRect &r, const QColor &colour) const
    {
        const QRect area = r.intersected(image()->image().rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (testsupport::pixelAt(image(), x, y) == colour)
                    return true;
        return false;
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

MURVANTEL_TEST_AUF_BILDSCHIRM(TestTrigForm, 1366, 768)
#include "tst_trigform.moc"
