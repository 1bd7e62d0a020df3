/*
 * Resolves the program's folders from environment variables, Qt's standard locations and the
 * executable's folder. Where a location is unknown, the program folder is used instead.
 */
#include "platform/UserFolders.h"

#include "platform/PathUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString standardOrProgram(QStandardPaths::StandardLocation location) {
    const QString dir = QStandardPaths::writableLocation(location);
    // An empty standard location, rather than an error, selects the program folder.
    return dir.isEmpty() ? ProgramFolder() : ExcludePathDelim(dir);
}

}  // namespace

QString CommonAppDataDir() {
    for (const char* name : {"MARVEX_DATA_HOME", "XDG_DATA_HOME"}) {
        const QString dir = qEnvironmentVariable(name);
        // Relative or empty values are skipped: XDG_DATA_HOME=data falls through to HOME.
        if (QDir::isAbsolutePath(dir)) return NativePath(dir);
    }
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? JoinPath(home, QStringLiteral(".local/share")) : QString();
}

QString ProgramFolder() {
    // Before the QCoreApplication exists, the current working directory stands in.
    return QCoreApplication::instance() ? NativePath(QCoreApplication::applicationDirPath()) : NativePath(QDir::currentPath());
}

QString GetMyDocumentsDir() { return standardOrProgram(QStandardPaths::DocumentsLocation); }

QString GetSpecialDir(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("desktop")) return standardOrProgram(QStandardPaths::DesktopLocation);
    if (lower == QLatin1String("mydocument")) return GetMyDocumentsDir();
    return ProgramFolder();
}

QString GetTempDir(const QString& defaultDir) {
    const QString temp = qEnvironmentVariable("TEMP");
    // A TEMP set to an empty value also gives the default; the path is not checked.
    return temp.isEmpty() ? defaultDir : NativePath(temp);
}
