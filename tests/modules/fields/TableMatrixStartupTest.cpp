// The table marks and slugs embed the table generator's matrix once the system has started.
#include "base/core/value/ZTStruct.h"
#include "host/values/records/TableMatrixMaker.h"
#include "plugin/VeskStartup.h"
#include "tables/matrix/TableMatrix3.h"

#include <gtest/gtest.h>

#include <memory>

namespace TableMatrixStartupTest {

TEST(TableMatrixStartup, StartUpGivesTheMarksTheTableMatrix) {
    VeskStartup();
    std::unique_ptr<ZTStruct> started(NewTableMatrix());
    EXPECT_NE(dynamic_cast<TableMatrix3 *>(started.get()), nullptr);
    VeskShutdown();
    std::unique_ptr<ZTStruct> stopped(NewTableMatrix());
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(dynamic_cast<TableMatrix3 *>(stopped.get()), nullptr);
}

} // namespace TableMatrixStartupTest
