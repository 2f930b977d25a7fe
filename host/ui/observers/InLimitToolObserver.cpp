#include "host/ui/observers/InLimitToolObserver.h"

#include "host/core/InUIDRefConvert.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_limit_tool_observer {

constexpr ClassID kToolChange = 0x141;
constexpr PMIID kToolProtocol = 0x128;
constexpr ClassID kTextTool = 0x1D303;
constexpr ClassID kTextTracker = 0x1D30C;
constexpr ClassID kLayoutDrag = 0x1D003;

bool IsLayoutCreationTool(ClassID tool) {
    switch (tool) {
    case 0x901:
    case 0x905:
    case 0xB01:
    case 0x2302:
    case 0x2307:
    case 0x5002:
    case 0x500C:
    case 0x1460C:
    case 0x1850B:
    case 0x18510:
    case 0x3F801:
        return true;
    default:
        return false;
    }
}

// The session is the application here; its subject carries the tool manager's changes.
IPMUnknown *ToolManagerObject() {
    return GetExecutionContextSession();
}

// Any receiver refusing creation in the front document refuses it; no manager or no front
// document allows it.
bool CreationAllowed() {
    IxLayoutEventManager *events = IxLayoutEventManager::Get();
    if (!events)
        return true;
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    IDataBase *front = layout ? layout->GetFrontDocument() : nullptr;
    if (!front)
        return true;
    const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID()));
    for (int32_t i = 0; i < events->GetCount(); ++i) {
        IxLayoutEventReceiver *receiver = events->GetAt(i);
        if (receiver && receiver->CanCreateItems(document) == 0)
            return false;
    }
    return true;
}

void Empty(ZTKeyArr &list) {
    for (int32_t i = list.GetCount() - 1; i >= 0; --i)
        list.RemoveAt(i);
}

} // namespace in_limit_tool_observer

InLimitToolObserver::InLimitToolObserver(IPMUnknown *boss) : CObserver(boss, inid::kInterfaceLimitToolObserver) {}

InLimitToolObserver::~InLimitToolObserver() {
    // A replaced tracker must not outlive the observer that would have put it back.
    Restore();
}

void InLimitToolObserver::AutoAttach() {
    if (InterfacePtr<ISubject> subject{in_limit_tool_observer::ToolManagerObject(), ISubject::kDefaultIID})
        subject->AttachObserver(static_cast<IObserver *>(this), in_limit_tool_observer::kToolProtocol,
                                inid::kInterfaceLimitToolObserver);
}

void InLimitToolObserver::AutoDetach() {
    if (InterfacePtr<ISubject> subject{in_limit_tool_observer::ToolManagerObject(), ISubject::kDefaultIID})
        subject->DetachObserver(static_cast<IObserver *>(this), in_limit_tool_observer::kToolProtocol,
                                inid::kInterfaceLimitToolObserver);
    Restore();
}

void InLimitToolObserver::Update(ClassID theChange, ISubject *theSubject, PMIID protocol, void *) {
    using namespace in_limit_tool_observer;
    if (theChange != kToolChange || protocol != kToolProtocol)
        return;
    Restore();
    InterfacePtr<IActiveToolRegistry> tools(theSubject, IActiveToolRegistry::kDefaultIID);
    if (!tools)
        return;
    const ClassID tool = tools->GetActiveTool(hostid::kToolBoxToolType);
    if (!tools->IsCreationTool(tool) || CreationAllowed())
        return;
    if (tool == kTextTool)
        Replace(kTextTool, kTextTracker);
    else if (IsLayoutCreationTool(tool))
        Replace(kLayoutDrag, tool);
}

void InLimitToolObserver::Replace(ClassID first, ClassID second) {
    InterfacePtr<ITrackerPairRegistry> trackers(GetExecutionContextSession(), ITrackerPairRegistry::kDefaultIID);
    if (!trackers)
        return;
    ClassID saved = kInvalidClass;
    if (trackers->IsTrackerRegistered(first, second)) {
        saved = trackers->QueryTracker(first, second);
        trackers->UnregisterTracker(first, second);
    }
    // Recorded even when there was no tracker: the restore then only takes 0x1D03C away again.
    if (m_firstClasses.Add(static_cast<int32_t>(first)) == 0 && m_secondClasses.Add(static_cast<int32_t>(second)) == 0)
        (void)m_savedTrackers.Add(static_cast<int32_t>(saved));
    trackers->RegisterTracker(first, second, kBlockedTracker);
}

void InLimitToolObserver::Restore() {
    if (m_firstClasses.GetCount() == 0)
        return;
    InterfacePtr<ITrackerPairRegistry> trackers(GetExecutionContextSession(), ITrackerPairRegistry::kDefaultIID);
    if (trackers) {
        const int32_t rows = m_savedTrackers.GetCount();
        for (int32_t i = 0; i < rows; ++i) {
            const auto first = static_cast<ClassID>(m_firstClasses.GetAt(i));
            const auto second = static_cast<ClassID>(m_secondClasses.GetAt(i));
            const auto saved = static_cast<ClassID>(m_savedTrackers.GetAt(i));
            if (trackers->IsTrackerRegistered(first, second))
                trackers->UnregisterTracker(first, second);
            if (saved != kInvalidClass)
                trackers->RegisterTracker(first, second, saved);
        }
    }
    in_limit_tool_observer::Empty(m_firstClasses);
    in_limit_tool_observer::Empty(m_secondClasses);
    in_limit_tool_observer::Empty(m_savedTrackers);
}
