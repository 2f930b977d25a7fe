#pragma once

#include "managers/search/XmlVeskMobile.h"
#include "modules/mobile/_VeskMobileFileHandler.h"

// The handler of the news file: the root "news" gives a VeskMobileNews in the target list.
class VeskMobileNewsXMLHandler : public _VeskMobileFileHandler<XmlVeskMobileNews> {
public:
    explicit VeskMobileNewsXMLHandler(ZTObjArr *target) : _VeskMobileFileHandler(u"news", target) {}
};
