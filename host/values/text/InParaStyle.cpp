/*
 * Passes clearing and the emptiness test on to InTextStyle unchanged.
 */
#include "host/values/text/InParaStyle.h"

InParaStyle::~InParaStyle() = default;

int32_t InParaStyle::Clear() {
    return InTextStyle::Clear();
}

bool InParaStyle::IsEmpty() const {
    return InTextStyle::IsEmpty();
}
