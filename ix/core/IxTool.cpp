#include "ix/core/IxTool.h"

IxTool::IxTool(int32_t toolNumber, int32_t resourceId, const ZTWString &name, int32_t flags, int32_t groupToolNumber)
    : m_toolNumber(toolNumber), m_flags(flags), m_groupToolNumber(groupToolNumber), m_resourceId(resourceId),
      m_name(name) {}

IxTool::~IxTool() = default;

int32_t IxTool::HasFlag(int32_t mask) const {
    return (mask & m_flags & 0xFFFF) != 0 ? 1 : 0;
}
