/*
 * Keeps a statement's named parameters in a deque, one entry per distinct name, and finds them by
 * a linear search that ignores case.
 */
#include "platform/FbParams.h"

#include <stdexcept>

void FbParams::reset(const QStringList& positions) {
    params_.clear();
    // A repeated name keeps only its first spelling, so :A and :a share one value.
    for (const QString& name : positions)
        if (indexOf(name) < 0) params_.emplace_back(name);
}

int FbParams::indexOf(const QString& name) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name().compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

FbParam& FbParams::byName(const QString& name) {
    const int index = indexOf(name);
    // byName turns indexOf's -1 into an exception, so callers never index with it.
    if (index < 0)
        throw std::invalid_argument(QStringLiteral("パラメータ %1 はこの SQL にありません。").arg(name).toStdString());
    return at(index);
}

void FbParams::clearAll() {
    for (FbParam& p : params_) p.clear();
}
