#pragma once

struct TAppInfoRec;

// Puts the file and folder names of the edition information into the program's
// application constants: [Zaimu] application name, home, share, server and
// server work folders, the database, backup and per-data ini file names and the
// initial-data backups made from the DataInitFile pattern with 11, 21, 22, 23
// and 31; the [RErore] data folder; the [Dududadu] data folder and backup file.
void CopyAppInfo(const TAppInfoRec& info);
