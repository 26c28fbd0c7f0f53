// The right-triangle trigonometry window: a random triangle, two given quantities, the true values of the other three.
#include "drills/unit5.h"

#include "shell/random.h"

TTrigForm *TrigForm = nullptr;

TTrigForm::TTrigForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TrigForm"));
    setWindowTitle(QStringLiteral(""));
    resize(834, 558);
    FormCreate();
}

void TTrigForm::FormCreate()
{
    rnd::Randomize();
}
