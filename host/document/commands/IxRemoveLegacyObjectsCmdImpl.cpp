/*
 * Holds the creator code and option flags of the legacy removal, turning option numbers counted
 * from 1 into array slots counted from 0.
 */
#include "host/document/commands/IxRemoveLegacyObjectsCmdImpl.h"

void IxRemoveLegacyObjectsCmdImpl::SetCreatorCode(int32_t code) {
    const auto value = static_cast<uint32_t>(code);
    m_creator = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                 static_cast<uint8_t>(value)};
}

void IxRemoveLegacyObjectsCmdImpl::SetOption(int32_t which, int32_t value) {
    // Option 1 lands in slot 0 and option 5 in slot 4; GetOption answers 0 for numbers outside
    // that range.
    if (which >= 1 && which <= 5)
        m_options[static_cast<size_t>(which - 1)] = value;
}

int32_t IxRemoveLegacyObjectsCmdImpl::GetOption(int32_t which) const {
    return which >= 1 && which <= 5 ? m_options[static_cast<size_t>(which - 1)] : 0;
}
