// SPDX-License-Identifier: GPL-3.0-or-later
#include "auswertungsdialog.h"

#include "zahlen.h"

#include <algorithm>

namespace {
// The designed 214 pixels and a row for the history button below the others.
constexpr int kHoehe = 250;
} // namespace

QString quotentext(std::int32_t richtig, std::int32_t sekunden)
{
    // With no time counted the rate is shown as 0, which also keeps the division below from
    // dividing by zero.
    if (sekunden == 0)
        return QStringLiteral("0");
    // The product is taken in 64 bits so that no count can overflow it; the quotient is a real.
    return num::realText(static_cast<double>(std::int64_t{richtig} * 100) / sekunden);
}

AuswertungsDialog::AuswertungsDialog(Punktestand &punktestand, QWidget *parent)
    : QDialog(parent)
    , m_punktestand(punktestand)
{
    setObjectName(QStringLiteral("BtnBottomDlg"));
    setWindowTitle(QStringLiteral("Auswertung"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 11, true));
    // 317 is the narrowest the dialog gets; zeige() may widen it to fit a long value.
    setFixedSize(317, kHoehe);

    // The titles are sized to their text so that no letter is cut off.
    const QFont gross = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    new tk::Label(this, "Label1", {24, 16, 63, 25}, QStringLiteral("Richtig:"), gross, true);
    new tk::Label(this, "Label2", {24, 56, 37, 25}, QStringLiteral("Zeit:"), gross, true);
    new tk::Label(this, "Label3", {24, 96, 100, 25}, QStringLiteral("Punkte/Zeit:"), gross, true);
    new tk::Label(this, "Label4", {24, 136, 61, 25}, QStringLiteral("Fehler:"), gross, true);
    m_richtig = new tk::Label(this, "Label5", {150, 16, 1, 25}, QString(), gross, true);
    m_zeit = new tk::Label(this, "Label6", {150, 56, 1, 25}, QString(), gross, true);
    m_quote = new tk::Label(this, "Label7", {152, 104, 1, 25}, QString(), gross, true);
    m_falsch = new tk::Label(this, "Label8", {150, 136, 1, 25}, QString(), gross, true);

    m_loeschen = tk::button(this, "Button1", {56, 180, 81, 25}, QStringLiteral("Löschen"), font());
    m_abbrechen = tk::cancelButton(this, "CancelBtn", {148, 180, 77, 27}, font());
    m_hilfe = tk::helpButton(this, "HelpBtn", {232, 180, 77, 27}, font());
    m_verlauf = tk::button(this, "VerlaufZeigen", {56, 216, 253, 25}, QStringLiteral("&Verlauf aller Antworten …"),
                           font());
    m_verlauf->setAccessibleName(QStringLiteral("Verlauf aller Antworten"));
    m_verlauf->setToolTip(QStringLiteral("Zeigt alle Antworten, auch aus früheren Sitzungen, mit Tagesübersicht"));
    m_loeschen->setAccessibleName(QStringLiteral("Löschen: Zählung auf null setzen"));
    m_abbrechen->setAccessibleName(QStringLiteral("Abbrechen: Fenster schließen"));
    m_hilfe->setAccessibleName(QStringLiteral("Hilfe"));

    // The keyboard order runs from Abbrechen to Hilfe, Löschen and then the history button,
    // whatever the order the buttons were made in.
    setTabOrder(m_abbrechen, m_hilfe);
    setTabOrder(m_hilfe, m_loeschen);
    setTabOrder(m_loeschen, m_verlauf);

    connect(m_loeschen, &QPushButton::clicked, &m_punktestand, &Punktestand::loeschen);
    connect(m_abbrechen, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_verlauf, &QPushButton::clicked, this, &AuswertungsDialog::verlaufGewuenscht);
}

void AuswertungsDialog::anzeigen()
{
    // The score is read anew each time the dialog is shown, so it never shows figures from an
    // earlier opening.
    zeige(m_punktestand.stand());
    tk::showWindow(this);
    m_loeschen->setFocus();
}

void AuswertungsDialog::zeige(const Punktestand::Stand &stand)
{
    m_richtig->setText(num::decimalText(stand.richtig));
    m_falsch->setText(num::decimalText(stand.falsch));
    m_quote->setText(quotentext(stand.richtig, stand.sekunden));
    m_zeit->setText(num::decimalText(stand.sekunden) + QStringLiteral(" sec."));
    // A long rate would run past the right border: the dialog grows to show it whole.
    int rechts = 317;
    for (tk::Label *wert : {m_richtig, m_zeit, m_quote, m_falsch})
        rechts = std::max(rechts, wert->geometry().right() + 12);
    setFixedSize(rechts, kHoehe);
}
