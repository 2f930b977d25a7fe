/*
 * Decides by a mark's kind character whether the table takes it.
 */
#include "modules/tables/LayTabPlhHandler.h"

#include "host/values/records/PlhMark.h"

#include <cstring>

int32_t LayTabPlhHandler::TakePlaceholder(const PlhMark &mark) {
    static constexpr char kNeverTaken[] = "7:;<@DFacdfg";
    const char kind = mark.plhtype;
    // Kind 0 would match strchr's terminator, so it is tested first and is taken.
    if (kind != 0 && std::strchr(kNeverTaken, kind) != nullptr)
        return 0;
    if (kind == 'C')
        return m_catalogFields;
    return 1;
}
