#pragma once

#include <QString>

// The database engine's own message for a status code, with its parameters
// shown as @1, @2 ... (for example 'violation of FOREIGN KEY constraint "@1" on
// table "@2"'). Empty when the client library gives none.
QString DbEngineMessageText(long statusCode);
