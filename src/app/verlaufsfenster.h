// SPDX-License-Identifier: GPL-3.0-or-later
// The history of answers as a pupil or teacher reads it: right and wrong answers per day as a chart, for all exercises
// or one, and the last answers as a table; saved as CSV or PDF, printed, or deleted after a confirmation. One routine
// draws the report for the screen's chart, the PDF and the printer.
#pragma once

#include "toolkit.h"
#include "verlauf.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPainter;
class QPushButton;
class QTableWidget;

// The chart: one bar per day, right answers green from the base line, wrong ones red and hatched above them.
class Verlaufsdiagramm : public QWidget
{
    Q_OBJECT
public:
    explicit Verlaufsdiagramm(QWidget *parent = nullptr);
    // The days to show, oldest first, already summed for the exercise chosen.
    void setzeTage(const QList<Tageszahl> &tage);
    const QList<Tageszahl> &tage() const { return m_tage; }
    // Draws the chart into a rectangle: on screen, into a PDF or onto paper, always on white.
    static void zeichne(QPainter &maler, const QRectF &feld, const QList<Tageszahl> &tage);

    QSize sizeHint() const override { return {640, 220}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Tageszahl> m_tage;
};

class VerlaufsFenster : public QDialog
{
    Q_OBJECT
public:
    VerlaufsFenster(Verlauf &verlauf, tk::Dialogfuehrung &dialoge, QWidget *parent = nullptr);

    // Reads the history afresh and shows the window.
    void anzeigen();
    // Reads the history afresh: the chart for the chosen exercise, the last answers.
    void aktualisieren();

    bool speichereCsv(const QString &pfad);
    bool speicherePdf(const QString &pfad);
    // The report on any paged device (a PDF writer or a printer): the chart, then the last answers as a table.
    void bericht(QPagedPaintDevice &geraet);
    // Asks, then deletes every answer kept.
    void loeschenNachFrage();

    // The most answers the table shows.
    static constexpr int kZeilen = 200;

signals:
    void verlaufGeloescht();

private:
    QList<Tageszahl> tageFuerAuswahl() const;
    QString dateiWaehlen(const QString &titel, const QString &endung, const QString &filter);

    Verlauf &m_verlauf;
    tk::Dialogfuehrung &m_dialoge;
    QList<Tageszahl> m_alleTage;
    QList<Verlaufseintrag> m_letzte;
    QLabel *m_ort;
    QComboBox *m_auswahl;
    Verlaufsdiagramm *m_diagramm;
    QTableWidget *m_tabelle;
    QPushButton *m_csv, *m_pdf, *m_drucken, *m_loeschen, *m_hilfe, *m_schliessen;
};
