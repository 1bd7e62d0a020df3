#pragma once

#include "platform/FbDatabase.h"
#include "platform/FbQuery.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"

#include <QString>

class TDataSetRecorder;

// The data module: the one owner of every database connection of the program,
// their transactions and the reusable queries. One instance, `DM`, is created
// at start-up and lives until exit.
//
// System database: IBDatabaseDEF with IBTransactionDEF.
// Company database: IBDatabaseDAT with IBTransactionDAT, and IBTransactionDATSS
// for snapshot reads. File-manager database: IBFileMan with IBTransFileMan.
// Every connection uses SQL dialect 3; every transaction is inactive at first.
class TDM {
public:
    TDM();
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // The name of a database file for a connection: "host:folder/file" over TCP
    // in a server install unless the host is "127.0.0.1" (this computer), else
    // the local "folder/file" that the embedded engine opens.
    static QString DatabaseName(const QString& host, const QString& folder, const QString& file);

    // Connects the system database (an empty host means SystemDef.HostName).
    // True at once when connected. report = 1: a failure is reported and gives
    // false; otherwise it is raised.
    bool fnAccDefConnected(const QString& host, quint8 report);
    // Connects the file-manager database when its file exists; never reports.
    bool fnFileManConnected(const QString& host);
    // Closes the company database, then opens the one of `folder` (empty:
    // SystemDef.DataDir) on `host`; record = 1 records the opening.
    bool fnAccDatConnected(const QString& host, const QString& folder, quint8 record);
    // Closes the company database (always true); record = 1 and updateList = 1
    // record the closing first. The connection ends closed even when recording
    // fails; that failure is then raised.
    bool fnAccDatDisConnected(const QString& folder, quint8 record, quint8 updateList);
    // True when the server has the database file of `folder` attached (kind 0 the
    // system database file, kind 1 the company database file). keep = 0 closes
    // the module's own connection of that kind for the question and reopens it.
    bool AccDatInConnection(quint8 kind, const QString& host, quint8 keep, const QString& folder);
    // Deletes the company database file of `folder` through the database server.
    bool AccDatDropDatabase(const QString& host, const QString& folder);
    // The host's check of an opened company database (1 when not run).
    int CallDataCheck(const QString& host, const QString& folder, quint8 force, quint8 quiet);

    // Where openings and closings are recorded; not owned; may be null.
    void setDataSetRecorder(TDataSetRecorder* recorder) { recorder_ = recorder; }

    // The connections come first: everything below registers with them.
    FbDatabase IBDatabaseDEF;
    FbDatabase IBDatabaseDAT;
    FbDatabase IBFileMan;
    FbTransaction IBTransactionDEF;  // read_committed, rec_version, nowait
    FbTransaction IBTransactionDAT;  // read_committed, rec_version, nowait
    FbQuery IBQSysDefGet;            // system database
    FbQuery IBQSysDefPut;            // system database
    FbQuery IBQACC1;                 // company database
    FbQuery QueryDef;                // system database
    FbTransaction IBTransactionDATSS;  // company database; concurrency, nowait
    FbQuery IBQACC2;                 // company database
    FbStatement IBSQLDEF;            // system database, named parameters on
    FbTransaction IBTransFileMan;    // read_committed, rec_version, nowait
    FbQuery IBQueryFileMan;
    FbStatement IBSQLFileMan;

private:
    void connect(FbDatabase& db, const QString& name);

    TDataSetRecorder* recorder_ = nullptr;
};

// The data module of the program; null until start-up creates it.
extern TDM* DM;
