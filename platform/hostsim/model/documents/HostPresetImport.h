// The session's print-preset import (command 0x13D08 with data 0x13D07). A preset file of this host
// is text in UTF-8, one INI section per preset:
//   [Name]
//   PrintToFile=1      0 or 1
//   OutputPath=/tmp/x  local path of the output file
//   AllPages=0         0 or 1
//   PageSelection=1    0 all pages, 1 the page range
//   PageRange=2-4      the page range text
// Blank lines and lines starting with ';' or '#' are skipped. The whole file is read first: an
// unreadable or malformed file, a section naming a fixed preset, or a list other than 0xBD01 fails
// the command and changes no preset. A name already taken replaces that removable preset.
#pragma once

namespace hostsim {

class ImplementationTable;

void RegisterPresetImportImplementations(ImplementationTable &table);

} // namespace hostsim
