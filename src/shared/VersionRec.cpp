/*
 * Parses dotted version texts into TVersionRec and compares two records by a packed key of major,
 * minor and release. The text comparisons parse both texts on every call.
 */
#include "shared/VersionRec.h"

#include <QStringList>

TVersionRec ParseVersion(const QString& text) {
    TVersionRec v;
    const QStringList parts = text.split(QLatin1Char('.'));
    int* fields[] = {&v.Major, &v.Minor, &v.Release, &v.Build};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        // " 2 " gives 2, while "2a" or an empty part gives 0; missing parts keep their default 0.
        const int n = parts[i].trimmed().toInt(&ok);
        *fields[i] = ok ? n : 0;
    }
    v.VersionText = text;
    return v;
}

quint32 VersionKey(const TVersionRec& v) {
    return quint32(v.Major) * 65536u + quint32(v.Minor) * 256u + quint32(v.Release);
}

bool VersionRecGreater(const TVersionRec& a, const TVersionRec& b) { return VersionKey(a) > VersionKey(b); }

bool VersionRecLess(const TVersionRec& a, const TVersionRec& b) { return VersionKey(a) < VersionKey(b); }

bool IsVersionNewer(const QString& a, const QString& b) { return VersionRecGreater(ParseVersion(a), ParseVersion(b)); }

bool IsVersionAtLeast(const QString& a, const QString& b) { return !VersionRecLess(ParseVersion(a), ParseVersion(b)); }

QString VersionText3(int major, int minor1, int minor2) {
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor1).arg(minor2);
}
