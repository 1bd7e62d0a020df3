#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

// The process-wide records of the program: the system settings `SystemDef`, the
// opened company `AccInf` and the four mode bytes. They live from process start
// to exit; every layer reads them directly, the writers are few (start-up,
// log-on, data selection and the data module's loaders).

// The system settings: install, folders, connection, operator and display options.
// Folder fields hold native paths without a trailing delimiter.
struct TSystemDef {
    int GroupId = 0;
    QString SystemIniPath;
    QString WinUserName;
    QString WinSystemDir;
    QString DocumentsDir;
    QString DataRoot;
    QString ProgramDir;
    QString ProgramRoot;  // parent of ProgramDir; holds FB_ERROR.LOG
    QString PrintDir;
    QString HelpDir;
    QString SqlDir;
    QString IniDir;
    QString LogDir;
    QString DataTempDir;
    QString TempDir;
    QString EbookTempDir;
    QString SystemDir;  // folder of the system database
    QString DataDir;    // folder of the chosen company data set
    QString HostName;
    quint8 GoGlobal = 0;
    quint8 UseGroup = 0;
    QString DbUser;
    QString DbPassword;  // held in memory only; never written to a log
    QString ComputerName;
    int LogonId = 0;  // GroupId * 10000 + the operator's log-on code
    int OperatorCode = 0;
    QString OperatorName;
    int OperatorLevel = 0;  // 9: all facilities
    quint8 OperatorAdmin = 0;
    QString FacilityCode;
    quint8 MyNumberAdmin = 0;
    quint8 MyNumberApprover = 0;
    int FacilityKind = 0;
    QString DefaultFacilityCode;
    QString FontName;
    int FontSize = 0;
    int FontStyle = 0;  // 0 regular, 1 bold, 2 italic, 3 bold italic
    int FontCharSet = 0;
    int FontHeight = 0;
    int GridResize = 0;
    int ShowHint = 0;
    int GridMaxRow = 0;
    int GridRsiz = 0;
    int PanelColor = 0;
    int PanelBackColor = 0;
    int MenuPrintSw = 0;
    // Grid and list colours (BGR colour values).
    int ColHeaderColor = 0;
    int FixedTopColor = 0;
    int RowHeaderColor = 0;
    int FixedLeftColor = 0;
    int ActiveColor = 0;
    int ClientColor = 0;
    int ClientColor1 = 0;
    int ClientColor2 = 0;
    int ClientColor3 = 0;
    int TotalColor = 0;
    int ColHeaderGradColor1 = 0;
    int ColHeaderGradColor2 = 0;
    int ForeColor = 0;
    int BorderColor = 0;
    int ThruBorderColor = 0;
    QString PrinterName;
    int PreviewZOOM = 0;
    int NetColor1 = 0;
    int NetColor2 = 0;
    int PLineColor1 = 0;
    int PLineColor2 = 0;
    int HojWait = 0;
    int DicSwitch = 0;
    int DicTekAuto = 0;
    int DicTorAuto = 0;
    int DicUsednt = 0;
    int DicType = 0;
    int DicNum1 = 0;
    int DicNum2 = 0;
    int DicSortType = 0;
    int TEK_AUTOUP = 0;
    int TOR_AUTOUP = 0;
    int UserPrint = 0;
    int SwkTotal = 0;
    int SwkLine = 0;
    int Reserve3 = 0;
    int Reserve1 = 0;
    int KingakuPlus = 0;
    int ZeroPrint = 0;
    int SankakuPlus = 0;
    int Reserve2Bit1 = 0;
    int Reserve2Bit2 = 0;
    int Reserve2 = 0;
    int Reserve4 = 0;
    int Reserve5 = 0;
    QString SSTR;
    QString AppTitle;
    QString ProgramVersion;  // nothing assigns it: the error log shows "AppVer=" alone
    int MFTop = 0;
    int MFLeft = 0;
    int MFWidth = 0;
    int MFHeight = 0;
    QString DataVersionText;
    int OsMajorVersion = 0;
    int MenuHeight = 0;
    int ExtraBarHeight = 0;
    int FrameHeight = 0;
    int CaptionHeight = 0;
    int FrameCorrection = 0;
    int ShowDataSentaku = 0;
    QString ZenkaiDrive;
    int LastMenu = 0;
    QString ResultText;
    QString CompanyName;
    QString CompanyAddress;
    QString CompanyTel;
    int SysIniReserve1 = 0;
    int SysIniReserve2 = 0;
    int SysIniReserve3 = 0;
    int KyoyuDataAuto = 0;
    int OptionBit2 = 0;
    int OptionBit3 = 0;
    int OptionBit4 = 0;
    int OptionBits56 = 0;
    int MotochoLastZan = 0;
    int OptionBit8 = 0;
    int AllFacilities = 0;
    int OptionBit9 = 0;
    int WarekiDisplay = 0;
    int OptionBit11 = 0;
    int NextItemMove = 0;
    quint8 KamokuDigits = 0;
    quint8 HojoDigits = 0;
    quint8 BumonDigits = 0;
    quint8 SiwakeDateFocus = 0;
    int DataBrokenFlag = 0;
    int DataCheckSwitch = 0;
    int SisanTotalOut = 0;
    int MotochoTitleOut = 0;
    int SisanBsPageBreak = 0;
    int SisanTitleOut = 0;
    QString SisanTitle;
    // Statement titles by layout: 0 all accounts, 1 fixed A4, 2 fixed A3.
    std::array<QString, 3> BsTitle;
    std::array<QString, 3> AssetTitle;
    std::array<QString, 3> LiabilityTitle;
    std::array<QString, 3> PlTitle;
    std::array<QString, 3> SgaTitle;
    int ServerDataPlace = 0;
    int TekiyoEditMode = 0;
    int MotochoOneLine = 0;
    int MotochoFusen = 0;
    int RensoCondition = 0;
    QString DataListFolder;
    int TekiyoInput = 0;
    int TorihikiInput = 0;
    int UramenLine = 0;
    int TaxCodePrint = 0;
    int KessanTegataSousai = 0;
    int KessanHanbaihi = 0;
    int SisanRowAdjust = 0;
    int FacilityColor = 0;
    int RensoCodeInput = 0;
    int RensoListOrder = 0;
    QString ServerWorkDir;
    int SysDbMajor = 0;
    int SysDbMinor1 = 0;
    int SysDbMinor2 = 0;
    int SisanKikanOut = 0;
    QString NikiSisanTitle;
    // Dictionary behaviour: index 0 the description field, 1 the business-partner field.
    std::array<int, 2> DicOpen{};
    std::array<int, 2> RensoOpen{};
    std::array<int, 2> AutoOpen{};
    std::array<int, 2> NoInput{};
};

// The opened company. Names in capitals mirror the ACCDEF1 column of the same
// name. A date that is not recorded is a null QDate.
struct TACCINF {
    int GROUPID = 0;
    QString ENTTEXT;
    int TANTOU = 0;
    int GYOUSHU = 0;
    int DATATYPE = 0;  // 1 corporation, 2 individual, 3 medical corporation
    QString DataTypeName;
    int CODETYPE = 0;
    QString CodeTypeName;
    int BumonCount = 0;
    QString SCODE1;
    QString SCODE2;
    QString SKANA;
    QString SHOUGOU;
    QString POST;
    QString ADD1;
    QString ADD2;
    QString TEL;
    QString AO_ADD1;
    QString AO_ADD2;
    QString AO_KANA;
    QString AO_SIMEI;
    QString AO_GYOUSHU;
    QString AO_YAGO;
    QString AO_KANYU;
    QString AO_TEL;
    QString AO_SHOKUGYO1;
    QString AO_SHOKUGYO2;
    QString MAIL;
    QDate zzKISHU;
    QDate zKISHU;
    int NENDO = 0;
    QDate KISHU;
    QDate KIMATU;
    QDate KAISI;
    int SIME = 0;  // 1-28, or 99 for month end
    int KAISINO = 0;
    int KaisiIndex = 0;
    int LastKikanNo = 0;
    int KaisiMonths = 0;
    int YearMonths = 0;
    int GENGOU_FLG = 0;
    int GENGOU_HOSEI = 0;
    QString GENGOU_NAME;
    std::array<QString, 3> YAKUMEI;
    std::array<Currency, 5> OLD_TAX_RATE{};
    std::array<Currency, 5> NEW_TAX_RATE{};
    std::array<QDate, 5> CHG_DAYS;
    QDate KANSA_FIXDATE;
    QDate KANSA_DATE;
    int CALCU = 0;
    int TAXU_HASUU = 0;
    int TAXH_HASUU = 0;
    int TAXDEFUH = 0;
    int TAXKANNI = 0;
    int TAXJIGYOU = 0;
    int GENKAPRINT = 0;
    int KANSA_LOCK = 0;
    int TEGATADICSW = 0;
    int KESSAN_KIKAN = 0;
    int CASHFLOW_KIKAN1 = 0;
    int CASHFLOW_KIKAN2 = 0;
    int CASHFLOWSW = 0;
    int SDAI_HASUU1 = 0;
    int SDAI_HASUU2 = 0;
    int SDAI_HASUU3 = 0;
    int CONVERT = 0;
    int SHOUHYOU = 0;
    int SITEN = 0;  // facility management: 0 off
    int BUMON = 0;  // department management: 0 off
    int DATALOCK = 0;
    int GENKA_USE = 0;
    std::array<QString, 5> GENKA_HWORD;
    std::array<QString, 5> TotalName;
    QString PASWORD;  // communication password; held in memory only
    QString WEB_HOLDER;
    std::array<QString, 6> TusinPassword;
    std::array<QString, 6> TusinHolder;
    std::array<QString, 12> SysKCode;
    std::array<QString, 12> SysUserCode;
    QString FUMEI_KCODE;
    QString FumeiUserCode;
    int TotalNamesLoaded = 0;
    quint8 IryouHoujin = 0;
    std::array<QDate, 3> YearStart;
    std::array<QDate, 3> YearEnd;
    std::array<QDate, 3> EntryStart;
    int KakoMeisai = 0;
    quint8 GassanKbn = 0;
    int GassanCount = 0;
    quint8 KamokuDigits = 0;
    quint8 HojoDigits = 0;
    quint8 BumonDigits = 0;
    int IkkatuZeinuki = 0;
    QString DataPassword;
    int PrintKikanUse = 0;
    QDate PrintKikanStart;
    QDate PrintKikanEnd;
    std::array<QString, 3> BillKCode;
    std::array<QString, 3> BillUserCode;
    std::array<int, 3> KURIKOSI{};
    QString GENKA_HWORD6;
    QString TotalName6;
    int AccVerMajor = 0;
    int AccVerMinor1 = 0;
    int AccVerMinor2 = 0;
    int KobetuGenkaUse = 0;
    QString KobetuGenkaName;
    quint8 KobetuGenkaDigits = 0;
    int ProtectUse = 0;
    QString ProtectKey;
    QString ProtectValue;
    int CloudKbn = 0;
    int CLOUD_LINE = 0;
    QDateTime CLOUD_TIME;
    std::array<quint8, 5> UseTaxRate{};  // 3 %, 5 %, 8 %, then two always 1 after a load
    int StartOrDataFlag = 0;  // compared with 1 by the data module; nothing assigns it
};

extern TSystemDef SystemDef;
extern TACCINF AccInf;

// Mode bytes, zero at start.
extern quint8 LogonMode;      // always 0 in this program (operator log-on)
extern quint8 InstallKind;    // 0 stand-alone, 1 client/server, 2 server-based
extern quint8 OemKind;        // 0 ordinary edition, 1 (or 2) the federation edition
extern quint8 FbAccessFatal;  // 1 after a fatal database failure; never cleared
