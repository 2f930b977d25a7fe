/*
 * Passes the given state unchanged to the text limit switch of InLimitUtils.
 */
#include "host/core/InLimitUtils.h"
#include "host/document/documents/common/InDocUtils.h"

void InDocUtils::SetTextLimitState(int32_t state) {
    InLimitUtils::IgnoreTextLimit::SetIgnore(state);
}
