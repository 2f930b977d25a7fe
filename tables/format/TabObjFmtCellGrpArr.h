// The cell groups of a line, owned.
#pragma once

#include "tables/format/TabObjFmtCellGroup.h"
#include "tables/format/_TabObjOwnedArr.h"

class TabObjFmtCellGrpArr : public _TabObjOwnedArr<TabObjFmtCellGroup> {};
