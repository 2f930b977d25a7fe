#include "platform/hostsim/io/DocumentFile.h"

namespace hostsim {

bool DocumentFile::Write(HostDataBase &, const std::string &, std::string &error) {
    error = "saving is not there yet";
    return false;
}

std::unique_ptr<HostDataBase> DocumentFile::Read(const std::string &, std::string &error) {
    error = "opening is not there yet";
    return nullptr;
}

} // namespace hostsim
