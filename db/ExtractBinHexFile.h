// Files that the file server keeps in BinHex 4.0 form ("HQX coded") are turned back into plain
// files after their download.
#pragma once

#include <cstdint>

class ZTWPath;

// Decodes the data fork of the BinHex file `source` into `target`, replacing a file that is
// there. With an empty target the name stored in the BinHex header is used, but only as one
// plain file name in the folder of the source; a header name that is no plain name, or a target
// that the decoder could not name exactly, is refused with 0x70016 before anything is written.
// 0x7000A when the source cannot be opened, 0x70009 when reading it fails; decoder statuses
// are mapped like run-time library errors.
int32_t ExtractBinHexFile(const ZTWPath &source, const ZTWPath &target);
