// The section-document palette made by the headless host from its view resource and shown, on a
// copy of the demo database: the spread list of the front section document, the buttons that
// follow the front document and the rows the user clicks, and the refresh that the section
// documents' change message brings.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "modules/sections/sections/PalSectionDocument.h"
#include "modules/sections/sections/SectionViews.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pal_section_document_test {

using P = PalSectionDocument;
constexpr int32_t kCatalog = 15100010, kVariant = 15100011, kTemplate = 15100020;
constexpr int32_t kToolsFile = 15100121, kCoverFile = 15100122;

class PalSectionDocumentTest : public demosession::SharedEditorSession {
protected:
    void SetUp() override {
        demosession::SharedEditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, SectionViewResources());
        palette = std::make_unique<P>(ui.app, module);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        // The section-document feature granted, as the login grants it.
        IxPaletteSetConfig set;
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Section documents"), 109), 0);
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
    }
    void TearDown() override {
        palette.reset();
        if (document)
            ui.host.CloseDocument(document);
        demosession::SharedEditorSession::TearDown();
    }
    // A section document of the tools twice and the cover in front.
    void SectionInFront() {
        document = ui.host.OpenDocument("Section");
        ASSERT_NE(document, nullptr);
        while (ui.host.Spreads(document).size() < 3)
            ASSERT_NE(ui.host.AddSpread(document, 2), kInvalidUID);
        // Its layout window, which the double click moves.
        ASSERT_NE(hostsim::HostDocuments::Get().AddWindow(document), nullptr);
        ZTKeyArr files;
        for (int32_t key : {kToolsFile, kToolsFile, kCoverFile})
            ASSERT_EQ(files.Add(key), 0);
        SectionSlug slug(0, kCatalog, kVariant, kTemplate, &files);
        ASSERT_EQ(InSlugUtils::WriteSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), slug), 0);
    }
    std::vector<bool> Buttons() {
        std::vector<bool> out;
        for (WidgetID id : {view_pal_section_document::kInsert, view_pal_section_document::kDuplicate,
                            view_pal_section_document::kDelete, view_pal_section_document::kCheck,
                            view_pal_section_document::kReimport}) {
            IControlView *button = ui.host.PanelWidget(P::kWindowId, id);
            out.push_back(button && button->IsEnabled());
        }
        return out;
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    ModSectionUI module;
    std::unique_ptr<P> palette;
    IDataBase *document = nullptr;
};

TEST_F(PalSectionDocumentTest, TheButtonsFollowTheFrontSectionDocumentAndTheRowsTheUserSelects) {
    // No document: nothing to do.
    palette->Refresh(1);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(palette->GetListData().GetRowCount(), 0);

    ASSERT_NO_FATAL_FAILURE(SectionInFront());
    palette->Refresh(1);
    ASSERT_EQ(palette->GetListData().GetRowCount(), 3);
    // Check only, and no re-import without a login; none needs a row.
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true, false}));
    // One row of the tools, shown twice: insert, duplicate and delete.
    IxListBox *list = palette->GetListBox();
    ASSERT_NE(list, nullptr);
    list->SelectRow(0, 1);
    palette->UpdateControls();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, true, false}));
    // The cover, shown once, cannot be deleted.
    list->SelectAll(0);
    list->SelectRow(2, 1);
    palette->UpdateControls();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, true, false}));
    // Two rows: no insert or duplicate.
    list->SelectRow(0, 1);
    palette->UpdateControls();
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true, false}));

    // A double click on one row brings its spread's first page into view.
    list->SelectAll(0);
    list->SelectRow(2, 1);
    palette->OnControlEvent(view_pal_section_document::kList, P::kDoubleClick);
    IxUIDRef shown;
    ASSERT_EQ(IxDocUtils::GetCurrentPage(shown), 1);
    EXPECT_EQ(IxUIDRefToUIDRef(shown).GetUID(), ui.host.Pages(document, ui.host.Spreads(document)[2])[0]);
}

} // namespace pal_section_document_test
