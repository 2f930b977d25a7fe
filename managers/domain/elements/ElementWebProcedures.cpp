/*
 * Turns element work into SOAP calls and brings the rows of the answer back to the procedures'
 * callers. A Run opens a client through OpenElementClient, adds its parameters after "sid", calls
 * the operation and takes the rows from the reply's attachment, through CallForRowSet or
 * CallIntoList. One result code runs through these steps: the first value other than 0 stops the
 * later ones and is returned. The results are emptied at the start of a Run, because the
 * web-service session may run the same procedure again after a new login and the second pass must
 * not add to the first.
 */
#include "managers/domain/elements/CopyElementProcedure.h"
#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/domain/elements/GetSwitchoutProcedure.h"
#include "managers/domain/elements/SplitMergeEleProcedure.h"
#include "managers/domain/elements/SuggestSplitVariantsProcedure.h"
#include "managers/domain/elements/SyncProrefsProcedure.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

namespace elementweb {

namespace {

// The name goes into the client's namespace and is not the address, which OpenElementClient asks
// for by number. Numbers without a case of their own, kElementService among them, get the element
// service's name, so a further service needs its own case here.
const char *ServiceName(int32_t service) {
    switch (service) {
    case kDocumentBinaryService:
        return "DocumentBinaryService";
    case kSwitchOutService:
        return "SwitchOutService";
    case kJobsService:
        return "JobsExtService";
    case kAssetService:
        return "AssetBinaryService";
    default:
        return "ElementServiceNG";
    }
}

// The value of the row's first key column as a key; 0 when it has none that holds one.
int32_t FirstKey(const ZTObject &object) {
    const auto *row = dynamic_cast<const ZTDataSet2 *>(&object);
    if (!row)
        return 0;
    ZTKeyArr columns;
    if (row->GetKeyColumns(columns) != 0 || columns.GetCount() == 0)
        return 0;
    // Only the first key column counts; further columns of a compound key are ignored.
    const int32_t column = columns.GetAt(0);
    const void *value = row->ColumnAddress(column);
    if (!value)
        return 0;
    // The value is read at the width of its column: a 16-bit column read as 32 bits would take in
    // the bytes behind it. Columns of other types yield 0.
    switch (row->ColumnType(column)) {
    case 1:
        return *static_cast<const int16_t *>(value);
    case 2:
        return *static_cast<const int32_t *>(value);
    default:
        return 0;
    }
}

} // namespace

// Only a SOAP fault is looked into; transport and other errors pass through, so that they do not
// set off a new login.
int32_t MapElementFault(int32_t result, const ZTSoapClient &client) {
    if (result != SoapErr::FAULT)
        return result;
    const ZTString code = client.GetFaultValue("faultcode");
    const std::string text(code.GetText(), static_cast<size_t>(code.GetLength()));
    // The session fault is its own code: "VEZError_1005" (a locked document) or "VEZError_10"
    // hold it as a prefix and are ordinary failures, not a reason to log in again.
    const std::string fault = kSessionFault;
    // The search goes on past a longer code, since the session fault may stand behind it. In
    // "VEZError_10 VEZError_1" the first hit is followed by the digit 0 and skipped; the second
    // ends the text and gives kNotLoggedIn. In "VEZError_10" alone nothing is left after the first
    // hit, and the fault is returned as it came.
    for (size_t at = text.find(fault); at != std::string::npos; at = text.find(fault, at + 1)) {
        const size_t end = at + fault.size();
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // above 127 can have.
        if (end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end])))
            return ClientWebServiceConnectMgr::kNotLoggedIn;
    }
    return result;
}

// The client belongs to the caller as soon as it is set, and that can be the case together with an
// error: when adding "sid" fails, the code is not 0 but the client exists. Callers therefore put
// the pointer into a unique_ptr before they look at the code. After the earlier failures the
// client is null.
int32_t OpenElementClient(ZTUnknown *context, int32_t service, int32_t configCode, ZTSoapClient *&client,
                          bool sessionFirst) {
    client = nullptr;
    // -1 stands for "not asked yet" and keeps the test below from taking it for a missing session.
    // The order decides which error wins when both address and session are missing: kNotLoggedIn
    // with sessionFirst, otherwise configCode.
    const int32_t sidFirst = sessionFirst ? ClientWebServiceConnectMgr(context).GetSessionId() : -1;
    if (sidFirst == 0)
        return ClientWebServiceConnectMgr::kNotLoggedIn;
    const ZTString url = WebServiceMgr(context).GetServiceURL(service);
    if (url.GetLength() == 0)
        return configCode;
    const int32_t sid = sessionFirst ? sidFirst : ClientWebServiceConnectMgr(context).GetSessionId();
    if (sid == 0)
        return ClientWebServiceConnectMgr::kNotLoggedIn;
    // With nothrow a failed allocation comes back as null and becomes a result code like the other
    // failures, instead of an exception.
    client = new (std::nothrow)
        ZTSoapClient(url, WebServiceMgrImpl::GetServiceNamespace(ZTString(ServiceName(service))), 1, 15);
    if (!client)
        return 0x70019;
    return client->AddInt("sid", sid);
}

int32_t CallForRowSet(ZTSoapClient &client, const char *operation, ZTDataSet2ArrStruct &rows) {
    // The fault has to be mapped before the result is tested, as the session recognises a lost
    // login by the mapped code alone. After a failed call rows is left as it was.
    int32_t rc = MapElementFault(client.Call(operation), client);
    if (rc)
        return rc;
    ZTString name;
    ZTBinary bytes;
    client.GetAttachment(name, bytes);
    rc = ReadObjectFromBlob(bytes, rows);
    // A failed read may have filled part of the lists, so they are dropped.
    if (rc)
        rows.Clear();
    return rc;
}

int32_t CallIntoList(ZTSoapClient &client, const char *operation, int32_t list, ZTObjArr &out) {
    VeskNGDataSet2Factory factory;
    ZTDataSet2ArrStruct reply(&factory);
    int32_t rc = CallForRowSet(client, operation, reply);
    // Values other than 1 and 2 select the third list. The copy is made here because the reply
    // ends with this method.
    if (rc == 0)
        rc = out.CopyFrom(list == 1 ? reply.list1 : list == 2 ? reply.list2 : reply.list3);
    if (rc)
        out.Reset(0);
    return rc;
}

} // namespace elementweb

// --- Copy ---

CopyElementProcedure::CopyElementProcedure(ZTUnknown *context, int32_t prokeyi, int32_t prokavkeyi,
                                           const ZTKeyArr &targetVariants, const int32_t *flags, int32_t copyMode,
                                           int32_t resetWP, int32_t move, int32_t targetDocument,
                                           const ZTKeyArr &elementClearFields)
    : m_context(context), m_prokeyi(prokeyi), m_prokavkeyi(prokavkeyi), m_targets(targetVariants), m_copyMode(copyMode),
      m_resetWP(resetWP), m_move(move), m_targetDocument(targetDocument), m_clearFields(elementClearFields) {
    // The array must hold as many entries as m_flags, since that whole size is copied. Null leaves
    // m_flags as it is.
    if (flags)
        std::memcpy(m_flags, flags, sizeof(m_flags));
}

int32_t CopyElementProcedure::Run() {
    // Names and values are paired by position alone: flags[3] is sent as "copyMissingArticles". A
    // change of order here has to be made by those who fill the array as well.
    static const char *const kFlagNames[kFlagCount] = {"allocateNewElementKeys",
                                                       "copyComponents",
                                                       "copyArticleAssignments",
                                                       "copyMissingArticles",
                                                       "copyPrices",
                                                       "completeGroups",
                                                       "addGroups",
                                                       "magicGroupStructure",
                                                       "deleteSolvanePriceGraphics",
                                                       "unplaceComponents"};
    m_results.Reset(0);
    ZTSoapClient *raw = nullptr;
    int32_t rc =
        elementweb::OpenElementClient(m_context, elementweb::kElementService, VESKNGERR_WS_ELEMENTSNG_CONFIG, raw);
    // Taken over before the test of rc, so that a client whose "sid" could not be added is freed
    // too.
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc)
        return rc;
    // With no element, no source variant or no target there is nothing to copy, which counts as
    // success with empty results. The test follows the opening, so a missing address or session is
    // still reported for such a request.
    if (m_prokeyi == 0 || m_prokavkeyi == 0 || m_targets.GetCount() == 0)
        return 0;
    rc = client->AddInt("prokeyi", m_prokeyi);
    if (rc == 0)
        rc = client->AddInt("proKavkey", m_prokavkeyi);
    if (rc == 0)
        rc = client->AddInts("targetKavkeys", m_targets);
    for (int32_t i = 0; rc == 0 && i < kFlagCount; ++i)
        rc = client->AddBool(kFlagNames[i], m_flags[i]);
    if (rc == 0)
        rc = client->AddInt("copyMode", m_copyMode);
    if (rc == 0)
        rc = client->AddBool("resetWP", m_resetWP);
    if (rc == 0)
        rc = client->AddBool("move", m_move);
    if (rc == 0)
        rc = client->AddInt("targetdokkeyi", m_targetDocument);
    if (rc == 0)
        rc = client->AddInts("elementClearFields", m_clearFields);
    if (rc)
        return rc;
    return elementweb::CallIntoList(*client, "copy", 1, m_results);
}

// --- Reference alignment ---

SyncProrefsProcedure::SyncProrefsProcedure(ZTUnknown *context, const ZTObjArr &rows)
    : m_context(context), m_inputError(m_input.CopyFrom(rows)) {}

int32_t SyncProrefsProcedure::Run() {
    m_results.Reset(0);
    // The constructor cannot return a code, so a failed copy of the input is kept and reported
    // here, before the server is contacted with an incomplete list.
    if (m_inputError)
        return m_inputError;
    // The documents travel as the second list of a row set; the reply needs no factory to write.
    ZTDataSet2ArrStruct request;
    ZTBinary bytes;
    int32_t rc = request.list2.CopyFrom(m_input);
    if (rc == 0)
        rc = WriteObjectToBlob(request, bytes);
    if (rc)
        return rc;
    ZTSoapClient *raw = nullptr;
    rc = elementweb::OpenElementClient(m_context, elementweb::kDocumentBinaryService,
                                       VESKNGERR_WS_DOCUMENTBINARY_CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    // The parameter carries the id of the attachment, not the keys themselves; the keys are in the
    // bytes attached below under the content id.
    if (rc == 0)
        rc = client->AddString("documentKeys", ZTString(rowsetattachment::kAttachmentId));
    if (rc)
        return rc;
    client->SetAttachment(ZTString(rowsetattachment::kAttachmentContentId), bytes);
    return elementweb::CallIntoList(*client, "alignLayoutForDok", 2, m_results);
}

// --- Split and merge ---

SplitMergeEleProcedure::SplitMergeEleProcedure(ZTUnknown *context, const proKeyObj &element, const ZTObjArr &variants,
                                               int32_t split)
    : m_context(context), m_element(element), m_split(split), m_inputError(m_variants.CopyFrom(variants)) {}

// Serves both directions, chosen by m_split. For element 100 in variant 3 and variant rows with
// the first keys 4 and 5, a split sends proKey 100 and kavKeys 4 and 5; a merge also sends kavKey
// 3, the element's own variant.
int32_t SplitMergeEleProcedure::Run() {
    m_first.Reset(0);
    m_second.Reset(0);
    m_third.Reset(0);
    if (m_inputError)
        return m_inputError;
    ZTSoapClient *raw = nullptr;
    int32_t rc =
        elementweb::OpenElementClient(m_context, elementweb::kElementService, VESKNGERR_WS_ELEMENTSNG_CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc)
        return rc;
    ZTKeyArr variantKeys;
    for (int32_t i = 0; rc == 0 && i < m_variants.GetCount(); ++i)
        rc = variantKeys.Add(elementweb::FirstKey(*m_variants.GetAt(i)));
    if (rc == 0)
        rc = client->AddInt("proKey", m_element.prokeyi);
    if (rc == 0 && !m_split)
        rc = client->AddInt("kavKey", m_element.prokavkeyi);
    if (rc == 0)
        rc = client->AddInts("kavKeys", variantKeys);
    if (rc)
        return rc;
    VeskNGDataSet2Factory factory;
    // All three lists of the answer are wanted, so the reply is read here and not through
    // CallIntoList, which hands out one.
    ZTDataSet2ArrStruct reply(&factory);
    rc = elementweb::CallForRowSet(*client, m_split ? "splitElement" : "mergeElement", reply);
    if (rc == 0)
        rc = m_first.CopyFrom(reply.list1);
    if (rc == 0)
        rc = m_second.CopyFrom(reply.list2);
    if (rc == 0)
        rc = m_third.CopyFrom(reply.list3);
    // The three lists belong together: if one copy fails, those already made are dropped as well.
    if (rc) {
        m_first.Reset(0);
        m_second.Reset(0);
        m_third.Reset(0);
    }
    return rc;
}

// The lists keep the order of the reply; RunSplitMerge takes them as created, changed and deleted.
void SplitMergeEleProcedure::GetResults(ZTObjArr &first, ZTObjArr &second, ZTObjArr &third) const {
    first.CopyFrom(m_first);
    second.CopyFrom(m_second);
    third.CopyFrom(m_third);
}

// --- Switch-outs and split suggestions ---

namespace elementweb {

int32_t CallForList(ZTUnknown *context, int32_t service, int32_t configCode, const char *operation,
                    std::initializer_list<std::pair<const char *, int32_t>> params, int32_t list, ZTObjArr &out) {
    // Emptied first, because a failure while opening the client or adding parameters never reaches
    // CallIntoList, which would do it otherwise.
    out.Reset(0);
    ZTSoapClient *raw = nullptr;
    int32_t rc = OpenElementClient(context, service, configCode, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    for (auto param = params.begin(); rc == 0 && param != params.end(); ++param)
        rc = client->AddInt(param->first, param->second);
    // The client is used only when rc is 0, which also means that it is not null.
    return rc ? rc : CallIntoList(*client, operation, list, out);
}

} // namespace elementweb

// GetSwitchout reads no result back from the procedure but expects Run to fill out, so the list
// has to live until the call is over.
GetSwitchoutProcedure::GetSwitchoutProcedure(ZTUnknown *context, const dokKeyObj &document,
                                             const kavKeyObj &baseVariant, ZTObjArr &out)
    : m_context(context), m_document(document), m_baseVariant(baseVariant), m_out(out) {}

// The switch-out variant is the document's own: document 50 in variant 7 with base variant 2 sends
// documentKey 50, baseVariantKey 2 and switchOutVariantKey 7.
int32_t GetSwitchoutProcedure::Run() {
    return elementweb::CallForList(m_context, elementweb::kSwitchOutService, VESKNGERR_WS_SWITCHOUT_CONFIG,
                                   "getSwitchOuts",
                                   {{"documentKey", m_document.dokkeyi},
                                    {"baseVariantKey", m_baseVariant.kavkeyi},
                                    {"switchOutVariantKey", m_document.dokkavkeyi}},
                                   2, m_out);
}

SuggestSplitVariantsProcedure::SuggestSplitVariantsProcedure(ZTUnknown *context, const dokKeyObj &document)
    : m_context(context), m_document(document) {}

// The answer stays in m_groups as one flat list in which element keys are followed by their
// variant keys; the element manager takes the groups apart.
int32_t SuggestSplitVariantsProcedure::Run() {
    // Like every other call of the element service, the suggestions are asked within the
    // session: the server answers no one it does not know.
    return elementweb::CallForList(
        m_context, elementweb::kElementService, VESKNGERR_WS_ELEMENTSNG_CONFIG, "suggestSplitVariants",
        {{"documentKey", m_document.dokkeyi}, {"variantKey", m_document.dokkavkeyi}}, 1, m_groups);
}
