/*
 * Runs start-up in a fixed order: application information first, because the edition kind, its
 * colours and the copied folder and file names come from it; then the system folders; then the
 * database login and the data module. Each failure shows its error through fail and returns at
 * once, so the later steps are not done and DM stays unset.
 */
#include "app/ProgramInitialisation.h"

#include "app/CopyAppInfo.h"
#include "platform/MessageSink.h"
#include "shared/AccRecord.h"
#include "shared/AppConstants.h"
#include "shared/AppInfo.h"
#include "shared/DataModule.h"
#include "shared/DbLoginDefaults.h"
#include "shared/SystemFolders.h"

namespace {

// Shows the message, then returns it as the failure so the caller can end the program with the
// same text.
ProgramInitialisation fail(const QString& message) {
    ShowError(message);
    return {false, message};
}

}  // namespace

ProgramInitialisation InitialiseProgram(const QString& programFile, TDM& dataModule) {
    LogonMode = 0;
    const int appInfo = LoadAppInfo(programFile, AppInfo);
    if (appInfo != AppInfoLoaded) return fail(AppInfoLoadFailureMessage(appInfo));
    CopyAppInfo(AppInfo);
    OemKind = OemKindOf(AppInfo);
    ApplyEditionDefaultColours(OemKind);

    if (!DeriveSystemFolders(SystemDef, programFile))
        return fail(QStringLiteral("共通アプリケーションデータフォルダを取得できませんでした。\rアプリケーションを終了します。"));
    const QStringList missing = CreateSystemFolders(SystemDef);
    if (!missing.isEmpty())
        return fail(QStringLiteral("フォルダを作成できませんでした。\r%1\rアプリケーションを終了します。")
                        .arg(missing.join(QLatin1Char('\r'))));

    const DbLoginDefaults& login = ShippedDbLogin();
    // The user name is kept upper case and the password lower case, whatever case the shipped
    // defaults use.
    SystemDef.DbUser = login.user.toUpper();
    SystemDef.DbPassword = login.password.toLower();
    DM = &dataModule;
    return {true, QString()};
}
