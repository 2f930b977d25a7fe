// The texts of a document the user sees directly: its display label and the page references of
// other documents.
#include "managers/objects/Document.h"

#include "base/core/object/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "managers/objects/ClientDokMgr.h"
#include "managers/objects/PaginaMgr.h"
#include "managers/objects/Pagination.h"
#include "managers/sql/VeskNGErrors.h"

int32_t Document::GetPaginaValue(int32_t document, int32_t offset, int32_t trace, ZTWString &out) {
    out.Empty();
    if (!m_pagination.pavkeyi)
        return 0;
    PaginaMgr paginations(m_factory);
    const Pagination *pagination = paginations.GetPagination(m_pagination.pavkeyi, 0);
    if (!pagination)
        return 0;
    ZTWString prefix, suffix;
    int32_t value = pagination->GetPageNumber(document, static_cast<int16_t>(offset), &prefix, &suffix);
    int32_t result = 0;
    if (value == 0) {
        int32_t page = 0;
        if (!m_pageCache.Lookup(document, page)) {
            page = 0;
            ClientDokMgr rows(m_factory);
            ZTObjArr found;
            result = rows.LoadByDocumentKey(document, found);
            if (result == 0) {
                const auto *first = found.GetCount() > 0 ? static_cast<const dokData *>(found.GetAt(0)) : nullptr;
                if (first && first->dokkatkeyi == GetKatKeyValue())
                    page = first->doksnei;
                // Also a document without page is remembered: it is not asked for again.
                result = m_pageCache.Set(document, page);
            }
        }
        if (result == 0 && page == 0) {
            if (trace)
                if (SubErrHand *handler = SubErrHand::GetInstance())
                    handler->WriteLogA(ZTString("Document::GetPaginaValue::VESKNGERR_PZH_EMPTY:1"));
            result = VESKNGERR_PZH_EMPTY;
        }
        if (result == 0) {
            prefix = u"(";
            suffix = u")";
            value = page + offset;
        }
    }
    if (value != 0) {
        out = prefix;
        out += ZTWStringFromLong(value);
        out += suffix;
    }
    return result;
}
