/*
 * Passes clearing and the emptiness test on to the base style.
 */
#include "host/values/text/InCharStyle.h"

InCharStyle::~InCharStyle() = default;

int32_t InCharStyle::Clear() {
    return InTextStyle::Clear();
}

bool InCharStyle::IsEmpty() const {
    return InTextStyle::IsEmpty();
}
