// The document settings dialog's result applied to the open database document and its records,
// and the save of the front document before its components are cloned or copied.
#include "app/core/MessageIds.h"
#include "modules/documents/ModDokuUI.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModField.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModSectionColorPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdMergeComps.h"
#include "modules/compcmds/CmdRenumberComp.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/documents/CmdDelOverflowBoxes.h"
#include "modules/documents/CmdSavePrepDoc.h"
#include "modules/documents/CmdUpdateVgbSettings.h"

#include <new>

namespace mod_doku_ui_settings {

// The display name's length limit.
constexpr int16_t kNameWidth = 255;

// Runs the command on the document through the host's command path, which keeps it for undo.
template <class Command> int32_t Run(const IxUIDRef &document, Command *command) {
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(document, command);
}

// Shows the component boxes of the kinds chosen and hides the others; what went out of sight
// leaves the selection, the rest stays selected, and the document of the items is redrawn.
int32_t ShowComponentBoxes(const IxUIDRef &document, int32_t kinds) {
    IxUIDRefList touched;
    auto *boxes = new (std::nothrow) CmdShowHideCompBoxes();
    if (boxes) {
        boxes->SetFlags(kinds);
        boxes->SetDelete(0);
        boxes->SetTouchedOut(&touched);
    }
    if (const int32_t rc = Run(document, boxes))
        return rc;
    IxUIDRefList selection;
    if (IxLayoutUtils::GetSelection(&selection, 0) == 1) {
        IxUIDRefList rest;
        for (int32_t i = 0; i < selection.GetCount(); ++i)
            if (touched.Find(*selection.GetAt(i)) < 0)
                if (const int32_t rc = rest.Add(*selection.GetAt(i)))
                    return rc;
        if (const int32_t rc = IxLayoutUtils::SetSelection(rest))
            return rc;
    }
    return IxDocUtils::RefreshDocumentOfItems(touched);
}

} // namespace mod_doku_ui_settings

using namespace mod_doku_ui_settings;

int32_t ModDokuUI::ApplyDocumentSettings(const IxUIDRef &handle, const dokData &edited, const vgbKeyObj &templ,
                                         int32_t visibleComponents, int32_t makeCurrentAsked, int32_t pageLayoutKey,
                                         const ZTWString &variantName, const int32_t (&transferValues)[9]) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *document = factory && !handle.IsNull() ? GetDocDbContext(factory, handle) : nullptr;
    if (!document)
        return 0;
    const dvfKeyObj file = document->GetDvfKey();
    const vgbKeyObj current = document->GetVgbKey();
    const kvtKeyObj variantType = document->GetKvtKey();
    const bool mainVariant = document->IsMainVariant() != 0;
    dokData row = edited;
    const bool makeCurrent = !mainVariant && makeCurrentAsked != 0;
    if (makeCurrent)
        row.dokdvakeyi = document->GetDvaKeyValue();
    const bool templateChanged = current.vgbkeyi != templ.vgbkeyi;
    const bool merge = makeCurrent || (templateChanged && mainVariant);
    const bool renumber = document->GetDokPods() != edited.dokpods;
    IxNotify *progress = app->GetProgressNotifier();

    int32_t rc = 0;
    if (merge) {
        auto *command = new (std::nothrow) CmdMergeComps(app);
        if (command) {
            command->SetDocument(document);
            command->SetSaveOptions(transferValues);
        }
        rc = Run(handle, command);
    }
    if (rc == 0)
        rc = DocumentMgr(factory).ChangeDocumentSettings(file, row, templ.vgbkeyi, pageLayoutKey, variantName,
                                                         progress);
    if (rc == 0 && merge)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
                  "the message only asks the palettes to refresh");
    if (rc == 0 && templateChanged) {
        auto *command = new (std::nothrow) CmdUpdateVgbSettings(factory);
        if (command) {
            command->SetTemplate(templ);
            command->SetVariantType(variantType);
            command->SetEditTemplate(0);
        }
        rc = Run(handle, command);
        if (rc == 0)
            if (ModContextPtr context; context) {
                CompTemplateContext templates;
                context->GetCompTemplateContext(templates);
                templates.vgbKey = templ;
                context->SetCompTemplateContext(templates);
            }
    }
    if (rc == 0)
        if (ModSectionColorPtr sections; sections)
            rc = sections->SetSectionColors(handle, 1);
    if (rc == 0 && renumber) {
        rc = Run(handle, new (std::nothrow) CmdRenumberComp(app));
        if (rc == 0)
            ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kComponentsRenumbered, 0, ZTWString()),
                      "the message only asks the palettes to refresh");
    }
    if (rc == 0 && makeCurrent) {
        rc = Run(handle, new (std::nothrow) CmdDelOverflowBoxes());
        if (rc == 0) {
            auto *save = new (std::nothrow) CmdSavePrepDoc(app);
            if (save) {
                save->SetDocument(document);
                save->SetTransferOptions(transferValues);
                save->SetProgress(progress);
            }
            rc = Run(handle, save);
        }
    }
    if (rc == 0)
        if (ModFieldPtr fields; fields)
            rc = fields->UpdateAllFields(handle, *document, document->GetTemplate(), 0, 0x7FFFFFFF);
    if (visibleComponents != document->GetOutputOptions()) {
        document->SetOutputOptions(visibleComponents);
        const int32_t shown = ShowComponentBoxes(handle, visibleComponents);
        // The boxes are shown as chosen whatever failed before; an earlier error stays the answer.
        if (rc == 0)
            rc = shown;
    }
    // The window's name follows what the settings changed: the pages, the variant's name.
    if (rc == 0) {
        ZTWString name, suffix;
        document->BuildVariantFileDisplayTexts(file, name, suffix, NoBatchWorkRunning(0) ? 0 : 1, kNameWidth);
        rc = IxDocUtils::SaveDocumentAs(handle, name, suffix);
    }
    if (rc == 0) {
        IxDocUtils::SetFrontDocDirty(IxUIDRef(), 1);
        IxDocUtils::RefreshDocument(handle);
    }
    return rc;
}

int32_t ModDokuUI::SaveFrontDocument() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    Document *document = GetDocDbContext(factory, front);
    if (!document)
        return 0;
    if (!IxDocUtils::IsModified(front))
        return ZTErr::CMDCANC;
    IxNotify *progress = app->GetProgressNotifier();
    auto *prepare = new (std::nothrow) CmdSavePrepDoc(app);
    if (prepare) {
        prepare->SetDocument(document);
        prepare->SetProgress(progress);
    }
    // The components are saved by the document's save below whatever the preparation found.
    ZTDiscard(Run(front, prepare), "the save below decides");
    VeskMergeObjectHelper merge;
    const int32_t rc = DocumentMgr(factory).SaveDocument(document->GetDvfKey(), progress, &merge);
    if (rc == 0)
        IxDocUtils::SetFrontDocDirty(front, 0);
    return rc;
}
