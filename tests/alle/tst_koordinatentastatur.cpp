// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate task without a mouse: Tab reaches the picture, whose focus frame and cursor show over the drawing
// (never in it); the arrows move the cursor from grid point to grid point, in halves at "schwer"; Enter or Space
// takes the point with the same verdict, the same mark in the drawing and the same report as a mouse click there.
#include "koordinatenfenster.h"
#include "koordinatenzeiger.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

using testsupport::kind;

namespace {

QWidget *fokus()
{
    return QApplication::focusWidget();
}

void druecke(Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *ziel = fokus() ? fokus() : QApplication::activeWindow();
    QVERIFY(ziel);
    QTest::keyClick(ziel, taste, mods);
}

// "3", "-1,5": a box's value in halves of a unit.
int halbeAus(const QString &text)
{
    return qRound(QString(text).replace(u',', u'.').replace(QChar(0x2212), u'-').toDouble() * 2);
}

// Pixels of the cursor's blue (smoothed edges too) in a picture of the window.
int blauePixel(const QImage &bild, const QRect &flaeche)
{
    int n = 0;
    const QRect r = flaeche.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (const QRgb c = bild.pixel(x, y); qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 140)
                ++n;
    return n;
}

} // namespace

class TestKoordinatenTastatur : public QObject
{
    Q_OBJECT
private slots:
    void wieEinKlick_data();
    void wieEinKlick();
    void zeigerSitztAufDemBildInJederGroesse();
    void nichtInDerZeichnung();
};

void TestKoordinatenTastatur::wieEinKlick_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<std::vector<std::int32_t>>("zuege");
    QTest::addColumn<QPoint>("daneben");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<QString>("zeigerbei");
    const auto mittel = static_cast<int>(Schwierigkeit::Mittel);
    const auto schwer = static_cast<int>(Schwierigkeit::Schwer);
    const auto leicht = static_cast<int>(Schwierigkeit::Leicht);
    QTest::newRow("P(2 | -3)") << mittel << std::vector<std::int32_t>{12, 7} << QPoint() << true
                               << QStringLiteral("(2 | \u22123)");
    QTest::newRow("P(-10 | 10), a corner") << mittel << std::vector<std::int32_t>{0, 20} << QPoint() << true
                                           << QStringLiteral("(\u221210 | 10)");
    QTest::newRow("P(0 | 0)") << mittel << std::vector<std::int32_t>{10, 10} << QPoint() << true
                              << QStringLiteral("(0 | 0)");
    QTest::newRow("one to the right of P(2 | -3)") << mittel << std::vector<std::int32_t>{12, 7} << QPoint(2, 0)
                                                   << false << QStringLiteral("(3 | \u22123)");
    QTest::newRow("P(1,5 | -3), halves") << schwer << std::vector<std::int32_t>{23, 14} << QPoint() << true
                                         << QStringLiteral("(1,5 | \u22123)");
    QTest::newRow("P(-0,5 | 4,5), halves") << schwer << std::vector<std::int32_t>{19, 29} << QPoint() << true
                                           << QStringLiteral("(\u22120,5 | 4,5)");
    QTest::newRow("half below P(-0,5 | 4,5)") << schwer << std::vector<std::int32_t>{19, 29} << QPoint(0, -1)
                                              << false << QStringLiteral("(\u22120,5 | 4)");
    QTest::newRow("P(-4 | 5), leicht") << leicht << std::vector<std::int32_t>{1, 10} << QPoint() << true
                                       << QStringLiteral("(\u22124 | 5)");
}

// The pupil: Alt+K for a grid, Alt+P for a point, Tab to the picture, Home to the origin, arrows to the point, Enter.
// Then the same point clicked with the mouse on a fresh grid: the verdict, the mark and the report are the same.
void TestKoordinatenTastatur::wieEinKlick()
{
    QFETCH(int, stufe);
    QFETCH(std::vector<std::int32_t>, zuege);
    QFETCH(QPoint, daneben);
    QFETCH(bool, richtig);
    QFETCH(QString, zeigerbei);
    testsupport::Programm programm(3);
    programm.anwendung().setzeSchwierigkeit(static_cast<Schwierigkeit>(stufe));
    programm.waehle("Koordinatensystem1");
    auto *fenster = programm.fenster<KoordinatenFenster>("Koordinatensystem1");
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QSignalSpy berichte(&fenster->melder(), &Antwortmelder::beurteilt);
    auto *bild = fenster->findChild<tk::ImageControl *>(QStringLiteral("Bild"));
    // Twice: the first grid leaves the canvas's font at the tick labels' size, which the arrow heads of every later
    // grid are then written in; the mouse's grid below is such a later one.
    druecke(Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(bild->hasPicture());
    const QImage ersterGitter = bild->image().copy();
    druecke(Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(bild->image() != ersterGitter);
    {
        testsupport::ScriptedDraws draws(programm, zuege);
        druecke(Qt::Key_P, Qt::AltModifier);
        // A button pressed by its key clicks a moment later.
        QTRY_COMPARE(programm.zufall().uebrig(), 0u);
    }
    const QPoint ziel(halbeAus(kind<QLineEdit>(fenster, "Edit1")->text()) + daneben.x(),
                      halbeAus(kind<QLineEdit>(fenster, "Edit2")->text()) + daneben.y());

    auto *zeiger = kind<KoordinatenZeiger>(fenster, "Zeiger");
    QVERIFY(zeiger);
    for (int i = 0; i < 12 && fokus() != zeiger; ++i)
        druecke(Qt::Key_Tab);
    QCOMPARE(fokus(), zeiger);
    druecke(Qt::Key_Home);
    QCOMPARE(zeiger->halbe(), QPoint(0, 0));
    // Whole units step by two halves; only a point in halves lets the arrows take half steps.
    const int schritt = stufe == static_cast<int>(Schwierigkeit::Schwer) ? 1 : 2;
    for (int i = 0; i < std::abs(ziel.x()) / schritt; ++i)
        druecke(ziel.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < std::abs(ziel.y()) / schritt; ++i)
        druecke(ziel.y() > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(zeiger->halbe(), ziel);
    QCOMPARE(zeiger->accessibleName(), QStringLiteral("Koordinatensystem, Zeiger bei ") + zeigerbei);
    const QImage vorher = bild->image().copy();
    druecke(Qt::Key_Return);
    QCOMPARE(berichte.size(), 1);
    QCOMPARE(berichte.at(0).at(0).value<Antwort>().richtig, richtig);
    const QString urteilTaste = kind<QLabel>(fenster, "Label2")->text();
    if (richtig)
        QCOMPARE(urteilTaste, QStringLiteral("Das Ergebnis ist richtig"));
    else
        QVERIFY(urteilTaste != QStringLiteral("Das Ergebnis ist richtig"));
    const QImage mitTaste = bild->image().copy();
    QVERIFY(mitTaste != vorher);
    const QPoint klickTaste = fenster->letzterKlick();

    // The same point with the mouse, at the middle of the cursor's pixel as the picture shows it.
    druecke(Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(bild->image(), vorher);
    const QPoint pixel = zeiger->pixel();
    const QPointF mitte = bild->fromBitmap(QRectF(pixel, QSizeF(1, 1))).center();
    const QPoint dort = bild->mapTo(fenster, QPoint(int(std::floor(mitte.x())), int(std::floor(mitte.y()))));
    QCOMPARE(bild->toBitmap(bild->mapFrom(fenster, dort)), pixel);
    QTest::mouseClick(fenster, Qt::LeftButton, Qt::NoModifier, dort);
    QCOMPARE(berichte.size(), 2);
    QCOMPARE(berichte.at(1).at(0).value<Antwort>().richtig, richtig);
    QCOMPARE(kind<QLabel>(fenster, "Label2")->text(), urteilTaste);
    QCOMPARE(fenster->letzterKlick(), klickTaste);
    QCOMPARE(bild->image(), mitTaste);

    // Space takes the point too.
    druecke(Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(bild->image(), vorher);
    zeiger->setFocus();
    druecke(Qt::Key_Space);
    QCOMPARE(berichte.size(), 3);
    QCOMPARE(bild->image(), mitTaste);
}

// Shown at the designed size and maximised: the cursor's blue is round the point where the picture shows it, and the
// focus frame goes when the focus leaves the picture.
void TestKoordinatenTastatur::zeigerSitztAufDemBildInJederGroesse()
{
    testsupport::Programm programm(3);
    programm.waehle("Koordinatensystem1");
    auto *fenster = programm.fenster<KoordinatenFenster>("Koordinatensystem1");
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    druecke(Qt::Key_K, Qt::AltModifier);
    auto *zeiger = kind<KoordinatenZeiger>(fenster, "Zeiger");
    QTRY_VERIFY(fenster->findChild<tk::ImageControl *>(QStringLiteral("Bild"))->hasPicture());
    auto *bild = fenster->findChild<tk::ImageControl *>(QStringLiteral("Bild"));
    for (const QSize groesse : {QSize(760, 509), QSize(1600, 1000)}) {
        fenster->setWindowState(Qt::WindowNoState);
        fenster->resize(groesse);
        QTRY_COMPARE(fenster->size(), groesse);
        QCOMPARE(zeiger->geometry(), bild->rect());
        zeiger->setFocus();
        QTRY_COMPARE(fokus(), zeiger);
        zeiger->setHalbe(QPoint(8, -6));
        const QImage shot = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.devicePixelRatio();
        const QRectF zelle = bild->fromBitmap(QRectF(zeiger->pixel(), QSizeF(1, 1)));
        const QPoint mitte = bild->mapTo(fenster, zelle.center().toPoint()) * dpr;
        const int r = qRound(12 * zelle.width() * dpr);
        QVERIFY2(blauePixel(shot, QRect(mitte - QPoint(r, r), mitte + QPoint(r, r))) > 20,
                 qPrintable(QStringLiteral("no cursor round (4 | -3) at %1 x %2").arg(groesse.width()).arg(groesse.height())));
        // Nowhere near the origin, where it is not.
        const QPoint ursprung = bild->mapTo(fenster, bild->fromBitmap(QRectF(200, 170, 1, 1)).center().toPoint()) * dpr;
        QCOMPARE(blauePixel(shot, QRect(ursprung - QPoint(r / 2, r / 2), ursprung + QPoint(r / 2, r / 2))), 0);
        // The focus frame: dashes along the grid's edge.
        const QRectF gitter = bild->fromBitmap(QRectF(42, 12, 317, 317));
        const int links = qRound(bild->mapTo(fenster, gitter.topLeft().toPoint()).x() * dpr);
        QVERIFY(blauePixel(shot, QRect(links - 3, qRound(bild->mapTo(fenster, gitter.center().toPoint()).y() * dpr) - 60,
                                       6, 120)) > 10);
        druecke(Qt::Key_Tab);
        QVERIFY(fokus() != zeiger);
        const QImage ohne = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(blauePixel(ohne, QRect(mitte - QPoint(r, r), mitte + QPoint(r, r))), 0);
    }
}

// The cursor and its frame never go into the drawing, which the clipboard and the history read.
void TestKoordinatenTastatur::nichtInDerZeichnung()
{
    testsupport::Programm programm(3);
    programm.waehle("Koordinatensystem1");
    auto *fenster = programm.fenster<KoordinatenFenster>("Koordinatensystem1");
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    druecke(Qt::Key_K, Qt::AltModifier);
    auto *bild = fenster->findChild<tk::ImageControl *>(QStringLiteral("Bild"));
    QTRY_VERIFY(bild->hasPicture());
    const QImage leer = bild->image().copy();
    auto *zeiger = kind<KoordinatenZeiger>(fenster, "Zeiger");
    zeiger->setFocus();
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down})
        druecke(k);
    QCOMPARE(zeiger->halbe(), QPoint(2, -2));
    fenster->grab();
    QCOMPARE(bild->image(), leer);
    // The edge of the grid holds it.
    for (int i = 0; i < 30; ++i)
        druecke(Qt::Key_Up);
    QCOMPARE(zeiger->halbe(), QPoint(2, 20));
}

QTEST_MAIN(TestKoordinatenTastatur)
#include "tst_koordinatentastatur.moc"
