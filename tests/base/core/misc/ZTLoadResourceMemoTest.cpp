/*
 * Checks the loading of a module resource into a memo, which replaces the old content with pieces
 * no longer than the string limit. Resources are registered in the tests, loaded by id and
 * compared through Joined. A load that finds no resource or runs out of memory leaves the memo
 * empty.
 */
#include "base/core/misc/ZTLoadResourceMemo.h"

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTMemo.h"
#include "platform/sys/Memory.h"
#include "platform/sys/ModuleResources.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_load_resource_memo_test {

class ZTLoadResourceMemoTest : public ::testing::Test {
protected:
    // Registrations outlive a test, so they are removed here and no id carries over.
    void TearDown() override { psys::RemoveRegisteredModuleResources(); }
};

std::string Joined(const ZTMemo &memo) {
    std::string out;
    for (uint16_t i = 0; i < memo.GetCount(); ++i)
        out.append(memo.GetPiece(i).GetText(), memo.GetPiece(i).GetLength());
    return out;
}

TEST_F(ZTLoadResourceMemoTest, ReadsTheResourceInPiecesOfTheStringLimit) {
    std::string data;
    for (size_t i = 0; data.size() < 2 * ZTStringMaxLength + 100; ++i)
        data += char('a' + i % 26);
    psys::RegisterModuleResource(0x7A01, data.data(), data.size());

    ZTMemo memo;
    memo.AppendText("old");
    EXPECT_EQ(ZTLoadResourceMemo(0x7A01, memo), 1);
    ASSERT_EQ(memo.GetCount(), 3);
    EXPECT_EQ(memo.GetPiece(0).GetLength(), ZTStringMaxLength);
    EXPECT_EQ(memo.GetPiece(2).GetLength(), 100);
    EXPECT_EQ(Joined(memo), data);
    EXPECT_EQ(memo.GetTotalLength(), data.size());
}

TEST_F(ZTLoadResourceMemoTest, TheIdIsTakenAs16Bits) {
    psys::RegisterModuleResource(0x1234, "xyz", 3);
    ZTMemo memo;
    // 0x51234 cut to 16 bits is 0x1234, the registered id.
    EXPECT_EQ(ZTLoadResourceMemo(0x51234, memo), 1);
    EXPECT_EQ(Joined(memo), "xyz");
}

TEST_F(ZTLoadResourceMemoTest, MissingResourceOrFailedAppendGiveAnEmptyMemo) {
    ZTMemo memo;
    memo.AppendText("old");
    EXPECT_EQ(ZTLoadResourceMemo(0x7FFE, memo), 0);
    EXPECT_EQ(memo.GetCount(), 0);

    const std::string data(ZTStringMaxLength + 10, 'q');
    psys::RegisterModuleResource(0x7A02, data.data(), data.size());
    bool failed = false;
    // Each round lets one more allocation through before the failure, so it hits a later point of
    // the load until nothing fails.
    for (long ok = 0; ok < 10; ++ok) {
        int32_t rc;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = ZTLoadResourceMemo(0x7A02, memo);
        }
        if (rc == 1)
            break;
        failed = true;
        EXPECT_EQ(memo.GetCount(), 0) << ok;
    }
    // Guards against a loop that never met a failure and so proved nothing.
    EXPECT_TRUE(failed);
}

} // namespace zt_load_resource_memo_test
