// Strict readers of typed attribute values: the attribute at an index is checked for its form;
// a bad value is reported as an XML syntax error (0x700B7) whose detail text names the
// attribute and its value. They never fail for a missing attribute: the caller found the index.
#pragma once

#include <cstdint>

class ZTDatum;
class ZTNumber;
class ZTXmlAttributes;

// Leaves name="value" (code page 1000) as the detail text of the code.
void ZTXmlReportAttrError(ZTXmlAttributes &attributes, int32_t i, int32_t code);

// Whole numbers in range; a fraction fails.
int32_t ZTXmlAttrGetLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value);
int32_t ZTXmlAttrGetInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value);
// Plain decimal text only (no exponent).
int32_t ZTXmlAttrGetDouble(ZTXmlAttributes &attributes, int32_t i, double &value);
// Cleared on failure.
int32_t ZTXmlAttrGetNumber(ZTXmlAttributes &attributes, int32_t i, ZTNumber &value);
// "YYYY-MM-DD hh:mm:ss"; the null date on failure.
int32_t ZTXmlAttrGetDate(ZTXmlAttributes &attributes, int32_t i, ZTDatum &value);
// -32768 to 32767.
int32_t ZTXmlAttrGetShort(ZTXmlAttributes &attributes, int32_t i, int16_t &value);
// As character: exactly one UTF-16 unit. Otherwise a number from -32768 to 32767 (its bits).
int32_t ZTXmlAttrGetWChar(ZTXmlAttributes &attributes, int32_t i, uint16_t &value, bool asCharacter);
// As character: one unit that code page 1000 has a byte for. Otherwise a number from -128 to 127.
int32_t ZTXmlAttrGetChar(ZTXmlAttributes &attributes, int32_t i, char &value, bool asCharacter);

// Numbers read the way the C runtime's atoi, _atoi64 and atof read them: leading blanks, a sign,
// the number as far as it goes, 0 for text that starts with none (and for i outside the list).
// Only a number too large for the type fails, and a real written as "nan" or "inf": taken
// silently, it would come back as a different number or be written out again.
int32_t ZTXmlAttrGetLeadingLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value);
int32_t ZTXmlAttrGetLeadingInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value);
int32_t ZTXmlAttrGetLeadingDouble(ZTXmlAttributes &attributes, int32_t i, double &value);
