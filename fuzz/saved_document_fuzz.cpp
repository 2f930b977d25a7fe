// The host's saved-document reader. The first byte chooses what the rest is: even, the file
// itself (damage to SQLite's pages, the tables, the description and the checksums); odd, the rows
// of a document (fuzz/saved_document_rows.h), written as a file with correct checksums, so that
// the damage reaches each object's reading of its bytes. A file that opens must save and open
// again. Seeds: saved_document_seeds, which saves a real document in both forms.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/saved_document_rows.h"
#include "platform/hostsim/io/DocumentFile.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/ui/HostUI.h"

namespace {

using fuzzsupport::Require;

const std::string &Folder() {
    static const std::string dir = [] {
        const std::string d = "/dev/shm/vesk_saved_document_fuzz_" + std::to_string(getpid());
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    hostsim::UseHostUI();
    hostsim::HostRuntime::Reset();
    // A host fault (an object released below zero, one held when its database goes) is a finding.
    hostsim::SetFaultHandler([](const std::string &text) {
        std::fprintf(stderr, "host fault: %s\n", text.c_str());
        std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzsupport::Input in(data, size);
    const std::string path = Folder() + "/doc.vdoc";
    if (in.Byte() % 2 == 0) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(in.Data()), static_cast<std::streamsize>(in.Size()));
        Require(static_cast<bool>(out.flush()));
    } else if (!fuzzsupport::WriteRows(fuzzsupport::DecodeRows(in), path)) {
        return 0;
    }
    std::string error;
    std::unique_ptr<hostsim::HostDataBase> db = hostsim::DocumentFile::Read(path, error);
    Require(db || !error.empty());
    // Opening never leaves anything beside the file.
    Require(!std::filesystem::exists(path + "-wal") && !std::filesystem::exists(path + "-shm") &&
            !std::filesystem::exists(path + "-journal"));
    if (!db)
        return 0;
    const std::string again = Folder() + "/again.vdoc";
    Require(hostsim::DocumentFile::Write(*db, again, error));
    db.reset();
    std::unique_ptr<hostsim::HostDataBase> reread = hostsim::DocumentFile::Read(again, error);
    if (!reread)
        std::fprintf(stderr, "a saved document does not open again: %s\n", error.c_str());
    Require(reread != nullptr);
    return 0;
}
