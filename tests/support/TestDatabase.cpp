/*
 * Builds a private database file for each test. The scripts and the creating script are hashed
 * together with SHA-1 to name a template in a per-user temporary folder; the template is built
 * once by running the creating script through bash and reused afterwards. fromSchema reads a
 * script list and fromSql writes its text to a script file, and all three factories end in
 * makeTemplate. The constructor copies the template into its own QTemporaryDir, and attach
 * connects an FbDatabase to that copy.
 */
#include "support/TestDatabase.h"

#include "platform/FbDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

#include <unistd.h>

namespace {

// Scripts written from text live as long as the test process.
QTemporaryDir& scriptFolder() {
    // A function-local static is created on first use and removed when the process exits.
    static QTemporaryDir dir;
    return dir;
}

// Templates are shared by the test processes of this user: each is named after
// the contents of its scripts and of the creating script, so a changed schema
// makes a new one. Made under a private name and renamed into place, so a
// parallel test never sees half a file.
QString templateFolder() {
    // The user id in the name keeps users who share the temporary folder apart.
    const QString path = QDir::temp().filePath(QStringLiteral("marvex-test-databases-%1").arg(getuid()));
    QDir().mkpath(path);
    return path;
}

QString makeTemplate(const QStringList& scripts) {
    const QString creator = TestDatabase::sourcePath(QStringLiteral("scripts/create-database.sh"));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& file : QStringList{creator} + scripts) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.toStdString());
        hash.addData(f.readAll());
        // A zero byte after each file marks the boundary, so moving text from the end of one
        // script to the start of the next still changes the hash.
        hash.addData(QByteArrayView("\0", 1));
    }
    const QString path =
        QDir(templateFolder()).filePath(QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".fdb"));
    // An existing template with the same hash is reused without running the script.
    if (QFile::exists(path)) return path;
    // The process id in the part name lets parallel processes build the same template without
    // writing to one file.
    const QString building = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile::remove(building);
    QProcess process;
    process.setProgram(QStringLiteral("bash"));
    process.setArguments(QStringList{creator, building} + scripts);
    process.start();
    // Waits at most 300000 ms (five minutes) for the script.
    process.waitForFinished(300000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QFile::remove(building);
        throw std::runtime_error("create-database failed: " + process.readAllStandardError().toStdString());
    }
    // Renaming fails when the target exists, which happens when another process stored the same
    // template first; the same hash means the same contents, so that file is accepted.
    if (!QFile::rename(building, path) && !QFile::exists(path))
        throw std::runtime_error("cannot store the database template");
    // Removes the part file left behind when the rename failed.
    QFile::remove(building);
    return path;
}

}  // namespace

QString TestDatabase::sourcePath(const QString& relative) {
    if (QDir::isAbsolutePath(relative)) return relative;
    // MARVEX_SOURCE_DIR is a compile-time macro naming the source tree.
    return QDir(QStringLiteral(MARVEX_SOURCE_DIR)).filePath(relative);
}

DbLoginDefaults TestDatabase::login() {
    return ReadDbLoginDefaults(sourcePath(QStringLiteral("defaults/marvex-defaults.ini")));
}

TestDatabase TestDatabase::fromScripts(const QStringList& scripts, const QString& fileName) {
    QStringList paths;
    for (const QString& s : scripts) paths.append(sourcePath(s));
    return TestDatabase(makeTemplate(paths), fileName);
}

TestDatabase TestDatabase::fromSchema(const QString& name, const QString& fileName) {
    const QString folder = QStringLiteral("schema/") + name;
    QFile list(sourcePath(folder + QStringLiteral("/files.list")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the script list of schema " + name.toStdString());
    QStringList scripts;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n')) {
        const QString file = line.trimmed();
        // Blank lines and lines starting with '#' are skipped; the entries are relative to the
        // schema folder.
        if (!file.isEmpty() && !file.startsWith(u'#')) scripts.append(folder + u'/' + file);
    }
    return fromScripts(scripts, fileName);
}

TestDatabase TestDatabase::fromSql(const QString& sql, const QString& fileName) {
    const QByteArray text = sql.toUtf8();
    const QString name = QStringLiteral("script-%1.sql")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex()));
    if (!scriptFolder().isValid()) throw std::runtime_error("no temporary folder for test scripts");
    const QString script = scriptFolder().filePath(name);
    // The same text gives the same name, so a script already written in this process is reused.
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
    // Gives the copy read and write access for its owner and group only.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

void TestDatabase::attach(FbDatabase& db) const {
    db.setDatabaseName(path_);
    // The parameter list is replaced as a whole, with the user from the settings file and the
    // SJIS_0208 character set.
    db.params() = QStringList{QStringLiteral("user_name=") + user(), QStringLiteral("lc_ctype=SJIS_0208")};
    db.setSqlDialect(3);
    db.open();
}
