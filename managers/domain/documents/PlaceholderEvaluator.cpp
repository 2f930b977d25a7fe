/*
 * Fetches placeholder texts for the pages of a loaded document from a web service and joins the
 * names of its departments into one text. LoadDocumentPlaceholderTexts drives it: the customer
 * settings decide which page lists are filled and for which catalogue variant. EvaluatePages then
 * creates one PlaceholderEvaluator per list and makes it call the service page by page, storing
 * each answer in the Document at once. Every step returns a code, and the first that is not 0 is
 * passed up and ends the work.
 */
#include "managers/domain/documents/PlaceholderEvaluator.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/depData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDepMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <cstdint>

namespace {

constexpr int32_t kPlaceholderService = 20;
constexpr int32_t kPlaceholderType = 55;

// Placeholder is served by the default branch, and so would be a list value added without a case
// of its own.
int32_t FieldOf(PlaceholderEvaluator::PageList list) {
    switch (list) {
    case PlaceholderEvaluator::PageList::MarketList:
        return 85;
    case PlaceholderEvaluator::PageList::MarketList2:
        return 87;
    default:
        return 88;
    }
}

// Every page of the document from the first, in order, into one of its lists; stops at the
// first failing page.
int32_t EvaluatePages(Document &document, PlaceholderEvaluator::PageList list, const dokKeyObj &key) {
    PlaceholderEvaluator evaluator(document.GetFactory(), list);
    int32_t first = 0, last = 0;
    document.GetPageRange(first, last);
    // Pages are counted from the start of the range: 10 to 12 gives 0, 1 and 2. The 64-bit
    // arithmetic keeps last minus first from overflowing, and a range that ends before it starts
    // makes no call.
    for (int64_t page = 0; page <= int64_t(last) - first; ++page) {
        ZTWString text;
        const int32_t rc = evaluator.EvaluatePage(key, static_cast<int32_t>(page), text);
        if (rc)
            return rc;
        // This choice and the one in FieldOf must stay in step, or a text computed for one field
        // would be stored in another list.
        switch (list) {
        case PlaceholderEvaluator::PageList::MarketList:
            document.SetPageText1(static_cast<int32_t>(page), text);
            break;
        case PlaceholderEvaluator::PageList::MarketList2:
            document.SetPageText2(static_cast<int32_t>(page), text);
            break;
        default:
            document.SetPageText3(static_cast<int32_t>(page), text);
            break;
        }
    }
    return 0;
}

// The departments of the raster fields of the document in its first catalogue variant, each
// once under the first name met, in case-insensitive order, joined by ", ".
int32_t LoadDepartmentText(Document &document) {
    ClientDepMgr departments(document.GetFactory());
    ZTObjArr rows;
    int32_t rc = departments.LoadByDocument(dokKeyObj(document.GetDokKey().dokkeyi, document.GetKavKeyValue()), rows);
    if (rc)
        return rc;
    LBArray2 names;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const depData *>(rows.GetAt(i));
        // Repeats are recognised by key, not by name, so two departments that share a name both
        // appear. Rows 4 Wine, 2 bread, 4 Wine end as "bread, Wine".
        if (names.FindKey(row->depkeyi) < 0) {
            rc = names.Add(row->depbezc, row->depkeyi);
            if (rc)
                return rc;
        }
    }
    rc = names.SortByText(1);
    if (rc)
        return rc;
    ZTWString joined;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        if (i > 0)
            joined += u", ";
        joined += *names.GetTextAt(i);
    }
    document.SetDepartmentText(joined);
    return 0;
}

} // namespace

PlaceholderEvaluator::PlaceholderEvaluator(ZTUnknown *factory, PageList list)
    : m_factory(factory), m_placeholderType(kPlaceholderType), m_placeholderField(FieldOf(list)) {}

int32_t PlaceholderEvaluator::EvaluatePage(const dokKeyObj &document, int32_t page, ZTWString &text) {
    text.Empty();
    if (document.dokkeyi == 0 || document.dokkavkeyi == 0 || page < 0)
        return 0;
    // The page key holds 16 bits; a wider index would name another page.
    if (page > INT16_MAX)
        return VESKNGERR_PAGE_RANGE_INVALID;
    const ZTString url = WebServiceMgr(m_factory).GetServiceURL(kPlaceholderService);
    if (url.IsEmpty())
        return VESKNGERR_WS_PLACEHOLDER_CONFIG;
    // The system proxy and the connect limit every web-service call uses.
    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("PlaceholderService")), 1, 15);
    int32_t rc = client.AddInt("placeholderType", m_placeholderType);
    if (rc == 0)
        rc = client.AddInt("placeholderField", m_placeholderField);
    if (rc == 0)
        rc = client.AddString("attachmentId", ZTString(rowsetattachment::kAttachmentId));
    if (rc)
        return rc;

    // The service takes its pages as a key list, so the single page travels as a list of one
    // entry.
    ZTObjArr keys;
    rc = keys.Add(dpgKeyObj(document.dokkeyi, document.dokkavkeyi, static_cast<int16_t>(page)));
    if (rc == 0)
        rc = rowsetattachment::AttachFirstList(client, keys);
    if (rc)
        return rc;

    ZTString answer;
    rc = client.CallString("evaluate", "evaluateResponse", answer);
    if (rc)
        return rc;
    // Assigned only after the call has succeeded; together with the Empty at the top this keeps a
    // failed page from carrying text.
    text = ZTStringToWide(answer, 0);
    return 0;
}

int32_t LoadDocumentPlaceholderTexts(Document &document) {
    CentralConfig config(document.GetFactory());
    const int32_t dokkeyi = document.GetDokKey().dokkeyi;
    int32_t rc = 0;
    if (config.IsCustomer(12) || config.IsCustomer(13) || config.IsCustomer(17)) {
        // The first list prefers the second catalogue variant; a key of 0 means there is none, and
        // the document's own variant is used. The other lists use the own variant directly.
        const int32_t second = document.GetSecondKavKey().kavkeyi;
        rc = EvaluatePages(document, PlaceholderEvaluator::PageList::MarketList,
                           dokKeyObj(dokkeyi, second ? second : document.GetKavKeyValue()));
    }
    // Customer 17 also passed the condition above, so it gets all three lists. For a document of 4
    // pages that makes 12 service calls, against 8 for customers 12 and 13 and 4 for the rest.
    if (rc == 0 && config.IsCustomer(17))
        rc = EvaluatePages(document, PlaceholderEvaluator::PageList::MarketList2,
                           dokKeyObj(dokkeyi, document.GetKavKeyValue()));
    if (rc == 0)
        rc = EvaluatePages(document, PlaceholderEvaluator::PageList::Placeholder,
                           dokKeyObj(dokkeyi, document.GetKavKeyValue()));
    // Comes last, so a failing service call also leaves the department text unset.
    if (rc == 0)
        rc = LoadDepartmentText(document);
    return rc;
}
