// Handles to host references and back: database and UID travel, the extra word comes back 0 and
// the spare word of the handle written into stays.
#include "host/core/InUIDRefConvert.h"

#include <gtest/gtest.h>

#include <vector>

namespace in_uidref_convert_test {

// The conversions never look behind the database pointer.
IDataBase *FakeDb(uintptr_t n) {
    return reinterpret_cast<IDataBase *>(n);
}

TEST(InUIDRefConvert, DatabaseAndUIDTravelWhileTheSpareWordStaysAndTheExtraWordClears) {
    struct Case {
        const char *name;
        IxUIDRef from;
        UIDRef expected;
    };
    const std::vector<Case> cases = {
        {"null handle", IxUIDRef(), UIDRef(nullptr, 0)},
        {"plain handle", IxUIDRef(0x5000, 42), UIDRef(FakeDb(0x5000), 42)},
        {"extra word set", IxUIDRef(0x5000, 0, 42, 77), UIDRef(FakeDb(0x5000), 42)},
        {"spare word set", IxUIDRef(0x5000, 3, 42, 0), UIDRef(FakeDb(0x5000), 42)},
        {"invalid UID stays", IxUIDRef(0x5000, 0, kInvalidUID, 0), UIDRef(FakeDb(0x5000), kInvalidUID)},
        {"UID above 31 bits", IxUIDRef(0x5000, 0xFFFFFFFEu), UIDRef(FakeDb(0x5000), 0xFFFFFFFEu)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UIDRef out(FakeDb(0x9999), 5);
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

} // namespace in_uidref_convert_test
