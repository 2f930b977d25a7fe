/*
 * Converts and changes values of a raster component, reads its stored content, and supplies the
 * filters and orders of its two selectors. Both selectors send Match through MatchComponent and
 * differ in the value that means no filter and in the sort column. Their Compare methods cast
 * without a check and so need objects that Match has accepted.
 */
#include "managers/objects/RasterComponent.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/objects/RasterComponentZOrderSelector.h"
#include "managers/objects/RasterElement.h"
#include "managers/objects/StoredBlob.h"

// The column holds 16.16 fixed point, so 98304 becomes 1.5.
double RasterComponent::GetX() const {
    return FixedToDouble(m_row.rkppoxi);
}

double RasterComponent::GetWidth() const {
    return FixedToDouble(m_row.rkpbrei);
}

double RasterComponent::GetHeight() const {
    return FixedToDouble(m_row.rkphoei);
}

void RasterComponent::SetNumber(int16_t number) {
    // Setting the same number must not count as a change, so Touch is not reached.
    if (number == m_row.rkpnums)
        return;
    m_row.rkpnums = number;
    Touch();
}

int32_t RasterComponent::ReadBlobObject(ZTBlob &object) const {
    const bloKeyObj key(m_row.rkpkeyi, kBlobType, 0);
    const int32_t edit = m_set;
    return ReadStoredBlob(m_context, key, edit, object,
                          [&](ClientBlobMgr &blobs) { return blobs.ReadBlobObject(key, edit, object); });
}

namespace {

// The first three tests of both component selectors; none is -1 or 0 as the selector says.
int32_t MatchComponent(const ZTObject *obj, int32_t none, int32_t docTemplate, int32_t layout, int32_t includeDeleted) {
    const auto *component = dynamic_cast<const RasterComponent *>(obj);
    if (!component)
        return 0;
    // The template is read from the element layout, which is looked up only when a template is
    // asked for.
    if (docTemplate != none) {
        // A component whose element layout is not found passes.
        const RasterElement *element = component->GetElementLayout();
        if (element && element->GetData().rafvgbkeyi != docTemplate)
            return 0;
    }
    if (layout != none && layout != component->GetData().rkprafkeyi)
        return 0;
    return includeDeleted || component->GetState() != 4 ? 1 : 0;
}

const rkpData &RowOf(const ZTObject *obj) {
    return static_cast<const RasterComponent *>(obj)->GetData();
}

} // namespace

RasterComponentSelector::RasterComponentSelector(const rafKeyObj &layout) : m_layout(layout.rafkeyi) {}

RasterComponentSelector::RasterComponentSelector(const vgbKeyObj &docTemplate) : m_template(docTemplate.vgbkeyi) {}

int32_t RasterComponentSelector::Match(const ZTObject *obj) const {
    // Here -1 means no filter, so a key of 0 is a real value to compare with.
    return MatchComponent(obj, -1, m_template, m_layout, m_includeDeleted);
}

int32_t RasterComponentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const int32_t byNumber = ZTSortAlgo::CompareValues(RowOf(a).rkpnums, RowOf(b).rkpnums);
    // Components with equal numbers fall back to their hash, which gives them a settled order.
    return byNumber != 0 ? byNumber : ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}

RasterComponentZOrderSelector::RasterComponentZOrderSelector(const rafKeyObj &layout) : m_layout(layout.rafkeyi) {}

int32_t RasterComponentZOrderSelector::Match(const ZTObject *obj) const {
    // Here 0 means no filter, unlike the -1 of RasterComponentSelector.
    return MatchComponent(obj, 0, m_template, m_layout, m_includeDeleted);
}

int32_t RasterComponentZOrderSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    // Components with the same rkpordi compare as equal; there is no second criterion.
    return ZTSortAlgo::CompareValues(RowOf(a).rkpordi, RowOf(b).rkpordi);
}
