#pragma once

#include <QString>
#include <QStringList>

// Splits one text at a delimiter into numbered items: comma-separated values,
// version texts at ".", paths at "\". Blanks and control characters separate
// items too, unless the item is quoted with double quotation marks (a doubled
// quotation mark inside stands for one). A split always gives at least one item.
class TMojiBunkatu {
public:
    QChar Delimiter = QLatin1Char(',');

    void SetText(const QString& text);
    QString GetItem(int index) const;  // empty outside 0..Count−1
    int Count() const { return int(items_.size()); }
    void Clear() { items_.clear(); }

private:
    QStringList items_;
};
