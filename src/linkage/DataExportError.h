#pragma once

#include <QString>

#include <stdexcept>

// The export's exception: a message, the operation that raised it (may be
// empty) and a numeric kind. The wizard shows kinds 6 and 16 as information and
// keeps itself open; every other kind is an error.
class EDataExportError : public std::runtime_error {
public:
    enum Kind : int {
        LoadFailed = 1,            // loading the trial balance failed
        EmptyPrintName = 2,        // a statement row with an amount has no print name
        ChangesInconsistent = 6,   // the statement of changes breaks the account/reason rules
        Information = 16,
        UnknownPrefix = 256,       // the BASIC part meets a business prefix it does not know
    };

    EDataExportError(const QString& message, int kind, const QString& place = QString());

    QString message() const { return message_; }
    int kind() const { return kind_; }
    QString place() const { return place_; }
    bool isInformation() const { return kind_ == ChangesInconsistent || kind_ == Information; }

    // The fixed message of a kind; empty for a kind without one.
    static QString KindMessage(int kind);

private:
    QString message_;
    int kind_;
    QString place_;
};
