// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometry window: a random right triangle with two of its five quantities given; "&Prüfen" shows the true
// values of the others, for the pupil to compare with what they computed.
#pragma once

#include "dreiecksaufgabe.h"
#include "uebung.h"

#include <QDialog>

#include <array>

class TrigonometrieDialog : public QDialog, public Uebung
{
    Q_OBJECT
public:
    explicit TrigonometrieDialog(const Umgebung &umgebung, QWidget *parent = nullptr);

    QWidget *fenster() override { return this; }
    void oeffnen(int modus) override;
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override { return QStringLiteral("trigonometrie.html"); }

    const dreieck::DreiecksAufgabe &aufgabe() const { return m_aufgabe; }

public slots:
    // Shows the true values of the quantities that were not given.
    void loesungZeigen();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void anordnen();
    // Draws the triangle at the picture's present size: at the designed size exactly, otherwise scaled about the
    // centre so that it keeps its shape.
    void zeichnen();

    Umgebung m_umgebung;
    dreieck::DreiecksAufgabe m_aufgabe;

    QWidget *m_knopfleiste;
    QPushButton *m_pruefen, *m_neu, *m_abbrechen;
    QWidget *m_groessenleiste;
    // By quantity: a, b, c, α, β.
    std::array<tk::Label *, 5> m_namen{};
    std::array<QLineEdit *, 5> m_eingaben{};
    std::array<tk::Label *, 5> m_loesungen{};
    tk::ImageControl *m_bild;
};
