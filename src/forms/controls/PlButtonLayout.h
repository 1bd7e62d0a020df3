#pragma once

#include <QColor>
#include <QList>

// The measuring rules of the panel button, apart from any font or device, so
// they can be checked with given text metrics.

// The colour of pixel row y of a vertical gradation over `height` rows: each of
// red, green and blue is begin + y × (end − begin) / (height − 1), divided
// toward zero, so the top row has the begin colour and the bottom row the end
// colour. A gradation one row high is the begin colour.
QColor GradationRowColor(const QColor& begin, const QColor& end, int y, int height);

// Where the two caption lines go. `textHeight` is the height of a text line in
// the button's font.
struct CaptionPlacement {
    int topA = 0;        // y of the first line
    int topB = 0;        // y of the second line
    int captionTop = 0;  // what the button keeps as CaptionTop afterwards
};
CaptionPlacement PlaceCaptions(int height, int textHeight, bool hasCaptionA, bool hasCaptionB,
                               int lineSpace, bool vertCenter, int captionTop);

// The x of each character of an evenly spread caption line: the line starts at
// left + 2 and fills width − left − right − 4 pixels; the free room (negative
// when the text is wider) is shared out over the gaps, the first gaps taking
// the remainder one pixel each.
QList<int> EvenCharPositions(int left, int right, int width, const QList<int>& charWidths);
