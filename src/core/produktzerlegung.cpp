// SPDX-License-Identifier: GPL-3.0-or-later
#include "produktzerlegung.h"

#include "demotext.h"

using demotext::faktor;
using demotext::zahl;

namespace {

// The three field labels, shared by eigeneZahlen and leseZahlen so that error texts name the same
// fields as the form.
const QStringList kNamen = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

// The factor a in front of the brackets: nothing for 1, "−" for −1.
QString vorfaktor(const Bruch &a)
{
    if (a == Bruch(1))
        return {};
    if (a == Bruch(-1))
        return QStringLiteral("−");
    // A whole factor stands directly before the bracket, as in "2(x − 3)"; a fraction gets a "·"
    // after it.
    return a.istGanz() ? zahl(a) : zahl(a) + u'·';
}

// The numerator runs from −grenze·nenner to grenze·nenner, so the root lies between −grenze and
// grenze in steps of 1/nenner. For grenze 3 and nenner 2 that is −6/2 to 6/2.
Bruch zufallsWurzel(Zufall &zufall, int grenze, int nenner)
{
    return Bruch(zufall.zwischen(-grenze * nenner, grenze * nenner), nenner);
}

} // namespace

Produktzerlegung::Produktzerlegung(Bruch a_, Bruch b_, Bruch c_) : a(a_), b(b_), c(c_) {}

// For 2x² − 2x − 12: p = −1 and q = −6, so h = −1/2 and the discriminant is 1/4 + 6 = 25/4.
Bruch Produktzerlegung::diskriminante() const
{
    const Bruch h = p() / Bruch(2);
    return h * h - q();
}

// The sign of the discriminant settles the first two cases. A positive one is split by whether it
// has a rational square root: 25/4 gives 5/2 and so two roots, while 2 gives irrational ones.
Produktzerlegung::Art Produktzerlegung::art() const
{
    const Bruch d = diskriminante();
    if (d.istNegativ())
        return Art::KeineNullstelle;
    if (d == Bruch(0))
        return Art::DoppelteNullstelle;
    return demotext::rationaleWurzel(d) ? Art::ZweiNullstellen : Art::Irrational;
}

// The roots are −p/2 ∓ √d. For 25/4 with p = −1: 1/2 − 5/2 = −2 and 1/2 + 5/2 = 3.
std::optional<std::pair<Bruch, Bruch>> Produktzerlegung::nullstellen() const
{
    const auto w = demotext::rationaleWurzel(diskriminante());
    if (!w)
        return std::nullopt;
    const Bruch mitte = -p() / Bruch(2);
    return std::pair{mitte - *w, mitte + *w};
}

QString Produktzerlegung::term() const
{
    return demotext::polynom({a, b, c});
}

QString Produktzerlegung::produkt() const
{
    const auto n = nullstellen();
    if (!n)
        return {};
    // A root of 0 gives a bare "x" rather than "(x − 0)".
    const auto klammer = [](const Bruch &r) {
        return r == Bruch(0) ? QStringLiteral("x") : u'(' + demotext::linearfaktor(r) + u')';
    };
    // A double root gives a squared bracket, or just x² when the root is 0 (3x² becomes "3x²").
    if (n->first == n->second) {
        const QString quadrat = u'(' + demotext::linearfaktor(n->first) + QStringLiteral(")²");
        return n->first == Bruch(0) ? vorfaktor(a) + QStringLiteral("x²") : vorfaktor(a) + quadrat;
    }
    // x as a factor goes first: "2x(x − 3)", not "2(x − 3)x".
    if (n->second == Bruch(0))
        return vorfaktor(a) + klammer(n->second) + klammer(n->first);
    // For a = 2 and roots −2 and 3: "2(x + 2)(x − 3)".
    return vorfaktor(a) + klammer(n->first) + klammer(n->second);
}

QString Produktzerlegung::aufgabe() const
{
    return QStringLiteral("Zerlege %1 in Linearfaktoren.").arg(term());
}

QStringList Produktzerlegung::schritte() const
{
    QStringList s;
    const QString normal = demotext::polynom({Bruch(1), p(), q()});
    // With a ≠ 1 the steps go through the normal form, with every coefficient divided by a.
    if (a != Bruch(1))
        s.append(QStringLiteral("a = %1 ausklammern: %2 = %3(%4), also p = b/a = %5 und q = c/a = %6.")
                     .arg(zahl(a), term(), vorfaktor(a), normal, zahl(p()), zahl(q())));
    else
        s.append(QStringLiteral("Die Normalform x² + px + q hat p = %1 und q = %2.").arg(zahl(p()), zahl(q())));
    s.append(QStringLiteral("Nullstellen von %1 mit der p-q-Formel: x₁,₂ = −p/2 ± √((p/2)² − q), −p/2 = %2.")
                 .arg(normal, zahl(-p() / Bruch(2))));
    const Bruch h = p() / Bruch(2);
    const Bruch d = diskriminante();
    s.append(QStringLiteral("Unter der Wurzel: (p/2)² − q = %1² − %2 = %3 − %2 = %4.")
                 .arg(demotext::basis(h), faktor(q()), zahl(h * h), zahl(d)));
    // The two cases without a rational factorisation return early. Only the two rational cases
    // fall through to the factor and Vieta steps.
    switch (art()) {
    case Art::KeineNullstelle:
        s.append(QStringLiteral("%1 ist negativ: Es gibt keine Nullstellen. %2 lässt sich nicht in Linearfaktoren "
                                "zerlegen.")
                     .arg(zahl(d), term()));
        return s;
    case Art::Irrational: {
        const QString w = demotext::wurzel(d);
        const QString aus = demotext::wurzelAus(d);
        // When the texts of wurzelAus(d) and wurzel(d) differ, both are shown, joined by "=". The
        // "−p/2" prefix is left out when p is 0.
        s.append(QStringLiteral("%1 ist keine rationale Zahl: Die Nullstellen %2± %3 sind irrational. %4 lässt "
                                "sich nicht in Linearfaktoren mit rationalen Zahlen zerlegen.")
                     .arg(aus == w ? aus : aus + QStringLiteral(" = ") + w,
                          h == Bruch(0) ? QString() : zahl(-h) + u' ', w, term()));
        return s;
    }
    case Art::DoppelteNullstelle:
        s.append(QStringLiteral("Die Wurzel ist 0: eine doppelte Nullstelle x₁ = x₂ = %1.").arg(zahl(-h)));
        break;
    case Art::ZweiNullstellen: {
        const auto [x1, x2] = *nullstellen();
        const QString w = demotext::wurzel(d);
        s.append(QStringLiteral("%1 = %2, also x₁ = %3 − %2 = %4 und x₂ = %3 + %2 = %5.")
                     .arg(demotext::wurzelAus(d), w, zahl(-h), zahl(x1), zahl(x2)));
        break;
    }
    }
    // This is reached only for two roots or a double root. For the double root it relies on
    // rationaleWurzel(0) yielding a value, since nullstellen() is dereferenced.
    const auto [x1, x2] = *nullstellen();
    s.append(QStringLiteral("Jede Nullstelle r gibt einen Linearfaktor (x − r): %1 = %2.").arg(term(), produkt()));
    // Vieta checks against p and q. When a ≠ 1 the note tells the pupil that these are b/a and
    // c/a.
    const QString woher = a == Bruch(1) ? QString() : QStringLiteral(" (b/a und c/a)");
    s.append(QStringLiteral("Probe mit Vieta%1: x₁ + x₂ = %2 + %3 = %4 = −p und x₁ · x₂ = %5 · %6 = %7 = q.")
                 .arg(woher, zahl(x1), faktor(x2), zahl(x1 + x2), faktor(x1), faktor(x2), zahl(x1 * x2)));
    return s;
}

Loesungsweg Produktzerlegung::loesungsweg() const
{
    // An empty product means there is no rational factorisation. art() then tells a negative
    // discriminant apart from irrational roots.
    const QString antwort = produkt().isEmpty()
                                ? (art() == Art::KeineNullstelle
                                       ? QStringLiteral("%1 hat keine Nullstellen: keine Zerlegung").arg(term())
                                       : QStringLiteral("%1 lässt sich nicht mit rationalen Zahlen zerlegen").arg(term()))
                                : term() + QStringLiteral(" = ") + produkt();
    return {antwort, {}, schritte()};
}

QStringList Produktzerlegung::zahlen() const
{
    return {a.text(), b.text(), c.text()};
}

QList<Antwortfeld> ProduktzerlegungsDemo::eigeneZahlen() const
{
    return {{kNamen[0], QStringLiteral("Faktor vor x², nicht 0, z. B. 2")},
            {kNamen[1], QStringLiteral("Faktor vor x, z. B. -2")},
            {kNamen[2], QStringLiteral("Zahl ohne x, z. B. -12 oder 3/4")}};
}

std::unique_ptr<Beispiel> ProduktzerlegungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Backwards from the roots: a(x − x₁)(x − x₂) multiplied out. Half the examples have two rational roots; a double
    // root, irrational roots and none come one time in six each.
    const bool leicht = schwierigkeit == Schwierigkeit::Leicht;
    const bool schwer = schwierigkeit == Schwierigkeit::Schwer;
    // The root bound is 5 at "leicht", 8 at "mittel" and 6 at "schwer", where the roots may also
    // be fractions.
    const int grenze = leicht ? 5 : schwer ? 6 : 8;
    Bruch a = 1;
    if (!leicht) {
        // a is 1 with chance 4/8, and 2, −1, 3 or −2 with 1/8 each.
        static const int faktoren[] = {1, 1, 1, 2, -1, 3, -2, 1};
        a = faktoren[zufall.ziehe(8)];
    }
    const int wurf = zufall.ziehe(6);
    // A wurf of 0 to 2 gives two distinct roots, 3 a double root, 4 irrational roots and 5 none.
    if (wurf <= 3) {
        // At "schwer" the roots may be thirds or halves, and a takes their denominators, so that b and c stay whole.
        const int n1 = schwer ? zufall.zwischen(1, 3) : 1;
        const int n2 = schwer ? zufall.zwischen(1, 2) : 1;
        // The bound uses integer division: grenze 6 with n1 = 3 gives a bound of 3, so the
        // numerator runs −9 to 9 in thirds.
        const Bruch x1 = zufallsWurzel(zufall, grenze / n1 + 1, n1);
        Bruch x2 = x1;
        // For wurf 3, x2 stays equal to x1, which gives the double root. Otherwise x2 is redrawn
        // until it differs from x1.
        if (wurf <= 2)
            while (x2 == x1)
                x2 = zufallsWurzel(zufall, grenze / n2 + 1, n2);
        if (schwer)
            a = a * Bruch(x1.nenner() * x2.nenner());
        return std::make_unique<Produktzerlegung>(a, -a * (x1 + x2), a * x1 * x2);
    }
    // x² + px + q with whole p: irrational roots from a discriminant that is no square, none from a negative one.
    const int p = 2 * zufall.zwischen(-grenze / 2, grenze / 2);
    const Bruch h = Bruch(p, 2);
    static const int nichtQuadrate[] = {2, 3, 5, 6, 7, 8, 10, 11, 12, 13};
    // wurf 4 takes a non-square from the table; wurf 5 takes a negative d from −1 to −9.
    const Bruch d = wurf == 4 ? Bruch(nichtQuadrate[zufall.ziehe(10)]) : Bruch(-zufall.zwischen(1, 9));
    const Bruch q = h * h - d;
    return std::make_unique<Produktzerlegung>(a, a * Bruch(p), a * q);
}

std::variant<std::unique_ptr<Beispiel>, QString> ProduktzerlegungsDemo::ausZahlen(const QStringList &zahlen) const
{
    auto werte = demotext::leseZahlen(zahlen, kNamen, 1000, 100);
    // A reading error is handed back as the message text.
    if (auto *fehler = std::get_if<QString>(&werte))
        return *fehler;
    const QList<Bruch> &w = std::get<QList<Bruch>>(werte);
    // a = 0 is refused, since p = b/a and q = c/a would divide by zero.
    if (w[0] == Bruch(0))
        return QStringLiteral("Für a = 0 steht kein x² da: Der Term ist nicht quadratisch. Bitte für a eine Zahl "
                              "ungleich 0 eingeben.");
    return std::make_unique<Produktzerlegung>(w[0], w[1], w[2]);
}
