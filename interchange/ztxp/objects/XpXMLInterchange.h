// The ztxp bodies of the interchange dispatchers for the XPress-style kind: each couples a walker
// of the model with a ztxp XML writer, or a ztxp XML reader with a builder of the model, as
// IxInterchangeRoutines describes them. Handles of another kind give 0 and change nothing. A
// formatting pair of this kind opens character formatting (its style name and attributes), and
// a story formatted by a pair keeps its characters as text only.
#pragma once

#include "ix/objects/IxInterchangeRoutines.h"

// What the XPress-style interchange slot is filled with.
IxInterchangeRoutines XpXMLInterchangeRoutines();
