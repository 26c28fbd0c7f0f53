// SPDX-License-Identifier: GPL-3.0-or-later
// Must compile: a layer sees its own headers (the probe itself works).
#include "bruch.h"
