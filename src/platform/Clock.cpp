/*
 * Returns the system time unless fix() has stored a moment; now() and today() then both answer
 * with that moment until release().
 */
#include "platform/Clock.h"

#include <optional>

namespace Clock {
namespace {
std::optional<QDateTime> g_fixed;
}

QDateTime now() { return g_fixed ? *g_fixed : QDateTime::currentDateTime(); }

QDate today() { return now().date(); }

void fix(const QDateTime& moment) { g_fixed = moment; }

void release() { g_fixed.reset(); }

}  // namespace Clock
