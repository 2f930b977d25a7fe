#include "ix/core/IxCommandManager.h"

#include "ix/core/IxAlert.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxCommandImpl.h"

void IxCommandArr::DeleteCommands() {
    while (GetCount() > 0)
        delete static_cast<IxCommand *>(RemoveAt(GetCount() - 1));
}

void IxCommandManagerArr::DeleteManagers() {
    while (GetCount() > 0)
        delete static_cast<IxCommandManager *>(RemoveAt(GetCount() - 1));
}

IxCommandManager::IxCommandManager(const IxUIDRef &document) : m_document(document) {}

IxCommandManager::~IxCommandManager() = default;

void IxCommandManager::Clear() {
    m_commands.DeleteCommands();
    m_keys1.FreeBlock();
    m_word = 0;
}

int32_t IxCommandManager::LastIndexOf(int32_t cookie) const {
    for (int32_t i = m_commands.GetCount() - 1; i >= 0; --i)
        if (m_commands.At(i)->GetUndoCookie() == cookie)
            return i;
    return -1;
}

IxCommand *IxCommandManager::FindByCookie(int32_t cookie) const {
    const int32_t at = LastIndexOf(cookie);
    return at >= 0 ? m_commands.At(at) : nullptr;
}

namespace ix_command_manager {

// Through the implementation, which records the error in the command; a command without one
// has nothing to run.
int32_t Run(IxCommand *command, bool undo) {
    IxCommandImpl *impl = command->GetImpl();
    if (!impl)
        return 0;
    const int32_t result = undo ? impl->Undo() : impl->Redo();
    if (result != 0)
        IxErrorAlert(result);
    return result;
}

} // namespace ix_command_manager

int32_t IxCommandManager::UndoTo(int32_t cookie) {
    const int32_t first = LastIndexOf(cookie);
    int32_t result = 0;
    if (first < 0)
        return 0;
    for (int32_t i = m_commands.GetCount() - 1; i >= first; --i)
        result = ix_command_manager::Run(m_commands.At(i), true);
    return result;
}

int32_t IxCommandManager::RedoFrom(int32_t cookie) {
    const int32_t first = LastIndexOf(cookie);
    int32_t result = 0;
    if (first < 0)
        return 0;
    for (int32_t i = first; i < m_commands.GetCount(); ++i)
        result = ix_command_manager::Run(m_commands.At(i), false);
    return result;
}
