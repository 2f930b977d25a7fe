/*
 * Reports a key met for the second time as HSH_DUPKEY and leaves table and key as error text, for
 * example "wob 17", if a handler exists.
 */
#include "managers/sql/SqlChainGuard.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"

int32_t SqlChainGuard::Visit(int32_t key) {
    if (m_seen.Find(key) < 0)
        return m_seen.Add(key);
    if (SubErrHand *handler = SubErrHand::GetInstance()) {
        ZTString detail(m_table ? m_table : "");
        detail.AppendText(" ");
        detail.Append(ZTStringFromLong(key));
        handler->SetErrorText(detail, ZTErr::HSH_DUPKEY);
    }
    return ZTErr::HSH_DUPKEY;
}
