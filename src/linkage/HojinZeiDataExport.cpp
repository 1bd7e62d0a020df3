#include "linkage/HojinZeiDataExport.h"

#include "linkage/DataExportError.h"

void THojinZeiDataExport::MakeData(TXmlSaveDoc&) {
    // The statements come from the corporate-tax data maker, which this build
    // does not carry yet: the run ends as a failed summary.
    throw EDataExportError(EDataExportError::KindMessage(EDataExportError::LoadFailed), EDataExportError::LoadFailed);
}
