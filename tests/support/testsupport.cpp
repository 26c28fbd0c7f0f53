// Shared test fixtures.
#include "testsupport.h"

#include "shell/startup.h"
#include "shell/unit1.h"

#include <QApplication>
#include <QDialog>

namespace testsupport {

void setUpProgram()
{
    if (Main)
        return;
    startup::registerIcon();
    startup::initToolkit(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    startup::createWindows();
    tk::setShowModalHook([](QDialog *dialog) {
        dialog->show();
        return 0;
    });
}

MessageBoxes::MessageBoxes()
{
    tk::setMessageDlgHook([this](const QString &text, tk::MsgType type, tk::MsgButtons b) {
        texts << text;
        types.push_back(type);
        buttons.push_back(b);
        if (m_answers.empty())
            return tk::mrCancel;
        const int result = m_answers.front();
        m_answers.pop_front();
        return result;
    });
}

MessageBoxes::~MessageBoxes()
{
    tk::setMessageDlgHook({});
}

QColor pixelAt(tk::ImageControl *image, int x, int y)
{
    return QColor(image->image().pixel(x, y));
}

} // namespace testsupport
