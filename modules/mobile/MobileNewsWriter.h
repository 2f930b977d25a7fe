// The news file of a mobile publication ("news.xml"): the time of the export, the currency, the
// export dates of the media list and the shop it goes with, and the pinboards with their pages.
#pragma once

#include "base/io/file/ZTWPath.h"

#include <cstdint>

class VeskMobileNews;

// Returns 0 or the first failing step's code.
[[nodiscard]] int32_t WriteMobileNews(const VeskMobileNews &news, const ZTWPath &path);
