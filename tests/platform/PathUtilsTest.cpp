/*
 * Table-driven checks of the path helpers: inputs are put into native form, split into folder and
 * name, and joined, then pairs are compared for sameness and folders screened as safe to work in.
 * Inputs mix both delimiters, while every expected output uses forward slashes only.
 */
#include "platform/PathUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(PathUtils, NativeFormsJoinsAndSplits) {
    // Example: "/home/u//データ/./qdacc.fdb" loses the doubled slash and the "." segment, giving
    // "/home/u/データ/qdacc.fdb". A trailing delimiter is dropped, a bare name has an empty folder,
    // and "/qdacc.ini" keeps "/" as its folder.
    struct Case { const char* input; const char* native; const char* dir; const char* name; };
    const Case cases[] = {
        {"\\ambrelzaimu\\data", "/ambrelzaimu/data", "/ambrelzaimu", "data"},
        {"\\ambrelzaimu\\data\\", "/ambrelzaimu/data", "/ambrelzaimu", "data"},
        {"dorvan\\ambrelzaimu", "dorvan/ambrelzaimu", "dorvan", "ambrelzaimu"},
        {"/home/u//データ/./qdacc.fdb", "/home/u/データ/qdacc.fdb", "/home/u/データ", "qdacc.fdb"},
        {"/srv\\Data\\QDACC.FDB", "/srv/Data/QDACC.FDB", "/srv/Data", "QDACC.FDB"},
        {"qdacc.ini", "qdacc.ini", "", "qdacc.ini"},
        {"/qdacc.ini", "/qdacc.ini", "/", "qdacc.ini"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.input);
        EXPECT_EQ(NativePath(in), QString::fromUtf8(c.native)) << c.input;
        // ExtractFileDir gets the raw input, so it must itself accept backslashes and drop a
        // trailing one; the name is taken from the native form.
        EXPECT_EQ(ExtractFileDir(in), QString::fromUtf8(c.dir)) << c.input;
        EXPECT_EQ(ExtractFileName(NativePath(in)), QString::fromUtf8(c.name)) << c.input;
    }

    struct Join { const char* folder; const char* name; const char* joined; };
    // A leading delimiter of either kind on the name is not doubled after the folder; an empty
    // folder gives the name alone, and an empty name gives the folder with no delimiter added.
    const Join joins[] = {
        {"/data/root", "log", "/data/root/log"},
        {"/data/root/", "/log", "/data/root/log"},
        {"/share", "dorvan\\ambrelzaimu", "/share/dorvan/ambrelzaimu"},
        {"/share", "\\ambrelzaimu\\temp", "/share/ambrelzaimu/temp"},
        {"", "qdacc.fdb", "qdacc.fdb"},
        {"/data", "", "/data"},
        {"/", "qdacc.fdb", "/qdacc.fdb"},
    };
    for (const Join& j : joins)
        EXPECT_EQ(JoinPath(QString::fromUtf8(j.folder), QString::fromUtf8(j.name)), QString::fromUtf8(j.joined))
            << j.folder << " + " << j.name;
}

TEST(PathUtils, CompareDelimitersAndSafety) {
    struct Same { const char* a; const char* b; bool same; };
    // Sameness ignores the delimiter kind and doubled or trailing delimiters but keeps case, and a
    // longer last segment makes a different path.
    const Same sames[] = {
        {"/data/a", "/data/a/", true},
        {"\\data\\a", "/data/a", true},
        {"/data//a", "/data/a", true},
        {"/Data/a", "/data/a", false},  // case is kept
        {"/data/a", "/data/ab", false},
    };
    for (const Same& s : sames)
        EXPECT_EQ(SamePath(QString::fromUtf8(s.a), QString::fromUtf8(s.b)), s.same) << s.a << " vs " << s.b;

    EXPECT_EQ(ExcludePathDelim(QStringLiteral("/a/b/")), QStringLiteral("/a/b"));
    EXPECT_EQ(ExcludePathDelim(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(IncludePathDelim(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(IncludePathDelim(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));

    struct Safe { const char* path; bool safe; };
    // Blank text and any root are refused, including a drive letter in either case with or without
    // a delimiter; a relative name counts as safe.
    const Safe safes[] = {
        {"", false}, {"   ", false}, {"/", false}, {"//", false}, {"c:\\", false}, {"C:", false},
        {"z:/", false}, {"C:\\data", true}, {"/home/u/data", true}, {"data", true},
    };
    for (const Safe& s : safes) EXPECT_EQ(IsSafeDirectory(QString::fromUtf8(s.path)), s.safe) << "'" << s.path << "'";
}

}  // namespace
