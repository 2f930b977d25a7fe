// The session's row cache, seen from the managers that write past the per-table SQL classes.
#pragma once

#include <initializer_list>

class ZTUnknown;

// Every cached row of the tables leaves the session's row cache, so that no later read by key
// answers with a row that a hand-written statement deleted. registry: the data-model factory or
// the object model the manager was made with; anything else leaves the cache as it is.
void DropCachedTables(ZTUnknown *registry, std::initializer_list<const char *> tables);
