// The registered managers written by hand in this library are made by the registry through the
// makers listed here; start-up fills DomainManagerMakersSlot with them, before the first login.
#pragma once

#include "managers/registry/RegistrationList.h"

UpperManagerMakerList DomainManagerMakers();
