#include "support/TestDatabase.h"

#include "platform/FbDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <stdexcept>

namespace {

// Templates live as long as the test process.
QTemporaryDir& templateFolder() {
    static QTemporaryDir dir;
    return dir;
}

QHash<QString, QString>& templates() {
    static QHash<QString, QString> made;
    return made;
}

QString makeTemplate(const QStringList& scripts) {
    const QString key = scripts.join(u'\n');
    if (const auto it = templates().constFind(key); it != templates().constEnd()) return *it;
    if (!templateFolder().isValid()) throw std::runtime_error("no temporary folder for database templates");
    const QString path = templateFolder().filePath(QStringLiteral("template-%1.fdb").arg(templates().size()));
    QProcess process;
    process.setProgram(QStringLiteral("bash"));
    process.setArguments(QStringList{TestDatabase::sourcePath(QStringLiteral("scripts/create-database.sh")), path} +
                         scripts);
    process.start();
    process.waitForFinished(300000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("create-database failed: " + process.readAllStandardError().toStdString());
    templates().insert(key, path);
    return path;
}

}  // namespace

QString TestDatabase::sourcePath(const QString& relative) {
    if (QDir::isAbsolutePath(relative)) return relative;
    return QDir(QStringLiteral(MARVEX_SOURCE_DIR)).filePath(relative);
}

QString TestDatabase::user() { return qEnvironmentVariable("MARVEX_DB_USER", QStringLiteral("AMBREL")); }

TestDatabase TestDatabase::fromScripts(const QStringList& scripts, const QString& fileName) {
    QStringList paths;
    for (const QString& s : scripts) paths.append(sourcePath(s));
    return TestDatabase(makeTemplate(paths), fileName);
}

TestDatabase TestDatabase::fromSql(const QString& sql, const QString& fileName) {
    const QByteArray text = sql.toUtf8();
    const QString name = QStringLiteral("script-%1.sql")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex()));
    const QString script = templateFolder().filePath(name);
    if (!QFile::exists(script)) {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw std::runtime_error("cannot write the test script");
    }
    return TestDatabase(makeTemplate({script}), fileName);
}

TestDatabase::TestDatabase(const QString& templatePath, const QString& fileName)
    : dir_(std::make_unique<QTemporaryDir>()) {
    if (!dir_->isValid()) throw std::runtime_error("no temporary folder for the test database");
    path_ = dir_->filePath(fileName);
    if (!QFile::copy(templatePath, path_)) throw std::runtime_error("cannot copy the database template");
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

void TestDatabase::attach(FbDatabase& db) const {
    db.setDatabaseName(path_);
    db.params() = QStringList{QStringLiteral("user_name=") + user(), QStringLiteral("lc_ctype=SJIS_0208")};
    db.setSqlDialect(3);
    db.open();
}
