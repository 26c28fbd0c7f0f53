// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program on a small screen (640 × 480, as an old netbook or a projector has): each menu entry's
// window, its help, the evaluation and the main window open inside the screen's available area,
// and every control the pupil sees lies inside it, so that none is out of reach.
//
// Under the offscreen platform the program makes its own screen of that size; under a real X server (QT_QPA_PLATFORM
// set to anything but "offscreen") it takes the screen it finds, e.g. `xvfb-run -s "-screen 0 640x480x24"`.
#include "hauptfenster.h"
#include "hilfefenster.h"
#include "testsupport.h"
#include "uebungsregister.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

using testsupport::kind;

namespace {

constexpr QSize kBildschirm(640, 480);

QWidget *fensterNamens(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

// Inside a scroll area's viewport a control is reached by scrolling: the scroll area itself is what must be seen.
bool imRollbereich(const QWidget *w, const QWidget *fenster)
{
    for (const QWidget *p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (auto *bereich = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
            if (bereich->viewport() == p)
                return true;
    return false;
}

QString text(const QRect &r)
{
    return QStringLiteral("%1×%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString beschreibung(const QWidget *w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (auto *knopf = qobject_cast<const QPushButton *>(w))
        name += QStringLiteral(" „") + knopf->text() + QStringLiteral("“");
    return name;
}

// What of a shown window lies outside the screen's available area or outside its own window (and so cannot be
// seen or reached): one line each.
QStringList ausserhalb(QWidget *fenster)
{
    QStringList fehler;
    const QScreen *bildschirm = fenster->screen();
    const QRect frei = bildschirm->availableGeometry();
    if (!frei.contains(fenster->frameGeometry()))
        fehler << QStringLiteral("the window %1 is %2 (with its frame), the screen's free area %3")
                      .arg(fenster->objectName(), text(fenster->frameGeometry()), text(frei));
    const QRect innen(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->width() <= 1 || w->height() <= 1 || imRollbereich(w, fenster))
            continue;
        const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!innen.contains(global))
            fehler << QStringLiteral("%1 is %2, outside its window %3").arg(beschreibung(w), text(global), text(innen));
        else if (!frei.contains(global))
            fehler << QStringLiteral("%1 is %2, off the screen").arg(beschreibung(w), text(global));
    }
    return fehler;
}

// The window system settles a window's place and size after it is shown (a window manager asks for its own frame):
// a window that does not fit at once is given that time.
QStringList ausserhalbNachdemErSteht(QWidget *fenster)
{
    if (!QTest::qWaitFor([fenster] { return ausserhalb(fenster).isEmpty(); }, 1000))
        QTest::qWait(0);
    return ausserhalb(fenster);
}

// The help window of `fenster`, asked for with F1 as the pupil does.
QWidget *hilfeZu(QWidget *fenster)
{
    QTest::keyClick(fenster, Qt::Key_F1);
    QWidget *hilfe = fensterNamens(QStringLiteral("Hilfe"));
    return hilfe && QTest::qWaitForWindowExposed(hilfe) ? hilfe : nullptr;
}

} // namespace

class TestKleinerBildschirm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hauptfenster();
    void uebungsfenster_data();
    void uebungsfenster();
    void auswertung();
    void hilfeZeigtIhrenSchliessenKnopf();

private:
    std::unique_ptr<testsupport::Programm> m_programm;
};

void TestKleinerBildschirm::initTestCase()
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo("screen %dx%d, free area %s", QGuiApplication::primaryScreen()->size().width(),
          QGuiApplication::primaryScreen()->size().height(), qPrintable(text(frei)));
    QVERIFY2(frei.width() <= kBildschirm.width() && frei.height() <= kBildschirm.height(),
             "the test needs a screen of 640 × 480 at most");
}

void TestKleinerBildschirm::init()
{
    m_programm = std::make_unique<testsupport::Programm>(7);
}

void TestKleinerBildschirm::cleanup()
{
    m_programm.reset();
}

// Maximised as the program starts it, and in its normal size when the pupil restores it.
void TestKleinerBildschirm::hauptfenster()
{
    Hauptfenster &haupt = m_programm->hauptfenster();
    haupt.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    QStringList fehler = ausserhalbNachdemErSteht(&haupt);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    haupt.showNormal();
    QTRY_VERIFY(!haupt.isMaximized());
    fehler = ausserhalbNachdemErSteht(&haupt);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    QWidget *hilfe = hilfeZu(&haupt);
    QVERIFY(hilfe);
    fehler = ausserhalbNachdemErSteht(hilfe);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TestKleinerBildschirm::uebungsfenster_data()
{
    QTest::addColumn<QString>("eintrag");
    for (const uebungsregister::Platz &platz : uebungsregister::plaetze())
        if (platz.fabrik)
            QTest::newRow(platz.name) << QString::fromLatin1(platz.name);
}

// The window of a menu entry as it opens, then its help beside it.
void TestKleinerBildschirm::uebungsfenster()
{
    QFETCH(QString, eintrag);
    m_programm->hauptfenster().showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&m_programm->hauptfenster()));
    m_programm->waehle(qPrintable(eintrag));
    QWidget *fenster = m_programm->anwendung().uebung(eintrag)->fenster();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QStringList fehler = ausserhalbNachdemErSteht(fenster);

    QWidget *hilfe = hilfeZu(fenster);
    QVERIFY(hilfe);
    for (const QString &f : ausserhalbNachdemErSteht(hilfe))
        fehler << QStringLiteral("help: ") + f;
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TestKleinerBildschirm::auswertung()
{
    m_programm->hauptfenster().showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&m_programm->hauptfenster()));
    m_programm->waehle("Anzeigen1");
    QWidget *dialog = fensterNamens(QStringLiteral("BtnBottomDlg"));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QStringList fehler = ausserhalbNachdemErSteht(dialog);
    QWidget *hilfe = hilfeZu(dialog);
    QVERIFY(hilfe);
    for (const QString &f : ausserhalbNachdemErSteht(hilfe))
        fehler << QStringLiteral("help: ") + f;
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Found on a small screen: the help window opened 600 pixels high, with its "Schließen" button below the screen's
// edge. It now takes the room the screen has, its text scrolls, and the button is there to click.
void TestKleinerBildschirm::hilfeZeigtIhrenSchliessenKnopf()
{
    HilfeFenster &hilfe = m_programm->anwendung().hilfe();
    Hauptfenster &haupt = m_programm->hauptfenster();
    haupt.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    hilfe.zeigen(&haupt, QStringLiteral("uebersicht.html"));
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    auto *schliessen = kind<QPushButton>(&hilfe, "Schliessen");
    QVERIFY(schliessen);
    const QRect frei = hilfe.screen()->availableGeometry();
    QTRY_VERIFY2(frei.contains(QRect(schliessen->mapToGlobal(QPoint(0, 0)), schliessen->size())),
                 qPrintable(text(QRect(schliessen->mapToGlobal(QPoint(0, 0)), schliessen->size()))));
    QTRY_VERIFY(frei.contains(hilfe.frameGeometry()));
    // The button works where it is: a click in its middle closes the help.
    QTest::mouseClick(schliessen, Qt::LeftButton);
    QTRY_VERIFY(!hilfe.isVisible());
}

// The offscreen platform makes a screen of 640 × 480 from a configuration of its own; another platform keeps the
// screen it has.
int main(int argc, char *argv[])
{
    QTemporaryFile konfiguration;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && konfiguration.open()) {
        konfiguration.write(QStringLiteral(R"({"screens": [{"name": "Klein", "x": 0, "y": 0, "width": %1,
            "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                .arg(kBildschirm.width())
                                .arg(kBildschirm.height())
                                .toUtf8());
        konfiguration.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + konfiguration.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestKleinerBildschirm test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kleinerbildschirm.moc"
