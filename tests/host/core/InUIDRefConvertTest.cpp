// Handles to host references and back: database and UID travel, the extra word comes back 0 and
// the spare word of the handle written into stays; a database word of no open database names
// nothing.
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/runtime/HostDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace in_uidref_convert_test {

TEST(InUIDRefConvert, DatabaseAndUIDTravelWhileTheSpareWordStaysAndTheExtraWordClears) {
    hostsim::HostDataBase open("convert");
    const uintptr_t word = reinterpret_cast<uintptr_t>(static_cast<IDataBase *>(&open));
    struct Case {
        const char *name;
        IxUIDRef from;
        UIDRef expected;
    };
    const std::vector<Case> cases = {
        {"null handle", IxUIDRef(), UIDRef(nullptr, 0)},
        {"plain handle", IxUIDRef(word, 42), UIDRef(&open, 42)},
        {"extra word set", IxUIDRef(word, 0, 42, 77), UIDRef(&open, 42)},
        {"spare word set", IxUIDRef(word, 3, 42, 0), UIDRef(&open, 42)},
        {"invalid UID stays", IxUIDRef(word, 0, kInvalidUID, 0), UIDRef(&open, kInvalidUID)},
        {"UID above 31 bits", IxUIDRef(word, 0xFFFFFFFEu), UIDRef(&open, 0xFFFFFFFEu)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UIDRef out(&open, 5);
        EXPECT_EQ(&IxUIDRefToUIDRef(out, c.from), &out);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(IxUIDRefToUIDRef(c.from), c.expected);

        // Back into a handle that holds something in every word.
        IxUIDRef target(0x1111, 0xABCD, 9, 0x55);
        EXPECT_EQ(&UIDRefToIxUIDRef(target, out), &target);
        EXPECT_EQ(target.GetDatabase(), reinterpret_cast<uintptr_t>(c.expected.GetDataBase()));
        EXPECT_EQ(target.GetId(), static_cast<int64_t>(c.expected.GetUID()));
        EXPECT_EQ(target.GetExtra(), 0u);
        EXPECT_EQ(target.GetSpare(), 0xABCDu);
        // A fresh handle has nothing in its spare word.
        EXPECT_EQ(UIDRefToIxUIDRef(out).GetSpare(), 0u);
    }
}

TEST(InUIDRefConvert, ANullReferenceGivesANullHandleWhateverTheSpareWord) {
    IxUIDRef target(0x1111, 6, 9, 4);
    UIDRefToIxUIDRef(target, UIDRef(nullptr, 0));
    EXPECT_TRUE(target.IsNull());
    EXPECT_EQ(target.GetSpare(), 6u);
    EXPECT_EQ(target, IxUIDRef());
}

// A handle read back from a stream may carry any word: one of a database that has closed, or one
// that never was a database, converts to the null reference without being followed.
TEST(InUIDRefConvert, AWordOfNoOpenDatabaseGivesTheNullReference) {
    auto closing = std::make_unique<hostsim::HostDataBase>("closing");
    const IxUIDRef stale = UIDRefToIxUIDRef(UIDRef(closing.get(), closing->GetRootUID()));
    EXPECT_EQ(IxUIDRefToUIDRef(stale).GetDataBase(), closing.get());
    closing.reset();

    struct Case {
        const char *name;
        IxUIDRef from;
    };
    const std::vector<Case> cases = {
        {"closed database", stale},
        {"word from a stream", IxUIDRef(0x5000, 42)},
        {"all bits set", IxUIDRef(~uintptr_t{0}, 0, 7, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UIDRef out(nullptr, 5);
        IxUIDRefToUIDRef(out, c.from);
        EXPECT_EQ(out, UIDRef(nullptr, kInvalidUID));
        EXPECT_FALSE(out.ExistsInDB());
    }
}

} // namespace in_uidref_convert_test
