// Synchronising a document between catalogue variants is the server's work: the manager packs
// the request rows (documents, target variants, options, file-server login, users, work groups)
// into a row-set attachment, calls the document synchroniser and unpacks the keys of what it
// copied and what it updated.
#pragma once

#include "managers/impl/IDocumentSynchronizationMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class DocumentSynchronizationMgrImpl : public MgrImplBase<IDocumentSynchronizationMgr> {
public:
    static constexpr int32_t kSynchronizerService = 21;

    explicit DocumentSynchronizationMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DocumentSynchronizationMgrImpl() override = default;

    ZTObject *Clone() const override { return new DocumentSynchronizationMgrImpl(Registry()); }

    // No documents or no variants: 0, nothing sent. Any failure leaves both results empty.
    [[nodiscard]] int32_t Synchronize(const ZTObjArr &documents, const ZTObjArr &variants,
                                      const synchronizeData &options, const ZTObjArr &users, const ZTObjArr &groups,
                                      const vfsloginData &login, ZTObjArr &copied, ZTObjArr &updated) override;
    [[nodiscard]] int32_t SynchronizeAndPickup(const ZTObjArr &documents, const ZTObjArr &variants,
                                               const synchronizeData &options, const ZTObjArr &users,
                                               const ZTObjArr &groups, const vfsloginData &login, int32_t pickupAll,
                                               ZTObjArr &copied, ZTObjArr &updated) override;

    // Whether the service needs the file-server login for these options: only when it copies
    // documents or moves layout or other files between the variants.
    static bool NeedsFileServerLogin(const synchronizeData &options);

private:
    // pickup < 0: "synchronize" without the pick-up parameter.
    [[nodiscard]] int32_t Run(const ZTObjArr &documents, const ZTObjArr &variants, const synchronizeData &options,
                              const ZTObjArr &users, const ZTObjArr &groups, const vfsloginData &login, int32_t pickup,
                              ZTObjArr &copied, ZTObjArr &updated);
};
