#pragma once

#include "platform/FbQuery.h"
#include "platform/FbStatement.h"

#include <QString>

#include <memory>

// The one factory of query and statement objects. "ACCDEF" (exactly, case
// included) means the system database with its transaction; any other name
// (callers pass "ACCDAT") means the company database with its ordinary
// transaction, or with the snapshot transaction when `snapshot` is set. The new
// object has an empty SQL text. Nothing leaves the factory: when the object
// cannot be made (no data module yet) the result is null.
std::unique_ptr<FbQuery> CreateAccQuery(const QString& databaseName, bool snapshot);
std::unique_ptr<FbStatement> CreateAccSQL(const QString& databaseName, bool snapshot);
