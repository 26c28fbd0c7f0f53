// SPDX-License-Identifier: GPL-3.0-or-later
#include "uebungsregister.h"

#include "biquadratisch.h"
#include "bruchgleichung.h"
#include "definitionsbereich.h"
#include "geradengleichungsfenster.h"
#include "gleichungssystem.h"
#include "koordinatenfenster.h"
#include "lineareungleichung.h"
#include "polynomdivision.h"
#include "produktzerlegung.h"
#include "rechenfenster.h"
#include "schnittberechnung.h"
#include "vorfuehrungsfenster.h"
#include "wurzelgleichung.h"
#include "wurzelziehen.h"
#include "parabelfenster.h"
#include "quadratgleichungsdialog.h"
#include "schnittpunktfenster.h"
#include "trigonometriedialog.h"
#include "ungleichungsdialog.h"
#include "wertetabellendialog.h"

namespace uebungsregister {

namespace {

// One template for every window built from an Umgebung alone. Each instantiation is a plain
// function that fits the Fabrik pointer type.
template <class Fenster>
std::unique_ptr<Uebung> neu(const Umgebung &umgebung)
{
    return std::make_unique<Fenster>(umgebung);
}

// The same dialog in two kinds. The kind is fixed at construction, so each kind needs its own
// function with the Fabrik signature.
std::unique_ptr<Uebung> lineareWertetabelle(const Umgebung &umgebung)
{
    return std::make_unique<WertetabellenDialog>(WertetabellenDialog::Art::Linear, umgebung);
}

std::unique_ptr<Uebung> proportionaleWertetabelle(const Umgebung &umgebung)
{
    return std::make_unique<WertetabellenDialog>(WertetabellenDialog::Art::Proportional, umgebung);
}

// A calculation window for a topic. It takes the objectName, the title decoded as UTF-8, the help
// page as Latin-1, and a fresh topic object of its own.
template <class Thema>
std::unique_ptr<Uebung> rechnen(const Umgebung &umgebung, const char *name, const char *titel, const char *hilfe)
{
    return std::make_unique<RechenFenster>(
        umgebung, RechenFenster::Art{name, QString::fromUtf8(titel), QString::fromLatin1(hilfe)},
        std::make_unique<Thema>());
}

std::unique_ptr<Uebung> geradengleichung(const Umgebung &umgebung)
{
    return std::make_unique<GeradengleichungsFenster>(umgebung);
}

// One window class serves all three methods of solving systems; `verfahren` picks the topic, and
// `name` serves as both objectName and title.
std::unique_ptr<Uebung> gleichungssystem(const Umgebung &umgebung, Verfahren verfahren, const char *name,
                                         const char *hilfe)
{
    return std::make_unique<RechenFenster>(
        umgebung, RechenFenster::Art{name, QString::fromUtf8(name), QString::fromLatin1(hilfe)},
        std::make_unique<GleichungssystemThema>(verfahren));
}

std::unique_ptr<Uebung> gleichsetzungsverfahren(const Umgebung &umgebung)
{
    return gleichungssystem(umgebung, Verfahren::Gleichsetzen, "Gleichsetzungsverfahren", "gleichsetzungsverfahren.html");
}

std::unique_ptr<Uebung> additionsverfahren(const Umgebung &umgebung)
{
    return gleichungssystem(umgebung, Verfahren::Addieren, "Additionsverfahren", "additionsverfahren.html");
}

std::unique_ptr<Uebung> einsetzungsverfahren(const Umgebung &umgebung)
{
    return gleichungssystem(umgebung, Verfahren::Einsetzen, "Einsetzungsverfahren", "einsetzungsverfahren.html");
}

std::unique_ptr<Uebung> wurzelziehen(const Umgebung &umgebung)
{
    return rechnen<WurzelThema>(umgebung, "Wurzelziehen", "Wurzelziehen", "wurzelziehen.html");
}

std::unique_ptr<Uebung> definitionsbereich(const Umgebung &umgebung)
{
    return rechnen<DefinitionsbereichThema>(umgebung, "Definitionsbereich", "Definitionsbereich",
                                            "definitionsbereich.html");
}

// A demonstration window: its objectName, its title after "Demo - ", and its help page.
template <class Thema>
std::unique_ptr<Uebung> vorfuehren(const Umgebung &umgebung, const char *name, const char *titel, const char *hilfe)
{
    // The title gets "Demo - " before it, so "Biquadratische Gleichung" becomes "Demo -
    // Biquadratische Gleichung". The objectName is passed separately and keeps its own spelling.
    return std::make_unique<VorfuehrungsFenster>(
        umgebung,
        VorfuehrungsFenster::Art{name, QStringLiteral("Demo - ") + QString::fromUtf8(titel), QString::fromLatin1(hilfe)},
        std::make_unique<Thema>());
}

std::unique_ptr<Uebung> schnittberechnung(const Umgebung &umgebung)
{
    return vorfuehren<SchnittberechnungsDemo>(umgebung, "Schnittpunktberechnung", "Schnittpunktberechnung",
                                              "demo-schnittpunktberechnung.html");
}

std::unique_ptr<Uebung> produktzerlegung(const Umgebung &umgebung)
{
    return vorfuehren<ProduktzerlegungsDemo>(umgebung, "Produktzerlegung", "Produktzerlegung",
                                             "demo-produktzerlegung.html");
}

std::unique_ptr<Uebung> biquadratisch(const Umgebung &umgebung)
{
    return vorfuehren<BiquadratischeDemo>(umgebung, "BiquadratischeGleichung", "Biquadratische Gleichung",
                                          "demo-biquadratische-gleichung.html");
}

std::unique_ptr<Uebung> bruchgleichung(const Umgebung &umgebung)
{
    return vorfuehren<BruchgleichungsDemo>(umgebung, "Bruchgleichung", "Bruchgleichung", "demo-bruchgleichung.html");
}

std::unique_ptr<Uebung> wurzelgleichung(const Umgebung &umgebung)
{
    return vorfuehren<WurzelgleichungsDemo>(umgebung, "Wurzelgleichung", "Wurzelgleichung",
                                            "demo-wurzelgleichung.html");
}

std::unique_ptr<Uebung> ungleichung(const Umgebung &umgebung)
{
    return vorfuehren<UngleichungsDemo>(umgebung, "Ungleichung", "Ungleichung", "demo-ungleichung.html");
}

std::unique_ptr<Uebung> polynomdivision(const Umgebung &umgebung)
{
    return vorfuehren<PolynomdivisionsDemo>(umgebung, "Polynomdivision", "Polynomdivision",
                                            "demo-polynomdivision.html");
}

using A = Platz::Art;
using P = ParabelFenster;
using Q = QuadratgleichungsDialog;

} // namespace

// Built once on the first call and kept until the program ends, so references into it stay valid.
// The fields are, in order, art, obermenue, name, titel, fabrik and modus; rows without a mode get
// 0. Each submenu row comes before every row naming it as its menu, which the start page's
// one-pass grouping relies on.
const QList<Platz> &plaetze()
{
    static const QList<Platz> liste{
        {A::Untermenue, "", "Flchenanlage1", "Klasse &7"},
        {A::Eintrag, "Flchenanlage1", "Koordinatensystem1", "&Koordinatensystem", neu<KoordinatenFenster>},
        {A::Eintrag, "Flchenanlage1", "ProportiohnaleFunktionen1", "&Proportionale Funktionen", proportionaleWertetabelle},
        {A::Eintrag, "Flchenanlage1", "Funktionen1", "&Lineare Funktionen", lineareWertetabelle},
        {A::Eintrag, "Flchenanlage1", "Geraden1", "&Geraden", neu<P>, P::Geraden},
        {A::Eintrag, "Flchenanlage1", "Geradengleichung1", "Geradeng&leichung", geradengleichung},
        {A::Eintrag, "Flchenanlage1", "SchnittpunktvonGeraden1", "&Schnittpunkt von Geraden", neu<SchnittpunktFenster>},
        {A::Eintrag, "Flchenanlage1", "Ungleichungen1", "&Ungleichungen", neu<UngleichungsDialog>},
        {A::Eintrag, "Flchenanlage1", "Gleichsetzungsverfahren1", "Gleichset&zungsverfahren", gleichsetzungsverfahren},
        {A::Eintrag, "Flchenanlage1", "Additionsverfahren1", "&Additionsverfahren", additionsverfahren},
        {A::Eintrag, "Flchenanlage1", "Einsetzungsverfahren1", "&Einsetzungsverfahren", einsetzungsverfahren},

        {A::Untermenue, "", "Beete1", "Klasse &8"},
        {A::Eintrag, "Beete1", "MenuItem1", "&Wurzelziehen", wurzelziehen},
        {A::Eintrag, "Beete1", "MenuItem2", "&Definitionsbereich", definitionsbereich},
        {A::Eintrag, "Beete1", "QuadratischeGleichung2", "&Quadratische Gleichung", neu<Q>, Q::Uebungsmodus},
        {A::Eintrag, "Beete1", "Normalparabel", "&Normalparabel", neu<P>, P::Normalparabeln},
        {A::Eintrag, "Beete1", "AllgemeineParabeln", "&Allgemeine Parabel", neu<P>, P::AllgemeineParabeln},
        {A::Eintrag, "Beete1", "Potenzfunktionen1", "&Potenzfunktionen", neu<P>, P::Potenzfunktionen},
        {A::Eintrag, "Beete1", "Exponentialfunktion2", "&Exponentialfunktionen", neu<P>, P::Exponentialfunktionen},
        {A::Untermenue, "Beete1", "Demo1", "Demo"},
        {A::Eintrag, "Demo1", "Normalparabeln1", "&Normalparabeln", neu<P>, P::DemoNormalparabeln},
        {A::Eintrag, "Demo1", "MenuItem6", "&Allgemeine Parabel", neu<P>, P::DemoAllgemeineParabeln},
        {A::Eintrag, "Demo1", "QuadratischeGleichung3", "&Quadratische Gleichung", neu<Q>, Q::Demo},
        {A::Eintrag, "Demo1", "Schnittpunktberechnung2", "&Schnittpunktberechnung", schnittberechnung},
        {A::Eintrag, "Demo1", "Produktzerlegung2", "&Produktzerlegung", produktzerlegung},
        {A::Eintrag, "Demo1", "BiquadratischeGleichung2", "B&iquadratische Gleichung", biquadratisch},
        {A::Eintrag, "Demo1", "Bruchgleichung2", "&Bruchgleichung", bruchgleichung},
        {A::Eintrag, "Demo1", "Wurzelgleichung2", "&Wurzelgleichung", wurzelgleichung},
        {A::Eintrag, "Demo1", "Ungleichung2", "&Ungleichung", ungleichung},
        {A::Eintrag, "Demo1", "Polynomdivision2", "Polynom&division", polynomdivision},
        {A::Eintrag, "Demo1", "Potenzfunktionen3", "Po&tenzfunktionen", neu<P>, P::DemoPotenzfunktionen},
        {A::Eintrag, "Demo1", "Exponentialfunktionen1", "&Exponentialfunktionen", neu<P>, P::DemoExponentialfunktionen},

        {A::Untermenue, "", "MenuItem3", "Klasse &9"},
        {A::Untermenue, "MenuItem3", "MenuItem4", "&Trigonometrie"},
        {A::Eintrag, "MenuItem4", "MenuItem5", "&Berechnungen in rechtwinkligen Dreiecken", neu<TrigonometrieDialog>},
    };
    // Callers get a reference to the one static list, not a copy.
    return liste;
}

// Gives the same topics that the calculation factories above hand to their windows, with the same
// options: "MenuItem1" gets WurzelThema, as wurzelziehen does. The names must match the rows of
// plaetze(). Every other entry, each demonstration among them, gets nullptr.
std::unique_ptr<Rechenthema> rechenthema(const QString &eintrag)
{
    if (eintrag == QLatin1String("Geradengleichung1"))
        return std::make_unique<GeradengleichungsThema>();
    if (eintrag == QLatin1String("Gleichsetzungsverfahren1"))
        return std::make_unique<GleichungssystemThema>(Verfahren::Gleichsetzen);
    if (eintrag == QLatin1String("Additionsverfahren1"))
        return std::make_unique<GleichungssystemThema>(Verfahren::Addieren);
    if (eintrag == QLatin1String("Einsetzungsverfahren1"))
        return std::make_unique<GleichungssystemThema>(Verfahren::Einsetzen);
    if (eintrag == QLatin1String("MenuItem1"))
        return std::make_unique<WurzelThema>();
    if (eintrag == QLatin1String("MenuItem2"))
        return std::make_unique<DefinitionsbereichThema>();
    return nullptr;
}

QString titel(const QString &eintrag)
{
    // A linear search through the list; the first row with that name wins, and submenu rows count
    // too, so "Beete1" gives "Klasse 8".
    for (const Platz &platz : plaetze())
        if (eintrag == QLatin1String(platz.name)) {
            const QString ohne = QString::fromUtf8(platz.titel).remove(u'&');
            // Only rows directly inside "Demo1" get the prefix. Example: "MenuItem6" gives "Demo:
            // Allgemeine Parabel".
            return QLatin1String(platz.obermenue) == QLatin1String("Demo1") ? QStringLiteral("Demo: ") + ohne : ohne;
        }
    // An unknown name comes back unchanged.
    return eintrag;
}

} // namespace uebungsregister
