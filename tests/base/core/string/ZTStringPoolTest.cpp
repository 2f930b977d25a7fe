/*
 * Checks a pool that makes equal strings share one buffer to save memory. Interning looks the text
 * up by hash and exact comparison; a hit moves the string onto the stored buffer, and a first
 * occurrence stores the string's own. Pool and strings each hold the buffer, so clearing the pool
 * leaves the strings intact.
 */
#include "base/core/container/ZTStringPool.h"

#include <gtest/gtest.h>

#include "platform/sys/Memory.h"

namespace zt_string_pool_test {

// Appending to an empty string forces a new buffer on each call, so two equal texts start out
// unshared.
ZTWString Built(const char16_t *text) {
    ZTWString s;
    s.Append(text); // a buffer of its own
    return s;
}

TEST(ZTStringPool, EqualStringsShareOneBuffer) {
    ZTStringPool pool;
    ZTWString a = Built(u"Abc");
    ZTWString b = Built(u"Abc");
    ZTWString lower = Built(u"abc");
    // Without this the later check for one shared buffer would prove nothing.
    ASSERT_NE(a.GetBuffer(), b.GetBuffer());
    ZTStringPool::Intern(pool, a);
    ZTStringPool::Intern(pool, b);
    ZTStringPool::Intern(pool, lower);
    EXPECT_EQ(a.GetBuffer(), b.GetBuffer());
    EXPECT_NE(a.GetBuffer(), lower.GetBuffer());
    EXPECT_EQ(2, pool.GetCount());
    EXPECT_TRUE(b.EqualsText(u"Abc"));
    EXPECT_TRUE(lower.EqualsText(u"abc"));
}

TEST(ZTStringPool, TextsWithTheSameHashKeepTheirOwnEntries) {
    ZTStringPool pool;
    ZTWString ab = Built(u"ab");
    ZTWString ca = Built(u"ca");
    // The collision is a precondition of the test. If the hash function changes, another pair of
    // texts with equal hashes is needed.
    ASSERT_EQ(ZTWStringHash(ab), ZTWStringHash(ca));
    ZTStringPool::Intern(pool, ab);
    ZTStringPool::Intern(pool, ca);
    EXPECT_EQ(2, pool.GetCount());
    EXPECT_TRUE(ca.EqualsText(u"ca"));
    for (ZTWString *first : {&ab, &ca}) {
        ZTWString again = Built(first->GetText());
        ZTStringPool::Intern(pool, again);
        // Each text must find its own entry again, which works only if the pool compares the texts
        // after the hashes match.
        EXPECT_EQ(first->GetBuffer(), again.GetBuffer());
    }
    EXPECT_EQ(2, pool.GetCount());
}

TEST(ZTStringPool, EmptyStringsAddNothingAndClearingStartsOver) {
    ZTStringPool pool;
    ZTWString empty = Built(u"x");
    empty.Delete(0, 1);
    ZTStringPool::Intern(pool, empty);
    EXPECT_EQ(0, pool.GetCount());
    EXPECT_TRUE(empty.IsEmpty());

    ZTWString a = Built(u"Abc");
    ZTStringPool::Intern(pool, a);
    pool.Clear();
    EXPECT_EQ(0, pool.GetCount());
    EXPECT_TRUE(a.EqualsText(u"Abc")); // keeps its buffer after the pool let go
    ZTWString b = Built(u"Abc");
    const ZTWStringBuffer *own = b.GetBuffer();
    ZTStringPool::Intern(pool, b);
    EXPECT_EQ(1, pool.GetCount());
    // The cleared pool no longer knows the buffer of a, so b becomes the first entry and keeps its
    // own buffer although a holds the same text.
    EXPECT_EQ(own, b.GetBuffer());
}

TEST(ZTStringPool, OutOfMemoryLeavesTheStringAlone) {
    ZTStringPool pool;
    ZTWString a = Built(u"Abc");
    const ZTWStringBuffer *own = a.GetBuffer();
    {
        // The inner block limits the failure to this one call. Interning only saves memory, so
        // when no entry can be made the string stays valid and unshared.
        psys::ScopedAllocFailure fail(0);
        ZTStringPool::Intern(pool, a);
    }
    EXPECT_EQ(0, pool.GetCount());
    EXPECT_EQ(own, a.GetBuffer());
    EXPECT_TRUE(a.EqualsText(u"Abc"));
}

} // namespace zt_string_pool_test
