// What the import of XPress-style layout objects gives the framework: the conversion behind
// ConvertXPressLayObj, filled into the XPress-style interchange routines at start-up.
#pragma once

#include "ix/objects/IxInterchangeRoutines.h"

#include <cstdint>

class IxFontFaceConverter;
class IxLayObj;

// Reads an XPress-style layout object through the host layout-object writer into host (a
// layout object of the host kind); no report sink, resolution source or mark observer.
int32_t XpImportLayObjToHost(IxLayObj &xpress, IxFontFaceConverter *fonts, IxLayObj &host);

// The XPress-style interchange routines as the import fills them.
IxInterchangeRoutines XpImportInterchangeRoutines();
