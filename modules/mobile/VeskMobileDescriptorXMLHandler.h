#pragma once

#include "managers/search/XmlVeskMobile.h"
#include "modules/mobile/_VeskMobileFileHandler.h"

// The handler of the media file: the root "media" gives a VeskMobileDescriptor in the target list.
class VeskMobileDescriptorXMLHandler : public _VeskMobileFileHandler<XmlVeskMobileDescriptor> {
public:
    explicit VeskMobileDescriptorXMLHandler(ZTObjArr *target) : _VeskMobileFileHandler(u"media", target) {}
};
