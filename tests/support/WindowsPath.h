// A local file or folder as the system names it: its Windows path text.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline ZTWPath PathOf(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

} // namespace testsupport
