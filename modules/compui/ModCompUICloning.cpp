// Cloning components into other project variants: the components module's cloner with the
// questions and the document updates of the user interface; and the image-crop dialog's opening.
#include "app/core/MessageIds.h"
#include "app/core/SlugMarkInventory.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/UnattendedWork.h"
#include "app/ui/DlgError.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/compcmds/CmdUpdateAllComps.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/utils/IxDocUtils.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/components/CompCloning.h"
#include "modules/components/ModComp.h"
#include "modules/components/dialogs/DlgCloneComponent.h"
#include "modules/components/dialogs/DlgCropComponent.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "ix/core/IxMsgUtils.h"
#include "modules/compui/ModCompUI.h"

#include <new>

namespace mod_comp_ui_cloning {

// Text ids for GetTextById: the title that MismatchReportDialog sets, and below it the question
// shown above the list of pairs.
constexpr int32_t kTextMismatchTitle = 0x60710;
constexpr int32_t kTextMismatchMessage = 0x60711;
// The sum is 12: bit 4 is the Yes button that kYes compares with, and bit 8 adds the other button.
constexpr int32_t kYesNo = 4 | 8;
// The report is shown as an error: some components cannot be matched.
constexpr int32_t kReportIcon = 2;
constexpr int32_t kYes = 4;
// The three lowest bits, 1 + 2 + 4. It serves both as the mask that cuts the box bits out of the
// output options and as the value at which no box needs hiding.
constexpr int32_t kAllBoxesShown = 7;

// The system's message box under the title of the report of pairs that do not match.
class MismatchReportDialog final : public DlgError {
public:
    // The base class runs first, so that its own set-up cannot overwrite the title set afterwards.
    void InitControls() override {
        DlgError::InitControls();
        SetTitle(GetTextById(kTextMismatchTitle));
    }
};

// Turns a null command into ALLOCERR, so callers can allocate with nothrow, fill the command
// inside an if and leave the null case to this check. After the call they must neither use nor
// delete the command.
int32_t Run(const IxUIDRef &document, IxCommand *command) {
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here.
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

// The callbacks through which a clone run asks its question and refreshes open documents. It owns
// none of what it refers to: the module and the source document must outlive it, which holds
// because ModCompUI creates it on the stack for one run or one modal dialog.
class UiCloneCaller : public CloneCaller {
public:
    // Does nothing when no document is in front.
    void MarkFrontModified() override {
        IxUIDRef front;
        if (IxDocUtils::GetFrontDocument(front))
            IxDocUtils::SetModified(front, 1);
    }

    UiCloneCaller(ModCompUI &module, DataModelFactory *factory, IModuleApp *app, ZTNotify *progress,
                  const Document &source)
        : m_module(module), m_factory(factory), m_app(app), m_progress(progress), m_source(source) {}

    // AskCloneMismatch clears its answer before doing anything else, so a failure there comes back
    // as goOn false together with the error code.
    int32_t AskMismatch(const ZTObjArr &mismatches, bool &goOn) override {
        int32_t answer = 0;
        const int32_t rc = m_module.AskCloneMismatch(m_source, mismatches, answer);
        goOn = answer != 0;
        return rc;
    }

    // Brings the destination documents that are open up to date, with up to three commands for
    // each. The first command that fails ends the whole loop, so destinations later in the list
    // are then not updated. With no destination open it returns 0.
    int32_t UpdateDestinations(const CloneRequest &request) override {
        for (int32_t i = 0; i < request.toVariants.GetCount(); ++i) {
            // A file key of 0 means that no file was found for the variant. Such a variant is
            // skipped, and so is one whose file is not open.
            const dvfKeyObj file = request.source->FindVariantFileKey(kavKeyObj(request.toVariants.GetAt(i)));
            IxUIDRef open;
            if (file.dvfkeyi == 0 || !SlugMarkInventory::FindOpenDocumentByDvfKey(file, open))
                continue;
            Document *destination = GetDocDbContext(m_factory, open);
            if (!destination)
                continue;
            // The null check guards only the setters. A failed allocation still reaches Run, which
            // reports it; the two commands below work the same way.
            auto *components = new (std::nothrow) CmdUpdateAllComps(m_app);
            if (components) {
                components->SetDocument(destination);
                components->SetForce(1);
                components->SetProgress(m_progress);
            }
            if (const int32_t rc = Run(open, components))
                return rc;
            auto *texts = new (std::nothrow) CmdUpdateAllCopytexts(m_app);
            if (texts) {
                texts->SetDocument(destination);
                texts->SetForce(1);
                texts->SetProgress(m_progress);
            }
            if (const int32_t rc = Run(open, texts))
                return rc;
            // The box bits come from the source, so the destination ends up showing the same kinds
            // of boxes. Options of 13 give 13 & 7 = 5 and run the command with flags 5; options of
            // 15 give 7, and the command is skipped.
            const int32_t shown = request.source->GetOutputOptions() & kAllBoxesShown;
            if (shown != kAllBoxesShown) {
                auto *boxes = new (std::nothrow) CmdShowHideCompBoxes();
                // Declared outside the if because the command gets its address: the list has to
                // exist while the command runs and still be there for the refresh after it.
                IxUIDRefList touched;
                if (boxes) {
                    boxes->SetFlags(shown);
                    boxes->SetDelete(0);
                    boxes->SetTouchedOut(&touched);
                }
                if (const int32_t rc = Run(open, boxes))
                    return rc;
                ZTDiscard(IxDocUtils::RefreshDocumentOfItems(touched), "a view that stays is redrawn later");
            }
        }
        return 0;
    }

private:
    ModCompUI &m_module;
    DataModelFactory *m_factory;
    IModuleApp *m_app;
    ZTNotify *m_progress;
    const Document &m_source;
};

// The result tells only whether both key lists were copied. The source may be null even when this
// returns true, because there is no factory or no such document, so a caller that needs the
// document tests request.source itself.
bool MakeRequest(DataModelFactory *factory, const dvfKeyObj &sourceFile, int32_t fromVariant,
                 const ZTKeyArr &components, const ZTKeyArr &toVariants, int16_t mode, CloneRequest &request) {
    request.source = factory ? DocumentMgr(factory).FindDocument(sourceFile) : nullptr;
    request.fromVariant = fromVariant;
    request.mode = mode;
    return request.components.AssignKeys(components) == 0 && request.toVariants.AssignKeys(toVariants) == 0;
}

} // namespace mod_comp_ui_cloning

// Only compares: no UiCloneCaller is made, so this path asks nothing and updates no open document.
// The pairs that do not match are handed back in mismatches.
int32_t ModCompUI::CheckCloneMatch(const IxUIDRef &front, const dvfKeyObj &sourceFile, int32_t fromVariant,
                                   const ZTKeyArr &components, const ZTKeyArr &toVariants, int16_t mode,
                                   ZTObjArr &mismatches) {
    (void)front;
    DataModelFactory *factory = Factory();
    CloneRequest request;
    if (!mod_comp_ui_cloning::MakeRequest(factory, sourceFile, fromVariant, components, toVariants, mode, request))
        return ZTErr::ALLOCERR;
    IModuleApp *app = GetApp();
    ComponentCloner cloner(factory, app ? app->GetProgressNotifier() : nullptr);
    return cloner.CheckCloneMatch(request, mismatches);
}

int32_t ModCompUI::CloneComponents(const IxUIDRef &front, const dvfKeyObj &sourceFile, int32_t fromVariant,
                                   const ZTKeyArr &components, const ZTKeyArr &toVariants, int16_t mode) {
    (void)front;
    DataModelFactory *factory = Factory();
    CloneRequest request;
    if (!mod_comp_ui_cloning::MakeRequest(factory, sourceFile, fromVariant, components, toVariants, mode, request))
        return ZTErr::ALLOCERR;
    // Has to come before the caller is built, which binds a reference to *request.source. An
    // unknown source file thus ends as 0 with nothing cloned.
    if (!request.source)
        return 0;
    IModuleApp *app = GetApp();
    ZTNotify *progress = app ? app->GetProgressNotifier() : nullptr;
    mod_comp_ui_cloning::UiCloneCaller caller(*this, factory, app, progress, *request.source);
    ComponentCloner cloner(factory, progress);
    return cloner.CloneComponents(request, caller);
}

// Here the dialog receives the callbacks instead of a cloner made on the spot. The return value is
// DoModal's code and does not tell which button closed the dialog.
int32_t ModCompUI::ShowCloneDialog(Document &document) {
    DataModelFactory *factory = Factory();
    IModuleApp *app = GetApp();
    ZTNotify *progress = app ? app->GetProgressNotifier() : nullptr;
    mod_comp_ui_cloning::UiCloneCaller caller(*this, factory, app, progress, document);
    DlgCloneComponent dialog(factory, &caller, progress);
    dialog.document = &document;
    return dialog.DoModal();
}

// Builds one report line for each mismatch and asks whether to continue. goOn becomes 1 only on a
// clear Yes; errors and any other button leave it 0.
int32_t ModCompUI::AskCloneMismatch(const Document &source, const ZTObjArr &mismatches, int32_t &goOn) {
    using namespace mod_comp_ui_cloning;
    goOn = 0;
    DataModelFactory *factory = Factory();
    ClientComponentMgr components(factory);
    ClientElementMgr elements(factory);
    ZTWString report;
    for (int32_t i = 0; i < mismatches.GetCount(); ++i) {
        const auto *entry = static_cast<const komKeyObj *>(mismatches.GetAt(i));
        // Each entry pairs a component with the variant to be reported, so the component is looked
        // up under the source's own variant and its element under the entry's. For an entry (40,
        // 7) and source variant 3, the component is sought as (40, 3) and the element in variant
        // 7. A component that is not found gets no line.
        const LComponent *component =
            components.FindComponent(komKeyObj(entry->komkeyi, source.GetVariantKavKeyValue()), 0);
        if (!component)
            continue;
        const Element *element = elements.FindElement(proKeyObj(component->GetData().komprokeyi, entry->komkavkeyi), 0);
        kavData variant;
        // A variant that cannot be loaded leaves its name blank and does not stop the report. An
        // element that is not found is treated the same way.
        const bool named = ClientKavMgr(factory).LoadByKey(kavKeyObj(entry->komkavkeyi), variant) == 0;
        report += ZTWString(u"Element: ");
        if (element)
            report += element->GetData().probezc;
        report += ZTWString(u", Component: ");
        report += component->GetName();
        report += ZTWString(u", Variant: ");
        if (named)
            report += variant.kavbezc;
        report += ZTWString(u"\r");
    }
    // Unattended work answers with the default button and logs the question.
    if (!NoBatchWorkRunning(0)) {
        // ShowAlert gives back a button value, so it is compared with kYes; the dialog further
        // down gives back a control id, which is compared with its OK button.
        const int32_t answer = DlgError::ShowAlert(GetTextById(kTextMismatchMessage), report, kYesNo, kReportIcon, 1);
        goOn = answer == kYes ? 1 : 0;
        return 0;
    }
    MismatchReportDialog dialog;
    dialog.Setup(GetTextById(kTextMismatchMessage), report, kYesNo, kReportIcon, 1);
    // An error from DoModal counts as a No and is still returned. A result of 0 never counts as a
    // Yes, even if the OK button's id were 0.
    const int32_t rc = dialog.DoModal();
    // "Yes" is the dialog's OK button.
    goOn = rc == 0 && dialog.GetResult() == dialog.GetOkButtonId() && dialog.GetResult() != 0 ? 1 : 0;
    return rc;
}

// Opens the crop dialog for components that share the same image settings; without common settings
// it returns 0 and shows nothing. After the image is opened, each step runs only while rc is 0 and
// none returns early, so the clean-up at the end is always reached.
int32_t ModCompUI::EditImageCrops(const proKeyObj &element, const ZTObjArr &components) {
    DataModelFactory *factory = Factory();
    int32_t image = 0, flipHorizontal = 0, flipVertical = 0, rotation = 0;
    if (!ModComp::GetCommonImageSettings(factory, components, image, flipHorizontal, flipVertical, rotation))
        return 0;
    ZTPict2 *picture = nullptr;
    int32_t rc = PictOpenImage(image, picture);
    ZTBitMapRef bitmap;
    if (rc == 0) {
        ZTWConfig *central = nullptr;
        rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
        int32_t preview = 0;
        if (rc == 0 && central) {
            // The section has to be selected before GetBool reads the key from it.
            central->SetSectionA("DialogOptions", 0);
            ZTDiscard(central->GetBool("PictCmpDlgUsePreview", preview, 0), "a missing key keeps the full image");
        }
        if (rc == 0 && picture)
            rc = picture->GetBitmap(preview ? ZTPict2::kKindFpo : ZTPict2::kKindHighRes, bitmap);
    }
    if (rc == 0) {
        DlgCropComponent dialog(factory);
        dialog.element = element;
        // If copying the keys fails, the dialog is not shown and the error is returned.
        rc = dialog.sources.AddCopies(components);
        dialog.flipHorizontal = flipHorizontal;
        dialog.flipVertical = flipVertical;
        dialog.rotation = static_cast<int16_t>(rotation);
        dialog.SetBitmap(bitmap);
        if (rc == 0)
            rc = dialog.DoModal();
        // Only OK marks the front document as modified and posts the change message; a cancelled
        // dialog leaves both undone, and rc stays 0.
        if (rc == 0 && dialog.GetResult() == dialog.GetOkButtonId()) {
            IxUIDRef front;
            if (IxDocUtils::GetFrontDocument(front))
                IxDocUtils::SetModified(front, 1);
            rc = IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString());
        }
    }
    // The bitmap was taken from the picture, so it is let go before the picture is deleted. When
    // no picture was opened the pointer is null, and deleting it does nothing.
    bitmap.Release();
    bitmap.Detach();
    delete picture;
    return rc;
}
