#include "managers/domain/image/ImageUsageMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/staData.h"
#include "db/SQLAccess.h"
#include "managers/objects/ImageUsage.h"
#include "managers/objects/ImageUsageArr.h"
#include "managers/objects/LImageUse.h"
#include "managers/sql/SqlIdioms.h"

namespace image_usage_mgr_impl {

constexpr int32_t kEndOfData = 1;
constexpr int32_t kNoSession = ZTErr::SQL_DISCON;

constexpr int32_t kComponentKind = 0;
constexpr int32_t kLogoVariantKind = 1;
constexpr int32_t kCompTemplateKind = 2;
constexpr int32_t kDocTemplateKind = 3;

constexpr const char16_t *kKeyClause = u"AND bvwbldkeyi in ( ";
constexpr const char16_t *kLogoKeyClause = u" bvwbldkeyi in ( ";

constexpr const char16_t *kComponentUsages =
    u"SELECT DISTINCT bvwbldkeyi, bldbezc, komkeyi, komdokkeyi, komkavkeyi, kombezc, komtyps, "
    u"komplas, komsnrs "
    u"FROM bvw, bld, kom "
    u"WHERE bvwtyps = 0 AND bvwobjkeyi = komkeyi AND bvwkavkeyi = komkavkeyi "
    u"AND bldkeyi = bvwbldkeyi ";

constexpr const char16_t *kCatalogUsages =
    u"SELECT /*+ Ordered */ bvwbldkeyi, bldbezc, katkeyi, katspes, katbezc, kavkeyi, kavbezc, "
    u"prokeyi, probezc, protyps, prosnei, prosnli, propnrs, promaskeyi, "
    u"komkeyi, kombezc, komtyps, komplas, komdokkeyi, komsnrs, prodels "
    u"FROM bvw, bld, kom, pro, kat, kav "
    u"WHERE bvwtyps = 0 AND bvwobjkeyi = komkeyi AND bvwkavkeyi = komkavkeyi "
    u"AND bldkeyi = bvwbldkeyi "
    u"AND prokeyi = komprokeyi "
    u"AND katkeyi = prokatkeyi "
    u"AND katkeyi = kavkatkeyi "
    u"AND (kavkeyi = komkavkeyi OR komkavkeyi = 0) "
    u"AND kavkeyi = prokavkeyi ";

constexpr const char *kCatalogPageTexts = "SELECT pagpags, pagprec, pagposc, doksnei FROM pag, dok, kat WHERE "
                                          "dokkavkeyi = :1 AND pagdokkeyi = dokkeyi AND dokkatkeyi = katkeyi "
                                          "AND pagpavkeyi = katpavkeyi AND doksnei <= :3 AND doksnli >= :2";

// A placed component is numbered only from the document that holds it: without the join to its
// own document every other document of the catalogue would give it a page.
constexpr const char16_t *kPagedUsages = u"SELECT bvwbldkeyi, katbezc, prosnei, propnrs, doksnei, "
                                         u"komplas, komsnrs, pagpags, pagprec, pagposc, prodels "
                                         u"FROM bvw, kom, pro, kat, dva, dok, pav, pag "
                                         u"WHERE bvwtyps = 0 AND bvwobjkeyi = komkeyi "
                                         u"AND komprokeyi = prokeyi "
                                         u"AND katkeyi = prokatkeyi "
                                         u"AND komplas = 1 "
                                         u"AND komdokkeyi = dokkeyi "
                                         u"AND dvadokkeyi = dokkeyi "
                                         u"AND pavkatkeyi = katkeyi "
                                         u"AND pagpavkeyi = pavkeyi "
                                         u"AND pagdokkeyi = dokkeyi ";

constexpr const char16_t *kLogoVariantUsages =
    u"SELECT /*+ Ordered INDEX(bvw bvwbldkeyi_FK) */ bvwbldkeyi, bldbezc, lgokeyi, lgobezc, lvakeyi, lvabezc "
    u"FROM bvw, bld, lva, lgo "
    u"WHERE";
constexpr const char16_t *kLogoVariantTail = u" AND bvwtyps = 2 AND lvakeyi = bvwobjkeyi AND lvakvtkeyi = bvwkavkeyi "
                                             u"AND bldkeyi = bvwbldkeyi "
                                             u"AND lgokeyi = lvalgokeyi ";

constexpr const char16_t *kCompTemplateUsages =
    u"SELECT /*+ Ordered */ bvwbldkeyi, bldbezc, kypkeyi, kypbezc, vgbkeyi, vgbbezc "
    u"FROM bvw, bld, kyp, vgb "
    u"WHERE bvwtyps = 1 AND bvwobjkeyi = kypkeyi AND kypkvtkeyi = bvwkavkeyi "
    u"AND bldkeyi = bvwbldkeyi "
    u"AND vgbkeyi = kypvgbkeyi ";

constexpr const char16_t *kDocTemplateUsages = u"SELECT /*+ Ordered */ bvwbldkeyi, bldbezc, vgbkeyi, vgbbezc "
                                               u"FROM bvw, bld, vgb "
                                               u"WHERE bvwtyps = 3 AND bvwobjkeyi = vgbkeyi "
                                               u"AND bldkeyi = bvwbldkeyi ";

constexpr const char *kDocumentStates = "SELECT /*+ Ordered */ DISTINCT wobstakeys "
                                        "FROM bvw, kom, dok, wob "
                                        "WHERE bvwbldkeyi = :1 AND bvwtyps = 0 "
                                        "AND komkeyi = bvwobjkeyi AND komkavkeyi = bvwkavkeyi "
                                        "AND komplas = 1 "
                                        "AND dokkeyi = komdokkeyi AND ( komkavkeyi = 0 OR dokkavkeyi = komkavkeyi ) "
                                        "AND wobobjkeyi = dokkeyi AND wobtyps = 150 AND wobvarkeyi = dokkavkeyi";

constexpr const char *kElementStates = "SELECT /*+ Ordered */ DISTINCT wobstakeys "
                                       "FROM bvw, kom, pro, wob "
                                       "WHERE bvwbldkeyi = :1 AND bvwtyps = 0 "
                                       "AND komkeyi = bvwobjkeyi AND komkavkeyi = bvwkavkeyi "
                                       "AND komplas <> 1 "
                                       "AND prokeyi = komprokeyi AND ( komkavkeyi = 0 OR komkavkeyi = prokavkeyi ) "
                                       "AND wobobjkeyi = prokeyi AND wobtyps = 170 "
                                       "AND ( komkavkeyi = 0 OR komkavkeyi = wobvarkeyi )";

int32_t ReadComponentUsage(SQLAccess *cursor, ImageUsage &u) {
    u.kind = kComponentKind;
    int16_t placed = 0;
    const int32_t rc = SqlReadColumns(cursor, u.imageKey, u.imageName, u.componentKey, u.documentKey,
                                      u.catalogVariantKey, u.componentName, u.componentType, placed, u.componentNumber);
    u.placed = placed;
    return rc;
}

int32_t ReadCatalogUsage(SQLAccess *cursor, ImageUsage &u) {
    u.kind = kComponentKind;
    int32_t master = 0;
    int16_t placed = 0;
    const int32_t rc = SqlReadColumns(cursor, u.imageKey, u.imageName, u.catalogKey, u.catalogSpecial, u.catalogName,
                                      u.catalogVariantKey, u.variantName, u.elementKey, u.elementName, u.elementType,
                                      u.firstPage, u.lastPage, u.pageNumber, master, u.componentKey, u.componentName,
                                      u.componentType, placed, u.documentKey, u.componentNumber, u.elementDeleted);
    u.placed = placed;
    if (rc != 0)
        return rc;
    // Special catalogs are marked in the list: 1 in brackets, 2 in parentheses.
    if (u.catalogSpecial == 1 || u.catalogSpecial == 2) {
        ZTWString marked(u.catalogSpecial == 1 ? u"[" : u"(");
        marked += u.catalogName;
        marked += u.catalogSpecial == 1 ? u"]" : u")";
        u.catalogName = marked;
    }
    // A variant of a master element shows no name of its own.
    if (master != 0)
        u.elementName.Empty();
    return 0;
}

int32_t ReadPagedUsage(SQLAccess *cursor, ImageUsage &u) {
    u.kind = kComponentKind;
    int32_t docStart = 0;
    int16_t placed = 0;
    int16_t pagpags = 0;
    ZTWString prefix;
    ZTWString suffix;
    const int32_t rc = SqlReadColumns(cursor, u.imageKey, u.catalogName, u.firstPage, u.pageNumber, docStart, placed,
                                      u.componentNumber, pagpags, prefix, suffix, u.elementDeleted);
    u.placed = placed;
    if (rc == 0)
        ImageUsageMgrImpl::FormatPageText(u, pagpags, prefix, suffix, docStart);
    return rc;
}

int32_t ReadLogoVariantUsage(SQLAccess *cursor, ImageUsage &u) {
    u.kind = kLogoVariantKind;
    return SqlReadColumns(cursor, u.imageKey, u.imageName, u.logoKey, u.logoName, u.logoVariantKey, u.logoVariantName);
}

int32_t ReadCompTemplateUsage(SQLAccess *cursor, ImageUsage &u) {
    u.kind = kCompTemplateKind;
    return SqlReadColumns(cursor, u.imageKey, u.imageName, u.templateKey, u.templateName, u.docTemplateKey,
                          u.docTemplateName);
}

int32_t ReadDocTemplateUsage(SQLAccess *cursor, ImageUsage &u) {
    u.kind = kDocTemplateKind;
    return SqlReadColumns(cursor, u.imageKey, u.imageName, u.docTemplateKey, u.docTemplateName);
}

} // namespace image_usage_mgr_impl

using namespace image_usage_mgr_impl;

void ImageUsageMgrImpl::AppendKeyClause(ZTWString &sql, const char16_t *head, const ZTKeyArr &images) {
    sql += head;
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        if (i > 0)
            sql += u",";
        sql += ZTWStringFromInt(images.GetAt(i));
    }
    sql += u" )";
}

void ImageUsageMgrImpl::FormatPageText(ImageUsage &usage, int16_t pagpags, const ZTWString &prefix,
                                       const ZTWString &suffix, int32_t docStartPage) {
    const int32_t offset = usage.placed == 1 ? usage.componentNumber : 0;
    const int32_t number = pagpags != 0 ? usage.firstPage + offset + pagpags - docStartPage : 0;
    usage.pageLabel.Empty();
    if (number == 0)
        return;
    usage.pageLabel = prefix;
    usage.pageLabel += ZTWStringFromInt(number);
    usage.pageLabel += suffix;
}

int32_t ImageUsageMgrImpl::RunUsageQuery(const ZTKeyArr &images, const char16_t *head, const char16_t *clause,
                                         const char16_t *tail, ImageUsageArr &usages,
                                         int32_t (*read)(SQLAccess *cursor, ImageUsage &usage)) {
    // The key clause is never written without keys.
    if (images.GetCount() == 0)
        return 0;
    ZTWString sql(head);
    AppendKeyClause(sql, clause, images);
    sql += tail;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return kNoSession;
    return SqlEachRow(cursor, sql, {}, [&](SQLAccess *c) {
        ImageUsage usage;
        const int32_t rc = read(c, usage);
        return rc ? rc : usages.Add(usage);
    });
}

int32_t ImageUsageMgrImpl::GetComponentUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return RunUsageQuery(images, kComponentUsages, kKeyClause, u"", usages, ReadComponentUsage);
}

int32_t ImageUsageMgrImpl::GetCatalogUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    // No keys, no query: the list the caller holds is left as it is.
    if (images.GetCount() == 0)
        return 0;
    int32_t rc = RunUsageQuery(images, kCatalogUsages, kKeyClause, u"", usages, ReadCatalogUsage);
    if (rc == 0)
        rc = FillCatalogPageTexts(usages);
    return rc;
}

int32_t ImageUsageMgrImpl::FillCatalogPageTexts(ImageUsageArr &usages) {
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return kNoSession;
    for (int32_t i = 0; i < usages.GetCount(); ++i) {
        ImageUsage &usage = usages[i];
        int32_t rc = cursor->Compile(kCatalogPageTexts);
        if (rc == 0)
            rc = SqlBindAll(cursor, {SqlBind::Int(1, usage.catalogVariantKey), SqlBind::Int(2, usage.firstPage),
                                     SqlBind::Int(3, usage.lastPage)});
        if (rc == 0)
            rc = cursor->Execute(0);
        int16_t pagpags = 0;
        int32_t docStart = 0;
        ZTWString prefix;
        ZTWString suffix;
        if (rc == 0)
            rc = cursor->Fetch(0);
        if (rc == 0) {
            rc = SqlReadColumns(cursor, pagpags, prefix, suffix, docStart);
            // Only a range inside exactly one document of the variant gives a page.
            if (rc == 0 && cursor->Fetch(0) == image_usage_mgr_impl::kEndOfData)
                FormatPageText(usage, pagpags, prefix, suffix, docStart);
        }
        cursor->EndSelect();
        if (rc != 0 && rc != image_usage_mgr_impl::kEndOfData)
            return rc;
    }
    return 0;
}

int32_t ImageUsageMgrImpl::GetPagedUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return RunUsageQuery(images, kPagedUsages, kKeyClause, u"", usages, ReadPagedUsage);
}

int32_t ImageUsageMgrImpl::GetLogoVariantUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return RunUsageQuery(images, kLogoVariantUsages, kLogoKeyClause, kLogoVariantTail, usages, ReadLogoVariantUsage);
}

int32_t ImageUsageMgrImpl::GetComponentTemplateUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return RunUsageQuery(images, kCompTemplateUsages, kKeyClause, u"", usages, ReadCompTemplateUsage);
}

int32_t ImageUsageMgrImpl::GetDocumentTemplateUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return RunUsageQuery(images, kDocTemplateUsages, kKeyClause, u"", usages, ReadDocTemplateUsage);
}

int32_t ImageUsageMgrImpl::CountImageUsages(int32_t image, int32_t &count) {
    count = 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return kNoSession;
    ZTWString sql(u"SELECT count(*) FROM bvw WHERE bvwbldkeyi = ");
    sql += ZTWStringFromInt(image);
    int32_t rc = cursor->Compile(sql);
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = cursor->Fetch(0);
    if (rc == 0)
        rc = cursor->GetValue(0, count);
    cursor->EndSelect();
    return rc;
}

int32_t ImageUsageMgrImpl::IsImageUsed(int32_t image, int32_t &used) {
    int32_t count = 0;
    const int32_t rc = CountImageUsages(image, count);
    if (rc == 0)
        used = count > 0 ? 1 : 0;
    return rc;
}

int32_t ImageUsageMgrImpl::GetUsageWorkflowStates(int32_t image, ZTObjArr &states) {
    if (image == 0)
        return 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return kNoSession;
    const int32_t before = states.GetCount();
    // The documents holding placed components come first; elements only when they give nothing.
    for (const char *sql : {kDocumentStates, kElementStates}) {
        ZTWString text;
        text.AssignFromString(ZTString(sql), 0);
        const int32_t rc = SqlEachInt(cursor, text, {SqlBind::Int(1, image)}, [&](int32_t status) {
            return states.Add(staKeyObj(static_cast<int16_t>(status)));
        });
        if (rc != 0 || states.GetCount() > before)
            return rc;
    }
    return 0;
}
