// Tests of start-up and the main window's menu: captions, item names, accelerators and what each entry opens.
#include "drills/unit3.h"
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "graphs/unit2.h"
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "testsupport.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Each private slot is a test that QTest runs in the order it is declared, with cleanup after each
// one. windowsCreatedOnceAndHidden needs to come first, before any entry has shown a window.
// trigonometryEntrySetsCaption relies on the modal hook that entriesOpenTheirWindow leaves behind.
// quitEndsTheProgram leaves the main window hidden, so only largeBlocksGoBackToTheSystem, which
// needs no window, follows it.
class TestMain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowsCreatedOnceAndHidden();
    void menuTree();
    void entriesWithoutActionAreDisabledAndOpenNothing_data();
    void entriesWithoutActionAreDisabledAndOpenNothing();
    void entriesOpenTheirWindow_data();
    void entriesOpenTheirWindow();
    void trigonometryEntrySetsCaption();
    void clearingFromTheMenu();
    void quitEndsTheProgram();
    void largeBlocksGoBackToTheSystem();

private:
    static QList<QWidget *> exerciseWindows();
    static void hideAll();
};

// The nine exercise windows in a fixed order. windowsCreatedOnceAndHidden pairs this order index
// by index with its own list of names, so both lists must change together.
QList<QWidget *> TestMain::exerciseWindows()
{
    return {Parabel, qgleichung, BtnBottomDlg, Funktion, BtnBottomDlg2, BtnBottomDlg3, gleichung, BtnBottomDlg1,
            TrigForm};
}

void TestMain::hideAll()
{
    for (QWidget *w : exerciseWindows())
        w->hide();
}

// This runs once before the first test. The program is set up and the main window shown, while
// every exercise window stays hidden until a menu entry opens it.
void TestMain::initTestCase()
{
    testsupport::setUpProgram();
    Main->show();
}

// Each test starts with no exercise window visible. The visibility checks after a trigger rely on
// this, because any visible window can then only have come from that trigger.
void TestMain::cleanup()
{
    hideAll();
}

void TestMain::windowsCreatedOnceAndHidden()
{
    // These are the object names in the same order as exerciseWindows(), so index i names
    // windows[i].
    const QStringList names{"Parabel", "qgleichung", "BtnBottomDlg", "Funktion", "BtnBottomDlg2",
                            "BtnBottomDlg3", "gleichung", "BtnBottomDlg1", "TrigForm"};
    const auto windows = exerciseWindows();
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(windows[i]->objectName(), names[i]);
        QVERIFY(windows[i]->isWindow());
        QVERIFY(!windows[i]->isVisible());
    }
    QCOMPARE(Main->windowTitle(), QStringLiteral("Murvantel"));
    // The program's icon (a parabola on a grid) is there to be drawn, in the sizes it has.
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.availableSizes().isEmpty());
    // The icon is drawn at 32×32, which is 1024 pixels. At least 101 of them must have non-zero
    // alpha, about a tenth, so an empty or nearly transparent pixmap fails.
    const QImage drawn = icon.pixmap(32, 32).toImage();
    QCOMPARE(drawn.size(), QSize(32, 32));
    int coloured = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            coloured += qAlpha(drawn.pixel(x, y)) > 0;
    QVERIFY2(coloured > 100, qPrintable(QString::number(coloured)));
    // The parabola window's creation cleared its image and the time counter.
    QCOMPARE(testsupport::pixelAt(Parabel->Image1, 200, 200), tk::clWhite);
    QCOMPARE(unit4::Zeit, 0);
}

// The menu as a pupil sees it: each line "item|caption", submenus indented by two blanks.
static void listMenu(const QList<QAction *> &actions, int depth, QStringList &out)
{
    // Walks the actions depth-first, writing each one before its submenu's entries. A separator
    // has no text and is written as "name|-".
    for (QAction *a : actions) {
        // Two blanks per level, so depth 2 gives four blanks, as in "    Normalparabeln1".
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
    // The menu bar's own actions are the top-level menus at depth 0. Their entries follow at depth
    // 1, and the Demo and Trigonometie entries at depth 2.
    listMenu(Main->menuBar()->actions(), 0, tree);
    const QStringList expected{
        "Voreinstellungen1|&Voreinstellungen",
        "  Schwierigkeitsgrad1|&Schwierigkeitsgrad",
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
        "  MenuItem4|&Trigonometie",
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
        QVERIFY2(Main->item(QString::fromLatin1(header))->isEnabled(), header);
    // The opened menus speak in the menu bar's font.
    for (QMenu *menu : Main->findChildren<QMenu *>())
        QVERIFY2(menu->font() == Main->menuBar()->font(), qPrintable(menu->title()));
}

void TestMain::entriesWithoutActionAreDisabledAndOpenNothing_data()
{
    QTest::addColumn<QString>("item");
    // Each row is named by the object name of its entry, so a failure report shows which entry was
    // still enabled or opened a window.
    for (const char *name : {"Schwierigkeitsgrad1", "Geradengleichung1", "Gleichsetzungsverfahren1",
                             "Additionsverfahren1", "Einsetzungsverfahren1", "MenuItem1", "MenuItem2",
                             "Exponentialfunktion2", "Schnittpunktberechnung2", "Produktzerlegung2",
                             "BiquadratischeGleichung2", "Bruchgleichung2", "Wurzelgleichung2", "Ungleichung2",
                             "Polynomdivision2", "Drucken1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMain::entriesWithoutActionAreDisabledAndOpenNothing()
{
    QFETCH(QString, item);
    QAction *a = Main->item(item);
    QVERIFY(a);
    QVERIFY(!a->isEnabled());
    a->trigger(); // a disabled action ignores the trigger, as a click would
    // Because cleanup hid every window before this test, any visible window here would have come
    // from the trigger.
    for (QWidget *w : exerciseWindows())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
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
    QTest::newRow("Demo Exponentialfunktionen") << "Exponentialfunktionen1" << "Parabel" << false;
    QTest::newRow("Trigonometrie") << "MenuItem5" << "TrigForm" << true;
    QTest::newRow("Anzeigen") << "Anzeigen1" << "BtnBottomDlg" << false;
}

void TestMain::entriesOpenTheirWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, modal);
    // Each dialog the hook receives is recorded, then shown without a nested event loop, and the
    // hook returns 0. This lets trigger() return, so the visibility checks can run.
    QList<QDialog *> shownModally;
    tk::setShowModalHook([&](QDialog *d) {
        shownModally << d;
        d->show();
        return 0;
    });
    QAction *a = Main->item(item);
    QVERIFY(a && a->isEnabled());
    a->trigger();
    // The hook is replaced after the trigger because the first one captures the local list by
    // reference. Later modal dialogs must not write into that list once this test has returned.
    tk::setShowModalHook([](QDialog *d) {
        d->show();
        return 0;
    });
    for (QWidget *w : exerciseWindows())
        QCOMPARE(w->isVisible(), w->objectName() == window);
    // A modal entry passes exactly one dialog through the hook, and that dialog must be the
    // expected window. A non-modal entry passes none.
    QCOMPARE(shownModally.size(), modal ? 1 : 0);
    if (modal)
        QCOMPARE(shownModally.first()->objectName(), window);
    // The parabola window's timer is stopped whatever the row opened, so it does not run on into
    // later tests.
    Parabel->Timer1->stop();
}

void TestMain::trigonometryEntrySetsCaption()
{
    Main->item(QStringLiteral("MenuItem5"))->trigger();
    QCOMPARE(TrigForm->windowTitle(), QStringLiteral("Berechnungen in rechtwinkligen Dreiecken"));
}

void TestMain::clearingFromTheMenu()
{
    // Slot 3 gets non-zero points, errors and time, so that clearing has something visible to
    // undo.
    unit4::Punkte[3] = 4;
    unit4::Fehler[3] = 2;
    unit4::Zeit = 30;
    Main->item(QStringLiteral("Lschen1"))->trigger();
    QCOMPARE(unit4::Punkte[3], 0);
    QCOMPARE(unit4::Fehler[3], 0);
    QCOMPARE(unit4::Zeit, 0);
    // Clearing through the menu leaves the results window BtnBottomDlg hidden.
    QVERIFY(!BtnBottomDlg->isVisible());
}

void TestMain::quitEndsTheProgram()
{
    // Another window stays open, so only an explicit end of the program stops the event loop.
    Main->show();
    Parabel->show();
    // The zero-delay shot triggers Beenden1 only once exec() has started the loop.
    QTimer::singleShot(0, [] { Main->item(QStringLiteral("Beenden1"))->trigger(); });
    // If the quit entry does not end the loop, this fallback ends it after five seconds with 99.
    // The test then fails on the exit code instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    // An exit code of 0 shows that the loop was ended by the quit entry and not by the fallback.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Main->isVisible());
}

// Found by the randomised pupil: after one large window bitmap had been freed, glibc served every later block up to
// that size from the shared heap, whose freed pages stay with the program, so that resizing and closing windows
// left it holding ever more memory. After start-up a block of a megabyte still gets pages of its own, which go back
// to the system when it is freed.
void TestMain::largeBlocksGoBackToTheSystem()
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    // mallinfo2 and the threshold behaviour under test belong to glibc's allocator. Under
    // AddressSanitizer or another C library there is nothing to measure.
    QSKIP("glibc's own allocator only");
#else
    // 8 << 20 is 8,388,608 bytes, a block as large as a big window bitmap. The volatile pointer
    // keeps the compiler from dropping the malloc and free pair.
    void *volatile bitmap = std::malloc(8 << 20);
    std::free(bitmap);
    // hblkhd counts the bytes glibc currently holds in blocks with pages of their own.
    const std::size_t before = mallinfo2().hblkhd;
    void *volatile block = std::malloc(1 << 20);
    const std::size_t during = mallinfo2().hblkhd;
    std::free(block);
    // The 1 << 20 request (1,048,576 bytes) must have raised hblkhd by at least that much. Then
    // the count must fall back exactly to its earlier value once the block is freed, showing that
    // its pages went back to the system.
    QVERIFY2(during >= before + (1 << 20), qPrintable(QStringLiteral("%1 → %2").arg(before).arg(during)));
    QCOMPARE(mallinfo2().hblkhd, before);
#endif
}

// QTEST_MAIN supplies main(), which creates the QApplication and runs the TestMain slots.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
