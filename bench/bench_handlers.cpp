// Benchmarks of the handlers the other benchmark files leave out (the value tables' immediate checks, the parabola
// window's other checks, the evaluation dialog, every menu entry, the stopwatch tick, the copy), and "&Neu" of
// every exercise window together with its repaint on screen, and edits of an answer box.
#include "drills/unit3.h"
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "graphs/unit2.h"
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/toolkit.h"
#include "shell/unit1.h"
#include "shell/unit4.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void trigger(const char *entry)
{
    Main->item(QString::fromLatin1(entry))->trigger();
    QCoreApplication::processEvents();
}

// Every menu entry with an action ("B&eenden" ends the program and is left out).
const char *const kMenu[] = {"Koordinatensystem1", "ProportiohnaleFunktionen1", "Funktionen1", "Geraden1",
                             "SchnittpunktvonGeraden1", "Ungleichungen1", "QuadratischeGleichung2", "Normalparabel",
                             "AllgemeineParabeln", "Potenzfunktionen1", "Normalparabeln1", "MenuItem6",
                             "QuadratischeGleichung3", "Potenzfunktionen3", "Exponentialfunktionen1", "MenuItem5",
                             "Anzeigen1", "Lschen1"};

} // namespace

// Leaving a slope, offset or factor box: the reading of the integer input and the verdict (and the copy of the slope).
static void BM_WertetabelleVerlassen(benchmark::State &state)
{
    const int which = static_cast<int>(state.range(0));
    TWertetabelle *dlg = which < 2 ? static_cast<TWertetabelle *>(BtnBottomDlg3) : BtnBottomDlg2;
    dlg->Button2Click();
    dlg->Edit15->setText(QStringLiteral(" -12"));
    BtnBottomDlg3->Edit16->setText(QStringLiteral("$1F"));
    for (auto _ : state) {
        if (which == 1)
            BtnBottomDlg3->Edit16Exit();
        else
            dlg->Edit11Exit(dlg->Edit15);
    }
    state.SetLabel(which == 0 ? "Steigung" : which == 1 ? "Achsenabschnitt" : "Proportionalitaetsfaktor");
}
BENCHMARK(BM_WertetabelleVerlassen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// "&Prüfen" or "&Berechnung" of the parabola window under the captions that BM_ParabelPruefen leaves out.
static void BM_ParabelPruefenWeitere(benchmark::State &state)
{
    static const char *const entries[] = {"Potenzfunktionen1", "Normalparabeln1", "MenuItem6", "Exponentialfunktionen1"};
    trigger(entries[state.range(0)]);
    Parabel->button3Click();
    Parabel->Edit1->setText(QStringLiteral("-"));
    Parabel->Edit2->setText(QStringLiteral("3"));
    for (auto _ : state)
        Parabel->Button1Click();
    state.SetLabel(Parabel->windowTitle().toStdString());
    Parabel->Timer1->stop();
}
BENCHMARK(BM_ParabelPruefenWeitere)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// "0,5" typed into the exponent box becomes "½".
static void BM_ParabelEdit4Change(benchmark::State &state)
{
    for (auto _ : state)
        Parabel->Edit4->setText(QStringLiteral("0,5"));
}
BENCHMARK(BM_ParabelEdit4Change)->Unit(benchmark::kMicrosecond);

static void BM_StoppuhrTick(benchmark::State &state)
{
    for (auto _ : state)
        Parabel->Timer1Timer();
    unit4::Zeit = 0;
}
BENCHMARK(BM_StoppuhrTick);

static void BM_GleichungSAnzeigen(benchmark::State &state)
{
    gleichung->Button2Click();
    gleichung->Button5Click();
    for (auto _ : state)
        gleichung->Button7Click();
}
BENCHMARK(BM_GleichungSAnzeigen)->Unit(benchmark::kMicrosecond);

// Auswertung › Anzeigen (the values filled in and the dialog shown) and "Löschen".
static void BM_Auswertung(benchmark::State &state)
{
    unit4::Punkte[3] = 3;
    unit4::Fehler[3] = 2;
    unit4::Zeit = 7;
    for (auto _ : state) {
        if (state.range(0) == 0)
            Main->Anzeigen1Click();
        else
            BtnBottomDlg->Button1Click();
    }
    state.SetLabel(state.range(0) == 0 ? "Anzeigen" : "Loeschen");
}
BENCHMARK(BM_Auswertung)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// "&Kopieren": the drawing of the inequality dialog put on the clipboard.
static void BM_UngleichungKopieren(benchmark::State &state)
{
    BtnBottomDlg1->Button1Click();
    for (auto _ : state)
        BtnBottomDlg1->Button3Click();
}
BENCHMARK(BM_UngleichungKopieren)->Unit(benchmark::kMicrosecond);

// Every menu entry, the window it opens already shown (as it is from the second choice on).
static void BM_Menueintrag(benchmark::State &state)
{
    const char *entry = kMenu[state.range(0)];
    trigger(entry);
    for (auto _ : state)
        Main->item(QString::fromLatin1(entry))->trigger();
    state.SetLabel(entry);
    Parabel->Timer1->stop();
}
BENCHMARK(BM_Menueintrag)->DenseRange(0, int(std::size(kMenu)) - 1)->Unit(benchmark::kMicrosecond);

// "&Neu" of each exercise window with the repaint on screen that follows it (the event loop repaints what the
// handler changed): the whole cost of a new task as the pupil sees it.
static void BM_NeuMitBildschirm(benchmark::State &state)
{
    struct Fall {
        const char *entry;
        QWidget *window;
        void (*neu)();
    };
    const Fall faelle[] = {
        {"Normalparabel", Parabel, [] { Parabel->button3Click(); }},
        {"AllgemeineParabeln", Parabel, [] { Parabel->button3Click(); }},
        {"Geraden1", Parabel, [] { Parabel->Button2Click(); }},
        {"SchnittpunktvonGeraden1", gleichung, [] { gleichung->Button2Click(); }},
        {"Koordinatensystem1", Funktion, [] { Funktion->Button1Click(); }},
        {"Ungleichungen1", BtnBottomDlg1, [] { BtnBottomDlg1->Button1Click(); }},
        {"Funktionen1", BtnBottomDlg3, [] { BtnBottomDlg3->Button2Click(); }},
        {"ProportiohnaleFunktionen1", BtnBottomDlg2, [] { BtnBottomDlg2->Button2Click(); }},
        {"QuadratischeGleichung2", qgleichung, [] { qgleichung->Button2Click(); }},
        {"MenuItem5", TrigForm, [] { TrigForm->Button2Click(); }},
    };
    const Fall &f = faelle[state.range(0)];
    trigger(f.entry);
    for (auto _ : state) {
        f.neu();
        QCoreApplication::processEvents();
    }
    state.SetLabel(f.window->objectName().toStdString());
    Parabel->Timer1->stop();
    f.window->hide();
}
BENCHMARK(BM_NeuMitBildschirm)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// What a pupil does to an answer box with a long text: pastes ten thousand digits over the ten thousand already
// there, or types a digit after them; and, for comparison, types a digit into a short answer. Each with its repaint.
static void BM_AntwortfeldBearbeiten(benchmark::State &state)
{
    trigger("QuadratischeGleichung2");
    QLineEdit *box = qgleichung->Edit1;
    box->setFocus();
    const QString digits = QStringLiteral("1234567890").repeated(1000);
    QGuiApplication::clipboard()->setText(digits);
    const int which = static_cast<int>(state.range(0));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    for (auto _ : state) {
        state.PauseTiming();
        box->setText(which == 2 ? QStringLiteral("-3") : digits);
        if (which == 0)
            box->selectAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QCoreApplication::sendEvent(box, which == 0 ? &paste : &digit);
        QCoreApplication::processEvents();
    }
    state.SetLabel(which == 0 ? "langer Text eingefuegt" : which == 1 ? "Ziffer nach langem Text" : "Ziffer");
    box->setText(QString());
    qgleichung->hide();
}
BENCHMARK(BM_AntwortfeldBearbeiten)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
