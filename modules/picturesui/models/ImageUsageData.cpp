/*
 * Turns usage records of images into the rows of a list. Update decides whether a refill is
 * needed, by comparing the images with those of the last successful fill; Fill clears the list,
 * runs the four queries in turn and passes each record to AddUsageRow, which makes one cell per
 * column. The columns have to be defined under the same ids that AddUsageRow uses. Texts used
 * again and again are fetched once, in the constructor, and picked by UsageText.
 */
#include "modules/picturesui/models/ImageUsageData.h"

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/objects/ImageUsage.h"
#include "managers/objects/ImageUsageArr.h"

namespace vesk::modPict {

namespace {

// Packs a text id: 6 in the upper 16 bits, the number in the lower. Text6(2) gives 393218; a
// number above 65535 would spill into the upper half.
constexpr int32_t Text6(int32_t number) {
    return (6 << 16) | number;
}

// Indexes into m_texts, so the order has to match kUsageTextIds. A new text needs the same place
// in both and a larger m_texts, which has room for 11.
enum UsageText : int32_t {
    kAsset,
    kLayoutObject,
    kLogoText,
    kTextComponent,
    kTable,
    kPageElement,
    kActive,
    kInactive,
    kDeleted,
    kYes,
    kNo,
};
constexpr int32_t kUsageTextIds[] = {Text6(1253), Text6(1254), Text6(1255), Text6(1256), Text6(1257), Text6(1263),
                                     Text6(1342), Text6(1343), Text6(1344), Text6(2),    Text6(3)};
// Indexed by the kind of a usage, 0 to 3.
constexpr int32_t kUsageTypeTexts[] = {Text6(1915), Text6(1916), Text6(1917), Text6(1918)};

// The fields are not in the order AddColumnWithTextId takes them: there the kind comes before the
// header.
struct UsageColumn {
    int32_t id;
    int32_t header;
    int16_t width;
    int32_t kind;
    int32_t tag;
};
// The order here is the order in which the columns are added, not that of their ids: the asset
// name comes first with id 3. Cells are addressed by id, so moving a line does not disturb the
// rows. The ids 11, 16 and 19 are not in use.
constexpr UsageColumn kColumns[] = {
    {ImageUsageData::kAssetName, Text6(1244), 80, 1, 21206},
    {ImageUsageData::kUsageType, Text6(1914), 80, 1, 21205},
    {ImageUsageData::kComponent, Text6(1243), 80, 1, 21204},
    {ImageUsageData::kComponentType, Text6(1245), 40, 1, 21207},
    {ImageUsageData::kElement, Text6(1246), 80, 1, 21208},
    {ImageUsageData::kPageFrom, Text6(1247), 40, 1, 21209},
    {ImageUsageData::kPageTo, Text6(1248), 40, 1, 21210},
    {ImageUsageData::kFolio, Text6(1264), 40, 1, 21216},
    {ImageUsageData::kPositionNumber, Text6(1249), 40, 1, 21211},
    {ImageUsageData::kProject, Text6(1251), 80, 1, 21213},
    {ImageUsageData::kProjectVariant, Text6(1262), 80, 1, 21214},
    {ImageUsageData::kElementStatus, Text6(1266), 80, 1, 21215},
    {ImageUsageData::kPlaced, Text6(1265), 40, 3, 21217},
    {ImageUsageData::kLogoVariant, Text6(1258), 80, 1, 21218},
    {ImageUsageData::kLogo, Text6(1259), 80, 1, 21220},
    {ImageUsageData::kComponentTemplate, Text6(1260), 80, 1, 21221},
    {ImageUsageData::kTemplateDocument, Text6(1261), 80, 1, 21223},
};

ZTWString Number(int32_t value) {
    ZTWString text;
    text.Format(u"%ld", value);
    return text;
}

} // namespace

ImageUsageData::ImageUsageData(const char *listName, ZTConfig *ownerConfig)
    : MCVarData2(listName, kListId, ownerConfig) {
    for (size_t i = 0; i < sizeof kUsageTextIds / sizeof kUsageTextIds[0]; ++i)
        m_texts[i] = GetTextById(kUsageTextIds[i]);
}

int32_t ImageUsageData::DefineColumns() {
    for (const UsageColumn &column : kColumns)
        if (const int32_t rc = AddColumnWithTextId(column.id, column.kind, column.header, column.width, column.tag, -1))
            return rc;
    return 0;
}

// Each kind of usage fills all 17 columns; what does not apply to the kind gets a dash.
int32_t ImageUsageData::AddUsageRow(const ImageUsage &usage, int32_t rowKey) {
    const ZTWString none(u"-");
    const bool component = usage.kind == 0;
    LBArray2 cells;
    int32_t rc = 0;
    // Remembers the first error and turns the later calls into no-ops, so one test before the row
    // is added is enough.
    auto put = [&](int32_t column, const ZTWString &text) {
        if (rc == 0)
            rc = cells.Add(text, column);
    };
    put(kComponent, component ? usage.componentName : none);
    // The range test guards the table: a kind of -1 or 4 shows a dash instead of reading outside
    // it.
    put(kUsageType, usage.kind >= 0 && usage.kind <= 3 ? GetTextById(kUsageTypeTexts[usage.kind]) : none);
    put(kAssetName, usage.imageName);
    if (component) {
        // The question mark stays for a component type without a case below, such as 4 or 6.
        ZTWString type(u"?");
        switch (usage.componentType) {
        case 1:
            type = m_texts[kTextComponent];
            break;
        case 2:
            type = m_texts[kLayoutObject];
            break;
        case 3:
            type = m_texts[kAsset];
            break;
        case 5:
            type = m_texts[kLogoText];
            break;
        case 7:
            type = m_texts[kTable];
            break;
        default:
            break;
        }
        put(kComponentType, type);
        // Both conditions are needed: a usage marked as placed but with document key 0 reads as
        // not placed.
        put(kPlaced, m_texts[usage.placed == 1 && usage.documentKey != 0 ? kYes : kNo]);
        put(kElement, usage.elementType == 2 ? m_texts[kPageElement] : usage.elementName);
        put(kPageFrom, Number(usage.firstPage));
        put(kPageTo, Number(usage.lastPage));
        // The number is cut to signed 16 bits before it is shown: 65535 would appear as -1.
        put(kPositionNumber, Number(static_cast<int16_t>(usage.pageNumber)));
        put(kProject, usage.catalogName);
        put(kProjectVariant, usage.variantName);
        put(kElementStatus, m_texts[usage.elementDeleted == 1   ? kDeleted
                                    : usage.elementDeleted == 2 ? kInactive
                                                                : kActive]);
        put(kFolio, usage.pageLabel);
    } else {
        for (int32_t column : {kComponentType, kPlaced, kElement, kPageFrom, kPageTo, kPositionNumber, kProject,
                               kProjectVariant, kElementStatus, kFolio})
            put(column, none);
    }
    put(kLogoVariant, usage.kind == 1 ? usage.logoVariantName : none);
    put(kLogo, usage.kind == 1 ? usage.logoName : none);
    put(kComponentTemplate, usage.kind == 2 ? usage.templateName : none);
    // Kinds 2 and 3 both name a template document, while the component template is shown for kind
    // 2 alone.
    put(kTemplateDocument, usage.kind == 2 || usage.kind == 3 ? usage.docTemplateName : none);
    if (rc != 0)
        return rc;
    return AddRowWithCells(rowKey, cells, 0);
}

int32_t ImageUsageData::Fill(const ZTKeyArr &images, ImageUsageSource &source) {
    // The row the user had selected is selected again by its place after the refill.
    MCListBas2 *control = GetListControl();
    // Has to be read before ClearAllRows, since the rows it refers to are gone afterwards.
    int32_t selectedRow = control ? control->GetSingleSelection() : -1;
    if (selectedRow < 0)
        selectedRow = -1;
    ClearAllRows();
    int32_t rowKey = 1;
    using Query = int32_t (ImageUsageSource::*)(const ZTKeyArr &, ImageUsageArr &);
    const Query queries[] = {&ImageUsageSource::GetComponentUsages, &ImageUsageSource::GetLogoVariantUsages,
                             &ImageUsageSource::GetComponentTemplateUsages,
                             &ImageUsageSource::GetTemplateDocumentUsages};
    int32_t rc = 0;
    for (size_t q = 0; rc == 0 && q < sizeof queries / sizeof queries[0]; ++q) {
        ImageUsageArr usages;
        rc = (source.*queries[q])(images, usages);
        // The row key runs on through all four queries, so it is unique in the list. It also
        // counts skipped usages: if the second of three is skipped, the keys are 1 and 3.
        for (int32_t i = 0; rc == 0 && i < usages.GetCount(); ++i, ++rowKey) {
            const ImageUsage &usage = usages.GetAt(i);
            // A template whose edited state no longer uses the image is not listed.
            if (usage.kind == 2 && !source.TemplateUsesImage(usage.templateKey, usage.imageKey))
                continue;
            rc = AddUsageRow(usage, rowKey);
        }
    }
    if (rc == 0) {
        // An unsorted list keeps the kinds in the order they were read.
        if (GetSortColumn() >= 0)
            Resort();
        // The place is kept, not the usage: row 5 is selected again whatever it now shows, and not
        // at all when only four rows are left.
        if (control && selectedRow >= 0 && selectedRow < GetRowCount())
            control->SelectRow(selectedRow);
    }
    // Also needed after an error, because the old rows are already cleared and some new ones may
    // be in.
    RedrawView();
    return rc;
}

int32_t ImageUsageData::Update(const ZTKeyArr &images, bool shown, bool force, ImageUsageSource &source) {
    // Nothing is remembered for a hidden list, so the next call with the list shown still sees the
    // change of images and fills.
    if (!shown)
        return 0;
    if (!force && m_filled && m_filledFor.SameKeys(images)) {
        RedrawView();
        return 0;
    }
    const int32_t rc = Fill(images, source);
    if (rc == 0) {
        // If the keys cannot be copied, m_filled becomes false and the next call fills again; the
        // fill itself still counts as successful.
        m_filled = m_filledFor.CopyFrom(images) == 0;
    }
    return rc;
}

} // namespace vesk::modPict
