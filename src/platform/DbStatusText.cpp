/*
 * Gets the engine's own text for a status code by building a status vector that holds only that
 * code and placeholder arguments, then formatting it through the client library.
 */
#include "platform/DbStatusText.h"

#include "platform/FbApi.h"

#include <cstdint>

QString DbEngineMessageText(long statusCode) {
    // Each of the first six message parameters is filled with its own placeholder name. The static
    // array keeps the string pointers valid while the vector is read.
    static const char* const params[] = {"@1", "@2", "@3", "@4", "@5", "@6"};
    const intptr_t vector[] = {isc_arg_gds, intptr_t(statusCode),
                               isc_arg_string, intptr_t(params[0]), isc_arg_string, intptr_t(params[1]),
                               isc_arg_string, intptr_t(params[2]), isc_arg_string, intptr_t(params[3]),
                               isc_arg_string, intptr_t(params[4]), isc_arg_string, intptr_t(params[5]),
                               isc_arg_end};
    FbStatus st;
    // The vector ends with isc_arg_end, which marks its last item; a code with no text gives an
    // empty string.
    st.w()->setErrors(vector);
    return FbApi::statusText(st.w());
}
