#pragma once

#include "linkage/XmlSaveDoc.h"

#include <QDate>
#include <QString>

// The export object of one run: who started the program, which accounting
// product is installed, which company, fiscal year and period range were
// chosen, and where the intermediate file goes. It reads its own settings from
// Marvex.ini, writes the SYSTEM and BASIC parts of the file, and leaves the
// DATA part to the export of a tax kind.
class TComDataExport {
public:
    // What the wizard fills in when a data set is chosen and at its summary step.
    struct Selection {
        QString companyName;       // Marvex.ini KOMONSAKI, then the chosen company's name
        int periodNumber = 0;      // the company's 期
        QDate fiscalStart;
        QDate fiscalEnd;
        int closingDay = 99;       // 99: month end
        QString dataFolder;
        int firstPeriod = 0;       // the chosen period range, 0-15
        int lastPeriod = 0;
        int lastSelectablePeriod = 0;
        int taxMode = 0;           // 0 税込み, 1 税抜き
        int simplifiedTaxation = 0;
        int businessKind = 0;
        int dataKind = 0;          // 1 法人, 2 個人, 3 医療法人
        int codeKind = 0;
        QString exportPath;        // the intermediate file
    };

    // `hasCaller`: the program was started with a command-line argument; then
    // the caller's path stands and Marvex.ini's EXPORTFILE is neither read nor written.
    TComDataExport(const QString& exePath, int callerFunctionNo, const QString& commandLineExportPath,
                   bool hasCaller);
    // Writes Marvex.ini; a failure is shown as an error message, never thrown.
    virtual ~TComDataExport();
    TComDataExport(const TComDataExport&) = delete;
    TComDataExport& operator=(const TComDataExport&) = delete;

    void ReadSettings();
    void WriteSettings() const;  // throws on a write failure

    // The root and the SYSTEM part.
    void SetSystemNode(TXmlSaveDoc& doc) const;
    // The BASIC part, under the root.
    void SetBasicNode(TXmlSaveDoc& doc) const;
    // The DATA part.
    virtual void MakeData(TXmlSaveDoc& doc) = 0;

    Selection& selection() { return selection_; }
    const Selection& selection() const { return selection_; }

    const QString& ExeName() const { return exeName_; }
    const QString& ProgramDir() const { return programDir_; }
    const QString& DataRoot() const { return dataRoot_; }
    const QString& IniDir() const { return iniDir_; }
    QString MarvexIniPath() const;
    const QString& Caption() const { return caption_; }
    const QString& TargetName() const { return targetName_; }
    int CallerFunctionNo() const { return callerFunctionNo_; }
    bool HasCaller() const { return hasCaller_; }
    int FunctionId() const { return functionId_; }
    const QString& ProductName() const { return productName_; }
    const QString& ProductVersion() const { return productVersion_; }
    const QString& RequiredVersion() const { return requiredVersion_; }
    const QString& DataSetting() const { return dataSetting_; }
    int SelectionMode() const { return selectionMode_; }
    const QString& DataVersion() const { return dataVersion_; }
    const QString& DataVersionMajor() const { return dataVersionMajor_; }

private:
    QString exeName_;
    QString programDir_;
    QString dataRoot_;
    QString iniDir_;
    QString caption_;
    QString targetName_;
    int callerFunctionNo_;
    bool hasCaller_;
    QString gyoumuPrefix_;
    int fileVersion_;
    int functionId_;
    QString connectedProgramVersion_;
    QString productName_;
    QString productVersion_;
    QString requiredVersion_;
    QString dataSetting_;
    int selectionMode_;
    QString dataVersion_;
    QString dataVersionMajor_;
    Selection selection_;
};
