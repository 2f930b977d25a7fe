/*
 * Builds a table of document statistics with a label column, one column per document and one row
 * per figure. Documents arrive one at a time but the table is entered by rows, so the cells are
 * gathered in one array per row and the rows are added at the end.
 */
#include "modules/docpalette/DocStatisticListData.h"

#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "managers/impl/DocStatisticData.h"
#include "managers/proxies/ClientDocStatisticMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <string>

namespace doc_statistic_list_data {

constexpr int32_t kStatisticTitle = (6 << 16) | 1354;
// The row labels are consecutive text ids from here: row r uses kFirstLabel + r.
constexpr int32_t kFirstLabel = (6 << 16) | 1355;
constexpr int32_t kFlags = 513;

ZTWString CountText(int32_t value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

} // namespace doc_statistic_list_data

DocStatisticListData::DocStatisticListData(IModuleApp *app, const char *name)
    : MCVarData2(name, -1, nullptr), m_app(app) {}

int32_t DocStatisticListData::LoadStatistics(const ZTObjArr &documents) {
    int32_t rc = AddColumnWithTextId(kLabelColumn, doc_statistic_list_data::kFlags,
                                     doc_statistic_list_data::kStatisticTitle, 350, -1, -1);
    if (rc != 0)
        return rc;
    // Each array starts with its label and then receives one cell per document, tagged with the
    // column it belongs to.
    LBArray2 rows[kRows];
    for (int32_t r = 0; r < kRows && rc == 0; ++r)
        rc = rows[r].Add(GetTextById(doc_statistic_list_data::kFirstLabel + r), kLabelColumn);
    if (rc != 0)
        return rc;
    // Without the documents module there are no statistics to show.
    if (!ModDokuPtr())
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ClientDocStatisticMgr statistics(factory);
    for (int32_t i = 0; rc == 0 && i < documents.GetCount(); ++i) {
        const auto *key = dynamic_cast<const dokKeyObj *>(documents.GetAt(i));
        DocStatisticData data;
        // An entry that is not a document key ends the loop with an error.
        rc = key ? statistics.GetDocumentStatistics(*key, data) : ZTErr::ALLOCERR;
        if (rc != 0)
            break;
        ZTWString title = doc_statistic_list_data::CountText(data.firstPage);
        title += u"-";
        title += doc_statistic_list_data::CountText(data.lastPage);
        // Columns are numbered from 1 in the order of the documents: the third one, i = 2, gets
        // column 3. Its title is the page range, such as "4-7", or "4-4" for a single page.
        rc = AddColumnWithTitle(i + 1, doc_statistic_list_data::kFlags, title, 40, -1, -1);
        // The order must match the consecutive label texts, because value r lands in the row
        // labelled kFirstLabel + r.
        const int32_t values[kRows] = {data.assetComponents,
                                       data.assignedAssets,
                                       data.elementsWithoutAssets,
                                       data.elementsWithAssets,
                                       data.assetsWithoutPlaceholderFlag,
                                       data.assetsWithPlaceholderFlag,
                                       data.placeholderPercentage};
        for (int32_t r = 0; r < kRows && rc == 0; ++r)
            rc = rows[r].Add(doc_statistic_list_data::CountText(values[r]), i + 1);
    }
    // Runs after an error too, so the figures gathered up to then are still entered; the first
    // error is the one returned.
    for (int32_t r = 0; r < kRows; ++r) {
        const int32_t added = AddRowWithCells(r, rows[r], 1);
        if (rc == 0)
            rc = added;
    }
    return rc;
}
