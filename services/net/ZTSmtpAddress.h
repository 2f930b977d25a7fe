#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ZTSmtpAddress {
    ZTString name;
    ZTString address;
};
