#pragma once

#include "platform/DbError.h"
#include "platform/MessageSink.h"

#include <QString>

// The one reporter of database failures and its logs.
//
// ReportDbError writes two lines per failure to ErrFbAccess.log (appended) and
// ErrFbAccess.txt (replaced) in SystemDef.LogDir, shows the operator's message
// with the details, and treats a lost connection (335544721) and the server's
// consistency-check failure (335544333) as fatal: it shows the fatal message,
// asks the program to end and silences every later report (FbAccessFatal).
// It never logs a password, connection parameters or parameter values, and a
// log that cannot be written never makes it raise.

// The explanation of a status code: a Japanese text in "（" "）", or " " for a
// code outside the table.
QString GetIBErrorText(long statusCode, int sqlCode);

// place: "Class.Method" of the failed operation; message: the sentence shown to
// the operator (empty: log only, unless fatal). The reconnect flag has no
// effect: a lost connection is always fatal.
void ReportDbError(const DbError& error, const QString& place, const QString& message, bool reconnect = true);

// The message, and when the detail is not empty "\r\r[詳細情報]\r" and the
// detail, with one OK button. Both empty: nothing is shown.
void ShowDetailMessage(const QString& message, const QString& detail, MessageKind kind);

// Drops everything from the first "//", then shows the comma-separated parts one
// a line. At most 51 lines: the 51st holds the rest of the text.
void ShowCommaMessage(const QString& text, MessageKind kind);

// The trial-balance loaders' report: shown as an error, written to FB_ERROR.TXT
// (replaced) and FB_ERROR.LOG (appended) in SystemDef.ProgramRoot.
void ReportFbError(const DbError& error, const QString& title);
