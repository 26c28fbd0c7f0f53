// The line-intersection window: two random lines, their slopes and intercepts, and their intersection point.
#include "graphs/unitgl.h"

Tgleichung *gleichung = nullptr;

Tgleichung::Tgleichung(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("gleichung"));
    setWindowTitle(QStringLiteral("Schnittpunktberechnung"));
    resize(760, 509);
    Edit4 = tk::edit(this, "Edit4", {138, 440, 40, 27}, font());
    Edit4->setVisible(false);
}
