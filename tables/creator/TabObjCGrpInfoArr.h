// Column group infos held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/creator/TabObjCGrpInfo.h"

class TabObjCGrpInfoArr : public ZTDynArr2Of<TabObjCGrpInfo> {};
