/*
 * Gives duplicated page items new instance numbers taken from the document's template. Sources and
 * copies are flattened into two lists that correspond by position, the distinct old numbers are
 * collected from the sources, and one new number is taken for each. A last pass copies the raster
 * slugs and writes the new numbers onto the copies. The sources are only read, and items that
 * shared a number before share one afterwards.
 */
#include "modules/raster/ModRasterLayoutEventReceiverUI.h"

#include "app/contracts/IModVgb.h"
#include "app/core/ModVgbPtr.h"
#include "datamodel/vgbData.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/raster/ModRaster.h"

#include <algorithm>
#include <vector>

namespace mod_raster_layout_event_receiver {

constexpr int32_t kRasterInstance = 31;
constexpr int32_t kLayoutInstance = 27;

// Every item with the items nested in it, children before their item; two lists of the same
// shape come out in the same order.
class Flattener : public IxBoxScaner {
public:
    explicit Flattener(IxUIDRefList &out) : m_out(out) {}
    int32_t Visit(const IxUIDRef &item) override { return m_out.Add(item); }

private:
    IxUIDRefList &m_out;
};

// The instance number of the type on the item, or -1.
int32_t InstanceOf(const IxUIDRef &item, int32_t type) {
    InstSlug slug(type, 0);
    return IxSlugUtils::GetSlug(item, slug) == 1 ? slug.key : -1;
}

// Keeps each number once, in order of first appearance, and drops the -1 that InstanceOf gives for
// an item without the slug; 0 counts as a number.
void Collect(std::vector<int32_t> &numbers, int32_t number) {
    if (number >= 0 && std::find(numbers.begin(), numbers.end(), number) == numbers.end())
        numbers.push_back(number);
}

int32_t IndexOf(const std::vector<int32_t> &numbers, int32_t number) {
    const auto found = std::find(numbers.begin(), numbers.end(), number);
    return found == numbers.end() ? -1 : static_cast<int32_t>(found - numbers.begin());
}

// A source without this slug is not an error: the copy is left as it is and 0 is returned.
template <class Slug> int32_t CopySlug(const IxUIDRef &source, const IxUIDRef &copy) {
    Slug slug;
    if (IxSlugUtils::GetSlug(source, slug) != 1)
        return 0;
    return IxSlugUtils::SetSlugOnItems(copy, slug);
}

// The position of the source's number in old selects the new one, so both vectors must be equally
// long. With old {4, 9} and renumbered {20, 21}, a source numbered 9 gives its copy 21.
int32_t Renumber(const IxUIDRef &source, const IxUIDRef &copy, int32_t type, const std::vector<int32_t> &old,
                 const std::vector<int32_t> &renumbered) {
    const int32_t at = IndexOf(old, InstanceOf(source, type));
    if (at < 0)
        return 0;
    InstSlug slug(type, renumbered[static_cast<size_t>(at)]);
    return IxSlugUtils::SetSlugOnItems(copy, slug);
}

} // namespace mod_raster_layout_event_receiver

using namespace mod_raster_layout_event_receiver;

void ModRasterLayoutEventReceiverUI::OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc,
                                               const IxUIDRefList &copies, int32_t value) {
    (void)value;
    if (const int32_t rc = RenumberCopies(sources, doc, copies))
        IxErrorAlert(rc);
}

int32_t ModRasterLayoutEventReceiverUI::RenumberCopies(const IxUIDRefList &sources, const IxUIDRef &doc,
                                                       const IxUIDRefList &copies) {
    // The template slug on the document marks it as a template document and supplies the key from
    // which the new numbers are taken.
    VgbSlug templateSlug;
    if (IxSlugUtils::GetSlugUnchecked(doc, templateSlug) != 1)
        return 0;
    IxUIDRefList from;
    IxUIDRefList to;
    Flattener walkFrom(from);
    Flattener walkTo(to);
    if (const int32_t rc = IxBoxScaner::VisitList(walkFrom, sources, nullptr, 1))
        return rc;
    if (const int32_t rc = IxBoxScaner::VisitList(walkTo, copies, nullptr, 1))
        return rc;
    std::vector<int32_t> raster;
    std::vector<int32_t> layout;
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        Collect(raster, InstanceOf(*from.GetAt(i), kRasterInstance));
        Collect(layout, InstanceOf(*from.GetAt(i), kLayoutInstance));
    }
    // Without the template module nothing is changed. The test stands before the first number is
    // taken, so none is used up.
    ModVgbPtr templates;
    if (!templates)
        return 0;
    const vgbKeyObj key(templateSlug.vgbkey);
    std::vector<int32_t> newRaster;
    std::vector<int32_t> newLayout;
    int32_t rc = 0;
    // One number is taken per distinct old number, not per item: sources numbered 4, 4, 9 use two.
    // After an error the vector may hold an unusable entry, but rc then keeps the item loop from
    // running.
    for (size_t i = 0; i < raster.size() && rc == 0; ++i)
        newRaster.push_back(m_module.TakeInstanceNumber(key, rc));
    // Layout instances come from the template module, which needs the counter moved on by hand: if
    // the next number is 12, 13 is stored and 12 is used.
    for (size_t i = 0; i < layout.size() && rc == 0; ++i) {
        const int32_t number = templates->GetNextInstance(key);
        rc = templates->SetNextInstance(key, number + 1);
        newLayout.push_back(number);
    }
    // The shorter list sets the limit, so a source without a counterpart is passed over instead of
    // reading beyond the end.
    const int32_t count = std::min(from.GetCount(), to.GetCount());
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        const IxUIDRef &source = *from.GetAt(i);
        const IxUIDRef &copy = *to.GetAt(i);
        rc = CopySlug<RkpSlug>(source, copy);
        if (rc == 0)
            rc = CopySlug<RafSlug>(source, copy);
        if (rc == 0)
            rc = CopySlug<RfpSlug>(source, copy);
        if (rc == 0)
            rc = Renumber(source, copy, kRasterInstance, raster, newRaster);
        if (rc == 0)
            rc = Renumber(source, copy, kLayoutInstance, layout, newLayout);
    }
    return rc;
}
