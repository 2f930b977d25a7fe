// Owning list of the table's columns.
#pragma once

#include "interchange/xp/tables/XpTableCol.h"
#include "interchange/xp/tables/_XpTableRecordArr.h"

class XpTableColArr : public _XpTableRecordArr<XpTableCol> {};
