// The stored layouts of the demo's components: each file of <data>/layouts is aic layout-object
// text named "<object key>_<blob type>_<project variant>.xml", read into the host's layout value
// and stored as the blob manager writes it (blo row, compressed as Admin/BlobCompression says);
// a stored component layout (blob type 2) also sets the component's komchki to the value's
// checksum, the one the commands compute from the same stream. A logo variant's layout (blob
// type 3) whose variant has a thumbnail row (thn, type 0) draws that thumbnail from its items.
// The limit definitions (blob type 6) come from "<template key>_6_<variant type>.limits" there.
#pragma once

#include <sqlite3.h>

#include <string>

class DemoLayouts {
public:
    // False, with the file (and the reader's line where it has one) on stderr, when a layout does
    // not read or its row cannot be written.
    static bool Store(sqlite3 *db, const std::string &dataFolder);
    // The stored styles of <data>/styles: each file "<stlkeyi>_<stlkvtkeyi>.style" holds one line
    // "<font size> <leading> <name>", which becomes a paragraph style of the host's style value
    // in that stl row's blob, written as the style serializer writes it (compressed as
    // Admin/BlobCompression says). False, with the file on stderr, when a file does not read or
    // names no row.
    static bool StoreStyles(sqlite3 *db, const std::string &dataFolder);
};
