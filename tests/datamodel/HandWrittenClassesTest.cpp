// The row and key classes that extend generated ones: the documents-list row and the node keys
// of the variant and logo trees.
#include "datamodel/ExtendedDokData.h"
#include "datamodel/LogoTreeLogoKey.h"
#include "datamodel/LogoTreeLvaKey.h"
#include "datamodel/VariantTreeKvtKey.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "platform/sys/Memory.h"
#include "tests/datamodel/RecordValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>

namespace hand_written_classes_test {

using Record = std::unique_ptr<ZTDataSet2>;

// The virtual equality, which looks at the class ids before the columns.
bool Equal(const ZTDataSet2 &a, const ZTDataSet2 &b) {
    // Without the cast the overload for ZTDataSet2 would be chosen, which compares columns only
    // and would call a tree key and its plain table key equal.
    return a.IsEqual(static_cast<const ZTObject &>(b));
}

int32_t Sign(int32_t v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// --- ExtendedDokData

void FillListValues(ExtendedDokData &row) {
    // Each value differs from the start value that ExpectStartValues demands, so a member that was
    // lost or reset in a copy is noticed.
    row.wobKey = 71;
    row.abpKey = 72;
    row.wobStatus = -3;
    // A failed ASSERT returns from this helper only: the members below stay unset and the calling
    // test carries on.
    ASSERT_EQ(row.statusDate.SetFromTm(124, 2, 5, 10, 30, 0), 0);
    ASSERT_EQ(row.finishDate.SetFromTm(124, 5, 30, 0, 0, 0), 0);
    // Every kind gets its own number, 10, 11 and so on, so that elements copied to the wrong place
    // are found.
    for (int32_t k = 0; k < ExtendedDokData::kCorrectionKinds; ++k)
        row.openCorrections[k] = 10 + k;
    row.variantGroup = u"Nord";
    row.upToDate = 1;
}

void ExpectListValues(const ExtendedDokData &row, const ExtendedDokData &expected) {
    // These members are not table columns, so neither IsEqual nor ClearedPattern sees them and
    // they have to be compared one by one.
    EXPECT_EQ(row.wobKey, expected.wobKey);
    EXPECT_EQ(row.abpKey, expected.abpKey);
    EXPECT_EQ(row.wobStatus, expected.wobStatus);
    EXPECT_EQ(row.statusDate.Compare(expected.statusDate), 0);
    EXPECT_EQ(row.finishDate.Compare(expected.finishDate), 0);
    for (int32_t k = 0; k < ExtendedDokData::kCorrectionKinds; ++k)
        EXPECT_EQ(row.openCorrections[k], expected.openCorrections[k]) << "kind " << k;
    EXPECT_TRUE(row.variantGroup == expected.variantGroup);
    EXPECT_EQ(row.upToDate, expected.upToDate);
}

void ExpectStartValues(const ExtendedDokData &row) {
    EXPECT_EQ(row.wobKey, 0);
    EXPECT_EQ(row.abpKey, 0);
    EXPECT_EQ(row.wobStatus, 0);
    EXPECT_TRUE(row.statusDate.IsNullDateTime());
    EXPECT_TRUE(row.finishDate.IsNullDateTime());
    for (int32_t k = 0; k < ExtendedDokData::kCorrectionKinds; ++k)
        EXPECT_EQ(row.openCorrections[k], 0) << "kind " << k;
    EXPECT_TRUE(row.variantGroup.IsEmpty());
    // Unlike the numbers above, this one starts at -1, which keeps a row that was never given a
    // value apart from one holding 0.
    EXPECT_EQ(row.upToDate, -1);
}

TEST(ExtendedDokDataTest, TakesTheRowsColumnsAndStartsTheListValues) {
    dokData row;
    dmtest::FillColumns(row, 3);
    ExtendedDokData extended(row);

    EXPECT_EQ(extended.GetClassId(), 9050);
    // The list values add no columns: the count is that of the table alone, so code that walks the
    // columns never reaches them.
    EXPECT_EQ(extended.ColumnCount(), 32);
    EXPECT_STREQ(extended.TableName(), "dok");
    EXPECT_TRUE(extended.IsEqual(static_cast<const ZTDataSet2 &>(row))) << "columns differ";
    EXPECT_FALSE(extended.IsEqual(static_cast<const ZTObject &>(row))) << "class ids must tell them apart";
    EXPECT_EQ(extended.HashValue(), row.dokkeyi);
    ExpectStartValues(extended);

    // Built from an extended row seen as a plain row, the list values start over.
    FillListValues(extended);
    // The cast selects the constructor that takes a plain row. Passing the extended row itself
    // would choose the copy constructor, which keeps the list values.
    ExtendedDokData again(static_cast<const dokData &>(extended));
    // The two rows are equal although one has its list values filled and the other has them at
    // their start, because equality covers the class id and the columns only.
    EXPECT_TRUE(again.IsEqual(static_cast<const ZTObject &>(extended)));
    ExpectStartValues(again);
}

TEST(ExtendedDokDataTest, CloneAndAssignmentKeepTheListValues) {
    dokData row;
    dmtest::FillColumns(row, 5);
    ExtendedDokData source(row);
    FillListValues(source);

    Record clone(source.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetClassId(), 9050);
    EXPECT_TRUE(clone->IsEqual(static_cast<const ZTObject &>(source)));
    // Clone returns the general record type, and the list values can be reached only through the
    // concrete class.
    auto *copy = dynamic_cast<ExtendedDokData *>(clone.get());
    ASSERT_NE(copy, nullptr);
    ExpectListValues(*copy, source);

    // The copy's texts are its own.
    copy->variantGroup = u"Sued";
    copy->dokbenc = u"changed";
    EXPECT_TRUE(source.variantGroup == ZTWString(u"Nord"));
    EXPECT_FALSE(source.dokbenc == copy->dokbenc);

    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    ExtendedDokData target{dokData()};
    // The assignment returns an error code, 0 for success, and not a reference to the target.
    EXPECT_EQ(target = source, 0);
    EXPECT_TRUE(target.IsEqual(static_cast<const ZTObject &>(source)));
    ExpectListValues(target, source);
    EXPECT_EQ(target = target, 0);
    ExpectListValues(target, source);

    // The guard lasts to the end of the test, so a check that needs memory has to stand above it.
    psys::ScopedAllocFailure noMemory;
    EXPECT_EQ(source.Clone(), nullptr);
}

TEST(ExtendedDokDataTest, ClearAndNewInstanceWorkOnTheColumnsOnly) {
    dokData row;
    dmtest::FillColumns(row, 7);
    ExtendedDokData extended(row);
    FillListValues(extended);
    // This copy keeps the list values as they were before Clear, for the comparison at the end.
    ExtendedDokData expected(extended);

    Record fresh(extended.NewInstance());
    ASSERT_NE(fresh, nullptr);
    // NewInstance gives a plain dokData and not the extended class, so a caller needing list
    // values cannot get its object this way.
    EXPECT_EQ(fresh->GetClassId(), dokData::kClassId);
    EXPECT_EQ(dynamic_cast<ExtendedDokData *>(fresh.get()), nullptr);
    EXPECT_EQ(dmtest::ClearedPattern(*fresh), std::string(32, 'c'));

    extended.Clear();
    EXPECT_EQ(dmtest::ClearedPattern(extended), std::string(32, 'c'));
    // Clear leaves the list values standing. Code that reuses a row must reset them itself.
    ExpectListValues(extended, expected);
}

// --- Tree node keys

// Node number and parent number of a tree key reached through the generic record interface.
template <class Key> int32_t &NodeOf(ZTDataSet2 &key) {
    // A cast to a reference throws std::bad_cast when the object is of another class, so an
    // accessor paired with the wrong class cannot go unnoticed. The reference returned is valid
    // only while the key lives.
    return dynamic_cast<Key &>(key).nodeNumber;
}
template <class Key> int32_t &ParentOf(ZTDataSet2 &key) {
    return dynamic_cast<Key &>(key).parentNumber;
}
template <class T> Record Make() {
    return Record(new T);
}

// One tree key class together with the plain table key it extends. The function pointers hide the
// concrete types, so one test body serves every kind; make, node and parent of an entry must
// belong to the same class, and makeBase to its base.
struct TreeKeyKind {
    const char *name;
    int32_t classId;
    int32_t baseClassId;
    const char *baseRegistryName;
    Record (*make)();
    Record (*makeBase)();
    int32_t &(*node)(ZTDataSet2 &);
    int32_t &(*parent)(ZTDataSet2 &);
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as TreeKeyKind. It makes failures show the name in place of the raw bytes of the
// struct.
void PrintTo(const TreeKeyKind &kind, std::ostream *out) {
    *out << kind.name;
}

const TreeKeyKind kTreeKeyKinds[] = {
    {"VariantTreeKvtKey", 9089, 3185, "kvtKeyObj", Make<VariantTreeKvtKey>, Make<kvtKeyObj>, NodeOf<VariantTreeKvtKey>,
     ParentOf<VariantTreeKvtKey>},
    {"LogoTreeLogoKey", 9046, 3197, "LgoKeyObj", Make<LogoTreeLogoKey>, Make<lgoKeyObj>, NodeOf<LogoTreeLogoKey>,
     ParentOf<LogoTreeLogoKey>},
    {"LogoTreeLvaKey", 9047, 3211, "LvaKeyObj", Make<LogoTreeLvaKey>, Make<lvaKeyObj>, NodeOf<LogoTreeLvaKey>,
     ParentOf<LogoTreeLvaKey>},
};

int32_t &KeyColumn(ZTDataSet2 &key, int32_t i) {
    // The cast is unchecked: the column must be a 32-bit integer and the index in range, since
    // ColumnAddress gives null past the last column.
    return *static_cast<int32_t *>(key.ColumnAddress(i));
}

// A tree key with its first key column key0 and, where the table has one, its second key1.
Record MakeNode(const TreeKeyKind &kind, int32_t node, int32_t parent, int32_t key0, int32_t key1 = 0) {
    Record key = kind.make();
    kind.node(*key) = node;
    kind.parent(*key) = parent;
    KeyColumn(*key, 0) = key0;
    // For a table with a single key column key1 is dropped, so a call with 900 and 31 stores only
    // the 900.
    if (key->ColumnCount() > 1)
        KeyColumn(*key, 1) = key1;
    return key;
}

class TreeKeyTest : public ::testing::TestWithParam<TreeKeyKind> {};

TEST_P(TreeKeyTest, StartsEmptyAndDescribesTheBaseTable) {
    const TreeKeyKind &kind = GetParam();
    Record key = kind.make();
    Record base = kind.makeBase();

    EXPECT_EQ(key->GetClassId(), kind.classId);
    EXPECT_EQ(kind.node(*key), 0);
    EXPECT_EQ(kind.parent(*key), 0);
    EXPECT_STREQ(key->TableName(), base->TableName());
    ASSERT_EQ(key->ColumnCount(), base->ColumnCount());
    for (int32_t i = 0; i < key->ColumnCount(); ++i) {
        EXPECT_EQ(key->ColumnName(i), base->ColumnName(i));
        EXPECT_EQ(KeyColumn(*key, i), 0);
    }
    // The node and parent numbers are not columns, so the first index after the table's own has no
    // address.
    EXPECT_EQ(key->ColumnAddress(key->ColumnCount()), nullptr);
    // HashColumn still names the first key column, although HashValue returns the node number.
    EXPECT_EQ(key->HashColumn(), 0);
    EXPECT_EQ(key->NewKeyObj(), nullptr);
}

TEST_P(TreeKeyTest, HashesByNodeNumberAndClearKeepsIt) {
    const TreeKeyKind &kind = GetParam();
    // All four numbers differ, so a hash of 42 can only be the node number.
    Record key = MakeNode(kind, 42, 8, 7, 3);
    EXPECT_EQ(key->HashValue(), 42);
    EXPECT_EQ(key->Hash(), 42);

    Record negative = MakeNode(kind, -5, 0, 7, 3);
    // The sign must survive the widening to 64 bits; without it -5 would come out as 4294967291.
    EXPECT_EQ(negative->Hash64(), -5);

    // Clear resets the table columns only. A cleared key keeps its node, its parent and therefore
    // its hash, and code that reuses one has to set both numbers anew.
    key->Clear();
    for (int32_t i = 0; i < key->ColumnCount(); ++i)
        EXPECT_EQ(KeyColumn(*key, i), 0) << "column " << i;
    EXPECT_EQ(kind.node(*key), 42);
    EXPECT_EQ(kind.parent(*key), 8);
    EXPECT_EQ(key->HashValue(), 42);
}

TEST_P(TreeKeyTest, CloneKeepsTheClassAndEveryValue) {
    const TreeKeyKind &kind = GetParam();
    Record key = MakeNode(kind, 12, 4, 900, 31);
    Record clone(key->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetClassId(), kind.classId);
    EXPECT_EQ(kind.node(*clone), 12);
    EXPECT_EQ(kind.parent(*clone), 4);
    for (int32_t i = 0; i < key->ColumnCount(); ++i)
        EXPECT_EQ(KeyColumn(*clone, i), KeyColumn(*key, i)) << "column " << i;
    // Compare also covers the node and parent numbers, which equality would ignore.
    EXPECT_EQ(clone->Compare(*key), 0);

    psys::ScopedAllocFailure noMemory;
    EXPECT_EQ(key->Clone(), nullptr);
}

TEST_P(TreeKeyTest, NewInstanceIsACleanPlainTableKey) {
    const TreeKeyKind &kind = GetParam();
    Record key = MakeNode(kind, 12, 4, 900, 31);
    Record fresh(key->NewInstance());
    ASSERT_NE(fresh, nullptr);
    // As with the documents-list row, the new object is of the generated base class and has no
    // node or parent number.
    EXPECT_EQ(fresh->GetClassId(), kind.baseClassId);
    for (int32_t i = 0; i < fresh->ColumnCount(); ++i)
        EXPECT_EQ(KeyColumn(*fresh, i), 0) << "column " << i;
}

TEST_P(TreeKeyTest, EqualitySeesOnlyTheKeyColumnsWhileOrderSeesTheNode) {
    const TreeKeyKind &kind = GetParam();
    // The two keys differ in the node number alone. They are equal, yet neither their order nor
    // their hash agrees, so equal tree keys must not be taken to have equal hashes.
    Record here = MakeNode(kind, 5, 1, 77, 2);
    Record there = MakeNode(kind, 9, 1, 77, 2);
    EXPECT_TRUE(Equal(*here, *there));
    EXPECT_NE(here->Compare(*there), 0);
    EXPECT_NE(here->HashValue(), there->HashValue());

    // The reverse case: the same node and parent, but 78 in place of 77 in the first key column,
    // makes the keys unequal.
    Record other = MakeNode(kind, 5, 1, 78, 2);
    EXPECT_FALSE(Equal(*here, *other));

    // Against the plain table key the class ids decide, the lower id first.
    Record base = kind.makeBase();
    // Copying every key column leaves the class as the reason for the two objects being unequal.
    for (int32_t i = 0; i < base->ColumnCount(); ++i)
        KeyColumn(*base, i) = KeyColumn(*here, i);
    EXPECT_FALSE(Equal(*here, *base));
    // The result is negative although the tree key has the greater id, for example 9089 against
    // 3185.
    EXPECT_LT(here->Compare(*base), 0);
}

// The values for both sides of one comparison, passed to MakeNode in this order, and the sign
// expected from it.
struct CompareCase {
    const char *what;
    int32_t node, parent, key0, key1;
    int32_t otherNode, otherParent, otherKey0, otherKey1;
    int32_t sign;        // of this->Compare(other)
    bool needsSecondKey; // only for keys of two columns
};

// The order is reversed: a positive result means the other key holds the greater value.
const CompareCase kCompareCases[] = {
    {"same place", 5, 1, 10, 2, 5, 1, 10, 2, 0, false},
    {"smaller node number", 5, 1, 10, 2, 7, 1, 10, 2, 1, false},
    {"greater node number", 7, 1, 10, 2, 5, 1, 10, 2, -1, false},
    {"node number before parent and key", 5, 9, 90, 2, 6, 1, 1, 2, 1, false},
    {"parent number next", 5, 1, 10, 2, 5, 2, 10, 2, 1, false},
    {"parent number before key", 5, 3, 1, 2, 5, 2, 90, 2, -1, false},
    {"key column last", 5, 1, 10, 2, 5, 1, 3, 2, -1, false},
    {"node numbers far apart", -2000000000, 1, 10, 2, 2000000000, 1, 10, 2, 1, false},
    {"parent numbers far apart", 5, 2000000000, 10, 2, 5, -2000000000, 10, 2, -1, false},
    {"keys at the ends of the range", 5, 1, INT32_MIN, 2, 5, 1, INT32_MAX, 2, 1, false},
    {"second key column", 5, 1, 10, 4, 5, 1, 10, 2, -1, true},
    {"second key far apart", 5, 1, 10, INT32_MAX, 5, 1, 10, -5, -1, true},
};

// Subtracting the values would give wrong signs at the far ends: 2000000000 minus -2000000000 is
// 4000000000, which wraps to -294967296 in 32 bits, where the case expects a positive result.
TEST_P(TreeKeyTest, ComparesInReversedOrderWithoutOverflow) {
    const TreeKeyKind &kind = GetParam();
    for (const CompareCase &c : kCompareCases) {
        Record mine = MakeNode(kind, c.node, c.parent, c.key0, c.key1);
        // On a table with one key column the second key is never stored, so 10/4 and 10/2 would
        // compare as the same place. The other cases use 2 on both sides and hold for either kind
        // of table.
        if (c.needsSecondKey && mine->ColumnCount() < 2)
            continue;
        Record theirs = MakeNode(kind, c.otherNode, c.otherParent, c.otherKey0, c.otherKey1);
        EXPECT_EQ(Sign(mine->Compare(*theirs)), c.sign) << c.what;
        // Swapping the sides must turn the sign round, which a sort relies on; for equal places 0
        // stays 0.
        EXPECT_EQ(Sign(theirs->Compare(*mine)), -c.sign) << c.what << " (swapped)";
    }
}

// Each TEST_P above runs once for every entry of kTreeKeyKinds, so a new tree key class needs only
// a new entry there.
INSTANTIATE_TEST_SUITE_P(HandWritten, TreeKeyTest, ::testing::ValuesIn(kTreeKeyKinds),
                         [](const ::testing::TestParamInfo<TreeKeyKind> &info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique, which limits what an entry may use as its
                             // name.
                             return std::string(info.param.name);
                         });

TEST(HandWrittenClassesTest, RegistryDoesNotCreateThemByName) {
    // The Record around each lookup deletes the object should the registry create one after all.
    VeskNGDataSet2Factory registry;
    for (const char *name : {"ExtendedDokData", "VariantTreeKvtKey", "LogoTreeLogoKey", "LogoTreeLvaKey"})
        EXPECT_EQ(Record(registry.CreateByName(ZTString(name))), nullptr) << name;

    // Their generated bases stay registered under their own names.
    Record row(registry.CreateByName(ZTString("DokData")));
    ASSERT_NE(row, nullptr);
    // The id shows that the registry returns the generated row itself and not the extended class
    // with id 9050.
    EXPECT_EQ(row->GetClassId(), dokData::kClassId);
    for (const TreeKeyKind &kind : kTreeKeyKinds) {
        Record base(registry.CreateByName(ZTString(kind.baseRegistryName)));
        ASSERT_NE(base, nullptr) << kind.baseRegistryName;
        EXPECT_EQ(base->GetClassId(), kind.baseClassId);
    }
}

} // namespace hand_written_classes_test
