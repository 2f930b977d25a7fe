// Line ends of a tab-text table marked by a separator string (the text-field module's
// configured row separator).
#pragma once

#include "base/core/string/ZTWString.h"
#include "tables/tabtext/IVeskIxTabTxtLEndDetect.h"

#include <cstdint>

class VeskIxTabStringEndDetect : public IVeskIxTabTxtLEndDetect {
public:
    // Zero-terminated; none leaves the end string empty.
    explicit VeskIxTabStringEndDetect(const char16_t *endString = nullptr);
    VeskIxTabStringEndDetect(const VeskIxTabStringEndDetect &) = delete;
    VeskIxTabStringEndDetect &operator=(const VeskIxTabStringEndDetect &) = delete;
    ~VeskIxTabStringEndDetect() override = default;

    void SetEndString(const ZTWString &endString);
    // A mismatching character is not tried again as the string's first one, so with the end
    // string "ab" the characters a, a, b are no line end.
    int32_t IsLineEnd(char16_t c) override;
    int32_t Reset() override;

private:
    ZTWString m_endString;
    int32_t m_matched = 0;
};
