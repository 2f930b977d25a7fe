#pragma once

#include "managers/search/XmlVeskMobile.h"
#include "modules/mobile/_VeskMobileFileHandler.h"

// The handler of the media list: the root "media_list" gives a VeskMobileMediaList in the target list.
class VeskMobileMediaListXMLHandler : public _VeskMobileFileHandler<XmlVeskMobileMediaList> {
public:
    explicit VeskMobileMediaListXMLHandler(ZTObjArr *target) : _VeskMobileFileHandler(u"media_list", target) {}
};
