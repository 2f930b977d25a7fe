// The element search: turns the browser's criteria into one SELECT over the element table and
// remembers the found keys until the criteria change. It writes its statement itself: every
// value stands in it as a decimal number or a quoted literal.
#pragma once

#include "managers/impl/ISortingProMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/impl/ZTSearchParamList.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/lanData.h"

#include <cstdint>
#include <string>

class SortingProMgrImpl : public MgrImplFactoryOnly<ISortingProMgr, SortingProMgrImpl> {
public:
    // At most this many keys of elements, and as many held-back keys, per search.
    static constexpr int32_t kMaxKeys = 16000;

    explicit SortingProMgrImpl(ZTUnknown *registry) : MgrImplFactoryOnly(registry) {}

    void SetLanguage(const lanKeyObj &language) override;
    void SetCriteria(const ZTSearchParamList &criteria, int32_t excludeDeleted, int32_t matchNothing) override;
    int32_t GetResult(ZTObjArr &out) override;
    void SetVariantTypes(const ZTKeyArr &types) override;

private:
    // The statement's pieces are assembled as std::string (no length limit); a criterion that
    // cannot be written safely sets m_refusal, and the search then runs no statement.
    int32_t Search(const ZTSearchParamList &criteria, int32_t excludeDeleted, int32_t matchNothing);
    std::string BuildCriteriaCondition(const ZTSearchParamList &criteria, int32_t matchNothing);
    std::string BuildVariantCondition(const ZTSearchParamList &criteria, int32_t &documentRange);
    // The words go to binds, to be bound under the markers :1, :2, ... of the text.
    ZTWString BuildFullTextKeyList(const ZTSearchParamList &criteria, ZTWStrArr &binds);
    int32_t DeriveProjectType(const ZTSearchParamList &criteria);
    void BuildTextCondition(const ZTSearchParam &param, const std::string &column, std::string &target);
    void BuildDateCondition(const ZTSearchParam &param, const std::string &column, std::string &target);

    // The operator's text, or null (and the search refused) outside the eight comparisons.
    const char *OperatorText(const ZTSearchParam &param);
    // The text between apostrophes with every apostrophe doubled (the apostrophes not added).
    std::string Quoted(const ZTString &text);
    void Refuse(int32_t code);

    ZTObjArr m_result;
    int32_t m_stale = 1;
    ZTSearchParamList m_criteria;
    int32_t m_excludeDeleted = 0;
    int32_t m_matchNothing = 0;
    lanKeyObj m_language;
    ZTKeyArr m_variantTypes;

    std::string m_upper;
    int32_t m_refusal = 0;
};
