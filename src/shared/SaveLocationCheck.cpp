/*
 * Detects a save to the file-system root while user account control is on, and offers the
 * Documents folder instead through a Yes/No warning. The folder and file variants share
 * IsProtectedSaveRoot and the same prompt.
 */
#include "shared/SaveLocationCheck.h"

#include "platform/MessageSink.h"
#include "platform/PathUtils.h"
#include "platform/RegistryReader.h"
#include "platform/UserFolders.h"

namespace {

bool userAccountControlOn() {
    // Only a value of exactly 1 counts as user account control being on.
    return ReadRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE"),
                             QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"),
                             QStringLiteral("EnableLUA"))
               .toInt() == 1;
}

bool offerDocuments() {
    MessageRequest request;
    request.kind = MessageKind::Warning;
    request.text = QStringLiteral(
        "この場所に保存するアクセス許可がありません。\r管理者に連絡してアクセス許可を取得してください。\r\r"
        "代わりに［ドキュメント］フォルダに保存しますか？\r");
    request.buttons = MessageButton::Yes | MessageButton::No;
    // Yes is the default answer, so accepting the Documents folder is one key press.
    request.defaultResult = mrYes;
    return ShowMessageRequest(request) == mrYes;
}

}  // namespace

bool IsProtectedSaveRoot(const QString& folder) {
    // A blank folder is never protected, and the registry is read only after the trimmed path has
    // matched the root.
    return !folder.trimmed().isEmpty() && NativePath(folder.trimmed()) == QStringLiteral("/") && userAccountControlOn();
}

bool CheckSaveFolderUAC(QString& folder) {
    bool accepted = true;
    if (IsProtectedSaveRoot(folder)) {
        accepted = offerDocuments();
        if (accepted) folder = GetMyDocumentsDir();
    }
    // The delimiter is appended in every case, so after No the caller gets its own folder back
    // with a trailing delimiter.
    folder = IncludePathDelim(folder);
    return accepted;
}

bool CheckSaveFileUAC(QString& filePath) {
    // Only the folder part of the path is checked, and outside the protected root the function
    // returns true without asking.
    if (!IsProtectedSaveRoot(ExtractFileDir(filePath))) return true;
    if (!offerDocuments()) return false;
    filePath = JoinPath(GetMyDocumentsDir(), ExtractFileName(filePath));
    return true;
}
