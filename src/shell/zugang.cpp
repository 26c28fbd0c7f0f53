// Accessible names of the controls of every window and the message lines that announce verdicts to screen readers.
#include "shell/zugang.h"

#include "drills/unit3.h"
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "graphs/unit2.h"
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/unit4.h"

#include <QLineEdit>
#include <QPushButton>

namespace zugang {

namespace {

void name(QWidget *w, const char *text)
{
    // The texts contain umlauts, ß, Greek letters and subscripts, so they are read as UTF-8.
    w->setAccessibleName(QString::fromUtf8(text));
}

// Names exactly the first five x and y boxes, numbered from 1 (i = 0 gives "Spalte 1"), so both
// lists must hold at least five. Every factor box gets the same name. Label1 becomes a message
// line that announces verdicts.
void wertetabelle(TWertetabelle *d, const char *faktor)
{
    const auto x = d->xBoxes();
    const auto y = d->yBoxes();
    for (int i = 0; i < 5; ++i) {
        x[i]->setAccessibleName(QStringLiteral("x-Wert in Spalte %1").arg(i + 1));
        y[i]->setAccessibleName(QStringLiteral("y-Wert in Spalte %1").arg(i + 1));
    }
    for (QLineEdit *e : d->factorBoxes())
        name(e, faktor);
    name(d->Button1, "Prüfen: die ganze Tabelle beurteilen");
    name(d->Button2, "Neu: neue Tabelle");
    name(d->HelpBtn, "Hilfe");
    name(d->CancelBtn, "Esc: Fenster schließen");
    d->Label1->setAnnounce(true);
}

} // namespace

// Gerade names only Edit1 and Edit2, and Exponential names only Edit1. The other edits keep
// whatever names an earlier call gave them. The name of Button1 comes from its current caption, so
// call this only after that caption is set.
void parabelZeile(TParabel *p, Zeile zeile)
{
    switch (zeile) {
    case Zeile::Quadratisch:
        name(p->Edit1, "Vorzeichen oder Faktor vor x²");
        name(p->Edit2, "Zahl vor x");
        name(p->Edit3, "Zahl ohne x");
        name(p->Edit4, "Exponent");
        break;
    case Zeile::Potenz:
        name(p->Edit1, "Vorzeichen vor der Klammer");
        name(p->Edit2, "Zahl in der Klammer, die zu x addiert wird");
        name(p->Edit4, "Exponent");
        name(p->Edit3, "Zahl nach der Klammer");
        break;
    case Zeile::Gerade:
        name(p->Edit1, "Steigung m");
        name(p->Edit2, "y-Achsenabschnitt c");
        break;
    case Zeile::Exponential:
        name(p->Edit1, "Basis q von f(x) gleich q hoch x");
        break;
    }
    // The check button reads "Prüfen" in the exercises and "Berechnung" in the demonstrations.
    const QString text = p->Button1->text().remove(QLatin1Char('&'));
    p->Button1->setAccessibleName(text == QLatin1String("Berechnung") ? QStringLiteral("Berechnung: Lösung zeigen")
                                                                      : text);
}

// Dereferences every window global, so all windows must exist before this runs.
void benennen()
{
    // The parabola window.
    parabelZeile(Parabel, Parabel->Vi5 ? Zeile::Quadratisch : Zeile::Potenz);
    name(Parabel->button3, "Neu: neue Aufgabe");
    name(Parabel->Button4, "ESC: Fenster schließen");
    name(Parabel->Button5, "Prüfen: Steigung und Achsenabschnitt beurteilen");
    name(Parabel->Button2, "Neu: neue Gerade");
    name(Parabel->Button6, "ESC: Fenster schließen");
    Parabel->Label2->setAnnounce(true);

    // The line-intersection window.
    name(gleichung->Edit1, "Steigung m von f, der blauen Geraden");
    name(gleichung->Edit2, "y-Achsenabschnitt c von f, der blauen Geraden");
    name(gleichung->Edit3, "Steigung m von g, der grünen Geraden");
    name(gleichung->Edit4, "y-Achsenabschnitt c von g, der grünen Geraden");
    name(gleichung->Edit5, "x-Koordinate des Schnittpunkts S");
    name(gleichung->Edit6, "y-Koordinate des Schnittpunkts S");
    name(gleichung->Button7, "S anzeigen: berechneten Schnittpunkt zeigen");
    name(gleichung->Button5, "Prüfen");
    name(gleichung->Button2, "Neu: neue Aufgabe");
    name(gleichung->Button6, "ESC: Fenster schließen");
    gleichung->Label2->setAnnounce(true);
    gleichung->Label6->setAnnounce(true);

    // The coordinate-system window.
    name(Funktion->Edit1, "x-Koordinate des Punktes P");
    name(Funktion->Edit2, "y-Koordinate des Punktes P");
    name(Funktion->Button3, "Prüfen (jeder Klick wird sofort geprüft)");
    name(Funktion->Button1, "Neues Koordinatensystem");
    name(Funktion->button2, "Neuer Punkt");
    name(Funktion->HelpBtn, "Hilfe");
    name(Funktion->CancelBtn, "Abbruch: Fenster schließen");
    Funktion->Label2->setAnnounce(true);

    // The inequality dialog.
    name(BtnBottomDlg1->Edit1, "Antwort zur purpurnen Geraden");
    name(BtnBottomDlg1->Edit2, "Antwort zur blauen Geraden");
    name(BtnBottomDlg1->Edit3, "Antwort zur grünen Geraden");
    name(BtnBottomDlg1->Button3, "Kopieren: Bild in die Zwischenablage");
    name(BtnBottomDlg1->Button2, "Prüfen: Gleichungen der Geraden zeigen");
    name(BtnBottomDlg1->Button1, "Neu: neue Aufgabe");
    name(BtnBottomDlg1->CancelBtn, "Abbrechen: Fenster schließen");
    name(BtnBottomDlg1->HelpBtn, "Hilfe");

    // The value tables.
    wertetabelle(BtnBottomDlg3, "Steigung m");
    name(BtnBottomDlg3->Edit16, "y-Achsenabschnitt c");
    wertetabelle(BtnBottomDlg2, "Proportionalitätsfaktor k");

    // The quadratic-equation drill.
    name(qgleichung->Edit1, "x₁, die kleinere Lösung");
    name(qgleichung->Edit2, "x₂, die größere Lösung");
    name(qgleichung->Button1, "Prüfen");
    name(qgleichung->Button2, "Neu: neue Gleichung");
    name(qgleichung->CancelBtn, "ESC: Fenster schließen");
    name(qgleichung->HelpBtn, "Hilfe");
    qgleichung->Label9->setAnnounce(true);

    // The trigonometry window.
    name(TrigForm->Edit1, "Seite a in cm");
    name(TrigForm->Edit2, "Seite b in cm");
    name(TrigForm->Edit3, "Hypotenuse c in cm");
    name(TrigForm->Edit4, "Winkel α in Grad");
    name(TrigForm->Edit5, "Winkel β in Grad");
    name(TrigForm->Button1, "Prüfen: richtige Werte zeigen");
    name(TrigForm->Button2, "Neu: neues Dreieck");
    name(TrigForm->BitBtn2, "Abbrechen: Fenster schließen");
    // Every result label of the triangle window announces its text, not just one verdict line.
    for (tk::Label *l : TrigForm->resultLabels())
        l->setAnnounce(true);

    // The evaluation dialog.
    name(BtnBottomDlg->Button1, "Löschen: Zählung auf null setzen");
    name(BtnBottomDlg->CancelBtn, "Abbrechen: Fenster schließen");
    name(BtnBottomDlg->HelpBtn, "Hilfe");
}

} // namespace zugang
