/*
 * Checks a node that holds one typed value, a short, an int, a text or a date, and may link to a
 * next node. Append and ChainLength build and measure such chains. The tests then follow a chain
 * through the setters, Compare, IsEqual, Copy and Destroy, including a copy that runs out of
 * memory halfway.
 */
#include "base/core/misc/ZTCritValue.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <new>

namespace zt_crit_value_test {

// Appends a new link at the end of the chain.
ZTCritValue *Append(ZTCritValue &head, int32_t value) {
    ZTCritValue *tail = &head;
    while (tail->GetNext())
        tail = tail->GetNext();
    auto *link = new (std::nothrow) ZTCritValue(value);
    tail->SetNext(link);
    return link;
}

int32_t ChainLength(const ZTCritValue &head) {
    // The head counts too, so a lone value has length 1.
    int32_t n = 1;
    for (const ZTCritValue *v = head.GetNext(); v; v = v->GetNext())
        ++n;
    return n;
}

ZTDatum Date(int32_t year, int32_t month, int32_t day) {
    ZTDatum d;
    // The year goes in as an offset from 1900, so 2020 is passed as 120; month and day go in
    // unchanged.
    d.SetFromTm(year - 1900, month, day, 0, 0, 0);
    return d;
}

TEST(ZTCritValue, SettersClearTheOtherMembersAndTheChain) {
    ZTCritValue v(ZTString("abc"));
    Append(v, 1);
    v.SetShort(int16_t(-2));
    EXPECT_EQ(v.GetType(), ZTCritValue::TypeShort);
    EXPECT_EQ(v.GetInt(), -2); // sign-extended
    EXPECT_TRUE(v.GetText().IsEmpty());
    EXPECT_EQ(v.GetNext(), nullptr);

    v.SetDatum(Date(2020, 5, 17));
    EXPECT_EQ(v.GetType(), ZTCritValue::TypeDate);
    EXPECT_EQ(v.GetInt(), 0);
    v.SetText(ZTString("x"));
    EXPECT_TRUE(v.GetDatum().IsNull());
}

TEST(ZTCritValue, CompareByTypeThenValueThenChain) {
    struct Case {
        const char *what;
        int32_t expected;
        ZTCritValue a;
        ZTCritValue b;
    };
    Case cases[] = {
        {"int below int", -1, ZTCritValue(int32_t(4)), ZTCritValue(int32_t(5))},
        {"equal ints", 0, ZTCritValue(int32_t(5)), ZTCritValue(int32_t(5))},
        {"short against int: type decides", 1, ZTCritValue(int16_t(1)), ZTCritValue(int32_t(9))},
        {"int against text: type decides", -1, ZTCritValue(int32_t(9)), ZTCritValue(ZTString("a"))},
        {"texts", -1, ZTCritValue(ZTString("apple")), ZTCritValue(ZTString("pear"))},
        {"dates", 1, ZTCritValue(Date(2021, 1, 2)), ZTCritValue(Date(2021, 1, 1))},
        {"double default", 0, ZTCritValue(), ZTCritValue()},
    };
    for (Case &c : cases) {
        const int32_t r = c.a.Compare(c.b);
        // Only the sign of the result is compared: a Compare that returned -7 would still match an
        // expected -1.
        EXPECT_EQ((r > 0) - (r < 0), c.expected) << c.what;
        EXPECT_EQ(c.a.IsEqual(c.b), c.expected == 0) << c.what;
    }
}

TEST(ZTCritValue, ALongerChainIsGreater) {
    ZTCritValue a(int32_t(5));
    ZTCritValue b(int32_t(5));
    Append(b, 6);
    EXPECT_EQ(a.Compare(b), -1);
    EXPECT_EQ(b.Compare(a), 1);
    Append(a, 6);
    EXPECT_EQ(a.Compare(b), 0);
    // The first two values are equal on both sides, so the third decides: 8 against 7 makes a
    // greater.
    Append(a, 8);
    Append(b, 7);
    EXPECT_EQ(a.Compare(b), 1);
}

TEST(ZTCritValue, CopyIsDeep) {
    ZTCritValue source(ZTString("first"));
    Append(source, 2);
    Append(source, 3);
    ZTCritValue copy(int32_t(0));
    // This link must vanish in the copy; if it survived, the length below would be 4 instead of 3.
    Append(copy, 99);
    ASSERT_EQ(copy.Copy(source), 0);
    EXPECT_TRUE(copy.IsEqual(source));
    EXPECT_EQ(ChainLength(copy), 3);
    EXPECT_NE(copy.GetNext(), source.GetNext());
    // Changing the source's chain leaves the copy alone.
    source.GetNext()->SetInt(20);
    EXPECT_EQ(copy.GetNext()->GetInt(), 2);
    source.Destroy();
    EXPECT_EQ(ChainLength(source), 1);
    EXPECT_EQ(ChainLength(copy), 3);
}

TEST(ZTCritValue, CopyStopsWhenMemoryRunsOut) {
    ZTCritValue source(int32_t(1));
    Append(source, 2);
    Append(source, 3);
    ZTCritValue copy;
    {
        // One allocation succeeds and the next fails, so the link with 2 is copied and the link
        // with 3 is not. The inner scope ends the failure before the chain is checked.
        psys::ScopedAllocFailure failure(1);
        EXPECT_EQ(copy.Copy(source), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(ChainLength(copy), 2);
    EXPECT_EQ(copy.GetInt(), 1);
}

} // namespace zt_crit_value_test
