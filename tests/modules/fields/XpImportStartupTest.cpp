// The framework reaches the XPress-style layout-object import once the system has started.
#include "interchange/xpimport/XpImportRoutines.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "plugin/VeskStartup.h"

#include <gtest/gtest.h>

namespace XpImportStartupTest {

TEST(XpImportStartup, StartUpFillsTheLayoutObjectConversion) {
    VeskStartup();
    EXPECT_EQ(IxXPressInterchangeSlot.Get().convertLayObj, &XpImportLayObjToHost);
    VeskShutdown();
    EXPECT_EQ(IxXPressInterchangeSlot.Get().convertLayObj, nullptr);
}

} // namespace XpImportStartupTest
