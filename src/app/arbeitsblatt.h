// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets for the teacher: tasks of the chosen calculation exercises at a chosen level, numbered, with room to
// answer and the drawing a task has, then the answer key on a page of its own; as a PDF or on a printer. The tasks
// come from the exercises' own generators and the drawings from the windows' own drawing routine, drawn at the
// paper's resolution.
#pragma once

#include "rechenaufgabe.h"
#include "toolkit.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QSpinBox;

namespace arbeitsblatt {

struct Aufgabe {
    QString eintrag; // the exercise's menu entry
    std::unique_ptr<Rechenaufgabe> aufgabe;
};

// The exercises a worksheet can hold, by menu entry, in menu order.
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
