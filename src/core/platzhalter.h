// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in task and example for topics whose own generator is being written.
#pragma once

#include "rechenaufgabe.h"
#include "vorfuehrung.h"

namespace platzhalter {
std::unique_ptr<Rechenaufgabe> aufgabe(Zufall &zufall, Schwierigkeit schwierigkeit);
QList<Antwortfeld> zahlen();
std::unique_ptr<Beispiel> beispiel(Zufall &zufall, Schwierigkeit schwierigkeit);
std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen);
} // namespace platzhalter
