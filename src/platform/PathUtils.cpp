/*
 * Path helpers that mostly convert to the native form first, with NativePath as the common step;
 * ExtractFileName, ExcludePathDelim and IncludePathDelim work on the string as given.
 */
#include "platform/PathUtils.h"

#include <QDir>
#include <QRegularExpression>

QString NativePath(const QString& path) {
    if (path.isEmpty()) return path;
    QString p = path;
    p.replace(u'\\', u'/');
    // cleanPath also folds ".." steps, so "a\..\b" becomes "b".
    return QDir::cleanPath(p);
}

QString JoinPath(const QString& folder, const QString& name) {
    const QString f = NativePath(folder);
    QString n = NativePath(name);
    if (f.isEmpty()) return n;
    while (n.startsWith(u'/')) n.remove(0, 1);
    if (n.isEmpty()) return f;
    return f.endsWith(u'/') ? f + n : f + u'/' + n;
}

QString ExtractFileDir(const QString& path) {
    const QString p = NativePath(path);
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash < 0) return QString();
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

QString ExtractFileName(const QString& path) {
    QString p = path;
    p.replace(u'\\', u'/');
    // No cleaning happens here, so a trailing separator gives an empty name: "a/b/" gives "".
    return p.mid(p.lastIndexOf(u'/') + 1);
}

bool SamePath(const QString& a, const QString& b) { return NativePath(a) == NativePath(b); }

QString ExcludePathDelim(const QString& path) {
    QString p = path;
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\'))) p.chop(1);
    return p;
}

QString IncludePathDelim(const QString& path) {
    if (path.endsWith(u'/') || path.endsWith(u'\\')) return path;
    return path + u'/';
}

bool IsDriveRoot(const QString& path) {
    static const QRegularExpression driveRoot(QStringLiteral("^[A-Za-z]:[\\\\/]?$"));
    return driveRoot.match(path.trimmed()).hasMatch();
}

bool IsSafeDirectory(const QString& path) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) return false;
    // The check uses the native form, so a stored "\" also counts as the root.
    if (NativePath(trimmed) == QStringLiteral("/")) return false;
    return !IsDriveRoot(trimmed);
}
