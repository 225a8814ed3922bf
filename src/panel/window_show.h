#pragma once

#include "model/model_update.h"

struct WindowState;
class SpinEdit;

// The one step from the model to the screen: computes everything the window
// shows for the state's model and writes each widget once, its signals
// blocked, so that no handler runs because the program wrote a widget.
// `typedBox`, when given, is the box the user is typing in: it keeps its
// text (a day 35 of February stays 35 until the box is left, while the
// panel shows the 29th).
void showModel(WindowState& state, const SpinEdit* typedBox = nullptr);

// Makes the next model from `event` and shows it: the one way the model
// changes, whether the user did something or the world outside did.
void applyEvent(WindowState& state, const WindowEvent& event, const SpinEdit* typedBox = nullptr);
