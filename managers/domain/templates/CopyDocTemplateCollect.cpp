// Turning the selection of a template copy into copy rows: each selected key object goes to the
// collector of its kind, which reads the source rows and puts copies into the insert, update or
// table-format list. The small collectors (template blob, variant data, placeholder templates and
// formats, style sheets, table formats) live here.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tvdData.h"
#include "managers/domain/templates/RowProgress.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/proxies/ClientTbfMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <vector>

namespace copy_doc_template_collect {

using copy_doc_template_progress::RowProgress;

constexpr int32_t kCollectingText = 0x50129;
constexpr int16_t kTemplateBlob = 0;
constexpr int16_t kTemplateFormats = 1;

// The target of a source key: its map entry, else the placeholder of a new object.
int32_t TargetOf(const ZTKeyValueMap *map, int32_t key) {
    int32_t value = 0;
    return map && map->Lookup(key, value) ? value : -key;
}

std::vector<int32_t> VariantKeys(const ZTObjArr &types) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < types.GetCount(); ++i)
        out.push_back(static_cast<const kvtKeyObj *>(types.GetAt(i))->kvtkeyi);
    return out;
}

// Into the updates when the target has the row already, else into the inserts.
int32_t AddCopy(const ZTObject &row, bool exists, ZTObjArr &inserts, ZTObjArr &updates) {
    return (exists ? updates : inserts).Add(row);
}

} // namespace copy_doc_template_collect

using namespace copy_doc_template_collect;

int32_t CopyDocTemplateMgrImpl::CollectRows(ZTObjArr &objects, ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes,
                                            ZTObjArr &tableFormats) {
    ZTKeyValueMap *stlMap = nullptr, *kypMap = nullptr, *rafMap = nullptr, *rasMap = nullptr, *tbfMap = nullptr;
    int32_t rc = 0;
    if ((rc = GetKeyMap(stlKeyObj::kClassId, stlMap)) != 0 || (rc = GetKeyMap(kypKeyObj::kClassId, kypMap)) != 0 ||
        (rc = GetKeyMap(rafKeyObj::kClassId, rafMap)) != 0 || (rc = GetKeyMap(rasKeyObj::kClassId, rasMap)) != 0 ||
        (rc = GetKeyMap(tbfKeyObj::kClassId, tbfMap)) != 0)
        return rc;
    const int32_t count = objects.GetCount();
    RowProgress progress(m_notifier, kCollectingText, count);

    // Read once: the target's component templates and element layouts by name, for the
    // references that layouts re-attach by name.
    LBArray2 compTemplateNames, elementLayoutNames;
    if ((rc = ClientCompTemplateMgr(Registry()).ListDocTemplateTemplateKeys(m_targetKey, 1, compTemplateNames, 0, 1)) !=
            0 ||
        (rc = RasterMgr(Registry()).FillRasterElementList(m_targetKey, elementLayoutNames, 1)) != 0)
        return rc;

    // An object selected more than once (once per variant type) is collected once.
    ZTKeyArr kypDone, stlDone, tbfDone;
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        progress.Row(i, i);
        const ZTObject *object = objects.GetAt(i);
        switch (object->GetClassId()) {
        case kypKeyObj::kClassId: {
            const auto &key = *static_cast<const kypKeyObj *>(object);
            if (kypDone.Find(key.kypkeyi) >= 0)
                break;
            rc = CopyComponentTemplate(key, TargetOf(kypMap, key.kypkeyi), inserts, updates, deletes);
            if (rc == 0)
                rc = kypDone.Add(key.kypkeyi, 0);
            break;
        }
        case plfKeyObj::kClassId: {
            const auto &key = *static_cast<const plfKeyObj *>(object);
            if (key.plfmtys == copy_doc_template_collect::kTemplateFormats)
                rc = CopyPlaceholderFormat(key, inserts, updates);
            break;
        }
        case pvgKeyObj::kClassId:
            rc = CopyPlaceholderTemplate(*static_cast<const pvgKeyObj *>(object), inserts, updates);
            break;
        case rafKeyObj::kClassId: {
            const auto &key = *static_cast<const rafKeyObj *>(object);
            rc = CopyElementLayout(key, TargetOf(rafMap, key.rafkeyi), compTemplateNames, inserts, updates, deletes);
            break;
        }
        case rasKeyObj::kClassId: {
            const auto &key = *static_cast<const rasKeyObj *>(object);
            rc = CopyPageLayout(key, TargetOf(rasMap, key.raskeyi), elementLayoutNames, inserts, updates, deletes);
            break;
        }
        case stlKeyObj::kClassId: {
            const auto &key = *static_cast<const stlKeyObj *>(object);
            if (stlDone.Find(key.stlkeyi) >= 0)
                break;
            rc = CopyStyles(key, TargetOf(stlMap, key.stlkeyi), inserts, updates);
            if (rc == 0)
                rc = stlDone.Add(key.stlkeyi, 0);
            break;
        }
        case tbfKeyObj::kClassId: {
            const auto &key = *static_cast<const tbfKeyObj *>(object);
            if (tbfDone.Find(key.tbfkeyi) >= 0)
                break;
            // A table format that cannot be copied is reported and the others still go.
            if (CopyTableFormat(key, TargetOf(tbfMap, key.tbfkeyi), tableFormats, updates) == 0)
                rc = tbfDone.Add(key.tbfkeyi, 0);
            else
                rc = m_notCopied ? m_notCopied->Add(key) : 0;
            break;
        }
        case tvdKeyObj::kClassId:
            rc = CopyVariantData(*static_cast<const tvdKeyObj *>(object), inserts, updates);
            break;
        default:
            break;
        }
    }
    return rc;
}

int32_t CopyDocTemplateMgrImpl::TakeTemplateBlob(ZTObjArr &objects, ZTObjArr &inserts, ZTObjArr &updates) {
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const ZTObject *object = objects.GetAt(i);
        if (object->GetClassId() != bloKeyObj::kClassId)
            continue;
        const auto &key = *static_cast<const bloKeyObj *>(object);
        if (key.blotyps != copy_doc_template_collect::kTemplateBlob || key.bloobjkeyi != m_sourceKey.vgbkeyi)
            continue;
        const int32_t rc = CopyTemplateBlob(key, inserts, updates);
        if (rc == 0)
            objects.DeleteAt(i);
        return rc;
    }
    return 0;
}

int32_t CopyDocTemplateMgrImpl::CopyTemplateBlob(const bloKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates) {
    ClientBlobMgr blobs(Registry());
    const bloKeyObj sourceKey(m_sourceKey.vgbkeyi, key.blotyps, key.blokavkeyi);
    const LBlob *source = blobs.GetBlobObject(sourceKey, 0);
    if (!source)
        return VESKNGERR_BLO_NOTFOUND;
    bloData row = source->GetData();
    row.bloobjkeyi = m_targetKey.vgbkeyi;
    const bool exists = blobs.GetBlobObject(bloKeyObj(row.bloobjkeyi, row.blotyps, row.blokavkeyi), 1) != nullptr;
    return AddCopy(row, exists, inserts, updates);
}

int32_t CopyDocTemplateMgrImpl::CopyVariantData(const tvdKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates) {
    DocTemplateMgr templates(Registry());
    const DocTemplateDefinition *source = templates.FindTemplateDefinition(key, 0);
    if (!source)
        return VESKNGERR_TVD_NOTFOUND;
    tvdData row = source->GetData();
    row.tvdvgbkeyi = m_targetKey.vgbkeyi;
    const bool exists = templates.FindTemplateDefinition(tvdKeyObj(row.tvdvgbkeyi, row.tvdkvtkeyi), 1) != nullptr;
    return AddCopy(row, exists, inserts, updates);
}

int32_t CopyDocTemplateMgrImpl::CopyPlaceholderTemplate(const pvgKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates) {
    PlhTemplateMgr templates(Registry());
    const PlhTemplate *source = templates.GetPlhTemplate(key, 0, 0);
    if (!source)
        return VESKNGERR_PVG_NOTFOUND;
    pvgData row = source->GetData();
    row.pvgvgbkeyi = m_targetKey.vgbkeyi;
    const bool exists =
        templates.GetPlhTemplate(pvgKeyObj(row.pvgvgbkeyi, row.pvgkvtkeyi, row.pvgfldc), 1, 0) != nullptr;
    return AddCopy(row, exists, inserts, updates);
}

int32_t CopyDocTemplateMgrImpl::CopyPlaceholderFormat(const plfKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates) {
    PlhFormatMgr formats(Registry());
    const PlhFormat *source = formats.GetPlhFormat(key, 0);
    if (!source)
        return VESKNGERR_PLF_NOTFOUND;
    plfData row = source->GetData();
    row.plfmaskeyi = m_targetKey.vgbkeyi;
    const bool exists =
        formats.GetPlhFormat(plfKeyObj(row.plfmtys, row.plfmaskeyi, row.plftyps, row.plfftykeyi), 1) != nullptr;
    return AddCopy(row, exists, inserts, updates);
}

int32_t CopyDocTemplateMgrImpl::CopyStyles(const stlKeyObj &key, int32_t targetKey, ZTObjArr &inserts,
                                           ZTObjArr &updates) {
    // Bit 0 of the target's flags: styles of kind 0 per variant type; bit 1: the other kind.
    const int32_t flags = m_targetTemplate ? m_targetTemplate->GetData().vgbflgi : 0;
    const std::vector<int32_t> sourceTypes =
        key.stlkvtkeyi != 0 ? copy_doc_template_collect::VariantKeys(m_sourceVariantTypes) : std::vector<int32_t>{0};
    const std::vector<int32_t> targetTypes =
        (flags & 3) != 0 ? copy_doc_template_collect::VariantKeys(m_targetVariantTypes) : std::vector<int32_t>{};

    ClientStyleMgr styles(Registry());
    bool produced = false;
    int32_t rc = 0;
    for (size_t s = 0; s < sourceTypes.size() && rc == 0; ++s) {
        const int32_t v = sourceTypes[s];
        const LStyle *source = styles.GetStyle(stlKeyObj(key.stlkeyi, v), 0);
        if (!source)
            continue;
        const bool perVariant = (flags & (source->GetData().stlcsts == 0 ? 1 : 2)) != 0;
        std::vector<int32_t> chosen;
        if (perVariant)
            chosen = v != 0 ? std::vector<int32_t>{v} : targetTypes;
        else if (v == 0 || !produced)
            chosen = {0};
        for (size_t t = 0; t < chosen.size() && rc == 0; ++t) {
            stlData row = source->GetData();
            row.stlkeyi = targetKey;
            row.stlkvtkeyi = chosen[t];
            row.stlvgbkeyi = m_targetKey.vgbkeyi;
            if ((rc = (targetKey < 0 ? inserts : updates).Add(row)) == 0) {
                produced = true;
                m_stylesCopied = 1;
            }
        }
    }
    return rc;
}

int32_t CopyDocTemplateMgrImpl::CopyTableFormat(const tbfKeyObj &key, int32_t targetKey, ZTObjArr &tableFormats,
                                                ZTObjArr &updates) {
    // A new table format is copied by the table-format manager when the copy is saved.
    if (targetKey < 0)
        return tableFormats.Add(key);

    const std::vector<int32_t> types =
        key.tbfkvtkeyi != 0 ? copy_doc_template_collect::VariantKeys(m_sourceVariantTypes) : std::vector<int32_t>{0};
    ClientTbfMgr rows(Registry());
    const int32_t first = updates.GetCount();
    int32_t rc = 0;
    for (size_t i = 0; i < types.size() && rc == 0; ++i) {
        tbfData row;
        if ((rc = rows.LoadFormatRow(tbfKeyObj(key.tbfkeyi, types[i]), row)) != 0)
            break;
        row.tbfkeyi = targetKey;
        row.tbfvgbkeyi = m_targetKey.vgbkeyi;
        rc = updates.Add(row);
    }
    // A format reported as not copied must not be written in part.
    while (rc != 0 && updates.GetCount() > first)
        updates.DeleteAt(updates.GetCount() - 1);
    return rc;
}
