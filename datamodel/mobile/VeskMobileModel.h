// The rows of the mobile-publication model that its element lists carry: variants, elements,
// their articles and assets, and name/value properties. Each is a record of the data model with
// a fixed column table; the lists are owning and are reached directly by readers and writers.
#pragma once

#include "datamodel/mobile/VeskMobileArticle.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "datamodel/mobile/VeskMobileVariant.h"
