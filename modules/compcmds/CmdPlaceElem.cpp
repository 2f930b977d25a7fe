/*
 * Walks an element's components in stacking order, filters them by their recorded state and runs
 * one nested place command for each that passes. What happens after a failed component is decided
 * by the answer to a question, and only a loop that ends without error goes on to mark the
 * element. The element's earlier state is saved just before it is overwritten, and Undo depends on
 * that saved value. Most exits pass through Posted, so that the palettes are told to refresh even
 * when nothing was placed.
 */
#include "modules/compcmds/CmdPlaceElem.h"

#include "app/core/MessageIds.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdUpdateElemComps.h"

#include <new>

namespace cmd_place_elem {

constexpr int32_t kTextId = 22;
constexpr int32_t kNumber = 27;

} // namespace cmd_place_elem

CmdPlaceElem::CmdPlaceElem(IModuleApp *app) : CompCommand(app, cmd_place_elem::kTextId, cmd_place_elem::kNumber) {}

// The null test comes first, so the result of FindComponent can be passed in unchecked. Only an
// answer of 0 from FindInVariantFiles lets the component through; a hit or any other code keeps it
// out.
bool CmdPlaceElem::IsPlaceable(const LComponent *component) const {
    if (!component || !component->IsPflsClear() || component->IsKindOneUnlinked())
        return false;
    const kavKeyObj variant = m_document->GetVariantKavKey();
    return m_document->FindInVariantFiles(component->GetKey(), &variant) == 0;
}

bool CmdPlaceElem::IsWanted(const LComponent &component, int32_t previouslyPlacedOnly) const {
    const int16_t state = component.GetPlacementState();
    if (previouslyPlacedOnly && state != 2)
        return false;
    return m_placedOnly ? state == 1 : state != 1;
}

int32_t CmdPlaceElem::PlaceComponent(const IxUIDRef &target, Document *document, const komKeyObj &component) {
    auto *command = new (std::nothrow) CmdPutCompIntoDoc(GetApp());
    if (command) {
        command->SetDocument(document);
        command->SetComponent(component);
        command->SetUpdateFields(1);
        command->SetUpdateTables(m_updateTables);
        command->SetKeepInPage(m_keepInPage);
    }
    // A failed allocation is not handled here: the null pointer goes on to RunNested, whose code
    // is the result.
    return RunNested(target, command);
}

int32_t CmdPlaceElem::Posted(int32_t rc) const {
    if (rc == 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
                  "the message only asks the palettes to refresh; the placement is recorded");
    return rc;
}

int32_t CmdPlaceElem::MarkPlaced() {
    Element *element = ClientElementMgr(GetFactory()).FindElement(m_element, 0);
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;
    // Has to be read before SetPfg, otherwise Undo would put back the placed state itself. Redo
    // comes through here too and saves it anew.
    m_oldState = element->GetData().propfgs;
    ZTDiscard(element->SetPfg(kElementPlaced), "the change is recorded on the element itself");
    return 0;
}

int32_t CmdPlaceElem::Do() {
    const IxUIDRef target = GetTarget();
    DataModelFactory *factory = GetFactory();
    if (!m_document || !factory || !ClientElementMgr(factory).FindElement(m_element, 0))
        return VESKNGERR_PRO_NOTFOUND;
    ClientComponentMgr components(factory);
    // The element's components in the document's stacking order: the backmost is placed first.
    ZTObjArr keys;
    if (const int32_t rc = CmdUpdateElemComps::SelectElementComponents(factory, m_document, m_element, 0, keys))
        return rc;
    // The two filters exclude each other, one asking for state 2 and the other for state 1, so
    // with both set nothing would pass; placed-only wins.
    int32_t previouslyPlacedOnly = m_previouslyPlacedOnly && !m_placedOnly;
    if (previouslyPlacedOnly) {
        bool any = false;
        for (int32_t i = 0; !any && i < keys.GetCount(); ++i) {
            const LComponent *component = components.FindComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), 0);
            any = IsPlaceable(component) && component->GetPlacementState() == 2;
        }
        if (!any) {
            // Any answer but Yes ends the command as a success, with the element left unmarked.
            if (IxModalAlert(GetTextById(kTextPlaceAllInstead), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
                return Posted(0);
            previouslyPlacedOnly = 0;
        }
    }
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const komKeyObj &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        const LComponent *component = components.FindComponent(key, 0);
        if (!IsPlaceable(component) || !IsWanted(*component, previouslyPlacedOnly))
            continue;
        // The answer's code replaces the component's own error: 0 lets the loop go on to the next
        // component, anything else ends it.
        if (const int32_t placed = PlaceComponent(target, m_document, key))
            rc = AskWantContinue(placed, kTextInsertElement, 0);
    }
    // Without a variant file the element's state is neither saved nor changed, and Undo and Redo
    // make the same test before they touch it.
    if (rc == 0 && m_document->GetVariantFile())
        rc = MarkPlaced();
    return Posted(rc);
}

int32_t CmdPlaceElem::Undo() {
    if (!m_document || !m_document->GetVariantFile())
        return Posted(0);
    Element *element = ClientElementMgr(GetFactory()).FindElement(m_element, 0);
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;
    // -1 means that no state was ever saved, for instance because the loop ended with an error
    // before MarkPlaced.
    if (m_oldState != -1)
        ZTDiscard(element->SetPfg(m_oldState), "the change is recorded on the element itself");
    return Posted(0);
}

int32_t CmdPlaceElem::Redo() {
    if (!m_document || !m_document->GetVariantFile())
        return Posted(0);
    return Posted(MarkPlaced());
}
