/*
 * Builds query and statement objects on the global data module DM. The database name picks the
 * system or the company database, and for the company database the snapshot flag picks the
 * transaction.
 */
#include "shared/QueryFactory.h"

#include "shared/DataModule.h"

namespace {

template <typename T>
std::unique_ptr<T> create(const QString& databaseName, bool snapshot) {
    // Before the data module exists there is nothing to bind to, so the result is null.
    if (!DM) return nullptr;
    try {
        if (databaseName == QLatin1String("ACCDEF"))
            return std::make_unique<T>(&DM->IBDatabaseDEF, DM->IBDatabaseDEF.defaultTransaction());
        return std::make_unique<T>(&DM->IBDatabaseDAT,
                                   snapshot ? &DM->IBTransactionDATSS : DM->IBDatabaseDAT.defaultTransaction());
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<FbQuery> CreateAccQuery(const QString& databaseName, bool snapshot) {
    return create<FbQuery>(databaseName, snapshot);
}

std::unique_ptr<FbStatement> CreateAccSQL(const QString& databaseName, bool snapshot) {
    return create<FbStatement>(databaseName, snapshot);
}
