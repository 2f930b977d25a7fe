// Best-fit texts of advertising circles: the server names the distribution area of a set of
// documents, each seen in one catalogue variant together with the variants equivalent to it.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/kavData.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

namespace advertising_texts {

constexpr int32_t kAdvertisingCircleService = 25;
// Marks the end of one document's group of catalogue variants in the request list.
constexpr int32_t kGroupSeparator = -1;

// Per record in order: its catalogue variant, then the equivalents of its document in that
// variant; groups separated by one key -1. A row that matched is taken out of equivalents so
// that a later record cannot use it again. Every item of documents is a dokKeyObj.
int32_t BuildRequestList(const ZTObjArr &documents, ZTObjArr &equivalents, ZTObjArr &list) {
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const auto *record = static_cast<const dokKeyObj *>(documents.GetAt(i));
        int32_t rc = i > 0 ? list.Add(kavKeyObj(kGroupSeparator)) : 0;
        if (rc == 0)
            rc = list.Add(kavKeyObj(record->dokkavkeyi));
        for (int32_t j = 0; rc == 0 && j < equivalents.GetCount();) {
            const auto *row = static_cast<const dveData *>(equivalents.GetAt(j));
            if (row->dvedokkeyi == record->dokkeyi && row->dvekavkeyi == record->dokkavkeyi) {
                rc = list.Add(kavKeyObj(row->dvekvekeyi));
                equivalents.DeleteAt(j);
            } else {
                ++j;
            }
        }
        if (rc)
            return rc;
    }
    return 0;
}

} // namespace advertising_texts

using namespace advertising_texts;

int32_t DocumentMgrImpl::GetBestFitTexts(const ZTObjArr &documents, int32_t language, ZTWStrArr &texts) {
    texts.SetSize(0);
    if (documents.GetCount() == 0)
        return 0;
    // Checked before the query: the pair list of the query takes document keys only.
    for (int32_t i = 0; i < documents.GetCount(); ++i)
        if (!dynamic_cast<const dokKeyObj *>(documents.GetAt(i)))
            return VESKNGERR_DOK_KEYS_INVALID;

    ZTUnknown *context = Registry();
    ZTObjArr equivalents;
    int32_t rc = ClientDveMgr(context).LoadByDocuments(documents, equivalents);
    ZTObjArr list;
    if (rc == 0)
        rc = BuildRequestList(documents, equivalents, list);
    if (rc)
        return rc;
    const char *locale = language == 2 ? "DE" : "EN";

    const ZTString url = WebServiceMgr(context).GetServiceURL(kAdvertisingCircleService);
    if (url.IsEmpty())
        return VESKNGERR_WS_ADVCIRCLE_CONFIG;
    // The system proxy and the connect limit every web-service call uses.
    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("AdvertisingCircleService")), 1, 15);
    rc = client.AddString("attachmentId", ZTString(rowsetattachment::kAttachmentId));
    if (rc == 0)
        rc = client.AddString("locale", ZTString(locale));
    if (rc == 0)
        rc = rowsetattachment::AttachFirstList(client, list);
    if (rc)
        return rc;

    ZTStrArr answer;
    rc = client.CallStrings("getBestFitText", "getBestFitTextResponse", answer);
    if (rc)
        return rc;
    ZTWStrArr converted;
    for (int32_t i = 0; rc == 0 && i < answer.GetCount(); ++i)
        rc = converted.Add(ZTStringToWide(answer.GetAt(i), 0));
    if (rc)
        return rc;
    // Only a whole answer reaches the caller.
    for (int32_t i = 0; rc == 0 && i < converted.GetCount(); ++i)
        rc = texts.Add(converted.GetAt(i));
    if (rc)
        texts.SetSize(0);
    return rc;
}
