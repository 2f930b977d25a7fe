// Re-resolving a document's fonts after it was opened: families it lacks that the application has
// are renewed in its font list, and its stories take them up.
#include "host/core/InFontUtils.h"
#include "host/document/documents/common/InFontDocUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/styles/InFontsFacadeRoutines.h"
#include "ix/objects/IxFontsFacadeSlot.h"
#include "ix/objects/IxFontUtils.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_font_utils_refresh_test {

// SetFamily writes the family under this class and Families looks it up by the same one, so the
// two must keep agreeing.
constexpr ClassID kFamilyAttribute = 0x1B2B;

// A document with one story of six characters, and an application that knows three fonts. Faded
// gets a status of its own so that it is known to the application but not usable there; Nowhere,
// which a test adds to the document, is never registered here.
struct Doc {
    Doc() {
        story = host.StoryOf(db, host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 60, 36)));
        EXPECT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"abcdef"));
        hostsim::ui::HostDrawing::Get().AddFont(u"Minion");
        hostsim::ui::HostDrawing::Get().AddFont(u"Courier");
        hostsim::ui::HostDrawing::Get().AddFont(u"Faded");
        hostsim::ui::HostDrawing::Get().SetFontStatus(u"Faded", 0x0);
    }
    // The range takes in start and leaves out end: SetFamily(0, 2, ...) covers the characters 0
    // and 1. A failed ASSERT leaves only this method, so the calling test runs on and its later
    // checks fail as well.
    void SetFamily(int32_t start, int32_t end, UID family) {
        AttributeBossList list;
        InterfacePtr<IAttrResourceUIDValue> font(static_cast<IAttrResourceUIDValue *>(
            GetObjectModelInstance()->CreateObject(kFamilyAttribute, IAttrResourceUIDValue::kDefaultIID)));
        ASSERT_TRUE(font);
        font->SetUIDValue(family);
        list.ApplyAttribute(font.get(), kFamilyAttribute);
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(start, end), list, 0x235));
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }
    // Gives one entry for each character, with kInvalidUID where the text has no family override.
    // Without a strand the result is empty.
    std::vector<UID> Families() const {
        InterfacePtr<IStoryTextStore> text(
            static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
        InterfacePtr<IStoryStyleRuns> strand(
            static_cast<IStoryStyleRuns *>(text->QueryStrand(0x235, IStoryStyleRuns::kDefaultIID)));
        std::vector<UID> families;
        // The last position is left out, as it is the story's closing character and not part of
        // the text: "abcdef" gives six entries. The loop goes on by one character and ignores the
        // run length, so the family of a run of two appears twice.
        for (int32_t p = 0; strand && p < text->TotalLength() - 1; ++p) {
            int32_t length = 0;
            const AttributeBossList *list = strand->GetOverridesAt(p, length);
            InterfacePtr<IAttrResourceUIDValue> font(list ? static_cast<IAttrResourceUIDValue *>(list->QueryByClassID(
                                                                kFamilyAttribute, IAttrResourceUIDValue::kDefaultIID))
                                                          : nullptr);
            families.push_back(font ? font->GetUIDValue() : kInvalidUID);
        }
        return families;
    }
    // The document's font list: (name, status) in list order.
    std::vector<std::pair<std::u16string, UID>> List() const {
        // A document without a roster gives an empty list. A family that cannot be instantiated
        // still gets its entry, with an empty name, so that positions and the count stay true to
        // the roster.
        InterfacePtr<IFontFamilyRoster> list(
            static_cast<IFontFamilyRoster *>(db->Instantiate(db->GetRootUID(), IFontFamilyRoster::kDefaultIID)));
        std::vector<std::pair<std::u16string, UID>> out;
        for (int32_t i = 0; list && i < list->CountFamilies(); ++i) {
            const UID uid = list->GetFamilyUID(i);
            InterfacePtr<IFontFamilyDescription> family(
                static_cast<IFontFamilyDescription *>(db->Instantiate(uid, IFontFamilyDescription::kDefaultIID)));
            PMString name;
            if (family)
                family->GetFamilyName(name);
            out.emplace_back(name.GetUTF16(), uid);
        }
        return out;
    }
    IxUIDRef Handle() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }

    // The host must stay declared before db, because the initializer of db already calls
    // NewDocument on it. The story is filled in later, by the constructor's body.
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("Refresh");
    UID story = kInvalidUID;
};

TEST(InFontUtilsRefreshTest, AFamilyTheDocumentLacksButTheApplicationHasIsRenewedAndTheTextTakesItUp) {
    Doc d;
    // Missing in the document and usable in the application: renewed. Sound, or not usable in the
    // application, or unknown to it: left alone.
    const UID missing = hostsim::HostFonts::AddFamily(d.db, u"Minion", 0x10);
    const UID sound = hostsim::HostFonts::AddFamily(d.db, u"Courier", 0x0);
    const UID faded = hostsim::HostFonts::AddFamily(d.db, u"Faded", 0x10);
    const UID unknown = hostsim::HostFonts::AddFamily(d.db, u"Nowhere", 0x10);
    // Three families get two characters each. Nowhere gets no text, so only the list can show what
    // happens to it.
    d.SetFamily(0, 2, missing);
    d.SetFamily(2, 4, sound);
    d.SetFamily(4, 6, faded);

    ASSERT_EQ(InFontDocUtils::RefreshDocumentFonts(d.Handle()), 0);
    const auto list = d.List();
    // Four entries before and after: the renewed family replaces the old entry but goes to the
    // end. The list Minion, Courier, Faded, Nowhere becomes Courier, Faded, Nowhere, Minion, and
    // the others keep both their order and their UIDs.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], std::make_pair(std::u16string(u"Courier"), sound));
    EXPECT_EQ(list[1], std::make_pair(std::u16string(u"Faded"), faded));
    EXPECT_EQ(list[2], std::make_pair(std::u16string(u"Nowhere"), unknown));
    EXPECT_EQ(list[3].first, u"Minion");
    const UID renewed = list[3].second;
    EXPECT_NE(renewed, missing);
    // Only the characters 0 and 1 change their UID, from the missing family to the renewed one;
    // the other four still point to the entries they had.
    EXPECT_EQ(d.Families(), (std::vector<UID>{renewed, renewed, sound, sound, faded, faded}));

    // The renewed family counts as renewed: a second run renews it again and the text follows.
    ASSERT_EQ(InFontDocUtils::RefreshDocumentFonts(d.Handle()), 0);
    // The count must stay at four, or a repeated refresh would let the list grow. Minion is last
    // again, so index 3 is the entry the text has to follow.
    ASSERT_EQ(d.List().size(), 4u);
    EXPECT_EQ(d.Families()[0], d.List()[3].second);
}

TEST(InFontUtilsRefreshTest, TheFrameworksRefreshIsTheHostsAndWithoutADocumentNothingHappens) {
    Doc d;
    // The document's only family, so it stands at index 0 before the refresh, and its replacement
    // does so afterwards.
    const UID missing = hostsim::HostFonts::AddFamily(d.db, u"Minion", 0x10);
    {
        // With the slot empty the facade returns an error code and the list keeps its entry. The
        // block ends this before the real host routines go into the same slot.
        testsupport::ScopedSlot<IxFontsFacadeHost> none(IxFontsFacadeSlot);
        EXPECT_EQ(IxFontUtils::RefreshDocumentFonts(d.Handle()), 0x70019);
        EXPECT_EQ(d.List()[0].second, missing);
    }
    testsupport::ScopedSlot<IxFontsFacadeHost> host(IxFontsFacadeSlot, InFontsFacadeRoutines);
    // A null reference counts as nothing to do and returns 0, unlike the missing host above.
    EXPECT_EQ(IxFontUtils::RefreshDocumentFonts(IxUIDRef()), 0);
    ASSERT_EQ(IxFontUtils::RefreshDocumentFonts(d.Handle()), 0);
    EXPECT_NE(d.List()[0].second, missing);
}

} // namespace in_font_utils_refresh_test
