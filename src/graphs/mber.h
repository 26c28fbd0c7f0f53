// Expected answer texts of a straight-line task through two grid points: slope (reduced and unreduced) and intercept.
#pragma once

#include <QPoint>
#include <QString>

// The texts a pupil may type for the line through p and q, and the slope and intercept they stand for.
struct SlopeTexts {
    QString reduced;    // slope as a reduced fraction, or the decimal text of a whole-number slope
    QString unreduced;  // sign, |dy|, "/", |dx|
    QString intercept;  // decimal text of a whole intercept, else sign, numerator, "/", denominator (reduced by 2..10)
    double m;           // dy / dx
    double c;           // p.y − p.x · m
};

// Slope and intercept texts of the line through p and q. With p.x = q.x (before any line task exists)
// no text can be right: all three texts are empty and m, c are 0.
SlopeTexts Mber(QPoint p, QPoint q);
