/*
 * Converts between stored 32-bit colour values and QColor: system colours resolve through the
 * application palette via kSystemRoles, plain values by unpacking the 0x00BBGGRR bytes.
 */
#include "forms/controls/TColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SystemRole {
    TColor color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Gray text takes the Disabled group's text colour; every other entry uses the Active group.
constexpr SystemRole kSystemRoles[] = {
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowText, QPalette::Active, QPalette::Text},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
};

}  // namespace

QColor ColorFromTColor(TColor color) {
    const auto bits = static_cast<quint32>(color);
    // Any value with its whole high byte set is a system colour; an index missing from the table
    // falls through to black.
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        for (const SystemRole& entry : kSystemRoles) {
            if (entry.color == color)
                return QGuiApplication::palette().color(entry.group, entry.role);
        }
        return QColor(Qt::black);
    }
    // Red is in the low byte: 0x0000FF gives QColor(255, 0, 0).
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

TColor TColorFromColor(const QColor& color) {
    // toRgb gives RGB components for a colour held in another spec; alpha is dropped and the
    // result never carries a system flag.
    const QColor rgb = color.toRgb();
    return RGBColor(rgb.red(), rgb.green(), rgb.blue());
}
