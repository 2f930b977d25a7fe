/*
 * Defines the destructor and the key copy behind the assignment operator.
 */
#include "modules/templates/KypTreeKeyObj.h"

#include "base/core/misc/ZTDiscard.h"

KypTreeKeyObj::~KypTreeKeyObj() = default;

void KypTreeKeyObj::AssignKey(const kypKeyObj &key) {
    ZTDiscard(m_key = key, "two ints are copied");
}
