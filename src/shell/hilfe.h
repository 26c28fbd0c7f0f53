// The help of every window: its German texts, kept here together, and the one help window that shows them.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;

namespace hilfe {

// The German help text (simple HTML) of a window, chosen by the window's object name ("Parabel", "gleichung",
// "Funktion", …); the parabola window's text follows its caption ("Normalparabeln", "Geraden", …).
// An unknown window gets the overview of the program.
QString text(const QString &fenster, const QString &caption = QString());

// The help window "Hilfe": non-modal, reused for every window, with a read-only text view.
class THilfe : public QDialog
{
    Q_OBJECT
public:
    explicit THilfe(QWidget *parent = nullptr);

    QTextBrowser *Hilfetext;
    QPushButton *Schliessen;
};

// The help window; made at its first use.
THilfe *fenster();

// Shows the help of `window` (the window of the control that asked for it) and brings it to the front.
// The help window belongs to `window`, so that it can be read, scrolled and closed while `window` is modal.
void zeigen(QWidget *window);

// Connects the help buttons ("HelpBtn") of the windows and gives every window F1 for its help.
void verbinden(const QList<QWidget *> &windows);

} // namespace hilfe
