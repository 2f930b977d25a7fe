// The list model of the document statistics dialog: seven fixed rows of element and asset
// counts, a first column with their names and one column per document titled with its page
// range ("3-6"). It fills nothing but the names while the documents module is absent.
#pragma once

#include "base/core/list/MCVarData2.h"

#include <cstdint>

class IModuleApp;
class ZTObjArr;

class DocStatisticListData : public MCVarData2 {
public:
    static constexpr int32_t kRows = 7;
    static constexpr int32_t kLabelColumn = 0;

    DocStatisticListData(IModuleApp *app, const char *name);

    // Once on a fresh list, with dokKeyObj records. The rows are added also after a failure,
    // with the columns of the documents before it. 0 or the statistics manager's first error.
    [[nodiscard]] int32_t LoadStatistics(const ZTObjArr &documents);

private:
    IModuleApp *m_app;
};
