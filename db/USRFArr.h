#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "db/UserFld2Entry.h"

class USRFArr : public ZTDynArr2Of<UserFld2Entry> {};
