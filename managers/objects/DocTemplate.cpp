/*
 * Edits a document template's row and looks up what belongs to it. The setters compare with the
 * stored value first, so the object counts as changed only when something really differs. The
 * lookups combine the template's own vgbkeyi with a variant type, and for placeholders a field
 * text, into a key and ask a manager or an object cache for it. Variant types hang on the
 * catalogue type, so those methods check it first and give nothing without one. Blob reads and
 * writes share one key, which is built from vgbkeyi alone.
 */
#include "managers/objects/DocTemplate.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/pvgData.h"
#include "datamodel/tvdData.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "managers/objects/StoredBlob.h"
#include "managers/sql/VeskNGErrors.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace doc_template {

// The template's own blob: object vgbkeyi, type 0, no variant.
bloKeyObj BlobKey(int32_t vgbkeyi) {
    return bloKeyObj(vgbkeyi, 0, 0);
}

// To the nearest 1/65536, halves away from zero, within the range of the column.
int32_t ToFixed(double value) {
    // A width of 210.5 becomes 210.5 * 65536 = 13795328, and GetPageWidth divides by the same
    // factor to get 210.5 back.
    const double scaled = std::round(value * 65536.0);
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here.
    // Converting NaN or a value outside the range to int32_t would be undefined.
    if (!(scaled >= std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    // 32768.0 scales to 2147483648, one more than the column holds, and is stored as 2147483647.
    if (scaled > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(scaled);
}

// The variant categories of placeholder fields use the templates of their base categories.
char16_t BaseCategory(char16_t category, char16_t sub) {
    // For '+' the sub character decides: with 'A' it keeps its own templates, with anything else
    // it uses those of '0'. A category without a case here is its own base.
    switch (category) {
    case u'+':
        return sub == u'A' ? u'+' : u'0';
    case u'B':
        return u'A';
    case u'3':
        return u'1';
    case u'4':
    case u'9':
        return u'2';
    default:
        return category;
    }
}

// Builds the key text of a placeholder field. Category 'A', sub 'B' and number 12 give "AB12";
// number 0 stands for no number and gives "AB", so a field can't be stored under an explicit 0.
ZTWString FieldText(char16_t category, char16_t sub, int32_t number) {
    ZTWString field;
    field.AppendChar(category);
    field.AppendChar(sub);
    if (number != 0)
        field.Append(ZTWStringFromInt(number));
    return field;
}

} // namespace doc_template

using namespace doc_template;

// Takes a whole row, with two meanings. With tracking it is an edit: key and catalogue type stay,
// and the state changes. Without tracking it is a load: the catalogue type comes from the row and
// the loaded version follows. An equal row leaves state and loaded version alone.
void DocTemplate::SetData(const vgbData &row) {
    if (static_cast<const ZTDataSet2 &>(m_row).IsEqual(static_cast<const ZTDataSet2 &>(row)))
        return;
    if (m_tracking) {
        // Saved before the assignment below overwrites it.
        const int32_t catalogType = m_row.vgbktykeyi;
        m_row = row;
        m_row.vgbkeyi = m_key.vgbkeyi;
        m_row.vgbktykeyi = catalogType;
        // The read set is never written back.
        if (m_setNumber != 0)
            m_state.Change(2);
    } else {
        // The row may carry another key, so the object's own key is put back afterwards; the
        // caches and the blob are addressed by it.
        m_row = row;
        m_loadedVersion = row.vgbvnrs;
        m_row.vgbkeyi = m_key.vgbkeyi;
    }
}

// The comparison is made on the rounded fixed-point value. A width that differs by less than the
// column can hold is therefore no change and doesn't touch the template.
void DocTemplate::SetFixed(int32_t &column, double value) {
    const int32_t fixed = ToFixed(value);
    if (fixed == column)
        return;
    column = fixed;
    Touch();
}

void DocTemplate::SetPageWidth(double width) {
    SetFixed(m_row.vgbpwii, width);
}

void DocTemplate::SetPageHeight(double height) {
    SetFixed(m_row.vgbphei, height);
}

void DocTemplate::SetFlags(int32_t flags) {
    if (flags == m_row.vgbflgi)
        return;
    m_row.vgbflgi = flags;
    Touch();
}

// Changes bit 0 and keeps the others: flags 5 become 4 when it is switched off. Going through
// SetFlags means that setting a bit that is already set does not touch the template.
void DocTemplate::SetFlag0(int32_t on) {
    SetFlags(on ? m_row.vgbflgi | 1 : m_row.vgbflgi & ~1);
}

void DocTemplate::SetFlag1(int32_t on) {
    SetFlags(on ? m_row.vgbflgi | 2 : m_row.vgbflgi & ~2);
}

// Neither branch touches the state, so marking a key never makes the template count as changed.
void DocTemplate::SetMarked(int32_t key, int32_t on) {
    if (on) {
        m_marked.AddUnique(key);
        return;
    }
    m_marked.RemoveKey(key);
}

CatalogType *DocTemplate::GetCatalogType() const {
    if (m_row.vgbktykeyi == 0)
        return nullptr;
    ClientCatalogTypeMgr types(m_context);
    return types.FindCatalogType(ktyKeyObj(m_row.vgbktykeyi));
}

// Depends on SetVariantType having been called; until then the key is the cleared one from
// construction. The catalogue type serves only as a condition here, the lookup itself uses the
// variant type's key.
CatalogVariantType *DocTemplate::GetVariantType() const {
    if (!GetCatalogType())
        return nullptr;
    ClientCatalogTypeMgr types(m_context);
    return types.FindCatalogVariantType(m_variantType);
}

// The list is emptied before the check, so a caller never sees keys of an earlier call. A result
// of 0 with an empty list can simply mean that there is no catalogue type.
int32_t DocTemplate::GetVariantTypeKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    if (!GetCatalogType())
        return 0;
    ClientCatalogTypeMgr types(m_context);
    // A layout class, when set, takes precedence over the catalogue type. GetVariantTypeNames
    // makes the same choice, so that keys and names describe the same variant types.
    if (m_row.vgbcltkeyi != 0)
        return types.GetVariantTypeKeysOfCluster(cltKeyObj(m_row.vgbcltkeyi), keys);
    return types.GetVariantTypeKeys(ktyKeyObj(m_row.vgbktykeyi), keys);
}

int32_t DocTemplate::GetVariantTypeNames(const lanKeyObj &language, LBArray2 &names) const {
    names.Clear();
    if (!GetCatalogType())
        return 0;
    ClientCatalogTypeMgr types(m_context);
    if (m_row.vgbcltkeyi != 0)
        return types.GetVariantTypeNamesOfCluster(cltKeyObj(m_row.vgbcltkeyi), language, names);
    return types.GetVariantTypeNamesTranslated(ktyKeyObj(m_row.vgbktykeyi), language, names, 0);
}

// Common path of both blob reads. ReadStoredBlob gets the actual read as a callback, and the flag
// picks between filling an object and filling raw bytes.
int32_t DocTemplate::ReadBlobWith(ZTBlob &target, bool binary) {
    const bloKeyObj key = BlobKey(m_key.vgbkeyi);
    return ReadStoredBlob(m_context, key, m_setNumber, target, [&](ClientBlobMgr &blobs) {
        // The downcast is valid only because ReadBlobBinary, the one caller that passes true,
        // hands in a ZTBinary. Passing true with any other ZTBlob would be undefined.
        return binary ? blobs.ReadBlobBytes(key, m_setNumber, static_cast<ZTBinary &>(target))
                      : blobs.ReadBlobObject(key, m_setNumber, target);
    });
}

int32_t DocTemplate::ReadBlobObject(ZTBlob &target) {
    return ReadBlobWith(target, false);
}

int32_t DocTemplate::ReadBlobBinary(ZTBinary &target) {
    return ReadBlobWith(target, true);
}

int32_t DocTemplate::WriteBlob(const ZTBinary &content) {
    ClientBlobMgr blobs(m_context);
    const bloKeyObj key = BlobKey(m_key.vgbkeyi);
    // Mode 0 inserts the blob row, mode 1 updates it. In state 3 the insert is chosen at once,
    // without looking for an existing row.
    int32_t mode = m_state.GetState() == 3 ? 0 : 1;
    int32_t rc = 0;
    // A stored template that never had its defaults written has no row to update at the save:
    // the row is inserted instead.
    if (mode == 1) {
        // Only asks whether the row exists. Not found turns the update into an insert and is no
        // error; any other failure is kept in rc and skips the write below.
        rc = blobs.GetBlob(key, 1, nullptr);
        if (rc == VESKNGERR_BLO_NOTFOUND) {
            mode = 0;
            rc = 0;
        }
    }
    if (rc == 0)
        rc = blobs.WriteBlob(key, content, mode);
    // The layout settings were handed over for writing: the template counts as changed either way.
    Touch();
    return rc;
}

DocTemplateDefinition *DocTemplate::GetDefinitionByKey(const tvdKeyObj &key, int32_t fallback) const {
    // The set number decides which cache is searched, so the read set never hands out a definition
    // that is being edited.
    ObjectMgr definitions(m_context, m_setNumber == 0 ? DocTemplateDefinition::kReadOnlyCache
                                                      : DocTemplateDefinition::kEditingCache);
    auto *found = dynamic_cast<DocTemplateDefinition *>(definitions.Find(key));
    // With variant type 0 the first search was already for the general definition, so a second one
    // could find nothing new.
    if (!found && fallback && key.tvdkvtkeyi != 0)
        found = dynamic_cast<DocTemplateDefinition *>(definitions.Find(tvdKeyObj(key.tvdvgbkeyi, 0)));
    return found;
}

DocTemplateDefinition *DocTemplate::GetDefinition(const kvtKeyObj &variantType, int32_t fallback) const {
    return GetDefinitionByKey(tvdKeyObj(m_key.vgbkeyi, variantType.kvtkeyi), fallback);
}

// Takes the column as a pointer to member, so that the text getters below share one lookup with
// fallback. An empty text can mean an empty column or no definition at all.
ZTWString DocTemplate::DefinitionText(const kvtKeyObj &variantType, ZTWString tvdData::*column) const {
    const DocTemplateDefinition *definition = GetDefinition(variantType, 1);
    return definition ? definition->GetData().*column : ZTWString();
}

ZTWString DocTemplate::GetDefinitionNkn(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdnknc);
}
ZTWString DocTemplate::GetDefinitionNkg(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdnkgc);
}
ZTWString DocTemplate::GetDefinitionVkv(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdvkvc);
}
ZTWString DocTemplate::GetDefinitionVkg(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdvkgc);
}
ZTWString DocTemplate::GetDefinitionDpg(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvddpgc);
}
ZTWString DocTemplate::GetDefinitionDpn(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvddpnc);
}
ZTWString DocTemplate::GetDefinitionTpn(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdtpnc);
}
ZTWString DocTemplate::GetDefinitionTpg(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdtpgc);
}
ZTWString DocTemplate::GetDefinitionTpv(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdtpvc);
}
ZTWString DocTemplate::GetDefinitionGra(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdgrac);
}
ZTWString DocTemplate::GetDefinitionGrr(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdgrrc);
}
ZTWString DocTemplate::GetDefinitionGrz(const kvtKeyObj &variantType) const {
    return DefinitionText(variantType, &tvdData::tvdgrzc);
}

// A number needs its own lookup because DefinitionText handles text columns only. 0 is returned
// without a definition and can't be told from a stored 0.
int16_t DocTemplate::GetDefinitionGrv(const kvtKeyObj &variantType) const {
    const DocTemplateDefinition *definition = GetDefinition(variantType, 1);
    return definition ? definition->GetData().tvdgrvs : int16_t(0);
}

ZTWString DocTemplate::PlaceholderTemplate(const ZTWString &field, const kvtKeyObj &variantType, ZTWString *prefix,
                                           ZTWString *postfix, ZTWString *separator) const {
    // Emptied before the search, so that a field without a template doesn't leave the caller with
    // the affixes of the field before.
    for (ZTWString *out : {prefix, postfix, separator})
        if (out)
            out->Empty();
    PlhTemplateMgr templates(m_context);
    const PlhTemplate *found =
        templates.GetPlhTemplate(pvgKeyObj(m_key.vgbkeyi, variantType.kvtkeyi, field), m_setNumber, 1);
    if (!found)
        return ZTWString();
    const pvgData &row = found->GetData();
    if (prefix)
        *prefix = row.pvgprec;
    if (postfix)
        *postfix = row.pvgposc;
    if (separator)
        *separator = row.pvgsepc;
    return row.pvgpvgc;
}

// The sub character comes before the category here, but FieldText takes the category first.
// Category 'B', sub 'C' and number 2 search for "AC2", since 'B' maps to 'A'.
ZTWString DocTemplate::GetPlaceholderTemplate(char16_t sub, char16_t category, int32_t number,
                                              const kvtKeyObj &variantType, ZTWString *prefix, ZTWString *postfix,
                                              ZTWString *separator) const {
    return PlaceholderTemplate(FieldText(BaseCategory(category, sub), sub, number), variantType, prefix, postfix,
                               separator);
}

// Searches with the category as given: category 'B', sub 'C' and number 2 look for "BC2".
ZTWString DocTemplate::GetPlaceholderTemplateText(char16_t sub, char16_t category, int32_t number,
                                                  const kvtKeyObj &variantType) const {
    return PlaceholderTemplate(FieldText(category, sub, number), variantType, nullptr, nullptr, nullptr);
}

int32_t DocTemplate::ListCompTemplates(const kvtKeyObj &variantType, int16_t type, int16_t linkFilter,
                                       const int32_t *rasterCategory, LBArray2 &names) const {
    names.Clear();
    CompTemplateSelector selector(m_key.vgbkeyi, 0, 0, variantType.kvtkeyi);
    selector.SetType(type, linkFilter);
    // A null pointer leaves the raster category out of the selection. A pointer to 0 does restrict
    // it, which is why the value is passed by pointer.
    if (rasterCategory)
        selector.SetRasterCategory(*rasterCategory);
    ObjectMgr templates(m_context, m_setNumber == 0 ? CompTemplate::kReadOnlyCache : CompTemplate::kEditingCache);
    ZTObjArr keys;
    int32_t rc = templates.Select(selector, keys, 0);
    // The first failing Add ends the loop, and its result is returned with the names collected so
    // far still in the list.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *found = dynamic_cast<const CompTemplate *>(templates.Find(*keys.GetAt(i)));
        // Briefing templates are for editing only.
        if (!found || (m_setNumber == 0 && found->GetData().kypbfls != 0))
            continue;
        rc = names.Add(found->GetData().kypbezc, found->GetData().kypkeyi);
    }
    return rc;
}

int32_t DocTemplate::GetCompTemplateNames(const kvtKeyObj &variantType, int16_t type, int16_t linkFilter,
                                          int32_t rasterCategory, LBArray2 &names) const {
    return ListCompTemplates(variantType, type, linkFilter, &rasterCategory, names);
}

int32_t DocTemplate::GetCompTemplateNamesAnyRaster(const kvtKeyObj &variantType, int16_t type, int16_t linkFilter,
                                                   LBArray2 &names) const {
    return ListCompTemplates(variantType, type, linkFilter, nullptr, names);
}
