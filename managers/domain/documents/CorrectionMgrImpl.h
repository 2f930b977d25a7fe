// The correction marks (proof remarks) on the pages of documents and on components: cached as
// Correction objects in the correction store. Creating one writes its row at once; changing and
// deleting one only change the cached object, which the document save writes later.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/impl/ICorrectionMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class Document;

class CorrectionMgrImpl : public MgrImplBase<ICorrectionMgr> {
public:
    explicit CorrectionMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~CorrectionMgrImpl() override = default;

    ZTObject *Clone() const override { return new CorrectionMgrImpl(Registry()); }

    Correction *GetCorrection(const korKeyObj &key) override;
    [[nodiscard]] int32_t GetLoadedDocumentCorrections(const dvfKeyObj &file, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetDocumentCorrections(const dvfKeyObj &file, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectCorrections(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override;
    [[nodiscard]] int32_t GetLoadedDocumentDoneCorrections(const dvfKeyObj &file, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetDocumentDoneCorrections(const dvfKeyObj &file, ZTObjArr &keys) override;
    [[nodiscard]] int32_t ListDocumentCorrections(const dvfKeyObj &file, LBObjArr &names) override;
    [[nodiscard]] int32_t ListLoadedDocumentCorrectionKeys(const dvfKeyObj &file, LBArray2 &names) override;
    [[nodiscard]] int32_t ListDocumentCorrectionKeys(const dvfKeyObj &file, LBArray2 &names) override;
    [[nodiscard]] int32_t CreateCorrection(const korData &row, korKeyObj *key) override;
    [[nodiscard]] int32_t UpdateCorrection(const korKeyObj &key, const korData &row) override;
    [[nodiscard]] int32_t DeleteCorrection(const korKeyObj &key) override;
    // 0xE0040 with an empty output when the element cannot be found.
    [[nodiscard]] int32_t GetElementCorrections(const proKeyObj &element, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetDoneElementCorrections(const proKeyObj &element, ZTObjArr &keys) override;

private:
    [[nodiscard]] int32_t CorrectionsOf(Document *document, ZTObjArr &keys);
    [[nodiscard]] int32_t DoneCorrectionsOf(Document *document, ZTObjArr &keys);
    // The done ones of the keys, copied into keys.
    [[nodiscard]] int32_t KeepDone(const ZTObjArr &all, ZTObjArr &keys);
    // The cached corrections of the document, deleted ones included, each handed to add.
    template <class Add> [[nodiscard]] int32_t NamesOf(Document *document, Add add);
    [[nodiscard]] int32_t KeyNamesOf(Document *document, LBArray2 &names);
};
