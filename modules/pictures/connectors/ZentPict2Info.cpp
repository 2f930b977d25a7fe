// The standard image record's short description: one line per field the connector's
// configuration names.
#include "modules/pictures/connectors/ZentPict2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/slwData.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ClientSlwMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

namespace zent_pict_info {

ZTWString Decimal(int32_t value) {
    return ZTWStringFromLong(value);
}

ZTWString DateText(const ZTDatum &date, const char *format) {
    if (date.IsNull())
        return ZTWString();
    ZTString text;
    ZTDiscard(date.Format(text, format), "formatting always succeeds");
    return ZTStringToWide(text, 0);
}

} // namespace zent_pict_info

ZTWString ZentPict2::KeywordWords(int32_t language) const {
    ZTWString words;
    if (!m_connector || !m_connector->GetFactory())
        return words;
    ClientSlwMgr keywords(m_connector->GetFactory());
    for (int32_t i = 0; i < m_keywords.GetCount(); ++i) {
        const int32_t key = m_keywords.GetAt(i);
        slwData row;
        int32_t rc = keywords.LoadByKey(slwKeyObj(key, language), row);
        // A word without a text in the language falls back to the neutral one.
        if (rc == 0 && row.slwkeyi != key && language != 0)
            rc = keywords.LoadByKey(slwKeyObj(key, 0), row);
        if (rc != 0 || row.slwkeyi != key)
            continue;
        words += row.slwworc;
        if (i + 1 < m_keywords.GetCount())
            words += u",";
    }
    return words;
}

int32_t ZentPict2::GetInfoLines(int32_t keywordLanguage, int32_t labelLanguage, ZTWStrArr &lines) {
    using namespace zent_pict_info;
    lines.SetSize(0);
    if (!m_connector)
        return 0;
    const ZTWString &fields = m_connector->AssetKeyFields();
    ImageType *type = nullptr;
    const bool haveDefinitions = m_connector->GetFactory() &&
                                 ImageTypeMgr(m_connector->GetFactory()).GetImageType(m_row.bldbtykeyi, type) == 0 &&
                                 type;
    LBArray2 types;
    int32_t rc = m_connector->GetImageTypeList(types);
    const bldData &r = m_row;
    auto line = [&](const char16_t *label, const ZTWString &value) {
        if (rc != 0 || fields.Find(label) < 0)
            return;
        ZTWString text(label);
        text += u": ";
        text += value;
        rc = lines.Add(text);
    };
    line(u"Key", ImageKeyWithCheckDigit(r.bldkeyi));
    line(u"Name", r.bldbezc);
    line(u"Info", r.bldinfc);
    {
        const int32_t at = types.FindKey(r.bldbtykeyi);
        line(u"Type", at >= 0 ? *types.GetTextAt(at) : ZTWString());
    }
    line(u"File", r.bldfnmc);
    {
        ZTWString format(r.bldftyc);
        format += u", ";
        format += Decimal(r.bldaufi);
        format += u" dpi, ";
        format += Decimal(r.blddeps);
        format += u" bits";
        line(u"Format", format);
    }
    {
        ZTWString size = Decimal(r.bldbrei);
        size += u" x ";
        size += Decimal(r.bldhoei);
        size += u" pixels";
        line(u"Size", size);
    }
    {
        ZTWString created(r.blderbc);
        created += u" ";
        created += DateText(r.blderfd, "%x %X");
        line(u"Created", created);
        ZTWString changed(r.bldnlbc);
        changed += u" ";
        changed += DateText(r.blddlad, "%x %X");
        line(u"Changed", changed);
    }
    line(u"Version", Decimal(r.bldvnrs));
    line(u"State", m_statusText);
    line(u"Valid_from", DateText(r.bldvfrd, "%d.%m.%Y"));
    line(u"Valid_to", DateText(r.bldused, "%d.%m.%Y"));
    line(u"Keywords", KeywordWords(keywordLanguage));
    const ZTWString *free[] = {&r.bldvf1c, &r.bldvf2c, &r.bldvf3c, &r.bldvf4c, &r.bldvf5c,
                               &r.bldvf6c, &r.bldvf7c, &r.bldvf8c, &r.bldvf9c, &r.bldvf10c};
    for (int32_t n = 1; n <= 10 && rc == 0; ++n) {
        ZTWString key(u"UserField");
        key += Decimal(n);
        if (fields.Find(key) < 0)
            continue;
        // The type's own label of the field replaces the key.
        ZTWString label = key;
        const UserFld2 *field = haveDefinitions ? type->GetFreeField(n - 1) : nullptr;
        if (field && field->type != 0 && type->GetUsedFreeFieldCount() >= n)
            label = type->GetFreeFieldLabel(n - 1, labelLanguage);
        ZTWString text(label);
        text += u": ";
        text += *free[n - 1];
        rc = lines.Add(text);
    }
    return rc;
}
