// SPDX-License-Identifier: GPL-3.0-or-later
#include "platzhalter.h"

#include "eingabeform.h"

namespace platzhalter {

namespace {

// Summe asks for m_a + 1 in one box, named "x =". Its check and its worked solution both work from
// that sum, so for m_a = 4 the right answer and the shown solution are both 5.
class Summe : public Rechenaufgabe
{
public:
    explicit Summe(int a) : m_a(a) {}
    QString aufgabentext() const override { return QStringLiteral("%1 + 1 = ?").arg(m_a); }
    QList<Antwortfeld> felder() const override { return {{QStringLiteral("x ="), QStringLiteral("die Summe")}}; }
    Pruefung pruefe(const QStringList &eingaben, int) const override
    {
        // A blank box comes back as incomplete before anything is read, so an empty answer is
        // never judged wrong.
        if (eingaben.value(0).trimmed().isEmpty())
            return pruefung::unvollstaendig();
        const auto x = eingabeform::lies(eingaben.value(0));
        if (!x)
            return pruefung::unlesbar(QStringLiteral("x"), QStringLiteral("Schreibe eine ganze Zahl."));
        // The check compares exact fractions, so any text that eingabeform::lies reads to the
        // value m_a + 1 counts as right, not only the plain digits.
        const bool richtig = *x == Bruch(m_a + 1);
        return {richtig ? Pruefung::Ergebnis::Richtig : Pruefung::Ergebnis::Falsch,
                richtig ? QStringLiteral("Das Ergebnis ist richtig") : QStringLiteral("Das Ergebnis ist falsch"),
                std::nullopt};
    }
    Loesungsweg loesungsweg() const override
    {
        return {QStringLiteral("x = %1").arg(m_a + 1), {{QStringLiteral("x ="), QString::number(m_a + 1)}},
                {QStringLiteral("%1 + 1 = %2").arg(m_a).arg(m_a + 1)}};
    }

private:
    int m_a;
};

// Zaehlen counts from 1 up to m_a, one number per step. For m_a = 3 the steps are "1", "2", "3",
// and the result is "3".
class Zaehlen : public Beispiel
{
public:
    explicit Zaehlen(int a) : m_a(a) {}
    QString aufgabe() const override { return QStringLiteral("Zähle bis %1").arg(m_a); }
    QStringList schritte() const override
    {
        QStringList s;
        for (int i = 1; i <= m_a; ++i)
            s.append(QString::number(i));
        return s;
    }
    Loesungsweg loesungsweg() const override { return {QString::number(m_a), {}, schritte()}; }
    QStringList zahlen() const override { return {QString::number(m_a)}; }

private:
    int m_a;
};

} // namespace

std::unique_ptr<Rechenaufgabe> aufgabe(Zufall &zufall, Schwierigkeit)
{
    return std::make_unique<Summe>(zufall.zwischen(1, 9));
}

QList<Antwortfeld> zahlen()
{
    return {{QStringLiteral("n"), QStringLiteral("bis wohin gezählt wird, 1 bis 9")}};
}

std::unique_ptr<Beispiel> beispiel(Zufall &zufall, Schwierigkeit)
{
    return std::make_unique<Zaehlen>(zufall.zwischen(1, 5));
}

std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen)
{
    const auto n = eingabeform::lies(zahlen.value(0));
    // A text that does not read as a whole number from 1 to 9 gives the error text instead of an
    // example. The variant carries one or the other.
    if (!n || !n->istGanz() || *n < Bruch(1) || Bruch(9) < *n)
        return QStringLiteral("Bitte eine ganze Zahl von 1 bis 9 eingeben.");
    return std::make_unique<Zaehlen>(static_cast<int>(n->zaehler()));
}

} // namespace platzhalter
