// SPDX-License-Identifier: GPL-3.0-or-later
#include "uebungsregister.h"

#include "koordinatenfenster.h"
#include "parabelfenster.h"
#include "quadratgleichungsdialog.h"
#include "schnittpunktfenster.h"
#include "trigonometriedialog.h"
#include "ungleichungsdialog.h"
#include "wertetabellendialog.h"

namespace uebungsregister {

namespace {

template <class Fenster>
std::unique_ptr<Uebung> neu(const Umgebung &umgebung)
{
    return std::make_unique<Fenster>(umgebung);
}

std::unique_ptr<Uebung> lineareWertetabelle(const Umgebung &umgebung)
{
    return std::make_unique<WertetabellenDialog>(WertetabellenDialog::Art::Linear, umgebung);
}

std::unique_ptr<Uebung> proportionaleWertetabelle(const Umgebung &umgebung)
{
    return std::make_unique<WertetabellenDialog>(WertetabellenDialog::Art::Proportional, umgebung);
}

using A = Platz::Art;
using P = ParabelFenster;
using Q = QuadratgleichungsDialog;

} // namespace

const QList<Platz> &plaetze()
{
    static const QList<Platz> liste{
        {A::Untermenue, "", "Flchenanlage1", "Klasse &7"},
        {A::Eintrag, "Flchenanlage1", "Koordinatensystem1", "&Koordinatensystem", neu<KoordinatenFenster>},
        {A::Eintrag, "Flchenanlage1", "ProportiohnaleFunktionen1", "&Proportionale Funktionen", proportionaleWertetabelle},
        {A::Eintrag, "Flchenanlage1", "Funktionen1", "&Lineare Funktionen", lineareWertetabelle},
        {A::Eintrag, "Flchenanlage1", "Geraden1", "&Geraden", neu<P>, P::Geraden},
        {A::Eintrag, "Flchenanlage1", "Geradengleichung1", "Geradeng&leichung"},
        {A::Eintrag, "Flchenanlage1", "SchnittpunktvonGeraden1", "&Schnittpunkt von Geraden", neu<SchnittpunktFenster>},
        {A::Eintrag, "Flchenanlage1", "Ungleichungen1", "&Ungleichungen", neu<UngleichungsDialog>},
        {A::Eintrag, "Flchenanlage1", "Gleichsetzungsverfahren1", "Gleichset&zungsverfahren"},
        {A::Eintrag, "Flchenanlage1", "Additionsverfahren1", "&Additionsverfahren"},
        {A::Eintrag, "Flchenanlage1", "Einsetzungsverfahren1", "&Einsetzungsverfahren"},

        {A::Untermenue, "", "Beete1", "Klasse &8"},
        {A::Eintrag, "Beete1", "MenuItem1", "&Wurzelziehen"},
        {A::Eintrag, "Beete1", "MenuItem2", "&Definitionsbereich"},
        {A::Eintrag, "Beete1", "QuadratischeGleichung2", "&Quadratische Gleichung", neu<Q>, Q::Uebungsmodus},
        {A::Eintrag, "Beete1", "Normalparabel", "&Normalparabel", neu<P>, P::Normalparabeln},
        {A::Eintrag, "Beete1", "AllgemeineParabeln", "&Allgemeine Parabel", neu<P>, P::AllgemeineParabeln},
        {A::Eintrag, "Beete1", "Potenzfunktionen1", "&Potenzfunktionen", neu<P>, P::Potenzfunktionen},
        {A::Eintrag, "Beete1", "Exponentialfunktion2", "&Exponentialfunktionen"},
        {A::Untermenue, "Beete1", "Demo1", "Demo"},
        {A::Eintrag, "Demo1", "Normalparabeln1", "&Normalparabeln", neu<P>, P::DemoNormalparabeln},
        {A::Eintrag, "Demo1", "MenuItem6", "&Allgemeine Parabel", neu<P>, P::DemoAllgemeineParabeln},
        {A::Eintrag, "Demo1", "QuadratischeGleichung3", "&Quadratische Gleichung", neu<Q>, Q::Demo},
        {A::Eintrag, "Demo1", "Schnittpunktberechnung2", "&Schnittpunktberechnung"},
        {A::Eintrag, "Demo1", "Produktzerlegung2", "&Produktzerlegung"},
        {A::Eintrag, "Demo1", "BiquadratischeGleichung2", "B&iquadratische Gleichung"},
        {A::Eintrag, "Demo1", "Bruchgleichung2", "&Bruchgleichung"},
        {A::Eintrag, "Demo1", "Wurzelgleichung2", "&Wurzelgleichung"},
        {A::Eintrag, "Demo1", "Ungleichung2", "&Ungleichung"},
        {A::Eintrag, "Demo1", "Polynomdivision2", "Polynom&division"},
        {A::Eintrag, "Demo1", "Potenzfunktionen3", "Po&tenzfunktionen", neu<P>, P::DemoPotenzfunktionen},
        {A::Eintrag, "Demo1", "Exponentialfunktionen1", "&Exponentialfunktionen", neu<P>, P::DemoExponentialfunktionen},

        {A::Untermenue, "", "MenuItem3", "Klasse &9"},
        {A::Untermenue, "MenuItem3", "MenuItem4", "&Trigonometrie"},
        {A::Eintrag, "MenuItem4", "MenuItem5", "&Berechnungen in rechtwinkligen Dreiecken", neu<TrigonometrieDialog>},
    };
    return liste;
}

} // namespace uebungsregister
