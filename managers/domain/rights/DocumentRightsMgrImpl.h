// The rights on documents, their variant files and what stands on them, each asked of the
// rights core with one fixed predicate. Editing a variant file may also come from a right the
// user holds on that one document; its answer is kept per document for the logged-in user.
#pragma once

#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class DocumentRightsMgrImpl : public MgrImplBase<IDocumentRightsMgr> {
public:
    // The per-document rights of the user, by document key (bnuKeyObj: the user's name when the
    // user holds a right on the document, empty when not).
    static constexpr int32_t kDocumentGrants = 4735;
    static constexpr int16_t kDocumentObjectType = 150;

    explicit DocumentRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DocumentRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new DocumentRightsMgrImpl(Registry()); }

    [[nodiscard]] int32_t MayAccessAllDocuments(const kavKeyObj &variant, int32_t *out) override;
    [[nodiscard]] int32_t MayAccessAllDocuments() override;
    [[nodiscard]] int32_t MayAccessAllDocuments2(const kavKeyObj &variant, int32_t *out) override;
    [[nodiscard]] int32_t MayAccessAllDocuments2() override;
    [[nodiscard]] int32_t MayCreateDocument(const kavKeyObj &variant) override;
    [[nodiscard]] int32_t MayDeleteDocument(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayChangeDocuments(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayEditDocumentFile(const dvfKeyObj &file) override;
    [[nodiscard]] int32_t MayEditDocumentFields(const dvfKeyObj &file, int32_t *out) override;
    [[nodiscard]] int32_t MayEditDocumentFields2(const dvfKeyObj &file, int32_t *out) override;
    [[nodiscard]] int32_t MaySaveLocalDoc(const dvfKeyObj &file, int32_t *out) override;
    [[nodiscard]] int32_t MaySaveDvaDocToServer(const dvfKeyObj &file) override;
    [[nodiscard]] int32_t MayUseWorkPlans() override;
    [[nodiscard]] int32_t MayCreateWorkPlan() override;
    [[nodiscard]] int32_t MayUpdatePlaceHolders(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayRestrictedUpdatePlaceHolders(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayRestrictedUpdatePlaceHolders2(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayUpdatePlaceHolders2(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyTextContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyImageContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyAnyContent(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayUserModifyCompContentOnly() override;
    [[nodiscard]] int32_t MayModifyTextLimits(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyImageLimits(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyAnyLimits(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyTextContentInLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayApplyEleLayout() override;
    [[nodiscard]] int32_t MayApplyEleLayoutForStatuses(const kavKeyObj &variant, const ZTKeyArr &statuses,
                                                       int16_t unused) override;
    [[nodiscard]] int32_t MayApplyEleLayoutToDocument(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayApplyRasterLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyTextCompLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyCompLayout() override;
    [[nodiscard]] int32_t MayModifyCompLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayUserModifyCompContentOnly(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayPlaceComponents(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MaySaveCompLayout(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayOpenDocument(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayAccessDocument(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayEditDocumentExtras(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t HasStatusPerm1(const dvfKeyObj &file, staKeyObj *status) override;
    int32_t HasStatusPerm2(const dvfKeyObj &file) override;
    int32_t HasStatusPerm3(const dvfKeyObj &file) override;
    [[nodiscard]] int32_t HasStatusPerm4(const dvfKeyObj &file, staKeyObj *status) override;
    [[nodiscard]] int32_t HasStatusPerm5(const dvfKeyObj &file, staKeyObj *status) override;
    [[nodiscard]] int32_t MayModifyLimitsOnly(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t MayEditIndex() override;
    [[nodiscard]] int32_t MayEditIndex2() override;
    [[nodiscard]] int32_t MayEditIndex3() override;
    [[nodiscard]] int32_t MayEditIndexElements(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t IsTranslationBlocked(const dokKeyObj &document, int32_t *out) override;
    [[nodiscard]] int32_t StatusAllowsComponentEdit(const dvfKeyObj &file) override;
    [[nodiscard]] int32_t StatusAllowsSave(const dvfKeyObj &file) override;
    // documents module: the placed flags go with the document's save, so whoever may save the
    // file locally may record them.
    [[nodiscard]] int32_t MayMarkPlacedElements(const dvfKeyObj &file) override;
    // documents module: the images are brought up to date from the database whatever the
    // status holds of the placeholders.
    [[nodiscard]] int32_t MayUpdateImages(const dokKeyObj &document) override;
    [[nodiscard]] int32_t MayApplyPlacementRules(const dvfKeyObj &file, const staKeyObj &status) override;
    int32_t HasStatusPermission13(const dvfKeyObj &file, const staKeyObj &status) override;
    [[nodiscard]] int32_t MaySetLaterStatus(const dvfKeyObj &file) override;
    [[nodiscard]] int32_t MaySetEarlierStatus(const dvfKeyObj &file) override;
    // The open right of the file's document, judged by the file's own project variant and status.
    [[nodiscard]] int32_t MayOpenDocumentVariant(const dvfKeyObj &file) override;
    [[nodiscard]] int32_t MayRestrictedUpdatePlaceHolders3(const dokKeyObj &document, int32_t *out) override;

private:
    // The user's own or group right on the document, kept per document for the logged-in user.
    int32_t HasDocumentGrant(const dokKeyObj &document);
};
