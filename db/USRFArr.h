/*
 * Gives the array of keyed descriptions a class name that headers can forward-declare.
 */
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "db/UserFld2Entry.h"

class USRFArr : public ZTDynArr2Of<UserFld2Entry> {};
