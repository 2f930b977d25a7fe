// Document-check entries and configurations, the role value object, and the article-tagging
// objects with their cache keys.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/rolData.h"
#include "managers/config/DocumentCheckConfig.h"
#include "managers/values/RoleObject.h"
#include "managers/sql/GtaArticleSettings.h"
#include "managers/sql/GtaArticleSettingsKey.h"
#include "managers/sql/GtaAttributeList.h"
#include "managers/sql/GtaAttributeListKey.h"
#include "managers/sql/GtaSettings.h"
#include "managers/values/ValueObject.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace checks_roles_tagging_test {

using testsupport::W;

// Numbers the entries from 0 in the order of the names and gives them all the same second and
// third text. The caller owns the returned array, and the array owns its entries.
ZTObjArr *Entries(std::initializer_list<const char16_t *> names) {
    auto *entries = new ZTObjArr;
    int32_t number = 0;
    for (const char16_t *name : names)
        entries->AddOwned(new DocumentCheckEntry(number++, W(name), W(u"second"), W(u"third")));
    return entries;
}

TEST(DocumentCheckConfigTest, EntriesAreAppendedOrReplacedAndNamedInOrder) {
    DocumentCheckConfig config(3, W(u"DEFAULTCONFIG"));
    EXPECT_EQ(config.GetClassId(), 9049);
    // The hash is the number given to the constructor; the name plays no part in it.
    EXPECT_EQ(config.HashValue(), 3);
    EXPECT_TRUE(config.GetEntryNames().IsEmpty());

    std::unique_ptr<ZTObjArr> first(Entries({u"TextOverflow", u"PriceEmpty"}));
    // The second argument chooses between appending (0) and replacing (1). The first call cannot
    // show the difference because the configuration is still empty.
    ASSERT_EQ(config.SetEntries(*first, 0), 0);
    EXPECT_EQ(config.GetEntryNames(), W(u"TextOverflow,PriceEmpty"));
    std::unique_ptr<ZTObjArr> second(Entries({u"ImageMissing"}));
    ASSERT_EQ(config.SetEntries(*second, 0), 0);
    EXPECT_EQ(config.GetEntryNames(), W(u"TextOverflow,PriceEmpty,ImageMissing"));
    // The same array is passed again, now to replace: without the flag "ImageMissing" would stand
    // in the list twice.
    ASSERT_EQ(config.SetEntries(*second, 1), 0);
    EXPECT_EQ(config.GetEntryNames(), W(u"ImageMissing"));

    // The entries are the configuration's own copies.
    EXPECT_NE(config.GetEntries().GetAt(0), second->GetAt(0));
    // Deletes the source array before the entries are read again, so a configuration that had kept
    // only pointers would be reading freed objects from here on.
    second.reset();
    std::unique_ptr<ZTObject> clone(config.Clone());
    // Clone returns the base type, so the cast also checks that the copy has the full class and
    // not just a base part.
    auto *copy = dynamic_cast<DocumentCheckConfig *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), W(u"DEFAULTCONFIG"));
    EXPECT_EQ(copy->GetEntryNames(), W(u"ImageMissing"));
    // Clone copies deeply: the two configurations share no entry, so each can delete its own.
    EXPECT_NE(copy->GetEntries().GetAt(0), config.GetEntries().GetAt(0));
    const auto *entry = dynamic_cast<const DocumentCheckEntry *>(copy->GetEntries().GetAt(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetClassId(), 9052);
    EXPECT_EQ(entry->GetThirdText(), W(u"third"));
    // Equal only to themselves.
    EXPECT_FALSE(copy->IsEqual(config));
    EXPECT_TRUE(config.IsEqual(config));
}

// The constructor stores the row but does not take the key from it, so code that needs the number
// of the role has to read it from the row.
TEST(RoleObjectTest, TheRowIsKeptAndTheKeyLeftCleared) {
    rolData row;
    row.rolkeyi = 7600950;
    row.rolbezc = W(u"Layouter");
    row.rolrc2i = 0x40;
    RoleObject role(nullptr, row);
    EXPECT_EQ(role.GetClassId(), 4583);
    EXPECT_EQ(role.GetKey().rolkeyi, 0);
    // The hash follows the cleared key and not the row, so roles built this way all hash to 0.
    EXPECT_EQ(role.HashValue(), 0);
    EXPECT_EQ(role.GetRow().rolkeyi, 7600950);
    EXPECT_EQ(role.HasContent(), 1);
    // A role built from a row has state 1 and content at once, without a further call.
    EXPECT_EQ(role.GetState().GetState(), 1);
    std::unique_ptr<ZTObject> clone(role.Clone());
    auto *copy = dynamic_cast<RoleObject *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRow().rolrc2i, 0x40);
}

// Copies keys and texts into standard types, so that one comparison covers count, order and both
// values. The text pointer is followed unchecked, so each entry must have a text.
std::vector<std::pair<int32_t, std::u16string>> Listed(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::u16string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), std::u16string(list.GetTextAt(i)->GetText()));
    return out;
}

TEST(ArticleTaggingTest, AttributesByValueWithTheirNames) {
    GtaAttributeList attributes;
    // An unknown key gives 0 and no error, so a stored value of 0 could not be told apart from a
    // missing attribute.
    EXPECT_EQ(attributes.GetValue(7600960), 0);
    // Added with the highest key first, so that the order of the lists below cannot be the order
    // of adding.
    ASSERT_EQ(attributes.AddAttribute(7600962, 24, W(u"Colour")), 0);
    ASSERT_EQ(attributes.AddAttribute(7600960, 24, W(u"Size")), 0);
    ASSERT_EQ(attributes.AddAttribute(7600961, 25, W(u"Weight")), 0);
    EXPECT_EQ(attributes.GetValue(7600961), 25);

    LBArray2 of24;
    ASSERT_EQ(attributes.GetAttributesOfValue(24, of24), 0);
    using Pairs = std::vector<std::pair<int32_t, std::u16string>>;
    // The list is ordered by key: by name, "Colour" would come before "Size".
    EXPECT_EQ(Listed(of24), (Pairs{{7600960, u"Size"}, {7600962, u"Colour"}}));

    // A key added again takes the new value; the name it was first given still answers.
    ASSERT_EQ(attributes.AddAttribute(7600960, 25, W(u"Size in cm")), 0);
    EXPECT_EQ(attributes.GetValue(7600960), 25);
    // The list still holds the two entries from before. Only one is left after the call, so the
    // method empties it before filling.
    ASSERT_EQ(attributes.GetAttributesOfValue(24, of24), 0);
    EXPECT_EQ(Listed(of24), (Pairs{{7600962, u"Colour"}}));
    ASSERT_EQ(attributes.GetAttributesOfValue(25, of24), 0);
    // Attribute 7600960 moved from value 24 to 25 and is listed there as "Size", not as "Size in
    // cm".
    EXPECT_EQ(Listed(of24), (Pairs{{7600960, u"Size"}, {7600961, u"Weight"}}));
    // The list cannot be copied; a caller of Clone has to expect null here.
    EXPECT_EQ(attributes.Clone(), nullptr);
}

TEST(ArticleTaggingTest, TagsOfASettingAndTheKeysTheCacheFindsThemUnder) {
    GtaArticleSettings settings(24);
    settings.SetDelimiter(u'|');
    EXPECT_EQ(settings.GetDelimiter(), u'|');
    ASSERT_EQ(settings.AddTag(7600962, W(u"Colour")), 0);
    ASSERT_EQ(settings.AddTag(7600960, W(u"Size")), 0);
    EXPECT_EQ(settings.GetTagName(7600960), W(u"Size"));
    // An unknown attribute gives an empty name, not an error.
    EXPECT_TRUE(settings.GetTagName(7600961).IsEmpty());
    EXPECT_EQ(settings.HashValue(), 24);
    EXPECT_EQ(settings.Clone(), nullptr);

    const GtaArticleSettingsKey a(24), b(24), c(30);
    const GtaAttributeListKey list;
    EXPECT_EQ(a.Compare(b), 0);
    EXPECT_LT(a.Compare(c), 0);
    EXPECT_GT(c.Compare(a), 0);
    // Keys of two classes can be compared with each other, which lets them stand together in one
    // ordered container. The difference is -1 here and must turn to 1 when the sides are swapped,
    // or the order would contradict itself.
    EXPECT_EQ(a.Compare(list), 4589 - 4590); // by their class ids
    EXPECT_EQ(list.Compare(a), 1);
    // A list key carries no value, so any two of them are equal and stand for one and the same
    // entry.
    EXPECT_EQ(list.Compare(GtaAttributeListKey()), 0);
    // A lookup starts from a key and has to reach the settings, so both must agree on class id and
    // hash. Changing either on one side alone would make the cached settings impossible to find.
    EXPECT_EQ(settings.GetClassId(), a.GetClassId());
    EXPECT_EQ(settings.HashValue(), a.HashValue());
    // Unlike the settings, their key can be copied, and the copy compares equal to it.
    std::unique_ptr<ZTObject> key(c.Clone());
    EXPECT_EQ(key->Compare(c), 0);
}

} // namespace checks_roles_tagging_test
