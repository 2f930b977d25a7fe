#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTMemo.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ZTSmtpMessageBody {
    ZTString contentType;
    ZTString charset;
    ZTString contentId;
    int32_t encoding = 0; // 0 automatic, 1 7bit, 4 base64, other 8bit
    ZTMemo text;
    // Copies the text with every line end as CR LF.
    ZTSmtpMessageBody(const ZTString &type, const ZTString &set, const ZTMemo &memo, int32_t coding);
};
