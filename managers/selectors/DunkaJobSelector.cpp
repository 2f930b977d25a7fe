#include "managers/selectors/DunkaJobSelector.h"

#include "managers/objects/DunkaDocJobDetails.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaJobInfo.h"

namespace dunka_job_selector {

// The sign of a - b, without the overflow of the difference of two keys far apart.
int32_t Order(int32_t a, int32_t b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

const DunkaDocJobDetails *DetailsOf(const DunkaJobInfo *info) {
    return info && info->GetKind() == DunkaJobInfo::kDocumentJob ? &static_cast<const DunkaDocJobInfo *>(info)->GetDetails()
                                                                 : nullptr;
}

} // namespace dunka_job_selector

int32_t DunkaJobSelector::Match(const ZTObject *object) const {
    const DunkaJobInfo *info = DunkaJobInfo::From(object);
    if (!info)
        return 0;
    if (m_kind != kAnyKind && m_kind != info->GetKind())
        return 0;
    const DunkaDocJobDetails *details = dunka_job_selector::DetailsOf(info);
    if (m_documentKey != 0 && (!details || details->documentKey != m_documentKey))
        return 0;
    if (m_variantKey != 0 && (!details || details->variantKey != m_variantKey))
        return 0;
    return 1;
}

int32_t DunkaJobSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    using dunka_job_selector::Order;
    const DunkaJobInfo *x = DunkaJobInfo::From(a);
    const DunkaJobInfo *y = DunkaJobInfo::From(b);
    int32_t result = 0;
    if (x && y && m_order == kByDueDate) {
        result = x->GetJob().aufbisd.Compare(y->GetJob().aufbisd);
    } else if (x && y && m_order == kByCatalogAndPage) {
        const DunkaDocJobDetails *p = dunka_job_selector::DetailsOf(x);
        const DunkaDocJobDetails *q = dunka_job_selector::DetailsOf(y);
        if (p && q) {
            result = Order(p->catalogNumber1, q->catalogNumber1);
            if (result == 0)
                result = Order(p->catalogKey, q->catalogKey);
            if (result == 0)
                result = Order(p->GetListFirstPage(), q->GetListFirstPage());
        } else if (p) {
            result = -1;
        } else if (q) {
            result = 1;
        }
    }
    if (result == 0 && a && b)
        result = Order(a->HashValue(), b->HashValue());
    return result;
}
