// The file store of the demo's images, as the stand-in file server keeps it:
// <store>/<file type name>/<key>/v<version>. Drawn with Magick++ when the database is made, beside
// it, so that nothing binary is checked in; the same pass writes each image's thumbnail row and
// the file size of its current high-resolution version into the database. The customer edition's
// served images lie under <store>/dunka, at the paths its path rows name.
#pragma once

#include <sqlite3.h>

#include <string>

class DemoAssetStore {
public:
    // The store is made in a temporary folder beside `folder` and renamed into its place when
    // complete. False (with a message on stderr) when a file or row could not be written.
    static bool Make(sqlite3 *db, const std::string &folder);
};
