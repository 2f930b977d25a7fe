// The order (pronums) of the elements of an open document's variant file by where they stand:
// within each range of pages, by page, then from the top down, then from the left.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/PageRange.h"
#include "managers/proxies/DocumentMgr.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace element_position_sort {

struct Placed {
    int32_t page = 0, y = 0, x = 0, key = 0;
    proKeyObj element;
};

// The page the element's position is given on; an element without one counts on its first page.
int32_t PageOf(const proData &row) {
    return row.prosnrs != 0 ? row.prosnrs : row.prosnei;
}

} // namespace element_position_sort

using namespace element_position_sort;

int32_t ElementMgrImpl::UpdatePositionSort(const dvfKeyObj &file, const ZTObjArr &pageRanges) {
    const Document *open = DocumentMgr(Registry()).FindDocument(file);
    if (!open)
        return 0;
    const int32_t variant = open->GetVariantKavKeyValue();
    std::set<int32_t> handled;
    for (int32_t r = 0; r < pageRanges.GetCount(); ++r) {
        const auto *range = dynamic_cast<const PageRange *>(pageRanges.GetAt(r));
        if (!range)
            continue;
        ZTObjArr selected;
        if (const int32_t rc = SelectDocumentRange(*open, variant, range->first, range->last, selected))
            return rc;
        std::vector<Placed> placed;
        for (int32_t i = 0; i < selected.GetCount(); ++i) {
            const proKeyObj &key = static_cast<const proKeyObj &>(*selected.GetAt(i));
            const Element *element = FindElement(key, 0);
            // An element over several ranges is ordered in the first that holds it.
            if (!element || element->IsKindTwo() || !handled.insert(key.prokeyi).second)
                continue;
            const proData &row = element->GetData();
            placed.push_back({PageOf(row), row.propoyi, row.propoxi, key.prokeyi, key});
        }
        std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
            return std::tie(a.page, a.y, a.x, a.key) < std::tie(b.page, b.y, b.x, b.key);
        });
        ZTObjArr ordered;
        for (const Placed &p : placed)
            if (const int32_t rc = ordered.Add(p.element))
                return rc;
        if (ordered.GetCount() > 0)
            if (const int32_t rc = SetElementNumbers(open->GetDokKey(), ordered))
                return rc;
    }
    return 0;
}
