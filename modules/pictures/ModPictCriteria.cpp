// The module's small services for other modules: the value list of a connector's search
// criterion, and whether an image is hidden.
#include "modules/pictures/ModPict.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/bldData.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <cstdlib>

// "Photo,12" is added as "Photo" with key 12; "Logo" at index 1 gets key 2. A value with two
// commas is not split and keeps its whole text. Key text that is not a number becomes 0.
int32_t ModPict::AddCriterionValues(const ZTWStrArr &values, LBArray2 &list) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < values.GetCount(); ++i) {
        const ZTWString &value = values.GetAt(i);
        // "name,key" gives the key; anything else its position.
        if (value.GetFieldCount(u',') == 2) {
            const ZTString key = ZTWideToString(value.GetField(1, u','), 0);
            rc = list.Add(value.GetField(0, u','), static_cast<int32_t>(std::atol(key.GetText())));
        } else {
            rc = list.Add(value, i + 1);
        }
    }
    // Sorted only after the keys are given, so position keys follow the connector's order, not the
    // list's.
    if (rc == 0)
        rc = list.SortByText(1);
    return rc;
}

int32_t ModPict::GetCriterionValueList(LBArray2 &list, int32_t criterion) {
    ZTPictCon2 *connector = GetPictCon();
    if (!connector)
        return 0;
    ZTWStrArr criteria;
    connector->GetCriteria(criteria);
    // An index outside the criteria gives 0 and leaves the list untouched.
    if (criterion < 0 || criterion >= criteria.GetCount())
        return 0;
    ZTWStrArr values;
    connector->GetCriterionValues(values, criteria.GetAt(criterion));
    return AddCriterionValues(values, list);
}

// Hidden must be proven: a null image, another connector or an unreadable row counts as visible.
bool ModPict::IsImageVisible(ZTPict2 *image) {
    auto *standard = dynamic_cast<ZentPictCon2 *>(m_standardConnector);
    bldData row;
    return !(standard && image && standard->GetRecordRow(image->Hash(), row) && row.bldhids == 1);
}
