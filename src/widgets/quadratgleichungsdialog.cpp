// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadratgleichungsdialog.h"

QuadratgleichungsDialog::QuadratgleichungsDialog(const Umgebung &umgebung, QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("qgleichung"));
    setWindowTitle(QStringLiteral("Quadratische Gleichung"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 16, true));
    setFixedSize(367, 247);

    const QFont gross = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    const QFont klein = tk::font(QStringLiteral("MS Sans Serif"), 11, true);
    m_gleichung = new tk::Label(this, "Label1", {72, 24, 191, 25}, QStringLiteral("x²          x           =  0"), gross,
                                true);
    // Empty labels over the equation: they once held its coefficients.
    new tk::Label(this, "Label3", {39, 24, 1, 25}, QString(), font(), true);
    new tk::Label(this, "Label4", {98, 24, 1, 25}, QString(), font(), true);
    m_leer10 = new tk::Label(this, "Label10", {160, 24, 1, 25}, QString(), font(), true);
    new tk::Label(this, "Label5", {72, 80, 1, 25}, QStringLiteral("x  ="), gross, true);
    new tk::Label(this, "Label7", {85, 96, 1, 16}, QStringLiteral("1"), klein, true);
    m_x1 = tk::edit(this, "Edit1", {128, 78, 73, 33}, gross);
    new tk::Label(this, "Label6", {72, 120, 1, 25}, QStringLiteral("x  ="), gross, true);
    new tk::Label(this, "Label8", {85, 136, 1, 16}, QStringLiteral("2"), klein, true);
    m_x2 = tk::edit(this, "Edit2", {128, 120, 73, 33}, gross);
    m_meldung = new tk::Label(this, "Label9", {80, 176, 1, 25}, QString(), font(), true);
    m_meldung->setAnnounce(true);

    m_pruefen = tk::button(this, "Button1", {8, 212, 73, 27}, QStringLiteral("&Prüfen"), font());
    m_neu = tk::button(this, "Button2", {88, 212, 73, 27}, QStringLiteral("&Neu"), font());
    m_schliessen = tk::cancelButton(this, "CancelBtn", {168, 212, 97, 27}, font(), QStringLiteral("&ESC"));
    m_hilfe = tk::helpButton(this, "HelpBtn", {272, 212, 77, 27}, font(), QStringLiteral("&Hilfe"));

    m_x1->setAccessibleName(QStringLiteral("x₁, die kleinere Lösung"));
    m_x2->setAccessibleName(QStringLiteral("x₂, die größere Lösung"));
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neue Gleichung"));
    m_schliessen->setAccessibleName(QStringLiteral("ESC: Fenster schließen"));
    m_hilfe->setAccessibleName(QStringLiteral("Hilfe"));

    setTabOrder(m_schliessen, m_hilfe);
    setTabOrder(m_hilfe, m_x1);
    setTabOrder(m_x1, m_x2);
    setTabOrder(m_x2, m_pruefen);
    setTabOrder(m_pruefen, m_neu);
    m_x1->setFocus();

    connect(m_pruefen, &QPushButton::clicked, this, &QuadratgleichungsDialog::pruefen);
    connect(m_neu, &QPushButton::clicked, this, &QuadratgleichungsDialog::neueAufgabe);
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::hide);
}

void QuadratgleichungsDialog::oeffnen(int modus)
{
    m_umgebung.zufall.neuSaeen();
    // The demonstration offers no check; the task and its equation stay from before.
    m_pruefen->setVisible(modus == Uebungsmodus);
    m_x1->setText(QString());
    m_x2->setText(QString());
    if (modus == Uebungsmodus)
        zeigeMeldung(QString());
    else
        m_leer10->setText(QString());
    tk::showWindow(this);
}

void QuadratgleichungsDialog::zuruecksetzen()
{
    m_x1->setText(QString());
    m_x2->setText(QString());
    zeigeMeldung(QString());
}

void QuadratgleichungsDialog::neueAufgabe()
{
    zuruecksetzen();
    m_aufgabe = QuadratgleichungsAufgabe::erzeuge(m_umgebung.zufall);
    m_gleichung->setText(m_aufgabe.gleichung());
}

void QuadratgleichungsDialog::zeigeMeldung(const QString &text)
{
    m_meldung->setWordWrap(false);
    m_meldung->setGeometry(80, 176, 1, 25);
    m_meldung->setText(text);
    if (m_meldung->geometry().right() >= width() - 8) {
        m_meldung->setWordWrap(true);
        m_meldung->setGeometry(8, 160, width() - 16, m_pruefen->y() - 160 - 2);
    }
}

void QuadratgleichungsDialog::pruefen()
{
    const auto urteil = m_aufgabe.pruefe(m_x1->text(), m_x2->text());
    std::visit([this](const auto &u) { zeigeMeldung(urteilstext::text(u)); }, urteil);
    if (const auto *ergebnis = std::get_if<ErgebnisUrteil>(&urteil))
        melde(ergebnis->richtig, false);
}
