#include "modules/elementdata/CmdActivateElement.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTEditState.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "modules/compcmds/CmdUpdateElementPosSort.h"

#include <new>

namespace cmd_activate_element {

bool MarkedDeleted(const Element &element) {
    const int32_t state = const_cast<Element &>(element).GetState();
    return state == ZTEditState::Removed || state == ZTEditState::ChangedRemoved;
}

void PostDroppingQueued(int32_t message) {
    ZTDiscard(IxMsgUtils::PostMessage(message, 1, ZTWString()), "the palettes refresh on the next message");
}

// Visits each component of the element that the component manager finds; stops at the first error.
template <class Visit> int32_t ForEachComponent(DataModelFactory *factory, const Element *element, Visit visit) {
    ZTObjArr components;
    int32_t rc = element ? element->LoadComponents(components) : 0;
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        if (const LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr)
            rc = visit(*key, *component);
    }
    return rc;
}

} // namespace cmd_activate_element

namespace cae = cmd_activate_element;

CmdActivateElement::CmdActivateElement(IModuleApp *app, Document *document, int32_t activate)
    : CompCommand(app, activate ? kActivateText : kDeleteText, kCommandNumber), m_document(document),
      m_activate(activate ? 1 : 0) {
    m_markedKeys.SetSorted(1);
}

int32_t CmdActivateElement::SetElements(const ZTObjArr &elements, int32_t allVariants, int32_t permanently) {
    m_entries.Reset(0);
    int32_t rc = 0;
    ClientElementMgr manager(GetFactory());
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
        if (!key)
            continue;
        rc = m_entries.Add(*key);
        if (rc != 0 || !allVariants)
            continue;
        ZTObjArr variants;
        rc = manager.GetElementVariants(key->prokeyi, variants);
        for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v)
            if (const auto *variant = dynamic_cast<const kavKeyObj *>(variants.GetAt(v));
                variant && variant->kavkeyi != key->prokavkeyi)
                rc = m_entries.Add(proKeyObj(key->prokeyi, variant->kavkeyi));
    }
    m_markedKeys.FreeBlock();
    if (m_activate) {
        m_recordMarked = 1;
        return rc;
    }
    m_recordMarked = 0;
    for (int32_t i = 0; rc == 0 && permanently && i < elements.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(i)))
            rc = m_markedKeys.AddUnique(key->prokeyi);
    return rc;
}

int32_t CmdActivateElement::Run(int32_t activate, int32_t firstRun) {
    int32_t rc = 0;
    int32_t previous = 0;
    for (int32_t i = 0; rc == 0 && i < m_entries.GetCount(); ++i) {
        const auto *entry = dynamic_cast<const proKeyObj *>(m_entries.GetAt(i));
        if (!entry)
            continue;
        const bool componentStep = firstRun && entry->prokeyi != previous;
        previous = entry->prokeyi;
        rc = ProcessEntry(*entry, activate, componentStep);
    }
    if (rc == 0) {
        auto *order = new (std::nothrow) CmdUpdateElementPosSort(GetApp());
        if (order && m_document)
            order->SetVariantFile(m_document->GetDvfKey());
        rc = RunNested(GetTarget(), order);
    }
    if (rc == 0) {
        cae::PostDroppingQueued(kElementsChanged);
        if (!activate)
            cae::PostDroppingQueued(kElementsDeleted);
    }
    return rc;
}

int32_t CmdActivateElement::ProcessEntry(const proKeyObj &entry, int32_t activate, bool componentStep) {
    return activate ? ActivateEntry(entry, componentStep) : DeleteEntry(entry, componentStep);
}

int32_t CmdActivateElement::ActivateEntry(const proKeyObj &entry, bool componentStep) {
    ClientElementMgr elements(GetFactory());
    int32_t rc = 0;
    if (m_recordMarked && componentStep)
        if (const Element *element = elements.FindElement(entry, 1); element && cae::MarkedDeleted(*element))
            rc = m_markedKeys.AddUnique(entry.prokeyi);
    if (rc == 0)
        rc = elements.UndeleteElement(entry);
    if (rc != 0 || !componentStep || !m_document || m_document->GetDvfKey().dvfkeyi == 0 ||
        !m_document->VariantMatchesTemplate())
        return rc;
    rc = cae::ForEachComponent(GetFactory(), elements.FindElement(entry, 0),
                               [this](const komKeyObj &key, const LComponent &component) -> int32_t {
                                   if (component.IsKindOneUnlinked() ||
                                       component.GetData().komdokkeyi != m_document->GetDokKeyValue())
                                       return 0;
                                   return m_affectedComponents.Add(key);
                               });
    if (rc != 0 || m_affectedComponents.GetCount() == 0)
        return rc;
    auto *update = new (std::nothrow) CmdUpdateComps(GetApp());
    if (update) {
        update->SetDocument(m_document);
        rc = update->SetComponents(m_affectedComponents);
        update->SetForce(0);
        update->SetUpdateFields(1);
        update->SetAnyVariant(0);
        update->SetChangedOnly(0);
        update->SetNoOrderCheck(1);
        update->SetUnplaceOnly(0);
        if (rc != 0) {
            delete update;
            return rc;
        }
    }
    return RunNested(GetTarget(), update);
}

int32_t CmdActivateElement::DeleteEntry(const proKeyObj &entry, bool componentStep) {
    ClientElementMgr elements(GetFactory());
    const int32_t permanent = m_markedKeys.Find(entry.prokeyi) >= 0 ? 1 : 0;
    int32_t rc = 0;
    if (componentStep && m_document) {
        rc = cae::ForEachComponent(
            GetFactory(), elements.FindElement(entry, 0),
            [this](const komKeyObj &key, const LComponent &component) -> int32_t {
                if (component.IsKindOneUnlinked()) {
                    auto *remove = new (std::nothrow) CmdDeleteTextCompFromDoc(m_document);
                    if (remove) {
                        remove->SetKey(key);
                        remove->SetPlacementFlags(1);
                    }
                    return RunNested(GetTarget(), remove);
                }
                if (component.GetData().komdokkeyi == m_document->GetDokKeyValue())
                    if (const int32_t added = m_affectedComponents.Add(key))
                        return added;
                auto *remove = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
                if (remove) {
                    remove->SetDocument(m_document);
                    remove->SetKeys(key, key);
                    remove->SetFlags(1, 1);
                }
                return RunNested(GetTarget(), remove);
            });
    }
    if (rc == 0)
        rc = elements.DeleteElement(entry, permanent);
    return rc;
}

int32_t CmdActivateElement::ReassignComponents() {
    ClientComponentMgr manager(GetFactory());
    const int32_t document = m_document ? m_document->GetDokKeyValue() : 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_affectedComponents.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(m_affectedComponents.GetAt(i)))
            if (LComponent *component = manager.FindComponent(*key, 0))
                rc = component->SetDocument(document, 1);
    return rc;
}

int32_t CmdActivateElement::Do() {
    const int32_t rc = Run(m_activate, 1);
    m_recordMarked = 0;
    return rc;
}

int32_t CmdActivateElement::Undo() {
    const int32_t rc = Run(m_activate ? 0 : 1, 0);
    return rc == 0 && m_activate ? ReassignComponents() : rc;
}

int32_t CmdActivateElement::Redo() {
    const int32_t rc = Run(m_activate, 0);
    return rc == 0 && !m_activate ? ReassignComponents() : rc;
}
