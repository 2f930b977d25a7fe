#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ZTSmtpAttachment {
    ZTString contentType;
    ZTString charset;
    ZTString contentId;
    int32_t encoding = 0;
    ZTWString path;
    ZTWString name;
    int32_t isInline = 0;
};
