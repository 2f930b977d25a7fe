/*
 * Lists the components placed in the source document, filters them against the target's variant
 * and runs CmdAlignCompsFromOtherDvf on the target document with those that remain. Source and
 * target file must be set before Do, and both documents must be open for any alignment to happen.
 * An error on the way ends the run before the change message is posted.
 */
#include "modules/documents/CmdAlignDoc.h"

#include "app/contracts/IModComp.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/PlacedComponentKeys.h"
#include "app/core/SlugMarkInventory.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdAlignCompsFromOtherDvf.h"
#include "modules/components/HWPriceReduction.h"

#include <new>

CmdAlignDoc::CmdAlignDoc(IModuleApp *application) : IxCommand(GetTextById(kName), kKind), m_application(application) {}

int32_t CmdAlignDoc::Do() {
    (void)m_progress;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    IxUIDRef sourceDocument, targetDocument;
    int32_t rc = 0;
    if (factory && SlugMarkInventory::FindOpenDocumentByDvfKey(m_source, sourceDocument) &&
        SlugMarkInventory::FindOpenDocumentByDvfKey(m_targetFile, targetDocument))
        rc = AlignOpenDocuments(factory, sourceDocument, targetDocument);
    // Also when there was nothing to bring over: the listeners refresh what they show.
    if (rc == 0)
        rc = IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString());
    return rc;
}

int32_t CmdAlignDoc::AlignOpenDocuments(DataModelFactory *factory, const IxUIDRef &sourceDocument,
                                        const IxUIDRef &targetDocument) {
    ZTObjArr placed;
    if (const int32_t rc = PlacedComponentKeys::CollectOfDocument(sourceDocument, placed); rc != 0)
        return rc;
    Document *target = DocumentMgr(factory).FindDocument(m_targetFile);
    if (!target)
        return 0;
    ModCompPtr module;
    // The reduced-price edition keeps the components of its price bands' categories apart.
    ZTKeyArr excluded;
    // In other editions, or without the module or its price reduction, excluded stays empty and
    // the category test in the loop rejects nothing.
    if (CentralConfig(factory).IsCustomer(kReducedPriceEdition)) {
        HWPriceReduction *prices = module ? module->GetPriceReduction() : nullptr;
        if (prices)
            if (const int32_t rc = prices->GetCategoryKeys(target->GetKtyKey(), excluded); rc != 0)
                return rc;
    }
    ZTObjArr taken;
    // Taken from the target, because the loop asks whether each component's element exists in the
    // variant being brought in line.
    const int32_t targetVariant = target->GetKavKeyValue();
    for (int32_t i = 0; i < placed.GetCount(); ++i) {
        // The cast is unchecked, so CollectOfDocument has to deliver komKeyObj entries.
        const auto *key = static_cast<const komKeyObj *>(placed.GetAt(i));
        komData component;
        if (const int32_t rc = ClientKomMgr(factory).LoadByKey(*key, component, 0); rc != 0)
            return rc;
        // Find gives an index, so 0 is a hit too: with excluded holding 4 and 9, a komrakkeyi of 4
        // is found at 0 and the component is skipped.
        if (component.komkavkeyi != 0 || excluded.Find(component.komrakkeyi) >= 0)
            continue;
        proData element;
        // An element that does not load for the target's variant only drops this component,
        // whereas a component that fails to load above ends the whole run.
        if (ClientProMgr(factory).LoadByKey(proKeyObj(component.komprokeyi, targetVariant), element) != 0 ||
            element.prodels != 0)
            continue;
        if (const int32_t rc = taken.Add(*key); rc != 0)
            return rc;
    }
    return taken.GetCount() > 0 ? AlignComponents(targetDocument, taken) : 0;
}

int32_t CmdAlignDoc::AlignComponents(const IxUIDRef &targetDocument, const ZTObjArr &components) {
    auto *align = new (std::nothrow) CmdAlignCompsFromOtherDvf(m_application);
    if (!align)
        return ZTErr::ALLOCERR;
    // Until ProcessCommand receives the command it belongs to this method, so a failure here must
    // delete it; after the hand-over it is not touched again.
    if (const int32_t rc = align->SetComponents(components)) {
        delete align;
        return rc;
    }
    align->SetFiles(m_source, m_targetFile);
    ModCompPtr module;
    align->SetStackingFromDatabase(module ? module->IsSimplifiedZOrderAlignment() : 0);
    // A command of its own on the target document, not nested in this one.
    return IxCmdUtils::ProcessCommand(targetDocument, align, kOwnCommand);
}
