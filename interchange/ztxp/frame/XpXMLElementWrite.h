// The element writers that the box and table writers share: each starts the element, adds its
// value attribute or attributes (their results are not looked at) and, with the close flag,
// ends it at once as an empty element. The result is that of the start or of the end; with no
// writer nothing is written and the result is 0.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTXMLWriter;

// "left", "top", "right", "bottom".
int32_t XpXMLWriteRectElement(ZTXMLWriter *writer, const char *element, const ZTRealRect &rect, int32_t close);
// "x", "y".
int32_t XpXMLWritePointElement(ZTXMLWriter *writer, const char *element, const ZTRealPoint &point, int32_t close);
// A text attribute with the XML escapes.
int32_t XpXMLWriteStringElement(ZTXMLWriter *writer, const char *element, const char *attribute, const ZTWString &text,
                                int32_t close);
int32_t XpXMLWriteStringElementA(ZTXMLWriter *writer, const char *element, const char *attribute, const ZTString &text,
                                 int32_t close);
// "%.5f".
int32_t XpXMLWriteDoubleElement(ZTXMLWriter *writer, const char *element, const char *attribute, double value,
                                int32_t close);
// "%d" of the signed value.
int32_t XpXMLWriteLongElement(ZTXMLWriter *writer, const char *element, const char *attribute, int32_t value,
                              int32_t close);
// Adds one number attribute ("%d", or "%.5f" for XpXMLPutDouble) to the open start tag.
void XpXMLPutNumber(ZTXMLWriter &writer, const char *attribute, int64_t value);
void XpXMLPutDouble(ZTXMLWriter &writer, const char *attribute, double value);
