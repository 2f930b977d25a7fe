// The host's table of the databases it has open. A database word that comes back from outside the
// host's own calls (a handle read from a message or drag stream) is looked up here and never used
// as an address: a closed or unknown database gives null.
#pragma once

#include <cstdint>

class IDataBase;

IDataBase *FindOpenDataBase(uintptr_t word);
