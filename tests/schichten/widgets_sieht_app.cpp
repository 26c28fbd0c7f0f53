// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the widget layer cannot see the application.
#include "anwendung.h"
