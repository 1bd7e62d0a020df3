#pragma once

#include "platform/FbParam.h"

#include <QStringList>

#include <deque>

// The named parameters of one statement, each name once, looked up without
// regard to case. Values stay set across executions until changed or cleared.
class FbParams {
public:
    // Replaces the parameters with the distinct names of `positions`.
    void reset(const QStringList& positions);

    int count() const { return int(params_.size()); }
    FbParam& at(int index) { return params_[size_t(index)]; }
    // -1 when the statement has no parameter of that name.
    int indexOf(const QString& name) const;
    // Throws std::invalid_argument when there is no such parameter.
    FbParam& byName(const QString& name);
    void clearAll();

private:
    std::deque<FbParam> params_;  // stable addresses: callers keep references
};
