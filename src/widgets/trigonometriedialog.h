// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometry window: a random right triangle with two of its five quantities given; "&Prüfen" shows the true
// values of the others, for the pupil to compare with what they computed, and says where a typed value is right in
// another form; "Lösungs&weg" then shows how each value is found and marks the right angle and the given quantities.
#pragma once

#include "dreiecksaufgabe.h"
#include "uebung.h"

#include <QDialog>

#include <array>

class Loesungswegzeige;
class QFont;
class QPainter;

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
    QString aufgabenbeschreibung() const override;

    const dreieck::DreiecksAufgabe &aufgabe() const { return m_aufgabe; }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }
    // Whether the drawing marks what the worked solution uses.
    bool markiert() const { return m_markiert; }

public slots:
    // Shows the true values of the quantities that were not given.
    void loesungZeigen();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void anordnen();
    // Keeps the window within its screen's free area, frame included: a screen too small for the designed size gets
    // the window as large as it has room for, and the layout follows (the drawing scales, the panels stay whole).
    void einpassen();
    // The marks of the worked solution: the right angle at C, the given sides and angle in the marking colour, the
    // names of the sides and angles.
    void markieren(QPoint ta, QPoint tb, QPoint tc, double massstab);
    static void zeichneMarken(QPainter &maler, QPoint ta, QPoint tb, QPoint tc, double massstab,
                              const std::array<bool, 5> &gegeben, const QFont &grundschrift);
    // Draws the triangle at the picture's present size: at the designed size exactly, otherwise scaled about the
    // centre so that it keeps its shape.
    void zeichnen();

    Umgebung m_umgebung;
    dreieck::DreiecksAufgabe m_aufgabe;

    QWidget *m_knopfleiste;
    QPushButton *m_pruefen, *m_neu, *m_abbrechen, *m_loesungswegKnopf;
    QWidget *m_groessenleiste;
    // By quantity: a, b, c, α, β.
    std::array<tk::Label *, 5> m_namen{};
    std::array<QLineEdit *, 5> m_eingaben{};
    std::array<tk::Label *, 5> m_loesungen{};
    // The wanted form of typed values that are right in another form, one line for each.
    tk::Label *m_formhinweis;
    tk::ImageControl *m_bild;
    Loesungswegzeige *m_loesungsweg;
    bool m_markiert = false;
};
