#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the screens store them: a 32-bit integer with red in the low
// byte (0x00BBGGRR), or a system colour (high byte 0xFF, low byte the system
// colour index) that follows the application palette.
using TColor = qint32;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0xFF000000u | static_cast<quint32>(index)); }

constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);

constexpr TColor RGBColor(int red, int green, int blue) {
    return static_cast<TColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

// The one conversion between stored colours and Qt colours. A system colour
// takes the application palette's matching role; an unknown system index gives black.
QColor ColorFromTColor(TColor color);
// Always an RGB value (never a system colour).
TColor TColorFromColor(const QColor& color);
