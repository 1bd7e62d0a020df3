#include "platform/DateFormats.h"

#include <QStringList>

namespace DateFormats {

namespace {
// QDate::toString with a format string is locale independent in Qt 6 for
// numeric fields; the fixed literal parts keep the forms the same everywhere.
QString fmt(const QDate& d, const char* f) { return d.isValid() ? d.toString(QString::fromUtf8(f)) : QString(); }
}  // namespace

QString shortDate(const QDate& date) { return fmt(date, ShortDate); }

QString longDate(const QDate& date) { return fmt(date, LongDate); }

QString shortTime(const QTime& time) { return time.isValid() ? time.toString(QLatin1String(ShortTime)) : QString(); }

QString longTime(const QTime& time) { return time.isValid() ? time.toString(QLatin1String(LongTime)) : QString(); }

QString dateTime(const QDateTime& moment) {
    return moment.isValid() ? shortDate(moment.date()) + QLatin1Char(' ') + longTime(moment.time()) : QString();
}

QDate parseShortDate(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3) return QDate();
    bool ok1 = false, ok2 = false, ok3 = false;
    const int y = parts[0].toInt(&ok1), m = parts[1].toInt(&ok2), d = parts[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || parts[0].size() != 4) return QDate();
    return QDate(y, m, d);
}

}  // namespace DateFormats
