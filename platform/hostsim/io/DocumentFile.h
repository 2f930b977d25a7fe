// The saved form of a document: one SQLite file.
//   meta(key TEXT PRIMARY KEY, value TEXT): "format" = "vesk-hostsim-document", "version" = "1",
//     "root" = the root UID, "next" = the next free UID, "name" = the document name;
//   objects(uid INTEGER PRIMARY KEY, class INTEGER): every object of the database;
//   impls(uid, impl_id, iid, data BLOB, PRIMARY KEY (uid, impl_id, iid)): the ReadWrite bytes of
//     every persistent implementation of the object, under the interface it answers (one
//     implementation may stand behind several interfaces of an object, each with its own data).
// A file is written to a temporary file beside it and renamed over it, so a failed save leaves the
// old file as it was. Bytes of an implementation (or whole objects of a class) the host does not
// know at reading are kept with the database and written back unchanged.
#pragma once

#include <memory>
#include <string>

#include "platform/hostsim/runtime/HostDataBase.h"

namespace hostsim {

class DocumentFile {
public:
    // Writes the database; false with the reason when it could not (the old file then stays).
    static bool Write(HostDataBase &db, const std::string &path, std::string &error);
    // A database read from the file; null with the reason when the file is missing, damaged, or not
    // a document of this host.
    static std::unique_ptr<HostDataBase> Read(const std::string &path, std::string &error);
};

} // namespace hostsim
