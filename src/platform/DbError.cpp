/*
 * Builds the database failure exception and maps a status code to the kind the program acts on.
 * The message is kept twice: converted to std::string as the std::runtime_error text, and as a
 * QString.
 */
#include "platform/DbError.h"

DbError::DbError(long statusCode, int sqlCode, const QString& message)
    : std::runtime_error(message.toStdString()), statusCode_(statusCode), sqlCode_(sqlCode), message_(message) {}

DbErrorKind DbError::kind() const { return ClassifyDbError(statusCode_); }

DbErrorKind ClassifyDbError(long statusCode) {
    switch (statusCode) {
    case DbStatus::NetworkError: return DbErrorKind::ConnectionLost;
    case DbStatus::BugCheck: return DbErrorKind::ConsistencyCheck;
    case DbStatus::Deadlock:
    case DbStatus::LockConflict:
    // Deadlock, lock conflict and update conflict all map to one kind. Any code not listed is
    // Other, including 0, which ToDbError gives for a status without a leading error code.
    case DbStatus::UpdateConflict: return DbErrorKind::LockConflict;
    case DbStatus::Login: return DbErrorKind::LoginFailed;
    default: return DbErrorKind::Other;
    }
}
