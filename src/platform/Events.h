// Serving the window events that are waiting, from inside a long piece of work.
#pragma once

namespace plat {
// Serves the window events that are waiting (the classic DoEvents), so that a long drawing
// keeps the print-progress dialog's Cancel button alive.
void DoEvents();
} // namespace plat
