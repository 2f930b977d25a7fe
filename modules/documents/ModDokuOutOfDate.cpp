// The out-of-date report: which documents show database objects changed after their variant
// file was stored, with one log line per document naming the changed object.
#include "modules/documents/ModDoku.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <string>

namespace mod_doku_out_of_date {

constexpr int32_t kTextCodePage = 1000;
constexpr int32_t kMaxCatalogName = 1000;

// Single place where numbers become text, so keys, page numbers and the class id in a log line are
// written in the same plain decimal form.
std::string Number(int32_t value) {
    return std::to_string(value);
}

// What the line says of the changed object, with its trailing blank.
std::string ObjectPart(const ZTObject &object) {
    // The class id is what makes the casts below valid: a case casts only to the type whose
    // kClassId it has matched. A key type without its own case ends in the default branch, which
    // prints the id instead of reading key fields.
    const int32_t classId = object.GetClassId();
    switch (classId) {
    case proKeyObj::kClassId: {
        const auto &key = static_cast<const proKeyObj &>(object);
        return "element (" + Number(key.prokeyi) + "," + Number(key.prokavkeyi) + ") ";
    }
    case komKeyObj::kClassId: {
        const auto &key = static_cast<const komKeyObj &>(object);
        return "component (" + Number(key.komkeyi) + "," + Number(key.komkavkeyi) + ") ";
    }
    case artKeyObj::kClassId: {
        const auto &key = static_cast<const artKeyObj &>(object);
        return "article (" + Number(key.artkeyi) + "," + Number(key.artkavkeyi) + ") ";
    }
    case prsKeyObj::kClassId: {
        const auto &key = static_cast<const prsKeyObj &>(object);
        return "price (" + Number(key.prsartkeyi) + "," + Number(key.prskavkeyi) + "," + Number(key.prsnums) + ") ";
    }
    case aflKeyObj::kClassId: {
        const auto &key = static_cast<const aflKeyObj &>(object);
        return "article attribute (" + Number(key.aflartkeyi) + "," + Number(key.aflkavkeyi) + "," +
               Number(key.aflftykeyi) + ") ";
    }
    default:
        return "an unrecognized object (classid = " + Number(classId) + ") ";
    }
}

} // namespace mod_doku_out_of_date

// The list in outdated is the result; the log lines are an extra that is written only when log is
// non-zero. A failure while logging therefore returns an error although outdated is already
// filled.
int32_t ModDoku::DescribeOutOfDate(const ZTObjArr &documents, ZTObjArr &outdated, int32_t log) {
    namespace mdo = mod_doku_out_of_date;
    // Reset comes before the test for an empty input, so that a caller's reused array does not
    // keep the hits of an earlier call.
    outdated.Reset(0);
    if (documents.GetCount() == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    ZTObjArr objects;
    if (const int32_t rc = ClientDokMgr(factory).ChangedContent(documents, outdated, objects))
        return rc;
    SubErrHand *errors = SubErrHand::GetInstance();
    if (!log || !errors)
        return 0;
    // Both arrays are read at the same index: objects[i] is the reason for outdated[i]. The loop
    // ends with the shorter one, so 3 documents with 2 objects give 2 lines, while the third
    // document stays in outdated.
    for (int32_t i = 0; i < outdated.GetCount() && i < objects.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(outdated.GetAt(i));
        dokData row;
        int32_t rc = ClientDokMgr(factory).LoadByKey(*key, row, 0);
        katData catalog;
        // The catalogue's key comes from the document row, so this load has to wait for the first
        // one to succeed. Either failure ends the report, and lines written before it remain.
        if (rc == 0)
            rc = ClientKatMgr(factory).LoadByKey(katKeyObj(row.dokkatkeyi), catalog, 0);
        if (rc != 0)
            return rc;
        ZTString name = ZTWideToString(catalog.katbezc, mdo::kTextCodePage);
        if (name.GetLength() > mdo::kMaxCatalogName)
            name = name.Mid(0, mdo::kMaxCatalogName);
        // A finished line reads: Document (7,2) "Tools", WP 10 - 12 is out of date because price
        // (5,2,1) has been modified.
        const std::string line = "Document (" + mdo::Number(row.dokkeyi) + "," + mdo::Number(row.dokkavkeyi) + ") \"" +
                                 std::string(name.GetText(), static_cast<size_t>(name.GetLength())) + "\", WP " +
                                 mdo::Number(row.doksnei) + " - " + mdo::Number(row.doksnli) + " is out of date because " +
                                 mdo::ObjectPart(*objects.GetAt(i)) + "has been modified.";
        if ((rc = errors->WriteLogA(ZTString(line.c_str()))) != 0)
            return rc;
    }
    return 0;
}
