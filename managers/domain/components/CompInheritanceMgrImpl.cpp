/*
 * Makes the components of an element's variants follow those of its master variant, and keeps the
 * flag that names the master. The inherit calls narrow step by step from a page range to elements,
 * to a component list and to a single component, where CopyFromMaster does the work on cached
 * objects. On the way the master variant is looked up as early as possible and handed down;
 * variant 0 means that it is still to be found. Flag changes go the other way round: they are
 * stored first, and cached elements are updated from a pending list only after the writes have
 * succeeded.
 */
#include "managers/domain/components/CompInheritanceMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"

const char16_t *const CompInheritanceMgrImpl::kMasterText = u"True";
const char16_t *const CompInheritanceMgrImpl::kOtherText = u"False";

namespace comp_inheritance_mgr_impl {

// The component key of a list entry, given as key or as row; false for anything else.
bool ComponentKeyOf(const ZTObject *entry, int32_t &komkeyi, int32_t &kavkeyi) {
    // A null entry fails both casts and so gives false. The two outputs are then left alone, which
    // is why callers start them at 0.
    if (const auto *key = dynamic_cast<const komKeyObj *>(entry)) {
        komkeyi = key->komkeyi;
        kavkeyi = key->komkavkeyi;
        return true;
    }
    if (const auto *row = dynamic_cast<const komData *>(entry)) {
        komkeyi = row->komkeyi;
        kavkeyi = row->komkavkeyi;
        return true;
    }
    return false;
}

} // namespace comp_inheritance_mgr_impl

using namespace comp_inheritance_mgr_impl;

bool CompInheritanceMgrImpl::IsMasterText(const ZTWString &text) {
    return text.CompareNoCase(kMasterText) == 0;
}

bool CompInheritanceMgrImpl::Enabled() const {
    return CentralConfig(Registry()).GetComponentInheritance() != 0;
}

int32_t CompInheritanceMgrImpl::ElementRow(const proKeyObj &key, proData &row, Element *&cached) const {
    // The cached element comes first so that unsaved changes count. Assigning a row yields an
    // error code, which is returned here like that of the load.
    cached = ClientElementMgr(Registry()).FindElement(key, 0);
    if (cached)
        return (row = cached->GetData());
    return ClientProMgr(Registry()).LoadByKey(key, row);
}

int32_t CompInheritanceMgrImpl::IsInheritanceMaster(const proKeyObj &element) {
    if (!Enabled() || element.prokeyi == 0)
        return 0;
    proData row;
    Element *cached = nullptr;
    // A row that cannot be read counts as not being the master; the error itself is not passed on.
    if (ElementRow(element, row, cached) != 0)
        return 0;
    return IsMasterText(row.provf1c) ? 1 : 0;
}

// For callers that already hold the row: it needs no lookup and judges the row exactly as given.
int32_t CompInheritanceMgrImpl::IsMasterRow(const proData &row) {
    return Enabled() && IsMasterText(row.provf1c) ? 1 : 0;
}

// Writes nothing when the row, cached or stored, already carries the wanted text. The cached
// element itself is not changed here; its new row only joins the pending list.
int32_t CompInheritanceMgrImpl::WriteMasterFlag(const proKeyObj &element, int32_t master, PendingRows &pending) {
    proData row;
    Element *cached = nullptr;
    if (int32_t rc = ElementRow(element, row, cached))
        return rc;
    const ZTWString text(master ? kMasterText : kOtherText);
    if (row.provf1c == text)
        return 0;
    // Only the flag goes to the database: the stored row is read again so that changes of the
    // cached element that are not saved yet stay out of this write.
    ClientProMgr rows(Registry());
    proData stored;
    // Without a cached element the row has just been read from the database, so a copy of it will
    // do and a second load is saved.
    int32_t rc = cached ? rows.LoadByKey(element, stored) : (stored = row);
    if (rc == 0) {
        stored.provf1c = text;
        rc = rows.Update(stored);
    }
    if (rc == 0 && cached) {
        // This row, unlike the stored one, still holds the element's unsaved changes; adding the
        // flag to it keeps them when it is applied later.
        row.provf1c = text;
        pending.emplace_back(cached, row);
    }
    return rc;
}

// The list holds plain pointers, so it must be applied while the elements are still cached.
// Results of SetData are dropped because the database already has the flags.
void CompInheritanceMgrImpl::ApplyPending(const PendingRows &pending) {
    for (const auto &[element, row] : pending)
        ZTDiscard(element->SetData(row), "the held element only follows the rows already stored");
}

// Touches this one variant only; moving the mark from one variant to another is the work of
// SetMasterVariant.
int32_t CompInheritanceMgrImpl::SetMasterFlag(const proKeyObj &element, int32_t master) {
    if (!Enabled() || element.prokeyi == 0)
        return 0;
    PendingRows pending;
    const int32_t rc = WriteMasterFlag(element, master, pending);
    if (rc == 0)
        ApplyPending(pending);
    return rc;
}

int32_t CompInheritanceMgrImpl::SetMasterVariant(const ZTObjArr &variants, const proKeyObj &master) {
    if (!Enabled() || variants.GetCount() == 0 || master.prokeyi == 0)
        return 0;
    // The whole list is checked before anything is written: one entry that is no element key, or
    // that names another element, makes the call do nothing and return 0. This check is also what
    // permits the unchecked cast inside the transaction.
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(variants.GetAt(i));
        if (!key || key->prokeyi != master.prokeyi)
            return 0;
    }
    // One transaction: a failure part way must not leave the element with no master or two;
    // the cached elements take their flags only once all are stored.
    PendingRows pending;
    const int32_t rc = RunInSessionTransaction(Registry(), {"pro"}, [&]() -> int32_t {
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const auto &key = static_cast<const proKeyObj &>(*variants.GetAt(i));
            // For element 7 with variants 1, 2 and 3 and master variant 2, the flags become False,
            // True, False; those already right are not written again.
            if (const int32_t failed = WriteMasterFlag(key, key.prokavkeyi == master.prokavkeyi ? 1 : 0, pending))
                return failed;
        }
        return 0;
    });
    if (rc == 0)
        ApplyPending(pending);
    return rc;
}

// Reads the element's catalogue from its stored row, loads the catalogue's variants and asks for
// each whether the element is flagged there. The first hit in list order wins. With no hit the
// result is 0 and master stays as passed in, so callers must start with an empty key.
int32_t CompInheritanceMgrImpl::FindMasterElement(const proKeyObj &element, proKeyObj &master) {
    if (!Enabled() || element.prokeyi == 0)
        return 0;
    proData row;
    int32_t rc = ClientProMgr(Registry()).LoadByKey(element, row);
    ZTObjArr variants;
    if (rc == 0)
        rc = ClientKavMgr(Registry()).LoadKeysByKat(katKeyObj(row.prokatkeyi), variants);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const proKeyObj candidate(element.prokeyi, static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi);
        if (IsInheritanceMaster(candidate)) {
            master = candidate;
            break;
        }
    }
    return rc;
}

int32_t CompInheritanceMgrImpl::MasterVariantOf(const proKeyObj &element, int32_t &variant) {
    proKeyObj master;
    const int32_t rc = FindMasterElement(element, master);
    // Variant 0 stands for no master as well as for a failed search; the return code tells the two
    // apart.
    variant = rc == 0 ? master.prokavkeyi : 0;
    return rc;
}

int32_t CompInheritanceMgrImpl::InheritPageRange(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage,
                                                 int32_t respect) {
    // Both ends belong to the range, so 5 to 5 is one page; a zero page or a reversed range such
    // as 8 to 5 returns 0 without any work.
    if (!Enabled() || variant.kavkeyi == 0 || firstPage == 0 || lastPage == 0 || lastPage < firstPage)
        return 0;
    kavData row;
    int32_t rc = ClientKavMgr(Registry()).LoadByKey(variant, row);
    ZTObjArr variants, elements;
    if (rc == 0)
        rc = variants.Add(variant);
    if (rc == 0)
        rc = ClientProMgr(Registry())
                 .LoadKeysByKatPages(katKeyObj(row.kavkatkeyi), variants, firstPage, lastPage, elements);
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i)
        rc = InheritElementComponents(static_cast<const proKeyObj &>(*elements.GetAt(i)), respect);
    return rc;
}

int32_t CompInheritanceMgrImpl::InheritElementComponents(const proKeyObj &element, int32_t respect) {
    // The master is the source and has nothing to inherit, so it is left out before its components
    // are loaded.
    if (!Enabled() || element.prokeyi == 0 || IsInheritanceMaster(element))
        return 0;
    ZTObjArr components;
    int32_t rc = 0;
    // A cached element supplies its own components; otherwise they come from the database. The
    // entries may be keys or rows, and ComponentKeyOf below reads either.
    if (Element *cached = ClientElementMgr(Registry()).FindElement(element, 0)) {
        rc = cached->LoadComponents(components);
    } else {
        ZTObjArr elements;
        rc = elements.Add(element);
        if (rc == 0)
            rc = ClientKomMgr(Registry()).LoadByProKeys(elements, components);
    }
    ZTObjArr kept;
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        int32_t komkeyi = 0, kavkeyi = 0;
        // Global components, with variant 0, are dropped here, so an element that has no others is
        // finished without a search for the master.
        if (ComponentKeyOf(components.GetAt(i), komkeyi, kavkeyi) && kavkeyi != 0)
            rc = kept.Add(komKeyObj(komkeyi, kavkeyi));
    }
    if (rc != 0 || kept.GetCount() == 0)
        return rc;
    int32_t master = 0;
    rc = MasterVariantOf(element, master);
    // A master of 0 must not be passed on: InheritComponents would take it as a request to search
    // again.
    if (rc == 0 && master != 0)
        rc = InheritComponents(kept, kavKeyObj(master), respect);
    return rc;
}

// Works in two passes: the first tries to find one master for the whole list, the second copies.
// If the first finds none, 0 is handed on and InheritComponent searches for each component by
// itself.
int32_t CompInheritanceMgrImpl::InheritComponents(const ZTObjArr &components, const kavKeyObj &master,
                                                  int32_t respect) {
    if (!Enabled() || components.GetCount() == 0)
        return 0;
    int32_t masterVariant = master.kavkeyi;
    int32_t rc = 0;
    if (masterVariant == 0) {
        // One master serves the list only when every component shows the same element. Global
        // components (variant 0) are never inherited and name no element variant to ask.
        proKeyObj element;
        bool common = true;
        for (int32_t i = 0; rc == 0 && common && i < components.GetCount(); ++i) {
            int32_t komkeyi = 0, kavkeyi = 0;
            if (!ComponentKeyOf(components.GetAt(i), komkeyi, kavkeyi) || kavkeyi == 0)
                continue;
            int32_t shown = 0;
            // The shown element is taken from the cached component first, then from the row in the
            // list, and only then from the database, so unsaved changes count and loads are
            // avoided.
            if (LComponent *cached = ClientComponentMgr(Registry()).FindComponent(komKeyObj(komkeyi, kavkeyi), 0)) {
                shown = cached->GetData().komprokeyi;
            } else if (const auto *given = dynamic_cast<const komData *>(components.GetAt(i))) {
                shown = given->komprokeyi;
            } else {
                komData row;
                rc = ClientKomMgr(Registry()).LoadByKey(komKeyObj(komkeyi, kavkeyi), row, 0);
                shown = row.komprokeyi;
            }
            if (rc != 0)
                break;
            // The first element found sets the measure. Components showing 40 and 40 share one
            // search; 40 and 41 clear the common mark and are resolved one by one.
            if (element.prokeyi == 0)
                element = proKeyObj(shown, kavkeyi);
            else if (shown != element.prokeyi)
                common = false;
        }
        if (rc == 0 && common && element.prokeyi != 0)
            rc = MasterVariantOf(element, masterVariant);
    }
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        int32_t komkeyi = 0, kavkeyi = 0;
        if (ComponentKeyOf(components.GetAt(i), komkeyi, kavkeyi) && kavkeyi != 0)
            rc = InheritComponent(komkeyi, kavkeyi, kavKeyObj(masterVariant), respect);
    }
    return rc;
}

int32_t CompInheritanceMgrImpl::InheritComponent(int32_t komkeyi, int32_t kavkeyi, const kavKeyObj &master,
                                                 int32_t respect) {
    if (!Enabled() || komkeyi == 0 || kavkeyi == 0)
        return 0;
    ClientComponentMgr cache(Registry());
    LComponent *component = cache.FindComponent(komKeyObj(komkeyi, kavkeyi), 0);
    // The component to be changed has to be available as an object, and its absence is an error
    // that stops a list; a missing counterpart in the master variant, further down, just means
    // there is nothing to copy.
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    int32_t masterVariant = master.kavkeyi;
    if (masterVariant == 0) {
        if (int32_t rc = MasterVariantOf(proKeyObj(component->GetData().komprokeyi, kavkeyi), masterVariant))
            return rc;
    }
    // Without a master there is nothing to follow.
    if (masterVariant == 0 || masterVariant == kavkeyi)
        return 0;
    // With respect set, a component with flag value 4 stays as it is: komflgi 5 has the bit,
    // komflgi 9 does not. With respect 0 the bit is ignored.
    if (respect && (component->GetData().komflgi & kKeepOwnFlag) != 0)
        return 0;
    LComponent *source = cache.FindComponent(komKeyObj(komkeyi, masterVariant), 0);
    if (!source)
        return 0;
    return CopyFromMaster(*component, *source);
}

int32_t CompInheritanceMgrImpl::CopyFromMaster(LComponent &component, LComponent &master) {
    const komData &from = master.GetData();
    komData row;
    // Changes are collected in a copy and handed over by a single SetData, so a failed copy leaves
    // the component untouched.
    if (int32_t rc = (row = component.GetData()))
        return rc;
    row.kompoxi = from.kompoxi;
    row.kompoyi = from.kompoyi;
    row.komsnrs = from.komsnrs;
    row.komwidi = from.komwidi;
    row.komheii = from.komheii;
    // Taking over a document sets komplas to 1. Losing it turns 1 into 2 and leaves other values
    // alone, so 3 stays 3. With equal document keys komplas is not touched.
    if (row.komdokkeyi != from.komdokkeyi) {
        if (from.komdokkeyi != 0)
            row.komplas = 1;
        else if (row.komplas == 1)
            row.komplas = 2;
        row.komdokkeyi = from.komdokkeyi;
    }
    // Takes away the value 8 only: komflgi 13 becomes 5, and the bit with value 4 survives.
    row.komflgi &= ~kInheritClearedFlag;
    int32_t rc = component.SetData(row, 0);
    // The layout is loaded and written only when the two komchki values differ, which spares the
    // copy for equal content; the master's value is handed over along with it.
    if (rc == 0 && from.komchki != component.GetData().komchki) {
        ZTBinary content;
        rc = master.LoadLayoutBinary(content);
        if (rc == 0)
            rc = component.WriteLayoutBlob(content, from.komchki, 1);
    }
    if (rc == 0) {
        // A master without a preview leaves the component's own one: an empty picture would
        // replace it when the component is saved.
        ZTBitMapRef preview;
        rc = master.LoadThumbnail(preview);
        if (rc == 0 && !preview.IsEmpty())
            rc = component.WriteThumbnail(preview);
        preview.Release();
        preview.Detach();
    }
    return rc;
}
