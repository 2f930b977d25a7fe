// One layout tool of a module, as its tool receiver registers it. It sits beside the tool
// receivers that create and own it, below the windows and menus.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/NonCopyable.h"

#include <cstdint>

class IxTool : public zentavia::NonCopyable {
public:
    // Behaviour flags, tested as 16-bit masks: 0x1 asks the receiver to start when the tool is
    // used, 0x2 and 0x4 go to the host tracker's two switches. A group tool number of 0 makes a
    // toolbox group of its own.
    IxTool(int32_t toolNumber, int32_t resourceId, const ZTWString &name, int32_t flags, int32_t groupToolNumber);
    ~IxTool() override;

    // 1 when the low 16 bits of the mask and the behaviour flags share a bit.
    int32_t HasFlag(int32_t mask) const;

    int32_t GetToolNumber() const { return m_toolNumber; }
    int32_t GetFlags() const { return m_flags; }
    int32_t GetGroupToolNumber() const { return m_groupToolNumber; }
    int32_t GetResourceId() const { return m_resourceId; }
    const ZTWString &GetName() const { return m_name; }

private:
    int32_t m_toolNumber;
    int32_t m_flags;
    int32_t m_groupToolNumber;
    int32_t m_resourceId;
    ZTWString m_name;
};
