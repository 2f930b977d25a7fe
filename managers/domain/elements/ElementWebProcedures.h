// Element work that the server's element services carry out: copying or moving an element into
// other catalogue variants, aligning the element references of a document, splitting and merging
// elements and listing a document's switch-outs. Each procedure is built for one call, run by the
// web-service session (which logs in again and reruns it while the session is lost) and read.
// Every answer is a row set attached to the reply; its rows are rebuilt by the row factory.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class ZTDataSet2ArrStruct;
class ZTSoapClient;

namespace elementweb {

// Service numbers of the web-service directory.
constexpr int32_t kDocumentBinaryService = 29;
constexpr int32_t kElementService = 32;
constexpr int32_t kSwitchOutService = 33;
constexpr int32_t kJobsService = 6;
constexpr int32_t kAssetService = 24;

// The server's invalid-session fault, as far as a fault code contains it.
constexpr const char *kSessionFault = "VEZError_1";

// 0xF0025 for a fault whose code contains the invalid-session fault (the session logs in again
// and reruns the procedure), every other result unchanged.
int32_t MapElementFault(int32_t result, const ZTSoapClient &client);

// The first steps of every element procedure: the service's address (configCode when none), the
// session id (0xF0025 when none) and a client with "sid" as its first parameter.
int32_t OpenElementClient(ZTUnknown *context, int32_t service, int32_t configCode, ZTSoapClient *&client);

// Calls the operation, maps its fault and reads the reply's attachment into rows (which has a
// row factory). 0, or the code of the call or of the attachment.
int32_t CallForRowSet(ZTSoapClient &client, const char *operation, ZTDataSet2ArrStruct &rows);

// Calls the operation and copies one list (1 to 3) of the answer into out, which is empty after a
// failure.
int32_t CallIntoList(ZTSoapClient &client, const char *operation, int32_t list, ZTObjArr &out);

// A whole call whose parameters after "sid" are numbers: one list (1 to 3) of the answer replaces
// out, which is empty after a failure.
int32_t CallForList(ZTUnknown *context, int32_t service, int32_t configCode, const char *operation,
                    std::initializer_list<std::pair<const char *, int32_t>> params, int32_t list, ZTObjArr &out);

} // namespace elementweb

class CopyElementProcedure : public IWebServiceProcedure {
public:
    // flags: the ten copy switches in their order (null: all off).
    CopyElementProcedure(ZTUnknown *context, int32_t prokeyi, int32_t prokavkeyi, const ZTKeyArr &targetVariants,
                         const int32_t *flags, int32_t copyMode, int32_t resetWP, int32_t move,
                         int32_t targetDocument, const ZTKeyArr &elementClearFields);

    // Sends nothing and succeeds with no rows when the element, its variant or the targets are
    // missing (the address and the session are asked for first).
    int32_t Run() override;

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

class SyncProrefsProcedure : public IWebServiceProcedure {
public:
    // rows: the documents whose element references are aligned (copied).
    SyncProrefsProcedure(ZTUnknown *context, const ZTObjArr &rows);

    int32_t Run() override;

    // The second list of the reply.
    const ZTObjArr &GetResultRows() const { return m_results; }
    // 0, or the code that copying the input rows gave (Run returns it).
    int32_t GetInputError() const { return m_inputError; }

private:
    ZTUnknown *m_context;
    ZTObjArr m_input;
    ZTObjArr m_results;
    int32_t m_inputError;
};

class SplitMergeEleProcedure : public IWebServiceProcedure {
public:
    // variants: rows whose first key column is a catalogue-variant key (copied); split: 1 split,
    // 0 merge.
    SplitMergeEleProcedure(ZTUnknown *context, const proKeyObj &element, const ZTObjArr &variants, int32_t split);

    int32_t Run() override;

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

class GetSwitchoutProcedure : public IWebServiceProcedure {
public:
    // out: the caller's list, which each successful run fills.
    GetSwitchoutProcedure(ZTUnknown *context, const dokKeyObj &document, const kavKeyObj &baseVariant, ZTObjArr &out);

    int32_t Run() override;

private:
    ZTUnknown *m_context;
    dokKeyObj m_document;
    kavKeyObj m_baseVariant;
    ZTObjArr &m_out;
};

// The split suggestions of the element service for a document: a first list of groups, each an
// element key followed by the catalogue-variant keys suggested for it.
class SuggestSplitVariantsProcedure : public IWebServiceProcedure {
public:
    SuggestSplitVariantsProcedure(ZTUnknown *context, const dokKeyObj &document);

    int32_t Run() override;

    const ZTObjArr &GetGroups() const { return m_groups; }

private:
    ZTUnknown *m_context;
    dokKeyObj m_document;
    ZTObjArr m_groups;
};
