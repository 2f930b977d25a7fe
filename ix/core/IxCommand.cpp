#include "ix/core/IxCommand.h"

#include "ix/core/IxCommandImpl.h"

#include <new>

IxCommand::IxCommand(const ZTWString &name, int32_t kind) : m_name(name), m_kind(kind) {
    m_impl = new (std::nothrow) IxCommandImpl(this);
}

IxCommand::~IxCommand() {
    if (IxCommandImpl *impl = m_impl) {
        m_impl = nullptr;
        impl->Detach();
        delete impl;
    }
}

ZTWString IxCommand::GetName() {
    return m_name;
}

int32_t IxCommand::GetKind() {
    return m_kind;
}

ZTString IxCommand::GetLogDetails() {
    return ZTString();
}

void IxCommand::SetUndoable(int32_t flag) {
    m_undoable = flag;
}

int32_t IxCommand::IsUndoable() {
    return m_undoable;
}
