/*
 * Compares the bytes that the mark records store with hex written out in the tests, and reads such
 * hex back. StoredHex runs Write and shows the record's buffer, while ReadStored puts bytes into
 * that buffer and runs Read, so members and bytes are checked in both directions. A record starts
 * with its mark type in four bytes, high byte first, followed by the members of its kind. The
 * placeholder mark takes up most of the tests because its type and field characters decide which
 * members follow. The last tests look at what copying and assignment do to members, bytes and the
 * table matrix.
 */
#include "RecordTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/HtmlMark.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/OversetMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/SpellMark.h"
#include "host/values/records/StrikeMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableMatrixMaker.h"
#include "ix/storage/IxMarkType.h"
#include "managers/sql/VeskNGErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace mark_bytes_test {

using namespace recordtest;

// Builds a mark in one expression, so that the cases can sit in a table; without a setter the
// members keep their defaults.
PlhMark Plh(char type, char field, const std::function<void(PlhMark &)> &set = nullptr) {
    PlhMark mark(type, field);
    if (set)
        set(mark);
    return mark;
}

TEST(MarkBytes, PlaceholdersStoreTheMembersTheirTypeNeeds) {
    struct Case {
        const char *name;
        PlhMark mark;
        const char *hex;
    };
    // After the mark type 2 come the type and field characters, then the members. For '4' and 'K'
    // these are 34 4b, artkeyi 12 as 00 00 00 0c and prsnums 3 as 00 00 00 03. The groups and page
    // numbers take two bytes, and tblpar is a four-byte length followed by two bytes a character.
    // Some cases also set a member that their layout does not use, to show that it stays out.
    const Case cases[] = {
        {"article and price", Plh('4', 'K', [](PlhMark &m) { m.artkeyi = 12, m.prsnums = 3; }),
         "00 00 00 02 34 4b 00 00 00 0c 00 00 00 03"},
        {"no members", Plh('#', 'K', [](PlhMark &m) { m.artkeyi = 12; }), "00 00 00 02 23 4b"},
        {"element put for, not stored", Plh('0', 'A', [](PlhMark &m) { m.prokeyi = 601; }), "00 00 00 02 30 41"},
        {"element group", Plh('+', 'K', [](PlhMark &m) { m.progrp = 5; }), "00 00 00 02 2b 4b 00 05"},
        {"article with extension", Plh('3', '_', [](PlhMark &m) { m.artkeyi = 7, m.extkey = 9, m.iextkey = 1; }),
         "00 00 00 02 33 5f 00 00 00 07 00 00 00 09"},
        {"i with extension", Plh('i', '_', [](PlhMark &m) { m.ikey = 7, m.iextkey = 9, m.extkey = 1; }),
         "00 00 00 02 69 5f 00 00 00 07 00 00 00 09"},
        {"I with extension", Plh('I', '_', [](PlhMark &m) { m.iextkey = 9; }), "00 00 00 02 49 5f 00 00 00 09"},
        {"document page", Plh('6', 'K', [](PlhMark &m) { m.dokkeyi = 1, m.pagsnrs = 2; }),
         "00 00 00 02 36 4b 00 00 00 01 00 02"},
        {"price", Plh('8', 'K', [](PlhMark &m) { m.prsnums = 3; }), "00 00 00 02 38 4b 00 00 00 03"},
        {"article and price group", Plh('9', 'K', [](PlhMark &m) { m.artkeyi = 1, m.prsgrp = 2; }),
         "00 00 00 02 39 4b 00 00 00 01 00 02"},
        {"attribute", Plh('A', 'K', [](PlhMark &m) { m.ftykeyi = 5; }), "00 00 00 02 41 4b 00 00 00 05"},
        {"attribute and article, table variant", Plh('h', 'K', [](PlhMark &m) { m.ftykeyi = 5, m.artkeyi = 6; }),
         "00 00 00 02 68 4b 00 00 00 05 00 00 00 06"},
        {"table format", Plh('T', 'K', [](PlhMark &m) { m.tbfkeyi = 4; }), "00 00 00 02 54 4b 00 00 00 04"},
        {"table", Plh('t', 'K', [](PlhMark &m) { m.tbfkeyi = 1, m.tblsel = 2, m.tblpar = W("p"); }),
         "00 00 00 02 74 4b 00 00 00 01 00 00 00 02 00 00 00 01 00 70"},
    };
    for (const Case &c : cases) {
        // A copy, because the cases are const and writing changes the record's buffer.
        PlhMark mark(c.mark);
        mark.ClearBuffer();
        EXPECT_EQ(StoredHex(mark), c.hex) << c.name;
        PlhMark back;
        ASSERT_EQ(ReadStored(back, c.hex), 0) << c.name;
        // ReadStored put the expected bytes into this very buffer. Clearing it makes the next
        // comparison depend on the members that were read.
        back.ClearBuffer();
        EXPECT_EQ(StoredHex(back), c.hex) << c.name;
    }
}

TEST(MarkBytes, AnUnknownPlaceholderTypeStopsAfterTheTwoCharacters) {
    // The number is pinned as well as the name, so a changed constant would be noticed here.
    const int32_t unknown = VESKNGERR_PLH_STRUCT;
    EXPECT_EQ(unknown, 0xE0002);
    // The types are 5a, which is 'Z', then c0 and 00. The first two have four more bytes behind
    // the characters and the last ends there; the code is the same for each.
    for (const char *hex : {"00 00 00 02 5a 4b 00 00 00 01", "00 00 00 02 c0 4b 00 00 00 01", "00 00 00 02 00 4b"}) {
        PlhMark mark;
        EXPECT_EQ(ReadStored(mark, hex), unknown) << hex;
    }
    PlhMark mark('Z', 'K');
    // Writing refuses such a type with the same code as reading.
    EXPECT_EQ(mark.Write(), unknown);
    // Signed bytes: a character above 127 is no known type either.
    PlhMark high(static_cast<char>(0xB3), 'K');
    EXPECT_EQ(high.Write(), unknown);
}

TEST(MarkBytes, AReadPlaceholderKeepsNothingOfTheOneBefore) {
    PlhMark mark;
    // The 't' layout fills tbfkeyi, tblsel and tblpar. The second record has type '8' and brings
    // prsnums alone, so anything else still set afterwards would be left over from this one.
    ASSERT_EQ(ReadStored(mark, "00 00 00 02 74 4b 00 00 00 01 00 00 00 02 00 00 00 01 00 70"), 0);
    ASSERT_EQ(U8(mark.tblpar), "p");
    // Set by hand, since neither of the two layouts has it; reading must reset it all the same.
    mark.ikey = 4;
    ASSERT_EQ(ReadStored(mark, "00 00 00 02 38 4b 00 00 00 03"), 0);
    EXPECT_EQ(mark.prsnums, 3);
    EXPECT_TRUE(mark.tblpar.IsEmpty());
    EXPECT_EQ(mark.ikey, 0);
    EXPECT_EQ(mark.tbfkeyi, 0);
    // The default of progrp is -1 and not 0, so a reset to zeros would be wrong for this member.
    EXPECT_EQ(mark.progrp, -1);
}

TEST(MarkBytes, TableVariantsFollowTheTypeAndField) {
    struct Case {
        char type;
        char field;
        int32_t flag;
        int32_t result;
        char becomes;
    };
    // Result 1 goes with a changed type and 0 with an unchanged one. The field can decide: '3'
    // becomes '=' with 'Q' but stays '3' with '5'. The flag chooses between two variants of an
    // attribute: 'A' with 'Z' becomes 'a' for 0 and 'g' for 1, 'B' with '_' becomes 'b' or 'h'.
    const Case cases[] = {
        {'2', '5', 0, 1, '<'}, {'3', '5', 0, 0, '3'}, {'A', 'Z', 0, 1, 'a'}, {'A', 'Z', 1, 1, 'g'},
        {'B', '_', 1, 1, 'h'}, {'B', '_', 0, 1, 'b'}, {'0', 'K', 0, 1, ':'}, {'1', 'T', 0, 1, ';'},
        {'3', 'Q', 0, 1, '='}, {'4', '0', 0, 1, '>'}, {'7', 'L', 0, 1, '@'}, {'+', 'K', 0, 1, ','},
        {'C', 'K', 0, 1, 'c'}, {'D', 'T', 0, 1, 'd'}, {'E', 'O', 0, 1, 'e'}, {'E', 'P', 0, 0, 'E'},
        {'F', 'M', 0, 1, 'f'}, {'0', 'U', 0, 0, '0'}, {'0', 'J', 0, 0, '0'}, {'-', 'K', 0, 0, '-'},
        {'t', 'K', 0, 0, 't'},
    };
    for (const Case &c : cases) {
        PlhMark mark(c.type, c.field);
        EXPECT_EQ(mark.MakeTableVariant(c.flag), c.result) << c.type << c.field;
        EXPECT_EQ(mark.plhtype, c.becomes) << c.type << c.field;
        // The field character is never touched, whether or not the type changes.
        EXPECT_EQ(mark.plhfield, c.field);
    }
}

TEST(MarkBytes, TheFieldTypeKeyDependsOnTypeAndField) {
    auto key = [](char type, char field) {
        PlhMark mark(type, field);
        // Three different values, so that the result tells which member it came from.
        mark.ftykeyi = 5;
        mark.extkey = 9;
        mark.iextkey = 8;
        return mark.GetFieldTypeKey();
    };
    // '3' has no field type of its own and gives 0 with 'K', but extkey with '_'. 'i' and 'I' take
    // iextkey there. For 'h' the type counts before the field: even with '_' it gives ftykeyi.
    EXPECT_EQ(key('3', 'K'), 0);
    EXPECT_EQ(key('A', 'K'), 5);
    EXPECT_EQ(key('h', '_'), 5);
    EXPECT_EQ(key('3', '_'), 9);
    EXPECT_EQ(key('i', '_'), 8);
    EXPECT_EQ(key('I', '_'), 8);
}

TEST(MarkBytes, PlaceholderEqualityAndDefaults) {
    EXPECT_TRUE(PlhMark().IsDefault());
    EXPECT_EQ(PlhMark().progrp, -1);
    EXPECT_FALSE(PlhMark('0', 'K').IsDefault());
    EXPECT_NE(Plh('3', 'K', [](PlhMark &m) { m.extkey = 1; }), PlhMark('3', 'K'));
    // This type does not store prokeyi, yet the member counts in comparisons and is copied. Two
    // marks can thus differ although their stored bytes are the same.
    const PlhMark put = Plh('0', 'A', [](PlhMark &m) { m.prokeyi = 601; });
    EXPECT_NE(put, PlhMark('0', 'A'));
    EXPECT_EQ(PlhMark(put).prokeyi, 601);
    EXPECT_EQ(PlhMark('0', 'A').prokeyi, 0);
    EXPECT_EQ(Plh('3', 'K', [](PlhMark &m) { m.tblpar = W("a"); }),
              Plh('3', 'K', [](PlhMark &m) { m.tblpar = W("a"); }));
}

TEST(MarkBytes, TheOtherKindsStoreTheirMembers) {
    // The first three members take four bytes each and the last one two.
    KomMark kom(1, 2, 3, 4);
    EXPECT_EQ(StoredHex(kom), "00 00 00 01 00 00 00 01 00 00 00 02 00 00 00 03 00 04");
    // The two bytes after the type are korversion, which this constructor leaves at 1; the four
    // arguments follow, the first and last in two bytes.
    CorrectionMark correction(2, 3, 4, 5);
    EXPECT_EQ(StoredHex(correction), "00 00 00 03 00 01 00 02 00 00 00 03 00 00 00 04 00 05");
    const ZTWString text = W("ab");
    // The second stored value is selkey, which is not among the arguments here and goes out as -1,
    // ff ff ff ff. The text follows at the end with its length, 2.
    TableMark table(3, 5, 6, 1, 7, &text);
    EXPECT_EQ(StoredHex(table), "00 00 00 04 00 00 00 03 ff ff ff ff 00 00 00 05 00 00 00 06 00 00 00 01 00 00 00 07"
                                " 00 00 00 02 00 61 00 62");
    // Doubles as their normalised "%f" text.
    StrikeMark strike(1, W("Black"), 0.5, 1.25, 0.0, -2.0);
    // Each double is a two-byte length and then plain characters, without trailing zeros or a bare
    // point: 0.5 gives 00 03 and "0.5", 0.0 gives 00 01 and "0", -2.0 gives 00 02 and "-2".
    const std::string strikeHex = "00 00 00 05 00 01 00 00 00 05 00 42 00 6c 00 61 00 63 00 6b 00 03 30 2e 35"
                                  " 00 04 31 2e 32 35 00 01 30 00 02 2d 32";
    EXPECT_EQ(StoredHex(strike), strikeHex);
    StrikeMark strikeBack;
    ASSERT_EQ(ReadStored(strikeBack, strikeHex), 0);
    EXPECT_EQ(strikeBack, strike);
    CorrectionMark other;
    // With version 2 the record ends after the version. Reading accepts that, and writing gives
    // the short form again, without the keys.
    ASSERT_EQ(ReadStored(other, "00 00 00 03 00 02"), 0);
    EXPECT_EQ(other.korversion, 2);
    EXPECT_EQ(StoredHex(other), "00 00 00 03 00 02");
}

TEST(MarkBytes, FlagMarksAreTheTypeAlone) {
    // Starts as not present, so that the 1 below must come from reading. The record has no
    // members; that it exists is its whole content.
    InternetMark internet(0);
    EXPECT_TRUE(internet.IsDefault());
    ASSERT_EQ(ReadStored(internet, "00 00 00 06"), 0);
    EXPECT_EQ(internet.present, 1);
    EXPECT_FALSE(internet.IsDefault());
    HtmlMark html(1);
    EXPECT_EQ(StoredHex(html), "00 00 00 07");
    OversetMark overset(1);
    EXPECT_EQ(StoredHex(overset), "00 00 00 08");
    SpellMark spell(1);
    EXPECT_EQ(StoredHex(spell), "00 00 00 09");
    EXPECT_EQ(InternetMark::kStorageType, IxMarkType::InternetMark);
    EXPECT_EQ(KomMark::kStorageType, IxMarkType::KomMark);
    EXPECT_EQ(PlhMark::kStorageType, IxMarkType::PlhMark);
    EXPECT_EQ(CorrectionMark::kStorageType, IxMarkType::CorrectionMark);
    EXPECT_EQ(TableMark::kStorageType, IxMarkType::TableMark);
    EXPECT_EQ(StrikeMark::kStorageType, IxMarkType::StrikeMark);
    EXPECT_EQ(HtmlMark::kStorageType, IxMarkType::HtmlMark);
    EXPECT_EQ(OversetMark::kStorageType, IxMarkType::OversetMark);
    EXPECT_EQ(SpellMark::kStorageType, IxMarkType::SpellMark);
}

TEST(MarkBytes, MarkAssignmentCopiesTheStoredRecord) {
    KomMark kom(1, 2, 3, 4);
    // Write fills the buffer first. Without it there would be no stored record to find again in
    // the copies.
    ASSERT_EQ(kom.Write(), 0);
    KomMark assigned;
    assigned = kom;
    EXPECT_EQ(Hex(assigned.GetBuffer()), Hex(kom.GetBuffer()));
    const KomMark copied(kom);
    EXPECT_EQ(Hex(copied.GetBuffer()), Hex(kom.GetBuffer()));

    PlhMark plh('8', 'K');
    plh.prsnums = 3;
    ASSERT_EQ(plh.Write(), 0);
    const PlhMark plhCopy(plh);
    EXPECT_EQ(plhCopy, plh);
    EXPECT_EQ(Hex(plhCopy.GetBuffer()), Hex(plh.GetBuffer()));

    // The table mark copies a copy's members but not its bytes; assignment copies both.
    const ZTWString text = W("ab");
    TableMark table(3, 5, 6, 1, 7, &text);
    ASSERT_EQ(table.Write(), 0);
    const TableMark tableCopy(table);
    EXPECT_EQ(tableCopy, table);
    EXPECT_TRUE(tableCopy.GetBuffer().IsEmpty());
    TableMark tableAssigned;
    tableAssigned = table;
    EXPECT_EQ(Hex(tableAssigned.GetBuffer()), Hex(table.GetBuffer()));
}

TEST(MarkBytes, ATableMarkCarriesItsMatrixOnlyWithoutATableKey) {
    // The unique_ptr keeps the matrix. The marks below get a bare pointer, and two of them are
    // built from the same one, so they must not free it.
    std::unique_ptr<ZTStruct> matrix(NewTableMatrix());
    ASSERT_EQ(valuebytes::ReadHex(*matrix, "30 01 00 00 00 03 6f ff"), 0);
    // The table key is -1, so the matrix is taken. The format key 12 is then dropped: tbfkeyi
    // reads -1 below.
    TableMark inline_(0, -1, 12, 0, -1, nullptr, matrix.get());
    EXPECT_EQ(inline_.selkey, -1);
    EXPECT_EQ(inline_.tbfkeyi, -1);
    EXPECT_EQ(valuebytes::WriteHex(*inline_.matrix), "30 01 00 00 00 03 6f ff");
    EXPECT_FALSE(inline_.IsDefault());

    // Assigning a mark with a table key clears the matrix.
    TableMark keyed(0, 5, 6);
    TableMark target(inline_);
    // The target starts as a copy that has a matrix, so there is something to clear. An empty
    // matrix writes just 6f ff, the two bytes that also end the filled one.
    target = keyed;
    EXPECT_EQ(valuebytes::WriteHex(*target.matrix), "6f ff");
    EXPECT_EQ(target.tbfkeyi, 6);
    // A mark built with a table key keeps its format key and no matrix.
    TableMark withKey(0, 5, 6, 0, -1, nullptr, matrix.get());
    EXPECT_EQ(withKey.tbfkeyi, 6);
    EXPECT_EQ(valuebytes::WriteHex(*withKey.matrix), "6f ff");
}

} // namespace mark_bytes_test
