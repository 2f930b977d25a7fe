/*
 * Do picks the components still to be placed, loads their layouts together and runs one nested
 * CmdPutCompIntoDoc per component in stacking order. SelectStackedComponents does the choosing and
 * sorting, with IsWanted as its filter. The document has to be set before Do, which otherwise
 * returns 0 without doing anything.
 */
#include "modules/compcmds/CmdAutoPlace.h"

#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CompLayerSelector.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/ComponentKinds.h"

#include <algorithm>
#include <new>
#include <vector>

namespace cmd_auto_place {

constexpr int32_t kTextId = 0x4A;
constexpr int32_t kNumber = 10;

} // namespace cmd_auto_place

int32_t SelectStackedComponents(DataModelFactory *factory, Document *document,
                                const std::function<bool(const LComponent &)> &wanted,
                                std::vector<LComponent *> &stacked) {
    // Cleared before the selection runs, so an error return leaves the caller with an empty list.
    stacked.clear();
    ClientComponentMgr manager(factory);
    ZTObjArr candidates;
    if (const int32_t rc = manager.SelectComponents(ComponentSelector(factory, document, ZTObjArr()), candidates, 0, 0))
        return rc;
    const CompLayerSelector layers(factory, document, 0);
    for (int32_t i = 0; i < candidates.GetCount(); ++i) {
        LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*candidates.GetAt(i)), 0);
        // The filter is asked last, so it sees only components that the layers show; an empty
        // function lets all of those through.
        if (component && layers.Match(component) && (!wanted || wanted(*component)))
            stacked.push_back(component);
    }
    // The sort is stable: components that compare as equal keep the order in which the selection
    // gave them.
    std::stable_sort(stacked.begin(), stacked.end(),
                     [&layers](const LComponent *a, const LComponent *b) { return layers.Compare(a, b) < 0; });
    return 0;
}

CmdAutoPlace::CmdAutoPlace(IModuleApp *app) : CompCommand(app, cmd_auto_place::kTextId, cmd_auto_place::kNumber) {}

// Uses m_document without testing it; Do returns before the selection when there is none.
bool CmdAutoPlace::IsWanted(const LComponent &component) const {
    const komData &row = component.GetData();
    if (component.IsKindOneUnlinked() || !component.IsPflsClear() || component.GetSpesBit2())
        return false;
    if (m_document->FindInVariantFiles(component.GetKey(), nullptr))
        return false;
    // A text component with a document key is left out only while the variant matches its
    // template; with komdokkeyi 0 it is placed either way.
    return !(row.komtyps == CompKind::Text && row.komdokkeyi != 0 && m_document->VariantMatchesTemplate());
}

int32_t CmdAutoPlace::Do() {
    if (!m_document)
        return 0;
    // The components of the elements on the document's pages, in the stacking order of its variant.
    std::vector<LComponent *> wanted;
    if (const int32_t rc = SelectStackedComponents(
            GetFactory(), m_document, [this](const LComponent &component) { return IsWanted(component); }, wanted))
        return rc;
    // From here on the run works with copied keys, so it does not depend on the component pointers
    // staying valid while the nested commands change things.
    std::vector<komKeyObj> keys;
    for (const LComponent *component : wanted)
        keys.push_back(component->GetKey());
    // Their stored layouts in one go rather than one query per placement.
    ZTDiscard(LComponent::LoadLayoutBlobs(GetFactory(), keys),
              "each placement reads its component's layout itself and reports what fails there");
    const IxUIDRef target = GetTarget();
    int32_t rc = 0;
    for (size_t i = 0; rc == 0 && i < keys.size(); ++i) {
        auto *put = new (std::nothrow) CmdPutCompIntoDoc(GetApp());
        if (put) {
            put->SetDocument(m_document);
            put->SetComponent(keys[i]);
            put->SetPageShift(m_pageShift);
        }
        // A zero from AskWantContinue lets the loop go on with the next component; any other value
        // ends it and becomes the result of Do.
        if (const int32_t placed = RunNested(target, put))
            rc = AskWantContinue(placed, kTextPlaceComponent, 0);
    }
    // The refresh and the text step also run after a run that was broken off, for the components
    // placed up to then. The error of the placing goes before that of the text step.
    IxDocUtils::RefreshDocumentB(target);
    // The host's text step over the whole document, as after laying out by element layouts.
    const int32_t texts = IxTextUtils::ApplyRangeAttribute(target);
    return rc != 0 ? rc : texts;
}
