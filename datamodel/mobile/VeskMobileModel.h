// The record classes of the mobile publication's model: the media list, the media file's
// descriptors with their sections, pages, elements and articles, the shop and the news with its
// pinboards. Each is a record of the data model with a fixed column table; the lists are owning
// and are reached directly by the export, the writers and the readers.
#pragma once

#include "datamodel/mobile/VeskMobileArticle.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileBackground.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileFont.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "datamodel/mobile/VeskMobileMediaList.h"
#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobilePageCoords.h"
#include "datamodel/mobile/VeskMobilePinboard.h"
#include "datamodel/mobile/VeskMobilePinboardCoords.h"
#include "datamodel/mobile/VeskMobilePinboardPage.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "datamodel/mobile/VeskMobileSection.h"
#include "datamodel/mobile/VeskMobileShop.h"
#include "datamodel/mobile/VeskMobileShopLevel.h"
#include "datamodel/mobile/VeskMobileVariant.h"
