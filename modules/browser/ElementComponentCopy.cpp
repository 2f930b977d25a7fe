// The element module's copies of browser components for an element, in the element's own project
// variant and, when asked for, in its other variants.
#include "modules/browser/ModElement.h"

#include "app/core/ModCompUIPtr.h"
#include "app/contracts/IModuleApp.h"
// Whole: the layout's data is read as a blob.
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxUIDRef.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace element_component_copy {

// "Duplicate the source component(s) in all existing target variants? ..."
constexpr int32_t kAllVariantsQuestion = (6 << 16) | 2490;

// A text component whose link field is 0 stands for itself: type 1 with link 0 is copy text, type
// 1 with link 37 is not.
bool IsCopyText(const komData &row) {
    return row.komtyps == 1 && row.komlf1i == 0;
}

// Tells whether a code is one of those given, so callers can treat a record that does not exist
// differently from a read that failed.
bool Missing(int32_t rc, std::initializer_list<int32_t> codes) {
    for (int32_t code : codes)
        if (rc == code)
            return true;
    return false;
}

// The counted thumbnail read for a copy, given back when the copy is made.
struct HeldThumbnail {
    // Copying is ruled out because the destructor gives the reference back; two holders of one
    // thumbnail would release it twice.
    HeldThumbnail() = default;
    HeldThumbnail(const HeldThumbnail &) = delete;
    HeldThumbnail &operator=(const HeldThumbnail &) = delete;
    ~HeldThumbnail() { Clear(); }
    // Release comes before Detach: the count is given back while the reference still points at the
    // bitmap, then the pointer is dropped so that a second Clear or the destructor finds nothing
    // to release.
    void Clear() {
        if (!ref.IsEmpty())
            ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
};

// The stored layout and thumbnail of the component; a component without a thumbnail gives an
// empty one.
int32_t ReadLayoutAndThumbnail(ZTUnknown *factory, const komKeyObj &key, IxLayObj &layout, HeldThumbnail &held) {
    // A thumbnail left from an earlier read is given back first, so the holder can be used again.
    // The layout is required and its failure ends the read; the thumbnail is optional, and only a
    // code other than the two for a missing one is passed on.
    held.Clear();
    ZTBitMapRef &thumbnail = held.ref;
    LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOT_IN_DB;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = component->LoadLayoutBlob(*layout.GetData()))
        return rc;
    const int32_t rc = component->LoadThumbnail(thumbnail);
    if (rc != 0 && !Missing(rc, {VESKNGERR_THN_NOT_IN_DB, VESKNGERR_THN_NOTFOUND}))
        return rc;
    if (rc != 0)
        held.Clear();
    return 0;
}

// Hands out a copy of the component's data, so callers can change variant, key or other fields for
// the new component without touching the source.
int32_t LoadRow(ZTUnknown *factory, const komKeyObj &key, komData &row) {
    const LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOT_IN_DB;
    row = component->GetData();
    return 0;
}

// The column picks the variant out of the key. Component keys are component and variant, so
// callers ask for column 1; for the element variants they ask for column 0.
std::vector<int32_t> VariantValues(const ZTObjArr &keys, int32_t column) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        values.push_back(SqlKeyColumn(keys.GetAt(i), column));
    return values;
}

bool Contains(const std::vector<int32_t> &values, int32_t value) {
    for (int32_t v : values)
        if (v == value)
            return true;
    return false;
}

} // namespace element_component_copy

using namespace element_component_copy;

// Chooses between the two ways of copying a component that has a variant. Without a factory or the
// central section the answer is 0, the copy by same variant type; every other number stored under
// the key selects the copy across types.
int32_t ModElement::IsCrossVariantTypeCopy() {
    DataModelFactory *factory = Factory();
    ZTWConfig *central = nullptr;
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    central->SetSectionA("CopyComponents", 0);
    int32_t crossType = 0;
    ZTDiscard(central->GetLong("CopyComponentsCrossVariantType", crossType, 0), "a missing key is the same-type copy");
    return crossType;
}

// Changes copyToAll only when the key holds a decision; otherwise the caller's value stays. The
// return is 0 in every case, so a missing configuration does not stop the copy.
int32_t ModElement::ReadCopyTextAllVariants(int32_t &copyToAll) {
    IModuleApp *app = GetApp();
    ZTWConfig *ini = app ? app->GetUiConfig() : nullptr;
    if (!ini)
        return 0;
    // The configuration object belongs to the application, so its current section is remembered
    // here and set again before returning; other readers would otherwise look up their keys in the
    // dialog's section.
    const ZTWString before = ini->GetSection();
    ZTDiscard(ini->SetSection(ZTWString(u"DlgCreateCopyText")), "an unknown section reads no key");
    // The copy-text dialog stores its boxes as "y" and "n"; read as a number both would be off.
    int32_t value = -1;
    ZTDiscard(ini->GetBool(ZTWString(u"CopyInAllVariants"), value, -1), "a missing key leaves it undecided");
    if (value >= 0)
        copyToAll = value;
    ZTDiscard(ini->SetSection(before), "the section it had before");
    return 0;
}

// Copies one component by one of three ways and, if asked, places it. A source with a variant goes
// through the same-type or the cross-type copy; one without is made once from its own layout, with
// variant 0 in the row. What was made is reported in newComponents even when a later step failed.
int32_t ModElement::CopyComponentForElement(const IxUIDRef &document, Document &context, const proKeyObj &target,
                                            const komKeyObj &source, int32_t sourceHasVariant,
                                            int32_t placeAfterwards, const ZTRealPoint *point, int32_t placement,
                                            ZTObjArr &newComponents, int32_t &copyToAll, int32_t &placeInAll) {
    ZTUnknown *factory = context.GetFactory();
    komData row;
    if (const int32_t rc = LoadRow(factory, source, row))
        return rc;
    ModCompUIPtr components;
    // The new components are gathered apart from newComponents, which may already hold those of
    // earlier calls; placing needs the first one made here.
    ZTObjArr made;
    int32_t rc = 0;
    if (sourceHasVariant) {
        rc = IsCrossVariantTypeCopy()
                 ? CopyComponentCrossVariantType(document, context, target, source, placement, made, copyToAll)
                 : CopyComponentSameVariantType(document, context, target, row, placement, made, copyToAll);
    } else if (components) {
        IxLayObj layout;
        HeldThumbnail thumbnail;
        rc = ReadLayoutAndThumbnail(factory, source, layout, thumbnail);
        row.komkavkeyi = 0;
        if (rc == 0)
            rc = components->MakeComponentFromLayout(document, context, target, row, &layout, thumbnail.ref, placement,
                                                     &made, 1);
    }
    // The copies are added whatever the result so far, and a failure to add them is reported only
    // if nothing failed before.
    if (const int32_t copied = newComponents.AddCopies(made); rc == 0)
        rc = copied;
    // Both variant copies make the component for the target's own variant first, so entry 0 is the
    // one to place. A cancelled question leaves the list empty and places nothing.
    if (rc == 0 && placeAfterwards && components && made.GetCount() > 0)
        rc = components->PlaceComponent(document, context, static_cast<const komKeyObj &>(*made.GetAt(0)), placeInAll,
                                        point);
    return rc;
}

// Copies into the target's variant and, with copyToAll 1, into the element's other variants, each
// fed from the source variant of the same variant type. The map built first decides which variants
// can be served.
int32_t ModElement::CopyComponentSameVariantType(const IxUIDRef &document, Document &context, const proKeyObj &target,
                                                 const komData &sourceRow, int32_t placement, ZTObjArr &newComponents,
                                                 int32_t &copyToAll) {
    ZTUnknown *factory = context.GetFactory();
    const komKeyObj given(sourceRow.komkeyi, sourceRow.komkavkeyi);
    const bool variantFree = sourceRow.komkavkeyi == 0;
    ZTObjArr elementVariantKeys;
    if (const int32_t rc = ClientElementMgr(factory).GetElementVariants(target.prokeyi, elementVariantKeys))
        return rc;
    const std::vector<int32_t> elementVariants = VariantValues(elementVariantKeys, 0);
    ZTObjArr catalogueVariants;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKat(context.GetKatKey(), catalogueVariants))
        return rc;

    // Target variant -> the source's variant of the same variant type.
    std::map<int32_t, int32_t> variantMap;
    // Example: the source exists in variants 10 (type 1) and 11 (type 2), the document's project
    // has 20 (type 1) and 21 (type 2), and the element exists in both. The map becomes 20 to 10
    // and 21 to 11. If the element lacked 21, only 20 to 10 would remain.
    if (!variantFree) {
        ZTObjArr sourceVariants;
        if (const int32_t rc = ClientComponentMgr(factory).GetComponentVariants(sourceRow.komkeyi, sourceVariants))
            return rc;
        for (int32_t sourceVariant : VariantValues(sourceVariants, 1)) {
            kavData variant;
            if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(sourceVariant), variant)) {
                // A source variant whose record no longer exists is left out of the map; any other
                // failure ends the copy.
                if (Missing(rc, {VESKNGERR_KAV_NOT_IN_DB, VESKNGERR_KAV_NOTFOUND}))
                    continue;
                return rc;
            }
            for (int32_t i = 0; i < catalogueVariants.GetCount(); ++i) {
                const auto *counterpart = dynamic_cast<const kavData *>(catalogueVariants.GetAt(i));
                if (counterpart && counterpart->kavkvtkeyi == variant.kavkvtkeyi &&
                    Contains(elementVariants, counterpart->kavkeyi)) {
                    // The first matching project variant is taken for each source variant. If two
                    // source variants share a type, the later one replaces the earlier entry.
                    variantMap[counterpart->kavkeyi] = sourceVariant;
                    break;
                }
            }
        }
    }

    komData row;
    if (!variantMap.empty() || variantFree) {
        const auto own = variantMap.find(target.prokavkeyi);
        if (variantFree || own != variantMap.end()) {
            if (const int32_t rc = LoadRow(factory, komKeyObj(given.komkeyi, variantFree ? 0 : own->second), row))
                return rc;
        } else {
            // The target's own variant has no counterpart: the copy comes from the variant given.
            if (const int32_t rc = LoadRow(factory, given, row))
                return rc;
            // Dropping the map leaves just the entry for the target's own variant, set below, so
            // the loop over the other variants then finds nothing to copy.
            variantMap.clear();
        }
    }
    if (variantMap.empty() && !variantFree)
        variantMap[target.prokavkeyi] = given.komkavkeyi;
    // A value of -1 means undecided, and only copy text looks up the stored choice. If it stays at
    // -1, just the target's variant is served, because the later test asks for exactly 1.
    if (IsCopyText(row) && copyToAll == -1)
        if (const int32_t rc = ReadCopyTextAllVariants(copyToAll))
            return rc;

    ModCompUIPtr components;
    if (!components)
        return 0;
    IxLayObj layout;
    HeldThumbnail thumbnail;
    if (const int32_t rc = ReadLayoutAndThumbnail(factory, given, layout, thumbnail))
        return rc;
    // The row still carries the variant it was read from; it must name the target's before the
    // component is made. Its komplas value is not carried over from the source.
    row.komkavkeyi = target.prokavkeyi;
    row.komplas = 0;
    if (const int32_t rc = components->MakeComponentFromLayout(document, context, target, row, &layout, thumbnail.ref,
                                                               placement, &newComponents, 1))
        return rc;
    if (copyToAll != 1 || newComponents.GetCount() == 0)
        return 0;
    // The first copy is read back because the copies for the other variants have to repeat values
    // that it has only now, above all its component key.
    komData first;
    if (const int32_t rc = LoadRow(factory, static_cast<const komKeyObj &>(*newComponents.GetAt(0)), first))
        return rc;
    for (int32_t variant : elementVariants) {
        const auto mapped = variantMap.find(variant);
        // The target's variant has been served already, and a variant without a counterpart is
        // passed over. A source without a variant has an empty map and so gets no further copies
        // here.
        if (variant == target.prokavkeyi || mapped == variantMap.end())
            continue;
        const komKeyObj mappedSource(given.komkeyi, mapped->second);
        komData copy;
        // A counterpart that cannot be loaded is skipped, whereas a failure to read its layout
        // below ends the whole copy.
        if (LoadRow(factory, mappedSource, copy) != 0)
            continue;
        IxLayObj variantLayout;
        HeldThumbnail variantThumbnail;
        if (const int32_t rc = ReadLayoutAndThumbnail(factory, mappedSource, variantLayout, variantThumbnail))
            return rc;
        // These five fields tie the variants together as one component, while the rest of the row,
        // the layout and the thumbnail come from the mapped source. With source 500 and first copy
        // 900, variant 21 from the example is made under key 900 from the layout of 500 in variant
        // 11.
        copy.komkeyi = first.komkeyi;
        copy.kombezc = first.kombezc;
        copy.komkopi = first.komkopi;
        copy.kompoli = first.kompoli;
        copy.komnums = first.komnums;
        if (const int32_t rc = components->MakeComponentFromLayout(document, context, proKeyObj(target.prokeyi, variant),
                                                                   copy, &variantLayout, variantThumbnail.ref, placement,
                                                                   &newComponents, 0))
            return rc;
    }
    return 0;
}

// Ignores variant types: the one source given supplies the layout and thumbnail for every variant
// of the element. An element without variants, or a failed read of either list, makes nothing and
// answers 0.
int32_t ModElement::CopyComponentCrossVariantType(const IxUIDRef &document, Document &context,
                                                  const proKeyObj &target, const komKeyObj &source, int32_t placement,
                                                  ZTObjArr &newComponents, int32_t &copyToAll) {
    ZTUnknown *factory = context.GetFactory();
    // A failed read of either list leaves the element without variants to copy into.
    std::vector<int32_t> elementVariants;
    ZTObjArr sourceVariants;
    if (ClientComponentMgr(factory).GetComponentVariants(source.komkeyi, sourceVariants) == 0) {
        ZTObjArr keys;
        if (ClientElementMgr(factory).GetElementVariants(target.prokeyi, keys) == 0)
            elementVariants = VariantValues(keys, 0);
    }
    komData row;
    if (const int32_t rc = LoadRow(factory, source, row))
        return rc;
    row.komplas = 0;
    // The question makes sense only with more than one variant. Its answer replaces the value
    // passed in; with a single variant that value stays as it was.
    if (elementVariants.size() > 1) {
        const int32_t answer =
            IxModalAlert(GetTextById(kAllVariantsQuestion), IxAlertYes | IxAlertNo | IxAlertCancel, 1, IxAlertYes);
        // Cancel ends the copy before anything is made and counts as success, so the caller goes
        // on with an empty list.
        if (answer == IxAlertCancel)
            return 0;
        copyToAll = answer == IxAlertYes ? 1 : 0;
    }
    ModCompUIPtr components;
    if (elementVariants.empty() || !components)
        return 0;
    IxLayObj layout;
    HeldThumbnail thumbnail;
    if (const int32_t rc = ReadLayoutAndThumbnail(factory, source, layout, thumbnail))
        return rc;
    if (const int32_t rc = components->MakeComponentFromLayout(document, context, target, row, &layout, thumbnail.ref,
                                                               placement, &newComponents, 1))
        return rc;
    if (copyToAll != 1 || newComponents.GetCount() == 0)
        return 0;
    // The first copy, read back, serves as the row for the remaining variants, so they carry its
    // component key and are variants of the same component rather than new ones.
    komData first;
    if (const int32_t rc = LoadRow(factory, static_cast<const komKeyObj &>(*newComponents.GetAt(0)), first))
        return rc;
    for (int32_t variant : elementVariants) {
        if (variant == target.prokavkeyi)
            continue;
        // A failure ends the loop; the copies made before it stay in newComponents.
        if (const int32_t rc = components->MakeComponentFromLayout(document, context, proKeyObj(target.prokeyi, variant),
                                                                   first, &layout, thumbnail.ref, placement,
                                                                   &newComponents, 0))
            return rc;
    }
    return 0;
}
