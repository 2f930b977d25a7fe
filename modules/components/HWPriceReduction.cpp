/*
 * Swaps the templates of an element's components according to how far its price is reduced.
 * ApplyToElement drives it: it finds the catalogue type through the document template, has
 * EnsureBands fill the cache, reads the element's reduction and goes through the components
 * category by category. For a component the path is ComponentReduction, ChooseBand,
 * FindBandTemplate and ExchangeTemplate, and the last one writes. m_bands and m_catalogType form
 * one cache and have to change together, which LoadBands and ClearList see to. A configuration
 * without bands leaves the components as they are, whereas an error from selecting or writing ends
 * the run.
 */
#include "modules/components/HWPriceReduction.h"
#include "modules/components/TemplateExchange.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/Article.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/Price.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>
#include <vector>

namespace hw_price_reduction {

// One value for three tests that have to agree: the type of a raster category, of a component
// template and of the components selected.
constexpr int16_t kLayoutObjectCategory = 2;
// In an edition other than this one ApplyToElement returns 0 before it reads anything of the
// element.
constexpr int16_t kHarnwoldEdition = 12;
constexpr int32_t kReductionField = 3; // prsvf4c
constexpr int32_t kAnyItem = -1;

// The price value text the reduction is read from, as its format shows it.
ZTWString ReductionText(const Price &price) {
    ZTWString text;
    price.GetFieldText(kReductionField, text, 0);
    return text;
}

// The first placeholder of the layout of the kind given, in story order.
bool FirstPlaceholder(const IxLayObj &layout, char kind, PlhMark &found) {
    // A story that cannot be read is passed over, not reported. Without a match the caller's mark
    // stays untouched, so the return value decides whether it may be used.
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory story(layout.GetLibType());
        if (layout.GetStory(i, story) != 0)
            continue;
        int32_t position = 0, start = 0, length = 0;
        PlhMark mark;
        while (story.FindNextMark(position, start, length, mark) == 1) {
            if (mark.plhtype == kind) {
                found = mark;
                return true;
            }
            // The search goes on behind the mark. A mark of length 0 still moves it by one
            // position, otherwise the same mark would be found forever.
            position = start + (length > 0 ? length : 1);
            // Starts the next find with an empty mark, so that no field of the last one can carry
            // over.
            mark = PlhMark();
        }
    }
    return false;
}

// The first non-empty name of the layout's boxes.
ZTWString FirstBoxName(const IxLayObj &layout) {
    const int32_t count = layout.CountPageItems(kAnyItem);
    for (int32_t i = 0; i < count; ++i) {
        IxBox box(layout.GetLibType());
        if (layout.GetPageItemAt(i, box) == 0 && !box.GetName().IsEmpty())
            return box.GetName();
    }
    return ZTWString();
}

// Every box named so, and the placeholders bound to the price: article ones to its article, price
// ones to the article and price number.
[[nodiscard]] int32_t KeepNameAndPrice(IxLayObj &layout, const ZTWString &name, const PlhMark *price) {
    // An empty name leaves the boxes the names the template gave them. A box that cannot be read
    // is passed over, but one that cannot be written back ends the work with its error.
    if (!name.IsEmpty()) {
        const int32_t count = layout.CountPageItems(kAnyItem);
        for (int32_t i = 0; i < count; ++i) {
            IxBox box(layout.GetLibType());
            if (layout.GetPageItemAt(i, box) != 0)
                continue;
            box.SetName(name);
            if (const int32_t rc = layout.SetPageItemAt(i, box); rc != 0)
                return rc;
        }
    }
    if (!price)
        return 0;
    return template_exchange::ForEachPlaceholder(layout, true, [price](PlhMark &mark) {
        const char kind = mark.plhtype;
        if (kind != '1' && kind != '2' && kind != 'A')
            return false;
        // Turns the unbound kinds into their bound ones: 1 becomes 3, 2 becomes 4, A becomes B.
        // Kind 4 is what ComponentReduction looks for, so on a later run the exchanged component
        // is judged by this same price.
        mark.plhtype = kind == '1' ? '3' : kind == '2' ? '4' : 'B';
        mark.artkeyi = price->artkeyi;
        // Tests the kind saved before the change, since plhtype already holds the new one here.
        if (kind == '2')
            mark.prsnums = price->prsnums;
        return true;
    });
}

ZTWString Trimmed(const ZTWString &text) {
    ZTWString out(text);
    out.TrimLeft();
    out.TrimRight();
    return out;
}

// Builds a configuration key from the category's name: category "Wine" with "_Levels" gives
// "Wine_Levels".
ZTString KeyOf(const ZTWString &category, const char *suffix) {
    ZTString key = ZTWideToString(category, 1000);
    key += suffix;
    return key;
}

// The levels of "<cat>_Levels" in ascending order; false when one is empty, not all digits or
// above 100.
bool ReadLevels(const ZTWString &text, std::vector<int32_t> &levels) {
    // Sorts while reading, so "50, 20" gives 20 and 50. A level named twice stays in the list
    // twice. After false the list may be partly filled and is not to be used.
    levels.clear();
    const int32_t n = text.GetFieldCount(u',');
    for (int32_t i = 0; i < n; ++i) {
        const ZTWString level = Trimmed(text.GetField(i, u','));
        // Three digits at most keep the value at 999 or less, so the sum below cannot overflow
        // before it is compared with 100.
        if (level.IsEmpty() || !level.IsDigits() || level.GetLength() > 3)
            return false;
        int32_t value = 0;
        for (int32_t c = 0; c < level.GetLength(); ++c)
            value = value * 10 + (level.GetAt(c) - u'0');
        if (value > 100)
            return false;
        auto at = levels.begin();
        while (at != levels.end() && *at < value)
            ++at;
        levels.insert(at, value);
    }
    return true;
}

} // namespace hw_price_reduction

HWReducedPriceConfig::HWReducedPriceConfig(int32_t category, int32_t lower, int32_t upper,
                                           const ZTWString &templateName, int32_t alignRight)
    : m_category(category), m_lower(lower), m_upper(upper), m_templateName(templateName), m_alignRight(alignRight) {}

HWReducedPriceConfig::HWReducedPriceConfig(const HWReducedPriceConfig &other)
    : ZTObject(other), m_category(other.m_category), m_lower(other.m_lower), m_upper(other.m_upper),
      m_templateName(other.m_templateName), m_alignRight(other.m_alignRight) {}

// Of the category just the key value is taken over, and the base class part of the target is left
// as it is.
HWReducedPriceConfig &HWReducedPriceConfig::operator=(const HWReducedPriceConfig &other) {
    if (this != &other) {
        m_category.rakkeyi = other.m_category.rakkeyi;
        m_lower = other.m_lower;
        m_upper = other.m_upper;
        m_templateName = other.m_templateName;
        m_alignRight = other.m_alignRight;
    }
    return *this;
}

// The copy belongs to the caller; null when there is no memory for it.
ZTObject *HWReducedPriceConfig::Clone() const {
    return new (std::nothrow) HWReducedPriceConfig(*this);
}

HWPriceReduction::HWPriceReduction(IModuleApp *app, DataModelFactory *factory) : m_app(app), m_factory(factory) {}

HWPriceReduction::~HWPriceReduction() {
    ClearList();
}

// Asks the application on each call instead of keeping its factory, so one that it gets later is
// used at once. Null when there is neither; ApplyToElement checks this before it calls the helpers
// that use the factory unchecked.
DataModelFactory *HWPriceReduction::Factory() const {
    if (m_app)
        if (DataModelFactory *factory = m_app->GetDataModelFactory())
            return factory;
    return m_factory;
}

// Key 0 marks the cache as empty, because EnsureBands does not accept it as a hit. Band pointers
// from ChooseBand must not be used after this.
void HWPriceReduction::ClearList() {
    m_bands.Reset(0);
    m_catalogType.ktykeyi = 0;
}

// Reads from whatever section is selected, so the caller has to select it first. The old content
// of the list is dropped even when nothing new is found.
int32_t HWPriceReduction::ReadBands(ZTWConfig &section, const ZTObjArr &categories, ZTObjArr &bands) {
    bands.Reset(0);
    ZTWString names;
    if (!section.GetString("Categories", names, u""))
        return 0;
    // The categories named, in the order of the list; an empty name spoils the whole list.
    std::vector<const rakData *> taken;
    const int32_t n = names.GetFieldCount(u',');
    for (int32_t i = 0; i < n; ++i) {
        const ZTWString name = hw_price_reduction::Trimmed(names.GetField(i, u','));
        if (name.IsEmpty())
            return 0;
        // A name without a matching row is passed over and the other names still count. A name
        // listed twice gives its bands twice, which changes nothing for ChooseBand, as it stops at
        // the first that fits.
        for (int32_t c = 0; c < categories.GetCount(); ++c) {
            const auto *row = dynamic_cast<const rakData *>(categories.GetAt(c));
            if (row && row->raktyps == hw_price_reduction::kLayoutObjectCategory && row->rakbezc.Compare(name) == 0) {
                taken.push_back(row);
                break;
            }
        }
    }
    for (const rakData *category : taken) {
        int32_t alignRight = 0;
        ZTDiscard(section.GetBool(hw_price_reduction::KeyOf(category->rakbezc, "_AlignRight").GetText(), alignRight, 0),
                  "a missing key keeps the default");
        ZTWString levelText;
        // A category without levels, or with levels that cannot be read, gets no bands; the
        // categories after it are still read.
        if (!section.GetString(hw_price_reduction::KeyOf(category->rakbezc, "_Levels").GetText(), levelText, u""))
            continue;
        std::vector<int32_t> levels;
        if (!hw_price_reduction::ReadLevels(levelText, levels))
            continue;
        // Closes the range at the top: "20,50" becomes 20, 50, 100, so a third template key is
        // looked up for reductions above 50. The last level is the largest because ReadLevels
        // sorts.
        if (levels.empty() || levels.back() < 100)
            levels.push_back(100);
        int32_t lastUpper = 0; // of the last band added for this category
        for (size_t level = 0; level < levels.size(); ++level) {
            ZTString key = hw_price_reduction::KeyOf(category->rakbezc, "_Level");
            ZTString number;
            // The numbers in the keys start at 1 and follow the sorted levels, not the order
            // written: with "50,20", _Level1_Template belongs to 20.
            number.Format("%d", static_cast<int>(level + 1));
            key += number;
            key += "_Template";
            ZTString name;
            // A level without a template makes no band, and its range falls to the next band. With
            // levels 20, 50, 100 and no second template, the bands are above -1 to 20 and above 20
            // to 100.
            if (!section.GetStringA(key.GetText(), name, 0, nullptr))
                continue;
            // The lower bound is exclusive, so the first level starts at -1 to take in a reduction
            // of 0. When that level has no template, the next band starts above 0 and a reduction
            // of 0 finds no band.
            auto *band = new (std::nothrow) HWReducedPriceConfig(category->rakkeyi, level == 0 ? -1 : lastUpper,
                                                                 levels[level], ZTStringToWide(name, 0), alignRight);
            // A band the list did not take is still owned here and has to be deleted. The list is
            // emptied too, so that no caller works with half of the bands.
            if (!band || bands.AddOwned(band) != 0) {
                delete band;
                bands.Reset(0);
                return ZTErr::ALLOCERR;
            }
            lastUpper = levels[level];
        }
    }
    return 0;
}

int32_t HWPriceReduction::LoadBands(const ktyKeyObj &catalogType) {
    ClearList();
    // Noted before reading, so that a type whose configuration gives no bands also counts as
    // loaded and is not read again on each call.
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    if (catalogType.ktykeyi == 0)
        return 0;
    DataModelFactory *factory = Factory();
    // From here on each step runs only while rc is 0, and the single check at the end clears the
    // cache after a failure. A missing factory is reported as an allocation error.
    int32_t rc = factory ? 0 : ZTErr::ALLOCERR;
    ZTObjArr categories;
    if (rc == 0)
        rc = ClientRakMgr(factory).LoadByKty(catalogType, categories);
    ZTWConfig *central = nullptr;
    if (rc == 0)
        rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc == 0 && central) {
        // Has to come before ReadBands, which reads its keys from the selected section. Without a
        // central configuration the bands stay empty and the result is still 0.
        central->SetSectionA("HarnwoldPriceReduction", 0);
        rc = ReadBands(*central, categories, m_bands);
    }
    if (rc != 0)
        ClearList();
    return rc;
}

// A hit needs the same catalogue type and a key other than 0. Changed configuration is therefore
// seen only after ClearList, a direct LoadBands or a change of type.
int32_t HWPriceReduction::EnsureBands(const ktyKeyObj &catalogType) {
    if (catalogType.ktykeyi != 0 && catalogType.ktykeyi == m_catalogType.ktykeyi)
        return 0;
    return LoadBands(catalogType);
}

int32_t HWPriceReduction::GetCategoryKeys(const ktyKeyObj &catalogType, ZTKeyArr &keys) {
    keys.FreeBlock();
    if (const int32_t rc = EnsureBands(catalogType); rc != 0)
        return rc;
    for (int32_t i = 0; i < m_bands.GetCount(); ++i) {
        // The static cast relies on ReadBands being what fills m_bands, and it adds nothing but
        // HWReducedPriceConfig.
        const auto *band = static_cast<const HWReducedPriceConfig *>(m_bands.GetAt(i));
        if (const int32_t rc = keys.AddUnique(band->GetKeyValue()); rc != 0) {
            keys.FreeBlock();
            return rc;
        }
    }
    return 0;
}

// With bands up to 20 and up to 50, a reduction of 20 gets the first and 21 the second. Values
// below 0 or above 100 get none. The pointer is valid until the bands are loaded again or cleared.
const HWReducedPriceConfig *HWPriceReduction::ChooseBand(int32_t category, int32_t reduction) const {
    for (int32_t i = 0; i < m_bands.GetCount(); ++i) {
        const auto *band = static_cast<const HWReducedPriceConfig *>(m_bands.GetAt(i));
        if (band->Takes(category, reduction))
            return band;
    }
    return nullptr;
}

// "12,5" gives 12 and true, "-15" gives -15 and false, a text without digits gives 0 and true. The
// value is set in the false case too, and ComponentReduction makes use of that.
bool HWPriceReduction::ReductionOfText(const ZTWString &text, int32_t &reduction) {
    reduction = 0;
    const ZTWString value = hw_price_reduction::Trimmed(text);
    int32_t at = 0;
    bool negative = false;
    if (value.GetAt(0) == u'-' || value.GetAt(0) == u'+') {
        negative = value.GetAt(0) == u'-';
        ++at;
    }
    // Stops growing once it is above 1000, so a long row of digits cannot overflow: "123456" ends
    // as 1234. That is not the number written, but it is out of range just the same.
    int64_t whole = 0;
    // The digits up to the first that is none, as an integer read would take them.
    for (; at < value.GetLength() && value.GetAt(at) >= u'0' && value.GetAt(at) <= u'9'; ++at)
        if (whole <= 1000)
            whole = whole * 10 + (value.GetAt(at) - u'0');
    if (negative)
        whole = -whole;
    reduction = static_cast<int32_t>(whole);
    return whole >= 0 && whole <= 100;
}

void HWPriceReduction::ExchangeRow(komData &row, int32_t templateKey, int32_t width, int32_t height,
                                   int32_t alignRight) {
    // Needed for the shift below, and the new width overwrites it two lines on.
    const int32_t oldWidth = row.komwidi;
    row.komkypkeyi = templateKey;
    row.komwidi = width;
    row.komheii = height;
    row.komvnrs = static_cast<int16_t>(row.komvnrs + 1);
    // With the left edge at 50 and a width going from 100 to 140, the edge moves to 10 and the
    // right one stays at 150. A width of 0 is left out, as it would push the left edge over by the
    // whole old width.
    if (alignRight && width != 0 && width != oldWidth)
        row.kompoxi -= width - oldWidth;
}

// The first mark of kind 4 decides, even when the layout holds further prices. A layout without
// content has no such mark and takes the element's reduction.
bool HWPriceReduction::ComponentReduction(const IxLayObj &layout, const proKeyObj &element, int32_t elementReduction,
                                          int32_t &reduction) const {
    PlhMark bound;
    if (!hw_price_reduction::FirstPlaceholder(layout, '4', bound)) {
        reduction = elementReduction;
        return true;
    }
    // Article and price number come from the mark, but the variant is the element's, so the price
    // is looked up in the variant being worked on.
    const Price *price = ClientArticleMgr(Factory()).FindPrice(
        prsKeyObj(bound.artkeyi, element.prokavkeyi, static_cast<int16_t>(bound.prsnums)));
    if (!price)
        return false;
    ZTDiscard(ReductionOfText(hw_price_reduction::ReductionText(*price), reduction),
              "a reduction out of range falls into no band");
    return true;
}

// Returns 0 with a template key of 0 when nothing matches, so the caller has to test both. The
// selector narrows by document template, variant type and category; type and name are compared
// here, and the first match wins.
int32_t HWPriceReduction::FindBandTemplate(const HWReducedPriceConfig &band, const vgbKeyObj &docTemplate,
                                           int32_t variantType, int32_t &templateKey) const {
    templateKey = 0;
    ClientCompTemplateMgr templates(Factory());
    CompTemplateSelector selector(docTemplate.vgbkeyi, 0, 0, variantType);
    selector.SetRasterCategory(band.GetKeyValue());
    ZTObjArr keys;
    if (const int32_t rc = templates.SelectCompTemplates(selector, keys, 0, 0); rc != 0)
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
        CompTemplate *found = key ? templates.GetCompTemplate(*key, 0, 0) : nullptr;
        if (found && found->GetData().kyptyps == hw_price_reduction::kLayoutObjectCategory &&
            found->GetData().kypbezc.Compare(band.GetTemplateName()) == 0) {
            templateKey = found->GetData().kypkeyi;
            return 0;
        }
    }
    return 0;
}

int32_t HWPriceReduction::ExchangeTemplate(LComponent &component, IxLayObj &layout, int32_t templateKey,
                                           int32_t variantType, int32_t alignRight) const {
    DataModelFactory *factory = Factory();
    ClientCompTemplateMgr templates(factory);
    // The template made for the variant type goes first; the one with variant type 0 stands in
    // when there is none.
    CompTemplate *found = templates.GetCompTemplate(kypKeyObj(templateKey, variantType), 0, 0);
    if (!found)
        found = templates.GetCompTemplate(kypKeyObj(templateKey, 0), 0, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    // Name and price have to be taken from the old layout, since the new one is built from the
    // template's content alone.
    const ZTWString name = hw_price_reduction::FirstBoxName(layout);
    PlhMark price;
    const bool bound = hw_price_reduction::FirstPlaceholder(layout, '4', price);
    IxLayObj made(layout.GetLibType());
    if (!made.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*made.GetData()); rc != 0)
        return rc;
    if (const int32_t rc = hw_price_reduction::KeepNameAndPrice(made, name, bound ? &price : nullptr); rc != 0)
        return rc;
    ZTBinary bytes;
    if (const int32_t rc = ClientBlobMgr(factory).WriteObject(*made.GetData(), bytes); rc != 0)
        return rc;
    const kypData &row = found->GetData();
    int32_t width = row.kypwidi, height = row.kypheii;
    // A template without a width of its own is measured by the bounds of its layout. The height is
    // then measured too, even if the row gives one, so that both come from the same source.
    if (width == 0) {
        ZTRealRect bounds;
        made.GetBounds(bounds);
        width = template_exchange::ToFixed(bounds.right - bounds.left);
        height = template_exchange::ToFixed(bounds.bottom - bounds.top);
    }
    ZTBitMapRef preview;
    ZTDiscard(found->ReadThumbnail(preview), "a template without preview leaves the component's");
    // Works on a copy that still holds the old width and position, which ExchangeRow needs. Up to
    // SetData the component is unchanged, so an error before that leaves it as it was.
    komData changed(component.GetData());
    ExchangeRow(changed, row.kypkeyi, width, height, alignRight);
    if (const int32_t rc = component.SetData(changed, 0); rc != 0)
        return rc;
    return template_exchange::WriteFromTemplate(component, bytes, static_cast<int32_t>(made.GetData()->GetChecksum()),
                                                preview, *found);
}

int32_t HWPriceReduction::ApplyToElement(const proKeyObj &element, const vgbKeyObj &docTemplate) {
    DataModelFactory *factory = Factory();
    // The factory is tested first because the edition check already needs it. Another edition or a
    // missing key means there is nothing to do, which is no error.
    if (!factory || !CentralConfig(factory).IsCustomer(hw_price_reduction::kHarnwoldEdition) || element.prokeyi == 0 ||
        element.prokavkeyi == 0 || docTemplate.vgbkeyi == 0)
        return 0;
    vgbData templateRow;
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(docTemplate, templateRow); rc != 0)
        return rc;
    if (const int32_t rc = EnsureBands(ktyKeyObj(templateRow.vgbktykeyi)); rc != 0)
        return rc;
    const Element *found = ClientElementMgr(factory).FindElement(element, 0);
    if (!found)
        return VESKNGERR_PRO_NOTFOUND;
    artKeyObj article;
    int16_t number = 0;
    if (!found->GetMainArticle(article, number, 0))
        return 0;
    const Price *price = ClientArticleMgr(factory).FindPrice(prsKeyObj(article.artkeyi, element.prokavkeyi, number));
    if (!price)
        return VESKNGERR_PRS_NOTFOUND;
    int32_t elementReduction = 0;
    // A reduction of the element outside 0 to 100 ends the work for all its components, including
    // those bound to a price of their own.
    if (!ReductionOfText(hw_price_reduction::ReductionText(*price), elementReduction))
        return 0;
    kavData variant;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(element.prokavkeyi), variant); rc != 0)
        return rc;
    // A category usually has several bands. Collecting its key once keeps its components from
    // being selected and handled again for each band.
    ZTKeyArr categories;
    for (int32_t i = 0; i < m_bands.GetCount(); ++i)
        if (const int32_t rc =
                categories.AddUnique(static_cast<const HWReducedPriceConfig *>(m_bands.GetAt(i))->GetKeyValue());
            rc != 0)
            return rc;
    ClientComponentMgr components(factory);
    for (int32_t c = 0; c < categories.GetCount(); ++c) {
        ZTKeyArr variants;
        if (const int32_t rc = variants.Add(element.prokavkeyi); rc != 0)
            return rc;
        ComponentSelector selector(factory, element.prokeyi, variants);
        selector.SetType(hw_price_reduction::kLayoutObjectCategory);
        selector.SetRasterCategory(categories.GetAt(c));
        ZTObjArr keys;
        if (const int32_t rc = components.SelectComponents(selector, keys, 1, 0); rc != 0)
            return rc;
        for (int32_t k = 0; k < keys.GetCount(); ++k) {
            const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(k));
            LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
            if (!component)
                continue;
            IxLayObj layout;
            if (!layout.GetData())
                return ZTErr::ALLOCERR;
            // A component without stored content is no error: its layout stays empty and the
            // element's reduction applies.
            if (const int32_t rc = component->LoadLayoutBlob(*layout.GetData());
                rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
                return rc;
            int32_t reduction = 0;
            if (!ComponentReduction(layout, element, elementReduction, reduction))
                continue;
            const HWReducedPriceConfig *band = ChooseBand(categories.GetAt(c), reduction);
            if (!band)
                continue;
            int32_t templateKey = 0;
            if (const int32_t rc = FindBandTemplate(*band, docTemplate, variant.kavkvtkeyi, templateKey); rc != 0)
                return rc;
            // Key 0 means that the document template has no such template. A component that
            // already shows the right one is skipped too, so it is not rewritten and its version
            // does not go up.
            if (templateKey == 0 || templateKey == component->GetData().komkypkeyi)
                continue;
            // An error ends the run here, and components exchanged before it keep their new
            // template.
            if (const int32_t rc =
                    ExchangeTemplate(*component, layout, templateKey, variant.kavkvtkeyi, band->IsAlignRight());
                rc != 0)
                return rc;
        }
    }
    return 0;
}
