#include "platform/FbStoredProc.h"

#include "platform/FbQuery.h"

#include <QStringList>

#include <stdexcept>

void FbStoredProc::setStoredProcName(const QString& name) {
    FbQuery catalogue(database(), transaction());
    catalogue.setSql(QStringLiteral(
        "SELECT TRIM(P.RDB$PARAMETER_NAME) AS NAME FROM RDB$PROCEDURE_PARAMETERS P "
        "WHERE P.RDB$PROCEDURE_NAME = :PROC AND P.RDB$PARAMETER_TYPE = 0 "
        "ORDER BY P.RDB$PARAMETER_NUMBER"));
    catalogue.paramByName(QStringLiteral("PROC")).setString(name);
    catalogue.open();
    QStringList inputs;
    for (; !catalogue.eof(); catalogue.next()) inputs.append(catalogue.field(0).asString());
    catalogue.close();

    FbQuery exists(database(), transaction());
    exists.setSql(QStringLiteral("SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :PROC"));
    exists.paramByName(QStringLiteral("PROC")).setString(name);
    exists.open();
    if (exists.eof())
        throw std::invalid_argument(QStringLiteral("ストアドプロシージャ %1 がありません。").arg(name).toStdString());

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
