#include "ix/core/IxToolEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxToolEventManager.h"

#include <new>

IxToolArr::~IxToolArr() {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete static_cast<IxTool *>(GetAt(i));
}

IxToolEventReceiver::IxToolEventReceiver() {
    if (IxToolEventManager *manager = IxToolEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxToolEventReceiver::~IxToolEventReceiver() {
    if (IxToolEventManager *manager = IxToolEventManager::Get())
        manager->Unregister(this);
}

int32_t IxToolEventReceiver::AddTool(int32_t toolNumber, int32_t resourceId, const ZTWString &name, int32_t flags,
                                     int32_t groupToolNumber) {
    IxTool *tool = new (std::nothrow) IxTool(toolNumber, resourceId, name, flags, groupToolNumber);
    if (!tool)
        return ZTErr::ALLOCERR;
    const int32_t err = m_tools.Add(tool);
    if (err != 0)
        delete tool;
    return err;
}
