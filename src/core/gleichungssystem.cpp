// SPDX-License-Identifier: GPL-3.0-or-later
#include "gleichungssystem.h"

#include "eingabeform.h"

#include <cstdlib>
#include <numeric>

namespace {

// Set between an equation and what is done to both sides next: "4x − 2y = 6   | − 4x".
const QString kTrenner = QStringLiteral("   | ");
// The real minus sign (U+2212) for shown texts; typed texts keep the hyphen.
const QString kMinus = QString(QChar(0x2212));

QString zeilenname(int i)
{
    // Row 0 is I; every other index is II.
    return i == 0 ? QStringLiteral("I") : QStringLiteral("II");
}

bool mitMinus(const QString &glied)
{
    // Members may come with either minus, a typed hyphen or the real sign, so both count as a
    // leading minus.
    return glied.startsWith(u'-') || glied.startsWith(kMinus);
}

// Members of a sum, each with its own sign, joined as a sum is written: "3x", "−4x", "2" → "3x − 4x + 2".
QString verbinde(const QStringList &glieder, Schreibweise s = Schreibweise::Anzeige)
{
    // The minus used for joining follows the notation, so a typed hyphen in a member is written as
    // the real minus in the display and stays a hyphen for typed text. Each member's own sign
    // becomes the sign between members; only the first keeps it in front. No members at all gives
    // «0».
    const QString minus = s == Schreibweise::Anzeige ? kMinus : QStringLiteral("-");
    QString text;
    for (const QString &g : glieder) {
        if (text.isEmpty())
            text = mitMinus(g) ? minus + g.mid(1) : g;
        else if (mitMinus(g))
            text += u' ' + minus + u' ' + g.mid(1);
        else
            text += QStringLiteral(" + ") + g;
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

LinearerTerm einzeln(Variable v, const Bruch &k)
{
    // k·v alone, with no other variable and no number.
    return v == Variable::X ? LinearerTerm{k, 0, 0} : LinearerTerm{0, k, 0};
}

LinearerTerm nurZahl(const Bruch &z)
{
    return {0, 0, z};
}

// What is done to both sides to take k·v (or the number k) away: "− 2x", "+ x", "− 1".
QString wegnehmen(const Bruch &k, std::optional<Variable> v)
{
    // The amount is written and the sign turned round: k = 2 with v = x gives «− 2x», k = −1 with
    // no variable gives «+ 1».
    const LinearerTerm t = v ? einzeln(*v, k.betrag()) : nurZahl(k.betrag());
    return (k.istNegativ() ? QStringLiteral("+ ") : kMinus + u' ') + termtext(t);
}

QString geklammert(const Bruch &k)
{
    // Brackets where the number follows ":" or "·" and would otherwise run into the sign or the
    // fraction bar: «(−2)», «(1/2)», but «3».
    return k.istNegativ() || !k.istGanz() ? u'(' + zahltext(k) + u')' : zahltext(k);
}

QString loesungsmenge(const Bruch &x, const Bruch &y)
{
    // The solution set of one pair, as the worked solutions end.
    return QStringLiteral("L = {(%1 | %2)}").arg(zahltext(x), zahltext(y));
}

// The lines that solve links = rechts for v (the other variable does not occur): each line an equation and, after
// "|", what is done to both sides next; and the value, or none / every number for a false / true statement.
struct Aufloesung {
    QStringList zeilen;
    Einzelloesung ergebnis;
};

Aufloesung loese(LinearerTerm links, LinearerTerm rechts, Variable v)
{
    Aufloesung a;
    // v occurs on neither side: a statement, true for every number or for none.
    if (links.koeffizient(v) == Bruch(0) && rechts.koeffizient(v) == Bruch(0)) {
        a.zeilen << LineareGleichung(links, rechts).text();
        a.ergebnis.art = links.zahl == rechts.zahl ? Einzelloesung::Art::Alle : Einzelloesung::Art::Keine;
        return a;
    }
    // The variable on the left: "5 = 3x + 2" is worked as "3x + 2 = 5".
    if (links.koeffizient(v) == Bruch(0))
        std::swap(links, rechts);
    QStringList schritt;
    // Taking away v on the right and the number on the left brings the equation to k·v = r in one
    // step, written after the separator. Example «3x + 2 = 5» gives the step «− 2», then «3x = 3».
    if (rechts.koeffizient(v) != Bruch(0))
        schritt << wegnehmen(rechts.koeffizient(v), v);
    if (links.zahl != Bruch(0))
        schritt << wegnehmen(links.zahl, std::nullopt);
    QString zeile = LineareGleichung(links, rechts).text();
    if (!schritt.isEmpty()) {
        a.zeilen << zeile + kTrenner + schritt.join(u' ');
        // k is what stays of v on the left, r what stays of the numbers on the right.
        const Bruch k = links.koeffizient(v) - rechts.koeffizient(v);
        const Bruch r = rechts.zahl - links.zahl;
        links = einzeln(v, k);
        rechts = nurZahl(r);
        zeile = LineareGleichung(links, rechts).text();
    }
    const Bruch k = links.koeffizient(v);
    const Bruch r = rechts.zahl;
    // v cancelled: «2x + 1 = 2x + 3» becomes 0 = 2, no number solves it; 0 = 0 is solved by every
    // number.
    if (k == Bruch(0)) {
        a.zeilen << zeile;
        a.ergebnis.art = r == Bruch(0) ? Einzelloesung::Art::Alle : Einzelloesung::Art::Keine;
        return a;
    }
    // A coefficient other than 1 is divided away, negatives and fractions in brackets: «3x = 3   |
    // : 3» and then «x = 1».
    if (k != Bruch(1)) {
        a.zeilen << zeile + kTrenner + QStringLiteral(": ") + geklammert(k);
        zeile = variablenname(v) + QStringLiteral(" = ") + zahltext(r / k);
    }
    a.zeilen << zeile;
    a.ergebnis = {Einzelloesung::Art::Eine, r / k};
    return a;
}

// The lines that solve a row a·x + b·y = c for v: "4x − 2y = 6   | − 4x", "−2y = −4x + 6   | : (−2)",
// "y = 2x − 3".
QStringList umstellen(const Systemzeile &z, Variable v)
{
    // A row a·x + b·y = c is solved for v in up to two shown steps: the other variable w is taken
    // to the right, then both sides are divided by v's coefficient. A step is left out when its
    // number is 0 or 1; the last line always is the solved form.
    const Variable w = andere(v);
    const Bruch kv = z.koeffizient(v);
    const Bruch kw = z.koeffizient(w);
    QStringList zeilen;
    QString zeile = z.text();
    if (kw != Bruch(0)) {
        zeilen << zeile + kTrenner + wegnehmen(kw, w);
        // After the first step the right side is −kw·w + c, e.g. «−2y = −4x + 6».
        zeile = termtext(einzeln(v, kv)) + QStringLiteral(" = ") + termtext(einzeln(w, -kw) + nurZahl(z.c));
    }
    if (kv != Bruch(1)) {
        zeilen << zeile + kTrenner + QStringLiteral(": ") + geklammert(kv);
        // The last line is taken from aufgeloestNach, so it always shows the reduced result, e.g.
        // «y = 2x − 3».
        zeile = variablenname(v) + QStringLiteral(" = ") + termtext(z.aufgeloestNach(v));
    }
    zeilen << zeile;
    return zeilen;
}

// A term with a number put in for v: "2 · (−3) + 1", "−(1/2) + 4", "3 · 2 + 2y".
QString mitWert(const LinearerTerm &t, Variable v, const Bruch &wert)
{
    // The members are built in the order x, y and then the number: the other variable stays as it
    // is; a coefficient of 1 or −1 gives the value alone or with a minus, any other coefficient a
    // product with «·».
    QStringList glieder;
    for (const Variable u : {Variable::X, Variable::Y}) {
        const Bruch k = t.koeffizient(u);
        if (k == Bruch(0))
            continue;
        if (u != v) {
            glieder << termtext(einzeln(u, k));
        } else if (k == Bruch(1)) {
            glieder << eingesetzt(wert);
        } else if (k == Bruch(-1)) {
            glieder << kMinus + eingesetzt(wert);
        } else {
            glieder << zahltext(k) + QStringLiteral(" · ") + eingesetzt(wert);
        }
    }
    if (t.zahl != Bruch(0))
        glieder << zahltext(t.zahl);
    return verbinde(glieder);
}

// The line after the key equation of a system with no or infinitely many solutions.
QString ohneEindeutigeLoesung(bool wahr, const QString &variablen, const QString &gerade)
{
    // `wahr` is the kind of the last statement: a true one means the rows describe one line, a
    // false one means parallel lines.
    if (wahr)
        return QStringLiteral("Eine wahre Aussage, gleich was für %1 eingesetzt wird: Das System hat unendlich viele "
                              "Lösungen, alle Paare (x | y) mit %2 – beide Gleichungen beschreiben dieselbe Gerade.")
            .arg(variablen, gerade);
    return QStringLiteral("Eine falsche Aussage, gleich was für %1 eingesetzt wird: Das System hat keine Lösung, "
                          "L = { } – die Geraden sind parallel.")
        .arg(variablen);
}

} // namespace

LinearerTerm Systemzeile::aufgeloestNach(Variable v) const
{
    // From a·x + b·y = c follows v = (c − k_w·w) / k_v. Example 4x − 2y = 6 for y: (1/(−2)) · (−4x
    // + 6) = 2x − 3. The result does not depend on `aufgeloest`, so any row can be read as solved.
    const Bruch kv = koeffizient(v);
    Q_ASSERT(kv != Bruch(0));
    return (Bruch(1) / kv) * (einzeln(andere(v), -koeffizient(andere(v))) + nurZahl(c));
}

QString Systemzeile::text(Schreibweise s) const
{
    // A row marked as solved is shown in its solved form for `nach`; every other row as its left
    // side = c.
    if (aufgeloest)
        return variablenname(nach) + QStringLiteral(" = ") + termtext(aufgeloestNach(nach), s);
    return termtext(linkeSeite(), s) + QStringLiteral(" = ") + zahltext(c, s);
}

Gleichungssystem::Gleichungssystem(Verfahren verfahren, const Systemzeile &eins, const Systemzeile &zwei,
                                   Variable bleibt, int quelle, std::array<Bruch, 2> faktoren)
    : m_verfahren(verfahren)
    , m_zeilen{eins, zwei}
    , m_bleibt(bleibt)
    , m_quelle(quelle)
    , m_faktoren(faktoren)
{
    // The solution is computed once, by Cramer's rule. Example I: x + y = 3, II: x − y = 1: det =
    // 1·(−1) − 1·1 = −2, x = (3·(−1) − 1·1)/(−2) = 2, y = (1·1 − 1·3)/(−2) = 1. m_x and m_y are
    // set only when det ≠ 0.
    const Systemzeile &a = m_zeilen[0];
    const Systemzeile &b = m_zeilen[1];
    const Bruch det = a.a * b.b - b.a * a.b;
    if (det != Bruch(0)) {
        m_art = Art::Eine;
        m_x = (a.c * b.b - b.c * a.b) / det;
        m_y = (a.a * b.c - b.a * a.c) / det;
    } else {
        // With det = 0 the rows have proportional left sides; if the other two minors vanish too,
        // the right sides are in the same ratio and both rows describe one line, otherwise the
        // lines are parallel.
        const bool vertraeglich = a.a * b.c - b.a * a.c == Bruch(0) && a.b * b.c - b.b * a.c == Bruch(0);
        m_art = vertraeglich ? Art::Unendlich : Art::Keine;
    }
}

Einzelloesung Gleichungssystem::erwartet(Variable v) const
{
    // The kind of result an equation in v alone must have: the value of v, no solution or every
    // number, as the system itself has.
    switch (m_art) {
    case Art::Eine:
        return {Einzelloesung::Art::Eine, wert(v)};
    case Art::Keine:
        return {Einzelloesung::Art::Keine, 0};
    case Art::Unendlich:
        break;
    }
    return {Einzelloesung::Art::Alle, 0};
}

LineareGleichung Gleichungssystem::zwischengleichungsWert() const
{
    // The equation the method leads to, as a value: Gleichsetzen sets both rows solved for the
    // dropped variable equal; Einsetzen puts the source row's solved form into the other row;
    // Addieren adds the rows times their factors.
    switch (m_verfahren) {
    case Verfahren::Gleichsetzen:
        return {m_zeilen[0].aufgeloestNach(weg()), m_zeilen[1].aufgeloestNach(weg())};
    case Verfahren::Einsetzen: {
        const Systemzeile &andereZeile = m_zeilen[1 - m_quelle];
        // The kept variable's term of the other row, plus that row's coefficient of the dropped
        // variable times the solved form: 3x + 2y = 16 with y = 2x + 1 gives 3x + 4x + 2 on the
        // left.
        const LinearerTerm links = einzeln(m_bleibt, andereZeile.koeffizient(m_bleibt))
                                   + andereZeile.koeffizient(weg()) * m_zeilen[m_quelle].aufgeloestNach(weg());
        return {links, nurZahl(andereZeile.c)};
    }
    case Verfahren::Addieren:
        break;
    }
    // Example with factors 1 and 1 for x + y = 3 and x − y = 1: 2x = 4.
    const LinearerTerm summe = m_faktoren[0] * m_zeilen[0].linkeSeite() + m_faktoren[1] * m_zeilen[1].linkeSeite();
    return {summe, nurZahl(m_faktoren[0] * m_zeilen[0].c + m_faktoren[1] * m_zeilen[1].c)};
}

QString Gleichungssystem::zwischengleichung(Schreibweise s) const
{
    // Gleichsetzen shows both solved forms; Addieren shows the value's text. Einsetzen is written
    // by hand below, so that the bracket stays visible.
    if (m_verfahren == Verfahren::Gleichsetzen)
        return termtext(m_zeilen[0].aufgeloestNach(weg()), s) + QStringLiteral(" = ")
               + termtext(m_zeilen[1].aufgeloestNach(weg()), s);
    if (m_verfahren == Verfahren::Addieren)
        return zwischengleichungsWert().text(s);
    // The solved equation put in brackets where its variable stood: "3x + 2(2x + 1) = 16", "3x − (2x + 1) = 16".
    const Systemzeile &andereZeile = m_zeilen[1 - m_quelle];
    const QString eingesetzt = u'(' + termtext(m_zeilen[m_quelle].aufgeloestNach(weg()), s) + u')';
    QStringList glieder;
    for (const Variable v : {Variable::X, Variable::Y}) {
        const Bruch k = andereZeile.koeffizient(v);
        if (k == Bruch(0))
            continue;
        if (v == m_bleibt)
            glieder << termtext(einzeln(v, k), s);
        else if (k.betrag() == Bruch(1))
            glieder << (k.istNegativ() ? QStringLiteral("-") : QString()) + eingesetzt;
        else
            glieder << zahltext(k, s) + eingesetzt;
    }
    return verbinde(glieder, s) + QStringLiteral(" = ") + zahltext(andereZeile.c, s);
}

bool Gleichungssystem::zwischengleichungRichtig(const LineareGleichung &g) const
{
    // Any equation whose solution in the kept variable is the expected one counts, not only the
    // shown text: «7x = 14» and «x = 2» both pass. For Addieren the pupil may drop either
    // variable, so the dropped variable is tried as well; for the other methods only the kept one
    // counts.
    for (const Variable v : {m_bleibt, weg()}) {
        if (v == weg() && m_verfahren != Verfahren::Addieren)
            break;
        const auto l = g.loesungIn(v);
        if (l && *l == erwartet(v))
            return true;
    }
    return false;
}

QString Gleichungssystem::verfahrenswort() const
{
    switch (m_verfahren) {
    case Verfahren::Gleichsetzen:
        return QStringLiteral("Gleichsetzen");
    case Verfahren::Einsetzen:
        return QStringLiteral("Einsetzen");
    case Verfahren::Addieren:
        break;
    }
    return QStringLiteral("Addieren");
}

QString Gleichungssystem::aufgabentext() const
{
    QString kopf;
    const QString w = variablenname(weg());
    switch (m_verfahren) {
    case Verfahren::Gleichsetzen: {
        kopf = QStringLiteral("Löse mit dem Gleichsetzungsverfahren.");
        // A row is named only when it still has to be solved first; if both were not solved, the
        // later one is named.
        for (int i = 0; i < 2; ++i)
            if (!m_zeilen[i].aufgeloest)
                kopf = QStringLiteral("Löse mit dem Gleichsetzungsverfahren: stelle %1 nach %2 um und setze gleich.")
                           .arg(zeilenname(i), w);
        break;
    }
    case Verfahren::Einsetzen:
        // Einsetzen names the source row, and asks for solving it first only when it is not yet
        // shown solved.
        kopf = m_zeilen[m_quelle].aufgeloest
                   ? QStringLiteral("Löse mit dem Einsetzungsverfahren: setze %1 in %2 ein.")
                         .arg(zeilenname(m_quelle), zeilenname(1 - m_quelle))
                   : QStringLiteral("Löse mit dem Einsetzungsverfahren: stelle %1 nach %2 um und setze in %3 ein.")
                         .arg(zeilenname(m_quelle), w, zeilenname(1 - m_quelle));
        break;
    case Verfahren::Addieren:
        kopf = QStringLiteral("Löse mit dem Additionsverfahren.");
        break;
    }
    // The head, then both rows, each on its own line.
    return kopf + QStringLiteral("\nI:   ") + m_zeilen[0].text() + QStringLiteral("\nII:  ") + m_zeilen[1].text();
}

namespace {

// An example written in the variable the task leaves.
QString inVariable(QString beispiel, Variable v)
{
    // The examples are written in x; for a task that keeps y, every x becomes y.
    if (v == Variable::Y)
        beispiel.replace(u'x', u'y');
    return beispiel;
}

} // namespace

QString Gleichungssystem::formhinweis() const
{
    const QString b = variablenname(m_bleibt);
    QString gleichung;
    switch (m_verfahren) {
    case Verfahren::Gleichsetzen:
        gleichung = QStringLiteral("Gleichung: was nach dem Gleichsetzen dasteht, nur noch mit %1 (z. B. %2)")
                        .arg(b, inVariable(QStringLiteral("2x + 1 = -x + 4"), m_bleibt));
        break;
    case Verfahren::Einsetzen:
        gleichung = QStringLiteral("Gleichung: was nach dem Einsetzen dasteht, nur noch mit %1 (z. B. %2)")
                        .arg(b, inVariable(QStringLiteral("3x + 2(x - 1) = 8"), m_bleibt));
        break;
    case Verfahren::Addieren:
        // Addieren allows either variable, as zwischengleichungRichtig accepts an equation in
        // either.
        gleichung = QStringLiteral("Gleichung: was nach dem Addieren dasteht, nur noch mit x oder nur mit y "
                                   "(z. B. 7x = 14)");
        break;
    }
    return gleichung
           + QStringLiteral(" oder ohne Variable (0 = 5). x und y als ganze Zahl, Bruch oder Dezimalzahl (-3/4); "
                            "sie zählen nur bei genau einer Lösung.");
}

QList<Antwortfeld> Gleichungssystem::felder() const
{
    // Three fields in the order pruefe reads eingaben: the equation, then x, then y.
    const QString beispiel = m_verfahren == Verfahren::Addieren
                                 ? QStringLiteral("nur noch mit x oder nur mit y, z. B. 7x = 14")
                                 : QStringLiteral("nur noch mit %1, z. B. %2")
                                       .arg(variablenname(m_bleibt),
                                            inVariable(m_verfahren == Verfahren::Gleichsetzen
                                                           ? QStringLiteral("2x + 1 = -x + 4")
                                                           : QStringLiteral("3x + 2(x - 1) = 8"),
                                                       m_bleibt));
    return {{QStringLiteral("Gleichung:"),
             QStringLiteral("Die Gleichung nach dem %1, %2").arg(verfahrenswort(), beispiel)},
            {QStringLiteral("x ="), QStringLiteral("x als ganze Zahl oder Bruch, z. B. -3/4")},
            {QStringLiteral("y ="), QStringLiteral("y als ganze Zahl oder Bruch, z. B. -3/4")}};
}

QStringList Gleichungssystem::wahlmoeglichkeiten() const
{
    // The order sets wahl: 0 is one solution, 1 none, 2 infinitely many; pruefe reads wahl == 0 as
    // "values expected".
    return {QStringLiteral("genau eine Lösung"), QStringLiteral("keine Lösung"),
            QStringLiteral("unendlich viele Lösungen")};
}

QList<bool> Gleichungssystem::felderFuerWahl(int wahl) const
{
    // The equation shows which case it is; the values belong to exactly one solution.
    const bool werte = wahl <= 0;
    return {true, werte, werte};
}

Pruefung Gleichungssystem::pruefe(const QStringList &eingaben, int wahl) const
{
    const QString gleichungstext = eingaben.value(0);
    const QString xText = eingaben.value(1);
    const QString yText = eingaben.value(2);
    // Without a choice nothing is judged: the hint asks for the choice first.
    if (wahl < 0) {
        Pruefung p = pruefung::unvollstaendig();
        p.hinweis = QStringLiteral("Wähle oben, wie viele Lösungen das Gleichungssystem hat.");
        return p;
    }
    const bool mitWerten = wahl == 0;
    // The equation is always needed; x and y only when one solution was chosen.
    if (eingabeform::ohneLeerzeichen(gleichungstext).isEmpty()
        || (mitWerten && (eingabeform::ohneLeerzeichen(xText).isEmpty() || eingabeform::ohneLeerzeichen(yText).isEmpty())))
        return pruefung::unvollstaendig();

    const linearegleichung::Gelesen gelesen = linearegleichung::lies(gleichungstext);
    if (!gelesen.gleichung)
        return {Pruefung::Ergebnis::Unlesbar, QStringLiteral("Die Gleichung lässt sich nicht lesen."), gelesen.fehler};
    std::optional<Bruch> x, y;
    if (mitWerten) {
        const QString schreibweise = QStringLiteral("Schreibe z. B. -3/4 oder 2,5.");
        x = eingabeform::lies(xText);
        if (!x)
            return pruefung::unlesbar(QStringLiteral("x"), schreibweise);
        y = eingabeform::lies(yText);
        if (!y)
            return pruefung::unlesbar(QStringLiteral("y"), schreibweise);
    }

    // The choice and the equation are judged independently, so a right equation with a wrong
    // choice still counts as right in its own field.
    const bool gleichungRichtig = zwischengleichungRichtig(*gelesen.gleichung);
    QList<std::pair<QString, bool>> urteile{{QStringLiteral("Lösungsmenge"), wahl == richtigeWahl()},
                                            {QStringLiteral("Gleichung"), gleichungRichtig}};
    // x and y count only when the system has exactly one solution; with none or infinitely many
    // any typed value is wrong.
    const bool eine = m_art == Art::Eine;
    if (mitWerten) {
        urteile.append({QStringLiteral("x"), eine && *x == m_x});
        urteile.append({QStringLiteral("y"), eine && *y == m_y});
    }
    Pruefung p = pruefung::jeFeld(urteile);
    // The form hint for x and y comes only when every field is right; the hint on variables comes
    // only for a wrong equation.
    if (p.richtig() && mitWerten) {
        const auto hx = eingabeform::hinweis(xText, m_x.text());
        const auto hy = eingabeform::hinweis(yText, m_y.text());
        if (hx && hy)
            p.hinweis = eingabeform::hinweistext(QStringLiteral("x = %1 und y = %2").arg(m_x.text(), m_y.text()),
                                                 QStringLiteral("x = %1 und y = %2").arg(xText, yText));
        else if (hx)
            p.hinweis = eingabeform::hinweistext(QStringLiteral("x = ") + m_x.text(), QStringLiteral("x = ") + xText);
        else if (hy)
            p.hinweis = eingabeform::hinweistext(QStringLiteral("y = ") + m_y.text(), QStringLiteral("y = ") + yText);
    } else if (!gleichungRichtig) {
        const LineareGleichung &g = *gelesen.gleichung;
        // Both variables still occur in the typed equation.
        const bool nochBeide = g.a() != Bruch(0) && g.b() != Bruch(0);
        if (m_verfahren == Verfahren::Addieren && nochBeide)
            p.hinweis = QStringLiteral("Nach dem Addieren kommt nur noch x oder nur noch y vor.");
        else if (m_verfahren != Verfahren::Addieren && g.koeffizient(weg()) != Bruch(0))
            p.hinweis = QStringLiteral("Nach dem %1 kommt nur noch %2 vor, kein %3.")
                            .arg(verfahrenswort(), variablenname(m_bleibt), variablenname(weg()));
    }
    return p;
}

QStringList Gleichungssystem::schluss(const Systemzeile &zumEinsetzen, const QString &name) const
{
    // Only called with one solution: the value of `bleibt` is known, the other follows from one equation.
    QStringList s;
    // The value of the kept variable is put into the given row, and the value of the dropped
    // variable read from it.
    const Variable b = m_bleibt;
    const QString wertText = variablenname(b) + QStringLiteral(" = ") + zahltext(wert(b));
    if (zumEinsetzen.aufgeloest) {
        const LinearerTerm formel = zumEinsetzen.aufgeloestNach(weg());
        s << QStringLiteral("%1 in %2 einsetzen: %3 = %4 = %5")
                 .arg(wertText, name, variablenname(weg()), mitWert(formel, b, wert(b)), zahltext(wert(weg())));
    } else {
        s << QStringLiteral("%1 in %2 einsetzen: %3 = %4")
                 .arg(wertText, name, mitWert(zumEinsetzen.linkeSeite(), b, wert(b)), zahltext(zumEinsetzen.c));
        // An unsolved row becomes an equation in the dropped variable alone: the kept variable's
        // member becomes a number (this overwrites the left side's number) and its coefficient is
        // cleared, so loese sees only one variable. Example x + y = 3 with x = 2: «2 + y = 3»,
        // then «y = 1».
        LinearerTerm links = zumEinsetzen.linkeSeite();
        links.zahl = links.koeffizient(b) * wert(b);
        if (b == Variable::X)
            links.x = 0;
        else
            links.y = 0;
        s << loese(links, nurZahl(zumEinsetzen.c), weg()).zeilen;
    }
    s << loesungsmenge(m_x, m_y);
    return s;
}

QStringList Gleichungssystem::schritteGleichsetzen() const
{
    QStringList s;
    const Variable w = weg();
    // Rows shown unsolved are solved for the dropped variable first, each with its own heading.
    for (int i = 0; i < 2; ++i) {
        if (m_zeilen[i].aufgeloest)
            continue;
        QStringList u = umstellen(m_zeilen[i], w);
        u.first().prepend(QStringLiteral("%1 nach %2 umstellen: ").arg(zeilenname(i), variablenname(w)));
        s << u;
    }
    const LinearerTerm eins = m_zeilen[0].aufgeloestNach(w);
    const LinearerTerm zwei = m_zeilen[1].aufgeloestNach(w);
    // Setting the solved forms equal leaves an equation in the kept variable alone, solved by
    // loese.
    Aufloesung a = loese(eins, zwei, m_bleibt);
    a.zeilen.first().prepend(QStringLiteral("Gleichsetzen: "));
    s << a.zeilen;
    // With none or infinitely many solutions the steps end after the statement; there is no value
    // to put in.
    if (m_art != Art::Eine) {
        s << ohneEindeutigeLoesung(m_art == Art::Unendlich, variablenname(m_bleibt),
                                   variablenname(w) + QStringLiteral(" = ") + termtext(eins));
        return s;
    }
    Systemzeile eingesetzt = m_zeilen[0];
    eingesetzt.aufgeloest = true;
    eingesetzt.nach = w;
    s << schluss(eingesetzt, zeilenname(0));
    return s;
}

QStringList Gleichungssystem::schritteEinsetzen() const
{
    QStringList s;
    const Variable w = weg();
    const Systemzeile &q = m_zeilen[m_quelle];
    const Systemzeile &z = m_zeilen[1 - m_quelle];
    if (!q.aufgeloest) {
        QStringList u = umstellen(q, w);
        u.first().prepend(QStringLiteral("%1 nach %2 umstellen: ").arg(zeilenname(m_quelle), variablenname(w)));
        s << u;
    }
    // The step that puts the bracket in, as zwischengleichung writes it.
    s << QStringLiteral("%1 in %2 einsetzen: %3").arg(zeilenname(m_quelle), zeilenname(1 - m_quelle), zwischengleichung());
    // The bracket multiplied out, member by member, before like members are collected.
    const LinearerTerm formel = q.aufgeloestNach(w);
    // k is the other row's coefficient of the dropped variable; it multiplies each member of the
    // bracket.
    const Bruch k = z.koeffizient(w);
    QStringList glieder;
    // The members go in the order x, y: the kept variable's own member, then at the dropped
    // variable's place k times the bracket's variable part and number. Example 3x + 2(2x + 1) = 16
    // gives «3x + 4x + 2 = 16».
    for (const Variable v : {Variable::X, Variable::Y}) {
        if (v == m_bleibt) {
            glieder << termtext(einzeln(v, z.koeffizient(v)));
        } else {
            if (formel.koeffizient(m_bleibt) != Bruch(0))
                glieder << termtext(einzeln(m_bleibt, k * formel.koeffizient(m_bleibt)));
            if (formel.zahl != Bruch(0))
                glieder << zahltext(k * formel.zahl);
        }
    }
    s << QStringLiteral("Klammer auflösen: %1 = %2").arg(verbinde(glieder), zahltext(z.c));
    // Collecting like members and solving is left to loese, which starts from the value of the
    // equation.
    const LineareGleichung g = zwischengleichungsWert();
    Aufloesung a = loese(g.links(), g.rechts(), m_bleibt);
    a.zeilen.first().prepend(QStringLiteral("Zusammenfassen: "));
    s << a.zeilen;
    if (m_art != Art::Eine) {
        s << ohneEindeutigeLoesung(m_art == Art::Unendlich, variablenname(m_bleibt),
                                   variablenname(w) + QStringLiteral(" = ") + termtext(formel));
        return s;
    }
    // The source row, marked as solved, gives the dropped variable from the kept one's value.
    Systemzeile eingesetzt = q;
    eingesetzt.aufgeloest = true;
    eingesetzt.nach = w;
    s << schluss(eingesetzt, zeilenname(m_quelle));
    return s;
}

QStringList Gleichungssystem::schritteAddieren() const
{
    QStringList s;
    for (int i = 0; i < 2; ++i) {
        // Rows with the factor 1 stay as they are and get no step of their own.
        const Bruch k = m_faktoren[i];
        if (k == Bruch(1))
            continue;
        const Systemzeile mal{k * m_zeilen[i].a, k * m_zeilen[i].b, k * m_zeilen[i].c};
        s << QStringLiteral("%1 · %2: %3").arg(zeilenname(i), geklammert(k), mal.text());
    }
    // The sum of both rows times their factors has no dropped variable; loese solves it for the
    // kept one.
    const LineareGleichung g = zwischengleichungsWert();
    const Aufloesung a = loese(g.links(), g.rechts(), m_bleibt);
    QStringList zeilen = a.zeilen;
    zeilen.first().prepend(QStringLiteral("Addieren: "));
    s << zeilen;
    if (m_art != Art::Eine) {
        // With the sum a statement, both variables have dropped out at once.
        s << ohneEindeutigeLoesung(m_art == Art::Unendlich, QStringLiteral("x und y"), m_zeilen[0].text());
        return s;
    }
    s << schluss(m_zeilen[0], zeilenname(0));
    return s;
}

Loesungsweg Gleichungssystem::loesungsweg() const
{
    Loesungsweg weg;
    // The equation in the typed notation, so that it can be entered as it stands.
    weg.eingaben.append({QStringLiteral("Gleichung:"), zwischengleichung(Schreibweise::Getippt)});
    // x and y are given as answers only for one solution.
    switch (m_art) {
    case Art::Eine:
        weg.antwort = QStringLiteral("genau eine Lösung: x = %1, y = %2").arg(zahltext(m_x), zahltext(m_y));
        weg.eingaben.append({QStringLiteral("x ="), m_x.text()});
        weg.eingaben.append({QStringLiteral("y ="), m_y.text()});
        break;
    case Art::Keine:
        weg.antwort = QStringLiteral("keine Lösung");
        break;
    case Art::Unendlich:
        weg.antwort = QStringLiteral("unendlich viele Lösungen");
        break;
    }
    switch (m_verfahren) {
    case Verfahren::Gleichsetzen:
        weg.schritte = schritteGleichsetzen();
        break;
    case Verfahren::Einsetzen:
        weg.schritte = schritteEinsetzen();
        break;
    case Verfahren::Addieren:
        weg.schritte = schritteAddieren();
        break;
    }
    return weg;
}

// ---- The generators: each draws the solution (or the kind of system) first and builds the equations around it,
// so that every number stays small and every step exact.

namespace {

using Art = Gleichungssystem::Art;

// A whole number from −n to n, not 0.
int ohneNull(Zufall &z, int n)
{
    // 2n values: −n to n − 1 are drawn and 0 to n − 1 moved up one. n = 3: 0 → 1, 2 → 3, and −3 to
    // −1 stay.
    const int v = z.zwischen(-n, n - 1);
    return v >= 0 ? v + 1 : v;
}

// Mostly one solution; from "mittel" on, one task in six has none and (where the method shows it) one in six
// infinitely many.
Art ziehArt(Zufall &z, Schwierigkeit s, bool unendlich)
{
    if (s == Schwierigkeit::Leicht)
        return Art::Eine;
    // r = 0 (one in six) gives no solution; r = 1 gives infinitely many only where allowed and one
    // solution otherwise.
    const int r = z.ziehe(6);
    if (r == 0)
        return Art::Keine;
    if (r == 1 && unendlich)
        return Art::Unendlich;
    return Art::Eine;
}

// The variable solved for (or dropped): mostly y, from "mittel" on now and then x.
Variable ziehWeg(Zufall &z, Schwierigkeit s)
{
    if (s == Schwierigkeit::Leicht)
        return Variable::Y;
    // Mittel drops x in one task of four, Schwer in one of three.
    return z.ziehe(s == Schwierigkeit::Mittel ? 4 : 3) == 0 ? Variable::X : Variable::Y;
}

// A fraction p/d with 0 < |p| ≤ 2d and no common factor: the values of the "schwer" tasks.
Bruch ziehBruch(Zufall &z, int d)
{
    for (;;) {
        // p runs through ±1 to ±2d, and p/d is kept only in lowest terms, so for d ≥ 2 it is never
        // whole: d = 3 allows ±1/3, ±2/3, ±4/3, ±5/3.
        const int p = ohneNull(z, 2 * d);
        if (std::gcd(p, d) == 1)
            return Bruch(p, d);
    }
}

bool ganz(const Bruch &b, int grenze)
{
    // Whole, and at most grenze in amount.
    return b.istGanz() && std::llabs(b.zaehler()) <= grenze;
}

// y = m·x + n as a row (−m)·x + y = n, to be shown solved for y.
Systemzeile nachY(const Bruch &m, const Bruch &n)
{
    // From y = m·x + n follows −m·x + y = n; it is marked as solved for y.
    return {-m, 1, n, true, Variable::Y};
}

Systemzeile normal(const Bruch &a, const Bruch &b, const Bruch &c)
{
    // Shown unsolved as a·x + b·y = c; `nach` only counts once a row is marked as solved.
    return {a, b, c, false, Variable::Y};
}

// The same row written with x and y exchanged: the generators build every system for y and mirror it for x.
Systemzeile gespiegelt(Systemzeile z)
{
    // The mirrored row keeps its solved marking but is now solved for the other variable; the
    // system's solution swaps x and y, with the same numbers.
    std::swap(z.a, z.b);
    z.nach = andere(z.nach);
    return z;
}

std::unique_ptr<Gleichungssystem> gleichsetzen(Zufall &z, Schwierigkeit s)
{
    // Infinitely many only on Schwer: there one row is multiplied out of its solved form, while
    // otherwise both rows would be printed alike.
    const Art art = ziehArt(z, s, s == Schwierigkeit::Schwer);
    const bool leicht = s == Schwierigkeit::Leicht;
    const int mMax = leicht ? 3 : 6;
    const int nMax = leicht ? 10 : 20;
    const int r = leicht ? 4 : 8;
    Bruch m1, n1, m2, n2;
    for (;;) {
        // Equal slopes: the lines are the same (equal intercepts) or parallel (intercepts 1 to 6
        // apart, n2 within ±12).
        if (art != Art::Eine) {
            m1 = m2 = ohneNull(z, mMax);
            n1 = z.zwischen(-9, 9);
            n2 = art == Art::Unendlich ? n1 : n1 + Bruch(ohneNull(z, 6));
            if (!ganz(n2, 12))
                continue;
        } else if (s == Schwierigkeit::Schwer) {
            // x = p/d from slopes d apart: n2 − n1 = (m1 − m2)·x.
            const int d = z.zwischen(2, 4);
            m2 = ohneNull(z, 5);
            // Slopes d apart make n2 − n1 = (m1 − m2)·x = ±d·p/d = ±p whole. Example d = 2, m2 =
            // 3, m1 = 5, x = 3/2, n1 = 1: n2 = 4 and y = 17/2.
            m1 = m2 + Bruch(z.ziehe(2) == 0 ? d : -d);
            const Bruch x = ziehBruch(z, d);
            n1 = z.zwischen(-9, 9);
            n2 = n1 + (m1 - m2) * x;
            const Bruch y = m1 * x + n1;
            if (m1 == Bruch(0) || !ganz(m1, 8) || !ganz(n2, 12) || Bruch(9) < y.betrag())
                continue;
        } else {
            // A whole solution (x | y) within ±r is drawn first; both intercepts are computed from
            // it and the slopes must differ so that it is the only one.
            const int x = z.zwischen(-r, r);
            const int y = z.zwischen(-r, r);
            m1 = ohneNull(z, mMax);
            m2 = ohneNull(z, mMax);
            n1 = Bruch(y) - m1 * Bruch(x);
            n2 = Bruch(y) - m2 * Bruch(x);
            if (m1 == m2 || !ganz(n1, nMax) || !ganz(n2, nMax))
                continue;
        }
        break;
    }
    std::array<Systemzeile, 2> zeilen{nachY(m1, n1), nachY(m2, n2)};
    if (s == Schwierigkeit::Schwer) {
        // One equation to be solved for y first, a multiple of the solved form (a true multiple where both describe
        // one line, so that the task does not show it at a glance).
        const int i = z.ziehe(2);
        Bruch k;
        do
            k = art == Art::Unendlich ? Bruch(z.zwischen(2, 3) * (z.ziehe(2) == 0 ? 1 : -1)) : Bruch(ohneNull(z, 3));
        while (Bruch(15) < (k * zeilen[i].a).betrag());
        zeilen[i] = normal(k * zeilen[i].a, k, k * zeilen[i].c);
    }
    const Variable weg = ziehWeg(z, s);
    if (weg == Variable::X)
        zeilen = {gespiegelt(zeilen[0]), gespiegelt(zeilen[1])};
    // The kept variable is the other one than the dropped one.
    return std::make_unique<Gleichungssystem>(Verfahren::Gleichsetzen, zeilen[0], zeilen[1], andere(weg));
}

std::unique_ptr<Gleichungssystem> einsetzen(Zufall &z, Schwierigkeit s)
{
    // Infinitely many is allowed here: the other row is a true multiple (k = ±2 or ±3), not a
    // copy.
    const Art art = ziehArt(z, s, true);
    const bool leicht = s == Schwierigkeit::Leicht;
    const int r = leicht ? 4 : 8;
    const int mMax = leicht ? 3 : 5;
    const int nMax = leicht ? 10 : 20;
    const int abMax = leicht ? 4 : 7;
    const int cMax = leicht ? 30 : 80;
    Bruch m, n, a, b, c;
    for (;;) {
        m = ohneNull(z, mMax);
        if (art != Art::Eine) {
            // The other equation a multiple of this one's left side: parallel or the same line.
            n = z.zwischen(-9, 9);
            // The other row is k times −m·x + y; its right side k·n, moved by 1 to 5 for no
            // solution. Example m = 2, n = 1, k = −2: 4x − 2y = −2.
            const Bruch k = art == Art::Unendlich ? Bruch(z.zwischen(2, 3) * (z.ziehe(2) == 0 ? 1 : -1))
                                                  : Bruch(ohneNull(z, 3));
            a = -k * m;
            b = k;
            c = k * n + (art == Art::Keine ? Bruch(ohneNull(z, 5)) : Bruch(0));
            break;
        }
        Bruch x, y;
        if (s == Schwierigkeit::Schwer) {
            // On Schwer the solution is two fractions with the denominator 2 or 3; otherwise whole
            // numbers within ±r.
            const int d = z.zwischen(2, 3);
            x = ziehBruch(z, d);
            y = ziehBruch(z, d);
        } else {
            x = z.zwischen(-r, r);
            y = z.zwischen(-r, r);
        }
        // The source row's intercept and the other row's right side follow from the solution; both
        // must be whole and small.
        n = y - m * x;
        a = ohneNull(z, abMax);
        b = ohneNull(z, abMax);
        c = a * x + b * y;
        // The determinant of (−m, 1) and (a, b).
        if (!ganz(n, nMax) || !ganz(c, cMax) || -m * b - a == Bruch(0))
            continue;
        break;
    }
    Systemzeile quelle = nachY(m, n);
    if (s == Schwierigkeit::Schwer) {
        // Not yet solved: y with the coefficient 1 or −1, so that solving it needs no fractions.
        const Bruch vorzeichen = z.ziehe(2) == 0 ? 1 : -1;
        quelle = normal(vorzeichen * quelle.a, vorzeichen, vorzeichen * quelle.c);
    }
    // Which row is the source is drawn; the constructor stores it and every step of Einsetzen
    // reads it.
    const int q = z.ziehe(2);
    std::array<Systemzeile, 2> zeilen;
    zeilen[q] = quelle;
    zeilen[1 - q] = normal(a, b, c);
    const Variable weg = ziehWeg(z, s);
    if (weg == Variable::X)
        zeilen = {gespiegelt(zeilen[0]), gespiegelt(zeilen[1])};
    return std::make_unique<Gleichungssystem>(Verfahren::Einsetzen, zeilen[0], zeilen[1], andere(weg), q);
}

std::unique_ptr<Gleichungssystem> addieren(Zufall &z, Schwierigkeit s)
{
    const Art art = ziehArt(z, s, true);
    const bool leicht = s == Schwierigkeit::Leicht;
    const bool schwer = s == Schwierigkeit::Schwer;
    const int r = leicht ? 5 : 8;
    const int aMax = leicht ? 5 : 7;
    const int cMax = leicht ? 30 : 80;
    std::array<Systemzeile, 2> zeilen;
    for (;;) {
        if (art != Art::Eine) {
            // Two multiples i·(a, b) and j·(a, b) of one left side: adding the right multiples drops both variables.
            const Bruch a = ohneNull(z, 5);
            const Bruch b = ohneNull(z, 5);
            const Bruch c = z.zwischen(-9, 9);
            // Outside Schwer i = 1 and j is ±1 to ±3; on Schwer i is 2 to 4 and j is ±2 to ±4,
            // coprime to i. Example i = 2, j = −3, (a, b, c) = (1, 2, 3): 2x + 4y = 6 and −3x − 6y
            // = −9.
            int i = 1, j = 0;
            if (schwer) {
                i = z.zwischen(2, 4);
                j = z.zwischen(2, 4) * (z.ziehe(2) == 0 ? 1 : -1);
                if (std::gcd(i, j) != 1)
                    continue;
            } else {
                j = ohneNull(z, 3);
            }
            // The same equation twice would be no task.
            if (art == Art::Unendlich && std::abs(j) == 1)
                continue;
            // For no solution only the second row's right side is moved, by 1 to 5.
            const Bruch versatz = art == Art::Keine ? Bruch(ohneNull(z, 5)) : Bruch(0);
            zeilen = {normal(i * a, i * b, i * c), normal(j * a, j * b, j * c + versatz)};
            break;
        }
        Bruch x, y;
        if (schwer) {
            const int d = z.zwischen(2, 3);
            x = ziehBruch(z, d);
            y = ziehBruch(z, d);
        } else {
            x = z.zwischen(-r, r);
            y = z.zwischen(-r, r);
        }
        // The coefficients of y: opposite ("leicht"), one a multiple of the other ("mittel"), or with no common
        // factor, so that both equations are multiplied ("schwer").
        Bruch b1, b2;
        if (leicht) {
            b1 = ohneNull(z, 4);
            b2 = -b1;
        } else if (!schwer) {
            // The factor list has no 1 and no −2 or … : b2 = −b1·v gives b2 = 3b1, 2b1, b1, −2b1
            // or −3b1, so one row needs a factor and, for v = −1, a subtraction.
            static constexpr int vielfache[] = {-3, -2, -1, 2, 3};
            b1 = ohneNull(z, 5);
            b2 = -b1 * Bruch(vielfache[z.ziehe(5)]);
        } else {
            static constexpr int teile[] = {2, 3, 4, 5};
            const int u = teile[z.ziehe(4)];
            const int v = teile[z.ziehe(4)];
            // u and v differ and share no factor, so both rows must be multiplied; the signs are
            // drawn.
            if (std::gcd(u, v) != 1)
                continue;
            b1 = Bruch(u) * Bruch(z.ziehe(2) == 0 ? 1 : -1);
            b2 = Bruch(v) * Bruch(z.ziehe(2) == 0 ? 1 : -1);
        }
        const Bruch a1 = ohneNull(z, aMax);
        const Bruch a2 = ohneNull(z, aMax);
        const Bruch c1 = a1 * x + b1 * y;
        const Bruch c2 = a2 * x + b2 * y;
        // The left sides must not be proportional (one solution), the right sides whole, and b2 at
        // most 10 in amount.
        if (a1 * b2 - a2 * b1 == Bruch(0) || !ganz(c1, cMax) || !ganz(c2, cMax) || !ganz(b2, 10))
            continue;
        zeilen = {normal(a1, b1, c1), normal(a2, b2, c2)};
        break;
    }
    // Now and then the equation to multiply is the second one.
    if (z.ziehe(2) == 0)
        std::swap(zeilen[0], zeilen[1]);
    // The smallest whole factors with k1·b1 + k2·b2 = 0, the first one positive; a lone −1 beside a larger factor
    // goes over to the other side, so that one equation is multiplied where one suffices.
    const std::int64_t b1 = zeilen[0].b.zaehler();
    // The factors are found on the y coefficients before any mirroring; after mirroring those are
    // the x coefficients, so in both cases the factors drop the variable given as weg. Example b1
    // = 4, b2 = −6: g = 2, factors 3 and 2, and 3·4 + 2·(−6) = 0.
    const std::int64_t b2 = zeilen[1].b.zaehler();
    const std::int64_t g = std::gcd(b1, b2);
    std::array<Bruch, 2> faktoren{Bruch(std::llabs(b2) / g), Bruch(-std::llabs(b2) / g * b1 / b2)};
    if ((faktoren[0] == Bruch(-1) && faktoren[1] != Bruch(1)) || (faktoren[1] == Bruch(-1) && faktoren[0] != Bruch(1)))
        faktoren = {-faktoren[0], -faktoren[1]};
    const Variable weg = ziehWeg(z, s);
    if (weg == Variable::X)
        zeilen = {gespiegelt(zeilen[0]), gespiegelt(zeilen[1])};
    return std::make_unique<Gleichungssystem>(Verfahren::Addieren, zeilen[0], zeilen[1], andere(weg), 0, faktoren);
}

} // namespace

std::unique_ptr<Gleichungssystem> GleichungssystemThema::system(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Each method has its own generator; Addieren, and any other value, ends in addieren().
    switch (m_verfahren) {
    case Verfahren::Gleichsetzen:
        return gleichsetzen(zufall, schwierigkeit);
    case Verfahren::Einsetzen:
        return einsetzen(zufall, schwierigkeit);
    case Verfahren::Addieren:
        break;
    }
    return addieren(zufall, schwierigkeit);
}

std::unique_ptr<Rechenaufgabe> GleichungssystemThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // The system as a general task.
    return system(zufall, schwierigkeit);
}
