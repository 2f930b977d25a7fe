#include "managers/domain/job/SearchAssetsByUserCriteriumProcedure.h"

#include "datamodel/searchItem2Data.h"
#include "datamodel/stringstringData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <string>

namespace {

ZTWString DecimalText(int32_t value) {
    const std::string digits = std::to_string(value);
    return ZTWString(std::u16string(digits.begin(), digits.end()).c_str());
}

} // namespace

SearchAssetsByUserCriteriumProcedure::SearchAssetsByUserCriteriumProcedure(ZTUnknown *context, const ZTObjArr &criteria,
                                                                           int32_t sortItem, int32_t descending,
                                                                           int32_t ignoreCase, ZTKeyArr &found,
                                                                           int32_t &count, int32_t &pageSize,
                                                                           int32_t &requestId)
    : m_context(context), m_sortItem(sortItem), m_descending(descending), m_found(found), m_count(count),
      m_pageSize(pageSize), m_requestId(requestId) {
    m_found.FreeBlock();
    stringstringData option;
    option.value1 = ZTWString(u"ignorecase");
    option.value2 = ZTWString(ignoreCase ? u"true" : u"false");
    m_inputError = m_request.Add(option);
    for (int32_t i = 0; m_inputError == 0 && i < criteria.GetCount(); ++i) {
        const auto *criterium = dynamic_cast<const AssetSearchCriterium *>(criteria.GetAt(i));
        if (!criterium)
            continue;
        searchItem2Data item;
        item.Field = DecimalText(criterium->GetFieldNumber());
        item.Table = DecimalText(criterium->GetTableNumber());
        item.Operator = static_cast<int16_t>(criterium->GetOperator());
        item.NumOperand = criterium->GetValueKind();
        if (!criterium->TakesValue()) {
            item.StrOperand = ZTWString(u"NULL");
            item.Flags = 0;
        } else {
            item.StrOperand = criterium->GetValue();
            item.Flags = criterium->GetFlag() ? 1 : 0;
        }
        m_inputError = m_request.Add(item);
    }
}

int32_t SearchAssetsByUserCriteriumProcedure::Run() {
    m_count = 0;
    m_pageSize = kPageSize;
    m_requestId = 0;
    m_found.FreeBlock();
    if (m_inputError)
        return m_inputError;
    ZTSoapClient *raw = nullptr;
    int32_t rc =
        elementweb::OpenElementClient(m_context, elementweb::kAssetService, VESKNGERR_WS_ASSETBINARY_CONFIG, raw, true);
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc)
        return rc;
    rc = jobweb::SendRows(*client, "searchConfigAttachmentId", m_request);
    if (rc == 0)
        rc = client->AddInt("bldSortItemDataExt", m_sortItem);
    jobweb::RowReply reply;
    if (rc == 0)
        rc = jobweb::CallForRows(*client, "search", reply);
    if (rc)
        return rc;
    m_count = reply.rows->list2.GetCount();
    // Each row's first key column is an asset key; one that cannot be added is skipped.
    for (int32_t i = 0; i < reply.rows->list2.GetCount(); ++i)
        m_found.Add(SqlFirstKey(reply.rows->list2.GetAt(i)));
    if (m_found.GetCount() > 1 && m_descending)
        m_found.Reverse();
    return 0;
}
