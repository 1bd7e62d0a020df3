#pragma once

#include <QString>

// A version text major.minor.release.build as the data sets and products carry it.
struct TVersionRec {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
    QString VersionText;
};

// Splits at "."; the first four parts give the numbers (0 for a part that is no
// number); further parts are ignored. VersionText keeps the given text.
TVersionRec ParseVersion(const QString& text);

// Major × 65536 + Minor × 256 + Release in 32 bits, compared unsigned; Build takes
// no part, and a minor number above 255 spills into the major part.
quint32 VersionKey(const TVersionRec& v);

bool IsVersionNewer(const QString& a, const QString& b);    // key(a) > key(b)
bool IsVersionAtLeast(const QString& a, const QString& b);  // key(a) >= key(b)
bool VersionRecGreater(const TVersionRec& a, const TVersionRec& b);
bool VersionRecLess(const TVersionRec& a, const TVersionRec& b);

// "%d.%d.%d"
QString VersionText3(int major, int minor1, int minor2);
