// The image search by metadata: one select of image keys with an EXISTS on the tag table per
// criterion, so that every criterion must hold. Values and tags are bound; the statement text
// holds only our own words, the connection's upper-case function and the numeric type keys.
#include "managers/impl/MediaMetadataMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTSqlLikeText.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/impl/MetadataSearchCriterium.h"

#include <string>

namespace media_metadata_mgr {

constexpr int32_t kEndOfData = 1;
constexpr int32_t kMaxBoundText = 1000;

// The comparison of a kind; empty for a kind that compares nothing.
const char *OperatorOf(int32_t kind) {
    switch (kind) {
    case MetadataSearchCriterium::kEqual:
        return "=";
    case MetadataSearchCriterium::kContains:
    case MetadataSearchCriterium::kBeginsWith:
    case MetadataSearchCriterium::kEndsWith:
        return "LIKE";
    case MetadataSearchCriterium::kGreater:
        return ">";
    case MetadataSearchCriterium::kLess:
        return "<";
    default:
        return "";
    }
}

// The kinds compared with LIKE, whose bound value is a pattern.
bool IsPatternKind(int32_t kind) {
    return kind == MetadataSearchCriterium::kContains || kind == MetadataSearchCriterium::kBeginsWith ||
           kind == MetadataSearchCriterium::kEndsWith;
}

// The condition of criterion j, empty when its kind compares nothing.
std::string ConditionOf(const MetadataSearchCriterium &criterium, int32_t j, const ZTString &upper) {
    const std::string op = OperatorOf(criterium.GetOperator());
    if (op.empty())
        return std::string();
    const std::string alias = "MMD" + std::to_string(j + 1);
    const std::string function = criterium.GetIgnoreCase() ? std::string(upper.GetText()) : std::string();
    return " AND EXISTS ( SELECT 1 FROM mmd " + alias + " WHERE " + alias + ".mmdbldkeyi = bldkeyi AND " + alias +
           ".mmdtagc LIKE :" + std::to_string(2 * j + 2) + " AND " + function + "(" + alias + ".mmdvalc) " + op + " :" +
           std::to_string(2 * j + 1) + (IsPatternKind(criterium.GetOperator()) ? kZTSqlLikeEscape : "") + " )";
}

// The value as compared: upper-cased when asked, with the wildcards of its kind. The user's own
// "%" and "_" match themselves: the kind says where the wildcards go.
ZTWString BoundValueOf(const MetadataSearchCriterium &criterium) {
    ZTWString value = criterium.GetValue().Mid(0, kMaxBoundText);
    if (criterium.GetIgnoreCase())
        value = value.Upper();
    if (IsPatternKind(criterium.GetOperator()))
        value = ZTSqlEscapeLike(value);
    switch (criterium.GetOperator()) {
    case MetadataSearchCriterium::kContains:
        return ZTWString(u"%") + value + ZTWString(u"%");
    case MetadataSearchCriterium::kBeginsWith:
        return value + ZTWString(u"%");
    case MetadataSearchCriterium::kEndsWith:
        return ZTWString(u"%") + value;
    default:
        return value;
    }
}

} // namespace media_metadata_mgr

int32_t MediaMetadataMgrImpl::SearchImages(const ZTObjArr &criteria, const ZTObjArr &types, int32_t allTypes,
                                           ZTObjArr &images) {
    images.Reset(0);
    SQLAccess *access = GetSessionSQLAccess();
    if (!access || criteria.GetCount() == 0 || (!allTypes && types.GetCount() == 0))
        return 0;

    std::string sql = "SELECT %A FROM %T WHERE (blddels = 0 OR blddels IS NULL) ";
    if (!allTypes) {
        sql += "AND bldbtykeyi IN (";
        for (int32_t i = 0; i < types.GetCount(); ++i) {
            if (i > 0)
                sql += ",";
            sql += std::to_string(static_cast<const btyKeyObj *>(types.GetAt(i))->btykeyi);
        }
        sql += ") ";
    }
    ZTString upper;
    access->GetUpperFunction(upper);
    for (int32_t j = 0; j < criteria.GetCount(); ++j)
        sql +=
            media_metadata_mgr::ConditionOf(*static_cast<const MetadataSearchCriterium *>(criteria.GetAt(j)), j, upper);

    bldKeyObj key;
    int32_t rc = CompileForDataSet(key, access, ZTString(sql.c_str()));
    if (rc)
        return rc;
    // A criterion that compares nothing has no markers in the statement: binding its two would
    // name markers the statement lacks. The numbers of the others stay as they are.
    for (int32_t j = 0; j < criteria.GetCount() && rc == 0; ++j) {
        const auto &criterium = *static_cast<const MetadataSearchCriterium *>(criteria.GetAt(j));
        if (*media_metadata_mgr::OperatorOf(criterium.GetOperator()) == '\0')
            continue;
        rc = access->BindWString(static_cast<int16_t>(2 * j), media_metadata_mgr::BoundValueOf(criterium));
        if (rc == 0) {
            const ZTWString tag =
                ZTWString(u"%") + criterium.GetTagName().Mid(0, media_metadata_mgr::kMaxBoundText) + ZTWString(u"%");
            rc = access->BindWString(static_cast<int16_t>(2 * j + 1), tag);
        }
    }
    if (rc == 0)
        rc = access->Execute(0);
    while (rc == 0) {
        rc = FetchIntoDataSet(key, access);
        if (rc == 0)
            rc = images.Add(key);
    }
    // Ending the select is the answer; it also closes a select left open by a failure.
    const int32_t ended = access->EndSelect();
    if (rc == 0 || rc == media_metadata_mgr::kEndOfData)
        rc = ended == media_metadata_mgr::kEndOfData ? 0 : ended;
    if (rc)
        images.Reset(0);
    return rc;
}
