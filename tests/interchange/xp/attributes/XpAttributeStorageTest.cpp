// The attribute set of the model's owners: its stored bytes, damaged records, the typed setters
// and getters, equality by position and the merge by id ranges and flags.
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "interchange/xp/attributes/XpAttributeHidden.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeMakers.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xp_attribute_storage_test {

using testsupport::ScopedSlot;
using testsupport::U;
using testsupport::W;
using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

// Fills attribute sets through setters or from stored bytes and checks the values, the ids and the
// bytes written again. List order matters throughout: it decides the stored bytes, equality and
// comparison, and where a merge puts what it takes. Ids reduces a set to its ids in that order, so
// one vector comparison shows missing, repeated and misplaced attributes. Reading replaces what a
// set held, and a damaged record leaves it empty.
std::vector<int32_t> Ids(const XpAttributeStorage &storage) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < storage.GetList().GetCount(); ++i)
        ids.push_back(storage.GetList().GetAttribute(i)->GetId());
    return ids;
}

TEST(XpAttributeStorageTest, WritesKindAndNestedValuesPerAttributeInListOrder) {
    struct Case {
        const char *what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*fill)(XpAttributeStorage &);
        const char *bytes;
    };
    // In the third case id 4 is set before id 2, and the bytes keep that order: attributes are not
    // sorted by id. In the last case the zero is not stored, and reading must still give an equal
    // set.
    const Case cases[] = {
        {"empty", [](XpAttributeStorage &) {}, "6F FF"},
        {"long", [](XpAttributeStorage &s) { (void)s.SetLong(1, 7); },
         "30 64 00 00 00 04 60 65 30 01 00 00 00 01 30 03 00 00 00 07 6F FF 6F FF"},
        {"char then short",
         [](XpAttributeStorage &s) {
             (void)s.SetChar(4, 1);
             (void)s.SetShort(2, -2);
         },
         "30 64 00 00 00 02 60 65 30 01 00 00 00 04 10 03 01 6F FF "
         "30 64 00 00 00 03 60 65 30 01 00 00 00 02 20 03 FF FE 6F FF 6F FF"},
        {"zero value: the id alone", [](XpAttributeStorage &s) { (void)s.SetLong(9, 0); },
         "30 64 00 00 00 04 60 65 30 01 00 00 00 09 6F FF 6F FF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XpAttributeStorage storage;
        c.fill(storage);
        EXPECT_EQ(c.bytes, Hex(storage));
        XpAttributeStorage back;
        ASSERT_EQ(0, ReadHex(back, c.bytes));
        EXPECT_TRUE(back.IsEqual(storage));
        EXPECT_EQ(c.bytes, Hex(back));
    }
}

TEST(XpAttributeStorageTest, UnknownKindIsADamagedRecordAndClearsTheStorage) {
    XpAttributeStorage storage;
    (void)storage.SetLong(3, 3);
    // A long attribute, then kind 99, which no library makes.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(storage, "30 64 00 00 00 04 60 65 30 01 00 00 00 01 6F FF "
                                                    "30 64 00 00 00 63 60 65 30 01 00 00 00 05 6F FF 6F FF"));
    // Both the id 3 held before and the long read ahead of the bad kind are gone; no partial
    // result stays.
    EXPECT_TRUE(storage.IsEmpty());
    // A kind whose maker no library has put in place is not known either.
    ScopedSlot empty(XpAttributeHiddenMakerSlot);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(storage, "30 64 00 00 00 0E 60 65 30 01 00 00 00 41 6F FF 6F FF"));
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(XpAttributeStorageTest, ReadsKindsThatALibraryMakesAndSkipsUnknownTags) {
    // With the maker in its slot, the kind refused in the test above can be read.
    ScopedSlot hidden(XpAttributeHiddenMakerSlot, MakeXpAttributeHidden);
    XpAttributeStorage storage;
    // Tag 7 (a long) is no member of the storage; the hidden run reads as kind 14 with id 0x41.
    ASSERT_EQ(0, ReadHex(storage, "30 07 00 00 00 05 30 64 00 00 00 0E 60 65 30 01 00 00 00 41 6F FF 6F FF"));
    // A count of one shows that the unknown tag was passed over without adding anything.
    ASSERT_EQ(1, storage.GetList().GetCount());
    EXPECT_EQ(IxAttributeType::XpHidden, storage.GetList().GetAttribute(0)->GetType());
    EXPECT_EQ(0x41, storage.GetList().GetAttribute(0)->GetId());
    // A nested structure with no kind before it is passed over.
    ASSERT_EQ(0, ReadHex(storage, "60 65 30 01 00 00 00 01 6F FF 6F FF"));
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(XpAttributeStorageTest, ADamagedAttributeClearsTheStorage) {
    XpAttributeStorage storage;
    // The long attribute's value comes as a text: the wrong type for its tag.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(storage, "30 64 00 00 00 04 60 65 30 01 00 00 00 01 "
                                                    "50 03 00 01 41 6F FF 6F FF"));
    // Damage inside one attribute is not confined to it: the whole set is emptied.
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(XpAttributeStorageTest, ARepeatedIdIsKeptAsReadAndRemoveDeletesEveryOne) {
    XpAttributeStorage storage;
    // Two longs share the id 7, with the values 1 and 2. Reading neither merges nor drops the
    // second.
    ASSERT_EQ(0, ReadHex(storage, "30 64 00 00 00 04 60 65 30 01 00 00 00 07 30 03 00 00 00 01 6F FF "
                                  "30 64 00 00 00 04 60 65 30 01 00 00 00 07 30 03 00 00 00 02 6F FF 6F FF"));
    EXPECT_EQ((std::vector<int32_t>{7, 7}), Ids(storage));
    int32_t value = 0;
    (void)storage.GetLong(7, value);
    // Getters and Find stop at the first match, so the value is 1.
    EXPECT_EQ(1, value);
    EXPECT_EQ(storage.GetList().GetAttribute(0), storage.Find(7));
    storage.Remove(7);
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(XpAttributeStorageTest, SettersKeepOneAttributePerIdAndLeaveAnotherKindAlone) {
    XpAttributeStorage storage;
    EXPECT_EQ(0, storage.SetChar(12, 1));
    // Id 12 already holds a char. The call returns 0 and changes nothing, so success does not
    // prove that the value was stored.
    EXPECT_EQ(0, storage.SetDouble(12, 2.5));
    EXPECT_EQ(0, storage.SetChar(12, 3));
    EXPECT_EQ((std::vector<int32_t>{12}), Ids(storage));
    uint8_t flag = 0;
    // Starting at 9.0 shows that the getter writes 0.0 when the attribute is of another kind, and
    // does not leave the variable alone.
    double number = 9.0;
    (void)storage.GetChar(12, flag);
    (void)storage.GetDouble(12, number);
    EXPECT_EQ(3, flag);
    EXPECT_EQ(0.0, number);

    (void)storage.SetIdName(18, 4, W(u"Cyan"));
    (void)storage.SetPoint(50, 1.5, -2.0);
    int32_t id = 0;
    ZTWString name;
    (void)storage.GetIdName(18, id, name);
    EXPECT_EQ(4, id);
    EXPECT_EQ(u"Cyan", U(name));
    (void)storage.GetName(12, name);
    // The name still held Cyan from the call before; asking a char attribute for a name empties
    // it.
    EXPECT_EQ(u"", U(name));
    int16_t small = 7;
    (void)storage.GetShort(99, small);
    EXPECT_EQ(0, small);
    // The id wins over the requested kind: the existing point is returned and no long is added.
    // Callers have to check the type before they cast.
    EXPECT_EQ(IxAttributeType::Point, storage.FindOrCreate(IxAttributeType::Long, 50)->GetType());
    EXPECT_EQ((std::vector<int32_t>{12, 18, 50}), Ids(storage));
}

TEST(XpAttributeStorageTest, EqualityAndOrderGoByPosition) {
    XpAttributeStorage ab;
    (void)ab.SetLong(1, 5);
    (void)ab.SetLong(2, 6);
    XpAttributeStorage ba;
    (void)ba.SetLong(2, 6);
    (void)ba.SetLong(1, 5);
    // Both sets hold the same ids and values and differ only in order.
    EXPECT_TRUE(ab.IsNotEqual(ba));
    // The first position differs by id: 1 against 2.
    EXPECT_LT(ab.Compare(ba), 0);
    EXPECT_GT(ba.Compare(ab), 0);

    XpAttributeStorage copy(ab);
    EXPECT_TRUE(copy.IsEqual(ab));
    (void)copy.SetLong(2, 7);
    // Position two now has 7 against 6.
    EXPECT_GT(copy.Compare(ab), 0);
    (void)copy.SetLong(3, 0);
    EXPECT_EQ(1, copy.Compare(ab));
    copy.Assign(copy);
    // Assigning to itself keeps all three attributes.
    EXPECT_EQ(3, copy.GetList().GetCount());
    copy.Assign(ba);
    EXPECT_TRUE(copy.IsEqual(ba));
}

TEST(XpAttributeStorageTest, MergeTakesIdsByRangeAndFlagsAndReplacesSameIds) {
    const std::vector<int32_t> sourceIds{5, 1500, 1999, 2000, 2001, 2999, 3000, 3001, 4014, 4015, 5000, -3, 0};
    XpAttributeStorage source;
    // Each value is its id plus one, which lets the value of 4015 tell a merged attribute from the
    // old one.
    for (int32_t id : sourceIds)
        (void)source.SetLong(id, id + 1);
    // The list ends at its 0, so that entry excludes nothing, and the source's id 0 is still taken
    // in the last case.
    const int32_t excluded[] = {5, 2999, 5000, 0};
    struct Case {
        int32_t flags;
        const int32_t *excluded;
        std::vector<int32_t> taken;
    };
    // Ids 2000, 3000, 4015, 5000, -3 and 0 are taken whatever the flags. Flag 2 adds 2001 and
    // 2999; flag 4 adds 5, 1500, 1999, 3001 and 4014. Excluded ids stay out even with both flags
    // set.
    const Case cases[] = {
        {0, nullptr, {2000, 3000, 4015, 5000, -3, 0}},
        {2, nullptr, {2000, 2001, 2999, 3000, 4015, 5000, -3, 0}},
        {4, nullptr, {5, 1500, 1999, 2000, 3000, 3001, 4014, 4015, 5000, -3, 0}},
        {6, nullptr, sourceIds},
        {6, excluded, {1500, 1999, 2000, 2001, 3000, 3001, 4014, 4015, -3, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        XpAttributeStorage target;
        (void)target.SetLong(4015, 99);
        (void)target.SetChar(77, 1);
        ASSERT_EQ(0, target.MergeFrom(source, c.excluded, c.flags));
        // What the target held stays in front unless a taken id replaced it.
        std::vector<int32_t> expected{77};
        // The target's own 4015 stood before 77, but it is replaced and moves to its place among
        // the taken ids, which leaves 77 in front.
        expected.insert(expected.end(), c.taken.begin(), c.taken.end());
        EXPECT_EQ(expected, Ids(target));
        int32_t value = 0;
        (void)target.GetLong(4015, value);
        // 4016 is the source's value; the target's 99 is gone.
        EXPECT_EQ(4016, value);
    }
}

} // namespace xp_attribute_storage_test
