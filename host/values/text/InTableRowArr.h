// Owning list of a table value's rows, in order.
#pragma once

#include "host/values/text/InTableRow.h"
#include "ix/objects/IxOwnedPtrArr.h"

class InTableRowArr : public IxOwnedPtrArr<InTableRow> {};
