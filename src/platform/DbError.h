#pragma once

#include <QString>

#include <stdexcept>

// The kinds of database failure the program acts on.
enum class DbErrorKind {
    Other,
    ConnectionLost,    // 335544721: the network connection to the server was lost
    ConsistencyCheck,  // 335544333: the server's internal consistency check
    LockConflict,      // 335544345 lock conflict, 335544336 deadlock, 335544510 update conflict
    LoginFailed,       // 335544472
};

// A failure reported by the database: the first error code of the status vector
// (e.g. 335544665), the SQL code (e.g. -803) and the formatted text. It never
// carries a password, a connection parameter block or parameter values.
class DbError : public std::runtime_error {
public:
    DbError(long statusCode, int sqlCode, const QString& message);

    long statusCode() const { return statusCode_; }
    int sqlCode() const { return sqlCode_; }
    const QString& message() const { return message_; }
    DbErrorKind kind() const;

private:
    long statusCode_;
    int sqlCode_;
    QString message_;
};

DbErrorKind ClassifyDbError(long statusCode);

namespace DbStatus {
inline constexpr long NetworkError = 335544721;
inline constexpr long BugCheck = 335544333;
inline constexpr long Deadlock = 335544336;
inline constexpr long LockConflict = 335544345;
inline constexpr long Login = 335544472;
inline constexpr long UpdateConflict = 335544510;
inline constexpr long UniqueKeyViolation = 335544665;
inline constexpr long IoError = 335544344;
inline constexpr long TransliterationFailed = 335544565;
}  // namespace DbStatus
