#pragma once

#include "host/values/graphics/InValueArr.h"
#include "host/values/text/InStory.h"

// Owning list of the stories of a layout object.
class InStoryArr : public InValueArr<InStory> {};
