// Strike marks on stories of the headless host: the insert and remove commands as one undo step
// each (a range cutting into a mark removes it whole, a range without strikes changes nothing),
// the draw data of a strike (its swatch, or pure green for a name no swatch has, the insets and
// the legacy height of the module), and the legacy-height switch read at login, which stays on.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "db/cnfData.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/StrikeMark.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxMarkDrawData.h"
#include "ix/storage/IxMarkType.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "modules/sections/strike/CmdDeleteStrikeIntoDoc.h"
#include "modules/sections/strike/CmdPutStrikeIntoDoc.h"
#include "modules/sections/strike/ModStrike.h"
#include "modules/sections/strike/ModStrikeMarkEventReceiver.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace strike_mark_test {

using storagetest::StorageHost;

// The callback in ModuleSession captures nothing, so the fixture hands over its own module manager
// through this pointer.
IxModuleManager *g_modules = nullptr;
IxSessionData ModuleSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// Strikes are set and removed on one story in a fresh document. This fixture installs no session
// data of its own, and the drawing test relies on finding no strike module.
class StrikeMarkTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("strikes");
        ASSERT_NE(doc, nullptr);
        const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc, 0), PMRect(0, 0, 200, 100));
        storyUid = host.driver.StoryOf(doc, frame);
        story = H(storyUid);
        // Twenty characters whose index can be read off the text: position 2 is "2" and position
        // 10 is "a".
        ASSERT_TRUE(host.driver.SetStoryText(doc, storyUid, u"0123456789abcdefghij"));
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }

    // The range is given as start and length, while Strikes() reports start and end: Put(2, 4,
    // ...) shows up as 2 to 6. Range and mark must both be set before the command is processed,
    // and 0 means success.
    int32_t Put(int32_t start, int32_t length, const StrikeMark &mark) {
        auto *command = new CmdPutStrikeIntoDoc;
        command->SetRange(story, start, length);
        command->SetMark(mark);
        return IxCmdUtils::ProcessCommand(Doc(), command, 1);
    }
    // Takes no mark, because the range alone decides which strikes go.
    int32_t Remove(int32_t start, int32_t length) {
        auto *command = new CmdDeleteStrikeIntoDoc;
        command->SetRange(story, start, length);
        return IxCmdUtils::ProcessCommand(Doc(), command, 1);
    }
    // The strikes of the story as (start, end, direction).
    std::vector<std::vector<int32_t>> Strikes() {
        std::vector<std::vector<int32_t>> out;
        StrikeMark mark;
        int32_t start = 0, end = 0;
        // Each search starts where the last mark ended: after 2 to 6 the next one begins at 6 and
        // finds 10 to 15. The test end > at stops the loop if a mark does not lead forward, which
        // would otherwise repeat forever.
        for (int32_t at = 0; IxMarkTextUtils::GetNextMark(story, at, start, end, mark) && end > at; at = end)
            out.push_back({start, end, mark.direction});
        return out;
    }

    StorageHost host;
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    IDataBase *doc = nullptr;
    UID storyUid = kInvalidUID;
    IxUIDRef story;
};

using Spans = std::vector<std::vector<int32_t>>;

TEST_F(StrikeMarkTest, InsertingAndRemovingStrikesAreOneUndoStepEachAndRemoveWholeMarks) {
    // The directions 2 and 4 differ so that Strikes() can tell the two marks apart.
    const StrikeMark rising(2, ZTWString(u"Black"), 0.5, 1.5, 1, 2), crossed(4, ZTWString(u"Paper"), 1, 0.5, 0, 0);
    ASSERT_EQ(Put(2, 4, rising), 0);
    ASSERT_EQ(Put(10, 5, crossed), 0);
    EXPECT_EQ(Strikes(), (Spans{{2, 6, 2}, {10, 15, 4}}));
    StrikeMark read;
    int32_t start = 0, end = 0;
    // Position 3 lies inside the first mark. Comparing the whole mark covers more than the
    // direction that Strikes() reports.
    ASSERT_TRUE(IxMarkTextUtils::GetMarkAt(story, 3, start, end, read));
    EXPECT_EQ(read, rising);

    // Nothing to remove: nothing changes, and no error.
    EXPECT_EQ(Remove(6, 4), 0);
    // The removed range 6 to 10 touches the end of the first mark and the start of the second.
    // Ends are exclusive, so it overlaps neither.
    EXPECT_EQ(Strikes(), (Spans{{2, 6, 2}, {10, 15, 4}}));
    // A range cutting into both marks removes both whole, in one step.
    EXPECT_EQ(Remove(5, 6), 0);
    // The range 5 to 11 covers just the last character of the first mark and the first character
    // of the second.
    EXPECT_TRUE(Strikes().empty());
    // A single undo has to bring back both marks, which shows that their removal was one step.
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Strikes(), (Spans{{2, 6, 2}, {10, 15, 4}}));
    // Cutting into the end of the first only.
    EXPECT_EQ(Remove(0, 3), 0);
    // The range 0 to 3 shares only position 2 with the first mark, and that is enough to remove
    // all of it.
    EXPECT_EQ(Strikes(), (Spans{{10, 15, 4}}));
}

TEST_F(StrikeMarkTest, TheDrawDataTakeTheSwatchOrPureGreenTheInsetsAndTheModulesLegacyHeight) {
    ModStrikeMarkEventReceiver receiver;
    ZTKeyArr types, modes;
    // The two arrays run in parallel: the mode at index 0 belongs to the mark type at index 0.
    receiver.GetDrawMarkTypes(types, modes);
    EXPECT_EQ(types.GetCount(), 1);
    EXPECT_EQ(types.GetAt(0), IxMarkType::StrikeMark);
    EXPECT_EQ(modes.GetAt(0), 1);

    // Passes a mark to the receiver in its stored form. Write() fills the buffer that the reader
    // then reads, so it has to come first, and it works on a copy because the source is const. The
    // result is the receiver's answer, 1 for a mark it draws.
    auto Draw = [&](const StrikeMark &source, IxMarkDrawData &data) {
        StrikeMark mark(source);
        EXPECT_EQ(mark.Write(), 0);
        IxStorageReader reader(&mark.GetBuffer());
        return receiver.CanDrawMark(Doc(), IxUIDRef(), story, 0, reader, 0, data);
    };
    IxMarkDrawData black;
    ASSERT_EQ(Draw(StrikeMark(3, ZTWString(u"Black"), 0.25, 2, 1.5, 3), black), 1);
    EXPECT_EQ(black.GetStyle(), 3);
    EXPECT_EQ(black.GetColor(), IxRgbColor(0.0, 0.0, 0.0));
    EXPECT_EQ(testsupport::Narrow(black.GetColorName()), "Black");
    EXPECT_DOUBLE_EQ(black.GetOpacity(), 0.25);
    EXPECT_DOUBLE_EQ(black.GetLineWidth(), 2);
    // Starting from -1 shows that all four values are really written. The mark's last two numbers,
    // 1.5 and 3, arrive as top and bottom, while left and right are 0.
    double l = -1, t = -1, r = -1, b = -1;
    black.GetOutsets(l, t, r, b);
    EXPECT_EQ((std::vector<double>{l, t, r, b}), (std::vector<double>{0, 1.5, 0, 3}));
    EXPECT_FALSE(black.GetFixedRatioHeight()) << "no strike module: the line's own height";

    IxMarkDrawData unknown;
    // A colour name without a swatch is no reason to refuse: the mark is still drawn, in the
    // substitute colour.
    ASSERT_EQ(Draw(StrikeMark(2, ZTWString(u"Nowhere")), unknown), 1);
    EXPECT_EQ(unknown.GetColor(), IxRgbColor(0, 255, 0));

    // Another mark type is not drawn here.
    IxMarkDrawData none;
    PlhMark placeholder('2', 'a');
    ASSERT_EQ(placeholder.Write(), 0);
    IxStorageReader other(&placeholder.GetBuffer());
    // The type is checked before anything is filled in, so the draw data keep style 0.
    EXPECT_EQ(receiver.CanDrawMark(Doc(), IxUIDRef(), story, 0, other, 0, none), 0);
    EXPECT_EQ(none.GetStyle(), 0);
}

// The legacy height at login: the central configuration's key through the module, with the host
// switch left on after a later login that turns the key off.
class StrikeLoginTest : public demosession::SharedEditorSession {
protected:
    // Plays one login with the given value for the key. The rows must be loaded into the
    // configuration manager before ReadConfiguration(), which takes the value from there.
    void Login(const char16_t *value) {
        auto *config = static_cast<ICentralConfigMgr *>(factory->GetManager(ICentralConfigMgr::kInterfaceId));
        ASSERT_NE(config, nullptr);
        ZTObjArr rows;
        cnfData row;
        row.cnfnamc = ZTWString(u"VESK");
        row.cnfsecc = ZTWString(u"Layout");
        row.cnftagc = ZTWString(u"MarkHeightCalculationLegacyMode");
        row.cnfvalc = ZTWString(value);
        ASSERT_EQ(rows.Add(row), 0);
        EXPECT_EQ(config->LoadFromRows(rows), 0);
        // Gives back the reference obtained from GetManager().
        config->Release();
        ASSERT_EQ(strike->ReadConfiguration(), 0);
    }

    // Only the address of modules is taken here. That member is declared further down and not yet
    // constructed, so nothing may ask the session for its manager until it is.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [this] {
                                                       g_modules = &modules;
                                                       return ModuleSession;
                                                   }()};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    IxModuleManager modules;
    modtest::FactoryApp app{factory};
    // Members are initialised in the order of declaration, so the session, the manager and the app
    // all exist before the module is made.
    ModStrike *strike = [this] {
        auto *made = new ModStrike; // the module manager owns it
        made->SetApp(&app);
        return made;
    }();
};

TEST_F(StrikeLoginTest, TheLegacyHeightIsSwitchedOnAtLoginAndStaysOnUntilTheHostQuits) {
    // The switch belongs to the host's settings and outlasts this fixture, so its value is kept
    // and put back at the end. Starting from 0 makes sure that a 1 seen later comes from the
    // login.
    const int32_t before = IxSettings().markHeightLegacy;
    IxSettings().markHeightLegacy = 0;
    Login(u"N");
    EXPECT_EQ(strike->GetLegacyMarkHeightMode(), 0);
    EXPECT_EQ(IxSettings().markHeightLegacy, 0);
    Login(u"Y");
    // Module and host switch agree here; they part only at the later login with "N".
    EXPECT_EQ(strike->GetLegacyMarkHeightMode(), 1);
    EXPECT_EQ(IxSettings().markHeightLegacy, 1);

    // The mark receiver hands the module's mode to the drawing.
    ModStrikeMarkEventReceiver receiver;
    StrikeMark mark(2, ZTWString(u"Black"), 1, 1, 0, 0);
    ASSERT_EQ(mark.Write(), 0);
    IxStorageReader reader(&mark.GetBuffer());
    IxMarkDrawData data;
    // Document and story are empty references, which is enough because only the height mode is
    // checked. The receiver gets that mode from the module through the session data.
    ASSERT_EQ(receiver.CanDrawMark(IxUIDRef(), IxUIDRef(), IxUIDRef(), 0, reader, 0, data), 1);
    EXPECT_TRUE(data.GetFixedRatioHeight());

    strike->Logout();
    EXPECT_EQ(strike->GetLegacyMarkHeightMode(), 1) << "logging out keeps it";
    Login(u"N");
    // The module's mode follows the key back to 0, but reading the configuration does not lower
    // the host's switch once it is on.
    EXPECT_EQ(strike->GetLegacyMarkHeightMode(), 0);
    EXPECT_EQ(IxSettings().markHeightLegacy, 1) << "on until the host quits";
    IxSettings().markHeightLegacy = before;
}

} // namespace strike_mark_test
