// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the calculation exercises: the task, its answer boxes (and a choice where the task has one), the
// check, the verdict and the worked solution. What it asks and how it judges comes from its topic (Rechenthema); the
// window holds the task it posed. A topic that draws its task adds its picture through setzeBild().
#pragma once

#include "rechenaufgabe.h"
#include "uebung.h"

#include <QDialog>
#include <QList>

#include <memory>

class Loesungswegzeige;
class QButtonGroup;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class RechenFenster : public QDialog, public Uebung
{
    Q_OBJECT
public:
    // The most boxes a task may have.
    static constexpr int kFelder = 4;

    struct Art {
        // The window's objectName and title, and its help page.
        const char *name;
        QString titel;
        QString hilfeseite;
    };

    RechenFenster(const Umgebung &umgebung, const Art &art, std::unique_ptr<Rechenthema> thema,
                  QWidget *parent = nullptr);
    ~RechenFenster() override;

    QWidget *fenster() override { return this; }
    // Opens the window; the first opening poses a task at once.
    void oeffnen(int modus) override;
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override { return m_art.hilfeseite; }
    QString aufgabenbeschreibung() const override;
    QString antwortbeschreibung() const override;

    // The task on show; null before the first.
    const Rechenaufgabe *aufgabe() const { return m_aufgabe.get(); }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }
    // The texts of the boxes in use, in order.
    QStringList eingaben() const;

public slots:
    void pruefen();

signals:
    // A new task is on show (a drawing follows it).
    void aufgabeGestellt();

protected:
    // For some seconds after opening (a busy window manager decorates late), each move or resize it makes is checked: the frame (known only
    // once the window is decorated) stays inside the screen's free area.
    bool event(QEvent *event) override;
    // Puts a picture of the task between the task text and the boxes.
    void setzeBild(QWidget *bild);

private:
    void felderZeigen();
    // Moves the window so that its frame lies inside the screen's free area.
    void rahmenImBildschirm();
    bool m_rahmenPruefen = false;
    // The choice where the task has one, else the first box: where the pupil starts to answer.
    void fokusAufErsteAntwort();
    void wahlGeaendert();
    void zeigeMeldung(const QString &text, const std::optional<QString> &hinweis);
    // Makes the window tall enough for every line of its wrapped labels.
    void hoeheAnpassen();

    Umgebung m_umgebung;
    Art m_art;
    std::unique_ptr<Rechenthema> m_thema;
    std::unique_ptr<Rechenaufgabe> m_aufgabe;

    QVBoxLayout *m_spalte;
    QLabel *m_aufgabentext;
    QLabel *m_format;
    QList<QLabel *> m_feldnamen;
    QList<QLineEdit *> m_felder;
    // What closes the answer after a box ("}"), hidden where a task has nothing there.
    QList<QLabel *> m_feldDanach;
    QGroupBox *m_wahlrahmen;
    QButtonGroup *m_wahl;
    QList<QRadioButton *> m_wahlknoepfe;
    tk::Label *m_meldung;
    tk::Label *m_formhinweis;
    QPushButton *m_pruefen, *m_neu, *m_loesungswegKnopf, *m_hilfe, *m_schliessen;
    Loesungswegzeige *m_loesungsweg;
};
