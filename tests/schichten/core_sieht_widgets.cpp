// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the maths core cannot see the widget layer.
#include "toolkit.h"
