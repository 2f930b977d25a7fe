/*
 * Turns what a reader found out about a placeholder into a state that can be copied, compared and
 * cleared. A reader first fills the caption, limits and a FieldRule, often through TakeSettings or
 * TakePropertySettings, and then hands a Completion with its callbacks to Complete. Complete
 * checks the result, builds the parallel lists of target variants and row keys, and settles the
 * edit right. Comparison ignores the order of these lists.
 */
#include "modules/elementdata/PlhPropertyInfo.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/fdfData.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/Document.h"
#include "managers/objects/FieldDef.h"

namespace plh_property_info {

constexpr int32_t kAllEntry = (6 << 16) | 5;
constexpr int32_t kPropertyCaption = (4 << 16) | 63;

// Scopes 1, 2 and 4 mean one value for all variants; others, such as 0 and the FieldRule default
// 8, mean a value per variant.
int32_t IsShared(int16_t scope) {
    return scope == 1 || scope == 2 || scope == 4 ? 1 : 0;
}

// Tests one direction only: {3} against {3, 5} is true. IsEqual compares the counts first, which
// makes it an equality for lists without duplicate keys.
bool SameEntries(const LBArray2 &mine, const LBArray2 &theirs) {
    for (int32_t i = 0; i < mine.GetCount(); ++i)
        if (theirs.FindKey(mine.GetKeyAt(i)) < 0)
            return false;
    return true;
}

bool HasKey(const ZTObjArr &keys, const ZTObject &key) {
    const ZTDataSetKeyComparator same;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (keys.GetAt(i) && same.Compare(keys.GetAt(i), &key) == 0)
            return true;
    return false;
}

} // namespace plh_property_info

namespace ppi = plh_property_info;

PlhPropertyInfo::PlhPropertyInfo(IModuleApp *owner) : app(owner) {}

PlhPropertyInfo::~PlhPropertyInfo() = default;

DataModelFactory *PlhPropertyInfo::Factory() const {
    return app ? app->GetDataModelFactory() : nullptr;
}

PlhPropertyInfo &PlhPropertyInfo::Assign(const PlhPropertyInfo &other) {
    // Without this check, emptying targetKeys below would also empty the source.
    if (&other == this)
        return *this;
    app = other.app;
    label = other.label;
    valueType = other.valueType;
    column = other.column;
    maxLength = other.maxLength;
    menuKey = other.menuKey;
    sharedByAllVariants = other.sharedByAllVariants;
    allowsCustomValue = other.allowsCustomValue;
    allowsMultipleValues = other.allowsMultipleValues;
    rowClassId = other.rowClassId;
    ZTDiscard(targetVariants.CopyFrom(other.targetVariants),
              "a copy short of memory is shorter: the next reading differs and rebuilds");
    ZTDiscard(targetVariantTypes.CopyFrom(other.targetVariantTypes),
              "a copy short of memory is shorter: the next reading differs and rebuilds");
    targetKeys.Reset(0);
    for (int32_t i = 0; i < other.targetKeys.GetCount(); ++i)
        if (const ZTObject *key = other.targetKeys.GetAt(i))
            if (targetKeys.Add(*key))
                break;
    currentText = other.currentText;
    variantKey = other.variantKey;
    variantTypeKey = other.variantTypeKey;
    mayEdit = other.mayEdit;
    return *this;
}

int32_t PlhPropertyInfo::IsEqual(const PlhPropertyInfo &other) const {
    if (label.GetLength() != other.label.GetLength() || !(label == other.label))
        return 0;
    if (valueType != other.valueType || column != other.column || maxLength != other.maxLength ||
        menuKey != other.menuKey || sharedByAllVariants != other.sharedByAllVariants ||
        rowClassId != other.rowClassId)
        return 0;
    if (targetVariants.GetCount() != other.targetVariants.GetCount() ||
        targetVariantTypes.GetCount() != other.targetVariantTypes.GetCount() ||
        targetKeys.GetCount() != other.targetKeys.GetCount())
        return 0;
    if (!(currentText == other.currentText))
        return 0;
    if (!variantKey.IsEqual(other.variantKey) || !variantTypeKey.IsEqual(other.variantTypeKey))
        return 0;
    if (mayEdit != other.mayEdit || allowsCustomValue != other.allowsCustomValue ||
        allowsMultipleValues != other.allowsMultipleValues)
        return 0;
    if (!ppi::SameEntries(targetVariants, other.targetVariants) ||
        !ppi::SameEntries(targetVariantTypes, other.targetVariantTypes))
        return 0;
    for (int32_t i = 0; i < targetKeys.GetCount(); ++i)
        if (!targetKeys.GetAt(i) || !ppi::HasKey(other.targetKeys, *targetKeys.GetAt(i)))
            return 0;
    return 1;
}

void PlhPropertyInfo::Reset() {
    // The member initializers supply the cleared values and app is kept. A new member therefore
    // has to be copied in Assign, or Reset would leave its old value standing.
    const PlhPropertyInfo fresh(app);
    Assign(fresh);
}

void PlhPropertyInfo::TakeSettings(const FieldDef &field, int16_t defaultLength, FieldRule &rule) {
    const fdfData &d = field.GetData();
    valueType = d.fdftyps;
    // With a default of 200, a definition length of 80 gives 80 and a length of 0 gives 200.
    maxLength = d.fdflens > 0 ? d.fdflens : defaultLength;
    menuKey = d.fdfmnukeys;
    allowsCustomValue = (d.fdfflgi & 0x400) ? 1 : 0;
    allowsMultipleValues = d.fdfmnukeys != 0 && (d.fdfflgi & 0x200) ? 1 : 0;
    rule.scope = d.fdfscos;
    rule.editable = (d.fdfflgi & 0x4) ? 1 : 0;
    rule.rightFlag = (d.fdfflgi & 0x2) ? 1 : 0;
}

void PlhPropertyInfo::TakePropertySettings(const GenericPropertyType &type, int32_t language, FieldRule &rule) {
    const ptyData &d = type.GetData();
    label = GetTextById(ppi::kPropertyCaption);
    label += u": ";
    label += type.GetTranslatedName(language);
    valueType = d.ptytyps;
    maxLength = type.GetLength();
    menuKey = d.ptymnukeys;
    allowsCustomValue = (d.ptyflgi & 0x400) ? 1 : 0;
    allowsMultipleValues = type.HasMenuAndFlag512();
    rule.scope = d.ptyscos;
    rule.editable = (d.ptyflgi & 0x4) ? 1 : 0;
    rule.rightFlag = (d.ptyflgi & 0x2) ? 1 : 0;
}

void PlhPropertyInfo::CompleteAsPropertyValue(const pflData &row, const pflKeyObj &ownKey, Completion &how) {
    how.rowClassId = kPropertyValueRows;
    how.columnCount = pflData().ColumnCount();
    how.ownKey = &ownKey;
    // The row is captured by value, but ownKey above is only a pointer, so the caller's key must
    // outlive the call to Complete.
    how.appendIn = [row](int32_t variant) -> ZTDataSet2 * {
        return new pflKeyObj(row.pflobjkeyi, row.pfltyps, variant, row.pflosckeyi, row.pflptykeyi);
    };
}

int32_t PlhPropertyInfo::Complete(Document *document, const FieldRule &rule, const Completion &how,
                                  const LBArray2 &variants) {
    // Column -1 is allowed and means a value without a column of its own; with 10 columns the
    // valid range is -1 to 9. The check comes before anything is added to the lists.
    if (label.IsEmpty() || column < -1 || column >= how.columnCount) {
        Reset();
        return 0;
    }
    rowClassId = how.rowClassId;
    variantKey = document->GetKavKey();
    sharedByAllVariants = ppi::IsShared(rule.scope);
    if (sharedByAllVariants) {
        // One entry under key 0 stands for all variants, and the object's own key is the only row
        // to write.
        if (const int32_t rc = targetVariants.Add(GetTextById(ppi::kAllEntry), 0))
            return rc;
        if (const int32_t rc = targetKeys.Add(*how.ownKey))
            return rc;
    } else if (column == -1) {
        // Without a column only the object's own variant is offered; if the list lacks it, both
        // target lists stay empty.
        const int32_t at = variants.FindKey(how.ownVariant);
        if (at >= 0) {
            if (const int32_t rc = targetVariants.Add(*variants.GetTextAt(at), how.ownVariant))
                return rc;
            if (const int32_t rc = targetKeys.Add(*how.ownKey))
                return rc;
        }
    } else {
        ZTObjArr loaded;
        if (how.loadKeys)
            if (const int32_t rc = how.loadKeys(loaded))
                return rc;
        // Offers the variants in which the row exists. With variants 1, 2, 3 and loaded keys for 1
        // and 3, the lists get two entries, in the order of the variant list.
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const int32_t variant = variants.GetKeyAt(i);
            ZTDataSet2 *candidate = how.keyIn(variant);
            if (!candidate)
                return ZTErr::ALLOCERR;
            if (!how.loadKeys || ppi::HasKey(loaded, *candidate)) {
                if (how.appendIn) {
                    // The candidate has served as the existence test; the key to store is of
                    // another kind.
                    delete candidate;
                    candidate = how.appendIn(variant);
                    if (!candidate)
                        return ZTErr::ALLOCERR;
                }
                if (const int32_t rc = targetVariants.Add(*variants.GetTextAt(i), variant)) {
                    delete candidate;
                    return rc;
                }
                if (const int32_t rc = targetKeys.AddOwned(candidate))
                    return rc;
            } else {
                delete candidate;
            }
        }
    }
    if (rule.editable && how.mayEditRight) {
        int32_t out = 0;
        const int32_t answer = how.mayEditRight(rule.rightFlag, &out);
        // A shared value takes the out argument, a value per variant the answer: answer 1 with out
        // 0 gives 0 when shared and 1 otherwise.
        mayEdit = sharedByAllVariants ? out : (answer != 0 ? 1 : 0);
    }
    return 0;
}
