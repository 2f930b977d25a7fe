/*
 * Stores the caption, id and state exactly as given; the state is not checked.
 */
#include "ix/core/IxContextMenuItem.h"

IxContextMenuItem::IxContextMenuItem(const ZTWString &caption, int32_t itemId, int32_t state)
    : m_caption(caption), m_itemId(itemId), m_state(state) {}

IxContextMenuItem::~IxContextMenuItem() = default;
