// The saved form of a document: one SQLite file.
//   meta(key TEXT PRIMARY KEY, value TEXT): "format" = "vesk-hostsim-document", "version" = "2",
//     "root" = the root UID, "next" = the next free UID, "name" = the document name, "release" =
//     the host release that wrote the file (files written before it was kept have none),
//     "checksum" = the CRC-32 of the other entries (each key and value as its 32-bit length and
//     bytes, in key order);
//   objects(uid INTEGER PRIMARY KEY, class INTEGER, checksum INTEGER): every object of the database;
//   impls(uid, impl_id, iid, data BLOB, checksum INTEGER, PRIMARY KEY (uid, impl_id, iid)): the
//     ReadWrite bytes of every persistent implementation of the object, under the interface it
//     answers (one implementation may stand behind several interfaces of an object, each with its
//     own data).
// Each checksum is the CRC-32 of its row's numbers (32 bits each, big-endian) and bytes; opening
// refuses a file whose rows do not match them. Files of version 1 have no checksums and are read
// unchecked. Opening reads the file as it stands and makes nothing beside it.
// A file is written to a temporary file beside it and renamed over it, so a failed save leaves the
// old file as it was. Bytes of an implementation (or whole objects of a class) the host does not
// know at reading are kept with the database and written back unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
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
    // The release of the host that writes documents, kept in every file it saves.
    static constexpr int kRelease = 7;
    // The release a document file of this host was written by: 0 when the file keeps none, -1
    // when it is no readable document of this host. Only the meta table is read.
    static int SavedRelease(const std::string &path);
    // Rewrites the release a saved file keeps, as another release of the host would have written
    // it, with the meta checksum made again; false with the reason when the file is no document
    // of this host. For tests of documents the host converts as it opens them.
    static bool SetSavedRelease(const std::string &path, int release, std::string &error);
    // The checksums meta (over its other entries), a row of objects and a row of impls carry.
    static int64_t MetaChecksum(const std::map<std::string, std::string> &meta);
    static int64_t ObjectChecksum(UID uid, ClassID cls);
    static int64_t DataChecksum(UID uid, ImplementationID impl, PMIID iid, const uint8_t *data, size_t size);
};

} // namespace hostsim
