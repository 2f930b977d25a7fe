// The column groups of a format, owned.
#pragma once

#include "tables/format/TabObjFmtColGroup.h"
#include "tables/format/_TabObjOwnedArr.h"

class TabObjFmtColGrpArr : public _TabObjOwnedArr<TabObjFmtColGroup> {};
