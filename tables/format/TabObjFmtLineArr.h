// Lines of a format, owned.
#pragma once

#include "tables/format/TabObjFmtLine.h"
#include "tables/format/_TabObjOwnedArr.h"

class TabObjFmtLineArr : public _TabObjOwnedArr<TabObjFmtLine> {};
