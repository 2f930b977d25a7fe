/*
 * Picks and orders image assignments by reading the selected row of each object. Objects without
 * such a row never match and compare as equal.
 */
#include "managers/values/ImageAssignSelector.h"

#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

ImageAssignSelector::ImageAssignSelector(const proKeyObj &element) : m_element(element.prokeyi) {}

ImageAssignSelector::ImageAssignSelector(const artKeyObj &article) : m_article(article.artkeyi) {}

int32_t ImageAssignSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const bozData *ra = SelectedRowOf<bozData>(a);
    const bozData *rb = SelectedRowOf<bozData>(b);
    if (!ra || !rb)
        return 0;
    if (ra->boznums != rb->boznums)
        return SignOf(int64_t{ra->boznums} - rb->boznums);
    // The operands are swapped to sort descending: at equal numbers, hashes 7 for a and 9 for b
    // give 2, a positive result, so b comes first. Widening to 64 bits keeps the difference from
    // overflowing.
    return SignOf(int64_t{b->Hash()} - a->Hash());
}

int32_t ImageAssignSelector::Match(const ZTObject *obj) const {
    const bozData *row = SelectedRowOf<bozData>(obj);
    if (!row)
        return 0;
    // Each constructor sets one of the two keys, so the other stays -1 and its test drops out. The
    // object type is checked too, since bozobjkeyi holds element and article keys alike.
    if (m_element != -1 && (row->boztyps != ImageAssignment::kElementObject || row->bozobjkeyi != m_element))
        return 0;
    if (m_article != -1 && (row->boztyps != ImageAssignment::kArticleObject || row->bozobjkeyi != m_article))
        return 0;
    return IsSelectedLive(obj, includeDeleted);
}
