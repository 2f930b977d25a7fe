/*
 * Checks how cell styles, table styles and style groups are stored, copied, compared and cleared.
 * A sample cell style with two attributes is the common starting point: tests read it back, change
 * one member of a copy, or damage its bytes and expect a cleared style. Equality passes over the
 * ids and the shortcut character, so these are checked one by one where they matter. The tests
 * that count or search the bytes first switch to the full form, since compact writing would change
 * them.
 */
#include "host/values/layout/InStyleGroup.h"
#include "host/values/text/InCellStyle.h"
#include "host/values/text/InTableStyle.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

namespace InCellStyleTest {

using namespace valuebytes;

// Returns void because ASSERT_EQ leaves the function with a plain return; Sample returns a style
// and has to use EXPECT_EQ. Nothing here frees the attribute after Add, so the list has to own it.
void AddReal(InCellStyle &style, int32_t id, double value) {
    auto *a = psys::New<IxAttributeDouble>(id);
    a->SetValue(value);
    ASSERT_EQ(0, style.attributes.Add(a));
}

InCellStyle Sample() {
    InCellStyle style;
    style.name = u"Head\\Bold";
    // The numbers of the sample are all different and none is zero, so a member lost or swapped on
    // the way through the stream shows up.
    style.styleId = 0x81;
    style.baseStyleName = u"[None]";
    style.baseStyleId = 0x82;
    style.shortcutKey = 2;
    style.shortcutChar = 1;
    style.shortcutModifiers = -3;
    AddReal(style, 0xB62B, 4.5);
    auto *s = psys::New<IxAttributeShort>(0xB639);
    s->SetValue(7);
    EXPECT_EQ(0, style.attributes.Add(s));
    return style;
}

TEST(InCellStyleTest, CellAndTableStylesReadBackWithTheirAttributesInOrder) {
    CompactMode full(0);
    InCellStyle cell = Sample();
    InCellStyle back;
    ASSERT_EQ(0, ReadHex(back, WriteHex(cell)));
    EXPECT_TRUE(back.Equals(cell));
    // Equals would not notice a wrong id or shortcut character, hence the separate checks.
    EXPECT_EQ(0x81u, back.styleId);
    EXPECT_EQ(0x82u, back.baseStyleId);
    EXPECT_EQ(1, back.shortcutChar);
    ASSERT_EQ(2, back.attributes.GetCount());
    // The second attribute is found at index 1. A failed search sets the index back to -1 and does
    // not leave the 1 from the search before.
    int32_t index = -1;
    ASSERT_NE(nullptr, back.FindAttribute(0xB639, &index));
    EXPECT_EQ(1, index);
    EXPECT_EQ(nullptr, back.FindAttribute(0xB63A, &index));
    EXPECT_EQ(-1, index);

    // A table style has the same stored form.
    InTableStyle table(cell);
    EXPECT_EQ(WriteHex(cell), WriteHex(table));
    InTableStyle tableBack;
    ASSERT_EQ(0, ReadHex(tableBack, WriteHex(table)));
    EXPECT_TRUE(tableBack.Equals(cell));

    // Ids stay out of a checksum pass.
    const std::string withIds = WriteHex(cell);
    // The pass is a state of the style itself and stays on until it is set back to 0, so it
    // encloses just the one write.
    cell.SetChecksumPass(1);
    const std::string withoutIds = WriteHex(cell);
    cell.SetChecksumPass(0);
    InCellStyle noIds;
    ASSERT_EQ(0, ReadHex(noIds, withoutIds));
    EXPECT_EQ(0u, noIds.styleId);
    EXPECT_EQ(0u, noIds.baseStyleId);
    EXPECT_TRUE(noIds.Equals(cell));
    // Two 32-bit members of six bytes each, three characters a byte.
    EXPECT_EQ(withIds.size(), withoutIds.size() + 2 * 6 * 3);
}

TEST(InCellStyleTest, WhatCountsAsDefaultAndAsEqual) {
    // The two classes judge a default differently. A cell style with only a base name and a
    // shortcut key is still default, while an id alone makes it not default. A table style made
    // from the same data gives the opposite answer in both cases.
    InCellStyle baseOnly;
    baseOnly.baseStyleName = u"[Basic Cell]";
    baseOnly.shortcutKey = 1;
    EXPECT_TRUE(baseOnly.IsDefault());
    EXPECT_FALSE(InTableStyle(baseOnly).IsDefault());
    EXPECT_TRUE(InTableStyle().IsDefault());
    InCellStyle idOnly;
    idOnly.styleId = 5;
    EXPECT_FALSE(idOnly.IsDefault());
    EXPECT_TRUE(InTableStyle(idOnly).IsDefault()); // ids are not compared

    struct Case {
        const char *what;
        void (*change)(InCellStyle &);
        bool equal;
    } cases[] = {
        {"shortcut character", [](InCellStyle &s) { s.shortcutChar = 9; }, true},
        {"ids", [](InCellStyle &s) { s.styleId = 1, s.baseStyleId = 2; }, true},
        {"shortcut code", [](InCellStyle &s) { s.shortcutKey = 9; }, false},
        {"shortcut modifiers", [](InCellStyle &s) { s.shortcutModifiers = 9; }, false},
        {"name", [](InCellStyle &s) { s.name = u"Other"; }, false},
        {"base", [](InCellStyle &s) { s.baseStyleName = u"Other"; }, false},
        {"attribute value",
         [](InCellStyle &s) { static_cast<IxAttributeDouble *>(s.attributes.GetAttribute(0))->SetValue(1); }, false},
        {"one attribute more", [](InCellStyle &s) { AddReal(s, 0xB62C, 1.0); }, false},
    };
    const InCellStyle sample = Sample();
    for (const Case &c : cases) {
        // A fresh copy for each case keeps the changes from adding up. The copy needs attributes
        // of its own: if it shared them, setting 4.5 to 1 would change the sample too, and the two
        // would still compare equal.
        InCellStyle changed(sample);
        c.change(changed);
        EXPECT_EQ(c.equal, changed.Equals(sample)) << c.what;
    }
    InCellStyle cleared(sample);
    cleared.Clear();
    EXPECT_TRUE(cleared.IsDefault());
    EXPECT_EQ(0, cleared.shortcutKey);
    EXPECT_EQ(0, cleared.attributes.GetCount());
}

TEST(InCellStyleTest, AMalformedStreamOrAnUnknownAttributeKindLeavesTheStyleCleared) {
    CompactMode full(0);
    const InCellStyle sample = Sample();
    InCellStyle copy(sample);
    const std::string bytes = WriteHex(copy);
    InCellStyle cut(sample);
    // Fifteen characters are the last five bytes, each with the space before it, so what is left
    // is still whole bytes.
    EXPECT_NE(0, ReadHex(cut, bytes.substr(0, bytes.size() - 15)));
    EXPECT_TRUE(cut.IsDefault());
    // IsDefault does not look at the base name of a cell style, so a name left over from the
    // sample has to be looked for here.
    EXPECT_EQ(0, cut.baseStyleName.GetLength());

    // The attribute kind of the first attribute (a real, kind 5) made one no factory knows.
    InCellStyle unknown(sample);
    std::string bad = bytes;
    const std::string kind = "31 34 00 00 00 05";
    const size_t at = bad.find(kind);
    // Without this check a missing pattern would pass npos to replace, which throws.
    ASSERT_NE(std::string::npos, at);
    bad.replace(at, kind.size(), "31 34 00 00 00 63");
    EXPECT_NE(0, ReadHex(unknown, bad));
    EXPECT_TRUE(unknown.IsDefault());
}

TEST(InCellStyleTest, AStyleGroupOfThreeLevelsCopiesAndStoresEveryLevelInOrder) {
    CompactMode full(0);
    InStyleGroup root;
    root.name = u"Tables";
    for (const char16_t *name : {u"Price", u"Stock"}) {
        InStyleGroup child;
        child.name = name;
        InStyleGroup leaf;
        leaf.name = u"Leaf";
        // AddCopy takes the group as it is at that moment, so the leaf has to be in the child
        // before the child goes into the root. Both locals can then end with the loop pass.
        ASSERT_EQ(0, child.subGroups.AddCopy(leaf));
        ASSERT_EQ(0, root.subGroups.AddCopy(child));
    }
    InStyleGroup copy;
    ASSERT_EQ(0, copy.Copy(root));
    EXPECT_TRUE(copy == root);
    InStyleGroup back;
    ASSERT_EQ(0, ReadHex(back, WriteHex(root)));
    ASSERT_EQ(2, back.subGroups.GetCount());
    // Index 1 has to be the group added second; a reversed or sorted list would show here or in
    // the comparison below.
    EXPECT_EQ(ZTWString(u"Stock"), back.subGroups.GetAt(1)->name);
    ASSERT_EQ(1, back.subGroups.GetAt(1)->subGroups.GetCount());
    EXPECT_EQ(ZTWString(u"Leaf"), back.subGroups.GetAt(1)->subGroups.GetAt(0)->name);
    EXPECT_TRUE(back == root);
}

} // namespace InCellStyleTest
