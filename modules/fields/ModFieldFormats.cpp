// The character formats of placeholders (plf): the format a field of a kind is shown with under
// its component template, else under its document template, found and laid onto the field's
// text before it goes into a story.
#include "modules/fields/ModField.h"

#include "app/core/PlhContextResolver.h"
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
#include <cstring>

namespace mod_field_formats {

constexpr int32_t kFixedUnset = INT32_MIN;
constexpr int16_t kStyleUnset = -1;

double FromFixed(int32_t value) {
    return static_cast<double>(value) / 65536.0;
}

// The price's fraction parts take the format of the whole price or of its dash.
bool IsFractionPart(char field) {
    return field == 'C' || (field >= 'f' && field <= 'j') || (field >= 'u' && field <= 'y');
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace mod_field_formats

const plfData *ModField::FindPlaceholderFormat(int16_t masterType, int32_t masterKey, const PlhMark &mark,
                                               const ZTWString &fieldText) const {
    using namespace mod_field_formats;
    DataModelFactory *factory = Factory();
    if (!factory || masterType == 0 || masterKey == 0)
        return nullptr;
    const char kind = ToContextKind(mark.plhtype);
    char field = mark.plhfield;
    const int32_t extraKey = GetMarkExtraKey(mark);
    PlhFormatMgr formats(factory);
    auto lookup = [&](char f) -> const PlhFormat * {
        const uint64_t identity = MakePlhFieldId(kind, f, extraKey);
        if (identity == 0)
            return nullptr;
        return formats.GetPlhFormat(
            plfKeyObj(masterType, masterKey, static_cast<int16_t>(GetPlhFieldCode(identity)), extraKey), 0);
    };
    if (kind == '2' && IsFractionPart(field) && lookup('E')) {
        const bool whole = fieldText.GetLength() == GetDecimals() && fieldText.GetLength() >= 2 &&
                           IsDigit(fieldText.GetAt(0)) && IsDigit(fieldText.GetAt(1));
        field = whole ? 'E' : 'D';
    }
    const PlhFormat *format = lookup(field);
    return format ? &format->GetData() : nullptr;
}

int32_t ModField::ApplyPlaceholderFormat(PlhContextResolver &resolver, IxStory &story, int32_t start, int32_t length,
                                         const PlhMark &mark, const ZTWString &fieldText) const {
    DataModelFactory *factory = Factory();
    if (!factory || length <= 0)
        return 0;
    // The component template's own format first (master type 3 of the table), then the
    // document template's (1).
    const plfData *row = nullptr;
    if (const int32_t componentTemplate = resolver.GetTemplateKey(); componentTemplate > 0)
        row = FindPlaceholderFormat(PlhFormat::kCompTemplateMaster, componentTemplate, mark, fieldText);
    DocTemplate *docTemplate = resolver.GetTemplate();
    if (!docTemplate && resolver.GetDocumentObject())
        docTemplate = resolver.GetDocumentObject()->GetTemplate();
    if (!row && docTemplate)
        row = FindPlaceholderFormat(PlhFormat::kDocTemplateMaster, docTemplate->GetKey().vgbkeyi, mark, fieldText);
    return row ? ApplyFormatRow(*row, story, start, length) : 0;
}

int32_t ModField::ApplyFormatRow(const plfData &row, IxStory &story, int32_t start, int32_t length) {
    using namespace mod_field_formats;
    int32_t rc = 0;
    if (!row.plffntc.IsEmpty())
        rc = story.SetFont(start, length, row.plffntc);
    if (rc == 0 && row.plfsgri != kFixedUnset)
        rc = story.SetFontSize(start, length, FromFixed(row.plfsgri));
    if (rc == 0 && row.plfatrs != kStyleUnset)
        rc = story.SetFontStyle(start, length, static_cast<uint16_t>(row.plfatrs), 0xFFFF);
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
