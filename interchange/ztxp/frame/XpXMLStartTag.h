// The lenient readers of the numbers in the start tags of boxes, geometries and tables: a missing
// attribute or text that is no number reads as 0, never as an error, and a number reads as far
// as its leading part goes. Whole numbers are clamped to 32 bits; the reading does not depend on
// the locale.
#pragma once

#include <cstdint>

class ZTXmlAttributes;

int32_t XpXMLTagLong(ZTXmlAttributes &attributes, const char *name);
int64_t XpXMLTagInt64(ZTXmlAttributes &attributes, const char *name);
double XpXMLTagDouble(ZTXmlAttributes &attributes, const char *name);
