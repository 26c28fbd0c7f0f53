// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadratgleichungsdialog.h"

#include "loesungswegfenster.h"

#include <QKeyEvent>

namespace {
// The button row sits 36 pixels lower than the message line's old neighbour, to leave room for the hint line.
constexpr int kKnopfzeile = 248;
// Top of the hint line; a message too long for its one-line place wraps into the band from y 160
// down to 2 pixels above this line, which is 206 − 160 − 2 = 44 pixels high.
constexpr int kHinweisOben = 206;
} // namespace

QuadratgleichungsDialog::QuadratgleichungsDialog(const Umgebung &umgebung, QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("qgleichung"));
    setWindowTitle(QStringLiteral("Quadratische Gleichung"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 16, true));
    // The height is 248 + 35 = 283, which leaves 8 pixels under the 27-pixel button row.
    setFixedSize(367, kKnopfzeile + 35);

    const QFont gross = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    const QFont klein = tk::font(QStringLiteral("MS Sans Serif"), 11, true);
    const QFont hinweis = tk::font(QStringLiteral("MS Sans Serif"), 13, true);
    m_gleichung = new tk::Label(this, "Label1", {72, 24, 191, 25}, QStringLiteral("x²          x           =  0"), gross,
                                true);
    // Empty labels over the equation: they once held its coefficients.
    new tk::Label(this, "Label3", {39, 24, 1, 25}, QString(), font(), true);
    new tk::Label(this, "Label4", {98, 24, 1, 25}, QString(), font(), true);
    // Kept as a member because opening the demonstration clears its text.
    m_leer10 = new tk::Label(this, "Label10", {160, 24, 1, 25}, QString(), font(), true);
    new tk::Label(this, "Label5", {72, 80, 1, 25}, QStringLiteral("x  ="), gross, true);
    new tk::Label(this, "Label7", {85, 96, 1, 16}, QStringLiteral("1"), klein, true);
    m_x1 = tk::edit(this, "Edit1", {128, 78, 73, 33}, gross);
    new tk::Label(this, "Label6", {72, 120, 1, 25}, QStringLiteral("x  ="), gross, true);
    new tk::Label(this, "Label8", {85, 136, 1, 16}, QStringLiteral("2"), klein, true);
    m_x2 = tk::edit(this, "Edit2", {128, 120, 73, 33}, gross);
    m_meldung = new tk::Label(this, "Label9", {80, 176, 1, 25}, QString(), font(), true);
    m_meldung->setAnnounce(true);
    // width() already reads the fixed 367, so the hint spans 351 pixels with an 8-pixel margin
    // each side; this depends on setFixedSize running first.
    m_formhinweis = new tk::Label(this, "Formhinweis", {8, kHinweisOben, width() - 16, 38}, QString(), hinweis, false);
    m_formhinweis->setWordWrap(true);
    m_formhinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_formhinweis->setAnnounce(true);

    m_pruefen = tk::button(this, "Button1", {8, kKnopfzeile, 73, 27}, QStringLiteral("&Prüfen"), font());
    m_neu = tk::button(this, "Button2", {88, kKnopfzeile, 73, 27}, QStringLiteral("&Neu"), font());
    m_schliessen = tk::cancelButton(this, "CancelBtn", {168, kKnopfzeile, 97, 27}, font(), QStringLiteral("&ESC"));
    m_hilfe = tk::helpButton(this, "HelpBtn", {272, kKnopfzeile, 77, 27}, font(), QStringLiteral("&Hilfe"));
    // Beside the box of x₂, in the room the equation row leaves free.
    m_loesungswegKnopf = tk::button(this, "Loesungsweg", {216, 122, 135, 29}, QStringLiteral("Lösungs&weg"), font());

    m_x1->setAccessibleName(QStringLiteral("x₁, die kleinere Lösung"));
    m_x2->setAccessibleName(QStringLiteral("x₂, die größere Lösung"));
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neue Gleichung"));
    m_schliessen->setAccessibleName(QStringLiteral("ESC: Fenster schließen"));
    m_hilfe->setAccessibleName(QStringLiteral("Hilfe"));
    m_x1->setToolTip(QStringLiteral("Die kleinere Lösung x₁ als ganze Zahl, z. B. -5"));
    m_x2->setToolTip(QStringLiteral("Die größere Lösung x₂ als ganze Zahl, z. B. 3"));
    m_pruefen->setToolTip(QStringLiteral("Prüft beide Lösungen (Eingabetaste)"));
    m_neu->setToolTip(QStringLiteral("Stellt eine neue Gleichung"));
    m_schliessen->setToolTip(QStringLiteral("Schließt das Fenster (Esc)"));
    m_hilfe->setToolTip(QStringLiteral("Zeigt die Hilfe zu diesem Fenster (F1)"));

    // The Tab cycle runs ESC, Hilfe, x₁, x₂, Prüfen, Neu, Lösungsweg.
    setTabOrder(m_schliessen, m_hilfe);
    setTabOrder(m_hilfe, m_x1);
    setTabOrder(m_x1, m_x2);
    setTabOrder(m_x2, m_pruefen);
    setTabOrder(m_pruefen, m_neu);
    setTabOrder(m_neu, m_loesungswegKnopf);
    m_x1->setFocus();

    connect(m_pruefen, &QPushButton::clicked, this, &QuadratgleichungsDialog::pruefen);
    connect(m_neu, &QPushButton::clicked, this, &QuadratgleichungsDialog::neueAufgabe);
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // The lambda reads m_aufgabe when it is called, so the worked solution is always that of the
    // task on the screen, even after a new one replaces it.
    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] { return m_aufgabe.loesungsweg(); });
    tk::enterChecks(this, m_pruefen);
    tk::escapeCloses(this, m_schliessen);
}

void QuadratgleichungsDialog::oeffnen(int modus)
{
    // The random source is reseeded at every opening.
    m_umgebung.zufall.neuSaeen();
    // Any mode value other than Demo opens the drill.
    m_modus = modus == Demo ? Demo : Uebungsmodus;
    // The demonstration offers no check; the task and its equation stay from before.
    m_pruefen->setVisible(m_modus == Uebungsmodus);
    // In the demonstration the boxes only show the solutions written into them.
    m_x1->setReadOnly(m_modus == Demo);
    m_x2->setReadOnly(m_modus == Demo);
    // Resetting first also locks the worked solution; zeigeLoesung then unlocks it again only if a
    // task exists.
    zuruecksetzen();
    if (m_modus == Demo) {
        m_leer10->setText(QString());
        zeigeLoesung();
    }
    tk::showWindow(this);
}

void QuadratgleichungsDialog::zuruecksetzen()
{
    m_x1->setText(QString());
    m_x2->setText(QString());
    zeigeMeldung(QString());
    // The worked solution stays locked until a judged check or the demonstration offers it.
    m_loesungsweg->sperren();
}

void QuadratgleichungsDialog::neueAufgabe()
{
    zuruecksetzen();
    // The task is made with the current difficulty, and the equation label is updated before it is
    // announced.
    m_aufgabe = QuadratgleichungsAufgabe::erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit);
    m_gleichung->setText(m_aufgabe.gleichung());
    if (m_modus == Demo)
        zeigeLoesung();
    else
        m_x1->setFocus(Qt::OtherFocusReason);
    aufgabeAnsagen();
}

void QuadratgleichungsDialog::zeigeLoesung()
{
    // With no task yet, the boxes stay empty and the worked solution stays locked.
    if (!m_aufgabe.gestellt())
        return;
    m_x1->setText(m_aufgabe.x1());
    m_x2->setText(m_aufgabe.x2());
    m_loesungsweg->freigeben();
}

void QuadratgleichungsDialog::zeigeMeldung(const QString &text, const std::optional<QString> &hinweis)
{
    // Every call starts again from the one-line place, so a short message that follows a long one
    // goes back there unwrapped.
    m_meldung->setWordWrap(false);
    m_meldung->setGeometry(80, 176, 1, 25);
    m_meldung->setText(text);
    // The message wraps once its right edge comes within 8 pixels of the dialog's edge, that is x
    // ≥ 359.
    if (m_meldung->geometry().right() >= width() - 8) {
        m_meldung->setWordWrap(true);
        m_meldung->setGeometry(8, 160, width() - 16, kHinweisOben - 160 - 2);
    }
    // Leaving out the hint clears the second line, so an old hint never stays under a new message.
    m_formhinweis->setText(hinweis.value_or(QString()));
}

void QuadratgleichungsDialog::pruefen()
{
    // The verdict is either an ErgebnisUrteil or the case where no task has been set.
    const auto urteil = m_aufgabe.pruefe(m_x1->text(), m_x2->text());
    if (const auto *ergebnis = std::get_if<ErgebnisUrteil>(&urteil)) {
        // The hint about the wanted form is worked out from the same typed texts that were judged.
        zeigeMeldung(urteilstext::text(*ergebnis), m_aufgabe.formhinweis(m_x1->text(), m_x2->text()));
        melde(ergebnis->richtig, false);
        // The worked solution is unlocked after any judged check, whether the answer was right or
        // wrong.
        m_loesungsweg->freigeben();
    } else {
        // Without a task, only the "no task" message appears; the hint line is cleared and the
        // worked solution keeps its state.
        zeigeMeldung(urteilstext::text(KeineAufgabe{}));
    }
}

QString QuadratgleichungsDialog::aufgabenbeschreibung() const
{
    // With no task set, the description is empty in both modes.
    if (!m_aufgabe.gestellt())
        return {};
    return m_modus == Demo ? QStringLiteral("Die Vorführung löst die Gleichung %1.").arg(m_aufgabe.gleichung())
                           : QStringLiteral("Löse die Gleichung %1. Gesucht: x₁, die kleinere Lösung, und x₂, die "
                                            "größere.")
                                 .arg(m_aufgabe.gleichung());
}
