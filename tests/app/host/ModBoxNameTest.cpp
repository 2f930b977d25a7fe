// The page-item names module: its type words in the language of the start, and the default
// names it gives new page items of a host document (duplicates renamed both, a thread once).
#include "app/core/AppTxtHand.h"
#include "app/core/ModBoxName.h"
#include "base/core/container/LBArray2.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mod_box_name_test {

using storagetest::StorageHost;

// Creates a host document with one layer and runs the names module on it. Tests set up item names
// with Named, let the module rename, and read the result back with Name, so what they compare is
// the name the document holds and not a value the module returns.
class ModBoxNameTest : public testing::Test {
protected:
    void SetUp() override {
        // The texts and their language come before names.Init(), since the type words the first
        // test expects are those of the language of the start.
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        ASSERT_EQ(names.Init(), 0);
        doc = host.driver.NewDocument("names");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    // The counted length goes into the copy, so the comparison covers the whole name and not just
    // the part up to a first zero character.
    std::u16string Name(UID uid) const {
        const ZTWString name = IxBoxNameUtils::GetBoxName(H(uid), nullptr);
        return std::u16string(name.GetText(), static_cast<size_t>(name.GetLength()));
    }
    // A failing ASSERT leaves just this helper: the test is marked as failed, but its next lines
    // still run.
    void Named(UID uid, const char16_t *name) {
        ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(uid), ZTWString(name), 0), 0);
    }

    AppTxtHand texts;
    ModBoxName names;
    StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> text{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

TEST_F(ModBoxNameTest, TheTypeWordsAreTheFourKindsInTheLanguageOfTheStart) {
    const LBArray2 &words = names.GetTypeWords();
    ASSERT_EQ(words.GetCount(), 4);
    // The keys leave out 3, so position and key part at the end: position 3 holds key 4, the word
    // "Table".
    const std::vector<std::pair<int32_t, std::u16string>> expected = {
        {0, u"Empty"}, {1, u"Text"}, {2, u"Asset"}, {4, u"Table"}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(words.GetKeyAt(i), expected[static_cast<size_t>(i)].first) << i;
        const ZTWString *word = words.GetTextAt(i);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(std::u16string(word->GetText(), static_cast<size_t>(word->GetLength())),
                  expected[static_cast<size_t>(i)].second)
            << i;
    }
    EXPECT_LT(words.FindKey(3), 0) << "no word for kind 3";
}

TEST_F(ModBoxNameTest, DuplicatedAndUnnamedItemsGetTheFirstFreeDefaultNames) {
    const UID logoA = host.driver.Frame(doc, layer, PMRect(300, 0, 350, 50));
    const UID logoB = host.driver.Frame(doc, layer, PMRect(300, 100, 350, 150));
    const UID named = host.driver.TextFrame(doc, layer, PMRect(0, 0, 100, 24));
    const UID unnamed = host.driver.TextFrame(doc, layer, PMRect(0, 100, 100, 124));
    const UID head = host.driver.TextFrame(doc, layer, PMRect(0, 200, 100, 224));
    const UID tail = host.driver.TextFrame(doc, layer, PMRect(0, 300, 100, 324));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, head, tail));
    // Both pictures carry one name and count: both are renamed.
    Named(logoA, u"Logo");
    Named(logoB, u"Logo");
    Named(named, u"Text1");
    IxUIDRefList items;
    // head is left out of the list. Its name can come only through the thread it shares with tail.
    for (UID uid : {logoA, logoB, named, unnamed, tail})
        ASSERT_EQ(items.Add(H(uid)), 0);
    // "Logo" is held twice, so neither picture keeps it and they become Asset1 and Asset2 in list
    // order. "Text1" is held once and stays, which leaves Text2 for the unnamed frame and Text3
    // for the thread.
    ASSERT_EQ(names.MakeUniqueBoxNames(items), 0);
    EXPECT_EQ(Name(logoA), u"Asset1");
    EXPECT_EQ(Name(logoB), u"Asset2");
    EXPECT_EQ(Name(named), u"Text1");
    EXPECT_EQ(Name(unnamed), u"Text2");
    EXPECT_EQ(Name(head), u"Text3") << "the thread is named once, on every frame";
    EXPECT_EQ(Name(tail), u"Text3");

    // Names that are unique already stay.
    ASSERT_EQ(names.MakeUniqueBoxNames(items), 0);
    // Had the second run counted an item's own name as taken by another, Asset2 and Text2 would
    // have moved on to other numbers.
    EXPECT_EQ(Name(logoB), u"Asset2");
    EXPECT_EQ(Name(unnamed), u"Text2");
}

} // namespace mod_box_name_test
