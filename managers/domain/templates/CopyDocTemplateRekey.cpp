// Re-keying the rows of a template copy. A copy row refers to another copied row through the
// negated source key (-k); the key maps say which target key each source key becomes, either
// an existing target object (mapped by the caller) or a key drawn from the database here.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "db/ZTStmtTemplate.h"
#include "managers/domain/templates/RowProgress.h"

#include <memory>

namespace copy_doc_template_rekey {

using copy_doc_template_progress::RowProgress;

constexpr int32_t kGettingKeysText = 0x5012A;
constexpr int32_t kRekeyingText = 0x5012B;

// Blob, thumbnail and asset-usage types that hang off a component template or a category
// assignment.
constexpr int16_t kTemplateBlob = 0, kCompBlob1 = 1, kCompBlob6 = 6, kCategoryBlob = 8, kCompBlob9 = 9;
constexpr int16_t kCompThumb = 4, kCategoryThumb = 7;
constexpr int16_t kCompUsage = 1, kTemplateUsage = 3;
constexpr int16_t kTemplateFormats = 1, kCompFormats = 3;
constexpr int16_t kElementLayoutNodes = 4, kPageLayoutNodes = 10;
constexpr int16_t kTemplateMaster = 2;

bool IsRuleOfCategory(int16_t type) {
    return type >= 410 && type <= 412;
}

int32_t NegateIfSet(int32_t key) {
    return key ? -key : 0;
}

// -k resolved through the map: 1 and the new key when the map has k, else 0.
bool Resolve(const ZTKeyValueMap *map, int32_t &key) {
    int32_t value = 0;
    if (key >= 0 || !map || !map->Lookup(-key, value))
        return false;
    key = value;
    return true;
}

// A negative reference replaced when the map knows it; a non-negative one stays.
void ResolveReference(const ZTKeyValueMap *map, int32_t &key) {
    if (key < 0)
        Resolve(map, key);
}

} // namespace copy_doc_template_rekey

using namespace copy_doc_template_rekey;

int32_t CopyDocTemplateMgrImpl::PrepareLoadedRows(ZTObjArr &rows) {
    const int32_t target = m_targetKey.vgbkeyi;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        ZTObject *row = rows.GetAt(i);
        switch (row->GetClassId()) {
        case bloData::kClassId: {
            auto &r = *static_cast<bloData *>(row);
            if (r.blotyps == copy_doc_template_rekey::kTemplateBlob)
                r.bloobjkeyi = target;
            else if (r.blotyps == kCompBlob1 || r.blotyps == kCompBlob6 ||
                     r.blotyps == copy_doc_template_rekey::kCategoryBlob || r.blotyps == kCompBlob9)
                r.bloobjkeyi = -r.bloobjkeyi;
            break;
        }
        case bvwData::kClassId: {
            auto &r = *static_cast<bvwData *>(row);
            if (r.bvwtyps == kCompUsage)
                r.bvwobjkeyi = -r.bvwobjkeyi;
            else if (r.bvwtyps == copy_doc_template_rekey::kTemplateUsage)
                r.bvwobjkeyi = target;
            break;
        }
        case hirData::kClassId: {
            auto &r = *static_cast<hirData *>(row);
            r.hirkeyi = -r.hirkeyi;
            if (r.hirmtys == copy_doc_template_rekey::kTemplateMaster)
                r.hirmaskeyi = target;
            r.hirhirkeyi = NegateIfSet(r.hirhirkeyi);
            break;
        }
        case kypData::kClassId: {
            auto &r = *static_cast<kypData *>(row);
            r.kypkeyi = -r.kypkeyi;
            r.kypvgbkeyi = target;
            r.kypthikeyi = NegateIfSet(r.kypthikeyi);
            break;
        }
        case ohzData::kClassId: {
            auto &r = *static_cast<ohzData *>(row);
            r.ohzhirkeyi = NegateIfSet(r.ohzhirkeyi);
            r.ohzobjkeyi = -r.ohzobjkeyi;
            break;
        }
        case plfData::kClassId: {
            auto &r = *static_cast<plfData *>(row);
            if (r.plfmtys == copy_doc_template_rekey::kTemplateFormats)
                r.plfmaskeyi = target;
            else if (r.plfmtys == kCompFormats)
                r.plfmaskeyi = -r.plfmaskeyi;
            break;
        }
        case pvgData::kClassId:
            static_cast<pvgData *>(row)->pvgvgbkeyi = target;
            break;
        case rafData::kClassId: {
            auto &r = *static_cast<rafData *>(row);
            r.rafkeyi = -r.rafkeyi;
            r.rafvgbkeyi = target;
            break;
        }
        case rasData::kClassId: {
            auto &r = *static_cast<rasData *>(row);
            r.raskeyi = -r.raskeyi;
            r.rasvgbkeyi = target;
            break;
        }
        case rfpData::kClassId: {
            auto &r = *static_cast<rfpData *>(row);
            r.rfpraskeyi = -r.rfpraskeyi;
            r.rfprafkeyi = -r.rfprafkeyi;
            break;
        }
        case rkpData::kClassId: {
            auto &r = *static_cast<rkpData *>(row);
            r.rkpkeyi = -r.rkpkeyi;
            r.rkprafkeyi = -r.rkprafkeyi;
            r.rkpkypkeyi = NegateIfSet(r.rkpkypkeyi);
            break;
        }
        case rozData::kClassId: {
            auto &r = *static_cast<rozData *>(row);
            if (IsRuleOfCategory(r.rozmtys)) {
                r.rozmaskeyi = -r.rozmaskeyi;
                r.rozobjkeyi = NegateIfSet(r.rozobjkeyi);
            }
            break;
        }
        case stlData::kClassId: {
            auto &r = *static_cast<stlData *>(row);
            r.stlkeyi = -r.stlkeyi;
            r.stlvgbkeyi = target;
            break;
        }
        case thiData::kClassId: {
            auto &r = *static_cast<thiData *>(row);
            r.thikeyi = -r.thikeyi;
            r.thivgbkeyi = target;
            r.thithikeyi = NegateIfSet(r.thithikeyi);
            break;
        }
        case thnData::kClassId: {
            auto &r = *static_cast<thnData *>(row);
            r.thnobjkeyi = -r.thnobjkeyi;
            break;
        }
        case tvdData::kClassId:
            static_cast<tvdData *>(row)->tvdvgbkeyi = target;
            break;
        default:
            break;
        }
    }
    return 0;
}

int32_t CopyDocTemplateMgrImpl::AssignNewKeys(ZTObjArr &rows) {
    // The empty key objects that receive the drawn keys, by table.
    hirKeyObj hir;
    kypKeyObj kyp;
    rafKeyObj raf;
    rasKeyObj ras;
    rkpKeyObj rkp;
    stlKeyObj stl;
    thiKeyObj thi;
    const int32_t count = rows.GetCount();
    RowProgress progress(m_notifier, kGettingKeysText, count);

    int32_t rc = 0;
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        progress.Row(i, i);
        const ZTObject *row = rows.GetAt(i);
        int32_t ownKey = 0;
        ZTDataSet2 *keyObj = nullptr;
        int32_t *keyColumn = nullptr;
        switch (row->GetClassId()) {
        case hirData::kClassId:
            ownKey = static_cast<const hirData *>(row)->hirkeyi, keyObj = &hir, keyColumn = &hir.hirkeyi;
            break;
        case kypData::kClassId:
            ownKey = static_cast<const kypData *>(row)->kypkeyi, keyObj = &kyp, keyColumn = &kyp.kypkeyi;
            break;
        case rafData::kClassId:
            ownKey = static_cast<const rafData *>(row)->rafkeyi, keyObj = &raf, keyColumn = &raf.rafkeyi;
            break;
        case rasData::kClassId:
            ownKey = static_cast<const rasData *>(row)->raskeyi, keyObj = &ras, keyColumn = &ras.raskeyi;
            break;
        case rkpData::kClassId:
            ownKey = static_cast<const rkpData *>(row)->rkpkeyi, keyObj = &rkp, keyColumn = &rkp.rkpkeyi;
            break;
        case stlData::kClassId:
            ownKey = static_cast<const stlData *>(row)->stlkeyi, keyObj = &stl, keyColumn = &stl.stlkeyi;
            break;
        case thiData::kClassId:
            ownKey = static_cast<const thiData *>(row)->thikeyi, keyObj = &thi, keyColumn = &thi.thikeyi;
            break;
        default:
            continue; // table formats and every other class get no key here
        }
        ZTKeyValueMap *map = nullptr;
        if ((rc = GetKeyMap(keyObj->GetClassId(), map)) != 0)
            break;
        int32_t existing = 0;
        // Rows of one object (one per variant type) share the entry drawn for the first.
        if (!map || ownKey >= 0 || map->Lookup(-ownKey, existing))
            continue;
        *keyColumn = 0;
        if ((rc = GenerateNewKey(*keyObj, GetSessionSQLAccess())) == 0)
            rc = map->Set(-ownKey, *keyColumn);
    }
    return rc;
}

int32_t CopyDocTemplateMgrImpl::RekeyRows(ZTObjArr &rows) {
    ZTKeyValueMap *stlMap = nullptr, *thiMap = nullptr, *kypMap = nullptr, *hirMap = nullptr, *rafMap = nullptr,
                  *rkpMap = nullptr, *rasMap = nullptr;
    int32_t rc = 0;
    if ((rc = GetKeyMap(stlKeyObj::kClassId, stlMap)) != 0 || (rc = GetKeyMap(thiKeyObj::kClassId, thiMap)) != 0 ||
        (rc = GetKeyMap(kypKeyObj::kClassId, kypMap)) != 0 || (rc = GetKeyMap(hirKeyObj::kClassId, hirMap)) != 0 ||
        (rc = GetKeyMap(rafKeyObj::kClassId, rafMap)) != 0 || (rc = GetKeyMap(rkpKeyObj::kClassId, rkpMap)) != 0 ||
        (rc = GetKeyMap(rasKeyObj::kClassId, rasMap)) != 0)
        return rc;
    const int32_t count = rows.GetCount();
    RowProgress progress(m_notifier, kRekeyingText, count);

    ZTKeyArr dropped;
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        progress.Row(i, i + 1);
        ZTObject *object = rows.GetAt(i);
        // The row's own key before re-keying: the key object reported when it is left out.
        std::unique_ptr<ZTDataSet2> oldKey;
        const auto remember = [&](const ZTDataSet2 &row) { oldKey.reset(row.NewKeyObj()); };
        bool copied = true;
        bool ownNegative = true;
        switch (object->GetClassId()) {
        case stlData::kClassId: {
            auto &r = *static_cast<stlData *>(object);
            if (!(ownNegative = r.stlkeyi < 0))
                break;
            remember(r);
            copied = Resolve(stlMap, r.stlkeyi);
            break;
        }
        case thiData::kClassId: {
            auto &r = *static_cast<thiData *>(object);
            if (!(ownNegative = r.thikeyi < 0))
                break;
            remember(r);
            Resolve(thiMap, r.thikeyi);
            ResolveReference(thiMap, r.thithikeyi);
            copied = r.thikeyi > 0 && r.thithikeyi >= 0;
            break;
        }
        case kypData::kClassId: {
            auto &r = *static_cast<kypData *>(object);
            if (!(ownNegative = r.kypkeyi < 0))
                break;
            remember(r);
            copied = Resolve(kypMap, r.kypkeyi);
            ResolveReference(thiMap, r.kypthikeyi);
            copied = copied && r.kypthikeyi >= 0;
            break;
        }
        case bloData::kClassId: {
            auto &r = *static_cast<bloData *>(object);
            if (!(ownNegative = r.bloobjkeyi < 0))
                break;
            remember(r);
            const bool ofTemplate = r.blotyps == kCompBlob1 || r.blotyps == kCompBlob6 || r.blotyps == kCompBlob9;
            const ZTKeyValueMap *map = ofTemplate                                            ? kypMap
                                       : r.blotyps == copy_doc_template_rekey::kCategoryBlob ? rkpMap
                                                                                             : nullptr;
            copied = Resolve(map, r.bloobjkeyi);
            break;
        }
        case thnData::kClassId: {
            auto &r = *static_cast<thnData *>(object);
            if (!(ownNegative = r.thnobjkeyi < 0))
                break;
            remember(r);
            const ZTKeyValueMap *map = r.thntyps == kCompThumb       ? kypMap
                                       : r.thntyps == kCategoryThumb ? rkpMap
                                                                     : nullptr;
            copied = Resolve(map, r.thnobjkeyi);
            break;
        }
        case bvwData::kClassId: {
            auto &r = *static_cast<bvwData *>(object);
            if (!(ownNegative = r.bvwtyps == kCompUsage && r.bvwobjkeyi < 0))
                break;
            remember(r);
            copied = Resolve(kypMap, r.bvwobjkeyi);
            break;
        }
        case plfData::kClassId: {
            auto &r = *static_cast<plfData *>(object);
            if (!(ownNegative = r.plfmtys == kCompFormats && r.plfmaskeyi < 0))
                break;
            remember(r);
            copied = Resolve(kypMap, r.plfmaskeyi);
            break;
        }
        case hirData::kClassId: {
            auto &r = *static_cast<hirData *>(object);
            if (!(ownNegative = r.hirkeyi < 0))
                break;
            remember(r);
            Resolve(hirMap, r.hirkeyi);
            ResolveReference(hirMap, r.hirhirkeyi);
            copied = r.hirkeyi > 0 && r.hirhirkeyi >= 0;
            break;
        }
        case rafData::kClassId: {
            auto &r = *static_cast<rafData *>(object);
            if (!(ownNegative = r.rafkeyi < 0))
                break;
            remember(r);
            copied = Resolve(rafMap, r.rafkeyi);
            break;
        }
        case ohzData::kClassId: {
            auto &r = *static_cast<ohzData *>(object);
            if (!(ownNegative = r.ohzobjkeyi < 0))
                break;
            remember(r);
            const ZTKeyValueMap *map = r.ohztyps == kElementLayoutNodes ? rafMap
                                       : r.ohztyps == kPageLayoutNodes  ? rasMap
                                                                        : nullptr;
            Resolve(map, r.ohzobjkeyi);
            ResolveReference(hirMap, r.ohzhirkeyi);
            copied = r.ohzobjkeyi > 0 && r.ohzhirkeyi >= 0;
            break;
        }
        case rkpData::kClassId: {
            auto &r = *static_cast<rkpData *>(object);
            if (!(ownNegative = r.rkpkeyi < 0))
                break;
            remember(r);
            Resolve(rkpMap, r.rkpkeyi);
            ResolveReference(rafMap, r.rkprafkeyi);
            ResolveReference(kypMap, r.rkpkypkeyi);
            copied = r.rkpkeyi > 0 && r.rkprafkeyi > 0 && r.rkpkypkeyi > 0;
            break;
        }
        case rozData::kClassId: {
            auto &r = *static_cast<rozData *>(object);
            if (!(ownNegative = IsRuleOfCategory(r.rozmtys) && r.rozmaskeyi < 0))
                break;
            remember(r);
            Resolve(rkpMap, r.rozmaskeyi);
            ResolveReference(kypMap, r.rozobjkeyi);
            copied = r.rozmaskeyi > 0 && r.rozobjkeyi >= 0;
            break;
        }
        case rasData::kClassId: {
            auto &r = *static_cast<rasData *>(object);
            if (!(ownNegative = r.raskeyi < 0))
                break;
            remember(r);
            copied = Resolve(rasMap, r.raskeyi);
            break;
        }
        case rfpData::kClassId: {
            auto &r = *static_cast<rfpData *>(object);
            if (!(ownNegative = r.rfpraskeyi < 0))
                break;
            remember(r);
            Resolve(rasMap, r.rfpraskeyi);
            ResolveReference(rafMap, r.rfprafkeyi);
            copied = r.rfpraskeyi > 0 && r.rfprafkeyi > 0;
            break;
        }
        default:
            ownNegative = false; // tvd, pvg, tbf and the rest pass unchanged
            break;
        }
        if (!ownNegative || copied)
            continue;
        if (!oldKey)
            rc = ZTErr::ALLOCERR;
        else if (m_notCopied)
            rc = m_notCopied->AddOwned(oldKey.release(), 0);
        if (rc == 0)
            rc = dropped.Add(i, 0);
    }
    if (rc == 0) {
        dropped.Reverse();
        for (int32_t j = 0; j < dropped.GetCount(); ++j)
            rows.DeleteAt(dropped.GetAt(j));
    }
    return rc;
}
