// The story reader (InStoryDocUtils::ReadStory) for the libraries below the one that holds it: the
// reader needs the style and page-item readers of the document library.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"

class InStory;
class IxLayObjReplaceHandler;
class UIDRef;

using InStoryReader = int32_t (*)(const UIDRef &story, InStory &target, int32_t start, int32_t length, int32_t options,
                                  IxLayObjReplaceHandler *names);

extern ZTHookSlot<InStoryReader> InStoryReaderSlot;
