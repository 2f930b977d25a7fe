// The shop file of a mobile publication ("shop.xml"): the shop's tree of named levels, each of
// which may name an element, and the elements of the shop.
#pragma once

#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXMLWriter.h"

#include <cstdint>

class VeskMobileShop;
class VeskMobileShopLevel;

// Returns 0 or the first failing step's code.
[[nodiscard]] int32_t WriteMobileShop(const VeskMobileShop &shop, const ZTWPath &path);

// One "level" with, depth first, every level below it inside it; 0 or the first failing code.
[[nodiscard]] int32_t WriteMobileShopLevel(const VeskMobileShopLevel &level, ZTXMLWriter &writer);
