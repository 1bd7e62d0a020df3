#pragma once

#include "shared/DbLoginDefaults.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class FbDatabase;

// A database of a test's own: made once from SQL scripts into a template
// (scripts/create-database.sh on the embedded engine, kept in the temporary
// folder and reused while the scripts stay the same), then copied into a
// private temporary folder for each test, so tests never share a file.
class TestDatabase {
public:
    // Scripts are paths relative to the source tree ("schema/system.sql") or absolute.
    static TestDatabase fromScripts(const QStringList& scripts, const QString& fileName = QStringLiteral("test.fdb"));
    // One of the shipped databases: the scripts listed in schema/<name>/files.list
    // ("system", "company", "fileman").
    static TestDatabase fromSchema(const QString& name, const QString& fileName);
    // A script given as its text (UTF-8, statements ending in ';').
    static TestDatabase fromSql(const QString& sql, const QString& fileName = QStringLiteral("test.fdb"));

    TestDatabase(TestDatabase&&) = default;

    const QString& path() const { return path_; }
    QString folder() const { return dir_->path(); }

    // Points `db` at this file with the test user and the program's character set
    // and dialect, and connects it.
    void attach(FbDatabase& db) const;

    // The database login of the settings, read the way the program reads it; the
    // scripts create databases for its user.
    static DbLoginDefaults login();
    static QString user() { return login().user; }
    static QString sourcePath(const QString& relative);

private:
    TestDatabase(const QString& templatePath, const QString& fileName);

    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};
