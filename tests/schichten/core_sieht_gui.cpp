// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the maths core links QtCore alone.
#include <QImage>
