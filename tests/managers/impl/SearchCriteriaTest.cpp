// The criteria of the image search: the asset criterion's search field looked up in the
// server's field catalogue, copies and assignments that keep what was looked up, and the
// metadata criterion's copies.
#include "managers/impl/AssetSearchCriterium.h"
#include "managers/impl/MetadataSearchCriterium.h"

#include <gtest/gtest.h>

#include <memory>

namespace search_criteria_test {

TEST(AssetSearchCriteria, SearchFieldsGiveTableFieldAndValueKind) {
    // The table number or the value kind tells whether an id has a row, not the field number: ids
    // 100, 101, 103 and 163 have rows whose field number is 0.
    const struct {
        int32_t id, table, field, kind;
    } cases[] = {
        {0, 1, 4, 2},      {2, 1, 6, 1},     {9, 1, 25, 4},    {19, 1, 21, 2},   {20, 3, 3, 2},
        {51, 3, 36, 2},    {54, 4, 28, 1},   {73, 16, 25, 2},  {75, 6, 3, 2},    {76, 9, 407, 2},
        {78, 7, 411, 1},   {86, 7, 3, 1},    {87, 9, 8, 2},    {88, 27, 119, 2}, {92, 2, 5, 1},
        {100, 18, 0, 2},   {101, 14, 0, 2},  {103, 13, 0, 2},  {105, 15, 4, 1},  {115, 14, 17, 2},
        {116, 13, 8, 1},   {128, 13, 31, 2}, {133, 19, 10, 4}, {136, 19, 52, 4}, {162, 19, 34, 1},
        {163, 25, 0, 2},   {164, 26, 1, 2},  {165, 30, 999, 1}, {167, 9, 409, 4}, {168, 9, 410, 4},
        // No row: nothing looked up.
        {166, 0, 0, 0},    {169, 0, 0, 0},   {500, 0, 0, 0},   {-1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // The lookup needs nothing but the id, and its result can be read right after
        // construction. Id 9 gives table 1, field 25 and kind 4; id 500 has no row, so all three
        // numbers are 0 while GetSearchFieldId still answers 500.
        const AssetSearchCriterium criterium(nullptr, c.id, ZTWString(u"x"), 1, 0);
        EXPECT_EQ(criterium.GetTableNumber(), c.table) << c.id;
        EXPECT_EQ(criterium.GetFieldNumber(), c.field) << c.id;
        EXPECT_EQ(criterium.GetValueKind(), c.kind) << c.id;
        EXPECT_EQ(criterium.GetSearchFieldId(), c.id);
    }
    // Every id below 169 but 166 has a row with a value kind of 1, 2 or 4.
    for (int32_t id = 0; id < 169; ++id) {
        // Covers the ids 0 to 168, including those the table above leaves out, so a row lost from
        // the catalogue shows up here as kind 0.
        const int32_t kind = AssetSearchCriterium(nullptr, id, ZTWString(), 1, 0).GetValueKind();
        if (id == 166)
            EXPECT_EQ(kind, 0);
        else
            EXPECT_TRUE(kind == 1 || kind == 2 || kind == 4) << id << " " << kind;
    }
}

TEST(AssetSearchCriteria, CopiesAndAssignmentsKeepTheLookedUpNumbers) {
    AssetSearchCriterium source(nullptr, 165, ZTWString(u"Spring"), 7, 1);
    // This criterion holds the text "Spring" and still takes no value, while the next one has an
    // empty text and does take one. The answer therefore does not depend on whether a text is
    // stored.
    EXPECT_FALSE(source.TakesValue());
    EXPECT_TRUE(AssetSearchCriterium(nullptr, 3, ZTWString(), 6, 0).TakesValue());

    // Clone returns a new object that the caller has to delete; copy below refers into it and is
    // valid only as long as clone is.
    std::unique_ptr<ZTObject> clone(source.Clone());
    const auto &copy = *static_cast<const AssetSearchCriterium *>(clone.get());
    // The target starts with another id, value, operator and flag. Its id 2 gives table 1 and
    // field 6, so finding 30 and 999 after Assign shows that the looked-up numbers moved along
    // with the id 165.
    AssetSearchCriterium target(nullptr, 2, ZTWString(u"old"), 1, 0);
    target.Assign(source);
    // Assigning an object to itself must change nothing; the loop below would notice a value that
    // was cleared before it was copied.
    target.Assign(target);
    for (const AssetSearchCriterium *c : {&copy, static_cast<const AssetSearchCriterium *>(&target)}) {
        EXPECT_EQ(c->GetSearchFieldId(), 165);
        EXPECT_EQ(c->GetValue(), ZTWString(u"Spring"));
        EXPECT_EQ(c->GetOperator(), 7);
        EXPECT_EQ(c->GetFlag(), 1);
        EXPECT_EQ(c->GetTableNumber(), 30);
        EXPECT_EQ(c->GetFieldNumber(), 999);
        EXPECT_EQ(c->GetValueKind(), 1);
        // All criteria of a class hash alike.
        EXPECT_EQ(c->HashValue(), 4594);
        EXPECT_EQ(c->GetClassId(), 4594);
    }
}

TEST(MetadataSearchCriteria, CopiesKeepEverythingAndAllHashAlike) {
    const MetadataSearchCriterium source(nullptr, ZTWString(u"Model"), ZTWString(u"nikon"),
                                         MetadataSearchCriterium::kBeginsWith, 1);
    std::unique_ptr<ZTObject> clone(source.Clone());
    MetadataSearchCriterium target(nullptr, ZTWString(u"Width"), ZTWString(u"1"), MetadataSearchCriterium::kLess, 0);
    // Compared before Assign, while tag, value, operator and case flag all differ, so the equal
    // hashes cannot come from the contents. Equal criteria thus hash alike, but the hash cannot
    // tell two different ones apart.
    EXPECT_EQ(target.HashValue(), source.HashValue());
    target.Assign(source);
    // The clone and the assigned target go through the same checks, so a new field of the
    // criterion needs only one more line here to be covered for both ways of copying.
    for (const auto *c : {static_cast<const MetadataSearchCriterium *>(clone.get()),
                          static_cast<const MetadataSearchCriterium *>(&target)}) {
        EXPECT_EQ(c->GetTagName(), ZTWString(u"Model"));
        EXPECT_EQ(c->GetValue(), ZTWString(u"nikon"));
        EXPECT_EQ(c->GetOperator(), MetadataSearchCriterium::kBeginsWith);
        EXPECT_EQ(c->GetIgnoreCase(), 1);
        EXPECT_EQ(c->HashValue(), 4569);
        EXPECT_EQ(c->GetClassId(), 4569);
    }
}

} // namespace search_criteria_test
