// Owning list of a table value's columns, in order.
#pragma once

#include "host/values/text/InTableCol.h"
#include "ix/objects/IxOwnedPtrArr.h"

class InTableColArr : public IxOwnedPtrArr<InTableCol> {};
