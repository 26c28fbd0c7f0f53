// Shared test fixtures.
#include "testsupport.h"

#include "shell/startup.h"
#include "shell/unit1.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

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

void trigger(const char *item)
{
    QAction *a = Main->item(QString::fromLatin1(item));
    QVERIFY2(a, item);
    a->trigger();
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, text);
}

QColor pixelAt(tk::ImageControl *image, int x, int y)
{
    return QColor(image->image().pixel(x, y));
}

} // namespace testsupport
