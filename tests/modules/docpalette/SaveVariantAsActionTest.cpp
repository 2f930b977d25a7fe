// The application menu's save-variant-as road on the headless host: the front database
// document's catalogue variant, the question about unsaved changes, the new-layout-variant
// dialog and what reaches the documents module.
#include "modules/docpalette/dialogs/SaveVariantAsAction.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModVeskLayoutBase.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/objects/Document.h"
#include "modules/docpalette/dialogs/DlgNewDocVar.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace save_variant_as_action_test {

// The documents module's interface side: notes each variant asked for.
class VariantDokuUI : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    VariantDokuUI() : ModVeskLayoutBase(IModDokuUI::kModuleId) {}
    int32_t QueueDocumentToOpen(const DocParam &) override { return 1; }
    int32_t OpenDocument(const DocParam &) override { return 1; }
    int32_t OpenDocumentInVariant(const IxUIDRef &, const kavKeyObj &) override { return 1; }
    int32_t CreateVariantFromOpenDoc(const IxUIDRef &document, const DocParam &param, int32_t keep) override {
        std::string name;
        for (const char16_t *c = param._aName.GetText(); c && *c; ++c)
            name.push_back(static_cast<char>(*c));
        calls.push_back(name + " " + std::to_string(param._nDokKey) + "/" + std::to_string(param._nKavKey) +
                        " kat " + std::to_string(param._nKatKey) + " kty " + std::to_string(param._nKtyKey) +
                        " vgb " + std::to_string(param._nVgbKey) + " keep " + std::to_string(keep) +
                        (document.IsValid() ? "" : " without document"));
        return 0;
    }
    int32_t ChangeDocumentStatus(const dvfKeyObj &, int32_t *) override { return 1; }
    int32_t ApplyDocumentSettings(const IxUIDRef &, const dokData &, const vgbKeyObj &, int32_t, int32_t, int32_t,
                                  const ZTWString &, const int32_t (&)[9]) override {
        return 1;
    }
    int32_t ShowDocumentSchedule(const IxUIDRef &) override { return 1; }
    int32_t GenerateIndex(const IxUIDRef &) override { return 1; }
    int32_t AutoPlaceComponents(const IxUIDRef &) override { return 1; }

    std::vector<std::string> calls;
};

Document *g_context = nullptr;
Document *FrontContext(DataModelFactory *, const IxUIDRef &) {
    return g_context;
}
int16_t g_answer = IxAlertNo;
int32_t g_asked = 0;
int32_t AnswerAlert(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    ++g_asked;
    return g_answer;
}

// The autumn flyer's file 610 of project variant 110, the main variant of its catalogue 11 of
// project type 1; the spring cover's file 600 of variant 101, which is not catalogue 10's own.
constexpr int32_t kFlyer = 610, kNorthCover = 600;

class SaveVariantAsActionTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
        flyer = Open(kFlyer);
        cover = Open(kNorthCover);
        ASSERT_NE(flyer, nullptr);
        ASSERT_NE(cover, nullptr);
        IDataBase *document = ui.host.NewDocument("Autumn cover");
        ASSERT_NE(document, nullptr);
        ui.host.FrontDocument(document);
        ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
        FrontDocumentRoutines routines{};
        routines.getDocDbContext = &FrontContext;
        frontSlot.Fill(routines);
        g_asked = 0;
    }
    void TearDown() override {
        g_context = nullptr;
        for (Document *held : {flyer, cover})
            if (held)
                held->Release();
        OpenDocumentSession::TearDown();
    }
    void NameAndOk(const char16_t *name) {
        ui.Step([name](IWindow *window) {
            hostsim::user::Type(window, view_new_doc_var::kNameEdit, name);
            uidialoghost::Click(window, uitesthooks::kOk);
        });
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> frontSlot{FrontDocumentRoutinesSlot};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerAlert};
    Document *flyer = nullptr;
    Document *cover = nullptr;
    IxUIDRef front;
};

// Nothing for a document of another project variant than its catalogue's own; an unchanged
// document is not asked about, a changed one keeps its unsaved state for the new variant after
// No and is saved after Yes, where a failed save ends the item quietly; Cancel makes nothing.
TEST_F(SaveVariantAsActionTest, TheNamedVariantOfTheCataloguesOwnProjectVariantReachesTheModule) {
    VariantDokuUI documents;
    g_context = cover;
    EXPECT_EQ(RunSaveVariantAs(ui.app, front), 0);
    EXPECT_TRUE(documents.calls.empty()) << "North is not the spring flyer's own variant";
    EXPECT_FALSE(hostsim::HostUI::Get().HasDialogStep());

    g_context = flyer;
    const std::string keys = " 1100/110 kat 11 kty 1 vgb " + std::to_string(flyer->GetVgbKey().vgbkeyi);
    IxDocUtils::SetModified(front, 0);
    NameAndOk(u"Plain copy");
    EXPECT_EQ(RunSaveVariantAs(ui.app, front), 0) << log.All();
    EXPECT_EQ(g_asked, 0);

    IxDocUtils::SetModified(front, 1);
    g_answer = IxAlertNo;
    NameAndOk(u"Unsaved copy");
    EXPECT_EQ(RunSaveVariantAs(ui.app, front), 0);
    EXPECT_EQ(g_asked, 1);

    // Yes for a document without a file of its own: the save fails, nothing more happens.
    g_answer = IxAlertYes;
    EXPECT_EQ(RunSaveVariantAs(ui.app, front), 0);
    EXPECT_EQ(g_asked, 2);
    EXPECT_FALSE(hostsim::HostUI::Get().HasDialogStep()) << "no dialog after a failed save";

    testsupport::TempFolder folder("vesk-save-variant-as");
    ASSERT_TRUE(ui.host.SaveAs(IxUIDRefToUIDRef(front).GetDataBase(), folder.Local("cover.dku")));
    IxDocUtils::SetModified(front, 1);
    NameAndOk(u"Saved copy");
    EXPECT_EQ(RunSaveVariantAs(ui.app, front), 0);
    EXPECT_EQ(g_asked, 3);
    EXPECT_EQ(IxDocUtils::IsModified(front), 0) << "saved first";

    ui.Step([](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    EXPECT_EQ(RunSaveVariantAs(ui.app, front), 0);
    EXPECT_EQ(documents.calls, (std::vector<std::string>{"Plain copy" + keys + " keep 0",
                                                         "Unsaved copy" + keys + " keep 1",
                                                         "Saved copy" + keys + " keep 0"}));
}

} // namespace save_variant_as_action_test
