/*
 * Implements a record without stored members: reading and writing both succeed without touching
 * the stream, and state 0 counts as default.
 */
#include "ix/storage/IxOverflowSlug.h"

#include "ix/storage/IxStorageType.h"

IxOverflowSlug::IxOverflowSlug(int32_t state) : IxStorageData(IxStorageType::OverflowSlug), m_state(state) {}

IxOverflowSlug::~IxOverflowSlug() = default;

bool IxOverflowSlug::IsDefault() const {
    return m_state == 0;
}

int32_t IxOverflowSlug::ReadMembers(IxReader &) {
    return 0;
}

int32_t IxOverflowSlug::WriteMembers(IxWriter &) {
    return 0;
}
