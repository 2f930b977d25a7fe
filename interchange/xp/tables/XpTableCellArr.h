// Owning list of the table's cells, one per grid position in row order.
#pragma once

#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/_XpTableRecordArr.h"

class XpTableCellArr : public _XpTableRecordArr<XpTableCell> {};
