// Owning list of the stories of a table object or layout object, in story order.
#pragma once

#include "interchange/xp/records/XpRecordArr.h"
#include "interchange/xp/story/XpStory.h"

class XpStoryArr : public XpRecordArr<XpStory> {};
