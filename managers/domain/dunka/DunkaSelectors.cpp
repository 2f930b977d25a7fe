// Selectors of the Dunka edition's stores: VLs by catalogue type, catalogue groups (WTRs) by
// catalogue type and VL, catalogue infos by group and number, logos by catalogue type and
// parent. A criterion of 0 or an empty text accepts any value.
#include "managers/domain/dunka/DunkaCatInfo.h"
#include "managers/domain/dunka/DunkaCatSelector.h"
#include "managers/domain/dunka/DunkaLogoSelector.h"
#include "managers/domain/dunka/DunkaVLSelector.h"
#include "managers/domain/dunka/DunkaWtrSelector.h"

#include "managers/domain/dunka/DunkaVL.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/objects/DunkaWtr.h"
#include "managers/objects/DunkaWtrKeyObj.h"

namespace {

template <class T> const T *As(const ZTObject *object) {
    return object && object->GetClassId() == T::kClassId ? static_cast<const T *>(object) : nullptr;
}

bool Accepts(int32_t criterion, int32_t value) {
    return criterion == 0 || criterion == value;
}

// Differences of 32-bit keys taken wide and clamped, so that keys far apart keep their order.
int32_t Difference(int32_t a, int32_t b) {
    const int64_t d = int64_t(a) - int64_t(b);
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

} // namespace

int32_t DunkaVLSelector::Match(const ZTObject *object) const {
    const DunkaVL *vl = As<DunkaVL>(object);
    return vl && Accepts(m_catalogType, vl->GetData().mvlktykeyi) ? 1 : 0;
}

int32_t DunkaVLSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return Difference(a->HashValue(), b->HashValue());
}

int32_t DunkaWtrSelector::Match(const ZTObject *object) const {
    const DunkaWtr *wtr = As<DunkaWtr>(object);
    return wtr && Accepts(m_catalogType, wtr->GetKey().ktykeyi) && Accepts(m_vl, wtr->GetVLKey()) ? 1 : 0;
}

int32_t DunkaWtrSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const DunkaWtr *x = As<DunkaWtr>(a);
    const DunkaWtr *y = As<DunkaWtr>(b);
    if (!x || !y)
        return Difference(a->HashValue(), b->HashValue());
    if (const int32_t d = Difference(x->GetKey().ktykeyi, y->GetKey().ktykeyi))
        return d;
    return x->GetKey().wtrbezc.CompareNoCase(y->GetKey().wtrbezc);
}

int32_t DunkaCatSelector::Match(const ZTObject *object) const {
    const DunkaCatInfo *info = As<DunkaCatInfo>(object);
    if (!info)
        return 0;
    const DunkaWtrKeyObj &wtr = info->GetWtrKey();
    if (!Accepts(m_catalogType, wtr.ktykeyi) || !Accepts(m_vl, info->GetVLKey()) ||
        !Accepts(m_number, info->GetNumber()))
        return 0;
    return m_name.GetLength() == 0 || m_name == wtr.wtrbezc ? 1 : 0;
}

int32_t DunkaCatSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const DunkaCatInfo *x = As<DunkaCatInfo>(a);
    const DunkaCatInfo *y = As<DunkaCatInfo>(b);
    if (!x || !y)
        return Difference(a->HashValue(), b->HashValue());
    if (const int32_t d = Difference(x->GetWtrKey().ktykeyi, y->GetWtrKey().ktykeyi))
        return d;
    if (const int32_t d = Difference(x->GetVLKey(), y->GetVLKey()))
        return d;
    if (const int32_t d = x->GetWtrKey().wtrbezc.CompareNoCase(y->GetWtrKey().wtrbezc))
        return d;
    if (const int32_t d = Difference(x->GetNumber(), y->GetNumber()))
        return d;
    // Reading the import number caches it: the objects compared stay as they are.
    DunkaCatInfo first(*x);
    DunkaCatInfo second(*y);
    return Difference(first.GetImportNumber(), second.GetImportNumber());
}

int32_t DunkaLogoSelector::Match(const ZTObject *object) const {
    const DunkaLogo *logo = As<DunkaLogo>(object);
    return logo && Accepts(m_catalogType, logo->GetCatalogTypeKey().ktykeyi) &&
                   Accepts(m_parent, logo->GetParentKey().nCatID)
               ? 1
               : 0;
}

int32_t DunkaLogoSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return Difference(a->HashValue(), b->HashValue());
}
