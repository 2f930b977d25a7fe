// The placeholder palette on the headless host without a front document: its panel with the
// eleven buttons, the filter pairs and the tree; every button and popup disabled and the tree
// without groups; the layout with the price-assignment pair hidden; a double click in the tree
// while "Put into doc." is disabled puts nothing, and no drag starts. With a front document the
// buttons that work on the whole document hand it to the placeholder module the palette was made
// for.
#include "modules/fieldsui/PalPlace.h"

#include "app/contracts/IModFieldUI.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxStorageWriter.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/fieldsui/PlaceholderSheets.h"
#include "base/core/list/ZTTreeLB2.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/FieldUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include "base/core/container/ZTKeyArr.h"
#include "ix/window/IxImageButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace pal_place_test {

using namespace placeholder_palette;

// Stands in for the placeholder module and notes what the palette asks of it, without touching a
// document. Puts and conversions are only counted, while the calls for a whole document also keep
// the document they were given. Each method returns 0, so the palette sees success.
class CountingPuts : public testsupport::FieldUIModuleDouble {
public:
    int32_t PutField(const IxUIDRef &, uint64_t, int32_t, int32_t, int32_t, const ZTWString *) override {
        ++puts;
        return 0;
    }
    int32_t ConvertToPlainText(const IxUIDRef &, const IxUIDRef &, int32_t, int32_t) override {
        ++conversions;
        return 0;
    }
    int32_t PutAllPlaceholders(const IxUIDRef &document, int16_t sheetType, int32_t, int32_t,
                               IxUIDRef *sheet) override {
        // Keeps just whether a place for the new frame was passed. Nothing is written through the
        // pointer.
        sheets.push_back({document, sheetType, sheet != nullptr});
        return 0;
    }
    int32_t ReadPlaceholdersFromDoc(const IxUIDRef &document) override {
        read.push_back(document);
        return 0;
    }
    struct Sheet {
        IxUIDRef document;
        int16_t type;
        bool wantsFrame;
    };
    int32_t puts = 0;
    int32_t conversions = 0;
    std::vector<Sheet> sheets;
    std::vector<IxUIDRef> read;
};

// Brings the palette up as a shown panel in the dialog host, with the host's routines in the slots
// and CountingPuts as its module. Tests send control events straight to the palette and then look
// at the panel's widgets or at what the module noted.
class PalPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        palette = std::make_unique<PalPlace>(ui.app, puts);
        ASSERT_NE(palette->GetImpl(), nullptr);
        // The order matters: the controls are created, then initialised, and CreatePalettes then
        // builds the panel. Only after that can the panel be found by its id and shown.
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(PalPlace::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(PalPlace::kWindowId);
    }
    // The palette goes first, while the dialog host, the slots and the module it was made with
    // still exist.
    void TearDown() override { palette.reset(); }
    IControlView *Widget(int32_t id) { return ui.host.PanelWidget(PalPlace::kWindowId, id); }

    // Declared first, so the members below, which work with this host, are destroyed before it.
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{PlaceholderPaletteViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    CountingPuts puts;
    std::unique_ptr<PalPlace> palette;
};

TEST_F(PalPlaceTest, WithoutADocumentEverythingIsDisabledAndTheTreeIsEmpty) {
    ASSERT_EQ(palette->Refresh(1), 0);
    palette->UpdateControls();
    for (int32_t id : kButtonIds) {
        IControlView *button = Widget(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->IsEnabled()) << id;
        // Only the feature-points button registers an event of its own.
        ASSERT_NE(palette->GetButton(id), nullptr) << id;
        const ZTKeyArr &events = palette->GetButton(id)->GetActionIds();
        EXPECT_EQ(events.GetCount(), id == kFeaturePointsButton ? 1 : 0) << id;
        // The count is tested again because EXPECT_EQ does not stop the test: without an entry,
        // reading index 0 would be out of range.
        if (id == kFeaturePointsButton && events.GetCount() == 1)
            EXPECT_EQ(events.GetAt(0), 6);
    }
    for (int32_t id : {kVariantPopup, kElementTypePopup, kArticleTypePopup, kAssetTypePopup}) {
        IControlView *popup = Widget(id);
        ASSERT_NE(popup, nullptr) << id;
        EXPECT_FALSE(popup->IsEnabled()) << id;
    }
    ASSERT_NE(palette->GetTreeController(), nullptr);
    ZTTreeLB2 *tree = palette->GetTreeController()->GetTree();
    ASSERT_NE(tree, nullptr) << "the controller is the tree control's";
    // 0 is the root node, so no children there means no groups at all, not just closed ones.
    EXPECT_EQ(tree->GetChildCount(0), 0);
    // The pair exists as widgets and is only hidden, which is why it can be asked for its
    // visibility.
    EXPECT_FALSE(Widget(kPriceAssignmentPopup)->IsVisible(0));
    EXPECT_FALSE(Widget(kPriceAssignmentLabel)->IsVisible(0));

    // The events go to the palette directly and not through a click on a widget, so the disabled
    // button does not hold them back. The palette's own handling has to refuse the put.
    palette->OnControlEvent(kTree, PalPlace::kDoubleClick);
    palette->OnControlEvent(kPutButton, 0);
    EXPECT_EQ(puts.puts, 0);
    EXPECT_FALSE(palette->CanStartDrag(kTree));
    ZTBuffer payload;
    IxStorageWriter writer(&payload);
    // Asking for drag data when no drag can start is no error: the call returns 0.
    EXPECT_EQ(palette->GetDragData(kTree, writer), 0);
}

TEST_F(PalPlaceTest, TheLayoutPutsThePairsBelowTheButtonsAndTheTreeToTheCorner) {
    IxPaletteConfig config;
    // Lays the controls out for a panel 300 wide and 500 high. The popups end 5 before the right
    // edge, at 295, while the tree runs to 300 and 500 without a margin.
    palette->ApplyPaletteConfig(300, 500, config);
    const PMRect tree = Widget(kTree)->GetFrame();
    const PMRect assets = Widget(kAssetTypePopup)->GetFrame();
    const PMRect variant = Widget(kVariantPopup)->GetFrame();
    EXPECT_EQ(variant.Right(), 300 - 5);
    EXPECT_EQ(assets.Right(), 300 - 5);
    // The asset type pair counts as the last one because the price assignment pair is hidden. If
    // that pair were shown, the tree would have to start further down.
    EXPECT_EQ(tree.Top(), assets.Bottom() + 10) << "5 below the last shown pair and 5 more";
    EXPECT_EQ(tree.Right(), 300);
    EXPECT_EQ(tree.Bottom(), 500);
    EXPECT_GE(variant.Top(), Widget(kPutButton)->GetFrame().Bottom());
}

TEST_F(PalPlaceTest, TheWholeDocumentButtonsHandTheFrontDocumentToThePalettesModule) {
    // Without a front document none of them asks the module.
    palette->OnControlEvent(kReadPlaceholdersButton, 0);
    palette->OnControlEvent(kInsertAllButton, 0);
    palette->OnControlEvent(kPlainTextButton, 0);
    EXPECT_TRUE(puts.read.empty());
    EXPECT_TRUE(puts.sheets.empty());

    // The test calls no Refresh after opening the document. The buttons have to work with one that
    // came to the front after the palette was set up.
    IDataBase *document = ui.host.OpenDocument("Placeholders");
    ASSERT_NE(document, nullptr);
    // Built from the database and its root UID, this is the handle the palette is expected to pass
    // on.
    const IxUIDRef front = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    palette->OnControlEvent(kReadPlaceholdersButton, 0);
    ASSERT_EQ(puts.read.size(), 1u);
    EXPECT_EQ(puts.read[0], front);
    palette->OnControlEvent(kInsertAllButton, 0);
    ASSERT_EQ(puts.sheets.size(), 1u);
    EXPECT_EQ(puts.sheets[0].document, front);
    EXPECT_EQ(puts.sheets[0].type, placeholder_sheets::kTemplateSheet);
    // The palette passes null for the frame, as it has no use for the new sheet's frame here.
    EXPECT_FALSE(puts.sheets[0].wantsFrame);
    // Plain text works on a text selection, of which there is none.
    palette->OnControlEvent(kPlainTextButton, 0);
    // A front document alone is not enough for this button: with no text selected the module is
    // not asked.
    EXPECT_EQ(puts.conversions, 0);
}

} // namespace pal_place_test
