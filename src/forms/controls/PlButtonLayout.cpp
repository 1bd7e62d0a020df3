/*
 * Pure layout arithmetic of the panel button: gradation row colours, caption line positions and
 * evenly spread character positions, all from plain integers and given widths, with integer
 * division throughout.
 */
#include "forms/controls/PlButtonLayout.h"

#include <cstdlib>
#include <numeric>

QColor GradationRowColor(const QColor& begin, const QColor& end, int y, int height) {
    if (height <= 1)
        return begin;
    // Example: red from 0 to 255 over 3 rows gives rows 0, 127 and 255.
    const auto step = [y, height](int from, int to) { return from + y * (to - from) / (height - 1); };
    return QColor(step(begin.red(), end.red()), step(begin.green(), end.green()),
                  step(begin.blue(), end.blue()));
}

CaptionPlacement PlaceCaptions(int height, int textHeight, bool hasCaptionA, bool hasCaptionB,
                               int lineSpace, bool vertCenter, int captionTop) {
    CaptionPlacement placement;
    if (!vertCenter) {
        placement.topA = captionTop;
        placement.topB = captionTop + (hasCaptionA ? textHeight + lineSpace : 0);
        placement.captionTop = captionTop;
        return placement;
    }
    // Centred: two lines plus their gap are centred as one block; a single line A is centred one
    // pixel lower. With height 40, textHeight 12 and lineSpace 4, topA is 6 and topB is 22.
    placement.topA = hasCaptionB ? (height - 2 * textHeight - lineSpace) / 2 : (height - textHeight) / 2 + 1;
    placement.captionTop = placement.topA;
    if (hasCaptionA) {
        placement.topB = placement.topA + textHeight + lineSpace;
    } else {
        // Without caption A, line B alone is centred (without the extra pixel) and captionTop
        // follows it.
        placement.topB = (height - textHeight) / 2;
        placement.captionTop = placement.topB;
    }
    return placement;
}

QList<int> EvenCharPositions(int left, int right, int width, const QList<int>& charWidths) {
    QList<int> positions;
    const auto n = static_cast<int>(charWidths.size());
    if (n == 0)
        return positions;
    const int textWidth = std::accumulate(charWidths.begin(), charWidths.end(), 0);
    // Example: width 100, left 5, right 5, widths {10,10,10}: free is 86 − 30 = 56 over 2 gaps,
    // share 28, so the positions are 7, 45 and 83.
    const int free = (width - left - right - 4) - textWidth;
    // A single character still divides by 1; its share only moves the end, not its own position.
    const int gaps = qMax(n - 1, 1);
    const int share = free / gaps;
    // For negative room the first gaps shrink by one more: free −5 over 2 gaps gives share −2,
    // remainder 1, so the gaps are −3 and −2.
    const int remainder = std::abs(free % gaps);
    const int sign = free < 0 ? -1 : 1;
    int x = left + 2;
    for (int i = 0; i < n; ++i) {
        positions.append(x);
        x += charWidths[i] + share + (i < remainder ? sign : 0);
    }
    return positions;
}
