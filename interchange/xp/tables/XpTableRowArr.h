// Owning list of the table's rows.
#pragma once

#include "interchange/xp/tables/XpTableRow.h"
#include "interchange/xp/tables/_XpTableRecordArr.h"

class XpTableRowArr : public _XpTableRecordArr<XpTableRow> {};
