/*
 * Stores the options record together with its apply-first-value flag and hands both back in one
 * call.
 */
#include "host/document/commands/InSetDrawOptionsCmdData.h"

void InSetDrawOptionsCmdData::Set(const DrawOptionsRecord &options, uint8_t applyFirstValue) {
    m_options = options;
    m_applyFirstValue = applyFirstValue;
}

// A null pointer is allowed and reads the flag alone.
uint8_t InSetDrawOptionsCmdData::Get(DrawOptionsRecord *options) const {
    if (options)
        *options = m_options;
    return m_applyFirstValue;
}
