/*
 * Holds one pro row as the working copy, the last stored row beside it, and the element's article
 * assignments and properties. Some setters change m_data in place and mark the element modified;
 * others build a changed copy and send it through WriteCopy to the element manager. Evaluated
 * field texts are kept in m_fieldTexts, and setters drop those their change affects. Questions
 * about articles and prices are answered from the element's own assignments or, for a composite
 * element, gathered from its sub-elements, which are looked up through the manager each time.
 */
#include "managers/objects/Element.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/pezData.h"
#include "datamodel/pflData.h"
#include "datamodel/prsData.h"
#include "datamodel/rszData.h"
#include "db/ZTTableDesc.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientRszMgr.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/Price.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/values/ValueObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

// GetLongText and SetLongText build their blob key from this same type, so what one writes the
// other finds.
constexpr int16_t kLongTextBlobType = 5;
constexpr int16_t kElementObjectType = 170;

ZTWString Decimal(int32_t value) {
    return ZTWStringFromLong(value);
}

} // namespace

// The evaluator is reached through this slot; while it is empty, EvaluateField gives an empty text
// and success.
constinit ZTHookSlot<ElementFieldEvaluator> ElementFieldEvaluatorSlot("ElementFieldEvaluatorSlot");

// Working and saved row both start as the given row, and the state becomes loaded, not modified.
Element::Element(ZTUnknown *context, const proData &row)
    : m_context(context), m_key(row.prokeyi, row.prokavkeyi), m_articles(101), m_properties(101) {
    m_data = row;
    m_saved = row;
    m_state.Loaded();
}

Element::~Element() = default;

ZTUnknown *Element::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

void Element::ClearFieldTexts() {
    m_fieldTexts.Clear();
}

// Equal rows return early, so kept texts and state survive. Otherwise the texts go first, since
// they were evaluated from the old row, and a failed assignment returns its code before the
// element is marked modified.
int32_t Element::SetData(const proData &row) {
    if (m_data.IsEqual(row))
        return 0;
    ClearFieldTexts();
    if (int32_t rc = (m_data = row))
        return rc;
    return m_state.Modified();
}

int32_t Element::ApplyStoredRow(const proData &row) {
    // A row stored just as it is held is stored all the same: the element is unchanged then.
    int32_t rc = 0;
    if (!m_data.IsEqual(row)) {
        ClearFieldTexts();
        rc = (m_data = row);
    }
    // The saved row is written only after the working row took the new values, and Saved is
    // reached only when both succeeded.
    if (rc == 0)
        rc = (m_saved = row);
    if (rc)
        return rc;
    return m_state.Saved();
}

void Element::SetDeleted(int32_t flag) {
    if (flag)
        m_state.Deleted();
    else
        m_state.Undeleted();
}

// Sends the row to the manager rather than putting it into m_data. The written flag is left
// untouched when the row is equal or the update fails, so the caller has to preset it.
int32_t Element::UpdateData(const proData &row, void *context, int32_t *written) {
    if (m_data.IsEqual(row))
        return 0;
    ClearFieldTexts();
    return WriteCopy(row, context, written);
}

int32_t Element::WriteCopy(const proData &copy, void *context, int32_t *written) {
    // A context is the caller's list that collects the changed columns by scope.
    ZTObjArr unused;
    // The cast is unchecked: a context that is not null must really point to a ZTObjArr. Without
    // one the manager is told so by the flag and gets the local array instead.
    auto *scopes = static_cast<ZTObjArr *>(context);
    ClientElementMgr elements(m_context);
    const int32_t rc = elements.UpdateElement(copy, scopes != nullptr, scopes ? *scopes : unused);
    if (rc == 0 && written)
        *written = 1;
    return rc;
}

int32_t Element::SetName(const ZTWString &name, void *context, int32_t *written) {
    return WriteTextColumn(kNameField, name, context, written);
}

int32_t Element::SetRasterField(int32_t key) {
    if (m_data.prorafkeyi == key)
        return 0;
    // The change goes into a copy; m_data itself is not touched here, even when the update fails.
    proData copy;
    if (int32_t rc = (copy = m_data))
        return rc;
    InvalidateField(kRasterField);
    copy.prorafkeyi = key;
    return WriteCopy(copy, nullptr, nullptr);
}

int32_t Element::SetFreeField(int32_t index, const ZTWString &text, void *context, int32_t *written) {
    // An index outside 0 to 9 is ignored with result 0, so success alone does not prove a write;
    // the written flag does.
    if (index < 0 || index > 9)
        return 0;
    return WriteTextColumn(kFirstFreeField + index, text, context, written);
}

int32_t Element::WriteTextColumn(int32_t column, const ZTWString &text, void *context, int32_t *written) {
    if (m_data.GetWText(column) == text)
        return 0;
    proData copy;
    if (int32_t rc = (copy = m_data))
        return rc;
    // The kept text goes before the write, so a later reader evaluates the field again even if the
    // update fails.
    InvalidateField(column);
    copy.SetValue(column, text);
    return WriteCopy(copy, context, written);
}

void Element::SetDelFlag(int16_t value) {
    Put(m_data.prodels, value);
}

int32_t Element::SetSize(double width, double height) {
    // The comparison uses the fixed-point form the row stores, so sizes that differ only below its
    // resolution count as equal.
    const int32_t w = DoubleToFixed(width);
    const int32_t h = DoubleToFixed(height);
    if (w == m_data.prowidi && h == m_data.proheii)
        return 0;
    InvalidateField(22);
    InvalidateField(24);
    m_data.prowidi = w;
    m_data.proheii = h;
    Modified();
    return 0;
}

void *Element::SetPfg(int16_t value) {
    if (m_data.propfgs != value)
        InvalidateField(44);
    Put(m_data.propfgs, value);
    return nullptr;
}

void Element::SetNum(int16_t value) {
    if (m_data.pronums == value)
        return;
    InvalidateField(20);
    InvalidateField(18);
    Put(m_data.pronums, value);
}

void Element::SetPnr(int16_t value) {
    // An element of kind two counts as having number 0, whatever propnrs holds, so setting 0 there
    // changes nothing.
    const int16_t current = IsKindTwo() ? int16_t(0) : m_data.propnrs;
    if (current == value)
        return;
    InvalidateField(20);
    InvalidateField(18);
    m_data.propnrs = value;
    Modified();
}

void Element::SetPosition(double x, double y, int16_t page) {
    const int32_t fx = DoubleToFixed(x);
    const int32_t fy = DoubleToFixed(y);
    // A change in any of the three values drops all three kept texts and marks the element once.
    if (fx == m_data.propoxi && fy == m_data.propoyi && page == m_data.prosnrs)
        return;
    InvalidateField(25);
    InvalidateField(26);
    InvalidateField(46);
    m_data.propoxi = fx;
    m_data.propoyi = fy;
    m_data.prosnrs = page;
    Modified();
}

void Element::SetPageRange(int32_t first, int32_t last) {
    Put(m_data.prosnei, first, m_data.prosnli, last);
}

void Element::SetRaa(double raa, double rar) {
    Put(m_data.proraaf, raa, m_data.prorarf, rar);
}

void Element::SetApn(int16_t value) {
    Put(m_data.proapns, value);
}

void Element::SetFlag10(int32_t flag) {
    // Replaces the one bit and keeps the others: setting it in 0x21 gives 0x31, and clearing it in
    // 0x31 gives 0x21.
    Put(m_data.proflgi, flag ? (m_data.proflgi | 0x10) : (m_data.proflgi & ~0x10));
}

void Element::SetFlag20(int32_t flag) {
    Put(m_data.proflgi, flag ? (m_data.proflgi | 0x20) : (m_data.proflgi & ~0x20));
}

void Element::SetAra(double ara, double arr) {
    m_data.proaraf = ara;
    m_data.proarrf = arr;
}

void Element::GetSize(double &width, double &height) const {
    width = FixedToDouble(m_data.prowidi);
    height = FixedToDouble(m_data.proheii);
}

void Element::GetPosition(double &x, double &y) const {
    x = FixedToDouble(m_data.propoxi);
    y = FixedToDouble(m_data.propoyi);
}

void Element::GetPosition(double &x, double &y, int16_t &page) const {
    GetPosition(x, y);
    page = m_data.prosnrs;
}

int32_t Element::GetSplitInfo(ZTWString *text) const {
    // The text is handed out only while the flag is set; a text stored under flag 0 reads as
    // empty.
    if (text)
        *text = m_splitFlag ? m_splitText : ZTWString();
    return m_splitFlag;
}

void Element::SetSplitInfo(int32_t flag, const ZTWString &text) {
    m_splitFlag = flag;
    m_splitText = text;
}

int32_t Element::AddMarkerKey(int32_t key) {
    return m_markerKeys.AddUnique(key);
}

Catalog *Element::GetCatalog() const {
    ClientCatalogMgr catalogs(m_context);
    return catalogs.FindCatalog(GetCatalogKey());
}

CatalogVariant *Element::GetCatalogVariant() const {
    ClientCatalogMgr catalogs(m_context);
    return catalogs.FindCatalogVariant(GetVariantKey());
}

ElementType *Element::GetElementType() const {
    ClientCatalogTypeMgr types(m_context);
    return types.FindElementType(GetElementTypeKey());
}

CatalogType *Element::GetCatalogType() const {
    // The catalogue type's key sits on the element type, so without an element type the answer is
    // null.
    const ElementType *type = GetElementType();
    if (!type)
        return nullptr;
    ClientCatalogTypeMgr types(m_context);
    return types.FindCatalogType(type->GetCatalogTypeKey());
}

int32_t Element::GetFreeFieldCount() const {
    // An element of kind two has no free fields, whatever its type defines.
    if (IsKindTwo())
        return 0;
    const ElementType *type = GetElementType();
    return type ? type->GetElementFieldCount() : 0;
}

ZTWString Element::GetFreeFieldText(int32_t index, int32_t raw) const {
    if (index < 0 || index > 9)
        return ZTWString();
    const ElementType *type = GetElementType();
    // A field beyond those the type defines still shows its text, but is formatted with a null
    // definition.
    const FieldDef *definition = type && index < type->GetElementFieldCount() ? type->GetElementField(index) : nullptr;
    return FormatFreeField(m_data.GetWText(kFirstFreeField + index), definition, raw);
}

double Element::GetRasterArea(double, double) const {
    ClientRszMgr sizes(m_context);
    rszData size;
    // There is an area only when the row loads and both rszwrfs and rszhrfs are 1; a width of 200
    // and a height of 50 then give 200 * 50 / 100 = 100.
    if (sizes.LoadByKey(rszKeyObj(m_data.prorszkeyi), size) != 0 || size.rszwrfs != 1 || size.rszhrfs != 1)
        return 0;
    return FixedToDouble(size.rszwidi) * FixedToDouble(size.rszheii) / 100;
}

LComponent *Element::GetComponent(const komKeyObj &key) const {
    ClientComponentMgr components(m_context);
    return components.FindComponent(key, 1);
}

int32_t Element::GetDocuments(ZTObjArr &documents) const {
    ClientElementMgr elements(m_context);
    return elements.GetElementDocuments(m_key, documents);
}

int32_t Element::GetMergeState(ZTWString *text) const {
    ZTWString names;
    ZTObjArr partners;
    // It takes a successful load and at least one partner to count as split; a failed load looks
    // the same as having no partners.
    const bool split =
        ClientProMgr(m_context).LoadSplitPartnerVariants(m_key, names, partners) == 0 && partners.GetCount() > 0;
    if (text)
        *text = split ? names : ZTWString();
    return split ? 1 : 0;
}

int32_t Element::GetLinkKeys(const ZTObject &object, ZTKeyArr &first, ZTKeyArr &second) const {
    ClientElementMgr elements(m_context);
    return elements.GetElementLinks(SqlFirstKey(&object), m_key, first, second);
}

int32_t Element::GetLinkText(const ZTObject &object, ZTWString &text) const {
    text = ZTWString();
    ZTKeyArr first, second;
    const int32_t rc = GetLinkKeys(object, first, second);
    // First keys 3 and 7 with second keys 12 and 15 read "3,7(12),(15)": commas part the keys
    // within each group, and brackets mark the second group.
    for (int32_t i = 0; i < first.GetCount(); ++i) {
        if (i > 0)
            text += u",";
        text += Decimal(first.GetAt(i));
    }
    for (int32_t i = 0; i < second.GetCount(); ++i) {
        if (i > 0)
            text += u",";
        text += u"(";
        text += Decimal(second.GetAt(i));
        text += u")";
    }
    return rc;
}

int32_t Element::AssignImages(const ZTKeyArr &images) const {
    ZTObjArr assignments;
    for (int32_t i = 0; i < images.GetCount(); ++i)
        if (int32_t rc = assignments.Add(bozKeyObj(images.GetAt(i), m_data.prokeyi, 1)))
            return rc;
    ClientElementMgr elements(m_context);
    return elements.AppendImageAssignments(m_key, assignments);
}

// AssignImages appends without asking what is linked already, so the images are filtered here
// first.
int32_t Element::LinkImages(const ZTKeyArr &images) const {
    ClientElementMgr elements(m_context);
    ZTObjArr linked;
    if (int32_t rc = elements.GetImageAssignments(m_key, linked, 0))
        return rc;
    ZTKeyArr missing;
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        const int32_t image = images.GetAt(i);
        // Searching the missing list as well drops repeats: with image 5 linked, the images 5, 8,
        // 8 leave just one 8.
        bool found = missing.Find(image) >= 0;
        // Only links with boztyps 1 count as present, matching the 1 that AssignImages passes in
        // its keys.
        for (int32_t j = 0; j < linked.GetCount() && !found; ++j)
            if (const auto *link = dynamic_cast<const bozKeyObj *>(linked.GetAt(j)))
                found = link->bozbldkeyi == image && link->boztyps == 1;
        if (!found)
            if (int32_t rc = missing.Add(image))
                return rc;
    }
    return missing.GetCount() > 0 ? AssignImages(missing) : 0;
}

int32_t Element::AssignImage(int32_t image) const {
    ZTKeyArr images;
    if (int32_t rc = images.Add(image))
        return rc;
    return AssignImages(images);
}

int32_t Element::LoadComponents(ZTObjArr &keys) const {
    keys.Reset(0);
    ZTObjArr elements;
    int32_t rc = elements.Add(m_key);
    if (rc == 0) {
        ClientComponentMgr components(m_context);
        rc = components.SelectComponents(ComponentSelector(m_context, elements), keys, 0, 0);
    }
    // The list may be partly filled when the selection fails; emptying it gives the caller either
    // the full result or nothing.
    if (rc != 0)
        keys.Reset(0);
    return rc;
}

int32_t Element::ListComponentNames(LBArray2 &names) const {
    names.Clear();
    ZTObjArr keys;
    int32_t rc = LoadComponents(keys);
    ClientComponentMgr components(m_context);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        // Keys whose component cannot be found are skipped, so there may be fewer names than
        // component keys.
        if (const LComponent *component = components.FindComponent(key, 0))
            rc = names.Add(component->GetName(), key.komkeyi);
    }
    if (rc != 0)
        names.Clear();
    return rc;
}

komKeyObj Element::FindComponentKey(int32_t copy, int32_t copyVariant, int32_t alternativeVariant, int16_t type,
                                    int32_t unlinked, int32_t anyVariant) const {
    // A copy of 0 finds nothing and gives a default key, the same answer as no match at all.
    if (copy == 0)
        return komKeyObj();
    const CatalogVariant *variant = GetCatalogVariant();
    ZTObjArr keys;
    ZTDiscard(LoadComponents(keys), "an element without components has none to find");
    ClientComponentMgr components(m_context);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LComponent *component = components.FindComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), 0);
        if (!component)
            continue;
        const komData &row = component->GetData();
        if ((type != 0 && row.komtyps != type) || row.komkopi != copy)
            continue;
        if ((component->IsKindOneUnlinked() ? 1 : 0) == (unlinked ? 1 : 0))
            continue;
        // A component with komtyps 1 or 4 and komkavkeyi 0 also matches when the kavkavkeyi of the
        // element's variant is copyVariant or alternativeVariant.
        const bool parentHolds =
            variant && (row.komtyps == 4 || row.komtyps == 1) && row.komkavkeyi == 0 &&
            (variant->GetData().kavkavkeyi == copyVariant || variant->GetData().kavkavkeyi == alternativeVariant);
        // Order counts: the first component that matches in any of these three ways is returned.
        if (anyVariant || row.komkaci == copyVariant || parentHolds)
            return component->GetKey();
    }
    return komKeyObj();
}

int32_t Element::GetFirstPageInDocument(int32_t documentKey) const {
    ZTObjArr keys;
    ZTDiscard(LoadComponents(keys), "an element without components has no first page");
    ClientComponentMgr components(m_context);
    int32_t first = 32767;
    bool found = false;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LComponent *component = components.FindComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), 0);
        if (!component || component->GetData().komdokkeyi != documentKey)
            continue;
        found = true;
        // Component pages are relative to the element's first page: komsnrs 2 with prosnei 10 is
        // page 12.
        const int32_t page = component->GetData().komsnrs + m_data.prosnei;
        if (page < first)
            first = page;
    }
    // Without a component in the document, or when none lies below page 32767, the element's own
    // first page is the answer.
    return found && first < 32767 ? first : m_data.prosnei;
}

// The result says whether a component was found, not whether the bounds were set: when none passes
// the placement test they keep the caller's values, so the caller has to preset them.
int32_t Element::GetComponentBounds(double &left, double &top, double &right, double &bottom, int32_t kindTwo) const {
    ZTObjArr keys;
    if (LoadComponents(keys) != 0)
        return 0;
    ClientComponentMgr components(m_context);
    int32_t loaded = 0;
    bool first = true;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LComponent *component = components.FindComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), 0);
        if (!component)
            continue;
        loaded = 1;
        const int16_t placement = component->GetPlacementState();
        // Placement 1 counts in any case, placement 2 only when kindTwo is set; unlinked
        // components of kind one are left out.
        if (!(placement == 1 || (placement == 2 && kindTwo)) || component->IsKindOneUnlinked())
            continue;
        double x, y, width, height;
        int16_t page;
        component->GetPosition(x, y, page);
        component->GetSize(width, height);
        // The first counted component sets all four bounds, so the caller's initial values do not
        // mix into the result. Boxes from 10 to 30 and from 20 to 50 then give 10 to 50.
        if (first) {
            left = x;
            top = y;
            right = x + width;
            bottom = y + height;
            first = false;
            continue;
        }
        if (x < left)
            left = x;
        if (y < top)
            top = y;
        if (x + width > right)
            right = x + width;
        if (y + height > bottom)
            bottom = y + height;
    }
    return loaded;
}

int32_t Element::LoadSubElementKeys(ZTObjArr &keys, int32_t includeDeleted) const {
    ClientElementMgr elements(m_context);
    return elements.GetSubElements(m_key, includeDeleted, keys);
}

int32_t Element::GetSubElementCount(int32_t includeDeleted) const {
    ZTObjArr keys;
    ZTDiscard(LoadSubElementKeys(keys, includeDeleted), "an element without sub-elements counts none");
    return keys.GetCount();
}

// Loads the whole key list at each call, so a loop over indexes is cheaper with one
// LoadSubElementKeys. An index out of range gives a default key.
proKeyObj Element::GetSubElementKey(int32_t index, int32_t includeDeleted) const {
    ZTObjArr keys;
    ZTDiscard(LoadSubElementKeys(keys, includeDeleted), "an element without sub-elements has none at the index");
    if (index < 0 || index >= keys.GetCount())
        return proKeyObj();
    return static_cast<const proKeyObj &>(*keys.GetAt(index));
}

int32_t Element::IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted) const {
    ClientElementMgr elements(m_context);
    return elements.IndexOfSubElement(m_key, includeDeleted, key);
}

int32_t Element::ListPropertyKeys(ZTKeyArr &keys, int32_t includeDeleted) const {
    keys.FreeBlock();
    // Walking moves the table's own cursor, which is why const is cast away and the cursor is
    // saved first; an outer walk over the same table can then go on.
    auto &properties = const_cast<ZTHashTable &>(m_properties);
    properties.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *item = properties.First(); item && rc == 0; item = properties.Next()) {
        auto *property = static_cast<GenericProperty *>(item);
        const int32_t state = property->GetState();
        // Properties in state 4 or 5 are listed only with includeDeleted.
        if (includeDeleted || (state != 4 && state != 5))
            rc = keys.Add(property->GetData().pflptykeyi);
    }
    properties.RestoreCursor();
    if (rc != 0)
        keys.FreeBlock();
    return rc;
}

GenericProperty *Element::FindProperty(int32_t type) const {
    return static_cast<GenericProperty *>(m_properties.Find(type));
}

int32_t Element::SetProperty(const pflData &row) {
    // A row belongs here when object type, element key and variant key all match. A foreign row is
    // not refused at this point; the outcome is passed on to AddPropertyValue.
    const bool ofThisElement =
        row.pfltyps == kElementObjectType && row.pflobjkeyi == m_data.prokeyi && row.pflvarkeyi == m_data.prokavkeyi;
    return AddPropertyValue(m_properties, m_context, row, ofThisElement, 1);
}

void Element::RemoveProperty(int32_t type) {
    m_properties.Remove(type);
}

ZTWString Element::GetLongText() const {
    ClientBlobMgr blobs(m_context);
    const LBlob *blob = blobs.GetBlobObject(bloKeyObj(m_data.prokeyi, kLongTextBlobType, m_data.prokavkeyi), 0);
    ZTWString text;
    if (!blob)
        return text;
    // 8-bit texts are in the character set of the variant's language.
    const CatalogVariant *variant = GetCatalogVariant();
    ZTWStringWR reader(&text, variant ? variant->GetVariantTypeCtrs() : 0);
    // A failed read may have filled part of the text, so a fresh empty one is returned, just as
    // when there is no blob.
    if (blob->ReadObject(reader) != 0)
        return ZTWString();
    return text;
}

int32_t Element::SetLongText(const ZTWString &text) {
    ZTWString value = text;
    ZTWStringWR writer(&value, 1000);
    ZTBinary binary;
    // The text goes to the blob manager and not into m_data, and the element is marked modified
    // only after that write succeeded.
    int32_t rc = WriteObjectToBlob(writer, binary);
    if (rc == 0) {
        ClientBlobMgr blobs(m_context);
        rc = blobs.WriteBlob(bloKeyObj(m_data.prokeyi, kLongTextBlobType, m_data.prokavkeyi), binary,
                             GetState() == 3 ? 0 : 1);
    }
    if (rc == 0)
        Modified();
    return rc;
}

int32_t Element::EvaluateField(ZTWString &text, void *source, ZTObject *context, int32_t mode, int32_t field) {
    text = ZTWString();
    if (!ElementFieldEvaluatorSlot.Get())
        return 0;
    int32_t rc = ElementFieldEvaluatorSlot.Get()(text, source, context, mode, m_key, field);
    // A failed evaluation returns before Keep, so the next request evaluates the field again.
    if (rc != 0)
        return rc;
    // A text evaluated without a context is kept under 0, as is one whose context hashes to 0.
    return m_fieldTexts.Keep(field, text, context ? context->HashValue() : 0);
}

// The lookup goes by field and the context's hash; source and mode matter only when nothing is
// kept and the text is evaluated.
int32_t Element::GetFieldText(ZTWString &text, void *source, ZTObject *context, int32_t mode, int32_t field) {
    if (const ZTWString *kept = m_fieldTexts.FindFor(field, context ? context->HashValue() : 0)) {
        text = *kept;
        return 0;
    }
    return EvaluateField(text, source, context, mode, field);
}

int32_t Element::GetFieldTextPlain(ZTWString &text, void *source, int32_t mode, int32_t field) {
    if (const ZTWString *kept = m_fieldTexts.Find(field)) {
        text = *kept;
        return 0;
    }
    return EvaluateField(text, source, nullptr, mode, field);
}

void Element::InvalidateField(int32_t field) {
    m_fieldTexts.Drop(field);
}

// Copies the pointers out, so callers can loop without holding the table's cursor. The order is
// the table's, which is why CollectArticleKeys sorts, and the pointers are good only while the
// assignments stay in the table.
std::vector<ArticleAssignment *> Element::Assignments() const {
    std::vector<ArticleAssignment *> out;
    auto &articles = const_cast<ZTHashTable &>(m_articles);
    articles.SaveCursor();
    for (ZTHashObj *item = articles.First(); item; item = articles.Next())
        out.push_back(static_cast<ArticleAssignment *>(item));
    articles.RestoreCursor();
    return out;
}

int32_t Element::SubElements(std::vector<Element *> &out) const {
    out.clear();
    ZTObjArr keys;
    const int32_t rc = LoadSubElementKeys(keys, 0);
    ClientElementMgr elements(m_context);
    // Keys whose element cannot be found are passed over, so the result may be shorter than the
    // key list.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (Element *sub = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0))
            out.push_back(sub);
    return rc;
}

ArticleAssignment *Element::FindArticleAssignment(int32_t article) const {
    return static_cast<ArticleAssignment *>(m_articles.Find(article));
}

ArticleAssignment *Element::FindArticleAssignmentByKey(const artKeyObj &key) const {
    // An article key of another catalogue variant does not match even with the same artkeyi,
    // because the table is searched by artkeyi alone.
    return key.artkavkeyi == m_data.prokavkeyi ? FindArticleAssignment(key.artkeyi) : nullptr;
}

int32_t Element::AddArticleAssignment(const aezData &row) {
    // A second row for the same article is ignored with success, so the first one stays.
    if (FindArticleAssignment(row.aezartkeyi))
        return 0;
    auto *assignment = new ArticleAssignment(m_context, row);
    if (!assignment)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_articles.Insert(assignment);
    // The table takes the object over only when Insert succeeds; on failure it is deleted here.
    if (rc != 0)
        delete assignment;
    return rc;
}

int32_t Element::AddArticlePrice(const pezData &row) {
    // The assignment has to exist before its prices: a price row for an article that is not
    // assigned is dropped with result 0.
    ArticleAssignment *assignment = FindArticleAssignment(row.pezartkeyi);
    return assignment ? assignment->AddPriceNumber(row.pezprsnums) : 0;
}

void Element::RemoveArticle(int32_t article) {
    ArticleAssignment *assignment = FindArticleAssignment(article);
    ClientArticleMgr articles(m_context);
    // The article has to be told first, because it is handed the assignment's row, and that object
    // is taken out of the table below.
    if (Article *found = articles.FindArticle(artKeyObj(article, m_data.prokavkeyi), 1))
        if (assignment)
            found->RemoveElement(assignment->GetData());
    if (assignment)
        m_articles.RemoveObject(assignment);
}

int32_t Element::HasArticle(const artKeyObj &key) const {
    if (FindArticleAssignmentByKey(key))
        return 1;
    if (!IsComposite())
        return 0;
    std::vector<Element *> subs;
    ZTDiscard(SubElements(subs), "an element without sub-elements has none that holds the article");
    // Recurses, so a composite inside a composite is searched too; a sub-element list that cannot
    // be loaded counts as not holding the article.
    for (const Element *sub : subs)
        if (sub->HasArticle(key))
            return 1;
    return 0;
}

Article *Element::GetArticle(const artKeyObj &key) const {
    // The article is looked up only if the element or one of its parts holds it, so null can mean
    // either not held or not found.
    if (!HasArticle(key))
        return nullptr;
    ClientArticleMgr articles(m_context);
    return articles.FindArticle(key, 0);
}

int32_t Element::CollectArticleKeys(ZTObjArr &keys, int32_t flag) const {
    keys.Reset(0);
    if (IsComposite()) {
        ZTKeyArr seen;
        // Sorting serves the search in this helper list alone; the result keeps the order of the
        // parts.
        seen.SetSorted(1);
        std::vector<Element *> subs;
        int32_t rc = SubElements(subs);
        for (size_t i = 0; rc == 0 && i < subs.size(); ++i) {
            ZTObjArr own;
            rc = subs[i]->CollectArticleKeys(own, flag);
            for (int32_t k = 0; rc == 0 && k < own.GetCount(); ++k) {
                const auto &key = static_cast<const artKeyObj &>(*own.GetAt(k));
                // Parts can share an article, and the first part to name it decides its place:
                // parts with 4, 7 and 7, 9 give 4, 7, 9.
                if (seen.Find(key.artkeyi) >= 0)
                    continue;
                if ((rc = keys.Add(key)) == 0)
                    rc = seen.Add(key.artkeyi);
            }
        }
        return rc;
    }
    std::vector<ArticleAssignment *> assignments = Assignments();
    // Sorting by aeznums and then by article key makes the result independent of the table's
    // order: articles 5, 9 and 3 with aeznums 2, 1 and 1 come out as 3, 9, 5.
    std::stable_sort(assignments.begin(), assignments.end(),
                     [](const ArticleAssignment *a, const ArticleAssignment *b) {
                         const aezData &x = a->GetData();
                         const aezData &y = b->GetData();
                         return x.aeznums != y.aeznums ? x.aeznums < y.aeznums : x.aezartkeyi < y.aezartkeyi;
                     });
    for (const ArticleAssignment *assignment : assignments) {
        const artKeyObj key(assignment->GetData().aezartkeyi, m_data.prokavkeyi);
        if (GetArticle(key))
            if (int32_t rc = keys.Add(key))
                return rc;
    }
    return 0;
}

int32_t Element::ListArticleNames(LBArray2 &names, int32_t withNumber) const {
    names.Clear();
    ClientArticleMgr articles(m_context);
    int32_t rc = 0;
    // Covers the element's own assignments; the parts of a composite are not asked.
    for (const ArticleAssignment *assignment : Assignments()) {
        const Article *article =
            articles.FindArticle(artKeyObj(assignment->GetData().aezartkeyi, m_data.prokavkeyi), 0);
        if (!article)
            continue;
        ZTWString name = article->GetData().artbezc;
        // With the number, "Chair" and "A12" become "Chair (A12)".
        if (withNumber) {
            name += u" (";
            name += article->GetData().artbnrc;
            name += u")";
        }
        if ((rc = names.Add(name, article->GetData().artkeyi)) != 0)
            break;
    }
    if (rc != 0)
        names.Clear();
    return rc;
}

int32_t Element::GetArticleAssignmentTexts(const artKeyObj &key, ZTWString &text1, ZTWString &text2) const {
    text1 = ZTWString();
    text2 = ZTWString();
    if (key.artkavkeyi != m_data.prokavkeyi)
        return 0;
    // An own assignment answers at once, and the parts are asked only without one.
    if (const ArticleAssignment *own = FindArticleAssignment(key.artkeyi)) {
        text1 = own->GetData().aezbprc;
        text2 = own->GetData().aezbpoc;
        return 0;
    }
    if (!IsComposite())
        return 0;
    std::vector<Element *> subs;
    const int32_t rc = SubElements(subs);
    for (const Element *sub : subs) {
        const ArticleAssignment *assignment = sub->FindArticleAssignment(key.artkeyi);
        if (!assignment)
            continue;
        const aezData &row = assignment->GetData();
        // Texts are taken while none is held; a part that says otherwise leaves none.
        if (text1.IsEmpty() && text2.IsEmpty()) {
            text1 = row.aezbprc;
            text2 = row.aezbpoc;
        } else if (!(text1 == row.aezbprc) || !(text2 == row.aezbpoc)) {
            // Parts with "per", "piece" and "per", "metre" disagree, so both texts are emptied.
            // The loop has to end here, or a third part would fill them again.
            text1 = ZTWString();
            text2 = ZTWString();
            break;
        }
    }
    return rc;
}

int32_t Element::GetPriceNumberCount(int32_t article) const {
    const ArticleAssignment *assignment = FindArticleAssignment(article);
    return assignment ? assignment->GetPriceNumberCount() : 0;
}

int32_t Element::CollectPriceNumbers(int32_t article, ZTKeyArr &numbers) const {
    numbers.FreeBlock();
    if (IsComposite()) {
        numbers.SetSorted(1);
        std::vector<Element *> subs;
        int32_t rc = SubElements(subs);
        for (size_t i = 0; rc == 0 && i < subs.size(); ++i) {
            ZTKeyArr own;
            rc = subs[i]->CollectPriceNumbers(article, own);
            // A price number used by several parts is kept once: 1, 3 and 1, 2 make three numbers.
            for (int32_t k = 0; rc == 0 && k < own.GetCount(); ++k)
                rc = numbers.AddUnique(own.GetAt(k));
        }
        return rc;
    }
    const ArticleAssignment *assignment = FindArticleAssignment(article);
    return assignment ? assignment->GetPriceNumbers(numbers) : 0;
}

// Works in two passes: it gathers the different texts the assigned articles' prices hold in the
// field, then strikes those the given article's own prices hold too. What is left goes out by
// price number. Texts "A" at price 2, "B" at 1 and "C" at 3, with "B" held by the given article,
// leave "A", "C".
int32_t Element::ListPriceFieldValues(const artKeyObj &article, int32_t index, ZTWStrArr &texts) const {
    texts.SetSize(0);
    // An index beyond the price fields would read the price's other columns.
    if (index < 0 || index >= Price::kPriceFields)
        return ZTErr::ARR_OVERFL;
    struct Value {
        ZTWString text;
        int32_t number;
    };
    std::vector<Value> values;
    const auto held = [&values](const ZTWString &text) {
        return std::find_if(values.begin(), values.end(), [&text](const Value &v) { return v.text == text; });
    };
    // The field's stored text of each price of the article that defines the field.
    const auto visit = [index](const Article &owner, const ZTKeyArr &numbers, auto take) {
        for (int32_t i = 0; i < numbers.GetCount(); ++i) {
            const Price *price = owner.GetPrice(int16_t(numbers.GetAt(i)));
            if (price && price->GetFieldCount() > index)
                take(price->GetStoredFieldText(index), numbers.GetAt(i));
        }
    };
    int32_t rc = 0;
    for (const ArticleAssignment *assignment : Assignments()) {
        const Article *other = GetArticle(artKeyObj(assignment->GetData().aezartkeyi, m_data.prokavkeyi));
        if (!other)
            continue;
        ZTKeyArr numbers;
        if ((rc = CollectPriceNumbers(other->GetData().artkeyi, numbers)) != 0)
            break;
        visit(*other, numbers, [&](const ZTWString &text, int32_t number) {
            // The first price to bring a text fixes its number, which decides its place at the
            // end.
            if (held(text) == values.end())
                values.push_back({text, number});
        });
    }
    if (rc == 0 && !values.empty())
        if (const Article *own = GetArticle(article)) {
            ZTKeyArr numbers;
            rc = own->GetPriceNumbers(numbers);
            visit(*own, numbers, [&](const ZTWString &text, int32_t) {
                if (auto found = held(text); found != values.end())
                    values.erase(found);
            });
        }
    std::stable_sort(values.begin(), values.end(), [](const Value &a, const Value &b) { return a.number < b.number; });
    for (size_t i = 0; rc == 0 && i < values.size(); ++i)
        rc = texts.Add(values[i].text);
    if (rc != 0)
        texts.SetSize(0);
    return rc;
}

ZTWString Element::GetArticleName() const {
    // GetArticle also checks that the element holds the article, so a proartkeyi that is not
    // assigned gives an empty name.
    const Article *article = GetArticle(artKeyObj(m_data.proartkeyi, m_data.prokavkeyi));
    return article ? article->GetData().artbezc : ZTWString();
}

namespace {

// A column value of the rule as text: the text itself or a number in decimal.
bool ColumnText(const ZTDataSet2 &row, int32_t column, ZTWString &text) {
    switch (row.ColumnType(column)) {
    case ZTColumnType::Text:
    case ZTColumnType::Int16:
    case ZTColumnType::Int32:
        text = row.GetWText(column);
        return true;
    default:
        return false;
    }
}

// The cheapest of the candidates offered: the first one stands in, a priced one cheaper than
// the best so far replaces it.
struct CheapestPick {
    // Offers of article 5 unpriced, 6 at 300 and 7 at 250 end with article 7 and best 250; if all
    // are unpriced, 5 stays and best remains -1. At equal amounts the earlier offer holds.
    void Offer(const artKeyObj &key, int16_t number, int32_t amount) {
        if (!any) {
            any = true;
            article = key;
            price = number;
        }
        // Number 0 or a negative amount means unpriced. A negative best means no priced offer has
        // come yet, so the first one is taken at whatever amount.
        if (number != 0 && amount >= 0 && (best < 0 || amount < best)) {
            best = amount;
            article = key;
            price = number;
        }
    }

    artKeyObj article;
    int16_t price = 0;
    int32_t best = -1;
    bool any = false;
};

// The minimum rule's number: the value itself, or a text of digits only.
bool ColumnNumber(const ZTDataSet2 &row, int32_t column, int64_t &value) {
    ZTWString text;
    if (!ColumnText(row, column, text))
        return false;
    if (row.ColumnType(column) != ZTColumnType::Text) {
        value = std::strtoll(ZTWideToString(text, 0).GetText(), nullptr, 10);
        return true;
    }
    // An empty text is no number; without this test it would read as 0 and could win the minimum.
    if (text.GetLength() == 0)
        return false;
    value = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
        // Checking after each digit keeps the 64-bit value far from overflow, however long the
        // text is: "2147483647" passes, "2147483648" does not.
        if (value > INT32_MAX)
            return false;
    }
    return true;
}

} // namespace

// Picks an article by a configured field, operator and operand. With "equal" the first match wins
// at once; with another operator the smallest number in the field wins. The article and price are
// written only when a candidate is taken, so on false they keep the caller's values.
bool Element::ApplyFlashRule(artKeyObj &article, int16_t &price) const {
    ZTWString field, op, operand;
    CentralConfig config(m_context);
    config.GetConditionalFlashArticleField(field, op, operand);
    if (field.GetLength() <= 3)
        return false;
    const ZTString name = ZTWideToString(field, 0);
    // These empty rows serve only to find the column and its type by name. The article row is
    // asked first, so a name found in both is taken from the article.
    const artData articleRow;
    const prsData priceRow;
    int32_t column = articleRow.FindColumn(name.GetText());
    const bool onPrice = column < 0;
    if (onPrice)
        column = priceRow.FindColumn(name.GetText());
    ZTWString probe;
    if (column < 0 || !ColumnText(onPrice ? static_cast<const ZTDataSet2 &>(priceRow) : articleRow, column, probe))
        return false;
    const bool equality = op == ZTWString(u"equal");
    // With an empty operand, candidates whose field is empty would match.
    if (equality && operand.GetLength() == 0)
        return false;

    bool chosen = false;
    int64_t best = 0;
    for (const ArticleAssignment *assignment : Assignments()) {
        const Article *candidate = GetArticle(artKeyObj(assignment->GetData().aezartkeyi, m_data.prokavkeyi));
        if (!candidate)
            continue;
        if (!onPrice) {
            ZTWString text;
            int64_t value;
            if (equality) {
                if (ColumnText(candidate->GetData(), column, text) && text == operand) {
                    article = artKeyObj(candidate->GetData().artkeyi, m_data.prokavkeyi);
                    // Price 0 leaves the choice to GetMainArticle, which then takes the article's
                    // lowest price if there is no price of that number.
                    price = 0;
                    return true;
                }
            } else if (ColumnNumber(candidate->GetData(), column, value) && (!chosen || value < best)) {
                // After the first candidate only a strictly smaller value gets here, so values 30,
                // 10 and 10 settle on the second.
                best = value;
                chosen = true;
                article = artKeyObj(candidate->GetData().artkeyi, m_data.prokavkeyi);
                price = 0;
            }
            continue;
        }
        ZTKeyArr numbers;
        ZTDiscard(CollectPriceNumbers(candidate->GetData().artkeyi, numbers),
                  "an article without price numbers offers no price");
        for (int32_t i = 0; i < numbers.GetCount(); ++i) {
            const Price *p = candidate->GetPrice(static_cast<int16_t>(numbers.GetAt(i)));
            if (!p)
                continue;
            ZTWString text;
            int64_t value;
            if (equality) {
                if (ColumnText(p->GetData(), column, text) && text == operand) {
                    article = artKeyObj(candidate->GetData().artkeyi, m_data.prokavkeyi);
                    price = p->GetData().prsnums;
                    return true;
                }
            } else if (ColumnNumber(p->GetData(), column, value) && (!chosen || value < best)) {
                best = value;
                chosen = true;
                article = artKeyObj(candidate->GetData().artkeyi, m_data.prokavkeyi);
                price = p->GetData().prsnums;
            }
        }
    }
    return chosen;
}

// Starts from the stored article and price. With resolve it falls back step by step: the stored
// article, then the flash rule for an element that is not composite, then the cheapest offer of
// the parts or the assigned articles. The result is true only when both an article and a price
// came out; on false the article can still name an unpriced one.
bool Element::GetMainArticle(artKeyObj &article, int16_t &price, int32_t resolve) const {
    article = artKeyObj(m_data.proartkeyi, m_data.prokavkeyi);
    price = m_data.proprsnums;
    bool priced = false;
    if (resolve) {
        const Article *found = article.artkeyi ? GetArticle(article) : nullptr;
        if (!found && !IsComposite() && ApplyFlashRule(article, price))
            found = GetArticle(article);
        if (!found) {
            article = artKeyObj(0, m_data.prokavkeyi);
            price = 0;
            CheapestPick pick;
            if (IsComposite()) {
                std::vector<Element *> subs;
                ZTDiscard(SubElements(subs), "an element without sub-elements offers no price");
                bool own = false;
                for (const Element *sub : subs) {
                    artKeyObj key;
                    int16_t number = 0;
                    // With resolve 0 the part is asked for its stored article and price alone. One
                    // part that has both decides for the composite; a second one cancels the
                    // choice, and the composite gets none.
                    if (sub->GetMainArticle(key, number, 0)) {
                        if (own) {
                            article = artKeyObj(0, m_data.prokavkeyi);
                            price = 0;
                            return false;
                        }
                        own = true;
                        article = key;
                        price = number;
                        continue;
                    }
                    // The first part that resolves to an article is the default, priced or not.
                    if (own)
                        continue;
                    ZTDiscard(sub->GetMainArticle(key, number, 1), "an unpriced part still offers its article");
                    if (key.artkeyi == 0)
                        continue;
                    ClientArticleMgr articles(m_context);
                    const Article *resolved = articles.FindArticle(key, 0);
                    const Price *p = resolved ? resolved->GetPrice(number) : nullptr;
                    // An article without that price is offered at -1, which lets it stand in but
                    // not count as the cheapest.
                    pick.Offer(key, number, p ? p->GetPriceValue() : -1);
                }
                if (!own && pick.any) {
                    article = pick.article;
                    price = pick.price;
                }
                // A true value spares the check below, since the article and price were looked up
                // while the parts were asked.
                priced = own || pick.best >= 0;
            } else {
                for (const ArticleAssignment *assignment : Assignments()) {
                    const artKeyObj key(assignment->GetData().aezartkeyi, m_data.prokavkeyi);
                    const Article *candidate = GetArticle(key);
                    if (!candidate)
                        continue;
                    ZTKeyArr numbers;
                    ZTDiscard(CollectPriceNumbers(key.artkeyi, numbers),
                              "an article without price numbers offers no price");
                    int32_t amount = -1;
                    const int16_t number = candidate->GetLowestPrice(&amount, &numbers);
                    pick.Offer(key, number, amount);
                }
                if (pick.any) {
                    article = pick.article;
                    price = pick.price;
                }
                priced = pick.best >= 0;
            }
        } else if (!found->HasPrice(price)) {
            ZTKeyArr numbers;
            ZTDiscard(CollectPriceNumbers(article.artkeyi, numbers),
                      "an article without price numbers offers no price");
            // The article is kept, and only its price is replaced when it has none of the stored
            // number.
            price = found->GetLowestPrice(nullptr, &numbers);
        }
    }
    // This also runs without resolve, so a stored article that cannot be found comes out as 0, and
    // so does a price the article lacks.
    if (!priced && article.artkeyi != 0) {
        ClientArticleMgr articles(m_context);
        const Article *check = articles.FindArticle(article, 0);
        if (!check)
            article = artKeyObj(0, article.artkavkeyi);
        else if (!check->HasPrice(price))
            price = 0;
    }
    return article.artkeyi != 0 && price != 0;
}
