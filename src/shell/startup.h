// Start-up of the program: the icon, the German texts of Qt's own dialogs, fonts, and the ten windows.
#pragma once

class QApplication;

namespace startup {

// Registers the application icon resource (before the application object exists).
void registerIcon();

// German translations of Qt's standard texts, font substitutions, and the application icon.
void initToolkit(QApplication &app);

// Creates every window once, in the program's order; only the main window is ever shown by this.
void createWindows();

} // namespace startup
