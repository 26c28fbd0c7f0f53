// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of exercises: every place of the menus Klasse 7, 8 and 9, in menu order, and the window each entry
// opens. The main window builds those menus from it, and the application makes each window when its entry is first
// chosen. Adding an exercise means its own files and one line here.
#pragma once

#include "rechenaufgabe.h"
#include "uebung.h"

#include <QList>
#include <memory>

namespace uebungsregister {

using Fabrik = std::unique_ptr<Uebung> (*)(const Umgebung &);

struct Platz {
    enum class Art { Untermenue, Eintrag };
    Art art;
    // The objectName of the menu it stands in; empty for the menu bar.
    const char *obermenue;
    // The objectName of its action; a submenu's own objectName is this with "Menu" added.
    const char *name;
    // The caption, with its accelerator.
    const char *titel;
    // The window an entry opens; none for an entry that is planned but not built yet, which the menu shows greyed
    // out. Entries with the same window share one.
    Fabrik fabrik = nullptr;
    // What the window is opened for (its mode).
    int modus = 0;
};

// In menu order.
const QList<Platz> &plaetze();

// The caption of a menu entry as a reader sees it, without its accelerator, and for a demonstration with "Demo: "
// before it ("Normalparabel", "Demo: Normalparabeln"); the name itself for an unknown entry.
QString titel(const QString &eintrag);

// The topic of a calculation exercise, for tasks made away from its window (worksheets); none for other entries.
std::unique_ptr<Rechenthema> rechenthema(const QString &eintrag);

} // namespace uebungsregister
