/*
 * Reads the install's default database login from an ini file, and lets two environment variables
 * replace either value; ShippedDbLogin caches the result for the file beside the program.
 */
#include "shared/DbLoginDefaults.h"

#include "platform/IniFile.h"
#include "platform/PathUtils.h"
#include "platform/UserFolders.h"

#include <QtGlobal>

DbLoginDefaults ReadDbLoginDefaults(const QString& defaultsFile) {
    DbLoginDefaults result;
    try {
        const IniFile ini(defaultsFile);
        result.user = ini.readString(QStringLiteral("Database"), QStringLiteral("User"));
        result.password = ini.readString(QStringLiteral("Database"), QStringLiteral("Password"));
    } catch (const IniFileError& e) {
        qWarning("%s", qPrintable(e.message()));
    }
    // An override applies even after a read failure, and a variable set to an empty string
    // replaces the value with an empty one.
    if (qEnvironmentVariableIsSet("MARVEX_DB_USER")) result.user = qEnvironmentVariable("MARVEX_DB_USER");
    if (qEnvironmentVariableIsSet("MARVEX_DB_PASSWORD")) result.password = qEnvironmentVariable("MARVEX_DB_PASSWORD");
    return result;
}

const DbLoginDefaults& ShippedDbLogin() {
    static const DbLoginDefaults defaults =
        ReadDbLoginDefaults(JoinPath(ProgramFolder(), QString::fromLatin1(DefaultsFileName)));
    return defaults;
}
