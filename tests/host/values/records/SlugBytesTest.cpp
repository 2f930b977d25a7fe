/*
 * Checks the stored form of the slug records byte by byte: what a kind writes, what it reads back
 * and which bytes it turns down. The table built by Cases drives the first two tests, and MakeCase
 * wraps each typed value in closures so that different record classes can share one loop. In the
 * hex strings a record starts with a four-byte type number, high byte first, and its members
 * follow by position, so their order and width are the format. The other tests cover what a plain
 * round trip would miss: versions, lists, defaults, equality, and the buffer of stored bytes a
 * record holds besides its members. Where a write has to come from the members alone, ClearBuffer
 * goes between the read and the write.
 */
#include "RecordTestSupport.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/stream/ZTBufPtrArr2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/ColorSepSlug.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/KorSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/OfflineComponentSlug.h"
#include "host/values/records/OfflineSlug.h"
#include "host/values/records/OverlaySlug.h"
#include "host/values/records/PlhFormatSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "host/values/records/TableMatrixMaker.h"
#include "host/values/records/TableSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/TranslateComponent.h"
#include "host/values/records/VgbSlug.h"
#include "ix/storage/IxStorageType.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace slug_bytes_test {

using namespace recordtest;

// A record, the bytes it stores, and whether those bytes read back into an equal record that
// stores them again unchanged.
struct Case {
    std::string name;
    std::function<std::string()> write;
    // Gives the hex written after a read, or "error " and the return code when the read fails, so
    // one string comparison covers both outcomes.
    std::function<std::string(const std::string &)> readAndWriteAgain;
    std::function<bool(const std::string &)> readsEqual;
    // Two digits per byte with single spaces between them. The cut-short test relies on this
    // spacing when it removes one byte as three characters.
    std::string hex;
};

// Erases the record type: the closures hold their own copies of the value, so a case stays usable
// after the temporary passed in here is gone. The hex is expected text only and is never derived
// from the value.
template <class T> Case MakeCase(const std::string &name, const T &value, const std::string &hex) {
    Case c;
    c.name = name;
    c.hex = hex;
    c.write = [record = T(value)]() mutable { return StoredHex(record); };
    // A fresh record of the same storage type as the value (an InstSlug keeps 27 or 31).
    auto fresh = [value]() {
        // Copy construction takes over the storage type, while assignment copies only the members.
        // Doing both leaves a default record that still has the value's type; a plain T() would
        // lose the type given to InstSlug's constructor.
        T record(value);
        record = T();
        return record;
    };
    c.readAndWriteAgain = [fresh](const std::string &bytes) {
        T record = fresh();
        const int32_t rc = ReadStored(record, bytes);
        if (rc != 0)
            return "error " + std::to_string(rc);
        // Drops the bytes kept from the read, so that the hex returned below has to be built from
        // the members.
        record.ClearBuffer();
        return StoredHex(record);
    };
    c.readsEqual = [fresh, value](const std::string &bytes) {
        T record = fresh();
        if (ReadStored(record, bytes) != 0)
            return false;
        // For a type that has no usable operator== the check falls back to true, which then means
        // only that the read succeeded. Such a type relies on the rewritten hex to show that its
        // members arrived.
        if constexpr (requires { record == value; })
            return record == value;
        else
            return true;
    };
    return c;
}

// Uses EXPECT and not ASSERT because an ASSERT returns without a value, which a function returning
// a ZTKeyArr can't do. A failed Add marks the test as failed, and the list is still returned.
ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t k : keys)
        EXPECT_EQ(out.Add(k), 0);
    return out;
}

// Fills a few members with values that are easy to find in the hex. The highlight appears as 00 01
// 00 ff 00 00 00 80, the password as a count of 2 and two 16-bit characters, and the job type as
// 00 07.
OfflineSlug SampleOffline() {
    OfflineSlug slug;
    slug.mayEditText = 1;
    slug.SetPlaceholderHighlight(1, 255, 0, 128);
    slug.offpassword = W("pw");
    slug.jobType = 7;
    // The key needs more than 32 bits: 0x100000005 is stored as 00 00 00 01 00 00 00 05. Cut to
    // its low half it would read back as 5, so the case shows that the full width is kept.
    EXPECT_EQ(slug.componentKeys.Add(0x100000005LL), 0);
    return slug;
}

// One entry with one name and text pair is enough to show both nested counts: 00 00 00 01 for the
// entries, and another 00 00 00 01 ahead of the pair's two texts.
OfflineComponentSlug SampleOfflineComponents() {
    OfflineComponentSlug slug;
    TranslateComponent entry(1, 2, 3, 4, W("n"), W("t"));
    EXPECT_EQ(entry.AddPair(W("f"), W("x")), 0);
    EXPECT_EQ(slug.Add(entry), 0);
    return slug;
}

// Expected bytes are written out by hand so that a change in member order or width shows up as a
// difference. DokSlug(1, 2, 3, 4, 5), for example, gives the type 0x14, four 32-bit numbers and
// then 5 in 16 bits as 00 05. Texts carry a 32-bit character count and 16-bit characters, but the
// briefing's size is a 16-bit length with one byte per character.
std::vector<Case> Cases() {
    // Two keys make the count differ from either key: the section record ends in 00 00 00 02, then
    // 00 00 00 0a and 00 00 00 0b.
    const ZTKeyArr sectionKeys = Keys({10, 11});
    // The three plain TableSlug cases show that its length depends on its contents. With selection
    // key 44 the record stops after the fifth member. With selection key -1 a further number
    // follows, which is -1 by default and ends the record there, or 7 followed by the text "ab".
    return {
        MakeCase("DokSlug", DokSlug(1, 2, 3, 4, 5),
                 "00 00 00 14 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 05"),
        MakeCase("KomSlug", KomSlug(7, 8, 9, 10, 2, 3),
                 "00 00 00 15 00 00 00 07 00 00 00 08 00 00 00 09 00 00 00 0a 00 02 00 03"),
        MakeCase("VgbSlug", VgbSlug(0x01020304, -1, 2), "00 00 00 16 01 02 03 04 ff ff 00 02"),
        MakeCase("KypSlug", KypSlug(5, 6), "00 00 00 18 00 00 00 05 00 06"),
        MakeCase("LvaSlug", LvaSlug(1, 2, 3), "00 00 00 19 00 00 00 01 00 00 00 02 00 03"),
        MakeCase("KorSlug", KorSlug(2, 3, 4, 5), "00 00 00 1a 00 01 00 02 00 00 00 03 00 00 00 04 00 05"),
        MakeCase("InstSlug of a layout", InstSlug(9), "00 00 00 1b 00 00 00 09"),
        MakeCase("InstSlug of an element layout", InstSlug(IxStorageType::RafInstSlug, 9), "00 00 00 1f 00 00 00 09"),
        MakeCase("RkpSlug", RkpSlug(1, 2, 3, 4), "00 00 00 1c 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04"),
        MakeCase("RafSlug", RafSlug(7, 1), "00 00 00 1d 00 00 00 07 00 01"),
        MakeCase("ImageKeySlug", ImageKeySlug(-2), "00 00 00 1e ff ff ff fe"),
        MakeCase("PlhFormatSlug", PlhFormatSlug(3), "00 00 00 20 00 03"),
        MakeCase("TableSlug without a table", TableSlug(),
                 "00 00 00 22 00 00 00 00 ff ff ff ff 00 00 00 00 00 00 00 00 00 00 00 00 ff ff ff ff"),
        MakeCase("TableSlug with a selection text", TableSlug(3, -1, 5, 6, 1, 7, W("ab")),
                 "00 00 00 22 00 00 00 03 ff ff ff ff 00 00 00 05 00 00 00 06 00 00 00 01 00 00 00 07"
                 " 00 00 00 02 00 61 00 62"),
        MakeCase("TableSlug with a selection key", TableSlug(3, 44, 5, 6, 0),
                 "00 00 00 22 00 00 00 03 00 00 00 2c 00 00 00 05 00 00 00 06 00 00 00 00"),
        MakeCase("TempDocSlug", TempDocSlug(1, 2, 3, 4), "00 00 00 23 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04"),
        // The size is the normalised "%f" text of the double: "12.5".
        MakeCase("BriefingSlug", BriefingSlug(1, W("A"), 12.5, W("B"), 2, 1, W("C")),
                 "00 00 00 24 00 00 00 01 00 00 00 01 00 41 00 04 31 32 2e 35 00 00 00 01 00 42 00 02 00 01"
                 " 00 00 00 01 00 43"),
        MakeCase("RfpSlug", RfpSlug(5, 2), "00 00 00 25 00 00 00 05 00 02"),
        MakeCase("ColorSepSlug", ColorSepSlug(1, 2), "00 00 00 26 00 00 00 01 00 00 00 02"),
        MakeCase("OverlaySlug", OverlaySlug(1, 2, 3, 4), "00 00 00 28 00 00 00 01 00 00 00 02 00 00 00 03 00 04"),
        MakeCase("SectionSlug", SectionSlug(0, 1, 2, 3, &sectionKeys),
                 "00 00 00 29 00 00 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 02 00 00 00 0a 00 00 00 0b"),
        MakeCase("SectionInstSlug", SectionInstSlug(1, 2), "00 00 00 2a 00 00 00 01 00 00 00 02"),
        MakeCase("OfflineSlug", SampleOffline(),
                 "00 00 00 27 00 03 00 01 00 00 00 00 00 00 00 01 00 ff 00 00 00 80 00 00 00 00 00 00 00 00"
                 " 00 00 00 00 00 00 00 00 00 00 00 02 00 70 00 77 00 07 00 00 00 01 00 00 00 01 00 00 00 05"),
        MakeCase("OfflineComponentSlug", SampleOfflineComponents(),
                 "00 00 00 2b 00 00 00 00 00 01 00 00 00 01 00 00 00 02 00 03 00 00 00 04 00 00 00 01 00 6e"
                 " 00 00 00 01 00 74 00 00 00 01 00 00 00 01 00 66 00 00 00 01 00 78"),
    };
}

TEST(SlugBytes, EveryKindStoresItsMembersInStreamOrderAndReadsThemBack) {
    for (const Case &c : Cases()) {
        EXPECT_EQ(c.write(), c.hex) << c.name;
        // Starts from the expected hex and not from the bytes just written, so a wrong writer
        // can't hide a reader that is wrong in the same way.
        EXPECT_EQ(c.readAndWriteAgain(c.hex), c.hex) << c.name;
        EXPECT_TRUE(c.readsEqual(c.hex)) << c.name;
    }
}

TEST(SlugBytes, ARecordCutShortFailsAsMalformed) {
    for (const Case &c : Cases()) {
        // Three characters are a space and two digits, so exactly one byte goes. DokSlug then ends
        // in 00 instead of 00 05, and its last 16-bit member is half there.
        const std::string cut = c.hex.substr(0, c.hex.size() - 3);
        EXPECT_EQ(c.readAndWriteAgain(cut), "error " + std::to_string(ZTErr::SQL_BLSTRUCT)) << c.name;
    }
}

// Ties the class constants to the enumeration that stored records are identified by. InstSlug is
// the one class here that serves two numbers: its constant is LaoInstSlug, and RafInstSlug has to
// be passed to the constructor.
TEST(SlugBytes, TypeNumbersAreTheFrameworksTable) {
    EXPECT_EQ(DokSlug::kStorageType, IxStorageType::DokSlug);
    EXPECT_EQ(KomSlug::kStorageType, IxStorageType::KomSlug);
    EXPECT_EQ(VgbSlug::kStorageType, IxStorageType::VgbSlug);
    EXPECT_EQ(KypSlug::kStorageType, IxStorageType::KypSlug);
    EXPECT_EQ(LvaSlug::kStorageType, IxStorageType::LvaSlug);
    EXPECT_EQ(KorSlug::kStorageType, IxStorageType::KorSlug);
    EXPECT_EQ(InstSlug::kStorageType, IxStorageType::LaoInstSlug);
    EXPECT_EQ(RkpSlug::kStorageType, IxStorageType::RkpSlug);
    EXPECT_EQ(RafSlug::kStorageType, IxStorageType::RafSlug);
    EXPECT_EQ(ImageKeySlug::kStorageType, IxStorageType::ImageKeySlug);
    EXPECT_EQ(PlhFormatSlug::kStorageType, IxStorageType::PlhFormatSlug);
    EXPECT_EQ(TableSlug::kStorageType, IxStorageType::TableSlug);
    EXPECT_EQ(TempDocSlug::kStorageType, IxStorageType::TempDocSlug);
    EXPECT_EQ(BriefingSlug::kStorageType, IxStorageType::BriefingSlug);
    EXPECT_EQ(RfpSlug::kStorageType, IxStorageType::RfpSlug);
    EXPECT_EQ(ColorSepSlug::kStorageType, IxStorageType::ColorSepSlug);
    EXPECT_EQ(OfflineSlug::kStorageType, IxStorageType::OfflineSlug);
    EXPECT_EQ(OverlaySlug::kStorageType, IxStorageType::OverlaySlug);
    EXPECT_EQ(SectionSlug::kStorageType, IxStorageType::SectionSlug);
    EXPECT_EQ(SectionInstSlug::kStorageType, IxStorageType::SectionInstSlug);
    EXPECT_EQ(OfflineComponentSlug::kStorageType, IxStorageType::OfflineComponentSlug);
}

TEST(SlugBytes, ARecordOfAnotherKindIsRefusedAndLeavesTheMembers) {
    DokSlug dok(1, 2, 3, 4, 5);
    const DokSlug before(dok);
    // The bytes are a complete KomSlug record, type 0x15, offered to a DokSlug, whose type is
    // 0x14. The refusal must come from the type number before a member is filled, or the
    // comparison with the earlier copy would fail.
    EXPECT_EQ(ReadStored(dok, "00 00 00 15 00 00 00 07 00 00 00 08 00 00 00 09 00 00 00 0a 00 02 00 03"),
              ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(dok, before);
}

TEST(SlugBytes, AMemberLeftOutKeepsTheValueItHad) {
    // Reading fills the existing object: what the record does not hold stays.
    BriefingSlug briefing(1, W("A"), 1.0, W("B"), 0, 0, W("kept"));
    // The record has version 0, an empty font, the size as the single character 0x30 ("0"),
    // another empty text and two 16-bit zeros. It ends there without a colour, so "kept" survives
    // while the font "A" is overwritten with an empty text.
    ASSERT_EQ(ReadStored(briefing, "00 00 00 24 00 00 00 00 00 00 00 00 00 01 30 00 00 00 00 00 00 00 00"), 0);
    EXPECT_EQ(briefing.version, 0);
    EXPECT_EQ(U8(briefing.font), "");
    EXPECT_EQ(briefing.size, 0.0);
    EXPECT_EQ(U8(briefing.color), "kept");
}

// Complements the test above with a fresh object: the colour stays empty, and writing from the
// members at version 0 must not add an empty colour, which would lengthen the record by a
// four-byte count.
TEST(SlugBytes, AVersionZeroBriefingHasNoColourAndWritesNone) {
    BriefingSlug briefing;
    ASSERT_EQ(ReadStored(briefing, "00 00 00 24 00 00 00 00 00 00 00 00 00 01 30 00 00 00 00 00 00 00 00"), 0);
    EXPECT_TRUE(briefing.color.IsEmpty());
    briefing.ClearBuffer();
    EXPECT_EQ(StoredHex(briefing), "00 00 00 24 00 00 00 00 00 00 00 00 00 01 30 00 00 00 00 00 00 00 00");
}

TEST(SlugBytes, ACorrectionOfAnotherVersionKeepsItsStoredBytes) {
    // A later version's members are unknown here: nothing past the version is read, and
    // writing the record back leaves its bytes as they were.
    const std::string stored = "00 00 00 1a 00 02 de ad be ef 01 02";
    // The members start at 5 to 8 so that a reader going past the version would be noticed:
    // kortype would no longer be 5.
    KorSlug kor(5, 6, 7, 8);
    ASSERT_EQ(ReadStored(kor, stored), 0);
    EXPECT_EQ(kor.korversion, 2);
    EXPECT_EQ(kor.kortype, 5);
    EXPECT_EQ(StoredHex(kor), stored);
    // Version 1 is written whole again.
    kor.korversion = 1;
    EXPECT_EQ(StoredHex(kor), "00 00 00 1a 00 01 00 05 00 00 00 06 00 00 00 07 00 08");
}

TEST(SlugBytes, OnlyTheCorrectionMarkTakesTheStoredBytesOnAssignment) {
    // Both read a later version, whose bytes only the record itself can keep.
    KorSlug kor;
    ASSERT_EQ(ReadStored(kor, "00 00 00 1a 00 02 de ad"), 0);
    KorSlug korCopy;
    // The copy now has version 2 but no stored bytes to go with it, and its members aren't written
    // for that version. What comes out is the bare type number, 00 00 00 1a.
    korCopy = kor;
    EXPECT_EQ(korCopy.korversion, 2);
    EXPECT_TRUE(korCopy.GetBuffer().IsEmpty()) << "the slug copies its members only";
    EXPECT_EQ(StoredHex(korCopy), "00 00 00 1a");

    CorrectionMark mark;
    ASSERT_EQ(ReadStored(mark, "00 00 00 03 00 02 de ad"), 0);
    CorrectionMark markCopy;
    // Here assignment brings the stored record along, so the copy can still write the de ad that
    // no member holds. Code that moves marks of a later version around by assignment depends on
    // this.
    markCopy = mark;
    EXPECT_EQ(markCopy.korversion, 2);
    EXPECT_EQ(StoredHex(markCopy), "00 00 00 03 00 02 de ad") << "the mark copies the stored record too";
    EXPECT_EQ(markCopy, mark);
    EXPECT_NE(markCopy, CorrectionMark());
}

// Later versions only add to the end: version 1 adds the job type, version 2 a list of 32-bit
// keys, and version 3 widens those keys to 64 bits. Members missing from an older record are
// expected at their defaults.
TEST(SlugBytes, OfflineSlugReadsEveryVersionAndWritesTheCurrentOne) {
    // The %s marks where the version goes and is filled by string replacement, not by printf. The
    // rest is common to the four versions and ends with the password "x".
    const std::string head = "00 00 00 27 %s 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                             " 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 78";
    auto record = [&](const char *version, const std::string &tail) {
        std::string out = head;
        out.replace(out.find("%s"), 2, version);
        return tail.empty() ? out : out + " " + tail;
    };
    struct VersionCase {
        const char *name;
        std::string stored;
        int16_t jobType;
        std::vector<int64_t> keys;
    };
    // In the version 2 row, ff ff ff fe must become 4294967294 and not -2: narrow keys are widened
    // without a sign. The version 3 row holds eight bytes per key, so 00 00 00 01 00 00 00 05 is a
    // single key.
    const VersionCase cases[] = {
        {"version 0: no job type, no keys", record("00 00", ""), 0, {}},
        {"version 1: the job type", record("00 01", "00 04"), 4, {}},
        {"version 2: 32-bit keys", record("00 02", "00 04 00 00 00 02 00 00 00 05 ff ff ff fe"), 4, {5, 0xfffffffeLL}},
        {"version 3: 64-bit keys", record("00 03", "00 04 00 00 00 01 00 00 00 01 00 00 00 05"), 4, {0x100000005LL}},
    };
    for (const VersionCase &c : cases) {
        OfflineSlug slug;
        ASSERT_EQ(ReadStored(slug, c.stored), 0) << c.name;
        EXPECT_EQ(slug.mayEditText, 1) << c.name;
        EXPECT_EQ(U8(slug.offpassword), "x") << c.name;
        EXPECT_EQ(slug.jobType, c.jobType) << c.name;
        // Stops the test on a wrong count, so that the loop below doesn't ask for keys past the
        // end of the list.
        ASSERT_EQ(slug.componentKeys.GetCount(), static_cast<int32_t>(c.keys.size())) << c.name;
        for (size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(slug.componentKeys.GetAt(static_cast<int32_t>(i)), c.keys[i]) << c.name;
    }
    // A version-2 record is written again in the current layout.
    OfflineSlug slug;
    ASSERT_EQ(ReadStored(slug, record("00 02", "00 04 00 00 00 02 00 00 00 05 00 00 00 06")), 0);
    // Without this the version 2 bytes from the read would still be in the record, and the write
    // could not be credited to the members. The result has version 3, and key 5 has grown from
    // four bytes to eight.
    slug.ClearBuffer();
    EXPECT_EQ(StoredHex(slug), record("00 03", "00 04 00 00 00 02 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 06"));
    EXPECT_EQ(slug.offversion, OfflineSlug::kCurrentVersion);
}

// The first argument works as a switch: 5 is stored as 1, and 0 resets the colour parts as well,
// so 1, 2, 3 do not linger. Unset highlights therefore compare equal whatever colour was passed
// with them.
TEST(SlugBytes, OfflineHighlightSettersClearAnUnsetColour) {
    OfflineSlug slug;
    slug.SetTableHighlight(5, 1, 2, 3);
    EXPECT_EQ(slug.tableHighlight, (OfflineSlug::Highlight{1, 1, 2, 3}));
    slug.SetTableHighlight(0, 1, 2, 3);
    EXPECT_EQ(slug.tableHighlight, OfflineSlug::Highlight{});
    slug.SetCoretextHighlight(1, 9, 8, 7);
    EXPECT_EQ(slug.coretextHighlight, (OfflineSlug::Highlight{1, 9, 8, 7}));
    EXPECT_FALSE(slug.IsDefault());
}

TEST(SlugBytes, KeyListsAreEqualInAnyOrder) {
    const ZTKeyArr ab = Keys({1, 2});
    const ZTKeyArr ba = Keys({2, 1});
    // The repeated key matters: both lists have two keys, and each key of this one occurs in {1,
    // 2}. A comparison that looked only for membership in one direction would call them equal.
    const ZTKeyArr aa = Keys({1, 1});
    EXPECT_EQ(SectionSlug(0, 1, 2, 3, &ab), SectionSlug(0, 1, 2, 3, &ba));
    EXPECT_NE(SectionSlug(0, 1, 2, 3, &ab), SectionSlug(0, 1, 2, 3, &aa));
    OfflineSlug one;
    OfflineSlug two;
    ASSERT_EQ(one.componentKeys.Add(1), 0);
    ASSERT_EQ(one.componentKeys.Add(2), 0);
    ASSERT_EQ(two.componentKeys.Add(2), 0);
    ASSERT_EQ(two.componentKeys.Add(1), 0);
    EXPECT_EQ(one, two);
}

// The count promises two keys but only 10 is there. The read reports the error and does not undo
// what it has done, so a caller that gets an error must expect a partly filled slug.
TEST(SlugBytes, ASectionListCutShortKeepsTheKeysRead) {
    SectionSlug slug;
    EXPECT_EQ(ReadStored(slug, "00 00 00 29 00 00 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 02 00 00 00 0a"),
              ZTErr::SQL_BLSTRUCT);
    ASSERT_EQ(slug.dokkeys.GetCount(), 1);
    EXPECT_EQ(slug.dokkeys.GetAt(0), 10);
}

// Reading does not empty the list first: 7 was held, 10 is read, and the result is 7, 10. To get
// only the stored keys, read into a fresh slug.
TEST(SlugBytes, ListsAreAppendedToWhatTheSlugHolds) {
    const ZTKeyArr held = Keys({7});
    SectionSlug slug(0, 0, 0, 0, &held);
    ASSERT_EQ(ReadStored(slug, "00 00 00 29 00 00 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 01 00 00 00 0a"), 0);
    ASSERT_EQ(slug.dokkeys.GetCount(), 2);
    EXPECT_EQ(slug.dokkeys.GetAt(0), 7);
    EXPECT_EQ(slug.dokkeys.GetAt(1), 10);
}

TEST(SlugBytes, ANegativeListCountIsMalformed) {
    SectionSlug section;
    EXPECT_EQ(ReadStored(section, "00 00 00 29 00 00 00 00 00 01 00 00 00 02 00 00 00 03 ff ff ff ff"),
              ZTErr::SQL_BLSTRUCT);
    OfflineComponentSlug components;
    // The count here is 80 00 00 00, the lowest 32-bit number. It has to be rejected as a count
    // before any entry is made, so the slug stays empty.
    EXPECT_EQ(ReadStored(components, "00 00 00 2b 00 00 80 00 00 00"), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(components.GetCount(), 0);
}

// Names and texts belong together by position, and two names against one text can't be paired. The
// writer stores a pair count of 0 and leaves both lists out, while the entry's other members are
// written as usual.
TEST(SlugBytes, AnEntryWithUnevenTextListsIsWrittenWithoutPairs) {
    OfflineComponentSlug slug;
    TranslateComponent entry(1, 2, 3, 4, W("n"), W("t"));
    ASSERT_EQ(entry.frameNames.Add(W("a")), 0);
    ASSERT_EQ(entry.frameNames.Add(W("b")), 0);
    ASSERT_EQ(entry.frameTexts.Add(W("x")), 0);
    ASSERT_EQ(slug.Add(entry), 0);
    EXPECT_EQ(StoredHex(slug), "00 00 00 2b 00 00 00 00 00 01 00 00 00 01 00 00 00 02 00 03 00 00 00 04 00 00 00 01"
                               " 00 6e 00 00 00 01 00 74 00 00 00 00");
    EXPECT_FALSE(slug.IsDefault());
    EXPECT_TRUE(OfflineComponentSlug().IsDefault());
}

TEST(SlugBytes, InstSlugKeepsItsStorageType) {
    const InstSlug raf(IxStorageType::RafInstSlug, 4);
    const InstSlug copy(raf);
    EXPECT_EQ(copy.GetType(), IxStorageType::RafInstSlug);
    EXPECT_EQ(copy.key, 4);
    InstSlug lao(1);
    lao = raf;
    // Assignment copies the members only.
    EXPECT_EQ(lao.GetType(), IxStorageType::LaoInstSlug);
    EXPECT_EQ(lao.key, 4);
}

TEST(SlugBytes, AnInstanceNumberZeroIsStoredAndOnlyAFreshInstSlugTakesTheRecordOff) {
    // A template's count starts at 0: that number must reach the page items like any other.
    EXPECT_EQ(InstSlug().key, -1);
    // The key alone decides whether the slug is default: 0 is a real number, and -1 means none,
    // also for the element layout type.
    EXPECT_FALSE(InstSlug(IxStorageType::RafInstSlug, 0).IsDefault());
    EXPECT_TRUE(InstSlug(IxStorageType::RafInstSlug, -1).IsDefault());
    ZTBufPtrArr2 slugs;
    InstSlug first(IxStorageType::RafInstSlug, 0);
    ASSERT_EQ(first.WriteToSlugs(slugs), 0);
    ASSERT_EQ(IxStorageData::FindSlug(slugs, IxStorageType::RafInstSlug), 0);
    // Starts at 7 so that the 0 expected below can only have come from the stored record.
    InstSlug back(IxStorageType::RafInstSlug, 7);
    ASSERT_TRUE(back.ReadFromSlugs(slugs));
    EXPECT_EQ(back.key, 0);
    // Carries the default key -1 under the same storage type. Writing a default slug removes the
    // record of that type from the array, after which FindSlug returns -1 instead of index 0.
    InstSlug none(IxStorageType::RafInstSlug, InstSlug().key);
    ASSERT_EQ(none.WriteToSlugs(slugs), 0);
    EXPECT_EQ(IxStorageData::FindSlug(slugs, IxStorageType::RafInstSlug), -1);
}

TEST(SlugBytes, AssignmentLeavesTheStoredRecordAlone) {
    KomSlug a(1, 2, 3, 4, 5, 6);
    // Writes first so that there is a stored record that assignment or copying could carry over by
    // mistake.
    ASSERT_EQ(a.Write(), 0);
    KomSlug b;
    b = a;
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b.GetBuffer().IsEmpty());
    // A copy starts without stored bytes as well.
    const KomSlug c(a);
    EXPECT_TRUE(c.GetBuffer().IsEmpty());
    EXPECT_EQ(c, a);
}

// Version members don't count as content: KorSlug and BriefingSlug start at version 1 and
// OfflineSlug at 3, yet all three are default when fresh.
TEST(SlugBytes, DefaultsAreTheEmptySlug) {
    EXPECT_TRUE(DokSlug().IsDefault());
    EXPECT_FALSE(DokSlug(0, 0, 0, 0, 1).IsDefault());
    EXPECT_TRUE(KorSlug().IsDefault());
    EXPECT_EQ(KorSlug().korversion, 1);
    EXPECT_TRUE(BriefingSlug().IsDefault());
    EXPECT_EQ(BriefingSlug().version, 1);
    EXPECT_TRUE(OfflineSlug().IsDefault());
    EXPECT_EQ(OfflineSlug().offversion, 3);
    // A table slug is empty without a table, whatever else it holds.
    EXPECT_TRUE(TableSlug(5, 6).IsDefault());
    // The third argument is tbmkeyi. At its default 0 there is no table, so keys 5 and 6 above
    // don't matter; -1 is the value used with an embedded matrix and makes the slug count as
    // filled.
    EXPECT_FALSE(TableSlug(0, -1, -1).IsDefault());
}

// A matrix read from its stream, as the table generator would write it.
ZTStruct *MatrixFromHex(const std::string &hex) {
    ZTStruct *matrix = NewTableMatrix();
    EXPECT_EQ(valuebytes::ReadHex(*matrix, hex), 0);
    return matrix;
}

TEST(SlugBytes, AnEmbeddedMatrixTravelsUnchangedAndForcesTheFormatKey) {
    // An empty generic matrix streams as its end marker alone.
    const std::string matrixStream = valuebytes::WriteHex(*std::unique_ptr<ZTStruct>(NewTableMatrix()));
    ASSERT_EQ(matrixStream, "6f ff");

    std::unique_ptr<ZTStruct> matrix(MatrixFromHex("30 01 00 00 00 03 6f ff"));
    const std::string stream = valuebytes::WriteHex(*matrix);
    ASSERT_EQ(stream, "30 01 00 00 00 03 6f ff");
    // Passes format key 12 along with tbmkeyi -1 to show that the key is overridden: the record
    // and the member both end up with -1. The unique_ptr goes on owning this matrix.
    TableSlug slug(0, 7, -1, 12, 0, -1, ZTWString(), matrix.get());
    const int32_t length = static_cast<int32_t>(Bytes(stream).size());
    char lengthHex[16];
    // Only the lowest byte of the length is printed, because the text below already supplies the
    // three zero bytes before it. The eight-byte stream gives 08; the shortcut holds for streams
    // of up to 255 bytes.
    std::snprintf(lengthHex, sizeof lengthHex, "%02x", length);
    const std::string expected = "00 00 00 22 00 00 00 00 00 00 00 07 ff ff ff ff ff ff ff ff 00 00 00 00 00 00 00 " +
                                 std::string(lengthHex) + " " + stream;
    EXPECT_EQ(StoredHex(slug), expected);
    EXPECT_EQ(slug.tbfkeyi, -1);

    // Read back, the matrix keeps the members it does not know.
    TableSlug back;
    ASSERT_EQ(ReadStored(back, expected), 0);
    EXPECT_EQ(back.tbfkeyi, -1);
    EXPECT_EQ(valuebytes::WriteHex(*back.matrix), stream);
    EXPECT_EQ(back, slug);

    // Reading another record starts from the defaults: no matrix and text of the first stay.
    ASSERT_EQ(ReadStored(back, "00 00 00 22 00 00 00 00 00 00 00 07 00 00 00 05 00 00 00 06 00 00 00 00"), 0);
    EXPECT_EQ(back.tbmkeyi, 5);
    EXPECT_EQ(back.tbfkeyi, 6);
    EXPECT_EQ(back.selext, -1);
    EXPECT_EQ(valuebytes::WriteHex(*back.matrix), matrixStream);
}

// A stand-in for the table generator's class, to see that records make their matrix through
// the start-up slot.
class ProbeMatrix : public ZTStruct {
public:
    // Counts constructions across the whole program run, so a test has to reset it before use.
    static int made;
    ProbeMatrix() { ++made; }
};
int ProbeMatrix::made = 0;

ZTStruct *MakeProbeMatrix() {
    return new ProbeMatrix();
}

TEST(SlugBytes, TheTableGeneratorsMatrixClassComesThroughTheSlot) {
    // Has to be in place before the TableSlug is built, since the slug makes its matrix in its
    // constructor. Being declared first, it also outlives the slug.
    testsupport::ScopedSlot slot(TableMatrixMakerSlot, &MakeProbeMatrix);
    ProbeMatrix::made = 0;
    TableSlug slug;
    EXPECT_EQ(ProbeMatrix::made, 1);
    EXPECT_NE(dynamic_cast<ProbeMatrix *>(slug.matrix), nullptr);
}

} // namespace slug_bytes_test
