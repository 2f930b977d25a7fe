// The correction dialog in the headless host on the demo database, the weekly flyer as the front
// document's database context: the input rules of OK, the row taken back, and what a user without
// the right on the front document may still change; and the corrections palette shown there, its
// list, buttons and switches.
#include "app/core/MessageIds.h"
#include "modules/corrections/CorrectionViews.h"
#include "modules/corrections/DlgCorrect.h"
#include "modules/corrections/ModCorr.h"
#include "modules/corrections/PalCorrect.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/corrections/ModCorrMsgEventReceiver.h"
#include "app/core/DataSetArrMessage.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/support/TempFolder.h"
#include <filesystem>

#include "base/core/container/ZTObjHashTable.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InCmdRunner.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxStory.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxAttributeMakers.h"
#include "base/core/misc/ZTRealPoint.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/objects/Correction.h"
#include "managers/proxies/CorrectionMgr.h"
#include "modules/corrections/CorrectionScaner.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/ui/UserActions.h"
#include "modules/corrections/ModCorrToolEventReceiver.h"
#include "modules/corrections/CorrectionGeometry.h"
#include "ix/core/IxTool.h"
#include "ix/objects/IxHostKind.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "ix/utils/IxMarkTextUtils.h"
#include <cmath>
#include <tuple>

#include "app/core/FrontDocumentSeam.h"
#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/LogKind.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/proxies/LogMgr.h"
#include "modules/checklog/CmdSelectLogInDoc.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/impl/ICorrectionRightsMgr.h"
#include "managers/objects/Document.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <initializer_list>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace dlg_correct_test {

using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

// The database document handed out as the front one. TheFront reads it at the moment of the call,
// so a test switches the front document by assigning here, without putting the routines into the
// slot again. Globals outlive a test, so a test that points it elsewhere sets it back to the flyer
// before unloading the other document, and TearDown clears it.
Document *g_front = nullptr;
Document *TheFront(DataModelFactory *, const IxUIDRef &) {
    return g_front;
}
// Starts from a copy of what the slot holds now and replaces one routine, so the other front
// document routines keep working as the session set them up. ElementRoutines builds on this result
// in the same way.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
    routines.getDocDbContext = TheFront;
    return routines;
}

// The correction rights the test grants: the right itself and the global answer.
class Rights : public domaindoubles::Double<ICorrectionRightsMgr> {
public:
    using Double::Double;
    int32_t MayCreateCorrection(const dvfKeyObj &, int32_t *out) override { return Answer(out); }
    int32_t MayCreateCorrection(const proKeyObj &, int32_t *out) override { return Answer(out); }
    int32_t MayModifyCorrection(const dvfKeyObj &, const korKeyObj &, int32_t *out) override { return Answer(out); }
    // Answered from its own field and not through Answer, so a test can forbid setting done while
    // changing stays allowed, and the other way round.
    int32_t MayProcessCorrection(const dvfKeyObj &, const korKeyObj &) override { return process; }
    // The two answers travel separately: the return value is the right itself, the out parameter
    // the global right. With may 0 and global 1 a caller gets 0 back and still reads 1 through
    // out. A null out is allowed and skips the global answer.
    int32_t Answer(int32_t *out) const {
        if (out)
            *out = global;
        return may;
    }
    // All rights are granted at the start. Tests change these fields while a dialog or palette
    // exists; nothing is notified by that, so the palette tests call UpdateControlStates
    // afterwards to have the rights asked again.
    int32_t may = 1;
    int32_t global = 1;
    int32_t process = 1;
};

// A widget that is missing or has no tri-state data gives false, the same as a box without a tick.
// Only a true answer therefore proves that the box is there.
bool Ticked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

ZTWString W(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}
// A std::u16string cannot be built from a null pointer, so a null text is replaced by an empty
// literal. That relies on the length being 0 in this case, since the length is taken from the
// ZTWString either way.
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

// Base fixture for the dialog: an editor session with the weekly flyer loaded from the database, a
// host document to stand in front of it, and a sample row for DlgCorrect. The document rights come
// from the Rights double, so a test sets them by writing to its fields.
class DlgCorrectTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // An ASSERT that fails in the base SetUp leaves just that function, so each SetUp in this
        // chain has to look for it and stop. Going on would use a session or flyer that was never
        // made.
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_front = flyer;
        // Emplaced here and not initialised with the members, because the routines are to name the
        // flyer and g_front has been set only on the line before. TearDown can then also end the
        // replacement at a point of its choosing.
        front.emplace(FrontDocumentRoutinesSlot, Routines());
        doc = ui.host.NewDocument("flyer");
        ASSERT_NE(doc, nullptr);
        ZTUnknown *model = factory->GetManager(4763);
        ASSERT_NE(model, nullptr);
        // Gives back the reference GetManager returned. The pointer is still used on the next
        // line, so this relies on the factory keeping the manager alive by a reference of its own.
        model->Release();
        // The double is built around the real manager and then takes its place in the factory. The
        // fixture keeps the raw pointer to change the answers and does not delete it.
        rights = new Rights(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICorrectionRightsMgr::kInterfaceId, rights), 0);
        row.korbezc = W(u"Correction mark");
        row.korinfc = W(u"old");
        row.korbnac = W(u"EDITOR");
        // A variant key of 0 makes the row a global correction. The dialog tests depend on it: the
        // Global box starts ticked for this row, and clearing the box puts the dialog's variant
        // key in this field.
        row.korvarkeyi = 0;
    }
    // The order matters: first the slot gets its former routines back, then the pointer is
    // cleared, and only then does the session close. Otherwise closing the session could still
    // reach the flyer through TheFront.
    void TearDown() override {
        front.reset();
        g_front = nullptr;
        EditorSession::TearDown();
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{CorrectionViewResources()}};
    std::optional<testsupport::ScopedSlot<FrontDocumentRoutines>> front;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    Document *flyer = nullptr;
    korData row;
    Rights *rights = nullptr; // the registry's
    IDataBase *doc = nullptr;
};

// The answer given to every alert until a test changes it. It stands at No, so a deletion goes
// through only where a test has asked for it; a test that sets Yes has to set No again, as the
// value outlives the test.
int16_t g_answer = IxAlertNo;
std::vector<std::u16string> g_questions;
// Stands in for the alert box: keeps the text of the question for later comparison and answers
// without waiting for a user. Titles, buttons and icons are ignored, so the tests say nothing
// about them. The list grows across tests and must be cleared before it is compared.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_questions.push_back(U(text));
    return g_answer;
}

// Drawing with a correction tool in the flyer's host document: the drawn item becomes a stored
// correction and its symbol's mark box, or goes when the dialog is cancelled.
class CreateBoxCorrectionTest : public DlgCorrectTest {
protected:
    void SetUp() override {
        DlgCorrectTest::SetUp();
        if (HasFatalFailure())
            return;
        // Writes the flyer's keys as a slug on the root of the host document. This ties the
        // otherwise blank document to the flyer's database rows; the corrections stored later are
        // expected to carry K::kDva as their object key.
        DokSlug slug(K::kDok, K::kDva, K::kDvf, K::kVariant, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    // Plays the part of the user drawing with a tool: a frame on the document's layer, with bounds
    // given as left, top, right, bottom. It checks with EXPECT because an ASSERT cannot be used in
    // a function that returns a value, so a failed frame still yields a reference, to kInvalidUID.
    IxUIDRef Drawn(const PMRect &bounds) {
        const UID item = ui.host.Frame(doc, ui.host.LayerOf(doc), bounds);
        EXPECT_NE(item, kInvalidUID);
        return UIDRefToIxUIDRef(UIDRef(doc, item));
    }
    // Looks at the direct children of the one layer Drawn uses. An item that was moved into a
    // group or onto another layer would count as gone here.
    bool Exists(const IxUIDRef &item) {
        const UID uid = IxUIDRefToUIDRef(item).GetUID();
        for (UID child : hostsim::HostLayout::GetChildren(doc, ui.host.LayerOf(doc)))
            if (child == uid)
                return true;
        return false;
    }
    // The page items carrying a correction slug, by correction key.
    std::map<int32_t, std::vector<PMRect>> Marks() {
        // The scanner fills the table with one entry per correction, and a correction may own
        // several page items, hence a vector of bounds for each key. The bounds are copied out as
        // values, so the result stays usable after the table and its entries are gone. Entries of
        // another type are passed over.
        ZTObjHashTable map;
        CorrectionScaner scan(&map, 0, 0, 0);
        EXPECT_EQ(scan.ScanDocument(Doc()), 0);
        std::map<int32_t, std::vector<PMRect>> out;
        for (ZTObject *o = map.FirstEntry(); o; o = map.NextEntry())
            if (auto *c = dynamic_cast<DocCorrection *>(o))
                for (int32_t i = 0; i < c->items.GetCount(); ++i)
                    out[c->key.korkeyi].push_back(hostsim::HostLayout::GetPasteboardBounds(
                        doc, IxUIDRefToUIDRef(*c->items.GetAt(i)).GetUID()));
        return out;
    }
    // A correction drawn and stored through the dialog; its key.
    int32_t Create(const PMRect &bounds, int16_t symbol) {
        // The step has to be set before the correction is made: the dialog is modal, so
        // CreateBoxCorrection does not return until something has clicked in it.
        ui.Step([&](IWindow *window) { uidialoghost::Click(window, kOk); });
        // The new key is found by comparing the marks before and after, since CreateBoxCorrection
        // returns a status and no key. If no new mark turns up, for example because the correction
        // was stored without one, the result is 0, and callers check for that before using the
        // key.
        const auto before = Marks();
        EXPECT_EQ(ModCorr(factory).CreateBoxCorrection(Doc(), Drawn(bounds), symbol), 0) << log.All();
        for (const auto &[key, items] : Marks())
            if (!before.count(key))
                return key;
        return 0;
    }
    using K = demosession::WeeklyFlyerKeys;
    // These replacements are members and not SetUp code, so they are in place before SetUp runs
    // and still there during TearDown. Their destructors put the former values back in reverse
    // order of declaration.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pageFacades{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
};

TEST_F(CreateBoxCorrectionTest, ARectangleDrawnWithTheToolBecomesAStoredCorrectionAndItsMarkBox) {
    const IxUIDRef drawn = Drawn(PMRect(100, 200, 160, 230));
    ASSERT_TRUE(Exists(drawn));
    std::u16string proposed;
    // The lambda runs while the dialog is open, inside CreateBoxCorrection below. What it sees is
    // therefore kept in a variable outside it and compared once the call has returned.
    ui.Step([&](IWindow *window) {
        proposed = uidialoghost::TextOf(window, view_correct::kTitleEdit);
        hostsim::user::Type(window, view_correct::kDescriptionEdit, u"shelf sign too low");
        uidialoghost::Click(window, kOk);
    });
    ModCorr module(factory);
    ASSERT_EQ(module.CreateBoxCorrection(Doc(), drawn, 6), 0)
        << log.All() << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(proposed, u"Correction mark");
    EXPECT_FALSE(Exists(drawn)) << "the drawn item gives way to the mark box";
    // Read back from the document and not from the module, so this proves that a mark was really
    // placed. It is also the source of the new key, which the call does not return.
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    const int32_t key = marks.begin()->first;
    ASSERT_EQ(marks.begin()->second.size(), 1u);
    const PMRect mark = marks.begin()->second[0];
    EXPECT_EQ(std::vector<double>({mark.Left(), mark.Top(), mark.Right(), mark.Bottom()}),
              std::vector<double>({100, 200, 160, 230}));
    const Correction *made = CorrectionMgr(factory).GetCorrection(korKeyObj(key, 0));
    ASSERT_NE(made, nullptr);
    const korData &row = made->GetData();
    EXPECT_EQ(U(row.korbezc), u"Correction mark");
    EXPECT_EQ(U(row.korinfc), u"shelf sign too low");
    // Position and size follow from the drawn bounds: left 100 and top 200, width 160 - 100 = 60,
    // height 230 - 200 = 30. The 6 is the symbol passed to the call, and the object is K::kDva
    // with type 160, where a component in an element document has type 180.
    EXPECT_EQ(std::vector<int32_t>({row.korsyms, row.korpoxi, row.korpoyi, row.korwidi, row.korheii, row.korsnrs,
                                    row.korobjkeyi, row.kortyps}),
              std::vector<int32_t>({6, 100, 200, 60, 30, 0, K::kDva, 160}));
    EXPECT_EQ(U(row.korbnac), u"EDITOR");

    // The next one drawn with the normal tool, cancelled: nothing stored, nothing left.
    const IxUIDRef second = Drawn(PMRect(300, 300, 320, 320));
    ui.Step([&](IWindow *window) {
        proposed = uidialoghost::TextOf(window, view_correct::kTitleEdit);
        uidialoghost::Click(window, kCancel);
    });
    // Cancelling is not an error: the call returns 0 just as it does after OK. The difference
    // shows in the marks, which stay at one, and in the drawn item, which is removed all the same.
    ASSERT_EQ(module.CreateBoxCorrection(Doc(), second, 0), 0);
    EXPECT_EQ(proposed, u"Correction mark_1") << "the title taken, a free one offered";
    EXPECT_FALSE(Exists(second));
    EXPECT_EQ(Marks().size(), 1u);
}

// An arrow drawn from right to left: the correction starts at the line's start and points back
// (a negative width); an item of the arrow tool that is no line takes its box.
TEST_F(CreateBoxCorrectionTest, AnArrowKeepsTheDirectionItWasDrawnIn) {
    ModCorr module(factory);
    IxBox line(IxHostKind::Host);
    // The line runs from (60, 0) to (0, 30) and is placed at (100, 200). Its start is then (160,
    // 200) and its end (100, 230), so the stored row must hold x 160, y 200, width -60 and height
    // 30. Taking the box instead would give x 100 and width 60 and lose the direction.
    ASSERT_EQ(line.CreateLine(ZTRealPoint(60, 0), ZTRealPoint(0, 30)), 0);
    IxUIDRef drawn;
    ASSERT_EQ(IxLayObjUtils::PutBox(Doc(), line, 0, 0, ZTRealPoint(100, 200), &drawn), 0) << log.All();
    ASSERT_TRUE(Exists(drawn));
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kOk); });
    ASSERT_EQ(module.CreateBoxCorrection(Doc(), drawn, 8), 0) << log.All();
    // The same symbol on a plain frame, which has no direction to keep: 300 to 340 and 300 to 320
    // give width 40 and height 20, both positive.
    const int32_t boxed = Create(PMRect(300, 300, 340, 320), 8);
    std::vector<std::vector<int32_t>> stored;
    for (const auto &[key, items] : Marks()) {
        const korData &row = CorrectionMgr(factory).GetCorrection(korKeyObj(key, 0))->GetData();
        // The first number tells the two corrections apart, 0 for the line and 1 for the frame.
        // After sorting, the line comes first whatever order the database gave the keys in.
        stored.push_back({key == boxed, row.korpoxi, row.korpoyi, row.korwidi, row.korheii});
    }
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::vector<int32_t>>{{0, 160, 200, -60, 30}, {1, 300, 300, 40, 20}}));
}

// The text selections asked for, by story: the host's own needs its tool box.
std::vector<std::tuple<UID, int32_t, int32_t>> g_textSelections;
// Keeps the host's style routines, which the marking of text needs, and replaces the setting of
// the selection alone. The replacement records the story with start and end and reports success
// with 0.
IxTextUtilsHost TextSelectionKept() {
    IxTextUtilsHost host = InTextUtilsStyleRoutines();
    host.setTextSelection = [](const IxUIDRef &story, int32_t start, int32_t end) {
        g_textSelections.emplace_back(IxUIDRefToUIDRef(story).GetUID(), start, end);
        return 0;
    };
    return host;
}

// A selection from two blanks into a word: the correction takes the whole words, marks them and
// puts its number box at their top-left; blanks alone make none. The last word ends the story's
// text: it is taken whole, up to the closing return.
TEST_F(CreateBoxCorrectionTest, ASelectedTextBecomesACorrectionOfItsWholeWordsMarkedWithItsNumber) {
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, TextSelectionKept};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    // The record is a global and may hold entries of an earlier test. It must be empty here,
    // because the first check below reads an empty list as proof that no correction was begun.
    g_textSelections.clear();
    const UID frame = ui.host.TextFrame(doc, ui.host.LayerOf(doc), PMRect(50, 400, 550, 460));
    const UID story = ui.host.StoryOf(doc, frame);
    // The positions the test counts with: "ripe" is 0 to 4, two blanks follow at 4 and 5, "golden"
    // is 6 to 12, a blank is at 12 and "pears" is 13 to 18. The ends are exclusive.
    ASSERT_TRUE(ui.host.SetStoryText(doc, story, u"ripe  golden pears"));
    const IxUIDRef frameRef = UIDRefToIxUIDRef(UIDRef(doc, frame)), storyRef = UIDRefToIxUIDRef(UIDRef(doc, story));
    ModCorr module(factory);
    // The last three numbers are start, length and symbol: two characters from position 4, which
    // are just the two blanks. No step is set for this call because no dialog may open.
    EXPECT_EQ(module.CreateTextCorrection(Doc(), flyer, frameRef, storyRef, 4, 2, 4), 0);
    EXPECT_TRUE(g_textSelections.empty()) << "blanks only: no correction";

    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kOk); });
    // Ten characters from position 4 reach to 14, one letter into "pears". The blanks in front are
    // dropped and the started word is completed, so 4 to 14 becomes 6 to 18.
    ASSERT_EQ(module.CreateTextCorrection(Doc(), flyer, frameRef, storyRef, 4, 10, 5), 0)
        << log.All() << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(g_textSelections, (std::vector<std::tuple<UID, int32_t, int32_t>>{{story, 6, 18}}));
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u) << "the number box";
    const int32_t key = marks.begin()->first;
    const Correction *made = CorrectionMgr(factory).GetCorrection(korKeyObj(key, 0));
    ASSERT_NE(made, nullptr);
    const korData &row = made->GetData();
    EXPECT_EQ(U(row.korinfc), u"golden pears");
    // The same words are stored a second time without their blanks, next to the readable form in
    // korinfc.
    EXPECT_EQ(U(row.kortxtc), u"goldenpears");
    EXPECT_EQ(U(row.korbezc), u"Correction mark");
    ZTRealRect text;
    // The third argument is a length and not an end: 12 characters from position 6 are the marked
    // range 6 to 18.
    ASSERT_EQ(IxTextUtils::GetTextBounds(storyRef, 6, 12, text), 0);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, ui.host.Pages(doc, ui.host.Spreads(doc).at(0)).at(0));
    // Relative to the page, each rounded half up; the size from the rounded corner.
    const auto round = [](double v) { return int32_t(std::floor(v + 0.5)); };
    // The corner is rounded first and the size is then measured from the rounded corner. With a
    // left of 10.6 and a right of 20.4 the x is 11 and the width is 20.4 - 11 = 9.4, so 9;
    // rounding the true width of 9.8 would give 10. Comparing against plainly rounded widths would
    // fail on such values.
    const int32_t x = round(text.left - page.Left()), y = round(text.top - page.Top());
    EXPECT_EQ(std::vector<int32_t>({row.korsyms, row.korpoxi, row.korpoyi, row.korwidi, row.korheii, row.kortyps}),
              std::vector<int32_t>({5, x, y, round(text.right - page.Left() - x), round(text.bottom - page.Top() - y),
                                    160}));
    ASSERT_EQ(marks.begin()->second.size(), 1u);
    // The number box measures 12 by 10 and is centred on the top-left corner of the text, so it
    // starts 6 to the left of it and 5 above.
    const PMRect number = marks.begin()->second[0];
    EXPECT_EQ(std::vector<double>({number.Left(), number.Top(), number.Width(), number.Height()}),
              std::vector<double>({text.left - 6, text.top - 5, 12, 10}));
    CorrectionMark mark;
    int32_t from = 0, to = 0;
    // The search starts at position 0 and returns 1 when it finds a mark, with its range in from
    // and to. The mark carries the key of the correction, which is what links the text to the row.
    ASSERT_EQ(IxMarkTextUtils::GetNextMark(storyRef, 0, from, to, mark), 1);
    EXPECT_EQ(std::vector<int32_t>({from, to, mark.korkey}), std::vector<int32_t>({6, 18, key}));
}

// The six tools as the tool box gets them; the look each gives the item about to be drawn, only
// where the user may correct; a drawn item of the arrow tool becomes an arrow correction.
TEST_F(CreateBoxCorrectionTest, TheToolsGiveTheirItemsTheSymbolsLookAndMakeTheirSymbolsCorrections) {
    ModCorr module(factory);
    ModCorrToolEventReceiver tools(&module);
    // Fills the list that GetTools hands out, so it has to come before the loop below.
    ASSERT_EQ(tools.RegisterTools(), 0);
    std::vector<std::tuple<int32_t, int32_t, std::u16string, int32_t, int32_t>> registered;
    for (int32_t i = 0; i < tools.GetTools().GetCount(); ++i) {
        const auto *tool = static_cast<const IxTool *>(tools.GetTools().GetAt(i));
        registered.emplace_back(tool->GetToolNumber(), tool->GetResourceId(), U(tool->GetName()), tool->GetFlags(),
                                tool->GetGroupToolNumber());
    }
    // The last number puts the tools into two groups. The first tool of a group has 0, the others
    // name that first tool: 2 and 3 belong to 1, 8 and 9 belong to 7. The order is part of the
    // check as well.
    EXPECT_EQ(registered, (std::vector<std::tuple<int32_t, int32_t, std::u16string, int32_t, int32_t>>{
                              {1, 20130, u"Normal correction mark", 3, 0},
                              {2, 20135, u"Graphic correction mark", 3, 1},
                              {3, 20140, u"Text correction mark", 3, 1},
                              {7, 20155, u"Rectangular correction mark", 5, 0},
                              {8, 20160, u"Oval correction mark", 5, 7},
                              {9, 20165, u"Arrow correction mark", 5, 7}}));

    // The symbol's look for one tool of each shape. A width of -1 means that the width is not
    // compared. The arrow is a flat line, 14 wide and 0 high, and the one look with an arrow head
    // at its end.
    const struct {
        int32_t kind;
        double width, height;
        int16_t arrow;
    } looks[] = {{1, 14, 14, 0}, {3, -1, 17.32, 0}, {7, 14, 14, 0}, {9, 14, 0, 1}};
    for (const auto &look : looks) {
        SCOPED_TRACE(look.kind);
        IxBox box(IxHostKind::Host);
        ASSERT_EQ(tools.PrepareTool(look.kind, box), 0);
        ZTRealRect bounds;
        box.GetBounds(bounds);
        // The host's triangle is wider than its box; only its height is the symbol's.
        if (look.width >= 0)
            EXPECT_NEAR(bounds.right - bounds.left, look.width, 1e-9);
        EXPECT_NEAR(bounds.bottom - bounds.top, look.height, 1e-9);
        // Both start with values that cannot pass: no look has the weight 0, and -1 is neither of
        // the two arrow flags. An attribute that was never set on the box is thus not mistaken for
        // a right one.
        double weight = 0;
        int16_t arrow = -1;
        ASSERT_EQ(box.GetDouble(corrgeo::kStrokeWeight, weight), 0);
        EXPECT_EQ(weight, 2.0);
        ASSERT_EQ(box.GetFlag(corrgeo::kArrowAtEnd, arrow), 0);
        EXPECT_EQ(arrow, look.arrow);
    }
    rights->may = 0;
    IxBox refused(IxHostKind::Host);
    // A missing right is not reported as an error: PrepareTool returns 0 and leaves the box empty,
    // and the emptiness is what keeps the default look.
    ASSERT_EQ(tools.PrepareTool(1, refused), 0);
    EXPECT_EQ(refused.IsEmpty(), 1) << "the default look without the right";
    rights->may = 1;

    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kOk); });
    // Tool numbers and symbols are two different countings: the arrow tool is number 9, the
    // correction it makes has symbol 8. The call gives no result to look at, so the test reads the
    // marks from the document.
    tools.ToolItemCreated(Doc(), 9, Drawn(PMRect(100, 200, 160, 230)));
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u) << log.All();
    const Correction *made = CorrectionMgr(factory).GetCorrection(korKeyObj(marks.begin()->first, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetData().korsyms, 8);
    EXPECT_EQ(ModCorrToolEventReceiver::SymbolOf(4), 0) << "another kind makes the normal mark";
}

TEST_F(DlgCorrectTest, OkNeedsAFreshTitleOfOneTo79CharactersAndADescriptionBelow2000) {
    DlgCorrect dialog(factory);
    // These checks come first so that a failure below can only mean the input rules. Without the
    // right, OK would stay off for every title, and the cases that expect it off would pass for
    // the wrong reason.
    int32_t may = 0, global = 0;
    dialog.QueryRights(may, global);
    ASSERT_EQ(GetFrontDocDbContext(factory), flyer) << "the flyer is the front database document";
    ASSERT_EQ(std::make_pair(may, global), std::make_pair(1, 1));
    // The titles already taken, which the dialog compares the typed one with. "Price wrong again"
    // in the cases shows that a title merely beginning with a taken one is still free.
    LBArray2 used;
    ASSERT_EQ(used.Add(W(u"Correction mark"), 1), 0);
    ASSERT_EQ(used.Add(W(u"Price wrong"), 2), 0);
    // The limits are tested from both sides: 79 and 80 characters of title, 1999 and 2000 of
    // description. Where one field is at its limit, the other holds something acceptable, so each
    // refusal has a single cause.
    const struct {
        const char *what;
        std::u16string title, description;
        bool ok;
    } cases[] = {
        {"empty title", u"", u"", false},
        {"79 characters", std::u16string(79, u'T'), u"", true},
        {"80 characters", std::u16string(80, u'T'), u"", false},
        {"a title in use", u"Price wrong", u"", false},
        {"a free title", u"Price wrong again", u"", true},
        {"1999 characters of description", u"Fine", std::u16string(1999, u'd'), true},
        {"2000 characters of description", u"Fine", std::u16string(2000, u'd'), false},
    };
    std::vector<bool> enabled;
    ui.Step([&](IWindow *window) {
        // All cases use the one open window. Each types both fields anew, as text left over from
        // the case before would otherwise decide about OK too.
        for (const auto &c : cases) {
            hostsim::user::Type(window, view_correct::kTitleEdit, c.title);
            hostsim::user::Type(window, view_correct::kDescriptionEdit, c.description);
            enabled.push_back(Enabled(window, kOk));
        }
        // The last input is the one that is stored. Each tab in the description comes back as a
        // blank, so "move\tit\tleft" becomes "move it left", while the tab in the title is kept.
        hostsim::user::Type(window, view_correct::kTitleEdit, u"Logo\ttoo small");
        hostsim::user::Type(window, view_correct::kDescriptionEdit, u"move\tit\tleft");
        EXPECT_TRUE(Enabled(window, view_correct::kCompleted));
        EXPECT_FALSE(Enabled(window, view_correct::kCreatedByEdit));
        EXPECT_TRUE(Enabled(window, view_correct::kGlobal));
        EXPECT_TRUE(Ticked(window, view_correct::kGlobal)) << "a new global row with the global right";
        hostsim::user::Click(window, view_correct::kGlobal);
        hostsim::user::Click(window, view_correct::kCompleted);
        uidialoghost::Click(window, kOk);
    });
    // The row, the variant and the used titles have to be in the dialog before DoModal, since the
    // step above already works on the filled window.
    dialog.SetData(row);
    dialog.SetVariantKey(kavKeyObj(demosession::WeeklyFlyerKeys::kVariant));
    ASSERT_EQ(dialog.SetUsedTitles(used), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    // If the step had not run, the list would be empty. Checking the size first keeps the loop
    // below from reading past its end, and from passing with nothing compared.
    ASSERT_EQ(enabled.size(), std::size(cases));
    for (size_t i = 0; i < enabled.size(); ++i)
        EXPECT_EQ(enabled[i], cases[i].ok) << cases[i].what;
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    korData back;
    dialog.GetData(back);
    EXPECT_EQ(U(back.korbezc), u"Logo\ttoo small") << "only the description's tabs go";
    EXPECT_EQ(U(back.korinfc), u"move it left");
    EXPECT_EQ(back.korflfs, 1);
    // Global was cleared, so the correction keeps to the dialog's variant.
    EXPECT_EQ(back.korvarkeyi, demosession::WeeklyFlyerKeys::kVariant);
}

TEST_F(DlgCorrectTest, WithoutTheRightOnlyTheDescriptionMayBeTypedAndNothingIsTaken) {
    rights->may = 0;
    rights->global = 0;
    // A key other than 0 makes the row an existing correction. In the test above the key is not
    // set and the dialog treats the row as a new one.
    row.korkeyi = 77;
    // Each variable starts with the opposite of what is expected after the dialog. If the step
    // never ran, every one of the checks would fail and none would pass by chance.
    bool titleOn = true, doneOn = true, descriptionOn = false, okOn = true, globalOn = true, globalTicked = false;
    ui.Step([&](IWindow *window) {
        // The description can be typed even without the right, and the title in the row is a valid
        // one. OK staying off is then due to the missing right and not to an input rule.
        hostsim::user::Type(window, view_correct::kDescriptionEdit, u"typed anyway");
        titleOn = Enabled(window, view_correct::kTitleEdit);
        doneOn = Enabled(window, view_correct::kCompleted);
        descriptionOn = Enabled(window, view_correct::kDescriptionEdit);
        okOn = Enabled(window, kOk);
        globalOn = Enabled(window, view_correct::kGlobal);
        globalTicked = Ticked(window, view_correct::kGlobal);
        // Resized: the fields grow with the width, the switches and buttons keep to the bottom,
        // and the size stays within its limits.
        EXPECT_TRUE(hostsim::user::Resize(window, 600, 400));
        const PMRect cancel = uidialoghost::Frame(window, kCancel);
        // The expected frames are worked out from the Cancel button, which sits 15 from the right
        // and bottom edges. The window's own size is only compared with a tolerance of 2, so
        // measuring from the button keeps the exact comparisons below free of that difference.
        const double w = cancel.Right() + 15, top = cancel.Top();
        EXPECT_NEAR(cancel.Bottom() + 15, uidialoghost::WindowFrame(window).Height(), 2);
        EXPECT_NEAR(w, uidialoghost::WindowFrame(window).Width(), 2);
        const PMRect title = uidialoghost::Frame(window, view_correct::kTitleEdit);
        // Taking w as 600, the title runs from 130 to 585 and the description likewise. OK is 90
        // wide and ends 15 to the left of Cancel. The lower fields are counted upwards from the
        // buttons by 30, 60 and 95, and the description fills what is left, from 15 below the
        // title to 15 above the "created by" row.
        const struct {
            WidgetID id;
            PMRect frame;
        } expected[] = {
            {view_correct::kTitleEdit, PMRect(130, 15, w - 15, 15 + title.Height())},
            {kOk, PMRect(w - 30 - cancel.Width() - 90, top, w - 30 - cancel.Width(), top + 20)},
            {view_correct::kGlobal, PMRect(15, top - 30, 115, top - 15)},
            {view_correct::kCompleted, PMRect(15, top - 60, 115, top - 45)},
            {view_correct::kCreatedBy, PMRect(15, top - 95, 125, top - 75)},
            {view_correct::kCreatedByEdit, PMRect(130, top - 95, w - 15, top - 75)},
            {view_correct::kDescriptionEdit, PMRect(130, title.Height() + 30, w - 15, top - 95 - 15)},
        };
        for (const auto &e : expected)
            EXPECT_EQ(uidialoghost::Frame(window, e.id), e.frame) << e.id;
        // A size beyond the limits is not refused: the call succeeds and the window takes the
        // nearest size allowed, here 400 by 260, and 2500 by 1000 for the larger one below.
        EXPECT_TRUE(hostsim::user::Resize(window, 300, 200));
        EXPECT_EQ(uidialoghost::WindowFrame(window).Width(), 400);
        EXPECT_EQ(uidialoghost::WindowFrame(window).Height(), 260);
        EXPECT_TRUE(hostsim::user::Resize(window, 3000, 1200));
        EXPECT_EQ(uidialoghost::WindowFrame(window).Width(), 2500);
        EXPECT_EQ(uidialoghost::WindowFrame(window).Height(), 1000);
        uidialoghost::Click(window, kCancel);
    });
    DlgCorrect dialog(factory);
    dialog.SetData(row);
    // DoModal returns 0 for a cancelled dialog too. Whether the user took OK or Cancel is told by
    // GetResult.
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_FALSE(titleOn);
    EXPECT_FALSE(doneOn);
    EXPECT_TRUE(descriptionOn);
    EXPECT_FALSE(okOn);
    EXPECT_FALSE(globalOn);
    EXPECT_TRUE(globalTicked) << "an existing global correction shows as global";
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
    korData back;
    dialog.GetData(back);
    EXPECT_EQ(U(back.korinfc), u"old") << "cancelled: the row stays";
}

} // namespace dlg_correct_test

namespace dlg_correct_test {

TEST_F(CreateBoxCorrectionTest, EditingStoresTheRowAndMarkingDoneRemovesTheMarkDeletingAsksFirst) {
    // Made by a module that Create sets up for itself. The module below is a different one, so it
    // has to find the correction and its mark through the database and the document.
    const int32_t key = Create(PMRect(100, 200, 114, 214), 1);
    ASSERT_NE(key, 0);
    ModCorr module(factory);
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_correct::kTitleEdit, u"Shelf sign");
        hostsim::user::Click(window, view_correct::kCompleted);
        uidialoghost::Click(window, kOk);
    });
    // One dialog changes the title and sets the correction done. Both have to arrive in the stored
    // row, and the mark has to go because this module does not show completed corrections.
    ASSERT_EQ(module.EditCorrection(Doc(), flyer, korKeyObj(key, 0)), 0) << log.All();
    const Correction *edited = CorrectionMgr(factory).GetCorrection(korKeyObj(key, 0));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(U(edited->GetData().korbezc), u"Shelf sign");
    EXPECT_EQ(edited->IsDone(), 1);
    EXPECT_EQ(Marks().count(key), 0u) << "done, with done ones hidden: its mark goes";

    // Opens the same correction once more, now already done, and cancels. The title from the first
    // edit must still be there, so cancelling neither stores nor resets anything.
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kCancel); });
    ASSERT_EQ(module.EditCorrection(Doc(), flyer, korKeyObj(key, 0)), 0);
    EXPECT_EQ(U(CorrectionMgr(factory).GetCorrection(korKeyObj(key, 0))->GetData().korbezc), u"Shelf sign");

    const int32_t other = Create(PMRect(200, 200, 214, 214), 0);
    ASSERT_NE(other, 0);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(other, 0)), 0);
    // Creating and editing above may have asked something as well. Cleared here, the list must
    // hold exactly the one question of the deletion.
    g_questions.clear();
    g_answer = IxAlertNo;
    // Answering No counts as a normal end and returns 0, like a deletion that was carried out. The
    // row and the mark are therefore both looked up to see which of the two happened.
    ASSERT_EQ(module.DeleteCorrections(Doc(), keys), 0);
    EXPECT_EQ(g_questions, std::vector<std::u16string>{u"Are you sure you want to delete the correction mark?"});
    EXPECT_NE(CorrectionMgr(factory).GetCorrection(korKeyObj(other, 0)), nullptr) << "No: the row stays";
    EXPECT_EQ(Marks().count(other), 1u) << "and its mark";
    g_answer = IxAlertYes;
    ASSERT_EQ(module.DeleteCorrections(Doc(), keys), 0) << log.All();
    EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(other, 0)), nullptr);
    EXPECT_EQ(Marks().count(other), 0u);
    // Back to the answer the other tests start from.
    g_answer = IxAlertNo;
}

// The corrections palette made and shown by the headless host, the flyer's host document in
// front, its text selection and tool as the test sets them.
int16_t g_tools = 0;
// The text selection the palette is to see. A null story stands for no selection at all, which is
// how SetUp leaves it.
IxUIDRef g_frame, g_story;
int32_t g_start = 0, g_end = 0;
// The routine reads the globals when it is called, so a test can move the selection after the slot
// has been filled. It returns 1 when there is a selection and 0 when the story is null.
IxTextUtilsHost TextSelected() {
    IxTextUtilsHost host = InTextUtilsStyleRoutines();
    host.getTextSelection = [](IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) {
        frame = g_frame;
        story = g_story;
        start = g_start;
        end = g_end;
        length = g_end;
        return g_story.IsNull() ? 0 : 1;
    };
    return host;
}
// Replaces the question for the active tool in the same way: the answer is read from g_tools at
// each call, the rest of the layout routines stay the host's.
IxLayoutFacadeHost ToolsChosen() {
    IxLayoutFacadeHost host = InLayoutFacadeRoutines();
    host.IxLayoutUtils_GetActiveToolKinds = [] { return g_tools; };
    return host;
}

// Adds the palette, shown in the host's panel window, to the drawing fixture. The tests work on it
// from both sides: through the host's panel, as a user would, and through PalCorrect and ModCorr
// directly. Changes made past the palette are not seen by it until Refresh, UpdateControlStates or
// a message.
class PalCorrectTest : public CreateBoxCorrectionTest {
protected:
    using P = PalCorrect;
    void SetUp() override {
        CreateBoxCorrectionTest::SetUp();
        if (HasFatalFailure())
            return;
        // The globals may still hold what the last test chose. They are reset before the palette
        // is made, as the state of its text buttons depends on them.
        g_tools = 0;
        g_frame = g_story = IxUIDRef();
        // The host document must be in front and the application known to the module before the
        // palette is made and shown, because the palette's contents and buttons depend on the
        // front document.
        ui.host.FrontDocument(doc);
        ui.app.factory = &factory;
        made = std::make_unique<ModCorr>(factory);
        made->SetApp(&ui.app);
        ASSERT_EQ(made->CreatePalettes(), 0);
        // The host's window took the palette: the test deletes it before the host goes.
        palette.reset(made->GetPalette());
        ASSERT_NE(palette->GetImpl(), nullptr);
        // The controls are created before they are given their first state, and both happen before
        // the host makes the panel windows that show them.
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr)
            << ui.host.DumpPanels() << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        ui.host.ShowPanel(P::kWindowId);
    }
    // The palette goes first, while the host, the module and the session it refers to still exist.
    // The selection is emptied before the base class closes the documents those references point
    // to.
    void TearDown() override {
        palette.reset();
        g_frame = g_story = IxUIDRef();
        CreateBoxCorrectionTest::TearDown();
    }
    // A missing widget fails the test instead of merely counting as disabled. Without that, a
    // wrong id would satisfy the checks that expect a button to be off.
    bool On(int32_t widget) {
        IControlView *view = ui.host.PanelWidget(P::kWindowId, widget);
        EXPECT_NE(view, nullptr) << widget;
        return view && view->IsEnabled();
    }
    // The enabled ones of edit, highlight, strike, done, print, delete and "Show numbers".
    std::vector<int32_t> Enabled() {
        // The result follows the fixed order of the ids below, so expected lists must be written
        // in that order. Inside this fixture the name hides uidialoghost::Enabled, which the
        // dialog tests use.
        std::vector<int32_t> out;
        for (int32_t id : {view_pal_correct::kImagebutton, view_pal_correct::kHighlight, view_pal_correct::kStrike,
                           view_pal_correct::kDone, view_pal_correct::kPrint, view_pal_correct::kDelete,
                           view_pal_correct::kShowNumbers})
            if (On(id))
                out.push_back(id);
        return out;
    }
    // The rows are chosen in the list's data, and the event a user's click would cause is then
    // sent by hand, so that the description and buttons follow. An ASSERT failing in here leaves
    // just this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Select(std::initializer_list<int32_t> keys) {
        ZTObjArr chosen;
        for (int32_t key : keys)
            ASSERT_EQ(chosen.Add(korKeyObj(key, 0)), 0);
        palette->GetListData().SelectKeys(chosen);
        palette->OnControlEvent(view_pal_correct::kPanel, P::kSelectionChanged);
    }
    // Writes through the manager and past the palette, which therefore shows the new texts only
    // after a refresh. The stored row is copied first, so the columns not named here keep their
    // values.
    void Rename(int32_t key, const char16_t *title, const char16_t *description) {
        korData row = CorrectionMgr(factory).GetCorrection(korKeyObj(key, 0))->GetData();
        row.korbezc = W(title);
        row.korinfc = W(description);
        ASSERT_EQ(CorrectionMgr(factory).UpdateCorrection(korKeyObj(key, 0), row), 0);
    }
    std::u16string DescriptionShown() {
        InterfacePtr<ITextControlData> text(ui.host.PanelWidget(P::kWindowId, view_pal_correct::kEdit),
                                            ITextControlData::kDefaultIID);
        // A question mark tells a missing description field from one that is there and empty.
        if (!text)
            return u"?";
        PMString shown = text->GetString();
        shown.Translate();
        return shown.GetUTF16();
    }

    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, TextSelected};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, ToolsChosen};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    std::unique_ptr<ModCorr> made;
    // Declared after the module, so that it would also be destroyed before it. TearDown normally
    // has deleted it by then.
    std::unique_ptr<P> palette;
};

// The list, the description and the buttons follow the rows chosen and the user's rights; the
// switches redraw or remove the marks; the palette is drawn into a PNG.
TEST_F(PalCorrectTest, TheButtonsFollowTheChosenRowsTheRightsAndTheSwitches) {
    ModCorr &module = *made;
    // Two corrections with different symbols. Create returns 0 when nothing was made, which the
    // next line rules out before the keys are used.
    const int32_t open = Create(PMRect(100, 200, 114, 214), 0), other = Create(PMRect(200, 200, 214, 214), 6);
    ASSERT_TRUE(open != 0 && other != 0);
    ASSERT_NO_FATAL_FAILURE(Rename(open, u"apples", u"too green"));
    ASSERT_NO_FATAL_FAILURE(Rename(other, u"pears", u"too ripe"));
    // Create and Rename worked past the palette, so its list has to be filled again before the
    // rows can be looked up or clicked.
    palette->Refresh(1);
    CorrListData &list = palette->GetListData();
    ASSERT_GE(list.GetRowIndex(open), 0) << log.All();
    ASSERT_GE(list.GetRowIndex(other), 0);
    EXPECT_EQ(Enabled(), (std::vector<int32_t>{view_pal_correct::kPrint, view_pal_correct::kShowNumbers}))
        << "nothing chosen, no text tool";

    // One row: its description, every action on it; the row's marks selected in the document.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(ui.host.Panel(P::kWindowId), view_pal_correct::kPanel, u"apples"));
    EXPECT_EQ(list.GetSelectedKey().korkeyi, open);
    EXPECT_EQ(DescriptionShown(), u"too green");
    EXPECT_EQ(Enabled(),
              (std::vector<int32_t>{view_pal_correct::kImagebutton, view_pal_correct::kDone, view_pal_correct::kPrint,
                                    view_pal_correct::kDelete, view_pal_correct::kShowNumbers}));
    // Takes away the right to set done and nothing else: the done button goes off, edit and delete
    // stay.
    rights->process = 0;
    palette->UpdateControlStates();
    EXPECT_EQ(Enabled(), (std::vector<int32_t>{view_pal_correct::kImagebutton, view_pal_correct::kPrint,
                                               view_pal_correct::kDelete, view_pal_correct::kShowNumbers}))
        << "not to be set done by this user";
    rights->process = 1;
    // The reverse: without the right to change, edit and delete go off, while done stays on
    // because it has a right of its own.
    rights->may = 0;
    palette->UpdateControlStates();
    EXPECT_EQ(Enabled(),
              (std::vector<int32_t>{view_pal_correct::kDone, view_pal_correct::kPrint, view_pal_correct::kShowNumbers}))
        << "not to be changed";
    rights->may = 1;

    // Two rows: no edit; marking done takes only the open one.
    ASSERT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(other, 0))->SetDone(1), 0);
    ASSERT_NO_FATAL_FAILURE(Select({open, other}));
    EXPECT_EQ(Enabled(), (std::vector<int32_t>{view_pal_correct::kDone, view_pal_correct::kPrint,
                                               view_pal_correct::kDelete, view_pal_correct::kShowNumbers}));
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_correct::kDone));
    EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(open, 0))->IsDone(), 1);
    EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(other, 0))->IsDone(), 1) << "done stays done";
    EXPECT_EQ(Marks().count(open), 0u) << "done ones hidden: its mark went";
    // With both corrections done there is nothing left to complete, so the done button goes off.
    // Deleting does not depend on that and stays possible.
    ASSERT_NO_FATAL_FAILURE(Select({open, other}));
    EXPECT_EQ(Enabled(), (std::vector<int32_t>{view_pal_correct::kPrint, view_pal_correct::kDelete,
                                               view_pal_correct::kShowNumbers}))
        << "none open";

    // "Show completed" lists and draws the done ones again.
    palette->Refresh(1);
    EXPECT_LT(list.GetRowIndex(open), 0) << "done ones not listed";
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_correct::kShowCompleted));
    EXPECT_EQ(module.showCompletedCorrections, 1);
    EXPECT_GE(list.GetRowIndex(open), 0);
    EXPECT_EQ(Marks().count(open), 1u);

    // "Hide" removes every mark and turns "Show numbers" off; unchecked, the marks come back once.
    const size_t otherItems = Marks().at(other).size();
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_correct::kHide));
    EXPECT_EQ(module.showCorrections, 0);
    EXPECT_TRUE(Marks().empty());
    EXPECT_FALSE(On(view_pal_correct::kShowNumbers));
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_correct::kHide));
    EXPECT_EQ(module.showCorrections, 1);
    EXPECT_TRUE(On(view_pal_correct::kShowNumbers));
    EXPECT_EQ(Marks().count(open), 1u);
    EXPECT_EQ(Marks().at(other).size(), otherItems);

    // A refresh takes the switches from the module.
    module.showCompletedCorrections = 0;
    module.showCorrections = 0;
    palette->Refresh(1);
    InterfacePtr<ITriStateControlData> hide(ui.host.PanelWidget(P::kWindowId, view_pal_correct::kHide),
                                            ITriStateControlData::kDefaultIID);
    InterfacePtr<ITriStateControlData> completed(ui.host.PanelWidget(P::kWindowId, view_pal_correct::kShowCompleted),
                                                 ITriStateControlData::kDefaultIID);
    ASSERT_TRUE(hide && completed);
    EXPECT_TRUE(hide->IsSelected());
    EXPECT_FALSE(completed->IsSelected());
    EXPECT_LT(list.GetRowIndex(open), 0);

    std::vector<hostsim::ui::DrawOp> ops;
    IControlView *panel = ui.host.Panel(P::kWindowId);
    // The order is needed for a recording: the panel is registered with the drawing first, then
    // declared out of date, then drawn by the update pass, and only then are the operations taken.
    ui.host.Drawing().AddWindow(panel);
    panel->Invalidate();
    ui.host.RunUpdatePass();
    ops = ui.host.TakeDrawing(panel);
    // The operations are joined into one text so that single pieces can be searched for. The
    // numbers after a widget's id are its left, top, right and bottom: the first two switches span
    // 23 to 39, and "Show numbers" starts at 39, exactly where their row ends.
    std::string drawn;
    for (const hostsim::ui::DrawOp &op : ops)
        drawn += op.ToString() + "\n";
    // The list's header, and the switches: narrower than the three in a row, "Show numbers" goes
    // below the other two.
    for (const char *shown : {"\"Title\"", "\"Global\"", "\"Done\"", "widget 709926 2 23 102 39",
                              "widget 709927 107 23 152 39", "widget 709930 2 39 102 55"})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;
    testsupport::TempFolder folder("vesk-correction-palette-png");
    const std::string png = folder.Path() + "/corrections.png";
    // Writes the operations already taken, so the picture shows the same drawing that was searched
    // above.
    EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 270, 320, png));
    // Just rules out an empty or broken-off file. What the picture shows is checked by the search
    // in the operations and not here.
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

// The text buttons need the text tool, a range that is not empty and no correction mark over it;
// the highlight button then makes a text correction of the range.
TEST_F(PalCorrectTest, TheTextButtonsNeedTheTextToolAndAFreeRange) {
    const UID frame = ui.host.TextFrame(doc, ui.host.LayerOf(doc), PMRect(50, 400, 550, 460));
    const UID story = ui.host.StoryOf(doc, frame);
    // Positions in this text: "ripe" is 0 to 4, "golden" 5 to 11 and "pears" 12 to 17, with the
    // closing return at 17.
    ASSERT_TRUE(ui.host.SetStoryText(doc, story, u"ripe golden pears\r"));
    g_frame = UIDRefToIxUIDRef(UIDRef(doc, frame));
    g_story = UIDRefToIxUIDRef(UIDRef(doc, story));
    const auto texts = [&] {
        return std::vector<bool>{On(view_pal_correct::kHighlight), On(view_pal_correct::kStrike)};
    };
    // The tool value is a set of bits, and the text tool is 2. The value 1 has another tool and
    // keeps the buttons off; 0x3 has both bits and turns them on, so a comparison with 2 alone
    // would not do. A range of 5 to 5 is empty and offers nothing.
    const struct {
        int16_t tools;
        int32_t start, end;
        std::vector<bool> enabled;
    } cases[] = {{2, 5, 11, {true, true}}, {1, 5, 11, {false, false}}, {2, 5, 5, {false, false}}, {0x3, 0, 4, {true, true}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        g_tools = c.tools;
        g_start = c.start;
        g_end = c.end;
        palette->UpdateControlStates();
        EXPECT_EQ(texts(), c.enabled);
    }
    // The tool and the range are the ones that turned both buttons on in the first case, so the
    // missing right is the single reason for them to be off.
    rights->may = 0;
    g_tools = 2;
    g_start = 5;
    g_end = 11;
    palette->UpdateControlStates();
    EXPECT_EQ(texts(), (std::vector<bool>{false, false})) << "no right to create";
    rights->may = 1;

    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kOk); });
    // The right has been given back, but the buttons still show the refusal. They have to be
    // updated before the click, or highlight would still be disabled.
    palette->UpdateControlStates();
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_correct::kHighlight));
    CorrectionMark mark;
    int32_t from = 0, to = 0;
    ASSERT_EQ(IxMarkTextUtils::GetNextMark(g_story, 0, from, to, mark), 1) << log.All();
    EXPECT_EQ(std::vector<int32_t>({from, to}), std::vector<int32_t>({5, 11}));
    // The highlight button makes corrections with symbol 4. The key comes from the mark in the
    // text, which shows that mark and row belong together.
    EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(mark.korkey, 0))->GetData().korsyms, 4);
    // Over the marked words, or a range reaching into them, neither button.
    for (const auto &[start, end] : {std::pair{5, 11}, std::pair{0, 6}, std::pair{10, 14}}) {
        // The mark covers 5 to 11. The range 0 to 6 shares position 5 with it and 10 to 14 shares
        // position 10, and one shared character is enough to refuse.
        g_start = start;
        g_end = end;
        palette->UpdateControlStates();
        EXPECT_EQ(texts(), (std::vector<bool>{false, false})) << start << "-" << end;
    }
    // From 12 to 17 is "pears". The blank at 11 lies between it and the mark, so nothing overlaps.
    g_start = 12;
    g_end = 17;
    palette->UpdateControlStates();
    EXPECT_EQ(texts(), (std::vector<bool>{true, true})) << "beside the mark";
}

// The module's messages keep the palette in step: a change of corrections fills it again, a
// selection of corrections elsewhere selects their rows, a text selection decides the text buttons.
TEST_F(PalCorrectTest, TheModulesMessagesRefillSelectAndUpdateThePalette) {
    ModCorrMsgEventReceiver receiver(made.get());
    // Passes a message the way it arrives: the payload is written to a buffer and read from it
    // again. A null payload leaves the buffer empty, for messages that carry no data.
    const auto send = [&](int32_t id, IxStorageData *payload) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        if (payload)
            ASSERT_EQ(writer.Write(*payload), 0);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0);
    };
    EXPECT_EQ(made->GetPalette(), palette.get());
    const int32_t key = Create(PMRect(100, 200, 114, 214), 0);
    ASSERT_NE(key, 0);
    ASSERT_NO_FATAL_FAILURE(Rename(key, u"apples", u"too green"));
    CorrListData &list = palette->GetListData();
    ASSERT_NO_FATAL_FAILURE(send(MessageIds::kCorrectionsChanged, nullptr));
    ASSERT_GE(list.GetRowIndex(key), 0);
    // The refill lists the correction but chooses nothing; a key of 0 means that no single row is
    // selected.
    EXPECT_EQ(list.GetSelectedKey().korkeyi, 0);

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(key, 0)), 0);
    DataSetArrMessage chosen(MessageIds::kCurrentCorrectionsFromSelection, keys);
    ASSERT_NO_FATAL_FAILURE(send(MessageIds::kCurrentCorrectionsFromSelection, &chosen));
    EXPECT_EQ(list.GetSelectedKey().korkeyi, key);
    EXPECT_EQ(DescriptionShown(), u"too green");
    EXPECT_TRUE(On(view_pal_correct::kImagebutton));

    const UID frame = ui.host.TextFrame(doc, ui.host.LayerOf(doc), PMRect(50, 400, 550, 460));
    const UID story = ui.host.StoryOf(doc, frame);
    ASSERT_TRUE(ui.host.SetStoryText(doc, story, u"ripe golden pears\r"));
    g_frame = UIDRefToIxUIDRef(UIDRef(doc, frame));
    g_story = UIDRefToIxUIDRef(UIDRef(doc, story));
    g_tools = 2;
    g_start = 0;
    g_end = 4;
    // The selection and the tool have changed, yet the button is still off: the palette does not
    // watch them. The message on the next line is what makes it look again.
    EXPECT_FALSE(On(view_pal_correct::kHighlight));
    ASSERT_NO_FATAL_FAILURE(send(MessageIds::kTextSelectionChanged, nullptr));
    EXPECT_TRUE(On(view_pal_correct::kHighlight));

    // Gone from the palette's window list, the palette is not reached any more.
    palette.reset();
    EXPECT_EQ(made->GetPalette(), nullptr);
    ASSERT_NO_FATAL_FAILURE(send(MessageIds::kCorrectionsChanged, nullptr));
}

// A correction finding of the document check, double-clicked in the check palette: after the mark
// in the document, the command chooses the correction's row in the corrections palette, with its
// description.
// The test's session, with the module manager that lists the corrections module.
IxModuleManager *g_checkModules = nullptr;
// The session data from before the slot was replaced. CheckModulesSession starts from this copy,
// so it need not ask the slot in which it is itself installed.
IxSessionData g_checkSession;
IxSessionData CheckModulesSession() {
    IxSessionData data = g_checkSession;
    data.moduleManager = [] { return g_checkModules; };
    return data;
}
TEST_F(PalCorrectTest, ACheckFindingOfACorrectionChoosesItsRowInThePalette) {
    const int32_t apples = Create(PMRect(100, 200, 114, 214), 0), pears = Create(PMRect(200, 200, 214, 214), 0);
    ASSERT_TRUE(apples != 0 && pears != 0);
    ASSERT_NO_FATAL_FAILURE(Rename(apples, u"apples", u"too green"));
    ASSERT_NO_FATAL_FAILURE(Rename(pears, u"pears", u"too ripe"));
    palette->Refresh(1);
    CorrListData &list = palette->GetListData();
    ASSERT_GE(list.GetRowIndex(pears), 0) << log.All();
    // Another row is chosen first. The change to "pears" at the end can then only come from the
    // command.
    ASSERT_NO_FATAL_FAILURE(Select({apples}));
    ASSERT_EQ(DescriptionShown(), u"too green");

    // Handed to the log as a raw pointer and not deleted here. The correction's key in the entry
    // is what lets the command find the row, and AddLogEntry returns the entry's own key for
    // SetEntryKey.
    auto *finding = new DocumentCheckLogEntry(K::kDvf, W(u"This correction is not finished yet."));
    finding->kind = LogKindCorrection;
    finding->correctionKey = korKeyObj(pears, 0);
    LongKeyObj key;
    ASSERT_EQ(LogMgr(factory).AddLogEntry(finding, key), 0);
    IxModuleManager modules;
    g_checkModules = &modules;
    // Has to be taken before the slot is replaced on the next line. The replacement is declared
    // after the module manager, so it also ends before that manager is destroyed.
    g_checkSession = IxSessionDataSlot.Get();
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, CheckModulesSession};
    modules.Add(made.get());
    CmdSelectLogInDoc command(&ui.app);
    command.SetEntryKey(key);
    command.SetTarget(Doc());
    EXPECT_EQ(command.Do(), 0) << log.All();
    // The manager was given a plain pointer to the module, and g_checkModules points to a local
    // variable. Both are undone before the test ends, so that nothing keeps an address that is no
    // longer valid.
    modules.Remove(made.get());
    g_checkModules = nullptr;

    EXPECT_EQ(list.GetSelectedKey().korkeyi, pears);
    EXPECT_EQ(DescriptionShown(), u"too ripe");
    EXPECT_TRUE(On(view_pal_correct::kImagebutton));
}

// An element opened in a temporary document: the palette lists its components' corrections and
// offers only the highlight of a text; opening it warns of the open one.
Document *TheElementsTemporaryDocument(DataModelFactory *, const IxUIDRef &) {
    return g_front;
}
// Adds the answer for the temporary document to the routines of the fixture. It is the same
// g_front, so the element counts as the front document and as the one behind the temporary
// document.
FrontDocumentRoutines ElementRoutines() {
    FrontDocumentRoutines routines = Routines();
    routines.getDocDbContextByTempDocSlug = TheElementsTemporaryDocument;
    return routines;
}
TEST_F(PalCorrectTest, AnElementDocumentListsItsComponentsCorrectionsAndOffersNoStrike) {
    // The element is named by a pair of keys, the coffee layer and its base variant. The coffee
    // mark is inserted below with that variant; the north mark is not inserted here, belongs to
    // another variant and must not be listed.
    constexpr int32_t kLayerCoffee = 8300002, kLayerBase = 8300100, kCoffeeMark = 8300520, kNorthMark = 8300511;
    // An open mark on the coffee's base text, which the element's load caches.
    Sql("INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, "
        "korshas, korsyms, korflfs) VALUES (8300520, 0, 8300401, 180, 8300100, 'Coffee price', 1, 0, 0, 1, 4, 0);");
    Document *element = nullptr;
    const proKeyObj coffee(kLayerCoffee, kLayerBase);
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(7700001), coffee, nullptr, &element, 2, 63), 0)
        << log.All();
    ASSERT_TRUE(element && element->IsElementDocument());
    // From here on TheFront returns the element, and the refresh below fills the palette from it.
    // No routine has to be installed again.
    g_front = element;
    palette->Refresh(1);
    CorrListData &list = palette->GetListData();
    EXPECT_GE(list.GetRowIndex(kCoffeeMark), 0) << log.All();
    EXPECT_LT(list.GetRowIndex(kNorthMark), 0) << "another variant's component";
    EXPECT_EQ(list.GetElement().prokeyi, kLayerCoffee);

    const UID frame = ui.host.TextFrame(doc, ui.host.LayerOf(doc), PMRect(50, 400, 550, 460));
    const UID story = ui.host.StoryOf(doc, frame);
    ASSERT_TRUE(ui.host.SetStoryText(doc, story, u"ripe golden pears\r"));
    g_frame = UIDRefToIxUIDRef(UIDRef(doc, frame));
    g_story = UIDRefToIxUIDRef(UIDRef(doc, story));
    g_tools = 2;
    g_start = 5;
    g_end = 11;
    palette->UpdateControlStates();
    EXPECT_TRUE(On(view_pal_correct::kHighlight));
    EXPECT_FALSE(On(view_pal_correct::kStrike)) << "no strike in an element document";

    testsupport::ScopedSlot<FrontDocumentRoutines> temporary{FrontDocumentRoutinesSlot, ElementRoutines};
    ModCorrMsgEventReceiver receiver(made.get());
    g_questions.clear();
    // Left empty, as this message is sent without data. What is checked is the warning it causes,
    // which Answer records.
    ZTBuffer buffer;
    IxStorageReader reader(&buffer);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kTempDocumentOpened, reader), 0);
    EXPECT_EQ(g_questions, std::vector<std::u16string>{ModCorrMsgEventReceiver::kUnfinished});
    // The front must point to the flyer again before the element is unloaded, otherwise TheFront
    // would go on returning a document that no longer exists.
    g_front = flyer;
    ASSERT_EQ(DocumentMgr(factory).UnloadElementDocument(coffee), 0);
}

// Text in an element document: the correction is that of the component holding the text (object
// type 180, the component's variant), its title free among the element's corrections; text in no
// component makes none.
TEST_F(PalCorrectTest, TextInAnElementDocumentBecomesACorrectionOfItsComponent) {
    // Hides the fixture's member of the same name and takes its place in the slot until the test
    // ends. The selection set for the new correction is then recorded instead of being passed to
    // the host, which would need its tool box.
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, TextSelectionKept};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    constexpr int32_t kLayerCoffee = 8300002, kLayerBase = 8300100, kBaseText = 8300401;
    // Uses up the title "Correction mark" on the component itself, before the element is loaded.
    // The dialog must therefore offer "Correction mark_1" further down.
    Sql("INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, "
        "korshas, korsyms, korflfs) VALUES (8300530, 0, 8300401, 180, 8300100, 'Correction mark', 1, 0, 0, 1, 4, 0);");
    Document *element = nullptr;
    const proKeyObj coffee(kLayerCoffee, kLayerBase);
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(7700001), coffee, nullptr, &element, 2, 63), 0)
        << log.All();
    ASSERT_TRUE(element && element->IsElementDocument());
    g_front = element;
    // Asks the manager anew at each call and returns copies of the rows, so the lists from before
    // and after can be compared. Keys without a row are left out.
    const auto corrections = [&] {
        ZTObjArr keys;
        EXPECT_EQ(CorrectionMgr(factory).GetElementCorrections(coffee, keys), 0);
        std::vector<korData> rows;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const Correction *c =
                    CorrectionMgr(factory).GetCorrection(*static_cast<const korKeyObj *>(keys.GetAt(i))))
                rows.push_back(c->GetData());
        return rows;
    };
    // The keys present before the test's own correction. The new row is later recognised as the
    // one whose key is not in this set, which does not depend on the order the manager lists them
    // in.
    std::set<int32_t> known;
    for (const korData &row : corrections())
        known.insert(row.korkeyi);
    const size_t before = known.size();
    const UID frame = ui.host.TextFrame(doc, ui.host.LayerOf(doc), PMRect(50, 400, 550, 460));
    const UID story = ui.host.StoryOf(doc, frame);
    ASSERT_TRUE(ui.host.SetStoryText(doc, story, u"ripe golden pears\r"));
    const IxUIDRef frameRef = UIDRefToIxUIDRef(UIDRef(doc, frame)), storyRef = UIDRefToIxUIDRef(UIDRef(doc, story));
    ModCorr module(factory);
    // Six characters from position 5 are "golden". The frame has no component slug yet, so the
    // call returns 0 without opening a dialog, and no step is set for it.
    EXPECT_EQ(module.CreateTextCorrection(Doc(), element, frameRef, storyRef, 5, 6, 4), 0);
    EXPECT_EQ(corrections().size(), before) << "text in no component";

    // Names the component the frame's text belongs to. The same call as above now succeeds, and
    // the new correction must carry the component's key and variant from this slug.
    KomSlug slug(kBaseText, kLayerCoffee, kLayerBase, 0, 1, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(frameRef, slug), 0);
    std::u16string proposed;
    ui.Step([&](IWindow *window) {
        proposed = uidialoghost::TextOf(window, view_correct::kTitleEdit);
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(module.CreateTextCorrection(Doc(), element, frameRef, storyRef, 5, 6, 4), 0) << log.All();
    const std::vector<korData> after = corrections();
    ASSERT_EQ(after.size(), before + 1) << log.All();
    const auto made =
        std::find_if(after.begin(), after.end(), [&](const korData &r) { return known.count(r.korkeyi) == 0; });
    ASSERT_NE(made, after.end());
    EXPECT_EQ(proposed, u"Correction mark_1") << "the element's own title taken";
    // The row belongs to the component and not to the element: type 180, the key of the base text
    // and the base variant. The 4 is the symbol passed to the call.
    EXPECT_EQ(std::vector<int32_t>({made->kortyps, made->korobjkeyi, made->korvarkeyi, made->korsyms}),
              std::vector<int32_t>({180, kBaseText, kLayerBase, 4}));
    EXPECT_EQ(U(made->korinfc), u"golden");
    // As in the test before, the flyer goes back in front before the element document is unloaded.
    g_front = flyer;
    ASSERT_EQ(DocumentMgr(factory).UnloadElementDocument(coffee), 0);
}

// The switches in one row when they fit beside each other, else "Show numbers" below the other
// two, else (narrower than the palette's least width, as with longer texts) one a row; the list
// starts below them.
TEST_F(PalCorrectTest, NarrowerPalettesPutTheSwitchesInMoreRowsAndTheListBelowThem) {
    // A missing widget is reported and gives -1, so the comparisons below still run without using
    // a null view.
    const auto top = [&](WidgetID id) {
        IControlView *view = ui.host.PanelWidget(P::kWindowId, id);
        EXPECT_NE(view, nullptr);
        return view ? view->GetFrame().Top() : -1.0;
    };
    // The widths 270 and 207 must both give two rows; 150 is below the palette's least width, and
    // OnResize is called directly to reach it.
    const struct {
        int32_t width;
        int rows;
    } cases[] = {{400, 1}, {270, 2}, {207, 2}, {150, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        palette->OnResize(c.width, 320);
        const double first = top(view_pal_correct::kShowCompleted), hide = top(view_pal_correct::kHide),
                     numbers = top(view_pal_correct::kShowNumbers);
        // Switches in one row share the same top, so the number of different tops is the number of
        // rows. Tops of 23, 23 and 39 make two.
        const std::set<double> rows{first, hide, numbers};
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows);
        // "Show numbers" may stand beside the first switch or below it, but not above. The 0.5
        // lets equal tops pass when all are in one row.
        EXPECT_LT(first, numbers + 0.5);
        // The last element of the set is the lowest row, and a switch is 16 high. With the lowest
        // row at 39 the list may start at 55 at the earliest.
        EXPECT_GE(top(view_pal_correct::kPanel), *rows.rbegin() + 16) << "the list below the last row of switches";
        EXPECT_LT(top(view_pal_correct::kSplit), top(view_pal_correct::kEdit)) << "split bar above the description";
    }
}

} // namespace dlg_correct_test
