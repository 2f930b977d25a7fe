#include "modules/picturesui/browser/ImageSearch.h"

#include "base/core/object/ZTErrors.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "managers/impl/MetadataSearchCriterium.h"
#include "modules/picturesui/browser/ImageBrowserLists.h"
#include "modules/picturesui/browser/ImageSearchCriteria.h"

namespace vesk::modPict {

int32_t SearchImages(int32_t mode, ImageCriteria &criteria, int32_t sortField, int32_t sortDirection,
                     ZTWConfig &settings, QueryHistory &history, ImageSearchPorts &ports, ImageSearchResult &out) {
    out.ran = false;
    out.keys.FreeBlock();
    out.replace = mode != kSearchAdditional;
    // Without a criteria area there is nothing to search: "Find" and "Search in results" empty
    // the lists, "Find additional" leaves them.
    if (criteria.dunkaEdition) {
        out.ran = true;
        // The emptied lists keep no selection.
        if (out.replace)
            ports.ClearSelection();
        return 0;
    }
    criteria.rowCount = ClampRowCount(criteria.rowCount);
    if (criteria.rowCount == 0 || CountUsableRows(criteria) == 0) {
        ports.AlertNoCriteria();
        return 0;
    }
    if (const int32_t rc = SaveQuery(settings, ZTWString(kCurrentQuery), criteria))
        return rc;
    history.Push(criteria);
    ports.ClearSelection();
    out.ran = true;

    ZTObjArr assetCriteria;
    ZTObjArr metadataCriteria;
    ZTUnknown *factory = ports.GetFactory();
    const bool maySeeAll = ports.MaySeeAllImages();
    const ImageSearchRow &first = criteria.rows[0];
    ports.PrepareConnector(sortField, sortDirection);
    if (first.fieldKey != kFieldMetadataType)
        ports.SetSearchIgnoreCase(first.ignoreCase);
    for (int32_t n = 0; n < criteria.rowCount; ++n) {
        const ImageSearchRow &row = criteria.rows[n];
        if (row.fieldKey == kFieldMetadataType) {
            MetadataSearchCriterium *meta = new MetadataSearchCriterium(
                factory, MetadataFieldName(row), row.valueText, MetadataOperatorCode(row.operatorCode), row.ignoreCase);
            if (!meta || metadataCriteria.AddOwned(meta) != 0)
                return ZTErr::ALLOCERR;
            continue;
        }
        const int32_t userFieldType =
            row.fieldKey == kKindUserField ? ports.GetUserFieldType(row.itemKey, row.subItemKey) : 0;
        AssetCriterionValues values;
        if (const int32_t rc = MakeAssetCriterionValues(row, IsDateRow(row, userFieldType), maySeeAll, values))
            return rc;
        AssetSearchCriterium *asset =
            new AssetSearchCriterium(factory, values.fieldId, values.value, values.op, values.flag);
        if (!asset || assetCriteria.AddOwned(asset) != 0)
            return ZTErr::ALLOCERR;
    }

    ZTKeyArr metadataKeys;
    if (metadataCriteria.GetCount() > 0)
        if (const int32_t rc = ports.SearchMetadata(metadataCriteria, metadataKeys))
            return rc;
    if (assetCriteria.GetCount() > 0) {
        // Metadata criteria that found nothing leave nothing for the asset search to narrow.
        if (metadataCriteria.GetCount() == 0 || metadataKeys.GetCount() > 0) {
            int32_t rc = ports.SearchAssets(assetCriteria, out.keys);
            // Cancelled by the user: no error, and the lists stay as they are.
            if (rc == ZTErr::CMDCANC) {
                out.ran = false;
                out.keys.FreeBlock();
                return 0;
            }
            if (rc == 0 && metadataCriteria.GetCount() > 0)
                rc = KeepKeysIn(out.keys, metadataKeys);
            if (rc != 0)
                return rc;
        }
    } else if (const int32_t rc = out.keys.CopyFrom(metadataKeys)) {
        return rc;
    }
    if (mode == kSearchInResults) {
        ZTKeyArr listed;
        int32_t rc = ports.GetListedKeys(listed);
        if (rc == 0)
            rc = KeepKeysIn(out.keys, listed);
        if (rc != 0)
            return rc;
    }
    // The search service returns hidden images too; they must take no place in the light table,
    // or the user sees fewer images than it holds (none, when a hidden one comes first). A row
    // that cannot be read is left to the lists' own test.
    if (!maySeeAll)
        for (int32_t i = out.keys.GetCount() - 1; i >= 0; --i) {
            int32_t hidden = 0;
            if (ports.GetHiddenFlag(out.keys.GetAt(i), hidden) && hidden == 1)
                out.keys.RemoveAt(i);
        }
    if (const int32_t cut = CutToLightTable(out.keys, ports.GetMaxLightTableEntries()))
        ports.ReportError(cut);
    if (out.keys.GetCount() > 0 && ports.UpdateAssetDataAfterSearch())
        return ports.RefreshAssetData(out.keys);
    return 0;
}

} // namespace vesk::modPict
