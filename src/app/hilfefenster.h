// SPDX-License-Identifier: GPL-3.0-or-later
// The help window "Hilfe": one non-modal window, reused for every window, that shows the help page of the window
// that asked for it.
#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

class HilfeFenster : public QDialog
{
    Q_OBJECT
public:
    explicit HilfeFenster(QWidget *parent = nullptr);

    // Shows `seite` of the help resources ("parabel-normal.html") for `fenster` and brings it to the front. The help
    // window belongs to `fenster`, so that it can be read, scrolled and closed while that window is modal.
    void zeigen(QWidget *fenster, const QString &seite);

    // The text of a help page, or the overview for a page that does not exist.
    static QString seitentext(const QString &seite);

protected:
    // The help closes with the window it explains.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window the help belonged to is going: the help is a window of its own again, so that only its owner in
    // the application deletes it.
    void besitzerGeht();

    QTextBrowser *m_text;
    QPushButton *m_schliessen;
};
