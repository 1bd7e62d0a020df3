#pragma once

#include <QString>

// The loopback server that scripts/fbserver-loopback.sh started for the ctest
// fixture "fbserver"; its state dir comes in MARVEX_FBSERVER_STATE.

// Its port, or empty when no server runs for these tests.
QString LoopbackServerPort();
