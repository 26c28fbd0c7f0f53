// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets for the teacher: tasks of the chosen exercises at a chosen level, numbered, with room to answer and the
// drawing a task has, then the answer key on a page of its own; as a PDF or on a printer. The tasks come from the
// exercises' own generators and the drawings from the windows' own drawing routines, drawn at the paper's resolution.
#pragma once

#include "rechenaufgabe.h"
#include "toolkit.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QListWidget;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QPushButton;
class QSpinBox;

namespace arbeitsblatt {

// One task as the sheet prints it.
struct Aufgabe {
    QString eintrag; // the exercise's menu entry
    QString text;    // the task
    QString format;  // the form the answer takes; may be empty
    QStringList wahl;        // the options of a choice; may be empty
    QString antwortzeile;    // the names of the blanks to write in
    QString loesung;         // the answer, for the key
    // The task's drawing, scaled into a square of the paper; empty for a task without one.
    std::function<void(QPainter &, const QRectF &)> bild;
};

// The exercises a worksheet can hold, by menu entry, in menu order: the calculation exercises and the graphs to
// read off (parabolas, power and exponential functions).
QStringList themen();
// `anzahl` tasks, the exercises taking turns.
std::vector<Aufgabe> erzeuge(const QStringList &themen, Schwierigkeit stufe, int anzahl, Zufall &zufall);
// The sheet onto paper: the tasks, then the answer key on a new page.
void drucke(QPagedPaintDevice &geraet, const std::vector<Aufgabe> &aufgaben, Schwierigkeit stufe);
// The same as a PDF file; false if it cannot be written.
bool alsPdf(const QString &pfad, const std::vector<Aufgabe> &aufgaben, Schwierigkeit stufe);

} // namespace arbeitsblatt

class ArbeitsblattDialog : public QDialog
{
    Q_OBJECT
public:
    ArbeitsblattDialog(Zufall &zufall, tk::Dialogfuehrung &dialoge, QWidget *parent = nullptr);

    // Opens with the pupil's difficulty preset.
    void anzeigen(Schwierigkeit stufe);
    QStringList gewaehlteThemen() const;
    Schwierigkeit stufe() const;
    int anzahl() const;
    // Makes a sheet from the choices and writes it as a PDF; false with nothing chosen or the file not written.
    bool speicherePdf(const QString &pfad);

private:
    Zufall &m_zufall;
    tk::Dialogfuehrung &m_dialoge;
    QListWidget *m_themen;
    QComboBox *m_stufe;
    QSpinBox *m_anzahl;
    QPushButton *m_pdf, *m_drucken, *m_abbrechen;
};
