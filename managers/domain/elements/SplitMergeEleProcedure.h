#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class SplitMergeEleProcedure : public IWebServiceProcedure {
public:
    // variants: rows whose first key column is a catalogue-variant key (copied); split: 1 split,
    // 0 merge.
    SplitMergeEleProcedure(ZTUnknown *context, const proKeyObj &element, const ZTObjArr &variants, int32_t split);

    [[nodiscard]] int32_t Run() override;

    // Copies of the three result lists, each target replaced.
    void GetResults(ZTObjArr &first, ZTObjArr &second, ZTObjArr &third) const;

private:
    ZTUnknown *m_context;
    proKeyObj m_element;
    ZTObjArr m_variants;
    int32_t m_split;
    int32_t m_inputError;
    ZTObjArr m_first;
    ZTObjArr m_second;
    ZTObjArr m_third;
};
