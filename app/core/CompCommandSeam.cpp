/*
 * Defines the makers' slot; constinit sets it up before dynamic initialisers run.
 */
#include "app/core/CompCommandSeam.h"

constinit ZTHookSlot<CompCommandMakers> CompCommandMakersSlot("CompCommandMakersSlot");
