#include "platform/FbSjisText.h"

#include "platform/Cp932Codec.h"

#include <QString>

namespace FbSjisText {
namespace {

// Where CP932 and the engine's SJIS_0208 table read the same byte differently.
struct Respelling {
    char16_t cp932;
    char16_t engine;
};

constexpr Respelling respellings[] = {
    {0x005C, 0x00A5},  // 0x5C
    {0x007E, 0x203E},  // 0x7E
    {0xFF3C, 0x005C},  // 0x815F ＼
    {0xFF5E, 0x301C},  // 0x8160 ～
    {0x2225, 0x2016},  // 0x8161 ∥
    {0xFF0D, 0x2212},  // 0x817C －
    {0xFFE0, 0x00A2},  // 0x8191 ￠
    {0xFFE1, 0x00A3},  // 0x8192 ￡
    {0xFFE2, 0x00AC},  // 0x81CA ￢
};

bool isPlainAscii(const QByteArray& bytes) {
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || u == 0x5C || u == 0x7E) return false;
    }
    return true;
}

}  // namespace

QByteArray toEngineUtf8(const QByteArray& cp932) {
    if (isPlainAscii(cp932)) return cp932;
    QString text = Cp932::decode(cp932);
    for (QChar& c : text) {
        for (const Respelling& r : respellings) {
            if (c.unicode() == r.cp932) {
                c = QChar(r.engine);
                break;
            }
        }
    }
    return text.toUtf8();
}

}  // namespace FbSjisText
