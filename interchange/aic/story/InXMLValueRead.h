// Attribute values of the aic readers: numbers read the way the C library's atoi and atof read
// them (leading blanks, a sign, the longest number; anything else gives 0), but always in the C
// locale; a missing attribute reads as empty text or 0.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlAttributes.h"

int32_t InXMLTextToInt(const ZTString &text);
double InXMLTextToReal(const ZTString &text);

ZTString InXMLReadString(ZTXmlAttributes &attributes, const char *name);
ZTWString InXMLReadText(ZTXmlAttributes &attributes, const char *name);
int32_t InXMLReadInt(ZTXmlAttributes &attributes, const char *name);
double InXMLReadReal(ZTXmlAttributes &attributes, const char *name);
// A real in its two hexadecimal words ("40280000 0").
double InXMLReadHexReal(ZTXmlAttributes &attributes, const char *name);
