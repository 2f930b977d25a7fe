// Sets of text styles put into a document: each style after the based-on and next styles it needs
// from the set, a circle of bases put once each, the other kind left alone, the host's style-kind
// command run once per call (no style put when the host lacks it or its data) and the active tool
// restored; style group trees copied from one document into another and kept across saving.
#include "host/document/documents/common/InStyleUtils.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTPtrArr.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InStyleGroup.h"
#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/model/styles/HostTextStyleSets.h"
#include "platform/hostsim/model/styles/TextStyleNames.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace in_style_utils_text_style_sets_test {

constexpr ClassID kToolBox = 0x1D010;
constexpr ClassID kSelectionTool = 0x1D010;
constexpr ClassID kTextTool = 0x1D303;

// Holds one simulated host with an open document and a set of style handles to put into it. The
// constructor body runs after the members are set up and the destructor body before they are torn
// down, so the handles are deleted while the style slot and the host-kind setting are still in
// place.
struct StyleSetDoc {
    StyleSetDoc() {
        // The record of command runs is reached through static calls and outlives a fixture, so it
        // is emptied here to let each test count its runs from zero.
        hostsim::HostTextStyleSets::ClearRuns();
        // The plug-in and the host share one interface language.
        (void)plugin.GetImpl()->SetLanguage(3, 3);
        hostsim::TextStyleNames::SetInterfaceLanguage(3);
    }
    ~StyleSetDoc() {
        for (int32_t i = 0; i < set.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(set.GetAt(i)));
    }
    IxUIDRef Handle() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    // Builds a handle, stores it in the set and then fills the style behind it. An ASSERT that
    // fails in here leaves only this helper; the calling test goes on.
    void Add(const char16_t *name, const char16_t *basedOn, int16_t paragraph, const char16_t *next = u"") {
        auto *handle = psys::New<IxStyle>();
        ASSERT_NE(nullptr, handle);
        ASSERT_EQ(0, set.Add(handle));
        InTextStyle &s = IxStyleInImpl::Of(*handle)->GetStyle();
        s.name = name;
        s.baseStyleName = basedOn;
        s.nextStyleName = next;
        s.isParagraphStyle = paragraph;
        // A style without base and attributes is nothing to create.
        auto *attribute = psys::New<IxAttributeShort>(0x1B2C);
        ASSERT_NE(nullptr, attribute);
        attribute->SetValue(1);
        ASSERT_EQ(0, s.charAttributes.Add(attribute));
    }
    std::vector<std::u16string> Names(int32_t paragraph) const {
        LBArray2 list;
        EXPECT_EQ(0, InStyleUtils::GetTextStyleNames(Handle(), paragraph, list));
        std::vector<std::u16string> names;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            names.emplace_back(list.GetTextAt(i)->GetText(), static_cast<size_t>(list.GetTextAt(i)->GetLength()));
        return names;
    }
    // Looks the style up by name and kind and reads its base. The result is kInvalidUID when no
    // description is obtained, so the tests check the list of names before they compare bases.
    UID BasedOn(const char16_t *name, int32_t paragraph) const {
        const UID style = InStyleUtils::FindTextStyle(db, name, paragraph, 0);
        InterfacePtr<ITextStyleDescription> info(
            static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID)));
        return info ? info->GetBasedOnUID() : kInvalidUID;
    }

    // Members are built in this order: the host has to exist before db opens a document on it, and
    // the slots are filled before a test makes its first handle.
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleSlot{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSlot<IxLayoutFacadeHost> toolSlot{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    IDataBase *db = host.OpenDocument("StyleSets");
    ZTPtrArr set;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
};

// The names after the ones the document starts with.
std::vector<std::u16string> Added(const std::vector<std::u16string> &before, const std::vector<std::u16string> &after) {
    // Skips as many names as the document had before, without comparing them, so after must be at
    // least as long as before. With 2 names before and 6 after, the last 4 are returned.
    return std::vector<std::u16string>(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end());
}

TEST(InStyleUtilsTextStyleSetsTest, BasesAndNextStylesGoFirstAndTheOtherKindIsLeftAlone) {
    StyleSetDoc d;
    d.Add(u"Body", u"Base", 1, u"Caption");
    d.Add(u"Emphasis", u"", 0);
    d.Add(u"Base", u"", 1);
    d.Add(u"Self", u"Self", 1);
    d.Add(u"Caption", u"", 1);
    const std::vector<std::u16string> paragraphsBefore = d.Names(1);
    const std::vector<std::u16string> charactersBefore = d.Names(0);

    // Body is first in the set but needs Base and Caption, so these go in ahead of it: Base,
    // Caption, Body. Emphasis is of the other kind and is passed over, Base and Caption are
    // already there when their turn comes, and Self, which names itself as base, is put once.
    ASSERT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 1, d.set, nullptr));
    EXPECT_EQ((std::vector<std::u16string>{u"Base", u"Caption", u"Body", u"Self"}),
              Added(paragraphsBefore, d.Names(1)));
    EXPECT_EQ(charactersBefore, d.Names(0));
    EXPECT_EQ(InStyleUtils::FindTextStyle(d.db, u"Base", 1, 0), d.BasedOn(u"Body", 1));

    ASSERT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 0, d.set, nullptr));
    EXPECT_EQ((std::vector<std::u16string>{u"Emphasis"}), Added(charactersBefore, d.Names(0)));
    // Putting the set again changes no list: every style is found and brought up to date.
    ASSERT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 1, d.set, nullptr));
    EXPECT_EQ(4u, Added(paragraphsBefore, d.Names(1)).size());

    // The style-kind command ran once per call, for the kind of the call, on the workspace.
    const auto &runs = hostsim::HostTextStyleSets::Runs();
    // Three calls give three runs, in call order: paragraph, character, paragraph. The last call
    // created no style and still ran the command.
    ASSERT_EQ(3u, runs.size());
    EXPECT_EQ(hostid::kClass_236, runs[0].kind);
    EXPECT_EQ(hostid::kClass_235, runs[1].kind);
    EXPECT_EQ(hostid::kClass_236, runs[2].kind);
    EXPECT_EQ(d.db, runs[0].db);
    EXPECT_EQ(d.db->GetRootUID(), runs[0].workspace);
    EXPECT_EQ(kInvalidUID, runs[0].style);
}

TEST(InStyleUtilsTextStyleSetsTest, BasesInACircleArePutOnceEach) {
    StyleSetDoc d;
    d.Add(u"A", u"B", 1);
    d.Add(u"B", u"A", 1);
    const std::vector<std::u16string> before = d.Names(1);
    ASSERT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 1, d.set, nullptr));
    // A asks for B first, and B asks for A, which is already being handled, so B goes in without
    // waiting and A follows. That gives the order B, A, with A based on B but B not based on A.
    EXPECT_EQ((std::vector<std::u16string>{u"B", u"A"}), Added(before, d.Names(1)));
    EXPECT_EQ(InStyleUtils::FindTextStyle(d.db, u"B", 1, 0), d.BasedOn(u"A", 1));
    EXPECT_NE(InStyleUtils::FindTextStyle(d.db, u"A", 1, 0), d.BasedOn(u"B", 1));
    // The index is the position in the set, where B was added second. The kind has to match and
    // case counts, hence -1 for a character style B and for a lower-case b.
    EXPECT_EQ(1, InStyleUtils::FindTextStyleIndex(u"B", d.set, 1));
    EXPECT_EQ(-1, InStyleUtils::FindTextStyleIndex(u"B", d.set, 0));
    EXPECT_EQ(-1, InStyleUtils::FindTextStyleIndex(u"b", d.set, 1));
}

TEST(InStyleUtilsTextStyleSetsTest, TheToolActiveBeforeIsActiveAfter) {
    StyleSetDoc d;
    d.Add(u"Body", u"", 1);
    // The second round finds Body already in the document, yet the command runs again, which is
    // why two runs are expected after the loop.
    for (const ClassID tool : {kSelectionTool, kTextTool}) {
        (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, tool);
        ASSERT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 1, d.set, nullptr));
        EXPECT_EQ(tool, hostsim::ui::HostTools::Get().GetActiveTool(kToolBox)) << tool;
    }
    EXPECT_NE(kInvalidUID, InStyleUtils::FindTextStyle(d.db, u"Body", 1, 0));
    EXPECT_EQ(2u, hostsim::HostTextStyleSets::Runs().size());

    // No document behind the handle: nothing run, nothing put, the tool stays.
    (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kTextTool);
    d.Add(u"Other", u"", 1);
    // An empty handle is not an error: the call returns 0, so the checks below look at the tool,
    // the run count, which stays at 2, and the document.
    ASSERT_EQ(0, InStyleUtils::PutTextStyles(IxUIDRef(), 1, d.set, nullptr));
    EXPECT_EQ(kTextTool, hostsim::ui::HostTools::Get().GetActiveTool(kToolBox));
    EXPECT_EQ(2u, hostsim::HostTextStyleSets::Runs().size());
    EXPECT_EQ(kInvalidUID, InStyleUtils::FindTextStyle(d.db, u"Other", 1, 0));
}

TEST(InStyleUtilsTextStyleSetsTest, AHostWithoutTheStyleKindCommandOrItsDataGetsNoStyles) {
    // The command object lacking its command, then its data: either way nothing is put or run.
    for (const PMIID missing : {ICommand::kDefaultIID, ITextStyleSetCmdData::kDefaultIID}) {
        // A new host for each round, so the interface dropped in the first round is present again
        // in the second.
        StyleSetDoc d;
        d.host.DropInterface(hostid::kClass_225, missing);
        (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kTextTool);
        d.Add(u"Body", u"", 1);
        const std::vector<std::u16string> before = d.Names(1);
        // The result is 0 here as well, so a caller can't tell from it that nothing was put.
        EXPECT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 1, d.set, nullptr)) << missing;
        EXPECT_EQ(before, d.Names(1)) << missing;
        EXPECT_EQ(kInvalidUID, InStyleUtils::FindTextStyle(d.db, u"Body", 1, 0)) << missing;
        EXPECT_TRUE(hostsim::HostTextStyleSets::Runs().empty()) << missing;
        EXPECT_EQ(kTextTool, hostsim::ui::HostTools::Get().GetActiveTool(kToolBox)) << missing;
    }
}

TEST(InStyleUtilsTextStyleSetsTest, GroupTreesGoIntoAnotherDocumentAndSurviveSaving) {
    StyleSetDoc d;
    const UIDRef source(d.db, d.db->GetRootUID());
    InStyleGroup none;
    ASSERT_EQ(0, InStyleUtils::ReadTextStyleGroups(source, 1, none));
    EXPECT_EQ(0, none.subGroups.GetCount());

    // Each doubled backslash in the source is one backslash in the name, which separates groups
    // from the style: Title lies in Main, and Main in Heads. Putting the styles makes the groups
    // they need.
    d.Add(u"Heads\\Main\\Title", u"", 1);
    d.Add(u"Heads\\Sub", u"", 1);
    d.Add(u"Notes\\Small", u"", 1);
    d.Add(u"Plain", u"", 1);
    d.Add(u"Marks\\Strong", u"", 0);
    ASSERT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 1, d.set, nullptr));
    ASSERT_EQ(0, InStyleUtils::PutTextStyles(d.Handle(), 0, d.set, nullptr));

    InStyleGroup paragraphs;
    ASSERT_EQ(0, InStyleUtils::ReadTextStyleGroups(source, 1, paragraphs));
    // Heads is shared by two styles and counted once, and Plain is in no group, which leaves Heads
    // and Notes. Sub is a style and no group, so Heads has Main as its single subgroup.
    ASSERT_EQ(2, paragraphs.subGroups.GetCount());
    EXPECT_EQ(ZTWString(u"Heads"), paragraphs.subGroups.GetAt(0)->name);
    ASSERT_EQ(1, paragraphs.subGroups.GetAt(0)->subGroups.GetCount());
    EXPECT_EQ(ZTWString(u"Main"), paragraphs.subGroups.GetAt(0)->subGroups.GetAt(0)->name);
    EXPECT_EQ(ZTWString(u"Notes"), paragraphs.subGroups.GetAt(1)->name);
    InStyleGroup characters;
    ASSERT_EQ(0, InStyleUtils::ReadTextStyleGroups(source, 0, characters));
    ASSERT_EQ(1, characters.subGroups.GetCount());
    EXPECT_EQ(ZTWString(u"Marks"), characters.subGroups.GetAt(0)->name);

    IDataBase *other = d.host.OpenDocument("Target");
    const UIDRef target(other, other->GetRootUID());
    ASSERT_EQ(0, InStyleUtils::PutTextStyleGroups(target, 1, paragraphs));
    ASSERT_EQ(0, InStyleUtils::PutTextStyleGroups(target, 0, characters));
    // Putting again makes nothing twice.
    ASSERT_EQ(0, InStyleUtils::PutTextStyleGroups(target, 1, paragraphs));

    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/groups.doc";
    ASSERT_TRUE(d.host.SaveAs(other, path));
    // Closing ends the use of other and target, and the groups are then read from the saved file
    // and not from the document in memory.
    ASSERT_TRUE(d.host.Close(other));
    std::string error;
    IDataBase *opened = d.host.Open(path, &error);
    ASSERT_NE(nullptr, opened) << error;
    InStyleGroup back;
    ASSERT_EQ(0, InStyleUtils::ReadTextStyleGroups(UIDRef(opened, opened->GetRootUID()), 1, back));
    // Compares with the tree read from the source document, so a group lost on the way or made
    // twice by the repeated put would show here.
    EXPECT_TRUE(back == paragraphs);
    InStyleGroup backCharacters;
    ASSERT_EQ(0, InStyleUtils::ReadTextStyleGroups(UIDRef(opened, opened->GetRootUID()), 0, backCharacters));
    EXPECT_TRUE(backCharacters == characters);
}

} // namespace in_style_utils_text_style_sets_test
