// The main window "Murvantel" and its menu.
#include "shell/unit1.h"

#include "drills/unit3.h"
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "graphs/unit2.h"
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/random.h"
#include "shell/toolkit.h"
#include "shell/unit4.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include <optional>
#include <utility>

// Null until the start-up code creates the main window. Closing it ends the program.
TMain *Main = nullptr;

namespace {

// With a null parent the menu goes on the owner's menu bar, so the owner must then be a
// QMainWindow. The action gets the bare name and the menu gets the name plus "Menu". For example,
// "Demo1" gives action "Demo1" and menu "Demo1Menu", so item() finds submenus by their bare name.
QMenu *submenu(QWidget *owner, QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent ? parent->addMenu(caption) : static_cast<QMainWindow *>(owner)->menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// An entry without an action: shown disabled, so nobody expects it to do anything.
QAction *inactive(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(false);
    return a;
}

// The handler is a TMain member pointer connected with main as the context object. Qt drops the
// connection when main is destroyed. The object name lets item() find the entry.
template <typename Handler>
QAction *entry(QMenu *menu, const char *name, const QString &caption, TMain *main, Handler handler)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, main, handler);
    return a;
}

} // namespace

// Menus and entries appear in the order they are added here. Entries are looked up by their object
// names, not their captions, so the names must stay as written (for example "Flchenanlage1" for
// "Klasse 7").
TMain::TMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Murvantel"));
    setFont(tk::font(QStringLiteral("System"), 13));
    resize(760, 509);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *vor = submenu(this, nullptr, "Voreinstellungen1", QStringLiteral("&Voreinstellungen"));
    inactive(vor, "Schwierigkeitsgrad1", QStringLiteral("&Schwierigkeitsgrad"));
    // addSeparator returns a QAction, so the separator can be named like any entry.
    vor->addSeparator()->setObjectName(QStringLiteral("N1"));
    entry(vor, "Beenden1", QStringLiteral("B&eenden"), this, &TMain::Beenden1Click);

    QMenu *k7 = submenu(this, nullptr, "Flchenanlage1", QStringLiteral("Klasse &7"));
    entry(k7, "Koordinatensystem1", QStringLiteral("&Koordinatensystem"), this, &TMain::Koordinatensystem1Click);
    entry(k7, "ProportiohnaleFunktionen1", QStringLiteral("&Proportionale Funktionen"), this,
          &TMain::ProportiohnaleFunktionen1Click);
    entry(k7, "Funktionen1", QStringLiteral("&Lineare Funktionen"), this, &TMain::Funktionen1Click);
    entry(k7, "Geraden1", QStringLiteral("&Geraden"), this, &TMain::Geraden1Click);
    inactive(k7, "Geradengleichung1", QStringLiteral("Geradeng&leichung"));
    entry(k7, "SchnittpunktvonGeraden1", QStringLiteral("&Schnittpunkt von Geraden"), this,
          &TMain::SchnittpunktvonGeraden1Click);
    entry(k7, "Ungleichungen1", QStringLiteral("&Ungleichungen"), this, &TMain::Ungleichungen1Click);
    inactive(k7, "Gleichsetzungsverfahren1", QStringLiteral("Gleichset&zungsverfahren"));
    inactive(k7, "Additionsverfahren1", QStringLiteral("&Additionsverfahren"));
    inactive(k7, "Einsetzungsverfahren1", QStringLiteral("&Einsetzungsverfahren"));

    QMenu *k8 = submenu(this, nullptr, "Beete1", QStringLiteral("Klasse &8"));
    inactive(k8, "MenuItem1", QStringLiteral("&Wurzelziehen"));
    inactive(k8, "MenuItem2", QStringLiteral("&Definitionsbereich"));
    entry(k8, "QuadratischeGleichung2", QStringLiteral("&Quadratische Gleichung"), this,
          &TMain::QuadratischeGleichung2Click);
    entry(k8, "Normalparabel", QStringLiteral("&Normalparabel"), this, &TMain::NormalparabelClick);
    entry(k8, "AllgemeineParabeln", QStringLiteral("&Allgemeine Parabel"), this, &TMain::AllgemeineParabelnClick);
    entry(k8, "Potenzfunktionen1", QStringLiteral("&Potenzfunktionen"), this, &TMain::Potenzfunktionen1Click);
    inactive(k8, "Exponentialfunktion2", QStringLiteral("&Exponentialfunktionen"));
    // Passing k8 as the parent nests "Demo" inside "Klasse 8" instead of putting it on the menu
    // bar.
    QMenu *demo = submenu(this, k8, "Demo1", QStringLiteral("Demo"));
    entry(demo, "Normalparabeln1", QStringLiteral("&Normalparabeln"), this, &TMain::Normalparabeln1Click);
    entry(demo, "MenuItem6", QStringLiteral("&Allgemeine Parabel"), this, &TMain::MenuItem6Click);
    entry(demo, "QuadratischeGleichung3", QStringLiteral("&Quadratische Gleichung"), this,
          &TMain::QuadratischeGleichung3Click);
    inactive(demo, "Schnittpunktberechnung2", QStringLiteral("&Schnittpunktberechnung"));
    inactive(demo, "Produktzerlegung2", QStringLiteral("&Produktzerlegung"));
    inactive(demo, "BiquadratischeGleichung2", QStringLiteral("B&iquadratische Gleichung"));
    inactive(demo, "Bruchgleichung2", QStringLiteral("&Bruchgleichung"));
    inactive(demo, "Wurzelgleichung2", QStringLiteral("&Wurzelgleichung"));
    inactive(demo, "Ungleichung2", QStringLiteral("&Ungleichung"));
    inactive(demo, "Polynomdivision2", QStringLiteral("Polynom&division"));
    entry(demo, "Potenzfunktionen3", QStringLiteral("Po&tenzfunktionen"), this, &TMain::Potenzfunktionen3Click);
    entry(demo, "Exponentialfunktionen1", QStringLiteral("&Exponentialfunktionen"), this,
          &TMain::Exponentialfunktionen1Click);

    QMenu *k9 = submenu(this, nullptr, "MenuItem3", QStringLiteral("Klasse &9"));
    QMenu *trig = submenu(this, k9, "MenuItem4", QStringLiteral("&Trigonometie"));
    entry(trig, "MenuItem5", QStringLiteral("&Berechnungen in rechtwinkligen Dreiecken"), this,
          &TMain::MenuItem5Click);

    QMenu *aus = submenu(this, nullptr, "Auswertung1", QStringLiteral("Auswertung"));
    entry(aus, "Anzeigen1", QStringLiteral("Anzeigen"), this, &TMain::Anzeigen1Click);
    entry(aus, "Lschen1", QStringLiteral("Löschen"), this, &TMain::Lschen1Click);
    inactive(aus, "Drucken1", QStringLiteral("Drucken"));
}

// findChild searches the whole object tree under the window, so it finds entries in nested
// submenus too. It returns nullptr for an unknown name.
QAction *TMain::item(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TMain::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, whatever other windows are open.
    QMainWindow::closeEvent(event);
    // Called after the base handler whatever the event's outcome, so closing this window always
    // ends the event loop, even while exercise windows are open.
    QCoreApplication::quit();
}

// Shows the parabola-answer controls and hides the line panel (Panel3). A row's edit4Visible is
// applied after this in configureParabel and can hide Edit4 again.
void TMain::Nppanel()
{
    Parabel->Edit3->setVisible(true);
    Parabel->Edit4->setVisible(true);
    Parabel->Label4->setVisible(true);
    Parabel->Label5->setVisible(true);
    Parabel->Panel2->setVisible(true);
    Parabel->Panel3->setVisible(false);
}

// ---------------------------------------------------------------- the parabola window's entries

// What one menu entry sets in the parabola window; an empty field leaves that property unchanged.
struct ParabelRow {
    // Copied to unit2::Uebung; the demo rows set true and the exercise rows set false.
    std::optional<bool> uebung;
    std::optional<bool> timerRunning;
    // Unlike most fields, caption and area are not optional. Every entry always sets the window
    // title and an area.
    QString caption;
    std::optional<bool> button1Visible;
    std::optional<QString> button1Caption;
    enum class Area { Nppanel, Panel2, LinePanel } area;
    std::optional<bool> edit4Visible;
    // The pair is (width, left), in that order: WidthLeft{15, 71} makes Edit1 15 pixels wide at x
    // = 71.
    std::optional<std::pair<int, int>> edit1WidthLeft;
    std::optional<bool> label2Visible;
    // Copied to Parabel->Vi5.
    std::optional<bool> vi5;
};

namespace {

const QString pruefen = QStringLiteral("&Prüfen");
const QString berechnung = QStringLiteral("&Berechnung");
using Area = ParabelRow::Area;
using WidthLeft = std::pair<int, int>;

// Aggregate initialisation follows the field order, and {} leaves that property as the previous
// entry left it. Normalparabel: exercise mode, timer running, Button1 hidden with caption
// "&Prüfen", Nppanel area, Edit4 hidden, Edit1 15 wide at x 71, Label2 hidden, Vi5 true.
const ParabelRow normalparabel{false, true, QStringLiteral("Normalparabeln"), false, pruefen, Area::Nppanel,
                               false, WidthLeft{15, 71}, false, true};
const ParabelRow allgemeineParabel{false, true, QStringLiteral("Allgemeine Parabeln"), false, pruefen,
                                   Area::Nppanel, false, WidthLeft{45, 51}, false, true};
// Leaves the timer, Button1's caption, Edit4, Edit1's geometry and Label2 unchanged. What the
// window shows therefore depends on which entry was chosen before.
const ParabelRow potenzfunktionen{false, {}, QStringLiteral("Potenzfunktionen"), true, {}, Area::Nppanel,
                                  {}, {}, {}, false};
const ParabelRow demoNormalparabeln{true, false, QStringLiteral("Demo - Normalparabeln"), false, berechnung,
                                    Area::Nppanel, {}, {}, false, true};
const ParabelRow demoAllgemeineParabel{true, false, QStringLiteral("Demo - Allgemeine Parabeln"), false, berechnung,
                                       Area::Nppanel, false, WidthLeft{45, 51}, false, true};
const ParabelRow demoPotenzfunktionen{true, {}, QStringLiteral("Potenzfunktionen"), false, {}, Area::Panel2,
                                      {}, {}, {}, false};
const ParabelRow demoExponentialfunktionen{true, {}, QStringLiteral("Exponentialfunktionen"), false, {},
                                           Area::Panel2, {}, {}, false, false};
// The only row with the line panel. It leaves Uebung, the timer, Button1 and Vi5 as they were, and
// shows Label2.
const ParabelRow geraden{{}, {}, QStringLiteral("Geraden"), {}, {}, Area::LinePanel,
                         false, WidthLeft{39, 51}, true, {}};

} // namespace

// Reseeds first, then sets flags, then the area, then the per-row overrides. The overrides must
// come after the area because the area switches Edit4, Edit3 and the labels. For example, Nppanel
// shows Edit4 and normalparabel's edit4Visible = false then hides it. The window is shown only
// once everything is set.
void TMain::configureParabel(const ParabelRow &row)
{
    rnd::Randomize();
    if (row.uebung)
        unit2::Uebung = *row.uebung;
    if (row.timerRunning) {
        if (*row.timerRunning)
            Parabel->Timer1->start();
        else
            Parabel->Timer1->stop();
    }
    Parabel->setWindowTitle(row.caption);
    if (row.button1Visible)
        Parabel->Button1->setVisible(*row.button1Visible);
    if (row.button1Caption)
        Parabel->Button1->setText(*row.button1Caption);
    switch (row.area) {
    case Area::Nppanel:
        Nppanel();
        break;
    case Area::Panel2:
        Parabel->Panel2->setVisible(true);
        Parabel->Panel3->setVisible(false);
        break;
    case Area::LinePanel:
        Parabel->Panel3->setVisible(true);
        Parabel->Panel2->setVisible(false);
        Parabel->Button5->setVisible(true);
        Parabel->Edit3->setVisible(false);
        Parabel->Label4->setVisible(false);
        Parabel->Label5->setVisible(false);
        break;
    }
    if (row.edit4Visible)
        Parabel->Edit4->setVisible(*row.edit4Visible);
    if (row.edit1WidthLeft) {
        const auto [width, left] = *row.edit1WidthLeft;
        // setGeometry takes x, y, width, height; Edit1 keeps its current y and height.
        Parabel->Edit1->setGeometry(left, Parabel->Edit1->y(), width, Parabel->Edit1->height());
    }
    if (row.label2Visible)
        Parabel->Label2->setVisible(*row.label2Visible);
    if (row.vi5)
        Parabel->Vi5 = *row.vi5;
    tk::showWindow(Parabel, true);
}

// Each slot only passes its fixed row; all the work is in configureParabel.
void TMain::NormalparabelClick() { configureParabel(normalparabel); }
void TMain::AllgemeineParabelnClick() { configureParabel(allgemeineParabel); }
void TMain::Potenzfunktionen1Click() { configureParabel(potenzfunktionen); }
void TMain::Normalparabeln1Click() { configureParabel(demoNormalparabeln); }
void TMain::MenuItem6Click() { configureParabel(demoAllgemeineParabel); }
void TMain::Potenzfunktionen3Click() { configureParabel(demoPotenzfunktionen); }
void TMain::Exponentialfunktionen1Click() { configureParabel(demoExponentialfunktionen); }
void TMain::Geraden1Click() { configureParabel(geraden); }

// ---------------------------------------------------------------- the other exercises

void TMain::SchnittpunktvonGeraden1Click()
{
    rnd::Randomize();
    // Edit4 is made visible every time the window is opened from this entry.
    gleichung->Edit4->setVisible(true);
    tk::showWindow(gleichung, true);
}

void TMain::QuadratischeGleichung2Click()
{
    // The exercise variant shows Button1 and clears the message through showMessage. The demo
    // variant below hides Button1 and clears Label10 instead. Both empty the two answer fields.
    rnd::Randomize();
    qgleichung->Button1->setVisible(true);
    qgleichung->Edit1->setText(QString());
    qgleichung->Edit2->setText(QString());
    qgleichung->showMessage(QString());
    tk::showWindow(qgleichung);
}

void TMain::QuadratischeGleichung3Click()
{
    rnd::Randomize();
    qgleichung->Button1->setVisible(false);
    qgleichung->Edit1->setText(QString());
    qgleichung->Edit2->setText(QString());
    qgleichung->Label10->setText(QString());
    tk::showWindow(qgleichung);
}

void TMain::MenuItem5Click()
{
    rnd::Randomize();
    // The caption is set on every opening, before the modal run starts.
    TrigForm->setWindowTitle(QStringLiteral("Berechnungen in rechtwinkligen Dreiecken"));
    tk::showModal(TrigForm);
}

void TMain::Koordinatensystem1Click()
{
    // These windows open modal without reseeding the generator first.
    tk::showModal(Funktion);
}

void TMain::ProportiohnaleFunktionen1Click()
{
    tk::showModal(BtnBottomDlg2);
}

void TMain::Funktionen1Click()
{
    tk::showModal(BtnBottomDlg3);
}

void TMain::Ungleichungen1Click()
{
    tk::showModal(BtnBottomDlg1);
}

// ---------------------------------------------------------------- score record

void TMain::Anzeigen1Click()
{
    // The labels are filled before showing, so the dialog already has its grown width when it
    // appears. Focus then goes to the "Löschen" button.
    BtnBottomDlg->fillValues();
    tk::showWindow(BtnBottomDlg);
    BtnBottomDlg->Button1->setFocus();
}

void TMain::Lschen1Click()
{
    // Resets Punkte[3], Fehler[3] and Zeit even while the dialog is hidden. The labels keep their
    // old text until Anzeigen fills them again.
    BtnBottomDlg->Button1Click();
}

void TMain::Beenden1Click()
{
    // close() sends a close event, and closeEvent then quits the application.
    close();
}
