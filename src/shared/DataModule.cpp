/*
 * Opens, closes and queries the three database connections that TDM owns, and reports failures
 * through ReportDbError or ShowDetailMessage. Each opening goes through connect, which takes its
 * name from DatabaseName and its login from SystemDef, so every connection logs in with the same
 * user, password and character set. The company database is the one that changes:
 * fnAccDatConnected closes it before opening a folder's file, and fnAccDatDisConnected closes it;
 * each hands the opening or closing to the TDataSetRecorder when one is set. InstallKind decides
 * whether a file is reached as a local path or through the server.
 */
#include "shared/DataModule.h"

#include "platform/DbError.h"
#include "platform/FbServices.h"
#include "platform/MessageSink.h"
#include "platform/PathUtils.h"
#include "shared/AccRecord.h"
#include "shared/AppConstants.h"
#include "shared/DataSetRecorder.h"
#include "shared/DbErrorReport.h"
#include "shared/HostHooks.h"

#include <QFileInfo>
#include <QScopeGuard>

TDM* DM = nullptr;

namespace {

const QString LocalHost = QStringLiteral("127.0.0.1");
const QString FileManFile = QStringLiteral("qdfileman.fdb");

QString resolveHost(const QString& host) { return host.isEmpty() ? SystemDef.HostName : host; }

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The "user_name" and "password" lines of the settings; never logged.
QStringList loginParams() {
    return {QStringLiteral("user_name=") + SystemDef.DbUser, QStringLiteral("password=") + SystemDef.DbPassword};
}

// The form a database file's name takes in the server's list of attachments.
QString comparableName(const QString& path, bool local) {
    // Lower-cased so that names differing only in case match. For a local file the canonical path
    // also resolves links and relative parts, but it is empty for a file that does not exist,
    // which falls back to the native path.
    const QString native = NativePath(path);
    if (local) {
        const QString canonical = QFileInfo(native).canonicalFilePath();
        if (!canonical.isEmpty()) return canonical.toLower();
    }
    return native.toLower();
}

}  // namespace

// Binds each transaction to its database, and each query and statement to a database and
// transaction pair; IBQACC2 shares IBTransactionDAT, and IBTransactionDATSS is the only snapshot
// transaction.
TDM::TDM()
    : IBTransactionDEF(&IBDatabaseDEF, FbTransactionOptions::readCommitted()),
      IBTransactionDAT(&IBDatabaseDAT, FbTransactionOptions::readCommitted()),
      IBQSysDefGet(&IBDatabaseDEF, &IBTransactionDEF),
      IBQSysDefPut(&IBDatabaseDEF, &IBTransactionDEF),
      IBQACC1(&IBDatabaseDAT, &IBTransactionDAT),
      QueryDef(&IBDatabaseDEF, &IBTransactionDEF),
      IBTransactionDATSS(&IBDatabaseDAT, FbTransactionOptions::snapshot()),
      IBQACC2(&IBDatabaseDAT, &IBTransactionDAT),
      IBSQLDEF(&IBDatabaseDEF, &IBTransactionDEF),
      IBTransFileMan(&IBFileMan, FbTransactionOptions::readCommitted()),
      IBQueryFileMan(&IBFileMan, &IBTransFileMan),
      IBSQLFileMan(&IBFileMan, &IBTransFileMan) {
    IBDatabaseDEF.setDefaultTransaction(&IBTransactionDEF);
    IBDatabaseDAT.setDefaultTransaction(&IBTransactionDAT);
    IBFileMan.setDefaultTransaction(&IBTransFileMan);
    for (FbDatabase* db : {&IBDatabaseDEF, &IBDatabaseDAT, &IBFileMan}) db->setSqlDialect(3);
}

TDM::~TDM() {
    // Connections close before their members go: what is still active rolls back.
    IBFileMan.close();
    IBDatabaseDAT.close();
    IBDatabaseDEF.close();
}

QString TDM::DatabaseName(const QString& host, const QString& folder, const QString& file) {
    const QString path = JoinPath(folder, file);
    if (InstallKind != 0 && host != LocalHost) return host + u':' + path;
    return path;
}

void TDM::connect(FbDatabase& db, const QString& name) {
    db.setSqlDialect(3);
    db.setDatabaseName(name);
    // Assigning replaces any earlier parameters, so reconnecting never stacks login lines; the
    // character set goes only to database connections, not to the service attachment.
    db.params() = loginParams() << QStringLiteral("lc_ctype=SJIS_0208");
    db.open();
}

bool TDM::fnAccDefConnected(const QString& host, quint8 report) {
    const QString h = resolveHost(host);
    if (IBDatabaseDEF.connected()) return true;
    const QString message = QStringLiteral("システムデータベースの接続処理に失敗しました。");
    try {
        connect(IBDatabaseDEF, DatabaseName(h, SystemDef.SystemDir, DataDefFile));
        return IBDatabaseDEF.connected();
    } catch (const DbError& e) {
        // With report other than 1 the caller gets the original exception and must handle it.
        if (report != 1) throw;
        ReportDbError(e, QStringLiteral("TDM.fnAccDefConnected"), message, false);
    } catch (const std::exception& e) {
        if (report != 1) throw;
        ShowDetailMessage(message, errorText(e), MessageKind::Error);
    }
    return false;
}

bool TDM::fnFileManConnected(const QString& host) {
    if (IBFileMan.connected()) return true;
    const QString h = resolveHost(host);
    // A stand-alone install looks for the file here; a server install lets the
    // server answer: a missing file fails the connection, which gives false too.
    if (InstallKind > 2) return false;
    if (InstallKind == 0 && !QFileInfo::exists(JoinPath(SystemDef.SystemDir, FileManFile))) return false;
    try {
        connect(IBFileMan, DatabaseName(h, SystemDef.SystemDir, FileManFile));
        return IBFileMan.connected();
    } catch (const std::exception&) {
        return false;
    }
}

bool TDM::fnAccDatConnected(const QString& host, const QString& folder, quint8 record) {
    const QString h = resolveHost(host);
    const QString f = folder.isEmpty() ? SystemDef.DataDir : folder;
    const QString message = QStringLiteral(
        "ユーザーデータベースの接続処理に失敗しました。\r"
        "DBファイルが削除、破損 または 使用中の可能性がありますので接続パスを確認して下さい。");
    try {
        // Closing first means each call replaces the current company connection, even for the same
        // folder, and a failed open leaves no company database connected.
        IBDatabaseDAT.close();
        connect(IBDatabaseDAT, DatabaseName(h, f, DataFile));
        if (record == 1 && recorder_) recorder_->RecordOpened(f, InstallKind == 0);
        return IBDatabaseDAT.connected();
    } catch (const DbError& e) {
        ReportDbError(e, QStringLiteral("TDM.fnAccDatConnected"), message, false);
        // An I/O error skips the data check; any other engine failure asks the host for its check,
        // quiet and unforced, so it runs only when SystemDef.DataCheckSwitch is 1.
        if (e.statusCode() != DbStatus::IoError) CallDataCheck(h, f, 0, 1);
    } catch (const std::exception& e) {
        ShowDetailMessage(message, errorText(e), MessageKind::Error);
    }
    return false;
}

bool TDM::fnAccDatDisConnected(const QString& folder, quint8 record, quint8 updateList) {
    const QString f = folder.isEmpty() ? SystemDef.DataDir : folder;
    const bool list = updateList == 1 && LogonMode != 1;
    // Whatever happens to the recording, the connection ends closed.
    const auto closeAtEnd = qScopeGuard([this] {
        IBDatabaseDAT.close();
        IBDatabaseDAT.params().clear();
    });
    // Recording runs while the database is still open, before the guard closes it; with no
    // recorder nothing is recorded, but the close still happens.
    if ((record == 1 || list) && recorder_) recorder_->RecordClosing(f, record == 1 && InstallKind == 0, list);
    return true;
}

bool TDM::AccDatInConnection(quint8 kind, const QString& host, quint8 keep, const QString& folder) {
    if (folder.trimmed().isEmpty()) return false;
    const QString h = resolveHost(host);
    // Local covers both a stand-alone install and a server on this computer; only then are
    // canonical paths compared and the service left without a server name.
    const bool local = InstallKind == 0 || h == LocalHost;
    // Paths of this system have no short (8.3) form: the name itself is compared.
    const QString target = comparableName(JoinPath(folder, kind == 0 ? DataDefFile : DataFile), local);
    FbDatabase& own = kind == 0 ? IBDatabaseDEF : IBDatabaseDAT;
    const QString place = QStringLiteral("TDM.AccDatInConnection");
    const QString message = QStringLiteral("データベースの使用情報の取得に失敗しました。");
    bool found = false;
    bool reopen = false;
    auto report = [&](const std::exception& e) {
        if (const auto* db = dynamic_cast<const DbError*>(&e))
            ReportDbError(*db, place, message, true);
        else
            ShowDetailMessage(message, errorText(e), MessageKind::Error);
    };
    try {
        FbServices service;
        if (!local) service.setServerName(h);
        service.params() = loginParams();
        // With keep 0 the module's own attachment is closed before the server is asked, which
        // keeps it out of the server's list of attachments; reopen marks it to be restored.
        if (keep == 0 && own.connected()) {
            own.close();
            reopen = true;
        }
        service.attach();
        for (const QString& name : service.attachedDatabases())
            if (comparableName(name, local) == target) found = true;
        service.detach();
    } catch (const std::exception& e) {
        report(e);
    }
    // The reopen sits outside the first try, so it runs even when attaching or listing failed.
    if (reopen) {
        // The module's own connection is back as it was, also after a failure.
        try {
            own.open();
        } catch (const std::exception& e) {
            report(e);
        }
    }
    return found;
}

bool TDM::AccDatDropDatabase(const QString& host, const QString& folder) {
    if (folder.isEmpty()) return false;
    const QString h = resolveHost(host);
    const QString path = JoinPath(folder, DataFile);
    const QString message = QStringLiteral("ユーザーデータベースの削除処理に失敗しました。\r接続パスを確認して下さい。");
    try {
        FbDatabase db;
        // Unlike an ordinary connection, a server install drops through the
        // server even when the host is this computer.
        connect(db, InstallKind != 0 ? h + u':' + path : path);
        db.dropDatabase();
        return true;
    } catch (const DbError& e) {
        ReportDbError(e, QStringLiteral("TDM.AccDatDropDatabase"), message, true);
    } catch (const std::exception& e) {
        ShowDetailMessage(message, errorText(e), MessageKind::Error);
    }
    return false;
}

int TDM::CallDataCheck(const QString& host, const QString& folder, quint8 force, quint8 quiet) {
    // Not run, giving 1, when it is neither forced nor switched on in SystemDef.DataCheckSwitch;
    // with no host hook installed the result is also 1.
    if (force != 1 && SystemDef.DataCheckSwitch != 1) return 1;
    return ::CallDataCheck(host, folder, quiet).value_or(1);
}
