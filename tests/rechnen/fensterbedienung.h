// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the calculation and demonstration windows do alike, as a pupil does it: open a window from the
// menu, type an answer and press Enter, type one's own numbers and take them over, read the verdict and the hint.
#pragma once

#include "testsupport.h"
#include "vorfuehrungsfenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace fensterbedienung {

// The window a menu entry opens, chosen from the menu.
template <class Fenster>
Fenster *oeffne(testsupport::Programm &programm, const char *eintrag)
{
    programm.waehle(eintrag);
    return programm.fenster<Fenster>(eintrag);
}

// The verdict line.
inline QString meldung(QWidget *fenster)
{
    return testsupport::kind<QLabel>(fenster, "Meldung")->text();
}

// The hint on the form of an answer, empty while it is hidden.
inline QString hinweis(QWidget *fenster)
{
    auto *h = testsupport::kind<QLabel>(fenster, "Formhinweis");
    return h->isVisible() ? h->text() : QString();
}

// An answer typed into the first box, then Enter.
inline void pruefe(QWidget *fenster, const QString &text)
{
    auto *feld = testsupport::kind<QLineEdit>(fenster, "Feld1");
    testsupport::typeInto(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
}

// Own numbers typed into the first boxes of a demonstration, one each; the last box typed into.
inline QLineEdit *tippeZahlen(VorfuehrungsFenster *fenster, const QStringList &zahlen)
{
    QLineEdit *letztes = nullptr;
    for (int i = 0; i < zahlen.size(); ++i) {
        letztes = testsupport::kind<QLineEdit>(fenster, QStringLiteral("Zahl%1").arg(i + 1).toLatin1().constData());
        testsupport::typeInto(letztes, zahlen[i]);
    }
    return letztes;
}

// Own numbers typed, then taken over with Enter in the last box.
inline void eigeneZahlen(VorfuehrungsFenster *fenster, const QStringList &zahlen)
{
    if (QLineEdit *letztes = tippeZahlen(fenster, zahlen))
        QTest::keyClick(letztes, Qt::Key_Return);
}

} // namespace fensterbedienung
