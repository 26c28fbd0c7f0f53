// Shared test fixtures: the program's windows, scripted draws, answered message boxes, non-blocking modal windows.
#pragma once

#include "shell/random.h"
#include "shell/toolkit.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace testsupport {

// Sets up the toolkit as start-up does and creates the ten windows once. Modal windows are shown
// without blocking, so that a test can drive them like any other window.
void setUpProgram();

// Scripted draws for the length of a scope.
class ScriptedDraws
{
public:
    explicit ScriptedDraws(std::vector<std::int32_t> draws) { rnd::setScript(std::move(draws)); }
    ~ScriptedDraws() { rnd::clearScript(); }
    ScriptedDraws(const ScriptedDraws &) = delete;
    ScriptedDraws &operator=(const ScriptedDraws &) = delete;
};

// Answers message boxes from a queue (mrYes, mrNo, mrCancel) and records what they said.
class MessageBoxes
{
public:
    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes &) = delete;
    MessageBoxes &operator=(const MessageBoxes &) = delete;

    void answer(int result) { m_answers.push_back(result); }
    QStringList texts;
    std::vector<tk::MsgType> types;
    std::vector<tk::MsgButtons> buttons;

private:
    std::deque<int> m_answers;
};

// Chooses a main-menu entry by its item name ("Normalparabel", "Geraden1", …).
void trigger(const char *item);

// Types into a box as a pupil would: empties it, clicks into it, then types the text key by key.
void typeInto(QLineEdit *edit, const QString &text);

// The colour of a pixel of an image control's bitmap.
QColor pixelAt(tk::ImageControl *image, int x, int y);

} // namespace testsupport
