/*
 * Calls the installed end handler on request; without one it makes a running QCoreApplication
 * leave its event loop, and otherwise does nothing.
 */
#include "platform/ProgramEnd.h"

#include <QCoreApplication>

namespace {

ProgramEndHandler& handler() {
    static ProgramEndHandler h;
    return h;
}

}  // namespace

void InstallProgramEndHandler(ProgramEndHandler h) { handler() = std::move(h); }

void RequestProgramEnd() {
    if (handler()) {
        handler()();
    } else if (QCoreApplication::instance()) {
        QCoreApplication::exit(0);
    }
}
