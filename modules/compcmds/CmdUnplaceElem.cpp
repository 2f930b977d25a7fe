/*
 * Removes an element's components from the document and then marks the element as unplaced. Do
 * runs one nested removal command per component, remembers the element's previous state and sets
 * the new one. Undo and Redo change that state alone, through SetState, and Posted tells the
 * palettes about each successful outcome.
 */
#include "modules/compcmds/CmdUnplaceElem.h"

#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"

#include <new>

namespace cmd_unplace_elem {

constexpr int32_t kTextId = 23;
constexpr int32_t kNumber = 36;

} // namespace cmd_unplace_elem

CmdUnplaceElem::CmdUnplaceElem(IModuleApp *app)
    : CompCommand(app, cmd_unplace_elem::kTextId, cmd_unplace_elem::kNumber) {}

int32_t CmdUnplaceElem::Posted(int32_t rc) {
    // A failed step sends no message, and a message that cannot be sent does not turn a finished
    // step into a failure.
    if (rc == 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
                  "the message only asks the palettes to refresh; the element is unplaced");
    return rc;
}

int32_t CmdUnplaceElem::SetState(int16_t state) {
    Element *element = ClientElementMgr(GetFactory()).FindElement(m_element, 0);
    if (element)
        ZTDiscard(element->SetPfg(state), "the change is recorded on the element itself");
    return 0;
}

int32_t CmdUnplaceElem::Do() {
    DataModelFactory *factory = GetFactory();
    Element *element = factory ? ClientElementMgr(factory).FindElement(m_element, 0) : nullptr;
    // Returns without a message, since nothing has changed.
    if (!element)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = element->LoadComponents(keys))
        return rc;
    ClientComponentMgr components(factory);
    const IxUIDRef target = GetTarget();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const komKeyObj &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        const LComponent *component = components.FindComponent(key, 0);
        if (!component)
            continue;
        IxCommand *command = nullptr;
        // The component is looked up to learn its kind, which decides the removal command; a key
        // without a component is skipped.
        if (component->IsKindOneUnlinked()) {
            auto *text = new (std::nothrow) CmdDeleteTextCompFromDoc(m_document);
            if (text)
                text->SetKey(key);
            command = text;
        } else {
            auto *frame = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
            if (frame) {
                frame->SetDocument(m_document);
                frame->SetKeys(key, key);
            }
            command = frame;
        }
        // The first failing removal ends the run: the element's state is left alone and no message
        // goes out, but earlier removals are not taken back here.
        if (const int32_t rc = RunNested(target, command))
            return rc;
    }
    // The removals may have loaded rows again: the element is looked up once more.
    element = ClientElementMgr(factory).FindElement(m_element, 0);
    if (!element)
        return Posted(0);
    // Has to be read before SetPfg overwrites it, or Undo would restore the unplaced state.
    m_savedState = element->GetData().propfgs;
    ZTDiscard(element->SetPfg(kElementUnplaced), "the change is recorded on the element itself");
    return Posted(0);
}

int32_t CmdUnplaceElem::Undo() {
    // A value of -1 means Do never reached the state change, so the element is left as it is and
    // only the message is sent.
    return Posted(m_savedState != -1 ? SetState(m_savedState) : 0);
}

int32_t CmdUnplaceElem::Redo() {
    return Posted(SetState(kElementUnplaced));
}
