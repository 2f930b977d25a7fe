// Lenient readers of attribute values, as the generated element classes read them: a missing
// attribute reads as the empty text, and numbers and dates that do not fit read as 0 and the
// null date, never as an error.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

class ZTKeyArr;
class ZTXmlAttributes;

ZTWString ZTXmlAttrText(ZTXmlAttributes &attributes, const char *name);
// The value as 8-bit text (code page 1000).
ZTString ZTXmlAttrNarrow(ZTXmlAttributes &attributes, const char *name);
// The number the 8-bit text starts with, as the C runtime's atoi reads it (leading blanks and a
// sign, digits as far as they go, 0 without any); out-of-range numbers saturate at the 32-bit
// limits.
int32_t ZTXmlAttrDecimal(ZTXmlAttributes &attributes, const char *name);
int32_t ZTXmlDecimal(const ZTString &text);
// Day, month and four-digit year joined by "/" (a writer's "%d/%m/%Y"), in universal time: the
// local time of that moment, or the null date for any other text.
ZTDatum ZTXmlAttrUtcDayMonthYear(ZTXmlAttributes &attributes, const char *name);
// The same day/month/year text read as a local date at 00:00:00, unconverted.
ZTDatum ZTXmlAttrDayMonthYear(ZTXmlAttributes &attributes, const char *name);
// Day "/" month "/" four-digit year, one blank, hours ":" minutes ":" seconds (a writer's
// "%d/%m/%Y %H:%M:%S"), taken as it stands; the null date for any other text or no real date.
ZTDatum ZTXmlAttrDateTime(ZTXmlAttributes &attributes, const char *name);
// As ZTXmlAttrDateTime, in universal time: the local time of that moment (a null date stays null).
ZTDatum ZTXmlAttrUtcDateTime(ZTXmlAttributes &attributes, const char *name);
// The numbers of a text split at every ",", each read as ZTXmlDecimal reads it (an empty field
// is 0), appended to `out` in their order; the empty text appends nothing. 0 or 0x70019.
int32_t ZTXmlAttrDecimalList(ZTXmlAttributes &attributes, const char *name, ZTKeyArr &out);
