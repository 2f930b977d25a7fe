// The version record of the operating system, in the form the system's own description of
// it expects: major, minor and build numbers, a service-pack text, the product type
// (1 workstation, 2 domain controller, 3 server) and whether the system is 64-bit.
#pragma once

#include <cstdint>
#include <string>

namespace psys {

struct SystemVersion {
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    std::u16string servicePack;
    uint32_t productType = 0; // 0: none of the known product types
    bool is64Bit = false;
};

// Setting SYSTEM_VERSION, "<major>.<minor>.<build>|<product type>|<x86 or x64>|<service pack>",
// describes the system to report (the service-pack text may be empty or left out). Without
// it the record is this machine's: the kernel's release numbers, product type 0, and the
// system's name and release as the service-pack text.
SystemVersion GetSystemVersion();

} // namespace psys
