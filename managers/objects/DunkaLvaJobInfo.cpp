/*
 * Builds the list text of a logo variant job: logo "Sun" and variant "Small" give "Sun/Small".
 */
#include "managers/objects/DunkaLvaJobInfo.h"

#include "base/core/misc/ZTTextHandler.h"

DunkaLvaJobInfo::~DunkaLvaJobInfo() = default;

ZTWString DunkaLvaJobInfo::GetDisplayText() const {
    ZTWString text;
    if (m_logoName.GetLength() > 0) {
        text = m_logoName;
        text.Append(u"/");
    }
    text.Append(m_variantName);
    return text;
}
