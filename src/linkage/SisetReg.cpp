/*
 * Reads one typed setting from SISETREG and creates the row from a default when it is missing. The
 * default goes through registerText into the stored text, and the stored or new text comes back
 * through typedValue, so both functions must agree on each type's text form. Both queries run
 * inside one OwnTransaction, which commits only after the read or the insert has succeeded.
 */
#include "linkage/SisetReg.h"

#include "linkage/ExportText.h"
#include "platform/Currency.h"
#include "platform/DateFormats.h"
#include "shared/DataModule.h"
#include "shared/NumberHelpers.h"
#include "shared/OwnTransaction.h"
#include "shared/QueryFactory.h"

#include <stdexcept>

namespace {

// The default as the register stores it.
QString registerText(const QVariant& value) {
    // Bools are stored as "True" or "False", dates in the short date form (empty for an invalid
    // date) and Currency as plain decimals without thousands separators.
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return DateFormats::shortDate(value.toDate());
    default: break;
    }
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toPlainString();
    return value.toString();
}

QVariant typedValue(const QString& text, const QString& typeName) {
    if (typeName == QStringLiteral("文字")) return text;
    if (typeName == QStringLiteral("論理")) return StrIsTrue(text);
    if (typeName == QStringLiteral("日付")) return DateFormats::parseShortDate(text.trimmed());
    if (typeName == QStringLiteral("整数")) return text.trimmed().toInt();  // 0 when not a number
    if (typeName == QStringLiteral("金額")) return QVariant::fromValue(StrToCurrZero(text));
    return QStringLiteral("Data Type Error");
}

}  // namespace

QVariant GetSisetReg(const QString& facilityCode, const QString& group, const QString& code,
                     const QVariant& defaultValue, const QString& typeName) {
    std::unique_ptr<FbQuery> query = CreateAccQuery(QStringLiteral("ACCDAT"), false);
    if (!query) throw std::logic_error("GetSisetReg: no data module");
    // Binds the same three key parameters, and is called again after each setSql so the insert
    // uses the key that was just looked up.
    const auto setKey = [&] {
        query->paramByName(QStringLiteral("SCODE")).setString(facilityCode);
        query->paramByName(QStringLiteral("RGROUP")).setString(group);
        query->paramByName(QStringLiteral("RCODE")).setString(code);
    };
    OwnTransaction own(DM->IBTransactionDAT);
    query->setSql(QStringLiteral("SELECT RTEXT FROM SISETREG "
                                 "WHERE SCODE=:SCODE AND RGROUP=:RGROUP AND RCODE=:RCODE"));
    setKey();
    query->open();
    QString text;
    if (!query->eof()) {
        text = query->fieldByName(QStringLiteral("RTEXT")).asString();
        query->close();
    } else {
        query->close();
        // The default is converted to text once, and that text is both inserted and returned, so
        // the first read gives the same value as later reads.
        text = registerText(defaultValue);
        query->setSql(QStringLiteral("INSERT INTO SISETREG(SCODE,RGROUP,RCODE,RTYPE,RTEXT) "
                                     "VALUES(:SCODE,:RGROUP,:RCODE,:RTYPE,:RTEXT)"));
        setKey();
        query->paramByName(QStringLiteral("RTYPE")).setString(typeName);
        query->paramByName(QStringLiteral("RTEXT")).setString(text);
        query->execSQL();
    }
    // Reached only when no query threw; on an exception this commit is skipped and own is left to
    // its destructor.
    own.commit();
    return typedValue(text, typeName);
}
