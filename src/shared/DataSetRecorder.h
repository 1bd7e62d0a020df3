#pragma once

#include <QString>

// How the data module records that a company data set is opened or closed: the
// data-set information of the folder (its per-data ini in a stand-alone install)
// and its row of the data list. The data-set information service installs one
// in the data module; without one nothing is recorded.
class TDataSetRecorder {
public:
    virtual ~TDataSetRecorder() = default;
    // The company database of `folder` has just been opened: the data set is in
    // use (status 2) by the operator; `writeDataIni` in a stand-alone install.
    virtual void RecordOpened(const QString& folder, bool writeDataIni) = 0;
    // It is about to be closed and still open: the data set is free (status 1);
    // `writeDataIni` for the per-data ini, `updateDataList` for its data-list row.
    virtual void RecordClosing(const QString& folder, bool writeDataIni, bool updateDataList) = 0;
};
