// Where an import of XPress-style content tells its caller about fonts, conversions and the
// properties the host cannot take over. The system's own entry passes none.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IXpImportReport {
public:
    virtual ~IXpImportReport() = default;
    virtual void ReportFont(const ZTWString &fontName, int32_t styleIndex) = 0;
    virtual void ReportConversion(const ZTWString &text) = 0;
    virtual void ReportWarning(const ZTWString &text) = 0;
};
