#include "ix/core/IxCommandImpl.h"

#include "ix/core/IxCommand.h"

IxCommandImpl::~IxCommandImpl() {
    if (IxCommand *command = m_command) {
        m_command = nullptr;
        command->DetachImpl();
        delete command;
    }
}

namespace ix_command_impl {

int32_t Recorded(IxCommand *command, int32_t result) {
    if (result != 0)
        command->SetError(result);
    return result;
}

} // namespace ix_command_impl

int32_t IxCommandImpl::Do() {
    return m_command ? ix_command_impl::Recorded(m_command, m_command->Do()) : 0;
}

int32_t IxCommandImpl::Undo() {
    return m_command ? ix_command_impl::Recorded(m_command, m_command->Undo()) : 0;
}

int32_t IxCommandImpl::Redo() {
    return m_command ? ix_command_impl::Recorded(m_command, m_command->Redo()) : 0;
}

ZTWString IxCommandImpl::GetName() const {
    return m_command ? m_command->GetName() : ZTWString();
}
