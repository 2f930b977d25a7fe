// The document facades hand their handle to the host routine and its result back unchanged;
// without a host they answer 0.
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace ix_doc_utils_test {

// The handle that the last host routine received; both routines write it.
IxUIDRef g_seen;

TEST(IxDocUtils, ForwardsTheHandleAndTheResult) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> slot(IxDocumentsFacadeSlot);
    EXPECT_EQ(IxDocUtils::CloseDocument(IxUIDRef(1, 2)), 0);
    EXPECT_EQ(IxDocUtils::GetFrontDocState(IxUIDRef()), 0);

    slot.Fill([] {
        IxDocumentsFacadeHost routines{};
        // The two routines return different nonzero values, so neither a swapped routine nor the 0
        // given without a host can pass.
        routines.IxDocUtils_CloseDocument = [](const IxUIDRef &doc) {
            g_seen = doc;
            return int32_t{0x90005};
        };
        routines.IxDocUtils_GetFrontDocState = [](const IxUIDRef &doc) {
            g_seen = doc;
            return int32_t{-3};
        };
        return routines;
    });
    // All four parts are set, so a facade that rebuilt the handle from two of them would fail the
    // comparison.
    EXPECT_EQ(IxDocUtils::CloseDocument(IxUIDRef(0x40, 1, 9, 2)), 0x90005);
    EXPECT_EQ(g_seen, IxUIDRef(0x40, 1, 9, 2));
    EXPECT_EQ(g_seen.GetSpare(), 1u);
    EXPECT_EQ(IxDocUtils::GetFrontDocState(IxUIDRef()), -3);
    // The previous call left a filled handle here, so a null one proves that the second routine
    // ran and received it.
    EXPECT_TRUE(g_seen.IsNull());
}

} // namespace ix_doc_utils_test
