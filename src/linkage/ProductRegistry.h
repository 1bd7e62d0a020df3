#pragma once

#include <QString>

// A value of the installed accounting product from the registry: among the
// sub-keys of the maker's key ([Application] RegKey), the last whose name holds
// the product's key word ([Zaimu] RegKey) followed by the version number as two
// digits. "rootdir" gives the product's folder for that version and edition
// (edition index k above 0 adds the letter 'a' + k). Anything missing gives "".
QString GetProductRegValue(int version, int editionIndex, const QString& valueName);
