// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of start-up and the main window's menu: captions, item names, accelerators and what each entry opens.
#include "anwendung.h"
#include "auswertungsdialog.h"
#include "hauptfenster.h"
#include "parabelfenster.h"
#include "punktestand.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <memory>

using testsupport::kind;

namespace {

// The objectNames of the windows the menu opens.
const QStringList kFensternamen{
    "Parabel", "qgleichung", "BtnBottomDlg", "Funktion", "BtnBottomDlg2", "BtnBottomDlg3", "gleichung", "BtnBottomDlg1",
    "TrigForm", "Geradengleichung", "Gleichsetzungsverfahren", "Additionsverfahren", "Einsetzungsverfahren",
    "Wurzelziehen", "Definitionsbereich", "Schnittpunktberechnung", "Produktzerlegung", "BiquadratischeGleichung",
    "Bruchgleichung", "Wurzelgleichung", "Ungleichung", "Polynomdivision", "ArbeitsblattDialog", "Verlaufsfenster"};

// Every window of that objectName that exists now.
QWidgetList fensterNamens(const QString &name)
{
    QWidgetList gefunden;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            gefunden << w;
    return gefunden;
}

// The objectNames of the menu's windows that are shown now.
QStringList sichtbareFenster()
{
    QStringList namen;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && kFensternamen.contains(w->objectName()))
            namen << w->objectName();
    return namen;
}

// Message boxes as in every test, and a record of the windows that were shown modally.
class ModalAufzeichnung : public testsupport::TestDialoge
{
public:
    int modal(QDialog *dialog) override
    {
        modalGezeigt << dialog;
        return TestDialoge::modal(dialog);
    }
    QList<QDialog *> modalGezeigt;
};

} // namespace

class TestMain : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowsMadeOnFirstUseAndReused();
    void menuTree();
    void schwierigkeitsgradIstEineWahl();
    void noEntryIsGreyedOut();
    void entriesOpenTheirWindow_data();
    void entriesOpenTheirWindow();
    void trigonometryEntrySetsCaption();
    void clearingFromTheMenu();
    void quitEndsTheProgram();

private:
    Hauptfenster &haupt() { return m_programm->hauptfenster(); }

    std::unique_ptr<testsupport::Programm> m_programm;
};

// Every test starts a fresh program with its main window shown, as the pupil meets it.
void TestMain::init()
{
    m_programm = std::make_unique<testsupport::Programm>();
    haupt().show();
}

void TestMain::cleanup()
{
    m_programm.reset();
}

// Nothing but the main window is made at start-up. Each window is made when its menu entry is first chosen, hidden
// until it opens, and reused by every later choice of any entry that opens it.
void TestMain::windowsMadeOnFirstUseAndReused()
{
    QCOMPARE(haupt().windowTitle(), QStringLiteral("Murvantel"));
    for (const QString &name : kFensternamen + QStringList{QStringLiteral("Hilfe")})
        QVERIFY2(fensterNamens(name).isEmpty(), qPrintable(name));
    QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
    QVERIFY(!m_programm->punktestand().stoppuhrLaeuft());

    // The program's icon (a parabola on a grid) is there to be drawn, in the sizes it has.
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.availableSizes().isEmpty());
    const QImage drawn = icon.pixmap(32, 32).toImage();
    QCOMPARE(drawn.size(), QSize(32, 32));
    int coloured = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            coloured += qAlpha(drawn.pixel(x, y)) > 0;
    QVERIFY2(coloured > 100, qPrintable(QString::number(coloured)));

    // Made on first use, a window is a window of its own and not shown until it is opened.
    const QList<QPair<const char *, QString>> eintraege{
        {"Normalparabel", "Parabel"},
        {"QuadratischeGleichung2", "qgleichung"},
        {"Koordinatensystem1", "Funktion"},
        {"ProportiohnaleFunktionen1", "BtnBottomDlg2"},
        {"Funktionen1", "BtnBottomDlg3"},
        {"SchnittpunktvonGeraden1", "gleichung"},
        {"Ungleichungen1", "BtnBottomDlg1"},
        {"MenuItem5", "TrigForm"},
    };
    QHash<QString, QWidget *> fenster;
    for (const auto &[eintrag, name] : eintraege) {
        QWidget *w = m_programm->fenster<QWidget>(eintrag);
        QVERIFY2(w, eintrag);
        QCOMPARE(w->objectName(), name);
        QVERIFY(w->isWindow());
        QVERIFY2(!w->isVisible(), eintrag);
        QCOMPARE(fensterNamens(name), QWidgetList{w});
        fenster.insert(name, w);
    }
    // The parabola window's making cleared its image and started no stopwatch.
    auto *parabel = m_programm->fenster<ParabelFenster>("Normalparabel");
    QCOMPARE(testsupport::pixelAt(kind<tk::ImageControl>(parabel, "Image1"), 200, 200), tk::clWhite);
    QCOMPARE(m_programm->punktestand().stand().sekunden, 0);
    QVERIFY(!m_programm->punktestand().stoppuhrLaeuft());

    // Every entry opens the one window of its kind, again and again.
    const QList<QPair<const char *, QString>> alle{
        {"Koordinatensystem1", "Funktion"},
        {"ProportiohnaleFunktionen1", "BtnBottomDlg2"},
        {"Funktionen1", "BtnBottomDlg3"},
        {"Geraden1", "Parabel"},
        {"SchnittpunktvonGeraden1", "gleichung"},
        {"Ungleichungen1", "BtnBottomDlg1"},
        {"QuadratischeGleichung2", "qgleichung"},
        {"Normalparabel", "Parabel"},
        {"AllgemeineParabeln", "Parabel"},
        {"Potenzfunktionen1", "Parabel"},
        {"Normalparabeln1", "Parabel"},
        {"MenuItem6", "Parabel"},
        {"QuadratischeGleichung3", "qgleichung"},
        {"Potenzfunktionen3", "Parabel"},
        {"Exponentialfunktionen1", "Parabel"},
        {"MenuItem5", "TrigForm"},
    };
    for (int runde = 0; runde < 2; ++runde) {
        for (const auto &[eintrag, name] : alle) {
            m_programm->waehle(eintrag);
            QCOMPARE(fensterNamens(name), QWidgetList{fenster.value(name)});
            QCOMPARE(m_programm->fenster<QWidget>(eintrag), fenster.value(name));
            fenster.value(name)->hide();
        }
    }

    // The evaluation dialog is made by its entry, once.
    QVERIFY(fensterNamens(QStringLiteral("BtnBottomDlg")).isEmpty());
    haupt().eintrag(QStringLiteral("Anzeigen1"))->trigger();
    const QWidgetList auswertung = fensterNamens(QStringLiteral("BtnBottomDlg"));
    QCOMPARE(auswertung.size(), 1);
    QCOMPARE(auswertung.first(), &m_programm->anwendung().auswertung());
    auswertung.first()->hide();
    haupt().eintrag(QStringLiteral("Anzeigen1"))->trigger();
    QCOMPARE(fensterNamens(QStringLiteral("BtnBottomDlg")), auswertung);
    for (const auto &[eintrag, name] : alle)
        QCOMPARE(fensterNamens(name).size(), 1);
}

// The menu as a pupil sees it: each line "item|caption", submenus indented by two blanks.
static void listMenu(const QList<QAction *> &actions, int depth, QStringList &out)
{
    for (QAction *a : actions) {
        const QString indent(depth * 2, u' ');
        if (a->isSeparator()) {
            out << indent + a->objectName() + QStringLiteral("|-");
            continue;
        }
        out << indent + a->objectName() + QStringLiteral("|") + a->text();
        if (a->menu())
            listMenu(a->menu()->actions(), depth + 1, out);
    }
}

void TestMain::menuTree()
{
    QStringList tree;
    listMenu(haupt().menuBar()->actions(), 0, tree);
    const QStringList expected{
        "Voreinstellungen1|&Voreinstellungen",
        "  Schwierigkeitsgrad1|&Schwierigkeitsgrad",
        "    SchwierigkeitLeicht|&leicht",
        "    SchwierigkeitMittel|&mittel",
        "    SchwierigkeitSchwer|&schwer",
        "  N1|-",
        "  Beenden1|B&eenden",
        "Flchenanlage1|Klasse &7",
        "  Koordinatensystem1|&Koordinatensystem",
        "  ProportiohnaleFunktionen1|&Proportionale Funktionen",
        "  Funktionen1|&Lineare Funktionen",
        "  Geraden1|&Geraden",
        "  Geradengleichung1|Geradeng&leichung",
        "  SchnittpunktvonGeraden1|&Schnittpunkt von Geraden",
        "  Ungleichungen1|&Ungleichungen",
        "  Gleichsetzungsverfahren1|Gleichset&zungsverfahren",
        "  Additionsverfahren1|&Additionsverfahren",
        "  Einsetzungsverfahren1|&Einsetzungsverfahren",
        "Beete1|Klasse &8",
        "  MenuItem1|&Wurzelziehen",
        "  MenuItem2|&Definitionsbereich",
        "  QuadratischeGleichung2|&Quadratische Gleichung",
        "  Normalparabel|&Normalparabel",
        "  AllgemeineParabeln|&Allgemeine Parabel",
        "  Potenzfunktionen1|&Potenzfunktionen",
        "  Exponentialfunktion2|&Exponentialfunktionen",
        "  Demo1|Demo",
        "    Normalparabeln1|&Normalparabeln",
        "    MenuItem6|&Allgemeine Parabel",
        "    QuadratischeGleichung3|&Quadratische Gleichung",
        "    Schnittpunktberechnung2|&Schnittpunktberechnung",
        "    Produktzerlegung2|&Produktzerlegung",
        "    BiquadratischeGleichung2|B&iquadratische Gleichung",
        "    Bruchgleichung2|&Bruchgleichung",
        "    Wurzelgleichung2|&Wurzelgleichung",
        "    Ungleichung2|&Ungleichung",
        "    Polynomdivision2|Polynom&division",
        "    Potenzfunktionen3|Po&tenzfunktionen",
        "    Exponentialfunktionen1|&Exponentialfunktionen",
        "MenuItem3|Klasse &9",
        "  MenuItem4|&Trigonometrie",
        "    MenuItem5|&Berechnungen in rechtwinkligen Dreiecken",
        "Auswertung1|Auswertung",
        "  Anzeigen1|Anzeigen",
        "  Lschen1|Löschen",
        "  Drucken1|Drucken",
    };
    QCOMPARE(tree, expected);
    // Submenu headers stay usable.
    for (const char *header : {"Voreinstellungen1", "Flchenanlage1", "Beete1", "Demo1", "MenuItem3", "MenuItem4",
                               "Auswertung1"})
        QVERIFY2(haupt().eintrag(QString::fromLatin1(header))->isEnabled(), header);
    // The opened menus speak in the menu bar's font.
    for (QMenu *menu : haupt().findChildren<QMenu *>())
        QVERIFY2(menu->font() == haupt().menuBar()->font(), qPrintable(menu->title()));
}

// The difficulty is one of three checkable entries: always exactly one checked, the one the program works at.
void TestMain::schwierigkeitsgradIstEineWahl()
{
    const auto gewaehlt = [this] {
        QStringList an;
        for (const char *name : {"SchwierigkeitLeicht", "SchwierigkeitMittel", "SchwierigkeitSchwer"}) {
            QAction *a = haupt().eintrag(QString::fromLatin1(name));
            if (a && a->isCheckable() && a->isChecked())
                an << QString::fromLatin1(name);
        }
        return an;
    };
    QCOMPARE(gewaehlt(), QStringList{QStringLiteral("SchwierigkeitMittel")});
    m_programm->waehle("SchwierigkeitSchwer");
    QCOMPARE(gewaehlt(), QStringList{QStringLiteral("SchwierigkeitSchwer")});
    QCOMPARE(m_programm->anwendung().schwierigkeit(), Schwierigkeit::Schwer);
    m_programm->waehle("SchwierigkeitLeicht");
    QCOMPARE(gewaehlt(), QStringList{QStringLiteral("SchwierigkeitLeicht")});
    QCOMPARE(m_programm->anwendung().schwierigkeit(), Schwierigkeit::Leicht);
    // Choosing it opens nothing.
    QCOMPARE(sichtbareFenster(), QStringList{});
}

// Every entry of every menu can be chosen: nothing is shown greyed out as if unfinished.
void TestMain::noEntryIsGreyedOut()
{
    for (QAction *a : haupt().findChildren<QAction *>())
        if (!a->objectName().isEmpty())
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
}

void TestMain::entriesOpenTheirWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("modal");
    QTest::newRow("Koordinatensystem") << "Koordinatensystem1" << "Funktion" << true;
    QTest::newRow("Proportionale Funktionen") << "ProportiohnaleFunktionen1" << "BtnBottomDlg2" << true;
    QTest::newRow("Lineare Funktionen") << "Funktionen1" << "BtnBottomDlg3" << true;
    QTest::newRow("Geraden") << "Geraden1" << "Parabel" << false;
    QTest::newRow("Schnittpunkt") << "SchnittpunktvonGeraden1" << "gleichung" << false;
    QTest::newRow("Ungleichungen") << "Ungleichungen1" << "BtnBottomDlg1" << true;
    QTest::newRow("Quadratische Gleichung") << "QuadratischeGleichung2" << "qgleichung" << false;
    QTest::newRow("Normalparabel") << "Normalparabel" << "Parabel" << false;
    QTest::newRow("Allgemeine Parabel") << "AllgemeineParabeln" << "Parabel" << false;
    QTest::newRow("Potenzfunktionen") << "Potenzfunktionen1" << "Parabel" << false;
    QTest::newRow("Demo Normalparabeln") << "Normalparabeln1" << "Parabel" << false;
    QTest::newRow("Demo Allgemeine Parabel") << "MenuItem6" << "Parabel" << false;
    QTest::newRow("Demo Quadratische Gleichung") << "QuadratischeGleichung3" << "qgleichung" << false;
    QTest::newRow("Demo Potenzfunktionen") << "Potenzfunktionen3" << "Parabel" << false;
    QTest::newRow("Exponentialfunktionen") << "Exponentialfunktion2" << "Parabel" << false;
    QTest::newRow("Demo Exponentialfunktionen") << "Exponentialfunktionen1" << "Parabel" << false;
    QTest::newRow("Trigonometrie") << "MenuItem5" << "TrigForm" << true;
    QTest::newRow("Geradengleichung") << "Geradengleichung1" << "Geradengleichung" << false;
    QTest::newRow("Gleichsetzungsverfahren") << "Gleichsetzungsverfahren1" << "Gleichsetzungsverfahren" << false;
    QTest::newRow("Additionsverfahren") << "Additionsverfahren1" << "Additionsverfahren" << false;
    QTest::newRow("Einsetzungsverfahren") << "Einsetzungsverfahren1" << "Einsetzungsverfahren" << false;
    QTest::newRow("Wurzelziehen") << "MenuItem1" << "Wurzelziehen" << false;
    QTest::newRow("Definitionsbereich") << "MenuItem2" << "Definitionsbereich" << false;
    QTest::newRow("Demo Schnittpunktberechnung") << "Schnittpunktberechnung2" << "Schnittpunktberechnung" << false;
    QTest::newRow("Demo Produktzerlegung") << "Produktzerlegung2" << "Produktzerlegung" << false;
    QTest::newRow("Demo Biquadratische Gleichung") << "BiquadratischeGleichung2" << "BiquadratischeGleichung" << false;
    QTest::newRow("Demo Bruchgleichung") << "Bruchgleichung2" << "Bruchgleichung" << false;
    QTest::newRow("Demo Wurzelgleichung") << "Wurzelgleichung2" << "Wurzelgleichung" << false;
    QTest::newRow("Demo Ungleichung") << "Ungleichung2" << "Ungleichung" << false;
    QTest::newRow("Demo Polynomdivision") << "Polynomdivision2" << "Polynomdivision" << false;
    QTest::newRow("Exponentialfunktionen") << "Exponentialfunktion2" << "Parabel" << false;
    QTest::newRow("Anzeigen") << "Anzeigen1" << "BtnBottomDlg" << false;
    QTest::newRow("Drucken") << "Drucken1" << "ArbeitsblattDialog" << false;
}

// Each entry opens its window, modally or not; the test's program records the windows shown modally.
void TestMain::entriesOpenTheirWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, modal);
    m_programm.reset();
    Uhrzufall zufall;
    ModalAufzeichnung dialoge;
    Anwendung anwendung(zufall, dialoge);
    anwendung.hauptfenster().show();

    QAction *a = anwendung.hauptfenster().eintrag(item);
    QVERIFY(a && a->isEnabled());
    a->trigger();
    QCOMPARE(sichtbareFenster(), QStringList{window});
    QCOMPARE(dialoge.modalGezeigt.size(), modal ? 1 : 0);
    if (modal)
        QCOMPARE(dialoge.modalGezeigt.first()->objectName(), window);
}

void TestMain::trigonometryEntrySetsCaption()
{
    m_programm->waehle("MenuItem5");
    QCOMPARE(m_programm->fenster<QWidget>("MenuItem5")->windowTitle(),
             QStringLiteral("Berechnungen in rechtwinkligen Dreiecken"));
}

// "Löschen" in the menu sets the whole record back to 0 without opening the evaluation dialog.
void TestMain::clearingFromTheMenu()
{
    // A record of 4 right and 2 wrong normal parabolas, with the stopwatch's seconds.
    m_programm->waehle("Normalparabel");
    auto *parabel = m_programm->fenster<ParabelFenster>("Normalparabel");
    for (const bool richtig : {true, false, true, true, false, true}) {
        {
            testsupport::ScriptedDraws draws(*m_programm, {0, 3, 7, 2}); // (x − 2)² + 2 = x² − 4x + 6
            QTest::mouseClick(kind<QPushButton>(parabel, "button3"), Qt::LeftButton);
        }
        if (richtig) {
            testsupport::typeInto(kind<QLineEdit>(parabel, "Edit2"), QStringLiteral("-4"));
            testsupport::typeInto(kind<QLineEdit>(parabel, "Edit3"), QStringLiteral("6"));
        }
        QTest::mouseClick(kind<QPushButton>(parabel, "Button1"), Qt::LeftButton);
    }
    // The stopwatch's ticks, as thirty seconds of practice would fire them.
    auto *stoppuhr = kind<QTimer>(&m_programm->punktestand(), "Timer1");
    QVERIFY(stoppuhr && stoppuhr->isActive());
    for (int i = 0; i < 30; ++i)
        QVERIFY(QMetaObject::invokeMethod(stoppuhr, "timeout", Qt::DirectConnection));
    const Punktestand::Stand vorher = m_programm->punktestand().stand();
    QCOMPARE(vorher.richtig, 4);
    QCOMPARE(vorher.falsch, 2);
    QVERIFY(vorher.sekunden >= 30);

    haupt().eintrag(QStringLiteral("Lschen1"))->trigger();
    QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
    QVERIFY(fensterNamens(QStringLiteral("BtnBottomDlg")).isEmpty()
            || !fensterNamens(QStringLiteral("BtnBottomDlg")).first()->isVisible());
}

void TestMain::quitEndsTheProgram()
{
    // Another window stays open, so only an explicit end of the program stops the event loop.
    m_programm->waehle("Normalparabel");
    QVERIFY(m_programm->fenster<QWidget>("Normalparabel")->isVisible());
    QTimer::singleShot(0, this, [this] { haupt().eintrag(QStringLiteral("Beenden1"))->trigger(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!haupt().isVisible());
}

QTEST_MAIN(TestMain)
#include "tst_main.moc"
