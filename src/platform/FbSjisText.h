#pragma once

#include <QByteArray>

// Text for an SJIS_0208 parameter as the engine should receive it: the CP932
// bytes re-spelt in the Unicode forms of the engine's own SJIS_0208 table (which
// follows JIS: 0x5C is ¥, 0x8160 is U+301C), sent as UTF-8. The engine then
// converts every JIS X 0208 character back to the same bytes, and refuses with
// its transliteration error what the column cannot hold (NEC and IBM extension
// characters such as ① ㈱ 髙), instead of storing bytes nobody else can read.
namespace FbSjisText {

// `cp932` must be valid CP932 (as Cp932::encode makes it).
QByteArray toEngineUtf8(const QByteArray& cp932);

}  // namespace FbSjisText
