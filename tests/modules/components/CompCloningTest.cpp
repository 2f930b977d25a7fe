// Cloning components of the pear catalogue's base variant into its other variants with the
// component and element managers of a login on the demo database: the pairs in progress order,
// a copy that is updated keeping its own order and a raised version, a missing element and
// component created in the destination, the mismatch report of a content update and its two
// answers, a cancel after the current pair, and a missing source component.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/ui/imageview/IInImageViewDataProvider.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/komData.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/ui/DlgError.h"
#include "host/ui/controls/IxImageViewImpl.h"
#include "ix/window/IxWindowManager.h"
#include "app/ui/DlgSelect.h"
#include "modules/components/CompCloning.h"
#include "modules/components/dialogs/CloneTrees.h"
#include "modules/components/dialogs/CompDialogViews.h"
#include "modules/components/dialogs/DlgCloneComponent.h"
#include "modules/compui/ModCompUI.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace comp_cloning_test {

using testsupport::Narrow;

constexpr int32_t kBase = 11100011, kNorth = 11100012, kWest = 11100013;
constexpr int32_t kPears = 11100101;
constexpr int32_t kText = 11100203; // local, rows in base and north
constexpr int32_t kNote = 11100207; // local, base only (added here)
constexpr int32_t kFile = 11100321;
constexpr WidgetID kOkButton = 0x602;
// Stored layouts of the demo's placement elements: a text frame with its story, and a group of a
// text frame and a picture box.
constexpr int32_t kStoryLayout = 19101006, kGroupLayout = 19101001, kLayoutVariant = 19100200;

TEST(CloneProgressTest, TwoComponentsIntoThreeVariantsCountOneToSix) {
    std::vector<std::pair<int32_t, int16_t>> shown;
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t position = ComponentCloner::ProgressPosition(i, j, 3);
            shown.emplace_back(position, ComponentCloner::ProgressPercent(position, 6));
        }
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int16_t>>{{1, 16}, {2, 33}, {3, 50}, {4, 66}, {5, 83}, {6, 100}}));
    EXPECT_EQ(ComponentCloner::ProgressPercent(0, 0), 0);
}

class Caller : public CloneCaller {
public:
    int32_t AskMismatch(const ZTObjArr &mismatches, bool &goOn) override {
        asked = componentsession::ComponentPairsOf(mismatches);
        goOn = answer;
        return 0;
    }
    int32_t UpdateDestinations(const CloneRequest &) override {
        ++updates;
        return 0;
    }
    bool answer = true;
    componentsession::RowKeys asked;
    int updates = 0;
};

class CompCloningTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        // Real layouts for the pear texts: the base row and the new note show a story, the north
        // row a group of another structure.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komnums, komrakkeyi, komplas, komordi) VALUES (11100207, 11100011, 11100101, 0, 'Pear note', 1, 1, 0, 5, "
            "0, 0, 0)");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (11100207, 2, 11100011, X'00')");
        CopyLayout(kStoryLayout, kText, kBase);
        CopyLayout(kStoryLayout, kNote, kBase);
        CopyLayout(kGroupLayout, kText, kNorth);
        Sql("UPDATE kom SET komordi = 42, komvnrs = 3 WHERE komkeyi = 11100203 AND komkavkeyi = 11100012");
        for (int32_t variant : {kBase, kNorth})
            CacheElement(kPears, variant);
        CacheComponent(kText, kBase);
        CacheComponent(kText, kNorth);
        CacheComponent(kNote, kBase);
        document = Open(kFile);
        ASSERT_NE(document, nullptr) << log.All();
        notifier.passAll = true;
        request.source = document;
        request.fromVariant = kBase;
    }

    void CopyLayout(int32_t from, int32_t component, int32_t variant) {
        Sql("UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(from) +
            " AND blotyps = 2 AND blokavkeyi = " + std::to_string(kLayoutVariant) + ") WHERE bloobjkeyi = " +
            std::to_string(component) + " AND blotyps = 2 AND blokavkeyi = " + std::to_string(variant));
    }
    LComponent *Find(int32_t component, int32_t variant) {
        return ClientComponentMgr(factory).FindComponent(komKeyObj(component, variant), 0);
    }
    // The checksum of the component's stored layout as read back.
    uint32_t LayoutChecksum(int32_t component, int32_t variant) {
        LComponent *row = Find(component, variant);
        EXPECT_NE(row, nullptr);
        ZTBinary bytes;
        if (!row || row->LoadLayoutBinary(bytes) != 0)
            return 0;
        IxLayObj layout;
        if (!layout.GetData() || ReadObjectFromBlob(bytes, *layout.GetData()) != 0)
            return 0;
        return layout.GetData()->GetChecksum();
    }
    void Components(std::initializer_list<int32_t> numbers) {
        for (int32_t n : numbers)
            ASSERT_EQ(request.components.Add(n), 0);
    }
    void Variants(std::initializer_list<int32_t> keys) {
        for (int32_t k : keys)
            ASSERT_EQ(request.toVariants.Add(k), 0);
    }

    // Layout values of the host's kind, without a host document.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    AppTxtHand texts;
    Document *document = nullptr;
    testsupport::RecordingNotifier notifier;
    CloneRequest request;
    Caller caller;
};

TEST_F(CompCloningTest, CloningCopiesIntoEveryVariantAndUpdatesTheCopiesThatExist) {
    Components({kText, kNote});
    Variants({kNorth, kWest});
    const uint32_t source = LayoutChecksum(kText, kBase);
    ASSERT_NE(source, 0u);
    ASSERT_NE(LayoutChecksum(kText, kNorth), source);
    ComponentCloner cloner(factory, &notifier);
    ASSERT_EQ(cloner.CloneComponents(request, caller), 0) << log.All();
    EXPECT_TRUE(caller.asked.empty());
    EXPECT_EQ(caller.updates, 1);

    std::vector<std::pair<std::string, int16_t>> progress;
    for (const auto &[text, value] : notifier.shown)
        progress.emplace_back(text, value);
    EXPECT_EQ(progress, (std::vector<std::pair<std::string, int16_t>>{
                            {"Checking of matching of components ...", 25},
                            {"Checking of matching of components ...", 50},
                            {"Checking of matching of components ...", 75},
                            {"Checking of matching of components ...", 100},
                            {"Copy component: Pear text (1 of 4)", 25},
                            {"Copy component: Pear text (2 of 4)", 50},
                            {"Copy component: Pear note (3 of 4)", 75},
                            {"Copy component: Pear note (4 of 4)", 100}}));

    // The copy in north takes the source's layout with its checksum; its row stays its own.
    LComponent *north = Find(kText, kNorth);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(LayoutChecksum(kText, kNorth), source);
    EXPECT_EQ(static_cast<uint32_t>(north->GetData().komchki), source);
    EXPECT_EQ(north->GetData().komvnrs, 3);
    EXPECT_EQ(Narrow(north->GetName()), "Pear text north");
    // Its placed copies show the old layout under the same version: the next update of a
    // document lays them out again all the same.
    EXPECT_EQ(north->GetTransientValue(), 1);
    // West had neither the element nor the components.
    EXPECT_NE(ClientElementMgr(factory).FindElement(proKeyObj(kPears, kWest), 0), nullptr);
    for (int32_t component : {kText, kNote}) {
        LComponent *west = Find(component, kWest);
        ASSERT_NE(west, nullptr) << component;
        EXPECT_EQ(LayoutChecksum(component, kWest), source) << component;
    }
    EXPECT_EQ(Narrow(Find(kNote, kWest)->GetName()), "Pear note");
    EXPECT_EQ(Find(kNote, kWest)->GetTransientValue(), 0) << "a new copy has no placed copies to follow";
}

TEST_F(CompCloningTest, AContentUpdateThatDoesNotMatchIsReportedAndNoKeepsEverything) {
    Components({kText});
    Variants({kNorth});
    request.mode = kCloneUpdateContent;
    const uint32_t before = LayoutChecksum(kText, kNorth);
    ComponentCloner check(factory, nullptr);
    ZTObjArr mismatches;
    ASSERT_EQ(check.CheckCloneMatch(request, mismatches), 0) << log.All();
    EXPECT_EQ(componentsession::ComponentPairsOf(mismatches), (componentsession::RowKeys{{kText, kNorth}}));

    for (bool yes : {false, true}) {
        caller.answer = yes;
        ComponentCloner cloner(factory, nullptr);
        ASSERT_EQ(cloner.CloneComponents(request, caller), 0) << log.All();
        EXPECT_EQ(caller.asked, (componentsession::RowKeys{{kText, kNorth}}));
        // No copies nothing; Yes goes on, and the pair that does not match keeps its layout.
        EXPECT_EQ(caller.updates, yes ? 1 : 0);
        EXPECT_EQ(LayoutChecksum(kText, kNorth), before);
        EXPECT_EQ(Find(kText, kNorth)->GetData().komvnrs, 3);
    }
}

// Aligning the position gives the copy the source's row with its own order and a raised version,
// and keeps the copy's own layout, whatever its structure.
TEST_F(CompCloningTest, AligningThePositionTakesTheRowAndKeepsTheCopysLayout) {
    Components({kText});
    Variants({kNorth});
    request.mode = kCloneAlignPosition;
    const uint32_t before = LayoutChecksum(kText, kNorth);
    ASSERT_NE(before, LayoutChecksum(kText, kBase));
    ComponentCloner cloner(factory, nullptr);
    ASSERT_EQ(cloner.CloneComponents(request, caller), 0) << log.All();
    EXPECT_TRUE(caller.asked.empty());
    LComponent *north = Find(kText, kNorth);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(Narrow(north->GetName()), "Pear text");
    EXPECT_EQ(north->GetData().komkavkeyi, kNorth);
    EXPECT_EQ(north->GetData().komordi, 42);
    EXPECT_EQ(north->GetData().komvnrs, 4);
    EXPECT_EQ(LayoutChecksum(kText, kNorth), before);
}

TEST_F(CompCloningTest, ACancelEndsAfterTheCurrentPairAndAMissingSourceIsReported) {
    Components({kText, kNote});
    Variants({kWest});
    // Two check updates, then the first copy's update answers with the cancel.
    notifier.cancelAfter = 2;
    ComponentCloner cloner(factory, &notifier);
    EXPECT_EQ(cloner.CloneComponents(request, caller), ZTErr::CMDCANC);
    EXPECT_EQ(caller.updates, 0);
    EXPECT_NE(Find(kText, kWest), nullptr);
    EXPECT_EQ(Find(kNote, kWest), nullptr);

    CloneRequest missing;
    missing.source = document;
    missing.fromVariant = kBase;
    ASSERT_EQ(missing.components.Add(kText + 99), 0);
    ASSERT_EQ(missing.toVariants.Add(kWest), 0);
    ComponentCloner again(factory, nullptr);
    EXPECT_EQ(again.CloneComponents(missing, caller), VESKNGERR_KOM_NOTFOUND);
}

// Through the components UI: the report, titled as a report of pairs that do not match, names
// element, component and variant of each pair that does not match (its details box ends each line as the host does), and No copies nothing.
TEST_F(CompCloningTest, TheUiReportsThePairsThatDoNotMatchAndNoCopiesNothing) {
    uidialoghost::UiDialogHost ui;
    Components({kText, kNote});
    Variants({kNorth, kWest});
    const uint32_t before = LayoutChecksum(kText, kNorth);
    std::u16string title, message, details;
    int32_t icon = 0;
    ui.Step([&](IWindow *window) {
        InterfacePtr<IWindowTitle> shown(window, IWindowTitle::kDefaultIID);
        title = shown ? std::u16string(shown->GetTitle().GetUTF16()) : u"no title";
        if (IxWindow *report = IxWindowManager::Get()->FindWindow(DlgError::kWindowId))
            if (IxControl *picture = report->GetControlManager().FindControl(view_dlg_error::kIconView))
                if (const auto *view = dynamic_cast<const IxImageViewImpl *>(picture->GetImpl()))
                    icon = view->GetImageId();
        message = uidialoghost::TextOf(window, view_dlg_error::kMessageText);
        details = uidialoghost::TextOf(window, view_dlg_error::kDetailsBox);
        uidialoghost::Click(window, view_dlg_error::kNoButton);
    });
    ModCompUI module(factory);
    ASSERT_EQ(module.CloneComponents(IxUIDRef(), document->GetDvfKey(), kBase, request.components, request.toVariants,
                                     kCloneUpdateContent),
              0)
        << log.All() << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(title, u"No match report.");
    EXPECT_EQ(icon, DlgError::kErrorIcon) << "shown as an error";
    EXPECT_EQ(message, u"Not all components match. Should the operation be done with the remaining components?");
    EXPECT_EQ(details, u"Element: Pears north, Component: Pear text, Variant: Pear north\r\n");
    EXPECT_EQ(LayoutChecksum(kText, kNorth), before);
    EXPECT_EQ(Find(kText, kWest), nullptr);
}

// The clone dialog: the document's elements and, in mode 0, the components some To variant lacks;
// an element moved over takes its components into the copy list; OK copies them into every To
// variant.
TEST_F(CompCloningTest, TheCloneDialogCopiesTheElementMovedOverIntoEveryOtherVariant) {
    uidialoghost::UiDialogHost ui;
    ui.AddViews(CompDialogViewResources());
    selectionuser::Texts before, expanded, copies;
    std::u16string to;
    bool okAtStart = true, okAfterMove = false;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window,
                                     {view_clone_component::kSourceTree, view_clone_component::kDestinationTree});
        to = uidialoghost::TextOf(window, view_clone_component::kTo);
        okAtStart = uidialoghost::Enabled(window, kOkButton);
        before = selectionuser::TreeRows(window, view_clone_component::kSourceTree);
        screen.ClickExpander(view_clone_component::kSourceTree, 0);
        expanded = selectionuser::TreeRows(window, view_clone_component::kSourceTree);
        screen.ClickNode(view_clone_component::kSourceTree, 0);
        uidialoghost::Click(window, view_clone_component::kAdd);
        screen.ClickExpander(view_clone_component::kDestinationTree, 0);
        copies = selectionuser::TreeRows(window, view_clone_component::kDestinationTree);
        okAfterMove = uidialoghost::Enabled(window, kOkButton);
        uidialoghost::Click(window, kOkButton);
    });
    DlgCloneComponent dialog(factory, &caller, nullptr);
    dialog.document = document;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(to, u"Pear north, Pear west");
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(before, (selectionuser::Texts{u"11100101, Pears"}));
    EXPECT_EQ(expanded, (selectionuser::Texts{u"11100101, Pears", u"  11100203, Pear text", u"  11100207, Pear note"}));
    EXPECT_EQ(copies, (selectionuser::Texts{u"11100101, Pears", u"  11100203, Pear text", u"  11100207, Pear note"}));
    EXPECT_TRUE(okAfterMove);
    EXPECT_EQ(dialog.GetResult(), kOkButton);
    EXPECT_EQ(caller.updates, 1);
    for (int32_t variant : {kNorth, kWest})
        EXPECT_NE(Find(kNote, variant), nullptr) << variant;
    EXPECT_NE(Find(kText, kWest), nullptr);
}

// The modes filter the source tree against the To variants: "For updating content" lists only
// components some To variant has, and a changed mode empties the copy list; "..." offers every
// variant but the From variant and shows the chosen ones.
TEST_F(CompCloningTest, TheModeFiltersTheTreesAndTheToVariantsAreChosen) {
    uidialoghost::UiDialogHost ui;
    ui.AddViews(CompDialogViewResources());
    selectionuser::Texts updating, copiesBefore, copiesAfter, offered;
    std::u16string toAfterChoice;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window,
                                     {view_clone_component::kSourceTree, view_clone_component::kDestinationTree});
        screen.ClickExpander(view_clone_component::kSourceTree, 0);
        screen.ClickNode(view_clone_component::kSourceTree, 2);
        uidialoghost::Click(window, view_clone_component::kAdd);
        screen.ClickExpander(view_clone_component::kDestinationTree, 0);
        copiesBefore = selectionuser::TreeRows(window, view_clone_component::kDestinationTree);
        // The trees reload for the new mode and stay expanded.
        hostsim::user::Choose(window, view_clone_component::kMode, 1);
        updating = selectionuser::TreeRows(window, view_clone_component::kSourceTree);
        copiesAfter = selectionuser::TreeRows(window, view_clone_component::kDestinationTree);
        // West alone as the To variant.
        uidialoghost::Click(window, view_clone_component::kChooseTo);
        toAfterChoice = uidialoghost::TextOf(window, view_clone_component::kTo);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ui.Step([&](IWindow *window) {
        offered = selectionuser::Rows(window, view_dlg_select::kList);
        selectionuser::Screen screen(window, {view_dlg_select::kList});
        screen.ClickRow(view_dlg_select::kList, 1);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    DlgCloneComponent dialog(factory, &caller, nullptr);
    dialog.document = document;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    // In mode 0 the copy list shows only what went over: the note.
    EXPECT_EQ(copiesBefore, (selectionuser::Texts{u"11100101, Pears", u"  11100207, Pear note"}));
    EXPECT_EQ(updating, (selectionuser::Texts{u"11100101, Pears", u"  11100203, Pear text"}));
    // In mode 1 it shows the copies there are; the note left the emptied copy list.
    EXPECT_EQ(copiesAfter, (selectionuser::Texts{u"11100101, Pears", u"  11100203, Pear text"}));
    EXPECT_EQ(dialog.GetMode(), kCloneUpdateContent);
    EXPECT_EQ(offered, (selectionuser::Texts{u"Pear north", u"Pear west"}));
    EXPECT_EQ(toAfterChoice, u"Pear west");
    EXPECT_EQ(caller.updates, 0);
}

// The previews show the thumbnail of the one component chosen in their tree while their box is
// ticked: the source's from the From variant, the copy list's from the first To variant that has
// the component; anything else shows the placeholder, and an unticked box hides its preview.
TEST_F(CompCloningTest, ThePreviewsShowTheChosenComponentsThumbnailOfTheirVariant) {
    // Different pictures for the text in the base and the north variant.
    for (const auto &[picture, variant] : {std::pair{7600001, kBase}, std::pair{7600002, kNorth}})
        Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT " + std::to_string(kText) + ", 5, " +
            std::to_string(variant) + ", thnthnb FROM thn WHERE thnobjkeyi = " + std::to_string(picture) +
            " AND thntyps = 5");
    // The size of a counted picture, given back.
    const auto size = [](ZTBitMapRef &bitmap) {
        int32_t w = 0, h = 0;
        ZTDiscard(BitmapGetSize(&bitmap, w, h), "an empty picture is 0 by 0");
        bitmap.Release();
        bitmap.Detach();
        return std::pair{w, h};
    };
    const auto thumbnail = [&](int32_t variant) {
        ZTBitMapRef bitmap;
        LComponent *component = Find(kText, variant);
        EXPECT_TRUE(component && component->LoadThumbnail(bitmap) == 0) << variant;
        return size(bitmap);
    };
    const std::pair<int32_t, int32_t> base = thumbnail(kBase), north = thumbnail(kNorth);
    ASSERT_NE(base, north);
    ASSERT_NE(base, (std::pair<int32_t, int32_t>{0, 0}));

    uidialoghost::UiDialogHost ui;
    ui.AddViews(CompDialogViewResources());
    bool shownAtStart = true, shownTicked = false, shownUnticked = true;
    std::pair<int32_t, int32_t> sourceNone, sourceText, sourceElement, copiesText;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window,
                                     {view_clone_component::kSourceTree, view_clone_component::kDestinationTree});
        const auto shown = [&](WidgetID id) {
            InterfacePtr<IInImageViewDataProvider> view(dialoghost::Widget(window, id),
                                                        IInImageViewDataProvider::kDefaultIID);
            ZTBitMapRef bitmap;
            if (!view)
                return std::pair<int32_t, int32_t>{-1, -1};
            view->GetDisplayedBitmap(bitmap);
            return size(bitmap);
        };
        shownAtStart = uidialoghost::Shown(window, view_clone_component::kSourcePreview) ||
                       uidialoghost::Shown(window, view_clone_component::kDestinationPreview);
        uidialoghost::Click(window, view_clone_component::kSourcePreviewBox);
        shownTicked = uidialoghost::Shown(window, view_clone_component::kSourcePreview);
        sourceNone = shown(view_clone_component::kSourcePreview);
        screen.ClickExpander(view_clone_component::kSourceTree, 0);
        screen.ClickNode(view_clone_component::kSourceTree, 1);
        sourceText = shown(view_clone_component::kSourcePreview);
        screen.ClickNode(view_clone_component::kSourceTree, 0);
        sourceElement = shown(view_clone_component::kSourcePreview);
        // The text moved over, chosen again in the source: the copy list follows.
        screen.ClickNode(view_clone_component::kSourceTree, 1);
        uidialoghost::Click(window, view_clone_component::kAdd);
        screen.ClickExpander(view_clone_component::kDestinationTree, 0);
        uidialoghost::Click(window, view_clone_component::kDestinationPreviewBox);
        screen.ClickNode(view_clone_component::kSourceTree, 1);
        copiesText = shown(view_clone_component::kDestinationPreview);
        uidialoghost::Click(window, view_clone_component::kSourcePreviewBox);
        shownUnticked = uidialoghost::Shown(window, view_clone_component::kSourcePreview);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    DlgCloneComponent dialog(factory, &caller, nullptr);
    dialog.document = document;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_FALSE(shownAtStart);
    EXPECT_TRUE(shownTicked);
    EXPECT_NE(sourceNone, base);
    EXPECT_EQ(sourceText, base);
    EXPECT_EQ(sourceElement, sourceNone) << "an element has no preview of its own";
    EXPECT_EQ(copiesText, north);
    EXPECT_FALSE(shownUnticked);
}

// Made larger, the dialog shares the width between the trees with the move buttons between them
// in the middle of the trees' height, the previews and the buttons along the bottom; it never
// gets smaller than 750 by 520 or larger than 1024 by 768.
TEST_F(CompCloningTest, TheDialogLaysItsControlsOutForItsSizeWithinItsLimits) {
    uidialoghost::UiDialogHost ui;
    ui.AddViews(CompDialogViewResources());
    struct Placed {
        WidgetID id;
        PMRect frame;
    };
    std::vector<Placed> at900;
    PMRect panel, cancel, smallest, largest;
    const WidgetID ids[] = {view_clone_component::kFrom,
                            view_clone_component::kMode,
                            view_clone_component::kChooseTo,
                            view_clone_component::kSourceTree,
                            view_clone_component::kDestinationTree,
                            view_clone_component::kAdd,
                            view_clone_component::kRemove,
                            view_clone_component::kDestinationPreview,
                            view_clone_component::kSelectAll,
                            kOkButton};
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Resize(window, 900, 600));
        for (WidgetID id : ids)
            at900.push_back({id, uidialoghost::Frame(window, id)});
        panel = uidialoghost::WindowFrame(window);
        cancel = uidialoghost::Frame(window, uitesthooks::kCancel);
        EXPECT_TRUE(hostsim::user::Resize(window, 500, 300));
        smallest = uidialoghost::WindowFrame(window);
        EXPECT_TRUE(hostsim::user::Resize(window, 1500, 1000));
        largest = uidialoghost::WindowFrame(window);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    DlgCloneComponent dialog(factory, &caller, nullptr);
    dialog.document = document;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    // The size the dialog was handed, read back from where Cancel went; the host's panel is of
    // about that size.
    const double w = cancel.Right() + 15, h = cancel.Bottom() + 15;
    EXPECT_NEAR(w, panel.Width(), 2);
    EXPECT_NEAR(h, panel.Height(), 2);
    const double c = static_cast<int32_t>(w) / 2, g = (static_cast<int32_t>(h) - 230) / 2;
    const Placed expected[] = {
        {view_clone_component::kFrom, PMRect(65, 15, c - 32, 35)},
        {view_clone_component::kMode, PMRect(w - 155, 15, w - 15, 35)},
        {view_clone_component::kChooseTo, PMRect(w - 65, 45, w - 15, 65)},
        {view_clone_component::kSourceTree, PMRect(15, 75, c - 32, h - 155)},
        {view_clone_component::kDestinationTree, PMRect(c + 32, 75, w - 15, h - 155)},
        {view_clone_component::kAdd, PMRect(c - 25, g + 50, c + 25, g + 70)},
        {view_clone_component::kRemove, PMRect(c - 25, g + 80, c + 25, g + 100)},
        {view_clone_component::kDestinationPreview, PMRect(c + 32, h - 145, c + 132, h - 45)},
        {view_clone_component::kSelectAll, PMRect(c - 152, h - 35, c - 32, h - 15)},
        {kOkButton, PMRect(w - 225, h - 35, w - 125, h - 15)},
    };
    ASSERT_EQ(at900.size(), std::size(expected));
    for (size_t i = 0; i < at900.size(); ++i)
        EXPECT_EQ(at900[i].frame, expected[i].frame) << expected[i].id;
    EXPECT_EQ(smallest.Width(), 750);
    EXPECT_EQ(smallest.Height(), 520);
    EXPECT_EQ(largest.Width(), 1024);
    EXPECT_EQ(largest.Height(), 768);
}

// The trees' node icons: elements the element's, components by their type; the copy list's
// members carry the marked ones (an element only when moved over itself), and a component there
// takes the type it has in the first To variant that has it.
TEST_F(CompCloningTest, NodeIconsFollowTheKindTheVariantAndTheCopyList) {
    ZTObjHashTable sourceGroups, copyGroups;
    CloneTreeLoader sourceLoader(factory, &sourceGroups, false, 1, 100), copyLoader(factory, &copyGroups, true, 1, 100);
    CloneTreeCtrl source(&sourceGroups, &sourceLoader), copies(&copyGroups, &copyLoader);
    ZTKeyArr to;
    ASSERT_EQ(to.Add(kNorth), 0);
    ASSERT_EQ(to.Add(kWest), 0);
    ASSERT_EQ(source.SetFilter(0, kBase, to, 1, false), 0);
    ASSERT_EQ(copies.SetFilter(0, kBase, to, 1, true), 0);
    const auto setKind = [&](int32_t component, int32_t variant, int16_t kind) {
        LComponent *row = Find(component, variant);
        ASSERT_NE(row, nullptr);
        komData data = row->GetData();
        data.komtyps = kind;
        ASSERT_EQ(row->SetData(data, 0), 0);
    };
    EXPECT_EQ(source.NodeIconNumber(proKeyObj(kPears, 0)), 0);
    EXPECT_EQ(copies.NodeIconNumber(proKeyObj(kPears, 0)), 0);
    EXPECT_EQ(source.NodeIconNumber(komKeyObj(11100299, 0)), -1) << "no such component";
    // The text is a layout object in north, the first To variant.
    setKind(kText, kNorth, 2);
    EXPECT_EQ(source.NodeIconNumber(komKeyObj(kText, 0)), 1);
    EXPECT_EQ(copies.NodeIconNumber(komKeyObj(kText, 0)), 2);
    ZTObjArr moved;
    ASSERT_EQ(moved.Add(komKeyObj(kNote, 0)), 0);
    ASSERT_EQ(copies.AddToCopyList(moved), 0);
    EXPECT_EQ(copies.NodeIconNumber(proKeyObj(kPears, 0)), 0) << "every To variant has the pears: not moved";
    EXPECT_EQ(copies.NodeIconNumber(komKeyObj(kText, 0)), 2) << "not moved";
    // The note, base only, by its type.
    const struct {
        int16_t kind;
        int32_t source, listed;
    } kinds[] = {{1, 1, 6}, {2, 2, 7}, {3, 3, 8}, {4, 1, 6}, {5, 4, 9}, {0, -1, -1}, {6, -1, -1}};
    for (const auto &k : kinds) {
        setKind(kNote, kBase, k.kind);
        EXPECT_EQ(source.NodeIconNumber(komKeyObj(kNote, 0)), k.source) << k.kind;
        EXPECT_EQ(copies.NodeIconNumber(komKeyObj(kNote, 0)), k.listed) << k.kind;
    }
}

} // namespace comp_cloning_test
