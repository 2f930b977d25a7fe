/*
 * Shows the property behind the selected placeholder in a palette and lets the user change its
 * value for one or more project variants. ShowSelection reads the selection, and ShowPlaceholder
 * copies it into m_shown, from which the other methods take the row class, column, value type and
 * edit permission. A property is edited either as typed text or through a menu, whose display
 * names and stored contents sit in two lists matched by index. GetValueText fetches a variant's
 * value, StoredToDisplay and DisplayToStored convert it, and UpdateControls enables what the
 * rights and the current text allow.
 */
#include "modules/elementdata/PalPropertyEdit.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModEleArtData.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Article.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/MenuInfo.h"
#include "modules/fields/FieldEvaluator.h"
#include "modules/elementdata/DlgSelectVariant.h"
#include "modules/elementdata/PlhValueTransfer.h"
#include "modules/fields/FieldValueForms.h"
#include "datamodel/dvfData.h"
#include "host/values/records/PlhMark.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/objects/IxUIDRefList.h"

#include <charconv>
#include <memory>
#include <new>
#include <string>

namespace pal_property_edit {

// The value types of m_shown.valueType. They are also passed on as int16_t to the conversion
// functions, so the numbers must stay in step with what those expect.
constexpr int32_t kText = 1, kInteger = 2, kDecimal = 3, kDate = 4, kDateTime = 5, kPrice = 6;
constexpr int32_t kNameText = (254 << 16) | 2, kVariantText = (254 << 16) | 4, kValueText = (254 << 16) | 5;
constexpr int32_t kCaseText = (254 << 16) | 6, kSimilarText = (254 << 16) | 7, kApplyText = (254 << 16) | 8;
constexpr int32_t kTargetText = (254 << 16) | 9, kSelectText = (254 << 16) | 10, kAllText = (254 << 16) | 11;
constexpr int32_t kCustomValueText = (6 << 16) | 1834, kMultipleValuesText = (6 << 16) | 1835;
constexpr int32_t kMultipleValuesTitle = (6 << 16) | 1836, kMultipleValuesIntro = (6 << 16) | 1837,
                  kValueColumnTitle = (6 << 16) | 34, kMultipleSelectFlags = 12;
constexpr int32_t kTextTool = 2;
// The input limit for a property that is not text or has no maximum length of its own.
constexpr int32_t kLongestText = 2000;
constexpr int32_t kUpperTag = 5;

// Tells whether a value of this row class can be written to other variants. ShowPlaceholder uses
// it to seed the target list and UpdateControls to enable the two target buttons, so both must go
// by the same set.
bool Transferable(int32_t rowClass) {
    return rowClass == proData::kClassId || rowClass == artData::kClassId || rowClass == prsData::kClassId ||
           rowClass == aflData::kClassId || rowClass == pflData::kClassId;
}



// Loads a row through its table manager into a fresh object. The key is cast without a check, so
// the caller must have matched its class id to Key first. The trailing arguments serve managers
// whose LoadByKey takes one more parameter. out is set only on success.
template <class Mgr, class Row, class Key, class... Fresh>
int32_t LoadInto(DataModelFactory *factory, const ZTDataSet2 &key, std::unique_ptr<ZTDataSet2> &out, Fresh... fresh) {
    auto row = std::make_unique<Row>();
    row->Clear();
    const int32_t rc = Mgr(factory).LoadByKey(static_cast<const Key &>(key), *row, fresh...);
    if (rc == 0)
        out = std::move(row);
    return rc;
}

// The row of the business object the managers hold, which a save changes before the database
// does; null when none is held.
std::unique_ptr<ZTDataSet2> HeldRow(DataModelFactory *factory, const ZTDataSet2 &key) {
    // The class id makes each cast below valid. The result is a copy of the object's data, so
    // changing it does not change the held object.
    switch (key.GetClassId()) {
    case proKeyObj::kClassId:
        if (const Element *element = ClientElementMgr(factory).FindElement(static_cast<const proKeyObj &>(key), 0))
            return std::make_unique<proData>(element->GetData());
        break;
    case artKeyObj::kClassId:
        if (const Article *article = ClientArticleMgr(factory).FindArticle(static_cast<const artKeyObj &>(key), 0))
            return std::make_unique<artData>(article->GetData());
        break;
    case prsKeyObj::kClassId:
        if (const Price *price = ClientArticleMgr(factory).FindPrice(static_cast<const prsKeyObj &>(key)))
            return std::make_unique<prsData>(price->GetData());
        break;
    case aflKeyObj::kClassId:
        if (const Attribute *attribute = ClientArticleMgr(factory).FindArticleField(static_cast<const aflKeyObj &>(key)))
            return std::make_unique<aflData>(attribute->GetData());
        break;
    default: break;
    }
    return nullptr;
}

// The row behind a key: the held object's, else through its table manager; 0 with out null for
// a key of another class.
int32_t LoadRow(DataModelFactory *factory, const ZTDataSet2 &key, std::unique_ptr<ZTDataSet2> &out) {
    // This also resets out, so after a failed load below it is null and holds no row from an
    // earlier call.
    out = HeldRow(factory, key);
    if (out)
        return 0;
    // Document, catalog, variant, variant type and pflKeyObj keys have no case in HeldRow and are
    // read through their table manager each time.
    switch (key.GetClassId()) {
    case aflKeyObj::kClassId: return LoadInto<ClientAflMgr, aflData, aflKeyObj>(factory, key, out);
    case artKeyObj::kClassId: return LoadInto<ClientArtMgr, artData, artKeyObj>(factory, key, out);
    case dokKeyObj::kClassId: return LoadInto<ClientDokMgr, dokData, dokKeyObj>(factory, key, out, 0);
    case katKeyObj::kClassId: return LoadInto<ClientKatMgr, katData, katKeyObj>(factory, key, out, 0);
    case kavKeyObj::kClassId: return LoadInto<ClientKavMgr, kavData, kavKeyObj>(factory, key, out);
    case kvtKeyObj::kClassId: return LoadInto<ClientKvtMgr, kvtData, kvtKeyObj>(factory, key, out);
    case pflKeyObj::kClassId: return LoadInto<ClientPflMgr, pflData, pflKeyObj>(factory, key, out);
    case proKeyObj::kClassId: return LoadInto<ClientProMgr, proData, proKeyObj>(factory, key, out);
    case prsKeyObj::kClassId: return LoadInto<ClientPrsMgr, prsData, prsKeyObj>(factory, key, out);
    default: return 0;
    }
}


// Reduces text to ASCII for the number parser. Each unit outside ASCII becomes '?', which no
// number contains, so such text is refused instead of being shortened to something that parses.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        out.push_back(unit < 0x80 ? char(unit) : '?');
    }
    return out;
}

// The text reads as a whole number (integer) or a number with at most decimals places after
// the point (decimals -1: any).
bool ReadsAsNumber(std::string text, bool whole, int32_t decimals) {
    // Only blanks are trimmed; a tab stays in the text and makes it fail. Text of blanks alone is
    // no number.
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return false;
    text = text.substr(first, last - first + 1);
    const char *begin = text.data(), *end = text.data() + text.size();
    if (whole) {
        long long value = 0;
        // from_chars ignores the locale and takes a minus but no plus sign: "-5" passes, "+5" does
        // not. The test against end refuses "12abc", and a number too large for long long comes
        // back as an error.
        const auto [at, ec] = std::from_chars(begin, end, value);
        return ec == std::errc() && at == end;
    }
    double value = 0;
    const auto [at, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || at != end)
        return false;
    // Counts the characters after the point: "12.345" has length 6 and its point at 2, so 6 - 2 -
    // 1 = 3 places, too many for a limit of 2. Without a point the limit does not matter.
    const size_t point = text.find('.');
    return decimals < 0 || point == std::string::npos || int32_t(text.size() - point - 1) <= decimals;
}

// A column as stored, in fixed forms that do not follow the user's date settings; column types
// without a form here show nothing.
ZTWString RawColumnText(const ZTDataSet2 &row, int32_t column) {
    const void *at = row.ColumnAddress(column);
    if (!at)
        return ZTWString();
    // The column type decides what the address points to, so each case must read exactly the C++
    // type stored for it; a wrong pairing would read the wrong number of bytes.
    const int32_t type = row.ColumnType(column);
    switch (type) {
    case 1: return ZTWStringFromShort(*static_cast<const int16_t *>(at));
    case 2: return ZTWStringFromLong(*static_cast<const int32_t *>(at));
    case 3:
    case 4: return ZTWStringFromDouble(*static_cast<const double *>(at), u"%f");
    case 5:
    case 14: return row.GetWText(column);
    case 6:
    case 7:
    case 8: {
        const auto &date = *static_cast<const ZTDatum *>(at);
        ZTString text;
        // A null date and a failed formatting both give empty text, so the caller cannot tell them
        // apart.
        if (date.IsNull() || date.Format(text, type == 6 ? "%d.%m.%Y" : type == 7 ? "%H:%M:%S" : "%x %X") != 0)
            return ZTWString();
        return ZTStringToWide(text, ZTCodePageWestern);
    }
    default: return ZTWString();
    }
}

} // namespace pal_property_edit

namespace ppe = pal_property_edit;

// Gives code outside this unit the same lookup, in which a held object wins over the table. Since
// a key class without a loader also returns 0, a caller must test out as well as the return code.
int32_t PalPropertyEditLoadRow(DataModelFactory *factory, const ZTDataSet2 &key, std::unique_ptr<ZTDataSet2> &out) {
    return ppe::LoadRow(factory, key, out);
}

PalPropertyEdit::PalPropertyEdit(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kWindowNumber), m_shown(&app) {}

PalPropertyEdit::~PalPropertyEdit() = default;

DataModelFactory *PalPropertyEdit::Factory() const {
    return GetApp().GetDataModelFactory();
}

void PalPropertyEdit::CreateControls() {
    // The chain stops at the first failed allocation and leaves the later members unassigned.
    // Nothing is attached then, which is why the other methods test a control before using it.
    bool made =
        (m_nameLabel = new (std::nothrow) IxStaticText(this, view_pal_property_edit::kName, ppe::kNameText)) &&
        (m_name = new (std::nothrow) IxEdit(this, view_pal_property_edit::kNameEdit, 0)) &&
        (m_variantLabel =
             new (std::nothrow) IxStaticText(this, view_pal_property_edit::kProjectVariant, ppe::kVariantText)) &&
        (m_variant = new (std::nothrow) IxPopup(this, view_pal_property_edit::kVariant)) &&
        (m_variantValue = new (std::nothrow) IxEdit(this, view_pal_property_edit::kEdit, 0)) &&
        (m_variantValuePopup = new (std::nothrow) IxPopup(this, view_pal_property_edit::kPopup)) &&
        (m_valueLabel = new (std::nothrow) IxStaticText(this, view_pal_property_edit::kValueLabel, ppe::kValueText)) &&
        (m_value = new (std::nothrow) IxEdit(this, view_pal_property_edit::kValue, 0)) &&
        (m_valuePopup = new (std::nothrow) IxPopup(this, view_pal_property_edit::kValuePopup)) &&
        (m_targetLabel =
             new (std::nothrow) IxStaticText(this, view_pal_property_edit::kTargetLabel, ppe::kTargetText)) &&
        (m_allVariants =
             new (std::nothrow) IxButton(this, view_pal_property_edit::kAllProjectVariants, ppe::kAllText)) &&
        (m_selectVariants =
             new (std::nothrow) IxButton(this, view_pal_property_edit::kSelectProjectVariants, ppe::kSelectText)) &&
        (m_targets = new (std::nothrow) IxEdit(this, view_pal_property_edit::kTargets, 0)) &&
        (m_case = new (std::nothrow) IxButton(this, view_pal_property_edit::kAA, ppe::kCaseText)) &&
        (m_similar = new (std::nothrow)
             IxCheckBox(this, view_pal_property_edit::kModifySimilarObjectsAlso, ppe::kSimilarText)) &&
        (m_apply = new (std::nothrow) IxButton(this, view_pal_property_edit::kApply, ppe::kApplyText));
    if (!made) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // These are the controls that ArrangeControls leaves in place. The other eight, m_value among
    // them, are moved there whenever the height changes. A new control belongs in one of the two
    // groups.
    for (IxControl *upper : std::initializer_list<IxControl *>{m_nameLabel, m_name, m_variantLabel, m_variant,
                                                               m_variantValue, m_variantValuePopup, m_valueLabel,
                                                               m_valuePopup})
        upper->SetIndent(ppe::kUpperTag);
    if (const int32_t rc = AttachControls({m_nameLabel, m_name, m_variantLabel, m_variant, m_variantValue,
                                           m_variantValuePopup, m_valueLabel, m_value, m_valuePopup, m_targetLabel,
                                           m_allVariants, m_selectVariants, m_targets, m_case, m_similar, m_apply}))
        IxErrorAlert(rc);
}

void PalPropertyEdit::InitControls() {
    // The name and the targets are display fields that the user never types into. The variant's
    // popup stays hidden until ShowPlaceholder meets a menu property.
    if (m_name)
        m_name->Enable(0);
    if (m_targets)
        m_targets->Enable(0);
    if (m_variantValuePopup) {
        m_variantValuePopup->Enable(0);
        m_variantValuePopup->Show(0);
    }
}

void PalPropertyEdit::GetSizeLimits() {
    // Equal minimum and maximum fix the width at 400, so only the height varies and
    // ArrangeControls can ignore the width.
    m_minWidth = 400;
    m_minHeight = 158;
    m_maxWidth = 400;
    m_maxHeight = 1000;
}

void PalPropertyEdit::OnResize(int32_t width, int32_t height) {
    PalBasePalette::OnResize(width, height);
    ArrangeControls(width, height);
}

// Lays out the lower controls from the bottom edge upwards and gives the value field what remains.
// With a height of 400 and an Apply button 24 high, y1 is 371, y2 is 333, the targets field starts
// at 352 and the value field runs from 72 with a height of 256. If one of the controls is missing,
// nothing is moved.
void PalPropertyEdit::ArrangeControls(int32_t, int32_t height) {
    if (!m_similar || !m_apply || !m_case || !m_targetLabel || !m_allVariants || !m_selectVariants || !m_targets ||
        !m_value)
        return;
    // Changes only the vertical position; the x from the dialog's view is kept.
    const auto moveTop = [](IxControl &control, int32_t top) {
        int32_t x = 0, y = 0;
        control.GetPosition(x, y);
        control.MoveTo(x, top);
    };
    const auto heightOf = [](IxControl &control) {
        int32_t w = 0, h = 0;
        control.GetSize(w, h);
        return h;
    };
    moveTop(*m_similar, height - heightOf(*m_similar) - 5);
    const int32_t y1 = height - heightOf(*m_apply) - 5;
    moveTop(*m_apply, y1);
    moveTop(*m_case, y1);
    const int32_t y2 = y1 - 38;
    moveTop(*m_targetLabel, y2);
    moveTop(*m_allVariants, y2);
    moveTop(*m_selectVariants, y2);
    moveTop(*m_targets, y2 + 19);
    int32_t width = 0, h = 0;
    m_value->GetSize(width, h);
    moveTop(*m_value, 72);
    m_value->SetSize(width, y2 - 72 - 5);
}

void PalPropertyEdit::OnActivate() {
    PalBasePalette::OnActivate();
    if (m_activated)
        return;
    // Set before the call, so an activation that happens during OnFirstActivate does not start it
    // a second time.
    m_activated = true;
    OnFirstActivate();
}

void PalPropertyEdit::ShowSelection() {
    PlhPropertyInfo info(&GetApp());
    // Without a module context the language key stays 0 and the selection is read with that.
    lanKeyObj language(0);
    ModContextPtr context;
    if (context.Get()) {
        LanguageContext current;
        context.Get()->GetLanguage(current);
        language = current.m_contentLanguage;
    }
    if (const int32_t rc = info.ReadFromSelection(language)) {
        // On a failed read the palette goes on showing the property it had.
        IxErrorAlert(rc);
        return;
    }
    ShowPlaceholder(info);
}

// Fills the display names and stored contents of the shown menu. Both lists are sorted by the same
// item keys, so an index found in one addresses the same item in the other; StoredToDisplay and
// DisplayToStored depend on this.
int32_t PalPropertyEdit::FillMenuLists() {
    MenuInfoMgr menus(Factory());
    MenuInfo *menu = menus.GetMenuInfo(mnuKeyObj(m_shown.menuKey));
    if (!menu) {
        // The menu is not held yet, so the menus of the front document's variant type are loaded
        // and the lookup is repeated. The second lookup, not the result of the load, decides on
        // success.
        kvtKeyObj variantType;
        if (GetFrontKvtKey(Factory(), variantType) != 0 || variantType.kvtkeyi == 0)
            return VESKNGERR_KVT_NOTFOUND;
        ZTDiscard(menus.LoadMenus(variantType), "a menu that cannot be loaded is looked for in vain");
        menu = menus.GetMenuInfo(mnuKeyObj(m_shown.menuKey));
        if (!menu)
            return VESKNGERR_MENU_NOTFOUND;
    }
    int32_t rc = menu->GetItemNames(m_menuDisplay);
    if (rc == 0)
        rc = menu->GetItemContents(m_menuValues);
    if (rc == 0)
        rc = m_menuDisplay.SortByKey(1);
    if (rc == 0)
        rc = m_menuValues.SortByKey(1);
    if (rc == 0 && (m_shown.allowsCustomValue || m_shown.allowsMultipleValues)) {
        // The extra entry gets a key above the existing ones: with keys 1, 2 and 5 it gets 6. It
        // goes into the display list only, after the sort, which makes that list one longer than
        // m_menuValues. OnControlEvent and ShowPlaceholder recognise the entry as the last index.
        // If both permissions are set, the custom value wins, as it does in OnControlEvent.
        int32_t highest = 0;
        for (int32_t i = 0; i < m_menuDisplay.GetCount(); ++i)
            highest = m_menuDisplay.GetKeyAt(i) > highest ? m_menuDisplay.GetKeyAt(i) : highest;
        rc = m_menuDisplay.Add(
            TextOf(m_shown.allowsCustomValue ? ppe::kCustomValueText : ppe::kMultipleValuesText), highest + 1);
    }
    return rc;
}

void PalPropertyEdit::ShowPlaceholder(const PlhPropertyInfo &info) {
    // The same property again changes nothing, so text typed but not yet applied survives a
    // repeated call.
    if (!m_shown.IsNotEqual(info))
        return;
    m_shown = info;
    // A selection without a label means there is no property to show, so the palette is emptied.
    if (m_shown.label.IsEmpty()) {
        Clear();
        UpdateControls();
        return;
    }
    if (m_name)
        m_name->SetText(m_shown.label);
    const LBArray2 &variants = m_shown.targetVariants;
    int32_t index = 0;
    // Picks the variant whose value is shown first. With keys 4, 7 and 9, a placeholder of variant
    // 7 gives index 1 and variant 7, while one of variant 5 is not in the list and falls back to
    // index 0 and variant 4. A single entry with key 0 stands for the placeholder's own variant.
    if (variants.GetCount() == 0) {
        m_currentVariant = kavKeyObj(0);
    } else if (variants.GetCount() == 1) {
        m_currentVariant = variants.GetKeyAt(0) != 0 ? kavKeyObj(variants.GetKeyAt(0)) : m_shown.variantKey;
    } else if (const int32_t at = variants.FindKey(m_shown.variantKey.kavkeyi); at >= 0) {
        m_currentVariant = m_shown.variantKey;
        index = at;
    } else {
        m_currentVariant = kavKeyObj(variants.GetKeyAt(0));
    }
    if (m_variant) {
        if (variants.GetCount() == 0)
            m_variant->Clear();
        else
            m_variant->SetItems(variants, index);
    }
    // The rows must be loaded before GetValueText below, which looks the variant's row up in
    // m_rows.
    if (const int32_t rc = ReloadRows()) {
        // With the list empty, OnVariantChosen refuses each index and UpdateControls disables the
        // variant popup, so no value is looked up in rows that failed to load.
        m_shown.targetVariants.Clear();
        IxErrorAlert(rc);
        return;
    }
    // In menu mode the popups replace the text fields. m_value stays in place but disabled,
    // because it holds the custom or multiple value that no menu entry covers.
    if (IsMenu()) {
        m_menuDisplay.Clear();
        m_menuValues.Clear();
        if (const int32_t rc = FillMenuLists()) {
            IxErrorAlert(rc);
            return;
        }
        if (m_variantValue) {
            m_variantValue->Enable(0);
            m_variantValue->Show(0);
        }
        if (m_variantValuePopup) {
            m_variantValuePopup->Show(1);
            m_variantValuePopup->SetItems(m_menuDisplay, 0);
        }
        if (m_value) {
            m_value->SetText(ZTWString());
            m_value->Enable(0);
        }
        if (m_valuePopup) {
            m_valuePopup->SetItems(m_menuDisplay, 0);
            m_valuePopup->Enable(1);
        }
    } else {
        m_menuDisplay.Clear();
        m_menuValues.Clear();
        if (m_variantValuePopup) {
            m_variantValuePopup->Enable(0);
            m_variantValuePopup->Show(0);
        }
        if (m_variantValue)
            m_variantValue->Show(1);
        if (m_valuePopup) {
            m_valuePopup->Clear();
            m_valuePopup->Enable(0);
        }
        if (m_value) {
            m_value->Enable(1);
            // The property's own maximum applies to text only: a text property with a maximum of
            // 30 takes 30 characters, a number with the same setting takes 2000.
            m_value->SetMaxLength(m_shown.valueType == ppe::kText && m_shown.maxLength > 0 ? m_shown.maxLength
                                                                                          : ppe::kLongestText);
        }
    }
    ZTWString value;
    // A property that may not be edited shows the text it already has, without conversion.
    // Otherwise the value comes from the column, and with a negative column and no such text the
    // field stays empty.
    if (!m_shown.mayEdit && !m_shown.currentText.IsEmpty()) {
        value = m_shown.currentText;
    } else if (m_shown.column >= 0) {
        // Variant key 0 would make GetValueText return nothing, so the placeholder's own variant
        // stands in for it.
        value = GetValueText(m_currentVariant.kavkeyi != 0 ? m_currentVariant : m_shown.variantKey);
        if (!value.IsEmpty())
            value = StoredToDisplay(value);
    }
    if (IsMenu()) {
        int32_t at = m_menuDisplay.FindText(value);
        if (m_value)
            m_value->SetText(ZTWString());
        // The value is not a menu entry. With "Red", "Blue" and the extra entry at index 2, a
        // value "Green" selects index 2 and goes into m_value as text. A menu without an extra
        // entry falls back to its first item.
        if (at < 0) {
            if (m_shown.allowsCustomValue || m_shown.allowsMultipleValues) {
                at = m_menuDisplay.GetCount() - 1;
                if (m_value)
                    m_value->SetText(value);
            } else {
                at = 0;
            }
        }
        if (m_valuePopup)
            m_valuePopup->SetSelectedIndex(at);
        if (m_variantValuePopup)
            m_variantValuePopup->SetSelectedIndex(at);
    } else {
        if (m_value)
            m_value->SetText(value);
        if (m_variantValue)
            m_variantValue->SetText(value);
    }
    // The targets start over with each property: just the placeholder's own variant, or none for a
    // value shared by all variants or of a class that cannot be transferred. This must precede
    // UpdateTargetText.
    m_targetVariants.Reset(0);
    if (!m_shown.sharedByAllVariants && ppe::Transferable(m_shown.rowClassId))
        ZTDiscard(m_targetVariants.Add(m_shown.variantKey), "without the entry no variant is a target yet");
    UpdateTargetText();
    UpdateControls();
}

// Drops the loaded rows, the menu lists and the targets together with the texts on screen, so no
// lookup can find data of the previous property. m_shown is not touched; ShowPlaceholder has
// already replaced it when it calls this.
void PalPropertyEdit::Clear() {
    m_rows.Reset(0);
    m_savedRow.Reset(0);
    m_currentVariant = kavKeyObj(0);
    m_menuDisplay.Clear();
    m_menuValues.Clear();
    m_targetVariants.Reset(0);
    if (m_name)
        m_name->SetText(ZTWString());
    if (m_variant)
        m_variant->Clear();
    // Only the visible one of each text and popup pair is emptied; ShowPlaceholder fills or clears
    // the other when it changes the mode.
    if (m_variantValue && m_variantValue->IsVisible())
        m_variantValue->SetText(ZTWString());
    if (m_variantValuePopup && m_variantValuePopup->IsVisible())
        m_variantValuePopup->Clear();
    if (m_value && m_value->IsVisible())
        m_value->SetText(ZTWString());
    if (m_valuePopup && m_valuePopup->IsVisible())
        m_valuePopup->Clear();
    if (m_targets)
        m_targets->SetText(ZTWString());
}

int32_t PalPropertyEdit::DocumentRight() const {
    dokKeyObj document;
    ZTDiscard(ReadFrontDocKey(document), "without a document key there is no right");
    if (document.dokkeyi == 0)
        return 0;
    int32_t out = 0;
    // One call yields two rights: the return value covers values kept per variant, and the out
    // parameter those shared by all variants. out starts at 0, so a right that is not reported
    // counts as missing.
    const int32_t answer = DocumentRightsMgr(Factory()).MayUpdatePlaceHolders(document, &out);
    return m_shown.sharedByAllVariants ? out : answer;
}

// Recomputes the state of all controls from m_shown, the document right and the text in the value
// field. It has to run after each change to one of them.
void PalPropertyEdit::UpdateControls() {
    Document *front = GetFrontDocDbContext(Factory());
    const bool variantsLoaded = front && !front->HasManyVariants();
    const bool transferable = front && CanTransfer(*front);
    const bool right = DocumentRight() != 0;
    const bool may = m_shown.mayEdit != 0;
    const bool menu = IsMenu();
    const bool shared = m_shown.sharedByAllVariants != 0;
    const int32_t rowClass = m_shown.rowClassId;
    if (m_name)
        m_name->Enable(0);
    // Cuts text that is over the limit: 14 characters with a maximum of 10 keep the first 10. This
    // comes before IsValueValid so that the check sees the text that stays in the field.
    if (m_value && m_shown.valueType == ppe::kText && m_shown.maxLength > 0) {
        ZTWString text;
        m_value->GetText(text);
        if (text.GetLength() > m_shown.maxLength)
            m_value->SetText(ZTWString(text.GetText(), m_shown.maxLength));
    }
    const bool valid = IsValueValid() != 0;
    // One variant or none leaves nothing to choose.
    if (m_variant)
        m_variant->Enable(m_shown.targetVariants.GetCount() > 1 ? 1 : 0);
    if (m_variantValue && m_variantValue->IsVisible())
        m_variantValue->Enable(0);
    if (m_variantValuePopup && m_variantValuePopup->IsVisible())
        m_variantValuePopup->Enable(0);
    if (m_value && m_value->IsVisible())
        m_value->Enable(right && may && !menu);
    if (m_valuePopup && m_valuePopup->IsVisible())
        m_valuePopup->Enable(right && may && menu);
    // Writing to other variants needs the right, an editable property, a value kept per variant, a
    // transferable row class and a document that allows the transfer. If one of these is missing,
    // both target buttons are disabled.
    const bool targets = right && may && !shared && ppe::Transferable(rowClass) && transferable;
    if (m_allVariants)
        m_allVariants->Enable(targets);
    if (m_selectVariants)
        m_selectVariants->Enable(targets);
    if (m_case)
        m_case->Enable(right && may && !menu);
    // Stricter than the target buttons: it also needs a valid value and a document without too
    // many variants, and it covers article, price and attribute rows but not element rows,
    // although those are transferable.
    if (m_similar)
        m_similar->Enable(right && may && valid && variantsLoaded &&
                          (rowClass == artData::kClassId || rowClass == prsData::kClassId ||
                           rowClass == aflData::kClassId));
    if (m_apply)
        m_apply->Enable(right && may && valid);
}

// Checks the typed text against the value type without changing it. UpdateControls enables Apply
// by the answer.
int32_t PalPropertyEdit::IsValueValid() const {
    if (!m_shown.mayEdit)
        return 0;
    // A menu value counts as valid whatever it is, including text entered through the extra entry.
    if (IsMenu())
        return 1;
    ZTWString text;
    if (m_value)
        m_value->GetText(text);
    // Empty text is valid for each type, so a number or date can be left blank.
    if (text.IsEmpty())
        return 1;
    switch (m_shown.valueType) {
    case ppe::kInteger: return ppe::ReadsAsNumber(ppe::Narrow(text), true, -1) ? 1 : 0;
    case ppe::kDecimal: return ppe::ReadsAsNumber(ppe::Narrow(text), false, -1) ? 1 : 0;
    case ppe::kPrice: {
        std::string narrow = ppe::Narrow(text);
        // Only the first comma becomes a point: "12,50" is read as 12.50 and passes, "12,505" has
        // three places and fails, and "1.234,50" turns into "1.234.50", which is no number.
        if (const size_t comma = narrow.find(','); comma != std::string::npos)
            narrow[comma] = '.';
        return ppe::ReadsAsNumber(narrow, false, 2) ? 1 : 0;
    }
    case ppe::kDate:
    // The conversion serves as the test: an empty result means the text could not be read as a
    // date.
    case ppe::kDateTime: return ConvertDateForStorage(text, int16_t(m_shown.valueType)).IsEmpty() ? 0 : 1;
    default: return 1;
    }
}

// Dispatches by control id. The branches leave their error in rc, so a failure is reported in one
// place, after the switch.
void PalPropertyEdit::OnControlEvent(int32_t widgetId, int32_t) {
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_property_edit::kVariant:
        OnVariantChosen();
        break;
    case view_pal_property_edit::kValuePopup: {
        if (!m_valuePopup || !m_value || !(m_shown.allowsCustomValue || m_shown.allowsMultipleValues))
            break;
        // The last entry is the extra one added by FillMenuLists. Choosing an ordinary entry
        // clears m_value, so a custom text from before does not linger beside it.
        if (m_valuePopup->GetSelectedIndex() != m_menuDisplay.GetCount() - 1) {
            m_value->SetText(ZTWString());
            break;
        }
        // "<Custom value>...": the value typed in the one-line dialog; "<Multiple values>...":
        // the stored values of the entries chosen in the selection dialog.
        if (m_shown.allowsCustomValue) {
            DlgEditText dialog(DlgEditText::kTextMode);
            // The dialog starts with the present custom text, and m_value changes only if the user
            // confirms with OK.
            m_value->GetText(dialog.text);
            dialog.minLength = 0;
            rc = dialog.DoModal();
            if (rc == 0 && dialog.GetResult() == dialog.GetOkButtonId())
                m_value->SetText(dialog.text);
        } else {
            rc = ChooseMultipleValues();
        }
        break;
    }
    case view_pal_property_edit::kAA:
        ToggleCase();
        break;
    case view_pal_property_edit::kApply:
        rc = Apply();
        break;
    case view_pal_property_edit::kSelectProjectVariants:
        rc = SelectTargets();
        break;
    case view_pal_property_edit::kAllProjectVariants:
        rc = TargetAllVariants();
        break;
    default: break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// Lets the user pick several menu items and joins their stored contents in m_value. The lists are
// read afresh from the menu because m_menuDisplay contains the extra entry, which must not be
// offered here. A menu that is no longer held ends the call quietly with 0.
int32_t PalPropertyEdit::ChooseMultipleValues() {
    MenuInfo *menu = MenuInfoMgr(Factory()).GetMenuInfo(mnuKeyObj(m_shown.menuKey));
    if (!menu)
        return 0;
    LBArray2 display, values;
    int32_t rc = menu->GetItemNames(display);
    if (rc == 0)
        rc = menu->GetItemContents(values);
    if (rc != 0)
        return rc;
    ZTKeyArr chosen;
    DlgSelect dialog(ppe::kMultipleValuesTitle);
    if ((rc = dialog.Init(display, &chosen, ppe::kValueColumnTitle, ppe::kMultipleSelectFlags,
                          TextOf(ppe::kMultipleValuesIntro))) != 0)
        return rc;
    // Cancel returns 0 and leaves the text in m_value as it was.
    if ((rc = dialog.DoModal()) != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return rc;
    const IModEleArtData *module = ModEleArtDataPtr().Get();
    const ZTWString separator = module ? module->GetDbItemSeparator() : ZTWString(u",");
    ZTWString text;
    // The chosen keys lead to the contents, not the names shown: keys 2 and 5 with contents "A"
    // and "C" give "A,C" when the separator is a comma.
    for (int32_t i = 0; i < chosen.GetCount(); ++i) {
        if (!text.IsEmpty())
            text += separator;
        if (const int32_t at = values.FindKey(chosen.GetAt(i)); at >= 0)
            text += *values.GetTextAt(at);
    }
    // m_value is used without a test here; OnControlEvent has checked it before calling.
    m_value->SetText(text);
    return 0;
}

// Shows the value the chosen variant has now, in the upper display field only. The value being
// edited in m_value or its popup is left alone, so the user can compare variants without losing
// input.
void PalPropertyEdit::OnVariantChosen() {
    const int32_t index = m_variant ? m_variant->GetSelectedIndex() : -1;
    if (index < 0 || index >= m_shown.targetVariants.GetCount())
        return;
    const int32_t key = m_shown.targetVariants.GetKeyAt(index);
    // For column 1 of a document row the value is the text of the list entry itself, so no row is
    // looked up. In other cases the key leads to the variant's row.
    ZTWString value = m_shown.rowClassId == dokData::kClassId && m_shown.column == 1
                          ? *m_shown.targetVariants.GetTextAt(index)
                          : GetValueText(kavKeyObj(key));
    if (!value.IsEmpty())
        value = StoredToDisplay(value);
    if (IsMenu()) {
        const int32_t at = m_menuDisplay.FindText(value);
        // A value that is not in the menu selects the first entry here, even if the menu has an
        // extra entry for custom values.
        if (m_variantValuePopup)
            m_variantValuePopup->SetSelectedIndex(at < 0 ? 0 : at);
    } else if (m_variantValue) {
        m_variantValue->SetText(value);
    }
}

// Switches the whole text by its first character: "Abc" becomes "abc" and "abc" becomes "ABC". A
// first character without case, as in "1abc", counts as lower case and gives "1ABC".
void PalPropertyEdit::ToggleCase() {
    // The field is disabled for menu properties and without the right to edit, and then the text
    // must not change.
    if (!m_value || !m_value->IsEnabled())
        return;
    ZTWString text;
    m_value->GetText(text);
    if (text.IsEmpty())
        return;
    const ZTWString first(text.GetText(), 1);
    // An upper-case letter is one that lower-casing changes.
    if (first.Lower().GetAt(0) != first.GetAt(0))
        text.MakeLower();
    else
        text.MakeUpper();
    m_value->SetText(text);
}

// Returns the shown column's value for one variant. It needs a variant key other than 0, a front
// document, a selected element and a loaded row for the variant; if one is missing, the result is
// empty text and no error.
ZTWString PalPropertyEdit::GetValueText(const kavKeyObj &variant) {
    Document *document = variant.kavkeyi != 0 ? GetFrontDocDbContext(Factory()) : nullptr;
    if (!document)
        return ZTWString();
    proKeyObj selected;
    komKeyObj component;
    GetSelectedElementKey(Factory(), selected, component);
    if (selected.prokeyi == 0)
        return ZTWString();
    const ZTDataSet2 *row = FindRowOfVariant(m_rows, variant, m_shown.targetVariants);
    const int32_t column = m_shown.column;
    // The column comes from the placeholder and the row from the database, so the index is checked
    // against the row found before it is used.
    if (!row || column < 0 || column >= row->ColumnCount())
        return ZTWString();
    // As the element's placeholders evaluate the column; the variant comes with the row's key.
    FieldEvaluator evaluator(document, 0);
    ZTWString text;
    // The class id of the row makes the casts valid. Attribute, article and price values are
    // evaluated for the selected element, with the rest of the key taken from the row so that the
    // chosen variant counts and not the one on display.
    switch (row->GetClassId()) {
    case aflData::kClassId: {
        const auto &attribute = static_cast<const aflData &>(*row);
        text = evaluator.GetAttributeFieldByKey(
            selected.prokeyi, aflKeyObj(attribute.aflartkeyi, attribute.aflkavkeyi, attribute.aflftykeyi), column);
        break;
    }
    case artData::kClassId: {
        const auto &article = static_cast<const artData &>(*row);
        text = evaluator.GetArticleFieldByKey(selected.prokeyi, artKeyObj(article.artkeyi, article.artkavkeyi),
                                              column);
        break;
    }
    case prsData::kClassId: {
        const auto &price = static_cast<const prsData &>(*row);
        text = evaluator.GetPriceFieldByKey(selected.prokeyi,
                                            prsKeyObj(price.prsartkeyi, price.prskavkeyi, price.prsnums), column);
        break;
    }
    case proData::kClassId: {
        const auto &element = static_cast<const proData &>(*row);
        // An element's result is final even when it is empty; it does not reach the raw column
        // text below.
        return evaluator.GetElementFieldByKey(proKeyObj(element.prokeyi, element.prokavkeyi), column);
    }
    default:
        break;
    }
    // If the evaluator gives nothing, or the row class has no case above, the column is shown as
    // stored.
    return text.IsEmpty() ? ppe::RawColumnText(*row, column) : text;
}

ZTWString PalPropertyEdit::StoredToDisplay(const ZTWString &text) const {
    if (IsMenu()) {
        const int32_t at = m_menuValues.FindText(text);
        // Text that is not in the menu is returned unchanged, which lets custom and joined
        // multiple values through. The second test guards against lists of different length.
        return at >= 0 && at < m_menuDisplay.GetCount() ? *m_menuDisplay.GetTextAt(at) : text;
    }
    ZTWString stored(text);
    // The formatter gets a price without its separators: "12.50" is passed on as "1250".
    if (m_shown.valueType == ppe::kPrice) {
        stored.Replace(u".", u"", 1);
        stored.Replace(u",", u"", 1);
    }
    return FormatTypedValueForDisplay(stored, int16_t(m_shown.valueType), 1, 0);
}

// The way back from StoredToDisplay, through the same pair of lists.
ZTWString PalPropertyEdit::DisplayToStored(const ZTWString &text) const {
    if (IsMenu()) {
        const int32_t at = m_menuDisplay.FindText(text);
        // The extra entry has no counterpart among the values: with three items it sits at index 3
        // while m_menuValues ends at 2, so its text comes back unchanged.
        return at >= 0 && at < m_menuValues.GetCount() ? *m_menuValues.GetTextAt(at) : text;
    }
    return ConvertTypedValueForStorage(text, int16_t(m_shown.valueType), 1, 0);
}
