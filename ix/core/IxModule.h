// Every feature of the system is a module: an object that carries a numeric module id and is
// registered with the session's module manager from the moment its module part is constructed
// until its destructor runs.
#pragma once

#include "base/io/file/NonCopyable.h"

#include <cstdint>

class IxModule : public zentavia::NonCopyable {
public:
    // Appends the module to the session's manager when there is one.
    explicit IxModule(int32_t moduleId);
    // Removes the module from the session's manager when there is one.
    ~IxModule() override;

    int32_t GetModuleId() const { return m_moduleId; }

private:
    const int32_t m_moduleId;
};
