/*
 * Supplies only the command's name and kind to the base.
 */
#include "modules/documents/CmdDelOverflowBoxes.h"

#include "base/core/misc/ZTTextHandler.h"

CmdDelOverflowBoxes::CmdDelOverflowBoxes() : IxCommand(GetTextById(kName), kKind) {}
