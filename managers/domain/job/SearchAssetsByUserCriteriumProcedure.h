#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/impl/IWebServiceProcedure.h"

#include <cstdint>

// The asset search: the constructor builds the option row and one criterion row per
// AssetSearchCriterium; a run fills the found keys (the manager's list) and the counts.
class SearchAssetsByUserCriteriumProcedure : public IWebServiceProcedure {
public:
    static constexpr int32_t kPageSize = 50;

    SearchAssetsByUserCriteriumProcedure(ZTUnknown *context, const ZTObjArr &criteria, int32_t sortItem,
                                         int32_t descending, int32_t ignoreCase, ZTKeyArr &found, int32_t &count,
                                         int32_t &pageSize, int32_t &requestId);
    [[nodiscard]] int32_t Run() override;

    const ZTObjArr &GetRequestRows() const { return m_request; }
    // 0, or the code that building the request rows gave (Run returns it).
    int32_t GetInputError() const { return m_inputError; }

private:
    ZTUnknown *m_context;
    ZTObjArr m_request;
    int32_t m_inputError = 0;
    int32_t m_sortItem;
    int32_t m_descending;
    ZTKeyArr &m_found;
    int32_t &m_count;
    int32_t &m_pageSize;
    int32_t &m_requestId;
};
