// The generated vocabulary: constants, kinds and elements per owner kind, and the lookups.
#include "interchange/xp/attributes/XpAttributeIds.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_attribute_ids_test {

// Checks a static table of attribute ids from two sides: chosen rows looked up by owner kind and
// id, then every row of every owner kind walked in order. The pair of owner and id is the key,
// because the same number may be missing or mean something else under another owner. The walk
// feeds each row back into the lookup, so both ways into the table must agree.
TEST(XpAttributeIdsTest, LooksUpIdsPerOwnerKind) {
    struct Case {
        int32_t owner;
        int32_t id;
        int32_t kind;
        bool nameOnly;
        const char *element;
        const char *xmlAttribute;
    };
    const Case cases[] = {
        {XpAttrOwner::Char, XpCharAttr::Cfont, IxAttributeType::IdName, true, "cfont", ""},
        {XpAttrOwner::Char, XpCharAttr::CtrapCustom, IxAttributeType::Long, false, "ctrap", "custom"},
        {XpAttrOwner::Char, XpCharAttr::Clang, IxAttributeType::IdName, false, "clang", ""},
        {XpAttrOwner::Para, XpParaAttr::Ptabr, IxAttributeType::XpTabSpec, false, "ptabr", ""},
        {XpAttrOwner::Para, XpParaAttr::PruleaColorname, IxAttributeType::IdName, true, "prulea", "colorname"},
        {XpAttrOwner::Para, XpParaAttr::PleadRelative, IxAttributeType::Char, false, "plead", "relative"},
        {XpAttrOwner::Box, XpBoxAttr::Origin, IxAttributeType::Point, false, "origin", ""},
        {XpAttrOwner::Box, XpBoxAttr::Fullpath, IxAttributeType::IdName, true, "fullpath", ""},
        {XpAttrOwner::Box, XpBoxAttr::VariedinsetCopy, IxAttributeType::Char, false, "variedinset", ""},
        {XpAttrOwner::Box, XpBoxAttr::Dropshadowcolor, IxAttributeType::IdName, true, "dropshadowcolor", ""},
        {XpAttrOwner::Grid, XpGridAttr::Gapcolor, IxAttributeType::IdName, true, "gapcolor", ""},
        {XpAttrOwner::Color, XpColorAttr::First102, IxAttributeType::Long, false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // The lookup returns null for an unknown pair, so the row is checked before its fields are
        // read.
        const XpAttributeIdInfo *info = FindXpAttributeId(c.owner, c.id);
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(c.kind, info->kind);
        EXPECT_EQ(c.nameOnly, info->nameOnly);
        // Wrapping one side in std::string compares the characters; two plain char pointers would
        // be compared by address.
        EXPECT_EQ(std::string(c.element), info->element);
        EXPECT_EQ(std::string(c.xmlAttribute), info->xmlAttribute);
    }
    // The numbers themselves are pinned here, since the cases above use the constants on both
    // sides and would not notice a changed value.
    EXPECT_EQ(2045, XpBoxAttr::Fullpath);
    EXPECT_EQ(1030, XpBoxAttr::VariedinsetCopy);
    // An id means nothing outside its owner kind.
    EXPECT_EQ(nullptr, FindXpAttributeId(XpAttrOwner::Box, 3));
    EXPECT_EQ(nullptr, FindXpAttributeId(XpAttrOwner::Char, 11));
    // An owner kind that does not exist gives null as well.
    EXPECT_EQ(nullptr, FindXpAttributeId(99, 1));
}

TEST(XpAttributeIdsTest, EveryOwnerKindListsItsIdsInOrderOnce) {
    // One count per owner kind, in the order of the owner values. These start at 1, hence the
    // owner - 1 below. Adding or removing an id means changing its count here.
    const int32_t counts[] = {26, 50, 154, 8, 18};
    for (int32_t owner = XpAttrOwner::Char; owner <= XpAttrOwner::Color; ++owner) {
        SCOPED_TRACE(owner);
        int32_t count = 0;
        const XpAttributeIdInfo *rows = GetXpAttributeIds(owner, count);
        ASSERT_NE(nullptr, rows);
        EXPECT_EQ(counts[owner - 1], count);
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_EQ(owner, rows[i].owner);
            if (i > 0) {
                // Strictly rising ids prove both the order and that no id occurs twice.
                EXPECT_LT(rows[i - 1].id, rows[i].id);
            }
            // The addresses must match: the lookup returns the row of this very table, not a copy.
            EXPECT_EQ(rows + i, FindXpAttributeId(owner, rows[i].id));
        }
    }
}

} // namespace xp_attribute_ids_test
