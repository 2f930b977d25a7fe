/*
 * Checks that text using a font family the document cannot use is moved to the document's first
 * family of the same name. FontStory sets families on character runs by host command and reads
 * them back one character at a time, so the tests can compare the text before and after
 * RepointStoryFonts, and after an undo. Two families of one name are added each time and the text
 * is given the second; a move to the first is then visible. Session fonts and forced command
 * results live in shared objects reached through Get(), apart from the fixture.
 */
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/support/HostDriver.h"

namespace in_text_utils_fonts_test {

// A story "abcdefgh" whose character runs get font families by the host's attribute command.
struct FontStory {
    // host and db are declared further down but are ready here, since member initialisers run
    // before the constructor's body. Minion and Courier become fonts the session knows; Garamond,
    // used below, is not added.
    FontStory() {
        story = host.StoryOf(db, host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 60, 36)));
        EXPECT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"abcdefgh"));
        hostsim::ui::HostDrawing::Get().AddFont(u"Minion");
        hostsim::ui::HostDrawing::Get().AddFont(u"Courier");
    }
    // All pairs go into one list and one command over start..end, end exclusive, so several
    // classes can share a single run.
    void SetFamilies(int32_t start, int32_t end, std::vector<std::pair<ClassID, UID>> families) {
        AttributeBossList list;
        for (const auto &[cls, family] : families) {
            InterfacePtr<IAttrResourceUIDValue> font(static_cast<IAttrResourceUIDValue *>(
                GetObjectModelInstance()->CreateObject(cls, IAttrResourceUIDValue::kDefaultIID)));
            ASSERT_TRUE(font);
            font->SetUIDValue(family);
            list.ApplyAttribute(font.get(), cls);
        }
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(start, end), list, 0x235));
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }
    // The family of the class at each character of the text (kInvalidUID where none).
    std::vector<UID> Families(ClassID cls) const {
        InterfacePtr<IStoryTextStore> text(
            static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
        InterfacePtr<IStoryStyleRuns> strand(
            static_cast<IStoryStyleRuns *>(text->QueryStrand(0x235, IStoryStyleRuns::kDefaultIID)));
        std::vector<UID> families;
        // The closing character of the story is left out, so "abcdefgh" gives eight entries.
        // Without a strand the result is empty.
        for (int32_t p = 0; strand && p < text->TotalLength() - 1; ++p) {
            int32_t length = 0;
            // The run length is not used to skip ahead: a run of three characters yields three
            // equal entries, which gives a plain list to compare. Just the overrides are read, not
            // what a style would supply.
            const AttributeBossList *list = strand->GetOverridesAt(p, length);
            InterfacePtr<IAttrResourceUIDValue> font(list ? static_cast<IAttrResourceUIDValue *>(list->QueryByClassID(
                                                                cls, IAttrResourceUIDValue::kDefaultIID))
                                                          : nullptr);
            families.push_back(font ? font->GetUIDValue() : kInvalidUID);
        }
        return families;
    }
    // host has to stay above db, which is opened through it.
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("Repoint");
    UID story = kInvalidUID;
};

TEST(InTextUtilsFontsTest, RunsOfRenewedFamiliesPointAtTheDocumentsFamilyOfTheNameInOneCommandEach) {
    FontStory t;
    // The list's first "Minion" is the renewed family the text is to use; the text names a second one.
    const UID renewed = hostsim::HostFonts::AddFamily(t.db, u"Minion", 0x2);
    // The same name and status as the family before it; order of adding is the one difference, and
    // the first one wins.
    const UID old = hostsim::HostFonts::AddFamily(t.db, u"Minion", 0x2);
    const UID courier = hostsim::HostFonts::AddFamily(t.db, u"Courier", 0x0);
    const UID none = kInvalidUID;
    t.SetFamilies(0, 3, {{0x1B2B, old}, {0x4233, old}});
    // The second run mixes a usable family, Courier with status 0x0, with an unusable one, so the
    // repair has to change one class and leave its neighbour in the same list.
    t.SetFamilies(3, 5, {{0x1B2B, courier}, {0x1A415, old}});
    ASSERT_EQ(InTextDocUtils::RepointStoryFonts(UIDRef(t.db, t.db->GetRootUID())), 0);
    EXPECT_EQ(t.Families(0x1B2B), (std::vector<UID>{renewed, renewed, renewed, courier, courier, none, none, none}));
    EXPECT_EQ(t.Families(0x4233), (std::vector<UID>{renewed, renewed, renewed, none, none, none, none, none}));
    EXPECT_EQ(t.Families(0x1A415), (std::vector<UID>{none, none, none, renewed, renewed, none, none, none}));
    // Both classes of the first run changed in one command: one undo brings them back together.
    ASSERT_TRUE(t.host.Undo(t.db));
    EXPECT_EQ(t.Families(0x1A415), (std::vector<UID>{none, none, none, old, old, none, none, none}));
    EXPECT_EQ(t.Families(0x1B2B)[0], renewed);
    ASSERT_TRUE(t.host.Undo(t.db));
    EXPECT_EQ(t.Families(0x1B2B)[0], old);
    EXPECT_EQ(t.Families(0x4233)[0], old);
}

TEST(InTextUtilsFontsTest, UsableFamiliesAndFamiliesTheSessionLacksAreLeftAlone) {
    struct Case {
        int32_t documentStatus;
        int32_t sessionStatus;
        const char16_t *name;
        bool repointed;
    } cases[] = {{0x2, 0x1, u"Minion", true},
                 {0x10, 0x1, u"Minion", true},
                 {0x0, 0x1, u"Minion", false},
                 {0x2, 0x0, u"Minion", false},
                 {0x2, 0x1, u"Garamond", false}};
    // A repoint needs both sides: a document status other than 0x0 and a session that has the
    // font. The third case fails on the document's side, the fourth on the session's status, and
    // the fifth because the session was never given Garamond.
    for (const Case &c : cases) {
        FontStory t;
        // This has to follow the fixture, whose constructor adds Minion to the session.
        hostsim::ui::HostDrawing::Get().SetFontStatus(u"Minion", c.sessionStatus);
        const UID first = hostsim::HostFonts::AddFamily(t.db, c.name, c.documentStatus);
        const UID second = hostsim::HostFonts::AddFamily(t.db, c.name, c.documentStatus);
        // The text uses the second family, so staying put and being repointed give different UIDs.
        t.SetFamilies(2, 4, {{0x424A, second}});
        ASSERT_EQ(InTextDocUtils::RepointStoryFonts(UIDRef(t.db, t.db->GetRootUID())), 0);
        const UID expected = c.repointed ? first : second;
        EXPECT_EQ(t.Families(0x424A), (std::vector<UID>{kInvalidUID, kInvalidUID, expected, expected, kInvalidUID,
                                                        kInvalidUID, kInvalidUID, kInvalidUID}))
            << c.documentStatus << " " << c.sessionStatus;
    }
    // A failing command ends the repair with its code and changes nothing more.
    {
        FontStory t;
        const UID first = hostsim::HostFonts::AddFamily(t.db, u"Minion", 0x2);
        const UID second = hostsim::HostFonts::AddFamily(t.db, u"Minion", 0x2);
        t.SetFamilies(0, 2, {{0x1B2B, second}});
        t.SetFamilies(2, 4, {{0x4233, second}});
        // The failure is switched on only after both runs have their families, and switched off
        // again before the second attempt.
        hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_7F136B, kFailure);
        EXPECT_NE(InTextDocUtils::RepointStoryFonts(UIDRef(t.db, t.db->GetRootUID())), 0);
        hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_7F136B, kSuccess);
        EXPECT_EQ(t.Families(0x1B2B)[0], second);
        // The second run is untouched too: the repair does not leave the text half changed when
        // its command fails.
        EXPECT_EQ(t.Families(0x4233)[2], second);
        // The failed attempt leaves nothing behind that stops a later one; the same call now
        // repairs both runs.
        ASSERT_EQ(InTextDocUtils::RepointStoryFonts(UIDRef(t.db, t.db->GetRootUID())), 0);
        EXPECT_EQ(t.Families(0x1B2B)[0], first);
        EXPECT_EQ(t.Families(0x4233)[2], first);
    }
    // A database without a document changes nothing and is no error.
    EXPECT_EQ(InTextDocUtils::RepointStoryFonts(UIDRef(nullptr, kInvalidUID)), 0);
}

} // namespace in_text_utils_fonts_test
