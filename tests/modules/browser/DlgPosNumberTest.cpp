// The position numbering dialog over the autumn flyer of the demo database, shown on a host
// document of two pages, and the element module's numbering run after it.
#include "modules/browser/DlgPosNumber.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "host/values/records/DokSlug.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/impl/IElementRightsMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "modules/browser/ElementDialogViews.h"
#include "modules/browser/ModElement.h"
#include "ix/core/IxAlert.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace pos_number_dialog_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::TextOf;

// The flyer's pumpkins lie on page 1, its raster offer on page 2.
constexpr int32_t kFlyer = 610, kVariant = 110, kRasterOffer = 11500201, kPumpkins = 21300010;

constexpr WidgetID kOk = 0x602, kCancel = 0x603;

// The element names the list draws, top to bottom.
std::vector<std::u16string> Captions(IWindow *window) {
    // Reads the string list data behind the ranges widget, so it returns each range offered and
    // not just the chosen one.
    std::vector<std::u16string> captions;
    InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, view_pos_number::kRanges),
                                               IStringListControlData::kDefaultIID);
    // The pointer is tested in the loop condition: a widget without string list data gives an
    // empty vector and no crash.
    for (int32_t i = 0; items && i < items->Length(); ++i)
        captions.push_back(items->GetString(i).GetUTF16());
    return captions;
}
// Keeps only the two known element names out of all texts the list draws, so the texts of other
// columns drop out and the drawing order becomes the row order. The callers put a
// selectionuser::Screen over the list before they ask.
std::vector<std::u16string> Names(IWindow *window) {
    std::vector<std::u16string> names;
    for (const std::u16string &text : hostsim::user::DrawnTexts(window, view_pos_number::kList))
        if (text == u"Pumpkins" || text == u"Raster offer")
            names.push_back(text);
    return names;
}


// The two rights the dialog asks, granted or refused by the test.
using EditRights = domaindoubles::ElementEditRights;
// Gives the same answer through the out parameter and the return value, so it does not matter
// which of the two a caller reads.
class LayoutRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = granted;
        return granted;
    }
    // Starts as granted: a test that does not touch the field runs with the layout right.
    int32_t granted = 1;
};

// Ties three things together for each test: the flyer opened in the session, a host document in
// front whose slug names that flyer, and two rights managers the test can switch. Module and
// dialog work on the same factory, so both meet the replaced managers.
class DlgPosNumberTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before the session is used.
        if (HasFatalFailure())
            return;
        // The module gets its managers through ui.app, while the dialog is handed the factory
        // directly.
        ui.app.factory = &factory;
        flyer = Open(kFlyer);
        ASSERT_NE(flyer, nullptr);
        IDataBase *document = ui.host.NewDocument("Autumn flyer");
        ASSERT_NE(document, nullptr);
        ASSERT_NE(ui.host.AddSpread(document, 1), kInvalidUID);
        // The document must be in front before GetFrontDocument is called, as the reference it
        // fills is the one the slug is written to.
        ui.host.FrontDocument(document);
        ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
        // The slug carries the flyer's keys into the host document. The plain document of a later
        // test gets none, and that is the difference between the two.
        DokSlug slug(flyer->GetDokKeyValue(), flyer->GetDvaKeyValue(), kFlyer, kVariant, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(front, slug), 0);
        // The pointers stay in the fixture so that a test can change an answer between two
        // dialogs; TearDown does not delete them.
        editRights = new EditRights(model);
        layoutRights = new LayoutRights(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, editRights), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, layoutRights), 0);
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that failed, when the flyer may never have been opened.
        // The reference is given back before the session itself is taken down.
        if (flyer)
            flyer->Release();
        OpenDocumentSession::TearDown();
    }
    // 0 a range per page, 2 one range for the whole document.
    void Arrange(int16_t mode) { ArrangeRanges(flyer, mode); }
    // Looks the element up by its key and the flyer's variant. The result is -1 if it is not
    // found, so a missing element differs from one numbered 0.
    int32_t Number(int32_t key) {
        const Element *element = elements->FindElement(proKeyObj(key, kVariant), 1);
        return element ? element->GetData().pronums : -1;
    }
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    // Members are built in this order and destroyed in reverse, so the slots below are gone before
    // the host they work with.
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ElementDialogViewResources()}};
    // The slots are members and not filled in SetUp, so they are in place when SetUp asks for the
    // front document and writes the slug.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    testsupport::ScopedSlot<FrontDocumentRoutines> frontSlot{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines()};
    Document *flyer = nullptr;
    IxUIDRef front;
    EditRights *editRights = nullptr;
    LayoutRights *layoutRights = nullptr;
};

// A range with equal ends collapses to one number. The next test meets both forms: "1" and "2" for
// a range per page, "1 - 2" for the whole document.
TEST(PosNumberRangeCaptionTest, ASingleNumberOrFirstDashLast) {
    EXPECT_EQ(selectionuser::Str(DlgPosNumber::RangeCaption(3, 3)), u"3");
    EXPECT_EQ(selectionuser::Str(DlgPosNumber::RangeCaption(3, 4)), u"3 - 4");
}

// The ranges follow the document's page mode; each shows its own elements.
TEST_F(DlgPosNumberTest, TheRangesFollowThePageModeAndShowTheirElements) {
    struct Case {
        int16_t mode;
        std::vector<std::u16string> captions;
        // One inner vector per caption, in the same order: rows[1] belongs to captions[1].
        std::vector<std::vector<std::u16string>> rows;
    };
    const Case cases[] = {
        {0, {u"1", u"2"}, {{u"Pumpkins"}, {u"Raster offer"}}},
        {2, {u"1 - 2"}, {{u"Raster offer", u"Pumpkins"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        Arrange(c.mode);
        std::vector<std::u16string> captions;
        std::vector<std::vector<std::u16string>> rows;
        bool okEnabled = false;
        // The step is registered before DoModal, which blocks until the dialog closes; the lambda
        // fills the locals above while the dialog is open.
        ui.Step([&](IWindow *window) {
            captions = Captions(window);
            for (size_t i = 0; i < c.captions.size(); ++i) {
                // The first range is not chosen by hand, so its rows also prove that the dialog
                // opens with it.
                if (i > 0)
                    hostsim::user::Choose(window, view_pos_number::kRanges, static_cast<int32_t>(i));
                // A new screen for each range, since the list's rows change with the choice.
                selectionuser::Screen screen(window, {view_pos_number::kList});
                rows.push_back(Names(window));
            }
            okEnabled = Enabled(window, kOk);
            // Without a click that closes the dialog, DoModal would not return.
            dialoghost::Click(window, kCancel);
        });
        DlgPosNumber dialog;
        dialog.SetFactory(factory);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_TRUE(hostsim::HostUI::Get().GetErrors().empty()) << Errors();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(okEnabled, dialog.MayEdit() != 0);
        // Looking through the ranges must not count as a change.
        EXPECT_EQ(dialog.HasChanges(), 0);
    }
}

// Without either right the list is shown but nothing can be moved and OK stays off.
TEST_F(DlgPosNumberTest, ARefusedRightShowsTheListButLetsNothingMove) {
    struct Case {
        int32_t element, layout;
        bool ok;
    };
    // One range for the whole document puts both elements into one list; with a single row there
    // would be nowhere to move.
    Arrange(2);
    // The first case grants both rights and is the control: it shows that the buttons do come on,
    // so the refusals in the other two mean something.
    for (const Case &c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.element << c.layout);
        editRights->granted = c.element;
        layoutRights->granted = c.layout;
        // Both start with the opposite of what is expected, so a step that never ran cannot pass.
        bool ok = !c.ok, down = !c.ok;
        std::vector<std::u16string> shown;
        ui.Step([&](IWindow *window) {
            selectionuser::Screen screen(window, {view_pos_number::kList});
            shown = Names(window);
            // Moving down needs a selected row with another one below it. Row 0 of two meets that,
            // so only the right can switch the button off.
            screen.ClickRow(view_pos_number::kList, 0);
            ok = Enabled(window, kOk);
            down = Enabled(window, view_pos_number::kDown);
            dialoghost::Click(window, kCancel);
        });
        DlgPosNumber dialog;
        dialog.SetFactory(factory);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(shown.size(), 2u);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(down, c.ok);
    }
}

// A front document that is no database document: no range, OK off, the missing document told
// once; the module then leaves the flyer's numbers alone.
TEST_F(DlgPosNumberTest, WithoutADatabaseDocumentNothingIsOfferedAndNothingChanges) {
    IDataBase *plain = ui.host.NewDocument("Plain");
    ASSERT_NE(plain, nullptr);
    ui.host.FrontDocument(plain);
    // The fixture's reference still means the flyer's document, so the new front document needs
    // its own.
    IxUIDRef other;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(other));
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &hosttest::AlertHookRecorder::Hook};
    // The recorder's list is static and may hold alerts from earlier; the count of one below needs
    // an empty start.
    hosttest::AlertHookRecorder::Questions().clear();
    const int32_t before = Number(kPumpkins);
    // Captions and ok start with values the checks reject, so the empty list and the disabled
    // button must have been read from the dialog.
    std::vector<std::u16string> captions = {u"unread"};
    bool ok = true;
    ui.Step([&](IWindow *window) {
        captions = Captions(window);
        ok = Enabled(window, kOk);
        // OK is pressed even where it is off: nothing may come of it.
        dialoghost::Click(window, kOk);
        // Cancel is clicked only if the window is still open, so the run ends whether or not OK
        // closed it.
        if (window->IsOpen())
            dialoghost::Click(window, kCancel);
    });
    ModElement module;
    module.SetApp(&ui.app);
    // The module returns 0 here as well: a front document without a database document is not an
    // error to its caller.
    EXPECT_EQ(module.NumberPositions(other), 0);
    EXPECT_TRUE(captions.empty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(hosttest::AlertHookRecorder::Questions().size(), 1u);
    EXPECT_EQ(Number(kPumpkins), before);
    EXPECT_EQ(IxDocUtils::IsModified(other), 0);
}

// The user moves the raster offer behind the pumpkins with the typed position; only OK after a
// move renumbers the elements and marks the document modified.
TEST_F(DlgPosNumberTest, OkAfterAMoveRenumbersTheDocumentsElements) {
    enum Close { kOkAfterMove, kCancelAfterMove, kOkWithoutMove };
    struct Case {
        const char *name;
        Close close;
        bool renumbered;
    };
    const Case cases[] = {
        {"OK after a move", kOkAfterMove, true},
        {"Cancel after a move", kCancelAfterMove, false},
        {"OK without a move", kOkWithoutMove, false},
    };
    Arrange(2);
    ModElement module;
    module.SetApp(&ui.app);
    const std::map<std::u16string, int32_t> keys = {{u"Pumpkins", kPumpkins}, {u"Raster offer", kRasterOffer}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the document modified, so the flag is cleared before each run.
        IxDocUtils::SetModified(front, 0);
        // Read anew for each case, as the renumbering of the first case changes where the next
        // ones start.
        const std::map<int32_t, int32_t> before = {{kPumpkins, Number(kPumpkins)},
                                                   {kRasterOffer, Number(kRasterOffer)}};
        struct State {
            bool up, down, set, edit;
            std::u16string position;
        };
        std::vector<State> states;
        std::vector<std::u16string> shown, afterMove;
        ui.Step([&](IWindow *window) {
            selectionuser::Screen screen(window, {view_pos_number::kList});
            // Called after each user action, so the index in states is the step: 0 at opening, 1
            // after the row click, 2 to 5 after the typed texts, 6 after "Set".
            auto record = [&] {
                states.push_back({Enabled(window, view_pos_number::kUp), Enabled(window, view_pos_number::kDown),
                                  Enabled(window, view_pos_number::kSet), Enabled(window, view_pos_number::kPosition),
                                  TextOf(window, view_pos_number::kPosition)});
            };
            shown = Names(window);
            record();
            screen.ClickRow(view_pos_number::kList, 0);
            record();
            if (c.close != kOkWithoutMove) {
                // Only the last text is a valid new position, 2 of 2, and it stays in the field
                // for the click on "Set".
                for (const char16_t *typed : {u"ab", u"0", u"3", u"2"}) {
                    hostsim::user::Type(window, view_pos_number::kPosition, typed);
                    record();
                }
                Click(window, view_pos_number::kSet);
                record();
                afterMove = Names(window);
            }
            dialoghost::Click(window, c.close == kCancelAfterMove ? kCancel : kOk);
        });
        ASSERT_EQ(module.NumberPositions(front), 0) << Errors();
        EXPECT_TRUE(hostsim::HostUI::Get().GetErrors().empty()) << Errors();
        ASSERT_EQ(shown.size(), 2u);
        // Row 0 selected: its position in the field, only the move down and "Set" (to 1) offered.
        std::vector<State> expected = {{false, false, false, false, u""}, {false, true, true, true, u"1"}};
        // The last state is the one after "Set": the row now stands at position 2, the end of the
        // list, so up is offered and down is not.
        if (c.close != kOkWithoutMove) {
            // Letters do not stay; 0 and a position beyond the two rows cannot be set.
            for (const State &typed : {State{false, true, false, true, u""}, State{false, true, false, true, u"0"},
                                       State{false, true, false, true, u"3"}, State{false, true, true, true, u"2"},
                                       State{true, false, true, true, u"2"}})
                expected.push_back(typed);
            EXPECT_EQ(afterMove, (std::vector<std::u16string>{shown[1], shown[0]}));
        }
        // Checked before the loop, which indexes both vectors with one counter.
        ASSERT_EQ(states.size(), expected.size());
        for (size_t i = 0; i < states.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(states[i].up, expected[i].up);
            EXPECT_EQ(states[i].down, expected[i].down);
            EXPECT_EQ(states[i].set, expected[i].set);
            EXPECT_EQ(states[i].edit, expected[i].edit);
            EXPECT_EQ(states[i].position, expected[i].position);
        }
        const std::map<int32_t, int32_t> now = {{kPumpkins, Number(kPumpkins)}, {kRasterOffer, Number(kRasterOffer)}};
        if (c.renumbered) {
            // Numbers follow the list from 1: the former second row gets 1, the moved first row
            // gets 2. Taking the keys from what was shown keeps the check free of the starting
            // order.
            EXPECT_EQ(now, (std::map<int32_t, int32_t>{{keys.at(shown[1]), 1}, {keys.at(shown[0]), 2}}));
            EXPECT_EQ(IxDocUtils::IsModified(front), 1);
        } else {
            EXPECT_EQ(now, before);
            EXPECT_EQ(IxDocUtils::IsModified(front), 0);
        }
    }
}

} // namespace pos_number_dialog_test
