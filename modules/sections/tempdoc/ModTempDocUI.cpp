/*
 * Decides where an element or one of its components is opened for editing: in a window that
 * already shows it, in its project document, or in a new temporary document. OpenElement first
 * looks for an open window, then has FindElementPlan gather the keys from the database, asks for
 * the mode and, for a temporary document, lets ChooseTemplate settle the template. OpenComponent
 * takes a shorter way when a project document is in front, with that document's template. A
 * cancelled dialog and a busy file end as 0, so callers see real failures. ShowElementInList
 * stands apart and selects the element in the palette.
 */
#include "modules/sections/tempdoc/ModTempDocUI.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModTempDoc.h"
#include "app/contracts/IPalElementList.h"
#include "app/core/MessageIds.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModTempDocPtr.h"
#include "app/core/PalElementListSeam.h"
#include "app/core/SlugMarkInventory.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgSelectPopup.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wobData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/sections/tempdoc/DlgTempDoc.h"
#include "modules/sections/tempdoc/ModTempDoc.h"
#include "modules/sections/tempdoc/ModTempDocUIMsgEventReceiver.h"

#include <new>

namespace mod_temp_doc_ui {

// The workflow object of a document.
constexpr int16_t kDocumentWorkflow = 160;
// An element of linked elements; the element kinds that are a group or a page.
constexpr int16_t kLinkedElements = 1;
constexpr int16_t kGroupKind = 2, kPageKind = 3;
// The documents module's open of a project document for editing.
constexpr int32_t kOpenForEditing = 4;
// The place in the configuration where ChooseTemplate keeps the key of the last chosen template.
constexpr const char *kIniSection = "ModTempDoc";
constexpr const char *kIniTemplate = "VgbKey";

// Modal, so a window brought forward after it comes up once the user has answered.
void Tell(int32_t textId) {
    ZTDiscard(IxModalAlert(GetTextById(textId), IxAlertOk, 0, IxAlertOk), "the alert has only OK");
}

void BringForward(const IxUIDRef &document) {
    ZTDiscard(IxDocUtils::ActivateLayout(document), "a window that does not come forward leaves the document open");
}

} // namespace mod_temp_doc_ui

using namespace mod_temp_doc_ui;

ModTempDocUI::ModTempDocUI() : ModVeskLayoutBase(kModuleId) {}

ModTempDocUI::~ModTempDocUI() = default;

int32_t ModTempDocUI::Init() {
    return CreateListedReceivers();
}

// 1 means the user was told and the window was brought forward, so the caller has to stop. 0 lets
// the caller go on opening, also when the temporary documents module is not available.
int32_t ModTempDocUI::ShowExistingTempDoc(const proKeyObj &element) {
    ModTempDocPtr tempDocs;
    IxUIDRef open;
    if (!tempDocs || tempDocs->FindTempDocument(element, open) != 1)
        return 0;
    Tell(kTextOpenInTempDocument);
    BringForward(open);
    return 1;
}

// Fills the plan in stages: element row, project document with its file and workflow status,
// template, catalogue, and last whether the element layout can be used. An element without one
// clear project document is a normal result: the return is 0 and plan.file tells the difference.
// On any other code the plan is half filled and must not be used.
int32_t ModTempDocUI::FindElementPlan(const proKeyObj &element, ElementPlan &plan) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    proData &row = plan.element;
    if (const int32_t rc = ClientProMgr(factory).LoadByKey(element, row); rc != 0)
        return rc;
    // The project document: the one document of the element's variant whose pages overlap the
    // element's; none when they lie in several.
    ZTObjArr documents;
    int32_t rc = ClientDokMgr(factory).LoadByVariantPages(kavKeyObj(row.prokavkeyi), row.prosnei, row.prosnli, documents);
    // Both counts have to be exactly 1. With two files for the variant, the document keys are set
    // but plan.file is not, and it is plan.file that OpenElement tests before it opens the project
    // document.
    if (rc == 0 && documents.GetCount() == 1) {
        const dokData &document = static_cast<const dokData &>(*documents.GetAt(0));
        plan.document = document.dokkeyi;
        plan.docVariant = document.dokdvakeyi;
        // The document variant has a file per project variant; the document row's is the one.
        ZTObjArr files;
        rc = ClientDvfMgr(factory).LoadByVariants(dokKeyObj(document.dokkeyi, document.dokkavkeyi),
                                                  dvaKeyObj(document.dokdvakeyi), files);
        if (rc == 0 && files.GetCount() == 1)
            plan.file = static_cast<const dvfData &>(*files.GetAt(0)).dvfkeyi;
        if (rc == 0) {
            wobData workflow;
            rc = ClientWobMgr(factory).LoadByObject(document.dokkeyi, document.dokkavkeyi, kDocumentWorkflow, workflow);
            if (rc == 0 && workflow.wobkeyi != 0)
                ZTDiscard(plan.statuses.Add(workflow.wobstakeys), "without the status the rights check is left out");
            // A document without workflow has no statuses to check.
            if (rc == VESKNGERR_WOB_NOT_IN_DB)
                rc = 0;
        }
    }
    // No document row is no failure. Whatever was gathered up to here is taken back, the statuses
    // too, because their count decides further down whether the rights are asked.
    if (rc == VESKNGERR_DOK_NOT_IN_DB) {
        rc = 0;
        plan.document = plan.docVariant = plan.file = 0;
        while (plan.statuses.GetCount() > 0)
            plan.statuses.RemoveAt(0);
    }
    if (rc != 0)
        return rc;
    // The template of the project document's variant.
    if (plan.file != 0) {
        dvfData file;
        dvaData variant;
        rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(plan.file), file, 0);
        if (rc == 0)
            rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant);
        if (rc == 0)
            plan.docTemplate = variant.dvavgbkeyi;
        // A file row that is gone counts as no project document: the key is cleared so that
        // OpenElement does not try to open it, and the template then comes from the catalogue.
        if (rc == VESKNGERR_DVF_NOT_IN_DB) {
            rc = 0;
            plan.file = 0;
        }
        if (rc != 0)
            return rc;
    }
    katData catalog;
    if (const int32_t read = ClientKatMgr(factory).LoadByKey(katKeyObj(row.prokatkeyi), catalog, 0); read != 0)
        return read;
    // The catalogue's template is the fallback and may be 0 itself. OpenElement then lets the user
    // choose, or fails when the automation runs.
    if (plan.docTemplate == 0)
        plan.docTemplate = catalog.katvgbkeyi;
    plan.catalogType = catalog.katktykeyi;
    plan.pagination = catalog.katpavkeyi;
    plan.groupOrPage = row.propfgs == kGroupKind || row.propfgs == kPageKind ? 1 : 0;
    // The cases in order: layout key 0 gives 1; key 12 on an element of kind 2 or 3 gives 1 as
    // well; key 12 on another kind without statuses gives 0, and the rights are not asked; with
    // statuses the rights decide, and a refusal gives 1.
    if (row.prorafkeyi < 1 || plan.groupOrPage)
        plan.layoutUnusable = 1;
    else if (plan.statuses.GetCount() > 0)
        plan.layoutUnusable = DocumentRightsMgr(factory).MayApplyEleLayoutForStatuses(kavKeyObj(row.prokavkeyi),
                                                                                   plan.statuses, 0) == 0
                                  ? 1
                                  : 0;
    else
        plan.layoutUnusable = 0;
    return 0;
}

// docTemplate goes in as the template found for the element and comes out as the one to use. It
// can change even when the user cancels, since the remembered choice replaces it before the dialog
// is shown.
int32_t ModTempDocUI::ChooseTemplate(const katData &catalog, vgbKeyObj &docTemplate) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    ZTObjArr templates;
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKty(ktyKeyObj(catalog.katktykeyi), templates); rc != 0)
        return rc;
    DlgSelectPopup dialog;
    dialog.titleTextId = kTextSelectTemplate;
    dialog.allowUnchanged = 1;
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        const vgbData &row = static_cast<const vgbData &>(*templates.GetAt(i));
        if (const int32_t rc = dialog.entries.Add(row.vgbbezc, row.vgbkeyi); rc != 0)
            return rc;
    }
    ZTConfig *ini = app->GetConfig();
    // The last choice is offered over the template found for the element; that one stays while
    // nothing was chosen yet or the last choice is a template of another catalogue type.
    int32_t remembered = 0;
    if (ini) {
        ini->m_section = ZTString(kIniSection);
        ZTDiscard(ini->GetLong(kIniTemplate, remembered, 0), "an absent key is 0");
    }
    // With the entries 3 and 5, a remembered 5 is preselected, while a remembered 7 is ignored and
    // the template passed in stays.
    if (remembered != 0 && dialog.entries.FindKey(remembered) >= 0)
        docTemplate = vgbKeyObj(remembered);
    dialog.selectedKey = docTemplate.vgbkeyi;
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    // Cancel keeps the offered template: the opening goes on with it.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    docTemplate = vgbKeyObj(dialog.selectedKey);
    if (ini) {
        // The section is set again because the dialog ran since the read, and SetLong writes under
        // whatever section the configuration object holds.
        ini->m_section = ZTString(kIniSection);
        ZTDiscard(ini->SetLong(kIniTemplate, dialog.selectedKey), "a choice not remembered is asked for again");
    }
    return 0;
}

// The checks for an open window come before anything is read or asked, so an element is not opened
// a second time beside a window that shows it. With a component and alwaysAsk 0, the mode dialog
// is left out.
int32_t ModTempDocUI::OpenElement(const proKeyObj &element, const komKeyObj *component, int32_t alwaysAsk) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    ModDokuPtr documents;
    IxUIDRef open;
    if (documents && documents->FindDocumentWithElement(element, &open) == 1) {
        Tell(kTextOpenInProjectDocument);
        BringForward(open);
        return 0;
    }
    if (ShowExistingTempDoc(element))
        return 0;
    ElementPlan plan;
    int32_t rc = FindElementPlan(element, plan);
    // These defaults hold when no dialog is shown; GetChoice replaces all three after OK.
    int32_t mode = ModTempDoc::kModeEmpty, target = kDefaultTarget, flags = kDefaultFlags;
    if (rc == 0 && (!component || alwaysAsk)) {
        DlgTempDoc dialog;
        dialog.SetAvailability(component ? 1 : 0, plan.file == 0 ? 1 : 0, plan.layoutUnusable, plan.groupOrPage);
        rc = dialog.DoModal();
        if (rc == 0 && dialog.GetResult() == dialog.GetOkButtonId())
            dialog.GetChoice(mode, target, flags);
        else if (rc == 0)
            rc = ZTErr::CMDCANC;
    } else if (rc == 0) {
        mode = ModTempDoc::kModeComponent;
    }
    if (rc == 0 && mode == ModTempDoc::kModeProjectDocument && plan.file != 0) {
        if (!documents)
            return 0;
        IxUIDRef open;
        // The file can be open although the search above did not find the element in it. It is
        // then brought forward and not opened again.
        if (SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(plan.file), open)) {
            BringForward(open);
            return 0;
        }
        // The documents module ends the suppression with its open.
        app->SetSuppressSaveEvents(1);
        DocParam param;
        param._nAction = kOpenForEditing;
        param._nDokKey = plan.document;
        param._nDvaKey = plan.docVariant;
        param._nDvfKey = plan.file;
        param._nKavKey = plan.element.prokavkeyi;
        param._nPavKey = plan.pagination;
        IxUIDRef opened;
        rc = documents->OpenDocument(param, opened, nullptr, 0);
        if (rc == 0)
            BringForward(opened);
    } else if (rc == 0) {
        vgbKeyObj docTemplate(plan.docTemplate);
        katData catalog;
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(plan.element.prokatkeyi), catalog, 0);
        if (rc == 0 && app->GetAutomationMode()) {
            // Nobody can choose a template while the automation runs, so a missing one is an
            // error. The catalogue type is read just for its return code: if that read fails, its
            // code is reported in place of the missing template.
            if (docTemplate.vgbkeyi == 0 && plan.catalogType != 0) {
                ktyData type;
                rc = ClientKtyMgr(factory).LoadByKey(ktyKeyObj(plan.catalogType), type);
            }
            if (rc == 0 && docTemplate.vgbkeyi == 0)
                rc = VESKNGERR_VGB_NOT_IN_DB;
        } else if (rc == 0) {
            rc = ChooseTemplate(catalog, docTemplate);
        }
        ModTempDocPtr tempDocs;
        if (rc == 0 && tempDocs) {
            IxUIDRef made;
            // The template copy's saves while it is made and filled are not the element's.
            app->SetSuppressSaveEvents(1);
            rc = tempDocs->OpenInTempDoc(element, docTemplate, mode, made, component, target, flags);
            // Switched off before rc is looked at, so a failed opening does not leave the save
            // events suppressed.
            app->SetSuppressSaveEvents(0);
            if (rc == ZTErr::FILE_BUSY)
                rc = 0;
        }
    }
    // Cancel travels through the steps above as a code so that they are skipped, and turns into 0
    // here.
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

// With a project document in front, the component goes straight into a temporary document made
// from that document's template, without a mode or template dialog. Otherwise OpenElement does the
// work and finds the template through the plan.
int32_t ModTempDocUI::OpenComponent(const proKeyObj &element, const komKeyObj &component) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    IxUIDRef front;
    ZTDiscard(IxDocUtils::GetFrontDocument(front), "without a front document the element is opened");
    // A project document: a temporary document in front does not count.
    Document *context = factory && !front.IsNull() ? GetDocDbContextByDokSlug(factory, front) : nullptr;
    ModTempDocPtr tempDocs;
    if (context && tempDocs) {
        // OpenElement makes this check itself; this path does not go through it and has to ask
        // here, before a new document is made.
        if (ShowExistingTempDoc(element))
            return 0;
        IxUIDRef made;
        const int32_t rc = tempDocs->OpenInTempDoc(element, context->GetVgbKey(), ModTempDoc::kModeComponent, made,
                                                   &component, kDefaultTarget, kDefaultFlags);
        return rc == ZTErr::FILE_BUSY || rc == ZTErr::CMDCANC ? 0 : rc;
    }
    return OpenElement(element, &component, 0);
}

// Does nothing and returns 0 when there is no palette. An element that is not found, or has no
// linked elements, is selected alone.
int32_t ModTempDocUI::ShowElementInList(const proKeyObj &element) {
    IPalElementList *palette = FindPalElementList();
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!palette || !factory)
        return 0;
    ZTObjArr keys;
    const Element *found = ClientElementMgr(factory).FindElement(element, 0);
    if (found && found->GetData().protyps == kLinkedElements)
        if (const int32_t rc = found->LoadSubElementKeys(keys, 0); rc != 0)
            return rc;
    // The element itself leads its group.
    if (const int32_t rc = keys.InsertAt(0, element); rc != 0)
        return rc;
    // For element 5 with the linked elements 8 and 9, the keys arrive as 5, 8, 9.
    palette->SelectElements(keys, 1);
    return 0;
}

// Gives null when memory runs out, so the caller has to test the pointer; nothing here keeps it.
ModVeskLayoutBase *MakeModTempDocUI() {
    return new (std::nothrow) ModTempDocUI;
}
