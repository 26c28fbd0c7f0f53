// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told: every verdict, every new task and every worked solution reach the window's announcer,
// an object of the role "notification" that reports itself as shown (what Orca speaks, see tests/vorlesen/
// orca_spricht.py); and every window has a window's role and its title.
#include "anwendung.h"
#include "loesungswegfenster.h"
#include "testsupport.h"
#include "uebungsregister.h"
#include "vorlesen.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

struct Ereignis {
    QAccessible::Event typ;
    QAccessible::Role rolle;
    QString name;
    QPointer<QObject> objekt;
};

// Qt hands accessibility events to one plain function: the events of the running test are kept here, the one place
// that function can reach. Qt sends events only where a screen reader's bus is there (the AT-SPI bridge on X11 with
// a session bus: tests/vorlesen/orca_spricht.py hears them there). The offscreen platform has none: there the
// announcer's own signal, sent right after its event, stands in for it, and its interface is asked as a screen
// reader asks it.
std::vector<Ereignis> &protokoll()
{
    static std::vector<Ereignis> ereignisse;
    return ereignisse;
}

void mitschreiben(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return;
    protokoll().push_back({event->type(), iface->role(), iface->text(QAccessible::Name), iface->object()});
}

// What the window's announcer said, in order: the names of notifications reported as shown.
QStringList ansagen(const QWidget *fenster)
{
    QStringList liste;
    for (const Ereignis &e : protokoll()) {
        auto *widget = qobject_cast<QWidget *>(e.objekt.data());
        if (e.typ == QAccessible::ObjectShow && e.rolle == QAccessible::Notification && widget
            && widget->window() == fenster)
            liste << e.name;
    }
    return liste;
}

bool enthaelt(const QStringList &ansagen, const QString &text)
{
    for (const QString &a : ansagen)
        if (a.contains(text))
            return true;
    return false;
}

// Records what the window's announcer says where Qt sends no events.
void beobachte(QWidget *fenster)
{
    if (QAccessible::isActive())
        return;
    vorlesen::Ansage *ansage = vorlesen::Ansage::von(fenster);
    QObject::connect(ansage, &vorlesen::Ansage::angesagt, ansage, [ansage] {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(ansage);
        protokoll().push_back({QAccessible::ObjectShow, iface->role(), iface->text(QAccessible::Name), ansage});
    });
}

void drueckeAlt(QWidget *fenster, Qt::Key taste)
{
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster;
    QTest::keyClick(ziel, taste, Qt::AltModifier);
}

} // namespace

class TestVorlesen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void neueAufgabeWirdAngesagt_data();
    void neueAufgabeWirdAngesagt();
    void oeffnenSagtDieAufgabe();
    void urteileWerdenAngesagt_data();
    void urteileWerdenAngesagt();
    void gleichesUrteilZweimal();
    void loesungswegWirdAngesagt_data();
    void loesungswegWirdAngesagt();
    void fensterHabenFensterrolle();
    void ansagenEinesZugsSindEine();

private:
    // Opens a menu entry's window as the pupil does and waits until it is active and has said what it says then.
    QWidget *oeffne(const char *eintrag);
    // Alt+`taste` (the window's "&Neu", which clicks its button a moment later), until the new task has been spoken.
    bool neueAufgabe(const char *eintrag, Qt::Key taste = Qt::Key_N);
    Uebung *uebung(const char *eintrag) { return m_programm->anwendung().uebung(QString::fromLatin1(eintrag)); }

    std::unique_ptr<testsupport::Programm> m_programm;
};

void TestVorlesen::initTestCase()
{
    QAccessible::installUpdateHandler(&mitschreiben);
    QAccessible::setActive(true);
    qInfo("%s", QAccessible::isActive() ? "announcements checked by their accessibility events"
                                        : "no accessibility events on this platform: announcements checked by the "
                                          "announcer's signal and its interface");
}

void TestVorlesen::init()
{
    m_programm = std::make_unique<testsupport::Programm>();
    protokoll().clear();
}

void TestVorlesen::cleanup()
{
    m_programm.reset();
    protokoll().clear();
}

QWidget *TestVorlesen::oeffne(const char *eintrag)
{
    QWidget *fenster = uebung(eintrag)->fenster();
    beobachte(fenster);
    m_programm->waehle(eintrag);
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster))
        return nullptr;
    QTest::qWait(20);
    return fenster;
}

bool TestVorlesen::neueAufgabe(const char *eintrag, Qt::Key taste)
{
    QWidget *fenster = uebung(eintrag)->fenster();
    protokoll().clear();
    drueckeAlt(fenster, taste);
    return QTest::qWaitFor([&] {
        const QString beschreibung = uebung(eintrag)->aufgabenbeschreibung();
        return !beschreibung.isEmpty() && enthaelt(ansagen(fenster), beschreibung);
    });
}

void TestVorlesen::neueAufgabeWirdAngesagt_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<int>("taste");        // with Alt: the window's key for a new task
    QTest::addColumn<bool>("ohneZahlen"); // a drawing's description, which must not give away what it shows

    QTest::newRow("Normalparabel") << "Normalparabel" << int(Qt::Key_N) << true;
    QTest::newRow("allgemeine Parabel") << "AllgemeineParabeln" << int(Qt::Key_N) << true;
    QTest::newRow("Potenzfunktion") << "Potenzfunktionen1" << int(Qt::Key_N) << true;
    QTest::newRow("Exponentialfunktion") << "Exponentialfunktion2" << int(Qt::Key_N) << true;
    QTest::newRow("Gerade") << "Geraden1" << int(Qt::Key_N) << true;
    QTest::newRow("Schnittpunkt") << "SchnittpunktvonGeraden1" << int(Qt::Key_N) << true;
    QTest::newRow("Ungleichungen") << "Ungleichungen1" << int(Qt::Key_N) << true;
    QTest::newRow("Koordinatensystem") << "Koordinatensystem1" << int(Qt::Key_P) << false;
    QTest::newRow("lineare Wertetabelle") << "Funktionen1" << int(Qt::Key_N) << false;
    QTest::newRow("proportionale Wertetabelle") << "ProportiohnaleFunktionen1" << int(Qt::Key_N) << false;
    QTest::newRow("quadratische Gleichung") << "QuadratischeGleichung2" << int(Qt::Key_N) << false;
    QTest::newRow("Dreieck") << "MenuItem5" << int(Qt::Key_N) << false;
    QTest::newRow("Wurzelziehen") << "MenuItem1" << int(Qt::Key_N) << false;
    QTest::newRow("Vorführung") << "Produktzerlegung2" << int(Qt::Key_N) << false;
}

// "&Neu" speaks the new task as the window describes it, in that window, and a drawing's description tells what is
// drawn and asked, not the numbers the pupil is to find.
void TestVorlesen::neueAufgabeWirdAngesagt()
{
    QFETCH(QString, eintrag);
    QFETCH(int, taste);
    QFETCH(bool, ohneZahlen);

    const QByteArray name = eintrag.toLatin1();
    QWidget *fenster = oeffne(name.constData());
    QVERIFY(fenster);
    QVERIFY2(neueAufgabe(name.constData(), Qt::Key(taste)), qPrintable(ansagen(fenster).join(QLatin1Char('|'))));
    const QString beschreibung = uebung(name.constData())->aufgabenbeschreibung();
    if (ohneZahlen) {
        static const QRegularExpression ziffer(QStringLiteral("\\d"));
        QVERIFY2(!beschreibung.contains(ziffer), qPrintable(beschreibung));
        QVERIFY2(beschreibung.startsWith(QStringLiteral("Ein Koordinatensystem mit Gitter")),
                 qPrintable(beschreibung));
    }
    // The announcer is the window's own, never drawn and never in the focus chain.
    auto *ansage = fenster->findChild<vorlesen::Ansage *>(QStringLiteral("Ansage"));
    QVERIFY(ansage);
    QVERIFY(!ansage->isVisible());
    QCOMPARE(ansage->focusPolicy(), Qt::NoFocus);
}

// A window opened from its menu speaks the task it opens with, once it is active.
void TestVorlesen::oeffnenSagtDieAufgabe()
{
    QWidget *fenster = oeffne("MenuItem1");
    QVERIFY(fenster);
    const QString beschreibung = uebung("MenuItem1")->aufgabenbeschreibung();
    QVERIFY(beschreibung.startsWith(QStringLiteral("Berechne")) || beschreibung.startsWith(QStringLiteral("Ziehe")));
    QTRY_VERIFY(enthaelt(ansagen(fenster), beschreibung));
    QCOMPARE(ansagen(fenster).filter(beschreibung).size(), 1);
}

void TestVorlesen::urteileWerdenAngesagt_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("antwort"); // typed into the box that has the focus after "&Neu", then Enter

    QTest::newRow("Wurzelziehen") << "MenuItem1" << "0";
    QTest::newRow("quadratische Gleichung") << "QuadratischeGleichung2" << "0";
    QTest::newRow("Normalparabel") << "Normalparabel" << "7";
    QTest::newRow("Schnittpunkt") << "SchnittpunktvonGeraden1" << "9";
    QTest::newRow("lineare Wertetabelle") << "Funktionen1" << "0";
    QTest::newRow("Dreieck") << "MenuItem5" << "1";
}

// Every text an announcing label takes on a check (the verdict, a hint on the form) reaches the screen reader.
void TestVorlesen::urteileWerdenAngesagt()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, antwort);

    const QByteArray name = eintrag.toLatin1();
    QWidget *fenster = oeffne(name.constData());
    QVERIFY(fenster);
    QVERIFY(neueAufgabe(name.constData()));
    std::vector<std::unique_ptr<QSignalSpy>> spione;
    for (tk::Label *label : fenster->findChildren<tk::Label *>())
        if (label->announces())
            spione.push_back(std::make_unique<QSignalSpy>(label, &tk::Label::announced));
    QVERIFY(!spione.empty());
    protokoll().clear();
    QVERIFY(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), antwort);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QStringList gesagt;
    for (const auto &spion : spione)
        for (const QList<QVariant> &signal : *spion)
            gesagt << signal.at(0).toString();
    QVERIFY2(!gesagt.isEmpty(), "a check gives a verdict");
    for (const QString &text : gesagt)
        QTRY_VERIFY2(enthaelt(ansagen(fenster), text), qPrintable(text));
}

// The same wrong answer twice: the second verdict, the same as the first, is spoken again.
void TestVorlesen::gleichesUrteilZweimal()
{
    QWidget *fenster = oeffne("QuadratischeGleichung2");
    QVERIFY(fenster);
    QVERIFY(neueAufgabe("QuadratischeGleichung2"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    protokoll().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(ansagen(fenster).size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(ansagen(fenster).size(), 2);
    QCOMPARE(ansagen(fenster).at(1), ansagen(fenster).at(0));
}

void TestVorlesen::loesungswegWirdAngesagt_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("antwort");

    QTest::newRow("Wurzelziehen") << "MenuItem1" << "0";
    QTest::newRow("quadratische Gleichung") << "QuadratischeGleichung2" << "0";
    QTest::newRow("Schnittpunkt") << "SchnittpunktvonGeraden1" << "9";
}

// "Lösungs&weg" after a check: the worked solution is spoken as the window beside the exercise shows it.
void TestVorlesen::loesungswegWirdAngesagt()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, antwort);

    const QByteArray name = eintrag.toLatin1();
    QWidget *fenster = oeffne(name.constData());
    QVERIFY(fenster);
    QVERIFY(neueAufgabe(name.constData()));
    QTest::keyClicks(QApplication::focusWidget(), antwort);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!ansagen(fenster).isEmpty()); // the verdict
    protokoll().clear();
    drueckeAlt(fenster, Qt::Key_W);
    auto *loesung = fenster->findChild<LoesungswegFenster *>();
    QVERIFY(loesung);
    QTRY_VERIFY(loesung->isVisible());
    QVERIFY(loesung->text().startsWith(QStringLiteral("Lösung: ")));
    QTRY_VERIFY2(enthaelt(ansagen(fenster), loesung->text()), qPrintable(ansagen(fenster).join(QLatin1Char('|'))));
}

// Every exercise window is a window or a dialog with its title for screen readers; the plain widgets among them
// (the parabola and the intersection windows) too, which Qt alone shows as anonymous fillers.
void TestVorlesen::fensterHabenFensterrolle()
{
    int geprueft = 0;
    for (const uebungsregister::Platz &platz : uebungsregister::plaetze()) {
        if (!platz.fabrik)
            continue;
        m_programm->waehle(platz.name);
        QWidget *fenster = uebung(platz.name)->fenster();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(fenster);
        QVERIFY(iface);
        QVERIFY2(iface->role() == QAccessible::Window || iface->role() == QAccessible::Dialog, platz.name);
        QCOMPARE(iface->text(QAccessible::Name), fenster->windowTitle());
        QVERIFY(!fenster->windowTitle().isEmpty());
        ++geprueft;
    }
    QVERIFY(geprueft >= 20);
    // The main window and a child of a plain window keep what Qt gives them.
    QAccessibleInterface *haupt = QAccessible::queryAccessibleInterface(&m_programm->hauptfenster());
    QCOMPARE(haupt->role(), QAccessible::Window);
    QWidget *parabel = uebung("Normalparabel")->fenster();
    QAccessibleInterface *leiste = QAccessible::queryAccessibleInterface(testsupport::kind(parabel, "Panel1"));
    QVERIFY(leiste);
    QVERIFY(leiste->role() != QAccessible::Window);
}

// A verdict and a hint set by one key press are spoken as one announcement, in order: a second one would cut the
// first off. Texts said to a window that is not active wait for its activation.
void TestVorlesen::ansagenEinesZugsSindEine()
{
    QWidget *fenster = oeffne("MenuItem1");
    QVERIFY(fenster);
    QTRY_VERIFY(!ansagen(fenster).isEmpty());
    protokoll().clear();
    vorlesen::ansagen(fenster, QStringLiteral("Erstens"));
    vorlesen::ansagen(fenster, QStringLiteral("Zweitens"));
    vorlesen::ansagen(fenster, QString());
    QTRY_COMPARE(ansagen(fenster), QStringList{QStringLiteral("Erstens\nZweitens")});

    QWidget *anderes = oeffne("QuadratischeGleichung2");
    QVERIFY(anderes);
    protokoll().clear();
    vorlesen::ansagen(fenster, QStringLiteral("Später"));
    QTest::qWait(50);
    QVERIFY(ansagen(fenster).isEmpty());
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QTRY_COMPARE(ansagen(fenster), QStringList{QStringLiteral("Später")});
}

QTEST_MAIN(TestVorlesen)
#include "tst_vorlesen.moc"
