#include "host/ui/tools/InToolTrackerRegister.h"

#include "host/values/InPlugInIds.h"
#include "ix/core/IxTool.h"
#include "ix/core/IxToolArr.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"

void InToolTrackerRegister::Register(ITrackerPairRegistry *trackers) {
    IxToolEventManager *manager = IxToolEventManager::Get();
    if (!trackers || !manager)
        return;
    for (int32_t i = 0; i < manager->GetCount(); ++i) {
        const IxToolEventReceiver *receiver = manager->GetAt(i);
        if (!receiver)
            continue;
        const IxToolArr &tools = receiver->GetTools();
        for (int32_t t = 0; t < tools.GetCount(); ++t) {
            if (const IxTool *tool = tools.At(t))
                trackers->RegisterTracker(kLayoutDrag,
                                          inid::kClassToolBase + static_cast<ClassID>(tool->GetToolNumber()),
                                          inid::kClassToolTracker);
        }
    }
}
