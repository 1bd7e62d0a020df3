#pragma once

#include <QString>

// The database user and password an install starts with before its system ini
// names its own. They come from the defaults file installed beside the program
// (section [Database], keys User and Password); the environment variables
// MARVEX_DB_USER and MARVEX_DB_PASSWORD override them. Never logged.
struct DbLoginDefaults {
    QString user;
    QString password;
};

inline constexpr const char* DefaultsFileName = "marvex-defaults.ini";

// Reads the given defaults file and applies the environment overrides. A missing
// or unreadable file gives empty values.
DbLoginDefaults ReadDbLoginDefaults(const QString& defaultsFile);

// The defaults of the program: the defaults file beside the executable, read once.
const DbLoginDefaults& ShippedDbLogin();
