#pragma once

#include "shared/AccRecord.h"

// Keeps the system settings and the install and log-on modes as they were when
// it was made and puts them back when it goes, so a test may change them freely.
class SavedGlobals {
public:
    SavedGlobals() = default;
    ~SavedGlobals() {
        SystemDef = systemDef_;
        InstallKind = installKind_;
        LogonMode = logonMode_;
    }
    SavedGlobals(const SavedGlobals&) = delete;
    SavedGlobals& operator=(const SavedGlobals&) = delete;

private:
    const TSystemDef systemDef_ = SystemDef;
    const quint8 installKind_ = InstallKind;
    const quint8 logonMode_ = LogonMode;
};
