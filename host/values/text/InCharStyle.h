// The character style that the text runs of a story thread carry.
#pragma once

#include "host/values/text/InTextStyle.h"

#include <cstdint>

class InCharStyle : public InTextStyle {
public:
    InCharStyle() = default;
    InCharStyle(const InCharStyle &other) : InTextStyle(other) {}
    ~InCharStyle() override;
    InCharStyle &operator=(const InCharStyle &other) {
        InTextStyle::operator=(other);
        return *this;
    }

    int32_t Clear() override;
    bool IsEmpty() const override;
};
