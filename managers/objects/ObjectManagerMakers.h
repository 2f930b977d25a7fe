// The registered managers written by hand in this library (they work on business objects) are
// made by the registry through the makers listed here; start-up fills ObjectManagerMakersSlot
// with them, before the first login.
#pragma once

#include "managers/registry/RegistrationList.h"

UpperManagerMakerList ObjectManagerMakers();
