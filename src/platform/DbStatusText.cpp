#include "platform/DbStatusText.h"

#include <firebird/Interface.h>

#include <cstdint>

QString DbEngineMessageText(long statusCode) {
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    if (!master) return QString();
    Firebird::IStatus* status = master->getStatus();
    static const char* const params[] = {"@1", "@2", "@3", "@4", "@5", "@6"};
    const intptr_t vector[] = {isc_arg_gds, intptr_t(statusCode),
                               isc_arg_string, intptr_t(params[0]), isc_arg_string, intptr_t(params[1]),
                               isc_arg_string, intptr_t(params[2]), isc_arg_string, intptr_t(params[3]),
                               isc_arg_string, intptr_t(params[4]), isc_arg_string, intptr_t(params[5]),
                               isc_arg_end};
    status->setErrors(vector);
    char buffer[1024];
    const unsigned length = master->getUtilInterface()->formatStatus(buffer, sizeof buffer, status);
    status->dispose();
    return QString::fromLocal8Bit(buffer, qsizetype(length)).trimmed();
}
