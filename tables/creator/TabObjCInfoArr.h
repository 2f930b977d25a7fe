// Column infos held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/creator/TabObjCInfo.h"

class TabObjCInfoArr : public ZTDynArr2Of<TabObjCInfo> {};
