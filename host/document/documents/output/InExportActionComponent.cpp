/*
 * Stands in for the host's export component without exporting anything itself. A state update goes
 * straight on to the component that was replaced, while an export first puts the output question
 * to the document receivers. Both paths make a fresh instance from the class InExportActionFilter
 * recorded, so without a recorded class nothing is forwarded.
 */
#include "host/document/documents/output/InExportActionComponent.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/output/InExportActionFilter.h"
#include "ix/core/IxDocEventManager.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace in_export_action_component {

// The component of the class the export filter replaced, made for one call; null when none.
InterfacePtr<IActionComponent> ReplacedComponent() {
    const ClassID replaced = InExportActionFilter::GetReplacedComponent();
    if (replaced == kInvalidClass)
        return InterfacePtr<IActionComponent>();
    return InterfacePtr<IActionComponent>(
        static_cast<IActionComponent *>(::CreateObject(replaced, IActionComponent::kDefaultIID)));
}

} // namespace in_export_action_component

InExportActionComponent::InExportActionComponent(IPMUnknown *boss) : CPMUnknown<IActionComponent>(boss) {}

InExportActionComponent::~InExportActionComponent() = default;

void InExportActionComponent::UpdateActionStates(IPMUnknown *context, IActionStateList *list, const PMPoint &mousePoint,
                                                 IControlView *widget) {
    if (InterfacePtr<IActionComponent> replaced = in_export_action_component::ReplacedComponent())
        replaced->UpdateActionStates(context, list, mousePoint, widget);
}

void InExportActionComponent::PerformAction(IPMUnknown *context, ActionID actionId, const PMPoint &mousePoint,
                                            IControlView *widget) {
    // Other actions end here and are not forwarded either.
    if (actionId != InExportActionFilter::kExportAction)
        return;
    IxDocEventManager *events = IxDocEventManager::Get();
    IxUIDRef doc;
    // The front document is looked up only when there are enabled receivers to ask; 1 means one
    // was found.
    if (events && events->IsEnabled() && InDocUtils::GetFrontDocument(doc) == 1) {
        const UIDRef ref = IxUIDRefToUIDRef(doc);
        bool previous = false;
        // The old value is remembered so that a document already suppressed stays so afterwards.
        // If the flag cannot be read, it is neither set nor restored.
        const bool present = InDocData::GetFlag(ref, InDocData::kObserverSuppressed, previous);
        if (present)
            (void)InDocData::SetFlag(ref, InDocData::kObserverSuppressed, true);
        // The output question stands for the export here; its answers do not stop the export.
        for (int32_t i = 0; i < events->GetCount(); ++i)
            if (IxDocEventReceiver *receiver = events->GetAt(i))
                ZTDiscard(receiver->MayOutputDoc(doc), "a receiver's answer does not stop the export");
        // Put back before the replaced component runs, so the suppression covers the receivers'
        // answers and not the export itself.
        if (present)
            (void)InDocData::SetFlag(ref, InDocData::kObserverSuppressed, previous);
    }
    // Outside the block above, so the export also runs without a front document or with events
    // disabled.
    if (InterfacePtr<IActionComponent> replaced = in_export_action_component::ReplacedComponent())
        replaced->PerformAction(context, actionId, mousePoint, widget);
}
