#include "platform/FbStoredProc.h"

#include "platform/FbQuery.h"

#include <QStringList>

#include <stdexcept>

void FbStoredProc::setStoredProcName(const QString& name) {
    // One row per input parameter; a procedure without inputs gives one row
    // with a NULL name, an unknown procedure none.
    FbQuery catalogue(database(), transaction());
    catalogue.setSql(QStringLiteral(
        "SELECT TRIM(P.RDB$PARAMETER_NAME) AS NAME FROM RDB$PROCEDURES R "
        "LEFT JOIN RDB$PROCEDURE_PARAMETERS P ON P.RDB$PROCEDURE_NAME = R.RDB$PROCEDURE_NAME "
        "AND P.RDB$PARAMETER_TYPE = 0 "
        "WHERE R.RDB$PROCEDURE_NAME = :PROC ORDER BY P.RDB$PARAMETER_NUMBER"));
    catalogue.paramByName(QStringLiteral("PROC")).setString(name);
    catalogue.open();
    if (catalogue.eof())
        throw std::invalid_argument(QStringLiteral("ストアドプロシージャ %1 がありません。").arg(name).toStdString());
    QStringList inputs;
    for (; !catalogue.eof(); catalogue.next())
        if (!catalogue.field(0).isNull()) inputs.append(catalogue.field(0).asString());
    catalogue.close();

    // The name is a catalogue name now: quoted, it cannot change what the SQL does.
    QString call = QStringLiteral("EXECUTE PROCEDURE \"%1\"").arg(QString(name).replace(u'"', QStringLiteral("\"\"")));
    if (!inputs.isEmpty()) {
        QStringList markers;
        for (const QString& input : inputs) markers.append(u':' + input);
        call += u'(' + markers.join(u',') + u')';
    }
    setSql(call);
    prepare();
}
