// The placeholder palette on the headless host without a front document: its panel with the
// eleven buttons, the filter pairs and the tree; every button and popup disabled and the tree
// without groups; the layout with the price-assignment pair hidden; a double click in the tree
// while "Put into doc." is disabled puts nothing, and no drag starts.
#include "modules/fieldsui/PalPlace.h"

#include "app/contracts/IModFieldUI.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/documents/InTextUtilsStyleRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxStorageWriter.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "base/core/list/ZTTreeLB2.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/FieldUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace pal_place_test {

using namespace placeholder_palette;

class CountingPuts : public testsupport::FieldUIModuleDouble {
public:
    int32_t PutField(const IxUIDRef &, uint64_t, int32_t, int32_t, int32_t, const ZTWString *) override {
        ++puts;
        return 0;
    }
    int32_t puts = 0;
};

class PalPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        palette = std::make_unique<PalPlace>(ui.app, puts);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(PalPlace::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(PalPlace::kWindowId);
    }
    void TearDown() override { palette.reset(); }
    IControlView *Widget(int32_t id) { return ui.host.PanelWidget(PalPlace::kWindowId, id); }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{PlaceholderPaletteViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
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
    }
    for (int32_t id : {kVariantPopup, kElementTypePopup, kArticleTypePopup, kAssetTypePopup}) {
        IControlView *popup = Widget(id);
        ASSERT_NE(popup, nullptr) << id;
        EXPECT_FALSE(popup->IsEnabled()) << id;
    }
    ASSERT_NE(palette->GetTreeController(), nullptr);
    ZTTreeLB2 *tree = palette->GetTreeController()->GetTree();
    ASSERT_NE(tree, nullptr) << "the controller is the tree control's";
    EXPECT_EQ(tree->GetChildCount(0), 0);
    EXPECT_FALSE(Widget(kPriceAssignmentPopup)->IsVisible(0));
    EXPECT_FALSE(Widget(kPriceAssignmentLabel)->IsVisible(0));

    palette->OnControlEvent(kTree, PalPlace::kDoubleClick);
    palette->OnControlEvent(kPutButton, 0);
    EXPECT_EQ(puts.puts, 0);
    EXPECT_FALSE(palette->CanStartDrag(kTree));
    ZTBuffer payload;
    IxStorageWriter writer(&payload);
    EXPECT_EQ(palette->GetDragData(kTree, writer), 0);
}

TEST_F(PalPlaceTest, TheLayoutPutsThePairsBelowTheButtonsAndTheTreeToTheCorner) {
    IxPaletteConfig config;
    palette->ApplyPaletteConfig(300, 500, config);
    const PMRect tree = Widget(kTree)->GetFrame();
    const PMRect assets = Widget(kAssetTypePopup)->GetFrame();
    const PMRect variant = Widget(kVariantPopup)->GetFrame();
    EXPECT_EQ(variant.Right(), 300 - 5);
    EXPECT_EQ(assets.Right(), 300 - 5);
    EXPECT_EQ(tree.Top(), assets.Bottom() + 10) << "5 below the last shown pair and 5 more";
    EXPECT_EQ(tree.Right(), 300);
    EXPECT_EQ(tree.Bottom(), 500);
    EXPECT_GE(variant.Top(), Widget(kPutButton)->GetFrame().Bottom());
}

} // namespace pal_place_test
