// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader speaks without the pupil moving the focus: verdicts, new tasks and worked solutions.
//
// Qt 6.4 has no call that asks a screen reader to speak a text. Orca 43 reads aloud an object of the role
// "notification" when that object reports that it is being shown; it passes over a changed name or description of a
// label, an alert or a status bar, and Qt's bridge drops alert events. So every window gets one hidden announcer of
// that role ("Ansage"): it takes the texts to be spoken, and reports itself as shown once they are set.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace vorlesen {

// Gives screen readers what they need of every window: plain top-level widgets appear as windows with their title
// (Qt would show them as anonymous fillers), and announcers as notifications. Called once the application exists;
// calling it again does nothing.
void einrichten();

// Has screen readers speak `text` in the window of `widget`. Texts given in one turn of the event loop are spoken
// together, in order, once; a window that is not active keeps them until it is activated, so that opening a window
// does not cut its first words short. Empty texts are passed over.
void ansagen(QWidget *widget, const QString &text);

// The hidden announcer of one window, the object screen readers hear speak (objectName "Ansage").
class Ansage : public QWidget
{
    Q_OBJECT
public:
    // The window's announcer, made when first needed.
    static Ansage *von(QWidget *fenster);

    void hinzufuegen(const QString &text);
    // What the announcer says now: the texts of its last announcement.
    QString text() const { return m_text; }

signals:
    // The announcer has reported itself as shown with `text`, which screen readers then speak.
    void angesagt(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Ansage(QWidget *fenster);
    void sprechenWennBereit();
    void sprechen();

    QStringList m_wartend;
    QString m_text;
    bool m_geplant = false;
};

} // namespace vorlesen
