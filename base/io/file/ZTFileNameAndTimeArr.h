// Array of file names with their modification times (seconds since 1970), kept by value.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTFileNameAndTime.h"

class ZTFileNameAndTimeArr : public ZTDynArr2Of<ZTFileNameAndTime> {};
