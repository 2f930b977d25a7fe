// The paragraph style that the text runs of a story thread carry.
#pragma once

#include "host/values/text/InTextStyle.h"

#include <cstdint>

class InParaStyle : public InTextStyle {
public:
    InParaStyle() = default;
    InParaStyle(const InParaStyle &other) : InTextStyle(other) {}
    ~InParaStyle() override;
    InParaStyle &operator=(const InParaStyle &other) {
        InTextStyle::operator=(other);
        return *this;
    }

    int32_t Clear() override;
    bool IsEmpty() const override;
};
