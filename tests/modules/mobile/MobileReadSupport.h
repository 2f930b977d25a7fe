// What the reader tests share: files written into a fresh folder, read with Berlin's time zone
// (one hour east of UTC in winter, two in summer), and the tree of what was read.
#pragma once

#include "base/io/file/ZTWPath.h"
#include "tests/support/PinnedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <string>

namespace mobileread {

class MobileFiles : public ::testing::Test {
protected:
    // The file written into the test's folder, as the system names it.
    ZTWPath File(const std::string &name, const std::string &text) const {
        return testsupport::PathOf(m_folder.Write(name, text));
    }
    // A file that is not there.
    ZTWPath Missing(const std::string &name) const { return testsupport::PathOf(m_folder.Local(name)); }

private:
    testsupport::TempFolder m_folder{"vesk-mobile-read"};
    testsupport::PinnedTimeZone m_zone{"Europe/Berlin"};
};

} // namespace mobileread
