// What fills the document facades' slot (IxDocumentsFacadeSlot): the host's document, file,
// wait-cursor and print-preset routines.
#pragma once

#include "ix/utils/IxDocumentsFacadeHost.h"

IxDocumentsFacadeHost InDocumentsFacadeRoutines();
