// The coordinate-system window: placing points by mouse click and the question whether five points form a function.
#include "graphs/unitko.h"

TFunktion *Funktion = nullptr;

TFunktion::TFunktion(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Funktion"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    resize(760, 509);
}
