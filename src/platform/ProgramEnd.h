#pragma once

#include <functional>

// The seam through which code below the screens asks the program to end. The
// program ends when control next returns to its event loop; until then the
// caller's own clean-up still runs. Tests install a recording handler.
using ProgramEndHandler = std::function<void()>;

// Installs the handler; an empty one restores the default (leave the event loop).
void InstallProgramEndHandler(ProgramEndHandler handler);
void RequestProgramEnd();
