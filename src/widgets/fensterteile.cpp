// SPDX-License-Identifier: GPL-3.0-or-later
#include "fensterteile.h"

#include "toolkit.h"

#include <QLabel>
#include <QPushButton>

namespace fensterteile {

QLabel *aufgabenzeile(QWidget *parent)
{
    auto *zeile = new QLabel(parent);
    zeile->setObjectName(QStringLiteral("Aufgabe"));
    // Plain text, so a task containing characters such as "<" or "&" is shown exactly as given and
    // never read as rich-text markup.
    zeile->setFont(tk::font(QStringLiteral("MS Sans Serif"), 20, true));
    zeile->setWordWrap(true);
    zeile->setTextFormat(Qt::PlainText);
    // Only mouse selection is switched on, so the task can be copied but not edited.
    zeile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return zeile;
}

tk::Label *meldungszeile(QWidget *parent, const char *name, const QFont &schrift)
{
    auto *zeile = new tk::Label(parent, name, {}, QString(), schrift, false);
    zeile->setWordWrap(true);
    zeile->setAnnounce(true);
    return zeile;
}

QPushButton *knopf(QWidget *parent, const char *name, const QString &text, const QString &tipp)
{
    auto *k = new QPushButton(text, parent);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(tipp);
    // Without this a button in a dialog can become the default button when it gets focus, and
    // Enter would then press it.
    k->setAutoDefault(false);
    return k;
}

QPushButton *hilfeknopf(QWidget *parent)
{
    // The "&" makes Alt+H the button's key and is shown as an underline, not as a character.
    return knopf(parent, "HelpBtn", QStringLiteral("&Hilfe"), QStringLiteral("Zeigt die Hilfe zu diesem Fenster (F1)"));
}

QPushButton *schliessknopf(QWidget *parent)
{
    QPushButton *k =
        knopf(parent, "Schliessen", QStringLiteral("Schlie&ßen"), QStringLiteral("Schließt das Fenster (Esc)"));
    // Set to the plain word, so assistive tools are given the name without the mnemonic marker
    // that the button text carries.
    k->setAccessibleName(QStringLiteral("Schließen"));
    return k;
}

} // namespace fensterteile
