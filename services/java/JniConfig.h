// The settings the Java virtual machine starts with.
#pragma once

#include <cstdint>
#include <string>

namespace zentavia {

// What the virtual machine is started with.
struct JniConfig {
    std::string userDir;   // becomes the Java property user.dir
    std::string classPath; // entries separated by ';'
    int32_t maxHeap = 0;   // megabytes
    std::string version;   // of the Java classes; only logged
};

} // namespace zentavia
