#pragma once

#include <QString>

// Width, kana and case conversions of Japanese text. Flags may be combined;
// kana kind is applied before width, so Katakana | HalfWidth turns ひらがな into
// half-width katakana.
namespace StringMapping {

enum Flag : unsigned {
    LowerCase = 0x00000100,
    UpperCase = 0x00000200,
    Hiragana = 0x00100000,
    Katakana = 0x00200000,
    HalfWidth = 0x00400000,
    FullWidth = 0x00800000,
};

QString map(unsigned flags, const QString& text);

}  // namespace StringMapping
