// Owning list of a table value's cells, in grid order.
#pragma once

#include "host/values/text/InTableCell.h"
#include "ix/objects/IxOwnedPtrArr.h"

class InTableCellArr : public IxOwnedPtrArr<InTableCell> {};
