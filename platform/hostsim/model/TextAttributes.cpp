/*
 * Finds a class's attribute kind in the kTextAttributeRows table, derives the paragraph flag from
 * that kind, and stores a font value's face numbers.
 */
#include "platform/hostsim/model/TextAttributes.h"

#include <algorithm>
#include <iterator>

#include "platform/hostsim/model/TextAttributeRows.h"
#include "platform/hostsim/sdk/GetClass.h"

namespace hostsim::text_attributes {

int32_t KindOfClass(ClassID cls) {
    const auto *end = std::end(kTextAttributeRows);
    // Binary search, so the rows must stay in ascending order of cls; a row out of order can be
    // missed and answer -1.
    const auto *row = std::lower_bound(std::begin(kTextAttributeRows), end, cls,
                                       [](const TextAttributeRow &r, ClassID c) { return r.cls < c; });
    return row != end && row->cls == cls ? row->kind : -1;
}

int16_t ParagraphFlagValue::GetParagraphFlag() const {
    return KindOfClass(GetClass(GetBoss())) == 1 ? 1 : 0;
}

void FontFaceValue::SetFaceNumbers(int32_t count, const int32_t *numbers) {
    if (count <= 0 || !numbers)
        fNumbers.clear();
    else
        fNumbers.assign(numbers, numbers + count);
}

} // namespace hostsim::text_attributes
