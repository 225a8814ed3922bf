#pragma once

// Runs the window events that are waiting (queued repaints, input, posted
// calls) and returns when none is left; called inside a handler where the
// screen must show a change before the handler goes on.
void processPendingEvents();
