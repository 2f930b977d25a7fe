#pragma once

#include "managers/search/XmlVeskMobile.h"
#include "modules/mobile/_VeskMobileFileHandler.h"

// The handler of the shop file: the root "shop" gives a VeskMobileShop in the target list.
class VeskMobileShopXMLHandler : public _VeskMobileFileHandler<XmlVeskMobileShop> {
public:
    explicit VeskMobileShopXMLHandler(ZTObjArr *target) : _VeskMobileFileHandler(u"shop", target) {}
};
