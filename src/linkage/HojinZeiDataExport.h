#pragma once

#include "linkage/ComDataExport.h"

// The corporate-tax export: the DATA part of the intermediate file for 法人税のMarvex.
class THojinZeiDataExport : public TComDataExport {
public:
    using TComDataExport::TComDataExport;

    void MakeData(TXmlSaveDoc& doc) override;
};
