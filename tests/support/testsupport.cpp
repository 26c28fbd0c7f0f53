// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include "start.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QStandardPaths>

namespace testsupport {

int TestDialoge::nachricht(const QString &text, tk::MsgType type, tk::MsgButtons buttons)
{
    texte << text;
    arten.push_back(type);
    knoepfe.push_back(buttons);
    if (m_antworten.empty())
        return tk::mrCancel;
    const int ergebnis = m_antworten.front();
    m_antworten.pop_front();
    return ergebnis;
}

int TestDialoge::modal(QDialog *dialog)
{
    if (dialog->inherits("QPrintDialog"))
        return QDialog::Rejected;
    dialog->show();
    return 0;
}

QString TestDialoge::speicherort(QWidget *, const QString &, const QString &, const QString &)
{
    return speicherpfad;
}

namespace {

Zufall &eingerichtet(Zufall &zufall)
{
    // Qt is set up once for the test program, as the program's start sets it up.
    static const bool einmal = [] {
        // Preferences and kept answers go to Qt's test folders, never to the user's own.
        QStandardPaths::setTestModeEnabled(true);
        start::richteEin(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(einmal);
    return zufall;
}

} // namespace

Programm::Programm(std::optional<std::uint64_t> keim)
    : m_generator(keim)
    , m_skript(eingerichtet(m_generator))
    , m_anwendung(m_skript, m_dialoge, m_verlaufsordner.path())
{
    // Every test starts at the middle difficulty, whatever an earlier test left in the preferences.
    m_anwendung.setzeSchwierigkeit(Schwierigkeit::Mittel);
}

Programm::~Programm() = default;

void Programm::waehle(const char *eintrag)
{
    QAction *a = hauptfenster().eintrag(QString::fromLatin1(eintrag));
    QVERIFY2(a, eintrag);
    a->trigger();
}

ScriptedDraws::ScriptedDraws(Programm &programm, const std::vector<std::int32_t> &zuege)
    : m_zufall(programm.zufall())
{
    m_zufall.setzeSkript(zuege);
}

ScriptedDraws::~ScriptedDraws()
{
    m_zufall.leereSkript();
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    tippe(edit, text);
}

void tippe(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QColor pixelAt(tk::ImageControl *image, int x, int y)
{
    return QColor(image->image().pixel(x, y));
}

} // namespace testsupport
