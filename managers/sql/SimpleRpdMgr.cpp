// Raw proofs in the page order of their documents. The statement is an 8-bit text, whose
// length is limited; the keys therefore go in runs small enough for one text each, and the
// rows of all runs are merged into one page order.
#include "managers/sql/SimpleRpdMgr.h"
#include "managers/sql/SqlIdioms.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "db/SQLAccess.h"

#include <algorithm>
#include <string>
#include <vector>

namespace simple_rpd_mgr {

constexpr int32_t kKeysPerGroup = 255;
// Keys of one statement: even eleven-digit keys keep the text well below the 8-bit limit.
constexpr int32_t kKeysPerStatement = 4000;

const char kStatement[] = "SELECT DISTINCT rpdkeyi, dokkeyi, doksnei, rpdkavkeyi FROM rpd, dva, dok WHERE rpddvakeyi "
                          "= dvakeyi AND dvadokkeyi = dokkeyi AND ( %s ) ORDER BY doksnei, rpdkavkeyi ";

// The OR of IN lists of at most 255 keys.
std::string Condition(const ZTKeyArr &keys) {
    std::string text;
    int32_t inGroup = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (inGroup == 0)
            text += i == 0 ? "rpdkeyi IN (" : " OR rpdkeyi IN (";
        else
            text += ", ";
        text += std::to_string(keys.GetAt(i));
        if (++inGroup == kKeysPerGroup) {
            text += ")";
            inGroup = 0;
        }
    }
    if (inGroup > 0)
        text += ")";
    return text;
}

struct Proof {
    int32_t key;
    int32_t document;
    int32_t firstPage;
    int32_t variant;
};

} // namespace simple_rpd_mgr

using namespace simple_rpd_mgr;

int32_t SimpleRpdMgr::BuildKeyCondition(const ZTObjArr &keys, ZTString &condition) {
    condition = ZTString();
    ZTKeyArr list;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        rc = list.Add(SqlFirstKey(keys.GetAt(i)));
    if (rc)
        return rc;
    const std::string text = Condition(list);
    if (text.size() > ZTStringMaxLength)
        return ZTErr::ARR_OVERFL;
    condition = ZTString(text.c_str());
    return 0;
}

int32_t SimpleRpdMgr::LoadInDocumentOrder(const ZTObjArr &proofs, ZTObjArr &keys, ZTKeyArr &documents,
                                          ZTKeyArr &documents2) {
    keys.Reset(0);
    documents.FreeBlock();
    documents2.FreeBlock();
    if (!access || proofs.GetCount() == 0)
        return 0;
    // Each proof once, so that the runs together answer as one DISTINCT statement would.
    ZTKeyArr unique;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < proofs.GetCount(); ++i)
        rc = unique.AddUnique(SqlFirstKey(proofs.GetAt(i)));
    std::vector<Proof> found;
    for (int32_t start = 0; rc == 0 && start < unique.GetCount(); start += kKeysPerStatement) {
        ZTKeyArr run;
        for (int32_t i = start; rc == 0 && i < unique.GetCount() && i < start + kKeysPerStatement; ++i)
            rc = run.Add(unique.GetAt(i));
        std::string sql(kStatement);
        sql.replace(sql.find("%s"), 2, Condition(run));
        if (rc == 0)
            rc = sql.size() > ZTStringMaxLength ? ZTErr::ARR_OVERFL : access->Compile(sql.c_str());
        if (rc == 0)
            rc = access->Execute(0);
        rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
            Proof proof{};
            const int32_t rc = SqlReadColumns(c, proof.key, proof.document, proof.firstPage, proof.variant);
            if (rc == 0)
                found.push_back(proof);
            return rc;
        });
    }
    // One run is already in page order; several are merged into it.
    std::stable_sort(found.begin(), found.end(), [](const Proof &a, const Proof &b) {
        return a.firstPage != b.firstPage ? a.firstPage < b.firstPage : a.variant < b.variant;
    });
    // After a failed run the rows read before it stay in the lists, with the run's code.
    int32_t added = 0;
    for (size_t i = 0; added == 0 && i < found.size(); ++i) {
        added = keys.Add(rpdKeyObj(found[i].key));
        if (added == 0)
            added = documents.AddUnique(found[i].document);
        if (added == 0)
            added = documents2.AddUnique(found[i].document);
    }
    return rc != 0 ? rc : added;
}
