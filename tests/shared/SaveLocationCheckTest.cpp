/*
 * Checks that CheckSaveFolderUAC and CheckSaveFileUAC handle a root folder while UAC is on, with
 * EnableLUA read from a registry ini in the data home folder. A Warning offers the Documents
 * folder instead. Yes moves the path there, and No returns false and leaves the path as given.
 * With UAC off or a non-root folder nothing is asked and the folder gets a trailing slash.
 */
#include "platform/PathUtils.h"
#include "platform/UserFolders.h"
#include "shared/SaveLocationCheck.h"
#include "support/EnvGuard.h"
#include "support/RecordingMessageSink.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SaveLocationCheck, ProtectedRootOffersDocuments) {
    QTemporaryDir dir;
    const EnvGuard dataHome("MARVEX_DATA_HOME", dir.path());
    const QString documents = GetMyDocumentsDir();
    RecordingMessageSink sink;

    // asked is the number of questions expected, and answer is queued in the sink before each call
    // that asks.
    struct Case { bool uacOn; QString folder; ModalResult answer; bool result; QString after; int asked; };
    const Case cases[] = {
        {false, QStringLiteral("/"), mrYes, true, QStringLiteral("/"), 0},
        {true, QStringLiteral("/"), mrYes, true, documents + u'/', 1},
        {true, QStringLiteral("/"), mrNo, false, QStringLiteral("/"), 1},
        {true, QStringLiteral("\\"), mrNo, false, QStringLiteral("\\"), 1},
        {true, QStringLiteral("/home/u"), mrYes, true, QStringLiteral("/home/u/"), 0},
    };
    for (const Case& c : cases) {
        {
            QFile f(dir.filePath(QStringLiteral("marvex-registry.ini")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System]\r\nEnableLUA=dword:");
            f.write(c.uacOn ? "00000001\r\n" : "00000000\r\n");
        }
        sink.clear();
        if (c.asked) sink.answerNext(c.answer);
        QString folder = c.folder;
        EXPECT_EQ(CheckSaveFolderUAC(folder), c.result) << qPrintable(c.folder);
        EXPECT_EQ(folder, c.after);
        EXPECT_EQ(sink.messages().size(), c.asked);
        if (c.asked) {
            EXPECT_EQ(sink.messages()[0].kind, MessageKind::Warning);
            EXPECT_TRUE(sink.messages()[0].text.startsWith(QStringLiteral("この場所に保存するアクセス許可がありません。")));
        }

        // The file check asks again and needs its own queued answer; on Yes the file keeps its
        // name but moves into Documents.
        if (c.asked) sink.answerNext(c.answer);
        QString file = JoinPath(c.folder, QStringLiteral("出納帳.csv"));
        const bool fileResult = CheckSaveFileUAC(file);
        EXPECT_EQ(fileResult, c.result);
        if (c.asked && c.answer == mrYes) {
            EXPECT_EQ(file, documents + QStringLiteral("/出納帳.csv"));
        }
    }
}

}  // namespace
