#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class CopyElementProcedure : public IWebServiceProcedure {
public:
    // flags: the ten copy switches in their order (null: all off).
    CopyElementProcedure(ZTUnknown *context, int32_t prokeyi, int32_t prokavkeyi, const ZTKeyArr &targetVariants,
                         const int32_t *flags, int32_t copyMode, int32_t resetWP, int32_t move, int32_t targetDocument,
                         const ZTKeyArr &elementClearFields);

    // Sends nothing and succeeds with no rows when the element, its variant or the targets are
    // missing (the address and the session are asked for first).
    [[nodiscard]] int32_t Run() override;

    const ZTObjArr &GetResultRows() const { return m_results; }

    static constexpr int32_t kFlagCount = 10;

private:
    ZTUnknown *m_context;
    ZTObjArr m_results;
    int32_t m_prokeyi;
    int32_t m_prokavkeyi;
    ZTKeyArr m_targets;
    int32_t m_flags[kFlagCount] = {};
    int32_t m_copyMode;
    int32_t m_resetWP;
    int32_t m_move;
    int32_t m_targetDocument;
    ZTKeyArr m_clearFields;
};
