// Where images are used: in components, logo variants, component templates and document
// templates, with page texts for placed components, and the workflow states of the documents
// and elements that use an image. Every query is one text with the image keys written in as
// decimal numbers, run on the session's cursor.
#pragma once

#include "managers/impl/IImageUsageMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class SQLAccess;
class ZTWString;
struct ImageUsage;

class ImageUsageMgrImpl : public MgrImplBase<IImageUsageMgr> {
public:
    explicit ImageUsageMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~ImageUsageMgrImpl() override = default;

    ZTObject *Clone() const override { return new ImageUsageMgrImpl(Registry()); }

    [[nodiscard]] int32_t GetComponentUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetCatalogUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetPagedUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetLogoVariantUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetComponentTemplateUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetDocumentTemplateUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t IsImageUsed(int32_t image, int32_t &used) override;
    [[nodiscard]] int32_t CountImageUsages(int32_t image, int32_t &count) override;
    [[nodiscard]] int32_t GetUsageWorkflowStates(int32_t image, ZTObjArr &states) override;

    // The page text of a placed or unplaced component: prefix, page number and suffix when the
    // pagination numbers the page (pagpags not 0 and a number other than 0), else empty.
    static void FormatPageText(ImageUsage &usage, int16_t pagpags, const ZTWString &prefix, const ZTWString &suffix,
                               int32_t docStartPage);
    // " ( k1,k2 )" after the head of the key clause.
    static void AppendKeyClause(ZTWString &sql, const char16_t *head, const ZTKeyArr &images);

private:
    // head, the key clause of the images after clauseHead, and tail compiled and run; each fetched
    // row handed to read, whose record is appended. No images: nothing runs.
    [[nodiscard]] int32_t RunUsageQuery(const ZTKeyArr &images, const char16_t *head, const char16_t *clauseHead,
                                        const char16_t *tail, ImageUsageArr &usages,
                                        int32_t (*read)(SQLAccess *cursor, ImageUsage &usage));
    // The page texts of every record of the list from the pagination of the record's variant.
    [[nodiscard]] int32_t FillCatalogPageTexts(ImageUsageArr &usages);
};
