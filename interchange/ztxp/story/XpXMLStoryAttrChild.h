// One recognised text-attribute child of a style definition or a story: its element object is
// made and started, and a value element's value goes to the driver.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IXpStoryDriver;
class ZTXmlAttributes;
class ZTXmlEleParserHandler;
struct XpStoryAttrRow;

// 0x70019 when the element cannot be made; otherwise its OnStart's code or the driver's.
int32_t XpXMLHandleAttrChild(const XpStoryAttrRow &row, const ZTWString &name, ZTXmlEleParserHandler *handler,
                             IXpStoryDriver *driver, ZTXmlAttributes &attributes);
