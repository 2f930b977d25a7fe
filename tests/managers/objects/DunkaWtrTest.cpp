// The catalogue groups of the Dunka edition: their keys (catalogue type and exact text), key
// hashes, the column description of the key, and the groups' numbers and copies.
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/mvlData.h"
#include "db/ZTTableDesc.h"
#include "managers/objects/DunkaWtr.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "tests/support/SelfAssign.h"

#include <gtest/gtest.h>

#include <memory>

namespace dunka_wtr_test {

// Each row is compared in both directions, so Equals has to be symmetric. A difference in case or
// one trailing blank is enough to make two keys unequal, because the text is neither folded nor
// trimmed.
TEST(DunkaWtrKey, EqualOnlyWithTheSameTypeAndTheSameCharacters) {
    const struct {
        int32_t typeA;
        const char16_t *textA;
        int32_t typeB;
        const char16_t *textB;
        bool equal;
    } cases[] = {
        {7, u"Spring", 7, u"Spring", true},
        {7, u"Spring", 7, u"spring", false},
        {7, u"Spring", 8, u"Spring", false},
        {7, u"Spring", 7, u"Spring ", false},
        {7, u"", 7, u"", true},
        {0, u"", 0, u"x", false},
    };
    for (const auto &c : cases) {
        const DunkaWtrKeyObj a(ktyKeyObj(c.typeA), ZTWString(c.textA));
        const DunkaWtrKeyObj b(ktyKeyObj(c.typeB), ZTWString(c.textB));
        EXPECT_EQ(a.Equals(b), c.equal) << c.typeA << " " << c.typeB;
        EXPECT_EQ(b.Equals(a), c.equal) << c.typeA << " " << c.typeB;
    }
}

TEST(DunkaWtrKey, EmptinessHashAndColumns) {
    DunkaWtrKeyObj key;
    EXPECT_TRUE(key.IsEmpty());
    // With no characters to add, the hash is just its start value 1.
    EXPECT_EQ(key.HashValue(), 1);
    // A type key alone is not empty; neither is a text alone.
    EXPECT_FALSE(DunkaWtrKeyObj(ktyKeyObj(3), ZTWString()).IsEmpty());
    key.wtrbezc = ZTWString(u"AB");
    EXPECT_FALSE(key.IsEmpty());
    // 1 + 'A' + ('B' << 1)
    EXPECT_EQ(key.HashValue(), 1 + 65 + (66 << 1));
    // The hash is that of the text alone: 1 + 65 + 132 = 198 for "AB". Keys with the same text but
    // different types therefore share a hash, and only Equals tells them apart.
    EXPECT_EQ(key.HashValue(), ZTWStringHash(ZTWString(u"AB")));

    // The type key is the first column of whatever key object gives it.
    const DunkaWtrKeyObj fromCatalogue(katKeyObj(42), ZTWString(u"x"));
    EXPECT_EQ(fromCatalogue.ktykeyi, 42);

    EXPECT_EQ(key.GetClassId(), 4572);
    EXPECT_EQ(key.ColumnCount(), 2);
    // Column 1 is the text, the same part HashValue works on, so the two have to change together.
    EXPECT_EQ(key.HashColumn(), 1);
    // The key describes its columns without belonging to a table, and it offers no key object of
    // its own.
    EXPECT_EQ(key.TableName(), nullptr);
    EXPECT_EQ(key.NewKeyObj(), nullptr);
    EXPECT_EQ(key.ColumnType(0), ZTColumnType::Int32);
    EXPECT_EQ(key.ColumnType(1), ZTColumnType::Text);
    EXPECT_EQ(key.ColumnFlags(0), ZTColumnFlags::Key);
    EXPECT_EQ(key.ColumnFlags(1), ZTColumnFlags::Key);
    EXPECT_EQ(std::string(key.ColumnName(1).GetText()), "wtrbezc");
    // The address is that of the member itself, so a write through it changes the key. An index
    // past the last column gives null.
    EXPECT_EQ(key.ColumnAddress(1), static_cast<void *>(&key.wtrbezc));
    EXPECT_EQ(key.ColumnAddress(2), nullptr);

    // NewInstance yields an empty key although this one holds "AB", whereas Clone copies the
    // contents. The caller owns both results.
    std::unique_ptr<ZTDataSet2> fresh(key.NewInstance());
    EXPECT_TRUE(static_cast<DunkaWtrKeyObj *>(fresh.get())->IsEmpty());
    std::unique_ptr<DunkaWtrKeyObj> copy(key.Clone());
    EXPECT_TRUE(copy->Equals(key));
    DunkaWtrKeyObj assigned;
    assigned = key;
    // Self-assignment must leave the text intact, which the comparison with the untouched source
    // shows.
    testsupport::AssignToItself(assigned);
    EXPECT_TRUE(assigned.Equals(key));
    assigned.Clear();
    EXPECT_TRUE(assigned.IsEmpty());
}

TEST(DunkaWtrGroup, KeepsTheVLKeyAndEachNumberOnceAlsoInItsCopies) {
    mvlKeyObj vl;
    vl.mvlvlid = 17;
    DunkaWtr group(nullptr, DunkaWtrKeyObj(ktyKeyObj(5), ZTWString(u"Summer")), vl);
    EXPECT_EQ(group.GetClassId(), 4571);
    EXPECT_EQ(group.GetVLKey(), 17);
    EXPECT_EQ(group.GetNumbers().GetCount(), 0);
    EXPECT_EQ(group.HashValue(), ZTWStringHash(ZTWString(u"Summer")));
    // Five calls leave three numbers, 12, 3 and 7. Adding a number already held answers 0 like any
    // other, so the return value does not reveal a duplicate.
    for (int32_t number : {12, 3, 12, 7, 3})
        ASSERT_EQ(group.AddNumber(number), 0);
    ASSERT_EQ(group.GetNumbers().GetCount(), 3);

    std::unique_ptr<ZTObject> clone(group.Clone());
    const auto &copy = *static_cast<const DunkaWtr *>(clone.get());
    EXPECT_TRUE(copy.GetKey().Equals(group.GetKey()));
    EXPECT_EQ(copy.GetVLKey(), 17);
    ASSERT_EQ(copy.GetNumbers().GetCount(), 3);
    // The copy must keep the numbers in the group's order, not just the same set.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(copy.GetNumbers().GetAt(i), group.GetNumbers().GetAt(i));
    EXPECT_EQ(group.QueryInterface(4571), &group);
}

} // namespace dunka_wtr_test
