// SPDX-License-Identifier: GPL-3.0-or-later
// The parts the calculation and demonstration windows are made of alike: the task line, the verdict lines that
// screen readers announce, and the buttons, so that both windows look, read and answer keys the same way.
#pragma once

#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace tk {
class Label;
}

namespace fensterteile {

// The task in large bold plain text, wrapped, selectable with the mouse ("Aufgabe").
QLabel *aufgabenzeile(QWidget *parent);
// A wrapped line whose every new text is announced to screen readers (a verdict or a hint).
tk::Label *meldungszeile(QWidget *parent, const char *name, const QFont &schrift);
// A button that Enter does not press: Enter belongs to the window's boxes (it checks, or takes numbers over). It is
// pressed with Space or its Alt key.
QPushButton *knopf(QWidget *parent, const char *name, const QString &text, const QString &tipp);
// "&Hilfe" (F1) and "Schlie&ßen" (Esc), the last two buttons of every such window.
QPushButton *hilfeknopf(QWidget *parent);
QPushButton *schliessknopf(QWidget *parent);

} // namespace fensterteile
