// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty the pupil chose under Voreinstellungen: every generator takes it, so that one setting makes the
// numbers smaller or larger everywhere. "mittel" is the program's long-standing behaviour of every exercise.
#pragma once

#include <QString>

#include <optional>

enum class Schwierigkeit { Leicht, Mittel, Schwer };

namespace schwierigkeit {
// "leicht", "mittel", "schwer": the word the menu, the settings and the history use.
QString name(Schwierigkeit s);
std::optional<Schwierigkeit> ausName(const QString &name);
} // namespace schwierigkeit
