// The character formats of placeholders (plf): the format a field of a kind is shown with under
// its component template, else under its document template, found and laid onto the field's
// text before it goes into a story.
#include "modules/fields/ModField.h"

#include "app/core/PlhContextResolver.h"
#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTObjArr.h"
#include "host/values/records/PlhFormatSlug.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "datamodel/vgbData.h"
#include "datamodel/plfData.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/FieldKinds.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace mod_field_formats {

// A format stored as the interchange pair (its opening text is markup), not as host options.
bool IsInterchangePair(const ZTWString &text) {
    // Only the first character decides: text starting with '<' counts as markup, while empty text
    // and anything else does not. ApplyFormatRow relies on this to choose between parsing the pair
    // and passing the text on as host options.
    return !text.IsEmpty() && text.GetAt(0) == u'<';
}

// The lowest 32-bit value marks a numeric column as not set, so 0 stays usable as a real value,
// for example a baseline shift of 0. ToFixed never returns it for a number it accepts.
constexpr int32_t kFixedUnset = INT32_MIN;
// Marks the style column as not set; 0 would be a real style and would be applied.
constexpr int16_t kStyleUnset = -1;

// Columns hold 16.16 fixed-point numbers: 786432 / 65536 gives 12.0. Callers test for kFixedUnset
// first, because this function would turn it into -32768.
double FromFixed(int32_t value) {
    return static_cast<double>(value) / 65536.0;
}

// The price's fraction parts take the format of the whole price or of its dash.
bool IsFractionPart(char field) {
    return field == 'C' || (field >= 'f' && field <= 'j') || (field >= 'u' && field <= 'y');
}

// Accepts ASCII digits only, so digits of other scripts do not count.
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// What a story getter answers for an attribute the text does not carry.
constexpr double kNoStoryValue = -2147483648.0;

// The reverse of FromFixed, rounded to the nearest 1/65536: 12.5 becomes 819200. A value that
// cannot be stored becomes kFixedUnset, so the column is later skipped instead of being applied
// with a wrong number.
int32_t ToFixed(double value) {
    if (value == kNoStoryValue || !std::isfinite(value))
        return kFixedUnset;
    const double fixed = std::round(value * 65536.0);
    // The lower bound is excluded as well, since a result equal to INT32_MIN could not be told
    // from kFixedUnset. The check has to come before the cast, where an out-of-range double is
    // undefined behaviour.
    if (fixed <= static_cast<double>(INT32_MIN) || fixed > static_cast<double>(INT32_MAX))
        return kFixedUnset;
    return static_cast<int32_t>(fixed);
}

// The fields the format editor offers: element-level, then article-level, by edition.
int32_t OfferedFields(ModField &fields, DataModelFactory *factory, const IxUIDRef &document, LBArray64 &offered) {
    // The bits added below are clear in these start values, so each addition sets exactly one bit:
    // 0xA9FE0841 becomes 0xA9FE08C1, and 0x00030005 becomes 0x00030007.
    uint32_t element1 = 0xA9FE0841u, element2 = 0x00030005u;
    CentralConfig config(factory);
    if (config.IsCustomer(4))
        element1 += 0x80u;
    else if (config.IsCustomer(17))
        element2 += 2u;
    int32_t rc = fields.ListFields(document, offered, element1, element2, 0, 0, 0, 0, 0, 0);
    LBArray64 articles;
    if (rc == 0)
        rc = fields.ListFields(document, articles, 0x02004006u, 0, 0, 0, 0, 0, 0, 0);
    // Articles are merged by key. A key that the first list already holds keeps its first name, so
    // no field is offered twice.
    for (int32_t i = 0; rc == 0 && i < articles.GetCount(); ++i)
        if (offered.FindKey(articles.GetKeyAt(i)) < 0)
            rc = offered.Add(*articles.GetTextAt(i), articles.GetKeyAt(i));
    return rc;
}

} // namespace mod_field_formats

namespace mod_field_formats {

// The stored format of the identity under the master, fraction parts resolved.
PlhFormat *FindFormat(DataModelFactory *factory, int16_t masterType, int32_t masterKey, const PlhMark &mark,
                      const ZTWString &fieldText, int32_t decimals, int32_t edit = 0) {
    // A zero type or key means there is no master to look under, which is answered like a format
    // that was not found.
    if (!factory || masterType == 0 || masterKey == 0)
        return nullptr;
    const char kind = ToContextKind(mark.plhtype);
    char field = mark.plhfield;
    const int32_t extraKey = GetMarkExtraKey(mark);
    PlhFormatMgr formats(factory);
    // Builds the table key for one field letter while kind, extra key and master stay the same, so
    // the fraction rule below can try another letter. A letter that gives no identity finds
    // nothing.
    auto lookup = [&](char f) -> PlhFormat * {
        const uint64_t identity = MakePlhFieldId(kind, f, extraKey);
        if (identity == 0)
            return nullptr;
        return formats.GetPlhFormat(
            plfKeyObj(masterType, masterKey, static_cast<int16_t>(GetPlhFieldCode(identity)), extraKey), edit);
    };
    // The replacement happens only if the master has a format for 'E'; otherwise the fraction part
    // is looked up under its own letter.
    if (kind == '2' && IsFractionPart(field) && lookup('E')) {
        // With two decimals, the text "95" has the right length and starts with two digits, so 'E'
        // is used. A text such as "-" or "5" fails the test and takes 'D'. With fewer than two
        // decimals the test cannot succeed.
        const bool whole = fieldText.GetLength() == decimals && fieldText.GetLength() >= 2 &&
                           IsDigit(fieldText.GetAt(0)) && IsDigit(fieldText.GetAt(1));
        field = whole ? 'E' : 'D';
    }
    return lookup(field);
}

// The old form's columns, each laid on only when set.
int32_t ApplyColumns(const plfData &row, IxStory &story, int32_t start, int32_t length) {
    // Each step runs only while rc is 0, so the first failing setter ends the work and its code is
    // returned. Attributes set before it stay on the text.
    int32_t rc = 0;
    if (!row.plffntc.IsEmpty())
        rc = story.SetFont(start, length, row.plffntc);
    if (rc == 0 && row.plfsgri != kFixedUnset)
        rc = story.SetFontSize(start, length, FromFixed(row.plfsgri));
    // A face the font names is kept: the style's bold and italic were read from that face.
    const uint16_t keep = row.plffntc.FindChar(u'#') >= 0 ? 0x3 : 0;
    if (rc == 0 && row.plfatrs != kStyleUnset)
        rc = story.SetFontStyle(start, length, static_cast<uint16_t>(row.plfatrs), keep);
    if (rc == 0 && !row.plfcolc.IsEmpty())
        rc = story.SetColor(start, length, row.plfcolc);
    if (rc == 0 && row.plfshai != kFixedUnset)
        rc = story.SetColorTint(start, length, FromFixed(row.plfshai));
    if (rc == 0 && row.plfhsci != kFixedUnset)
        rc = story.SetHScale(start, length, FromFixed(row.plfhsci));
    if (rc == 0 && row.plfvsci != kFixedUnset)
        rc = story.SetVScale(start, length, FromFixed(row.plfvsci));
    if (rc == 0 && row.plftrki != kFixedUnset)
        rc = story.SetTracking(start, length, FromFixed(row.plftrki));
    if (rc == 0 && row.plfblsi != kFixedUnset)
        rc = story.SetBaselineShift(start, length, FromFixed(row.plfblsi));
    if (rc == 0 && !row.plfcstc.IsEmpty())
        rc = story.SetCharStyle(start, length, row.plfcstc);
    return rc;
}

// Resets only the old form's columns. The option texts and the row's key fields are untouched, so
// callers can clear before or after filling those.
void ClearColumns(plfData &row) {
    row.plffntc = ZTWString();
    row.plfcolc = ZTWString();
    row.plfcstc = ZTWString();
    row.plfatrs = kStyleUnset;
    row.plfsgri = row.plfshai = row.plfhsci = row.plfvsci = row.plftrki = row.plfblsi = kFixedUnset;
}

} // namespace mod_field_formats

// Looks under the one given master, with no fallback from component to document template. The
// result points into the found format object and is not a copy, so it must not be kept beyond that
// object; null means no format.
const plfData *ModField::FindPlaceholderFormat(int16_t masterType, int32_t masterKey, const PlhMark &mark,
                                               const ZTWString &fieldText) const {
    const PlhFormat *format =
        mod_field_formats::FindFormat(Factory(), masterType, masterKey, mark, fieldText, GetDecimals());
    return format ? &format->GetData() : nullptr;
}

// Having no format is not an error: the text is left as it is and 0 is returned. Exactly one
// format is laid on, so a component template's format replaces the document template's and is not
// merged with it.
int32_t ModField::ApplyPlaceholderFormat(PlhContextResolver &resolver, IxStory &story, int32_t start, int32_t length,
                                         const PlhMark &mark, const ZTWString &fieldText) const {
    using namespace mod_field_formats;
    DataModelFactory *factory = Factory();
    if (!factory || length <= 0)
        return 0;
    // The component template's own format first (master type 3 of the table), then the
    // document template's (1).
    PlhFormat *format = nullptr;
    if (const int32_t componentTemplate = resolver.GetTemplateKey(); componentTemplate > 0) {
        // In a template document the formats are the ones being edited (and saved) there: the
        // read-only set does not hold them.
        if (!resolver.GetDocumentObject())
            format = FindFormat(factory, PlhFormat::kCompTemplateMaster, componentTemplate, mark, fieldText,
                                GetDecimals(), 1);
        if (!format)
            format =
                FindFormat(factory, PlhFormat::kCompTemplateMaster, componentTemplate, mark, fieldText, GetDecimals());
    }
    // The resolver's own template wins; the template of its document object is asked only when the
    // resolver has none.
    DocTemplate *docTemplate = resolver.GetTemplate();
    if (!docTemplate && resolver.GetDocumentObject())
        docTemplate = resolver.GetDocumentObject()->GetTemplate();
    if (!format && docTemplate)
        format = FindFormat(factory, PlhFormat::kDocTemplateMaster, docTemplate->GetKey().vgbkeyi, mark, fieldText,
                            GetDecimals());
    return format ? GetFormatTextAttributes(*format, story, start, length) : 0;
}

// Handles three stored forms in a fixed order: interchange pair, host options, old columns. The
// pair must be tested first, because its text is also non-empty and would otherwise be passed on
// as host options.
int32_t ModField::ApplyFormatRow(const plfData &row, IxStory &story, int32_t start, int32_t length) {
    using namespace mod_field_formats;
    if (IsInterchangePair(row.plfoptc)) {
        // The pair the template editor stores: read onto one character, then laid on the range.
        IxStory scratch(story.GetLibType());
        // The single character gives the attributes something to sit on, and position 0 is where
        // they are read back below.
        ZTWString options, colors;
        int32_t rc = scratch.AppendText(ZTWString(u"#"));
        if (rc == 0)
            rc = StoryFromXMLParts(row.plfoptc, row.plfcltc, scratch);
        if (rc == 0)
            rc = scratch.WriteAttributeOptions(0, options, colors);
        // A pair that yields no options leaves the story unchanged and still returns 0.
        return rc != 0 || options.IsEmpty() ? rc : story.ApplyAttributeOptions(start, length, options, colors);
    }
    if (!row.plfoptc.IsEmpty())
        return story.ApplyAttributeOptions(start, length, row.plfoptc, row.plfcltc);
    // The conversion works on a copy because it clears the columns on success, and the caller's
    // row is const.
    plfData converted(row);
    if (const int32_t rc = ConvertFormatToOptions(converted))
        return rc;
    if (!converted.plfoptc.IsEmpty())
        return story.ApplyAttributeOptions(start, length, converted.plfoptc, converted.plfcltc);
    // Reached when the columns could not be expressed as option texts, so they are set one by one.
    return ApplyColumns(row, story, start, length);
}

// Upgrades the format object first, so a later use finds its options ready and skips the
// conversion. If the upgrade fails, the story is not touched.
int32_t ModField::GetFormatTextAttributes(PlhFormat &format, IxStory &story, int32_t start, int32_t length) {
    if (const int32_t rc = UpgradeFormat(format))
        return rc;
    return ApplyFormatRow(format.GetData(), story, start, length);
}

// Applies the columns to a one-character story and reads the attributes back as option texts. A
// row that already has option text, including an interchange pair, is left alone. On any error the
// row is unchanged, since it is written only after all calls have succeeded.
int32_t ModField::ConvertFormatToOptions(plfData &row) {
    using namespace mod_field_formats;
    if (!row.plfoptc.IsEmpty())
        return 0;
    IxStory scratch;
    if (const int32_t rc = scratch.AppendText(ZTWString(u"#")))
        return rc;
    if (const int32_t rc = ApplyColumns(row, scratch, 0, scratch.GetLength()))
        return rc;
    ZTWString options, colors;
    if (const int32_t rc = scratch.WriteAttributeOptions(0, options, colors))
        return rc;
    // Nothing written (nothing set, or a host kind without option texts): the columns stay
    // the only record of the format.
    if (options.IsEmpty())
        return 0;
    row.plfoptc = options;
    row.plfcltc = colors;
    // The options now carry the format; keeping the columns too would leave two records that could
    // drift apart.
    ClearColumns(row);
    return 0;
}

// Stops at the first failure, and rows converted before it stay converted.
int32_t ModField::ConvertFormatsToOptions(ZTObjArr &rows) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // Null entries and objects of another class give null here and are skipped.
        auto *row = dynamic_cast<plfData *>(rows.GetAt(i));
        if (!row)
            continue;
        if (const int32_t rc = ConvertFormatToOptions(*row))
            return rc;
    }
    return 0;
}

// Converts a copy and stores it only if options came out, so a failure or an empty result leaves
// the format object as it was.
int32_t ModField::UpgradeFormat(PlhFormat &format) {
    if (!format.GetData().plfoptc.IsEmpty())
        return 0;
    plfData row(format.GetData());
    if (const int32_t rc = ConvertFormatToOptions(row))
        return rc;
    if (!row.plfoptc.IsEmpty())
        format.SetData(row);
    return 0;
}

// Reads everything at position 0, so text with mixed formatting is represented by its first
// character. The row ends up with either option texts or columns, not both.
void ModField::FillFormatRow(const IxStory &story, int16_t masterType, int32_t masterKey, const PlhMark &mark,
                             plfData &row) {
    using namespace mod_field_formats;
    const int32_t extraKey = GetMarkExtraKey(mark);
    row.plfmtys = masterType;
    row.plfmaskeyi = masterKey;
    row.plftyps = static_cast<int16_t>(GetPlhFieldCode(MakePlhFieldId(mark.plhtype, mark.plhfield, extraKey)));
    row.plfftykeyi = extraKey;
    ClearColumns(row);
    if (story.WriteAttributeOptions(0, row.plfoptc, row.plfcltc) == 0 && !row.plfoptc.IsEmpty())
        return;
    // A failed write may have left partial text, and any option text would keep the columns from
    // being used.
    row.plfoptc = ZTWString();
    row.plfcltc = ZTWString();
    row.plffntc = story.GetFontName(0);
    const ZTWString face = story.GetFontFace(0);
    // Name and face are joined as "Name#Face". ApplyColumns looks for that '#' to decide whether
    // bold and italic of the face are kept.
    if (!row.plffntc.IsEmpty() && !face.IsEmpty()) {
        row.plffntc += u"#";
        row.plffntc += face;
    }
    row.plfsgri = ToFixed(story.GetFontSize(0));
    // A plain style is no format of its own: setting it would only reset the face.
    const uint16_t style = story.GetFontStyle(0);
    row.plfatrs = style ? static_cast<int16_t>(style) : kStyleUnset;
    row.plfcolc = story.GetColorName(0);
    row.plfshai = ToFixed(story.GetColorTint(0));
    row.plfhsci = ToFixed(story.GetHScale(0));
    row.plfvsci = ToFixed(story.GetVScale(0));
    row.plftrki = ToFixed(story.GetTracking(0));
    row.plfblsi = ToFixed(story.GetBaselineShift(0));
    row.plfcstc = story.GetCharStyleName(0);
}

// Fills the row in the general way first, then replaces its format with the interchange pair if
// one can be made. If not, the first result stands and 0 is still returned; only a failed read of
// the range is an error.
int32_t ModField::ReadMarkFormat(const IxUIDRef &story, int32_t start, int32_t length, int16_t masterType,
                                 int32_t masterKey, const PlhMark &mark, plfData &row) {
    using namespace mod_field_formats;
    IxStory text;
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, text, start, length))
        return rc;
    FillFormatRow(text, masterType, masterKey, mark, row);
    // The template editor reads and writes a format as the interchange pair of its text.
    ZTWString opening, closing;
    if (StoryToXMLParts(text, opening, closing) == 0 && IsInterchangePair(opening)) {
        // Needed because FillFormatRow may have fallen back to columns, which must not remain
        // beside the pair.
        ClearColumns(row);
        row.plfoptc = opening;
        row.plfcltc = closing;
    }
    return 0;
}

// Walks the marks of each text story once and keeps the first format found for each offered field.
// Entries of rows and names are added in pairs, so the same index in both belongs to the same
// field.
int32_t ModField::CollectPlaceholderFormats(const IxUIDRef &document, const IxUIDRefList &pageItems,
                                            int32_t templateKey, int32_t masterKey, ZTObjArr &rows,
                                            LBArray64 &names) {
    using namespace mod_field_formats;
    rows.Reset(0);
    names.Clear();
    LBArray64 offered;
    int32_t rc = OfferedFields(*this, Factory(), document, offered);
    IxUIDRefList items, stories;
    if (rc == 0)
        IxLayObjUtils::ExpandItems(pageItems, items, 0);
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef story;
        int32_t first = 0, last = 0, count = 0;
        // Frames that share a story would yield the same marks again, so only the first frame met
        // is used, and its slug decides the master for the whole story.
        if (IxTextUtils::GetStoryOfFrame(item, story, first, last, count) != 0 || story.IsNull() ||
            stories.Find(story) >= 0)
            continue;
        rc = stories.Add(story);
        PlhFormatSlug slug;
        const bool slugged = IxSlugUtils::GetSlug(item, slug) == 1;
        const int16_t masterType = slugged && templateKey != 0 ? PlhFormat::kDocTemplateMaster
                                                               : PlhFormat::kCompTemplateMaster;
        const int32_t key = masterType == PlhFormat::kDocTemplateMaster ? templateKey : masterKey;
        for (int32_t position = 0; rc == 0;) {
            PlhMark mark;
            int32_t start = 0, end = 0, error = 0;
            if (!IxMarkTextUtils::FindNextMark(story, position, start, end, mark, error) || start < position)
                break;
            // An empty mark still moves the search on by one, which keeps the loop from finding it
            // forever. This comes before the error check so that a bad mark is passed over too.
            position = end > start ? end : start + 1;
            if (error)
                continue;
            const int64_t identity =
                static_cast<int64_t>(MakePlhFieldId(mark.plhtype, mark.plhfield, GetMarkExtraKey(mark)));
            // Only fields already collected are in names, so a later mark of the same field is
            // ignored even if it is formatted differently or sits in another story.
            if (identity == 0 || names.FindKey(identity) >= 0)
                continue;
            plfData row;
            rc = ReadMarkFormat(story, start, end - start, masterType, key, mark, row);
            // A field that is not offered is dropped without an error.
            const int32_t at = rc == 0 ? offered.FindKey(identity) : -1;
            if (at >= 0) {
                rc = rows.Add(row);
                if (rc == 0)
                    rc = names.Add(*offered.GetTextAt(at), identity);
            }
        }
    }
    // Callers get a complete result or two empty lists, including when adding the name fails after
    // its row was added.
    if (rc != 0) {
        rows.Reset(0);
        names.Clear();
    }
    return rc;
}
