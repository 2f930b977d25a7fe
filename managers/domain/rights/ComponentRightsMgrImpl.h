// Whether the user may change the content, limits and layout of components, and place, create and delete them.
#pragma once

#include "managers/impl/IComponentRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ComponentRightsMgrImpl : public MgrImplBase<IComponentRightsMgr> {
public:
    explicit ComponentRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~ComponentRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new ComponentRightsMgrImpl(Registry()); }

    [[nodiscard]] int32_t MayModifyAnyLimits() override;
    [[nodiscard]] int32_t MayModifyTextContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyImageContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyAnyContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyCompLayout() override;
    [[nodiscard]] int32_t MayModifyCompLayoutOfDocs(const ZTObjArr &documents, ZTObjArr &allowed) override;
    [[nodiscard]] int32_t MayModifyCompLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyTextCompLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MaySaveCompLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayUserModifyCompContentOnly() override;
    [[nodiscard]] int32_t MayUserModifyCompContentOnly(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyTextLimits(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyImageLimits(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyAnyLimits(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayPlaceComponents(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayCreateComponent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayDeleteComponent(const dokKeyObj &document, const komKeyObj &component) override;
    [[nodiscard]] int32_t MayDeleteComponents(int32_t unused, const ZTObjArr &components, ZTObjArr &deletable) override;
    // 1 when the create right holds for global components of the document, else 0; always 0.
    [[nodiscard]] int32_t GetCopyTextBoxGlobalFlag(const dokKeyObj &document, int32_t &flag) override;
    // The place right, resp. the text-content right, of the document.
    [[nodiscard]] int32_t MayRecordCopyText(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayRecordCopyTextInVariant(const dokKeyObj &document, int32_t *out) override;
    // The text-content, resp. image-content, right of the document.
    [[nodiscard]] int32_t MayModifyFlaggedTextContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyFlaggedImageContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyInternetAnyContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayLayoutAllVariants(const dokKeyObj &document, int32_t *out) override;
};
