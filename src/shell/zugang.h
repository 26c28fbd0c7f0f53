// Accessible names of the controls of every window and the message lines that announce verdicts to screen readers.
#pragma once

class TParabel;

namespace zugang {

// Names every edit box and button of the ten windows by what it holds or does, and marks the message
// lines whose verdicts screen readers announce. Called once after the windows are made.
void benennen();

// The answer row of the parabola window reads differently in each form; its boxes are named after it.
enum class Zeile { Quadratisch, Potenz, Gerade, Exponential };
void parabelZeile(TParabel *parabel, Zeile zeile);

} // namespace zugang
