// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the handlers the other benchmark files leave out (the value tables' immediate checks, the parabola
// window's other checks, the evaluation dialog, every menu entry, the stopwatch tick, the copy), and "&Neu" of
// every exercise window together with its repaint on screen, and edits of an answer box.
#include "auswertungsdialog.h"
#include "bench.h"
#include "koordinatenfenster.h"
#include "parabelfenster.h"
#include "quadratgleichungsdialog.h"
#include "schnittpunktfenster.h"
#include "trigonometriedialog.h"
#include "ungleichungsdialog.h"
#include "wertetabellendialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Every menu entry with an action ("B&eenden" ends the program and is left out).
const char *const kMenu[] = {"Koordinatensystem1", "ProportiohnaleFunktionen1", "Funktionen1", "Geraden1",
                             "SchnittpunktvonGeraden1", "Ungleichungen1", "QuadratischeGleichung2", "Normalparabel",
                             "AllgemeineParabeln", "Potenzfunktionen1", "Normalparabeln1", "MenuItem6",
                             "QuadratischeGleichung3", "Potenzfunktionen3", "Exponentialfunktionen1", "MenuItem5",
                             "Anzeigen1", "Lschen1"};

ParabelFenster *parabel()
{
    return bench::fenster<ParabelFenster>("Normalparabel");
}

// The box being left: what the pupil's Tab or click elsewhere tells it.
void verlassen(QLineEdit *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

} // namespace

// Leaving a slope, offset or factor box: the reading of the integer input and the verdict (and the copy of the slope).
static void BM_WertetabelleVerlassen(benchmark::State &state)
{
    const int which = static_cast<int>(state.range(0));
    auto *linear = bench::fenster<WertetabellenDialog>("Funktionen1");
    WertetabellenDialog *dlg = which < 2 ? linear : bench::fenster<WertetabellenDialog>("ProportiohnaleFunktionen1");
    dlg->neueAufgabe();
    bench::kind<QLineEdit>(dlg, "Edit15")->setText(QStringLiteral(" -12"));
    bench::kind<QLineEdit>(linear, "Edit16")->setText(QStringLiteral("$1F"));
    QLineEdit *box = which == 1 ? bench::kind<QLineEdit>(linear, "Edit16") : bench::kind<QLineEdit>(dlg, "Edit15");
    for (auto _ : state)
        verlassen(box);
    state.SetLabel(which == 0 ? "Steigung" : which == 1 ? "Achsenabschnitt" : "Proportionalitaetsfaktor");
}
BENCHMARK(BM_WertetabelleVerlassen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// "&Prüfen" or "&Berechnung" of the parabola window in the modes that BM_ParabelPruefen leaves out.
static void BM_ParabelPruefenWeitere(benchmark::State &state)
{
    static const char *const entries[] = {"Potenzfunktionen1", "Normalparabeln1", "MenuItem6", "Exponentialfunktionen1"};
    bench::waehle(entries[state.range(0)]);
    ParabelFenster *p = parabel();
    p->neueAufgabe();
    bench::kind<QLineEdit>(p, "Edit1")->setText(QStringLiteral("-"));
    bench::kind<QLineEdit>(p, "Edit2")->setText(QStringLiteral("3"));
    for (auto _ : state)
        p->pruefen();
    state.SetLabel(p->windowTitle().toStdString());
    bench::stoppuhrAnhalten();
}
BENCHMARK(BM_ParabelPruefenWeitere)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// "0,5" typed into the exponent box becomes "½".
static void BM_ParabelEdit4Change(benchmark::State &state)
{
    QLineEdit *exponent = bench::kind<QLineEdit>(parabel(), "Edit4");
    for (auto _ : state)
        exponent->setText(QStringLiteral("0,5"));
}
BENCHMARK(BM_ParabelEdit4Change)->Unit(benchmark::kMicrosecond);

// One second of the stopwatch: the score record counts it.
static void BM_StoppuhrTick(benchmark::State &state)
{
    Punktestand &punktestand = bench::anwendung().punktestand();
    QTimer *uhr = bench::stoppuhr();
    if (!uhr) {
        state.SkipWithError("the score record has no stopwatch Timer1 to reach");
        return;
    }
    punktestand.setzeStoppuhr(true);
    QTimerEvent second(uhr->timerId());
    for (auto _ : state)
        QCoreApplication::sendEvent(uhr, &second);
    punktestand.setzeStoppuhr(false);
    punktestand.loeschen();
}
BENCHMARK(BM_StoppuhrTick);

static void BM_GleichungSAnzeigen(benchmark::State &state)
{
    auto *gleichung = bench::fenster<SchnittpunktFenster>("SchnittpunktvonGeraden1");
    gleichung->neueAufgabe();
    gleichung->pruefen();
    for (auto _ : state)
        gleichung->schnittpunktZeigen();
}
BENCHMARK(BM_GleichungSAnzeigen)->Unit(benchmark::kMicrosecond);

// Auswertung › Anzeigen (the values filled in and the dialog shown) and "Löschen".
static void BM_Auswertung(benchmark::State &state)
{
    Punktestand &punktestand = bench::anwendung().punktestand();
    AuswertungsDialog &dlg = bench::anwendung().auswertung();
    // Three right and two wrong, as a lesson leaves them.
    for (const bool richtig : {true, true, true, false, false})
        punktestand.erfasse(Antwort{richtig, true});
    for (auto _ : state) {
        if (state.range(0) == 0)
            dlg.anzeigen();
        else
            punktestand.loeschen();
    }
    state.SetLabel(state.range(0) == 0 ? "Anzeigen" : "Loeschen");
    dlg.hide();
    punktestand.loeschen();
}
BENCHMARK(BM_Auswertung)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// "&Kopieren": the drawing of the inequality dialog put on the clipboard.
static void BM_UngleichungKopieren(benchmark::State &state)
{
    auto *dlg = bench::fenster<UngleichungsDialog>("Ungleichungen1");
    dlg->neueAufgabe();
    for (auto _ : state)
        dlg->kopieren();
}
BENCHMARK(BM_UngleichungKopieren)->Unit(benchmark::kMicrosecond);

// Every menu entry, the window it opens already made and shown (as it is from the second choice on).
static void BM_Menueintrag(benchmark::State &state)
{
    const char *entry = kMenu[state.range(0)];
    bench::waehle(entry);
    QAction *action = bench::anwendung().hauptfenster().eintrag(QString::fromLatin1(entry));
    for (auto _ : state)
        action->trigger();
    state.SetLabel(entry);
    bench::stoppuhrAnhalten();
}
BENCHMARK(BM_Menueintrag)->DenseRange(0, int(std::size(kMenu)) - 1)->Unit(benchmark::kMicrosecond);

// "&Neu" of each exercise window with the repaint on screen that follows it (the event loop repaints what the
// handler changed): the whole cost of a new task as the pupil sees it.
static void BM_NeuMitBildschirm(benchmark::State &state)
{
    struct Fall {
        const char *entry;
        std::function<void(QWidget *)> neu;
    };
    const auto neueAufgabe = [](QWidget *w) { dynamic_cast<Uebung *>(w)->neueAufgabe(); };
    const Fall faelle[] = {
        {"Normalparabel", neueAufgabe},
        {"AllgemeineParabeln", neueAufgabe},
        {"Geraden1", [](QWidget *w) { static_cast<ParabelFenster *>(w)->neueGerade(); }},
        {"SchnittpunktvonGeraden1", neueAufgabe},
        {"Koordinatensystem1", [](QWidget *w) { static_cast<KoordinatenFenster *>(w)->neuesKoordinatensystem(); }},
        {"Ungleichungen1", neueAufgabe},
        {"Funktionen1", neueAufgabe},
        {"ProportiohnaleFunktionen1", neueAufgabe},
        {"QuadratischeGleichung2", neueAufgabe},
        {"MenuItem5", neueAufgabe},
    };
    const Fall &f = faelle[state.range(0)];
    bench::waehle(f.entry);
    QWidget *window = bench::fenster<QWidget>(f.entry);
    for (auto _ : state) {
        f.neu(window);
        QCoreApplication::processEvents();
    }
    state.SetLabel(window->objectName().toStdString());
    bench::stoppuhrAnhalten();
    window->hide();
}
BENCHMARK(BM_NeuMitBildschirm)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// The same in a window of 1920 × 1050, a maximised window on a full-HD screen, where the drawing is drawn anew at
// about three times its size.
static void BM_NeuGrossMitBildschirm(benchmark::State &state)
{
    const char *const eintraege[] = {"Normalparabel", "SchnittpunktvonGeraden1", "Koordinatensystem1"};
    const char *const entry = eintraege[state.range(0)];
    bench::waehle(entry);
    QWidget *window = bench::fenster<QWidget>(entry);
    window->setWindowState(Qt::WindowNoState);
    window->resize(1920, 1050);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (state.range(0) == 2)
            static_cast<KoordinatenFenster *>(window)->neuesKoordinatensystem();
        else
            dynamic_cast<Uebung *>(window)->neueAufgabe();
        QCoreApplication::processEvents();
    }
    state.SetLabel(window->objectName().toStdString() + " 1920x1050");
    bench::stoppuhrAnhalten();
    window->hide();
}
BENCHMARK(BM_NeuGrossMitBildschirm)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// What a pupil does to an answer box with a long text: pastes ten thousand digits over the ten thousand already
// there, or types a digit after them; and, for comparison, types a digit into a short answer. Each with its repaint.
static void BM_AntwortfeldBearbeiten(benchmark::State &state)
{
    bench::waehle("QuadratischeGleichung2");
    auto *qgleichung = bench::fenster<QuadratgleichungsDialog>("QuadratischeGleichung2");
    QLineEdit *box = bench::kind<QLineEdit>(qgleichung, "Edit1");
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
