// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does before its first window: the command line, the German texts of Qt's own dialogs, the
// locale, the fonts and the icon, and a clear word when there is no display.
#pragma once

#include <optional>

class QApplication;

namespace start {

// Reads the command line. Returns the exit code when the program ends here: 0 after --help or --version (printed on
// standard output), 2 after an unknown option or argument (an error on standard error). Makes no window.
std::optional<int> befehlszeile(int argc, char *argv[]);

// Makes the application object. Without a display to open windows on, prints one German line on standard error and
// ends the process with exit code 1 (Qt itself would abort).
QApplication *anwendungsobjekt(int &argc, char *argv[]);

// SIGTERM, SIGINT and SIGHUP end the program through its event loop, as closing the main window does, so that what
// is being written is finished. endesignaleSperren() must run before the application object makes any thread (it
// blocks the signals in every thread to come and returns a descriptor they can be read from);
// endesignaleBeachten() quits the event loop when one arrives.
int endesignaleSperren();
void endesignaleBeachten(QApplication &app, int deskriptor);

// The German texts of Qt's own dialogs, the default locale, the fonts and the icon.
void richteEin(QApplication &app);

} // namespace start
