/*
 * Checks the custom marker that new footnotes receive. A static setting in HostFootnoteMarker is
 * read when a footnote is made, and the value then stays with that footnote through later changes
 * of the setting and through a save and reopen. The Doc fixture supplies a story to put footnotes
 * in and resets the setting when it goes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/hostsim/model/text/HostFootnoteMarker.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace HostFootnoteMarkerTest {

using testsupport::HostDriver;

// The members are initialised in the order of declaration and each needs the ones above it: host,
// document, frame, story. Reordering them would use a member before it is set.
struct Doc {
    HostDriver host;
    IDataBase *db = host.NewDocument("Markers");
    UID frame = host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 300, 100));
    UID story = host.StoryOf(db, frame);

    Doc() { EXPECT_TRUE(host.SetStoryText(db, story, u"abcdef")); }
    // The setting outlives the document, so it goes back to 0 here; otherwise the next test would
    // begin with a marker.
    ~Doc() { hostsim::HostFootnoteMarker::SetNewFootnoteMarker(0); }
    UID Footnote(int32_t at) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2E9));
        cmd->SetItemList(UIDList(UIDRef(db, story)));
        // The span from at to at is empty: the footnote goes in at that position and replaces no
        // text.
        InterfacePtr<ITextSpanValue>(cmd.get(), ITextSpanValue::kDefaultIID)->Set(at, at, 0);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
        // After processing, the command's item list holds the new footnote first, so it must be
        // read after ProcessCommand.
        return cmd->GetItemListReference(0).At(0);
    }
    // Takes the database as an argument because the reopened document is not the fixture's db.
    static InterfacePtr<IFootnoteMarkerData> Marker(IDataBase *in, UID footnote) {
        return InterfacePtr<IFootnoteMarkerData>(
            static_cast<IFootnoteMarkerData *>(in->Instantiate(footnote, IFootnoteMarkerData::kDefaultIID)));
    }
};

TEST(HostFootnoteMarkerTest, NewFootnotesTakeTheMarkerSetForThemAndOnlyOneUnitCounts) {
    struct Case {
        int32_t set, marker;
        std::u16string text;
    };
    // 0x10000 is one above the largest single UTF-16 unit, 0xFFFF, and -5 is below the range; both
    // count as no marker, like 0.
    const Case cases[] = {{0, 0, u""}, {'*', '*', u"*"}, {0x2020, 0x2020, u"\u2020"}, {0x10000, 0, u""}, {-5, 0, u""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        Doc d;
        hostsim::HostFootnoteMarker::SetNewFootnoteMarker(c.set);
        InterfacePtr<IFootnoteMarkerData> marker = Doc::Marker(d.db, d.Footnote(2));
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->GetMarker(0), c.marker);
        EXPECT_EQ(marker->GetMarkerText(0).GetUTF16(), c.text);
    }
}

TEST(HostFootnoteMarkerTest, TheMarkerIsSavedWithTheDocumentAndKeptWhenTheSettingChanges) {
    testsupport::TempFolder folder("hostfootnotemarker");
    Doc d;
    hostsim::HostFootnoteMarker::SetNewFootnoteMarker('*');
    const UID marked = d.Footnote(3);
    // Changing the setting between the two footnotes shows that the first keeps '*' while the
    // second gets 0.
    hostsim::HostFootnoteMarker::SetNewFootnoteMarker(0);
    const UID numbered = d.Footnote(1);
    EXPECT_EQ(Doc::Marker(d.db, marked)->GetMarker(0), '*');

    const std::string path = folder.Local("markers.vdoc");
    ASSERT_TRUE(d.host.SaveAs(d.db, path));
    ASSERT_TRUE(d.host.Close(d.db));
    std::string error;
    IDataBase *back = d.host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    // The UIDs taken before the save still name the same footnotes in the reopened document.
    InterfacePtr<IFootnoteMarkerData> marker = Doc::Marker(back, marked);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetMarker(0), '*');
    EXPECT_EQ(marker->GetMarkerText(0).GetUTF16(), u"*");
    EXPECT_EQ(Doc::Marker(back, numbered)->GetMarker(0), 0);
}

} // namespace HostFootnoteMarkerTest
