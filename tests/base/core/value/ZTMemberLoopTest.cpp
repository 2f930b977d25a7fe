/*
 * Checks the loop that reads a tagged record by handing each member id to a callback. The callback
 * returns 0 once it has read the value, kUnknownMember to have the loop skip it, or another code,
 * which ends the loop. Record builds the bytes and ReadRecord runs the loop over them, noting the
 * ids in the order they arrive.
 */
#include "base/core/value/ZTMemberLoop.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTWString.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zt_member_loop_test {

using tagtest::BytesReader;
using tagtest::Written;

// A record of two known members (1: long, 2: wide text) with an unknown scalar (7) and an
// unknown nested struct (8) between them, then the end marker; cut shortens the bytes.
std::string Record(size_t cut = 0) {
    std::string bytes = Written([](ZTTagWriter &w) {
        int32_t rc = w.WriteLong(1, 42);
        if (rc == 0)
            rc = w.WriteLong(7, 5);
        if (rc == 0)
            rc = w.WriteStructTag(8);
        if (rc == 0)
            rc = w.WriteLong(1, 99);
        if (rc == 0)
            rc = w.WriteEnd();
        if (rc == 0)
            rc = w.WriteWString(2, ZTWString(u"ab"));
        if (rc == 0)
            rc = w.WriteEnd();
        return rc;
    });
    // cut must not exceed the size: the unsigned difference would wrap and substr would return the
    // whole record.
    return bytes.substr(0, bytes.size() - cut);
}

struct Read {
    int32_t rc = 0;
    int32_t number = 0;
    ZTWString text;
    std::vector<int16_t> seen;
};

Read ReadRecord(const std::string &bytes, int32_t failOn = 0) {
    BytesReader in(bytes);
    ZTTagReader reader(in);
    Read out;
    out.rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        out.seen.push_back(id);
        // No member in Record has id 0, so the default failOn never triggers. The cast gives this
        // return the same type as the others, as the lambda's deduced return type requires.
        if (id == failOn)
            return static_cast<int32_t>(ZTErr::ALLOCERR);
        if (id == 1)
            return reader.ReadLong(out.number);
        if (id == 2)
            return reader.ReadWString(out.text);
        return ZTMemberLoop::kUnknownMember;
    });
    return out;
}

// The nested struct holds its own member 1 with 99. Had the loop gone inside, number would be 99
// and seen would hold a second 1; the text after the struct shows that reading resumes at the
// right place.
TEST(ZTMemberLoop, SkipsUnknownMembersAndNestedStructsAndEndsWithOne) {
    const Read r = ReadRecord(Record());
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.number, 42) << "the nested struct's own member 1 is skipped with it";
    EXPECT_EQ(r.text.Compare(u"ab"), 0);
    EXPECT_EQ(r.seen, (std::vector<int16_t>{1, 7, 8, 2}));
}

TEST(ZTMemberLoop, StopsAtTheFirstFailureWithItsCode) {
    const Read r = ReadRecord(Record(), 7);
    EXPECT_EQ(r.rc, ZTErr::ALLOCERR);
    EXPECT_EQ(r.seen, (std::vector<int16_t>{1, 7})) << "nothing after the failing member is read";
}

TEST(ZTMemberLoop, DataCutBeforeTheEndMarkerIsNoSuccess) {
    // Without the end marker the data just stop: ReadTag's own answer, never 0.
    const Read r = ReadRecord(Record(1));
    EXPECT_NE(r.rc, 0);
    // Members read before the cut keep their values, so a filled field does not prove a complete
    // record; the return code decides.
    EXPECT_EQ(r.number, 42);
}

TEST(ZTMemberLoop, HandsTheTextLengthToAReaderThatTakesIt) {
    BytesReader in(Record());
    ZTTagReader reader(in);
    std::vector<std::pair<int16_t, uint16_t>> seen;
    // This callback reads nothing, so the loop skips all four values, the known ones included.
    const int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id, uint16_t textLength) {
        seen.emplace_back(id, textLength);
        return ZTMemberLoop::kUnknownMember;
    });
    EXPECT_EQ(rc, 1);
    ASSERT_EQ(seen.size(), 4u);
    BytesReader again(Record());
    ZTTagReader direct(again);
    for (const auto &[id, length] : seen) {
        int16_t wantId = 0;
        uint16_t wantLength = 0;
        ASSERT_EQ(direct.ReadTag(wantId, wantLength), 0);
        EXPECT_EQ(id, wantId);
        EXPECT_EQ(length, wantLength);
        // Each value must be skipped before the next ReadTag, which would otherwise start inside
        // it.
        ASSERT_EQ(direct.SkipValue(), 0);
    }
}

} // namespace zt_member_loop_test
