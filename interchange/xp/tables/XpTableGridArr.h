// Owning list of the table's grid lines.
#pragma once

#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/_XpTableRecordArr.h"

class XpTableGridArr : public _XpTableRecordArr<XpTableGrid> {};
