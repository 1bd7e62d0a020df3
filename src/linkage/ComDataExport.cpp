/*
 * Sets up the export of one run. The constructor fixes the program paths, the product name and
 * version read for product 11, the function id and the SYSTEM texts, creates the ini folder and
 * then reads Marvex.ini; the destructor writes it back. The wizard changes selection_ and
 * dataSetting_ between these two points. SetSystemNode creates the document root, so it runs
 * before SetBasicNode, whose part also goes under the root, and before a subclass's MakeData
 * writes the DATA part.
 */
#include "linkage/ComDataExport.h"

#include "linkage/IntermediateXml.h"
#include "linkage/ProductRegistry.h"
#include "platform/FileUtils.h"
#include "platform/IniFile.h"
#include "platform/MessageSink.h"
#include "platform/PathUtils.h"
#include "platform/UserFolders.h"
#include "shared/AppInfo.h"

namespace X = IntermediateXml;

namespace {

// The installed accounting product this linkage is made for.
constexpr int ProductVersionNumber = 11;
constexpr int ProductEditionIndex = 0;
// The section of Marvex.ini of the corporate-tax kind.
const QString MarvexSection = QStringLiteral("HOJINZEI");
const QString KeyData = QStringLiteral("DATA");
const QString KeyKomonsaki = QStringLiteral("KOMONSAKI");
const QString KeyExportFile = QStringLiteral("EXPORTFILE");

}  // namespace

TComDataExport::TComDataExport(const QString& exePath, int callerFunctionNo, const QString& commandLineExportPath,
                               bool hasCaller)
    : exeName_(ExtractFileName(exePath).toUpper()),
      programDir_(ExtractFileDir(NativePath(exePath))),
      dataRoot_(JoinPath(CommonAppDataDir(), AppInfo.HomeDir)),
      iniDir_(JoinPath(dataRoot_, QStringLiteral("ini"))),
      targetName_(QStringLiteral("法人税のMarvex")),
      callerFunctionNo_(callerFunctionNo),
      hasCaller_(hasCaller),
      gyoumuPrefix_(QStringLiteral("HJ21")),
      fileVersion_(1),
      functionId_(callerFunctionNo != 0 ? callerFunctionNo : 3),
      connectedProgramVersion_(QStringLiteral("11.0.2")),
      productName_(GetProductRegValue(ProductVersionNumber, ProductEditionIndex, QStringLiteral("Product"))),
      productVersion_(GetProductRegValue(ProductVersionNumber, ProductEditionIndex, QStringLiteral("Version"))),
      requiredVersion_(QStringLiteral("11.0.0")),
      selectionMode_(1),
      dataVersion_(QStringLiteral("%1.%2").arg(ProductVersionNumber).arg(0)),
      dataVersionMajor_(QString::number(ProductVersionNumber)) {
    // The folder must exist before ReadSettings here, and the destructor's write, open Marvex.ini
    // inside it.
    ForceDirs(iniDir_);
    caption_ = QStringLiteral("法人税のMarvex（平成21年度版 以降） from ") + productName_;
    // Set before ReadSettings, which replaces it from EXPORTFILE only when there is no caller.
    selection_.exportPath = commandLineExportPath;
    ReadSettings();
}

TComDataExport::~TComDataExport() {
    // The error is caught here because an exception leaving a destructor ends the program.
    try {
        WriteSettings();
    } catch (const IniFileError& e) {
        ShowError(QStringLiteral("連動の設定を保存できませんでした。\r%1").arg(e.message()));
    }
}

QString TComDataExport::MarvexIniPath() const { return JoinPath(iniDir_, QStringLiteral("Marvex.ini")); }

void TComDataExport::ReadSettings() {
    try {
        const IniFile ini(MarvexIniPath());
        dataSetting_ = ini.readString(MarvexSection, KeyData);
        selection_.companyName = ini.readString(MarvexSection, KeyKomonsaki);
        // With a caller the command-line path passed to the constructor stays.
        if (!hasCaller_) selection_.exportPath = ini.readString(MarvexSection, KeyExportFile);
    } catch (const IniFileError&) {
        // An unreadable file reads as empty; writing it back reports the failure.
        dataSetting_.clear();
        selection_.companyName.clear();
        if (!hasCaller_) selection_.exportPath.clear();
    }
}

void TComDataExport::WriteSettings() const {
    IniFile ini(MarvexIniPath());
    ini.writeString(MarvexSection, KeyData, dataSetting_);
    ini.writeString(MarvexSection, KeyKomonsaki, selection_.companyName);
    if (!hasCaller_) ini.writeString(MarvexSection, KeyExportFile, selection_.exportPath);
}

void TComDataExport::SetSystemNode(TXmlSaveDoc& doc) const {
    doc.CreateRootNode(X::Report, QString());
    const TXmlNode system = doc.AddNode(TXmlNode(), X::System, QString(), QString());
    // Names are held by reference and texts by value; the array order is the order of the SYSTEM
    // elements in the file.
    const std::pair<const QString&, QString> texts[] = {
        {X::GyoumuPrefix, gyoumuPrefix_},
        {X::Version, QString::number(fileVersion_)},
        {X::FunctionId, QString::number(functionId_)},
        {X::ConnectedProgramVer, connectedProgramVersion_},
        {X::ProgramName, productName_},
        {X::ProgramVer, productVersion_},
    };
    for (const auto& [name, text] : texts) doc.AddTextNode(system, name, text, QString(), QString());
}

void TComDataExport::SetBasicNode(TXmlSaveDoc& doc) const {
    const TXmlNode basic = doc.AddNode(TXmlNode(), X::Basic, QString(), QString());
    doc.AddTextNode(basic, X::KomonsakiName, selection_.companyName, QString(), QString());
    doc.AddTextNode(basic, X::JigyouNendoFrom, X::BasicDateText(selection_.fiscalStart), QString(), QString());
    doc.AddTextNode(basic, X::JigyouNendoTo, X::BasicDateText(selection_.fiscalEnd), QString(), QString());
    const TXmlNode pattern = doc.AddNode(basic, X::Pattern, QString(), QString());
    // Holds the latest depth-1 element; each depth-2 entry is appended under it.
    TXmlNode group;
    for (const X::PatternElement& e : X::PatternElements) {
        TXmlNodeAttrs attrs;
        for (const X::PatternCode& c : e.codes)
            if (c.name) attrs.append({QLatin1String(c.name), QLatin1String(c.code)});
        // Traced: BS goes under PATTERN and becomes the group, CA, PPE and IOA go under BS, and PL
        // goes under PATTERN and becomes the new group.
        const TXmlNode node = doc.AddNodeAttrs(e.depth == 1 ? pattern : group, QLatin1String(e.name), attrs);
        if (e.depth == 1) group = node;
    }
}
