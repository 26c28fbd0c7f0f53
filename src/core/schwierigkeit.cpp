// SPDX-License-Identifier: GPL-3.0-or-later
#include "schwierigkeit.h"

namespace schwierigkeit {

QString name(Schwierigkeit s)
{
    switch (s) {
    case Schwierigkeit::Leicht:
        return QStringLiteral("leicht");
    case Schwierigkeit::Mittel:
        // Mittel leaves the switch for the shared return below, which every value outside the
        // three reaches as well.
        break;
    case Schwierigkeit::Schwer:
        return QStringLiteral("schwer");
    }
    return QStringLiteral("mittel");
}

std::optional<Schwierigkeit> ausName(const QString &name)
{
    // The inverse of name, by exact comparison with each word; any other text, capitals included,
    // gives nullopt.
    for (const Schwierigkeit s : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer})
        if (name == schwierigkeit::name(s))
            return s;
    return std::nullopt;
}

} // namespace schwierigkeit
