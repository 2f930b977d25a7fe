// The cells of a cell group, owned.
#pragma once

#include "tables/format/TabObjFmtCell.h"
#include "tables/format/_TabObjOwnedArr.h"

class TabObjFmtCellArr : public _TabObjOwnedArr<TabObjFmtCell> {};
