/*
 * Fills a TSystemDef with the program, data, document and temp folders derived from the program
 * file path and the platform folder lookups. CreateSystemFolders then creates the fixed subfolders
 * of a filled def. GetPcName reads the global SystemDef, so it depends on a derivation having been
 * stored there.
 */
#include "shared/SystemFolders.h"

#include "platform/FileUtils.h"
#include "platform/PathUtils.h"
#include "platform/UserFolders.h"
#include "platform/SystemInfo.h"
#include "shared/AppConstants.h"

#include <QDir>

namespace {

QString pcName(const QString& winUserName) {
    // The choice depends only on InstallKind; any value other than 2 uses the host name.
    if (InstallKind == 2) return winUserName.isEmpty() ? QStringLiteral("ANONYMOUS") : winUserName;
    const QString name = GetComputerHostName();
    return name.isEmpty() ? QStringLiteral("PCNAME-ERROR") : name;
}

}  // namespace

bool DeriveSystemFolders(TSystemDef& def, const QString& programFile) {
    const QString commonData = CommonAppDataDir();
    // Checked before any assignment, so a false result leaves def untouched.
    if (commonData.isEmpty()) return false;

    def.ProgramDir = ExtractFileDir(programFile);
    // ProgramRoot is the parent of the program's folder: for "/opt/app/bin/app", ProgramDir is
    // "/opt/app/bin" and ProgramRoot is "/opt/app".
    def.ProgramRoot = ExtractFileDir(def.ProgramDir);
    def.PrintDir = JoinPath(def.ProgramRoot, QStringLiteral("print"));
    def.HelpDir = JoinPath(def.ProgramRoot, QStringLiteral("help"));
    def.SqlDir = JoinPath(def.ProgramRoot, QStringLiteral("sql"));

    def.DataRoot = JoinPath(commonData, HomeDir);
    def.SystemIniPath = JoinPath(def.DataRoot, AppName + QStringLiteral(".ini"));
    def.IniDir = JoinPath(def.DataRoot, QStringLiteral("ini"));
    def.LogDir = JoinPath(def.DataRoot, QStringLiteral("log"));
    def.DataTempDir = JoinPath(def.DataRoot, QStringLiteral("temp"));
    def.SystemDir = JoinPath(def.DataRoot, QStringLiteral("data"));
    def.DocumentsDir = JoinPath(GetMyDocumentsDir(), HomeDir);

    // The temp folder comes from Qt's temp path in native form, passed through GetTempDir.
    def.TempDir = GetTempDir(NativePath(QDir::tempPath()));
    def.EbookTempDir = JoinPath(def.TempDir, EbookDataDir);
    def.WinUserName = GetWinUserName();
    def.ComputerName = pcName(def.WinUserName);
    return true;
}

QStringList CreateSystemFolders(const TSystemDef& def) {
    QStringList failed;
    // ProgramDir, DocumentsDir, TempDir and EbookTempDir are not created here. Each listed folder
    // is tried even after an earlier failure, so the result names every folder that could not be
    // created.
    for (const QString& folder : {def.PrintDir, def.HelpDir, def.SqlDir, def.DataRoot, def.IniDir, def.LogDir,
                                  def.DataTempDir, def.SystemDir})
        if (!ForceDirs(folder)) failed << folder;
    return failed;
}

QString GetPcName() { return pcName(SystemDef.WinUserName); }
