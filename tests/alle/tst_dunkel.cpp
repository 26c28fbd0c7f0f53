// SPDX-License-Identifier: GPL-3.0-or-later
// Every window under a dark colour scheme: each label's text, and each value in an answer box, stands out from what is
// behind it on the rendered window by at least 4.5 : 1, and the drawings keep their white paper.
#include "auswertungsdialog.h"
#include "dunkel.h"
#include "hilfefenster.h"
#include "verlaufsfenster.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <map>

using testsupport::kind;

namespace {

// Relative luminance of a colour as the web's contrast rules define it.
double leuchtdichte(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

double kontrast(QRgb a, QRgb b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QWidget *oeffne(testsupport::Programm &programm, const QByteArray &eintrag)
{
    programm.waehle(eintrag.constData());
    QWidget *fenster = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("Main") && !w->inherits("LoesungswegFenster"))
            fenster = w;
    return fenster;
}

QPushButton *knopfMit(QWidget *fenster, const QString &text)
{
    for (QPushButton *b : fenster->findChildren<QPushButton *>())
        if (b->isVisibleTo(fenster) && b->isEnabled() && b->text() == text)
            return b;
    return nullptr;
}

struct Messung {
    double kontrast = 0;
    QRgb grund = 0, schrift = 0;
    int pixel = 0;
};

// The contrast of a label's text on the window's picture: the commonest colour of the label's area is what the text
// stands on, the pixel furthest from it is the text's own colour (the middle of a stroke, not its smoothed edge).
// Parts that another control covers are left out. `innen` is the part of the label (or box) that is measured.
Messung miss(const QImage &bild, QWidget *fenster, QWidget *label, const QRect &innen)
{
    const qreal dpr = bild.devicePixelRatio();
    const QRect flaeche(label->mapTo(fenster, innen.topLeft()), innen.size());
    QRegion frei(flaeche);
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w == label || !w->isVisibleTo(fenster) || w->isAncestorOf(label) || label->isAncestorOf(w))
            continue;
        const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
        if (r.intersects(flaeche) && !r.contains(flaeche))
            frei -= r;
    }
    std::map<QRgb, int> haeufigkeit;
    Messung m;
    for (const QRect &r : frei)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                ++haeufigkeit[bild.pixel(int(x * dpr), int(y * dpr)) & 0xffffff];
                ++m.pixel;
            }
    if (haeufigkeit.empty())
        return m;
    m.grund = std::max_element(haeufigkeit.begin(), haeufigkeit.end(),
                               [](const auto &a, const auto &b) { return a.second < b.second; })
                  ->first;
    for (const auto &[farbe, anzahl] : haeufigkeit) {
        const double k = kontrast(farbe, m.grund);
        if (k > m.kontrast) {
            m.kontrast = k;
            m.schrift = farbe;
        }
    }
    return m;
}

QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// One line of the failure message for a text measured too pale.
QString zuBlassBefund(const QString &name, const QString &text, const Messung &m)
{
    return QStringLiteral("%1 \"%2\": text %3 on %4, contrast %5")
        .arg(name, text, hex(m.schrift), hex(m.grund))
        .arg(m.kontrast, 0, 'f', 2);
}

} // namespace

class TestDunkel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eintraege_data();
    void schriftHebtSichAb_data() { eintraege_data(); }
    void schriftHebtSichAb();
    void nebenfenster_data();
    void nebenfenster();
    void zeichnungenAufWeissemPapier_data() { eintraege_data(); }
    void zeichnungenAufWeissemPapier();
    void eingabenHebenSichAb_data() { eintraege_data(); }
    void eingabenHebenSichAb();

private:
    // Opens the window of a menu entry with a first task and, where it has one, a first verdict, so that every label
    // that a pupil meets carries text.
    QWidget *mitAufgabe(testsupport::Programm &programm, const QByteArray &eintrag);
    // Presses the window's check.
    static void pruefe(QWidget *fenster);
};

void TestDunkel::initTestCase()
{
    // The program is set up first (its start sets the fonts); the dark scheme comes over it as a desktop would give it.
    testsupport::Programm programm(1);
    dunkel::anwenden();
}

void TestDunkel::eintraege_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    for (const char *e : {"Koordinatensystem1", "ProportiohnaleFunktionen1", "Funktionen1", "Geraden1",
                          "SchnittpunktvonGeraden1", "Ungleichungen1", "QuadratischeGleichung2", "Normalparabel",
                          "AllgemeineParabeln", "Potenzfunktionen1", "Normalparabeln1", "MenuItem6",
                          "QuadratischeGleichung3", "Potenzfunktionen3", "Exponentialfunktionen1", "MenuItem5",
                          "Geradengleichung1", "Gleichsetzungsverfahren1", "Additionsverfahren1",
                          "Einsetzungsverfahren1", "MenuItem1", "MenuItem2", "Schnittpunktberechnung2",
                          "Produktzerlegung2", "BiquadratischeGleichung2", "Bruchgleichung2", "Wurzelgleichung2",
                          "Ungleichung2", "Polynomdivision2", "Exponentialfunktion2"})
        QTest::newRow(e) << QByteArray(e);
}

QWidget *TestDunkel::mitAufgabe(testsupport::Programm &programm, const QByteArray &eintrag)
{
    QWidget *fenster = oeffne(programm, eintrag);
    if (!fenster)
        return nullptr;
    QTest::qWait(20);
    if (QPushButton *neu = knopfMit(fenster, QStringLiteral("&Neu")))
        neu->click();
    // The coordinate window: an empty grid, then a point to click.
    for (const QString &text : {QStringLiteral("Neues &Koordinatensystem"), QStringLiteral("Neuer &Punkt ")})
        if (QPushButton *b = knopfMit(fenster, text))
            b->click();
    // A first check gives the verdict line its text.
    pruefe(fenster);
    return fenster;
}

void TestDunkel::pruefe(QWidget *fenster)
{
    for (QPushButton *b : fenster->findChildren<QPushButton *>())
        if (b->isVisibleTo(fenster) && b->isEnabled()
            && (b->text() == QStringLiteral("&Prüfen") || b->text() == QStringLiteral("&Berechnung")))
            b->click();
    QTest::qWait(20);
}

namespace {

// Returns how many labels were measured.
int pruefeLabels(QWidget *fenster, QStringList &zuBlass)
{
    const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int gemessen = 0;
    for (QLabel *label : fenster->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(fenster) || label->text().trimmed().isEmpty() || label->width() < 4
            || label->height() < 4)
            continue;
        const Messung m = miss(bild, fenster, label, label->contentsRect());
        if (m.pixel == 0)
            continue;
        ++gemessen;
        if (m.kontrast < 4.5)
            zuBlass << zuBlassBefund(label->objectName(), label->text().left(40), m);
    }
    return gemessen;
}

} // namespace

void TestDunkel::schriftHebtSichAb()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(7);
    QWidget *fenster = mitAufgabe(programm, eintrag);
    QVERIFY(fenster);
    QStringList zuBlass;
    QVERIFY(pruefeLabels(fenster, zuBlass) > 0);
    QVERIFY2(zuBlass.isEmpty(), qPrintable(zuBlass.join(u"; ")));
}

void TestDunkel::nebenfenster_data()
{
    QTest::addColumn<QString>("fenster");
    for (const char *f : {"Main", "Auswertung", "Verlauf", "Hilfe"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

// The main window with its start page, the evaluation, the history and the help.
void TestDunkel::nebenfenster()
{
    QFETCH(QString, fenster);
    testsupport::Programm programm(7);
    Anwendung &a = programm.anwendung();
    programm.hauptfenster().show();
    QWidget *w = &programm.hauptfenster();
    if (fenster == QLatin1String("Auswertung")) {
        a.auswertung().anzeigen();
        w = &a.auswertung();
    } else if (fenster == QLatin1String("Verlauf")) {
        a.verlaufsfenster().anzeigen();
        w = &a.verlaufsfenster();
    } else if (fenster == QLatin1String("Hilfe")) {
        a.hilfe().zeigen(&programm.hauptfenster(), QStringLiteral("koordinatensystem.html"));
        w = &a.hilfe();
    }
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QStringList zuBlass;
    pruefeLabels(w, zuBlass);
    QVERIFY2(zuBlass.isEmpty(), qPrintable(zuBlass.join(u"; ")));
}

void TestDunkel::zeichnungenAufWeissemPapier()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(7);
    QWidget *fenster = mitAufgabe(programm, eintrag);
    QVERIFY(fenster);
    const auto bilder = fenster->findChildren<tk::ImageControl *>();
    int gezeigt = 0;
    for (tk::ImageControl *b : bilder) {
        if (!b->isVisibleTo(fenster) || !b->hasPicture())
            continue;
        ++gezeigt;
        // The drawing's own corner, as shown, and the commonest colour of the shown drawing: its paper.
        const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRectF ecke = b->fromBitmap(QRectF(1, 1, 1, 1));
        const qreal dpr = shot.devicePixelRatio();
        QCOMPARE(QColor(shot.pixel(int(ecke.center().x() * dpr), int(ecke.center().y() * dpr))),
                 QColor(Qt::white));
        const QRectF ganz = b->fromBitmap(QRectF(QPointF(0, 0), QSizeF(b->image().size())));
        std::map<QRgb, int> haeufigkeit;
        const QRect r = ganz.toAlignedRect().intersected(b->rect());
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                ++haeufigkeit[shot.pixel(int(x * dpr), int(y * dpr)) & 0xffffff];
        const auto papier = std::max_element(haeufigkeit.begin(), haeufigkeit.end(),
                                             [](const auto &a, const auto &c) { return a.second < c.second; });
        QCOMPARE(hex(papier->first), QStringLiteral("#ffffff"));
    }
    if (gezeigt == 0)
        QSKIP("this window shows no drawing");
}

// The typed and the given values in the answer boxes stand out from the boxes by at least 4.5 : 1, the boxes that a
// worked solution marks as given too.
void TestDunkel::eingabenHebenSichAb()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(7);
    QWidget *fenster = mitAufgabe(programm, eintrag);
    QVERIFY(fenster);
    // Every box holds a value, a wrong answer is judged, and the worked solution is open where there is one.
    for (QLineEdit *e : fenster->findChildren<QLineEdit *>())
        if (e->isVisibleTo(fenster) && e->isEnabled() && !e->isReadOnly() && e->text().isEmpty())
            e->setText(QStringLiteral("7"));
    pruefe(fenster);
    if (auto *weg = fenster->findChild<QPushButton *>(QStringLiteral("Loesungsweg"));
        weg && weg->isVisibleTo(fenster) && weg->isEnabled())
        weg->click();
    QTest::qWait(20);
    QStringList zuBlass;
    int gemessen = 0;
    for (QLineEdit *e : fenster->findChildren<QLineEdit *>()) {
        if (!e->isVisibleTo(fenster) || e->text().trimmed().isEmpty() || e->width() < 12 || e->height() < 12)
            continue;
        // The box as it draws itself (some lie on top of each other), inside its frame and focus frame: its ground
        // and its text.
        const QImage bild = e->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const Messung m = miss(bild, e, e, e->rect().adjusted(4, 4, -4, -4));
        if (m.pixel == 0)
            continue;
        ++gemessen;
        if (m.kontrast < 4.5)
            zuBlass << zuBlassBefund(e->objectName(), e->text().left(20), m);
    }
    if (gemessen == 0)
        QSKIP("this window shows no answer box");
    QVERIFY2(zuBlass.isEmpty(), qPrintable(zuBlass.join(u"; ")));
}

QTEST_MAIN(TestDunkel)
#include "tst_dunkel.moc"
