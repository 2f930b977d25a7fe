// Compressing documents is the server's work; the client only asks for it. The manager asks the
// compression service for one document and does not wait (the automation uses it); the
// procedure asks the stateful compression service for a list of documents, one after the other,
// and waits for each until the service reports it ready.
#pragma once

#include "managers/impl/IDocumentCompressorMgr.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class ZTString;

class DocumentCompressorMgrImpl : public MgrImplBase<IDocumentCompressorMgr> {
public:
    static constexpr int32_t kCompressionService = 2;

    explicit DocumentCompressorMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DocumentCompressorMgrImpl() override = default;

    ZTObject *Clone() const override { return new DocumentCompressorMgrImpl(Registry()); }

    // "compressDocument" with the key; the reply is not read. 0xF0027 without a service address.
    [[nodiscard]] int32_t CompressDocument(int32_t dokkeyi) override;
};
