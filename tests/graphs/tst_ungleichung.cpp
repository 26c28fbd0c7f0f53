// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the inequality dialog: the equation texts and their rows, the aqua fill confined to the grid square
// and bounded by the lines, the picture on the clipboard, the worked solution with its marks, and the keys.
#include "gerade.h"
#include "loesungswegfenster.h"
#include "testsupport.h"
#include "ungleichungsaufgabe.h"
#include "ungleichungsdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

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

QChar accelerator(const QString &caption)
{
    const int i = caption.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < caption.size() ? caption[i + 1].toLower() : QChar();
}

// An inequality as the boxes take it, "y>2/4*x+2": relation, slope and intercept as reals.
struct Relation {
    QChar zeichen;
    double m = 0, c = 0;
    // How far the pixel (x, y) lies on the relation's side of its line, in pixels square to it; negative on the other.
    double seite(double px, double py) const
    {
        const double x = (px - 170) / 30.0, y = (170 - py) / 30.0;
        const double d = (y - (m * x + c)) * 30.0 / std::sqrt(1 + m * m);
        return zeichen == QLatin1Char('<') ? -d : d;
    }
};

double zahl(const QString &text)
{
    const QStringList teile = text.split(QLatin1Char('/'));
    return teile.size() == 2 ? teile[0].toDouble() / teile[1].toDouble() : text.toDouble();
}

std::optional<Relation> relation(const QString &text)
{
    const auto m = QRegularExpression(QStringLiteral("^y([<>=])(-?\\d+(?:/\\d+)?)\\*x([+-]\\d+(?:/\\d+)?)$")).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString c = m.captured(3);
    return Relation{m.captured(1).at(0), zahl(m.captured(2)), (c.startsWith(QLatin1Char('-')) ? -1 : 1) * zahl(c.mid(1))};
}

} // namespace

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
    QLineEdit *box(int i) { return kind<QLineEdit>(m_dialog, qPrintable(QStringLiteral("Edit%1").arg(i + 1))); }
    QPushButton *solutionButton() { return button("Loesungsweg"); }
    LoesungswegFenster *solutionWindow() { return m_dialog->loesungsweg()->fenster(); }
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
        QCOMPARE(pixel(35, 290), tk::clBlue);     // the horizontal blue line is drawn over its grid line
        QCOMPARE(pixel(35, 260), tk::clRed);      // the next grid line
        QCOMPARE(pixel(170, 100), tk::clBlack);   // y axis
        QCOMPARE(pixel(170, 290), tk::clBlack);   // the axis stays over the line it crosses
        QCOMPARE(pixel(20, 20), tk::clRed);
        QCOMPARE(pixel(330, 330), tk::clWhite);
    }

    // The region right of the blue line between the purple line (y = −1) and the green one (y = 3) is open
    // towards the right edge of the grid: the fill stops at the grid square instead of running around the lines.
    void fillConfinedToGridAndBoundedByLines()
    {
        newTask({-5, -1}, {4, -1}, {-4, 3}, {-3, 3});
        // The start pixel (−0.25, 0): column 162.5 goes to the even 162.
        QCOMPARE(m_dialog->aufgabe().fuellpunkt(), QPoint(162, 170));
        QCOMPARE(pixel(305, 135), tk::clAqua);  // (4.5, 1.17)
        QCOMPARE(pixel(150, 155), tk::clAqua);  // (−0.67, 0.5), near the start pixel
        // Below the purple line; not at (4.5, −1.5), where the line's name "Purpur" now stands.
        QCOMPARE(pixel(305, 305), tk::clWhite); // below the purple line
        // Above the green line; not at (4.5, 3.5), where the line's name "Grün" now stands.
        QCOMPARE(pixel(305, 35), tk::clWhite);  // above the green line
        QCOMPARE(pixel(25, 135), tk::clWhite);  // left of the blue line
        QCOMPARE(pixel(330, 135), tk::clWhite); // right of the grid square
        const int inside = aquaPixels(rasterflaeche);
        QVERIFY(inside > 8000);
        QCOMPARE(aquaPixels(image()->image().rect()), inside);
    }

    void closedTriangleIsFilled()
    {
        // Purple y = −1 from (0, −1) to (4, −1), blue y = 2x − 1 to (2, 3), green from (2, 3) steeply down to (4, −5).
        newTask({0, -1}, {4, -1}, {2, 3}, {4, -5});
        QCOMPARE(m_dialog->aufgabe().fuellpunkt(), QPoint(245, 170)); // (2.5, 0)
        QCOMPARE(pixel(245, 175), tk::clAqua);  // (2.5, −0.17), below the start pixel
        QCOMPARE(pixel(185, 155), tk::clWhite); // (0.5, 0.5): above the blue line
        QCOMPARE(pixel(265, 175), tk::clWhite); // (3.17, −0.17): right of the green line
        const int filled = aquaPixels(image()->image().rect());
        QVERIFY(filled > 4300);  // the triangle (0, −1), (2, 3), (3, −1) is 6 units² of 900 pixels
        QVERIFY(filled < 5600);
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

    // A horizontal line on the x axis would lie under it, unseen: the task draws its second point's y again.
    void noLineOnTheXAxis()
    {
        ScriptedDraws draws(*m_programm, {-5 + 5, 0 + 5, 4 + 5, 0 + 5, /*again*/ 2 + 5, 1 + 5, 1 + 5, 0 + 5, 0 + 5});
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
        QCOMPARE(m_dialog->aufgabe().q1, QPoint(4, 2));
        QCOMPARE(cell(0, 1), QStringLiteral("y(x)=2/9*x+10/9"));
    }

    // Enter in an answer box checks, Esc closes, "&Neu" puts the focus into the first box; every control says what it
    // does, and no two share an accelerator.
    void keysAndTooltips()
    {
        newTask({1, 0}, {4, 1}, {0, 2}, {-2, 0});
        QCOMPARE(QApplication::focusWidget(), box(0));
        QHash<QChar, QString> taken;
        for (QAbstractButton *b : m_dialog->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(m_dialog))
                continue;
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            const QChar letter = accelerator(b->text());
            if (letter.isNull())
                continue;
            QVERIFY2(!taken.contains(letter), qPrintable(b->text() + QStringLiteral(" and ") + taken.value(letter)));
            taken.insert(letter, b->text());
        }
        QCOMPARE(taken.size(), 4); // Kopieren, Prüfen, Neu, Lösungsweg
        for (int i = 0; i < 3; ++i)
            QVERIFY(box(i)->toolTip().contains(QStringLiteral("y<1/3*x-1/3")));

        testsupport::typeInto(box(2), QStringLiteral("y<1*x+2"));
        QVERIFY(!grid()->isVisible());
        QTest::keyClick(box(2), Qt::Key_Return);
        QVERIFY(grid()->isVisible());
        QVERIFY(solutionButton()->isEnabled());

        QTest::mouseClick(box(2), Qt::LeftButton);
        newTask({-5, -1}, {4, -1}, {-4, 3}, {-3, 3});
        QCOMPARE(QApplication::focusWidget(), box(0));
        QVERIFY(!solutionButton()->isEnabled());

        QTest::keyClick(box(1), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
    }

    void solution_data()
    {
        QTest::addColumn<QList<QPoint>>("task");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("firstStep");
        QTest::newRow("test point beside the start")
            << QList<QPoint>{{1, 0}, {4, 1}, {0, 2}, {-2, 0}} << QStringList{"y>1/3*x-1/3", "y>-2*x+2", "y<1*x+2"}
            << QStringLiteral("Prüfpunkt T(2\u00A0¦\u00A01) liegt im türkisen Gebiet. Für jede Gerade: Steigung m und "
                              "Achsenabschnitt c bestimmen, dann T einsetzen – auf der Seite von T liegt das Gebiet.");
        QTest::newRow("unreduced fractions")
            << QList<QPoint>{{-2, 1}, {2, 3}, {3, -1}, {-1, -4}} << QStringList{"y<2/4*x+2", "y>-2/5*x+1/5", "y>3/4*x-13/4"}
            << QStringLiteral("Prüfpunkt T(1\u00A0¦\u00A01) liegt im türkisen Gebiet. Für jede Gerade: Steigung m und "
                              "Achsenabschnitt c bestimmen, dann T einsetzen – auf der Seite von T liegt das Gebiet.");
        QTest::newRow("nothing filled")
            << QList<QPoint>{{0, 0}, {2, 2}, {1, 1}, {-3, 4}} << QStringList{"y=1*x-0", "y=1*x-0", "y=-3/4*x+7/4"}
            << QStringLiteral("Diesmal ist kein Gebiet gefärbt: die Färbung beginnt auf einer der Geraden. Zu jeder "
                              "Geraden gehört dann ihre Gleichung.");
    }
    // Usable once the table has been shown, the worked solution gives each line's inequality in the table's own
    // notation; typed into the boxes they are exactly "y", the relation and the right-hand side the table shows.
    void solution()
    {
        QFETCH(QList<QPoint>, task);
        QFETCH(QStringList, answers);
        newTask(task[0], task[1], task[2], task[3]);
        QVERIFY(!solutionButton()->isEnabled());
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QVERIFY(solutionButton()->isEnabled());
        QTest::mouseClick(solutionButton(), Qt::LeftButton);
        QVERIFY(solutionWindow()->isVisible());
        const Loesungsweg &weg = solutionWindow()->weg();
        QTEST(weg.schritte.value(0), "firstStep");
        QVERIFY(solutionWindow()->text().contains(QStringLiteral("m = Δy/Δx")));
        QCOMPARE(weg.eingaben.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(weg.eingaben[i].text, answers[i]);
            testsupport::typeInto(box(i), weg.eingaben[i].text);
        }
        QTest::keyClick(box(2), Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(box(i)->text().mid(2), cell(i, 1).mid(5));
            QCOMPARE(box(i)->text().left(1), QStringLiteral("y"));
        }
        // The next task closes it and waits for the next check.
        newTask({-5, -1}, {4, -1}, {-4, 3}, {-3, 3});
        QVERIFY(!solutionWindow()->isVisible());
        QVERIFY(!solutionButton()->isEnabled());
    }

    // The two grid points of every line are ringed and the test point filled, in orange, which the drawing uses
    // nowhere else; the next task's drawing has none.
    void solutionMarks()
    {
        newTask({1, 0}, {4, 1}, {0, 2}, {-2, 0});
        const QImage &img = image()->image();
        QCOMPARE(orangePixels(img, img.rect()), 0);
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QTest::mouseClick(solutionButton(), Qt::LeftButton);
        for (const QPoint p : {QPoint(1, 0), QPoint(4, 1), QPoint(0, 2), QPoint(-2, 0)})
            QVERIFY2(orangePixels(img, {30 * p.x() + 170 - 8, 170 - 30 * p.y() - 8, 17, 17}) > 15,
                     qPrintable(QStringLiteral("(%1 ¦ %2)").arg(p.x()).arg(p.y())));
        QVERIFY(orange(img.pixel(230, 140))); // T(2 ¦ 1), filled
        QCOMPARE(orangePixels(img, {20, 20, 60, 60}), 0);
        newTask({-5, -1}, {4, -1}, {-4, 3}, {-3, 3});
        QCOMPARE(orangePixels(img, img.rect()), 0);
    }

    // Over many random tasks the drawn region is the worked solution's: every aqua pixel lies on the side of each
    // line that its inequality names, every pixel clear of the lines on those sides is aqua, and so is the test
    // point; where nothing is filled, the solution says so.
    void regionIsTheSolutions()
    {
        Programm seeded(20261215);
        auto *dialog = seeded.zeige<UngleichungsDialog>("Ungleichungen1");
        QVERIFY(dialog);
        auto *bild = kind<tk::ImageControl>(dialog, "Image1");
        // The white boxes of the axes' "1" labels.
        const QRegion schriften = QRegion(194, 172, 18, 24) + QRegion(154, 130, 16, 24);
        int filled = 0;
        for (int n = 0; n < 80; ++n) {
            QTest::mouseClick(kind<QPushButton>(dialog, "Button1"), Qt::LeftButton);
            const QImage &img = bild->image();
            const UngleichungsAufgabe &a = dialog->aufgabe();
            const bool gefaerbt = dialog->gefaerbt();
            QVERIFY(!gefaerbt || !a.startAufGerade());
            bool aqua = false;
            for (int y = 20; y <= 320 && !aqua; ++y)
                for (int x = 20; x <= 320 && !aqua; ++x)
                    aqua = QColor(img.pixel(x, y)) == tk::clAqua;
            QCOMPARE(aqua, gefaerbt);
            const Loesungsweg weg = a.loesungsweg(gefaerbt);
            if (!gefaerbt) {
                QVERIFY(weg.schritte.value(0).startsWith(QStringLiteral("Diesmal ist kein Gebiet gefärbt")));
                continue;
            }
            ++filled;
            std::array<Relation, 3> r;
            for (int i = 0; i < 3; ++i) {
                const auto gelesen = relation(weg.eingaben.value(i).text);
                QVERIFY2(gelesen, qPrintable(weg.antwort));
                r[std::size_t(i)] = *gelesen;
            }
            for (int y = 21; y < 320; ++y)
                for (int x = 21; x < 320; ++x) {
                    const QColor c(img.pixel(x, y));
                    double naechste = 1e9;
                    for (const Relation &rel : r)
                        naechste = std::min(naechste, rel.seite(x, y));
                    if (c == tk::clAqua)
                        QVERIFY2(naechste > -1.5, qPrintable(QStringLiteral("aqua at (%1, %2) in %3").arg(x).arg(y).arg(weg.antwort)));
                    else if (c == tk::clWhite && naechste > 1.5 && !schriften.contains(QPoint(x, y)))
                        QFAIL(qPrintable(QStringLiteral("white at (%1, %2) in %3").arg(x).arg(y).arg(weg.antwort)));
                }
            const auto t = a.pruefpunkt();
            QVERIFY(t);
            const QPoint tp(qRound(30 * t->x.alsDouble() + 170), qRound(170 - 30 * t->y.alsDouble()));
            // Six pixels clear of every line, unless the region is too thin for any such point and the test point is
            // where the fill starts.
            const int rand = *t == a.fuellstart() ? 0 : 3;
            for (int dy = -rand; dy <= rand; ++dy)
                for (int dx = -rand; dx <= rand; ++dx) {
                    const QColor c(img.pixel(tp + QPoint(dx, dy)));
                    QVERIFY2(c == tk::clAqua || c == tk::clRed || c == tk::clBlack,
                             qPrintable(weg.antwort + QStringLiteral(" T at (%1, %2) ").arg(tp.x()).arg(tp.y()) + c.name()));
                }
        }
        qInfo("%d of 80 tasks with a filled region", filled);
        QVERIFY(filled > 65);
    }
};

QTEST_MAIN(TestUngleichung)
#include "tst_ungleichung.moc"
