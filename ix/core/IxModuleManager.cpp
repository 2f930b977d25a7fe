#include "ix/core/IxModuleManager.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxSessionData.h"

IxModuleManager::~IxModuleManager() {
    // First registered first; a module's destructor then finds nothing more to remove here,
    // because it is off the list before it is deleted.
    while (m_modules.GetCount() > 0) {
        IxModule *module = static_cast<IxModule *>(m_modules.RemoveAt(0));
        delete module;
    }
}

IxModuleManager *IxModuleManager::Get() {
    return IxSessionGet(&IxSessionData::moduleManager);
}

void IxModuleManager::Add(IxModule *module) {
    ZTDiscard(m_modules.Add(module), "the index of the new entry is not needed");
}

void IxModuleManager::Remove(IxModule *module) {
    // By pointer: a second module with an id already registered must not take the first one's
    // entry with it when it goes.
    const int32_t at = m_modules.IndexOf(module);
    if (at >= 0)
        m_modules.RemoveAt(at);
}

IxModule *IxModuleManager::FindModule(int32_t moduleId) const {
    for (int32_t i = 0; i < m_modules.GetCount(); ++i)
        if (m_modules.At(i)->GetModuleId() == moduleId)
            return m_modules.At(i);
    return nullptr;
}
