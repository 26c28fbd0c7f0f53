// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test fixtures: the program as a pupil meets it, with scripted draws, answered message boxes and modal
// windows that do not block; and small helpers to find controls by their objectName and to type as a pupil does.
#pragma once

#include "anwendung.h"
#include "hauptfenster.h"
#include "punktestand.h"
#include "toolkit.h"
#include "uebung.h"
#include "zufall.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <optional>
#include <vector>

namespace testsupport {

// Answers message boxes from a queue (mrYes, mrNo, mrCancel; mrCancel once it is empty) and records what they said.
// Modal windows are shown without blocking, so that a test can drive them like any other window; a print dialog is
// cancelled unseen, so that no test prints.
class TestDialoge : public tk::Dialogfuehrung
{
public:
    int nachricht(const QString &text, tk::MsgType type, tk::MsgButtons buttons) override;
    int modal(QDialog *dialog) override;
    // Answers with `speicherpfad` (empty: cancelled), never opening a file dialog.
    QString speicherort(QWidget *parent, const QString &titel, const QString &vorschlag,
                        const QString &filter) override;

    QString speicherpfad;

    void antworte(int ergebnis) { m_antworten.push_back(ergebnis); }
    QStringList texte;
    std::vector<tk::MsgType> arten;
    std::vector<tk::MsgButtons> knoepfe;

private:
    std::deque<int> m_antworten;
};

// The whole program for one test: its application built on scripted draws (over a generator with a fixed seed, or
// the clock) and the test's message boxes. The main window is not shown; windows are made when first opened.
// Sets up Qt as the program's start does, the first time a program is made in a process.
class Programm
{
public:
    explicit Programm(std::optional<std::uint64_t> keim = std::nullopt);
    ~Programm();
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    Anwendung &anwendung() { return m_anwendung; }
    Hauptfenster &hauptfenster() { return m_anwendung.hauptfenster(); }
    Punktestand &punktestand() { return m_anwendung.punktestand(); }
    TestDialoge &dialoge() { return m_dialoge; }
    Skriptzufall &zufall() { return m_skript; }
    QString verlaufsordner() const { return m_verlaufsordner.path(); }

    // Chooses a main-menu entry by its objectName ("Normalparabel", "Geraden1", …).
    void waehle(const char *eintrag);
    // The window a menu entry opens, made if it is not yet, cast to its class.
    template <class Fenster>
    Fenster *fenster(const char *eintrag)
    {
        Uebung *u = m_anwendung.uebung(QString::fromLatin1(eintrag));
        return u ? dynamic_cast<Fenster *>(u->fenster()) : nullptr;
    }
    // Chooses a menu entry and returns its window once it is on screen (null, and the test warned, if it is not).
    template <class Fenster>
    Fenster *zeige(const char *eintrag)
    {
        waehle(eintrag);
        Fenster *f = fenster<Fenster>(eintrag);
        if (!f || !QTest::qWaitForWindowExposed(f)) {
            qWarning("the window of %s is not on screen", eintrag);
            return nullptr;
        }
        return f;
    }
    // The next draws, for the rest of the test or until they are used up.
    void skript(const std::vector<std::int32_t> &zuege) { m_skript.setzeSkript(zuege); }

private:
    Uhrzufall m_generator;
    Skriptzufall m_skript;
    TestDialoge m_dialoge;
    // Each program keeps its history of answers in a folder of its own, gone with it.
    QTemporaryDir m_verlaufsordner;
    Anwendung m_anwendung;
};

// Scripted draws for the length of a scope.
class ScriptedDraws
{
public:
    ScriptedDraws(Programm &programm, const std::vector<std::int32_t> &zuege);
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws &) = delete;
    ScriptedDraws &operator=(const ScriptedDraws &) = delete;

private:
    Skriptzufall &m_zufall;
};

// A control of a window by its objectName; fails the test (and returns null) if there is none of that class.
template <class T = QWidget>
T *kind(const QObject *fenster, const char *name)
{
    T *k = fenster ? fenster->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!k)
        qWarning("no control %s of that class in %s", name, fenster ? qPrintable(fenster->objectName()) : "null");
    return k;
}

// Types into a box as a pupil would: empties it, clicks into it, then types the text key by key.
void typeInto(QLineEdit *edit, const QString &text);
// Types a text key by key into a widget; characters beyond ASCII ("√", "≥", "½") come as a key event carrying the
// character, as a keyboard layout or compose key sends them.
void tippe(QWidget *widget, const QString &text);

// The colour of a pixel of an image control's bitmap.
QColor pixelAt(tk::ImageControl *image, int x, int y);

} // namespace testsupport
