// Small helpers shared by the phases of the polygon clipper.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/core/object/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"

namespace clipper_detail {

inline ZTString Cat(std::initializer_list<ZTString> pieces) {
    ZTString text;
    for (const ZTString &piece : pieces)
        text += piece;
    return text;
}

inline bool IsSide(int32_t status) {
    return status == 1 || status == 2;
}

// Inside becomes outside and the other way round.
inline int32_t OppositeSide(int32_t status) {
    return status == 1 ? 2 : 1;
}

// Leaves the place of an inconsistent graph with the error handler, when there is one.
inline int32_t ReportInternalError(const char *where) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(where, ZTErr::REALGEO_CLIP_INTERNALERR);
    return ZTErr::REALGEO_CLIP_INTERNALERR;
}

} // namespace clipper_detail
