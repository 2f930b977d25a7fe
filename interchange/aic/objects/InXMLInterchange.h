// The aic bodies of the interchange dispatchers for the host kind: each couples a walker of the
// host values with an aic XML writer, or an aic XML reader with a builder of the host values, as
// IxInterchangeRoutines describes them. Handles of another kind give 0 and change nothing. Every
// document written declares the fixed aic namespace (InXMLNamespace), never a file name or a
// local path.
#pragma once

#include "ix/objects/IxInterchangeRoutines.h"

class ZTWString;

// What the host interchange slot is filled with.
IxInterchangeRoutines InXMLInterchangeRoutines();

// Story content inside the document envelope that the in-memory exports write.
ZTWString InXMLWrapContent(const ZTWString &content);
