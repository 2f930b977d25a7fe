#include "host/ui/actions/InLimitActionComponent.h"

#include <algorithm>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InPaletteUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/actions/CActionStateList.h"
#include "host/ui/actions/InActionHost.h"
#include "host/ui/actions/InMarkRangeSlot.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/IActionStateList.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_limit_action_component {

constexpr int16_t kEnabled = 1;
constexpr ClassID kTextTool = 0x1D303;
// Mark kinds 0 to 10 protect text.
constexpr int32_t kLastMarkKind = 10;

bool Owner(ActionID action, ClassID &owner, uint16_t &flags) {
    return InLimitUtils::LookupLimitedAction(action, owner, flags) != 0 && owner != kInvalidClass;
}

bool FrontDocument(IxUIDRef &document) {
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    IDataBase *front = layout ? layout->GetFrontDocument() : nullptr;
    if (!front)
        return false;
    document = UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID()));
    return true;
}

bool TextToolActive() {
    InterfacePtr<IActiveToolRegistry> tools(GetExecutionContextSession(), IActiveToolRegistry::kDefaultIID);
    return tools && tools->GetActiveTool(hostid::kToolBoxToolType) == kTextTool;
}

// The layout selection as it is, groups not expanded; empty when there is none.
void ReadSelection(IxUIDRefList &items) {
    (void)InLayoutUtils::GetSelection(&items, 0);
}

IxUIDRef FirstSelected() {
    IxUIDRefList items;
    ReadSelection(items);
    return items.GetCount() > 0 ? *items.GetAt(0) : IxUIDRef();
}

// Every receiver in order until one answers 0.
template <class Ask> bool AllAllow(IxLayoutEventManager *events, Ask ask) {
    for (int32_t i = 0; i < events->GetCount(); ++i) {
        IxLayoutEventReceiver *receiver = events->GetAt(i);
        if (receiver && ask(*receiver) == 0)
            return false;
    }
    return true;
}

// The owner's component reached through the plug-in's action 0xAD0C9, registered for the owner's
// class only while this object lives.
class TemporaryAction {
public:
    explicit TemporaryAction(ClassID owner) {
        if (IActionManager *actions = m_host.Actions()) {
            actions->AddAction(owner, inid::kActionLimitTemporary, PMString("VESK Tools", PMString::kNoTranslate),
                               PMString(), 0, 0, kInvalidInterfaceID, 0);
            m_component.reset(actions->QueryComponent(inid::kActionLimitTemporary));
        }
    }
    ~TemporaryAction() {
        m_component.reset();
        if (IActionManager *actions = m_host.Actions())
            actions->RemoveAction(inid::kActionLimitTemporary, 0, kInvalidClass);
    }
    TemporaryAction(const TemporaryAction &) = delete;
    TemporaryAction &operator=(const TemporaryAction &) = delete;
    IActionComponent *Component() const { return m_component.get(); }

private:
    InActionHost m_host;
    InterfacePtr<IActionComponent> m_component;
};

int32_t ArrangeKind(ActionID action) {
    switch (action) {
    case 0x2C13:
        return 1;
    case 0x2C14:
        return 2;
    case 0x2C15:
        return 4;
    default:
        return 3;
    }
}

// The user's text selection, read only while the text tool is active.
struct TextSelection {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;

    bool Read() { return TextToolActive() && IxTextUtils::GetTextSelection(frame, story, start, end, length) != 0; }
};

// Text marks protect their ranges: a selection strictly inside a mark may be edited, one that
// touches a mark from outside may not.
bool MarksAllow(const TextSelection &text) {
    const InMarkRangeHook find = InMarkRangeSlot.Get();
    if (!find)
        return true;
    const int32_t start = text.start > 0 ? text.start - 1 : text.start;
    for (int32_t kind = 0; kind <= kLastMarkKind; ++kind) {
        int32_t m = 0, n = 0;
        if (!find(text.story, start, m, n, kind))
            continue;
        if (m < start && text.end < m + n)
            continue;
        if (m + n >= start && text.end >= m)
            return false;
    }
    return true;
}

bool HasHostClass(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    return db && ref.GetUID() != kInvalidUID && db->GetClass(ref.GetUID()) != kInvalidClass;
}

// Whether the receivers let the action show enabled.
bool StateAllowed(ActionID action, bool excused) {
    if (action >= 0x1D37D && action <= 0x1D380) {
        // Marks decide these, whether or not a module listens.
        TextSelection text;
        return !text.Read() || MarksAllow(text);
    }
    IxLayoutEventManager *events = IxLayoutEventManager::Get();
    IxUIDRef document;
    if (!events || !FrontDocument(document))
        return true;
    IxUIDRefList selected;
    ReadSelection(selected);
    switch (action) {
    case 0x1803:
    case 0x5F1A:
        return AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanRunDocumentCommand(document); });
    case 0x1805:
    case 0x1806:
    case 0x1815:
    case 0x1820:
    case 0x5D01:
    case 0x5D0A:
        return AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanModifyDocument(document); });
    case 0x10F:
    case 0x111:
    case 0x112:
        if (excused)
            return true;
        if (TextSelection text; text.Read()) {
            return AllAllow(events, [&](IxLayoutEventReceiver &r) {
                return r.CanEditTextRange(document, text.frame, text.story, text.start, 1);
            });
        }
        if (action == 0x112) {
            const IxUIDRef item = FirstSelected();
            return AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanPasteIntoItem(document, item); });
        }
        return AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanModifyItems(document); });
    case 0x2C13:
    case 0x2C14:
    case 0x2C15:
    case 0x2C16: {
        const int32_t kind = ArrangeKind(action);
        return AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanArrangeItems(document, selected, kind); });
    }
    case 0x2C1B:
    case 0x2C1C:
    case 0x2C1D:
    case 0x2C1E:
        // Only items the host still knows are asked about.
        return AllAllow(events, [&](IxLayoutEventReceiver &r) {
            for (int32_t i = 0; i < selected.GetCount(); ++i) {
                if (HasHostClass(*selected.GetAt(i)) && r.CanSelectObject(document, *selected.GetAt(i)) == 0)
                    return 0;
            }
            return 1;
        });
    case 0x2C1F:
    case 0x2C20:
    case 0x2C21: {
        const int32_t kind = action == 0x2C1F ? 2 : action == 0x2C20 ? 1 : 0;
        return AllAllow(events,
                        [&](IxLayoutEventReceiver &r) { return r.CanChangeItemsOfKind(document, selected, kind); });
    }
    case 0xEFDD:
    case 0xEFDE:
        return AllAllow(events, [&](IxLayoutEventReceiver &r) {
            for (int32_t i = 0; i < selected.GetCount(); ++i) {
                IxUIDRefList one(*selected.GetAt(i));
                if (r.CanChangeItemsOfKind(document, one, 2) == 0)
                    return 0;
            }
            return 1;
        });
    case 0x10515: {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0, count = 0;
        if (selected.GetCount() == 0 || !IxTextUtils::GetSelectedRange(story, start, end, length, count))
            return true;
        const IxUIDRef item = *selected.GetAt(0);
        return AllAllow(events, [&](IxLayoutEventReceiver &r) {
            return r.CanChangeTextAt(item, story, start, end, length, count);
        });
    }
    case 0x1D381: {
        const ZTWString none;
        const ZTKeyArr noKeys;
        TextSelection text;
        if (text.Read()) {
            const IxUIDRefList frames(text.frame);
            return AllAllow(events, [&](IxLayoutEventReceiver &r) {
                return r.CanInsertText(document, frames, text.story, text.start, none, 0, 0, noKeys);
            });
        }
        if (selected.GetCount() != 1 || !HasHostClass(*selected.GetAt(0)))
            return true;
        // The selected frame's side of the text selection, whatever the tool.
        text.frame = *selected.GetAt(0);
        (void)IxTextUtils::GetTextSelection(text.frame, text.story, text.start, text.end, text.length);
        const IxUIDRefList frames(*selected.GetAt(0));
        return AllAllow(events, [&](IxLayoutEventReceiver &r) {
            return r.CanInsertText(document, frames, text.story, text.length, none, 0, 0, noKeys);
        });
    }
    case 0x1BB01: {
        if (!AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanCreateItems(document); }))
            return false;
        const bool one = selected.GetCount() == 1 && HasHostClass(*selected.GetAt(0));
        const IxUIDRef single = one ? *selected.GetAt(0) : IxUIDRef();
        return AllAllow(events, [&](IxLayoutEventReceiver &r) {
            if (one && r.CanChangeItem(document, single) == 0)
                return 0;
            return r.CanChangeItemContent(document, single);
        });
    }
    default:
        return true;
    }
}

} // namespace in_limit_action_component

bool InLimitActionComponent::ScrapHoldsPageItems() {
    InterfacePtr<ISessionDatabaseSource> scrap(GetExecutionContextSession(), ISessionDatabaseSource::kDefaultIID);
    IDataBase *db = scrap ? scrap->GetDataBase() : nullptr;
    if (!db)
        return false;
    InterfacePtr<IPageItemTree> root(
        static_cast<IPageItemTree *>(db->Instantiate(db->GetRootUID(), IPageItemTree::kDefaultIID)));
    if (!root)
        return false;
    for (int32_t i = 0; i < root->GetChildCount(); ++i) {
        UID child = kInvalidUID;
        root->GetChildUID(child, i);
        const ClassID cls = child == kInvalidUID ? kInvalidClass : db->GetClass(child);
        if (cls == 0x6201 || cls == 0x401)
            return true;
    }
    return false;
}

void InLimitActionComponent::PerformAction(IPMUnknown *context, ActionID actionId, const PMPoint &mousePoint,
                                           IControlView *widget) {
    using namespace in_limit_action_component;
    ClassID owner = kInvalidClass;
    uint16_t flags = 0;
    if (!Owner(actionId, owner, flags))
        return;
    bool allowed = true;
    IxLayoutEventManager *events = IxLayoutEventManager::Get();
    IxUIDRef document;
    const bool front = events && FrontDocument(document);
    if (actionId == 0x112 && front && ScrapHoldsPageItems() && !TextToolActive()) {
        const IxUIDRef item = FirstSelected();
        allowed = AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanPasteIntoItemNow(document, item); });
    }
    // A paste with the text tool goes into the text selection.
    if (TextSelection text; actionId == 0x112 && front && text.Read()) {
        const IxUIDRefList frames(text.frame);
        allowed = AllAllow(
            events, [&](IxLayoutEventReceiver &r) { return r.MayPasteText(document, frames, text.story, text.start); });
    }
    // Placing a file: into the one selected frame, or with nothing selected into a new frame.
    if (actionId == 0x1BB01 && front) {
        IxUIDRefList selected;
        ReadSelection(selected);
        if (selected.GetCount() == 1 && HasHostClass(*selected.GetAt(0))) {
            const IxUIDRef frame = *selected.GetAt(0);
            allowed = AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.MayPlaceImage(document, frame); });
        } else if (selected.GetCount() == 0) {
            allowed = AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.MayImportImageIntoDoc(document); });
        }
    }
    if (actionId >= 0x2C13 && actionId <= 0x2C16 && front) {
        IxUIDRefList selected;
        ReadSelection(selected);
        const int32_t kind = ArrangeKind(actionId);
        allowed =
            AllAllow(events, [&](IxLayoutEventReceiver &r) { return r.CanArrangeItemsNow(document, selected, kind); });
    }
    if (!allowed)
        return;
    TemporaryAction temporary(owner);
    if (IActionComponent *component = temporary.Component())
        component->PerformAction(context, actionId, mousePoint, widget);
}

void InLimitActionComponent::UpdateActionStates(IPMUnknown *context, IActionStateList *list, const PMPoint &mousePoint,
                                                IControlView *widget) {
    using namespace in_limit_action_component;
    if (!list)
        return;
    const bool excused = InPaletteUtils::TestActiveContext() != 0 || InPaletteUtils::TestFrontObject() != 0;
    std::vector<ClassID> handled;
    const int32_t count = list->GetCount();
    for (int32_t i = 0; i < count; ++i) {
        const ActionID action = list->GetActionAt(i);
        ClassID owner = kInvalidClass;
        uint16_t flags = 0;
        if (Owner(action, owner, flags) && std::find(handled.begin(), handled.end(), owner) == handled.end()) {
            handled.push_back(owner);
            // The owner is asked once for all its rows, each pointing back to the host's row.
            CActionStateList rows(count - i);
            for (int32_t j = i; j < count; ++j) {
                ClassID other = kInvalidClass;
                uint16_t otherFlags = 0;
                if (Owner(list->GetActionAt(j), other, otherFlags) && other == owner && (otherFlags & 1))
                    ZTDiscard(rows.AddEntry(list->GetActionAt(j), list->GetStateAt(j), list->GetNameAt(j), j),
                              "without memory the action is not listed");
            }
            if (rows.GetCount() > 0) {
                TemporaryAction temporary(owner);
                if (IActionComponent *component = temporary.Component()) {
                    component->UpdateActionStates(context, &rows, mousePoint, widget);
                    for (int32_t r = 0; r < rows.GetCount(); ++r) {
                        list->SetStateAt(rows.GetSourceIndexAt(r), rows.GetStateAt(r));
                        list->SetNameAt(rows.GetSourceIndexAt(r), rows.GetNameAt(r));
                    }
                }
            }
        }
        const int16_t state = list->GetStateAt(i);
        if ((state & kEnabled) && !StateAllowed(action, excused))
            list->SetStateAt(i, static_cast<int16_t>(state & ~kEnabled));
    }
}
