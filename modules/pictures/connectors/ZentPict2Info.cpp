// The standard image record's short description: one line per field the connector's
// configuration names.
#include "modules/pictures/connectors/ZentPict2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/slwData.h"
#include "datamodel/wobData.h"
#include "ix/core/IxPlugin.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/ImageType.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientSlwMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

namespace zent_pict_info {

ZTWString Decimal(int32_t value) {
    return ZTWStringFromLong(value);
}

ZTWString DateText(const ZTDatum &date, const char *format) {
    // A null date shows as an empty text and is never passed to Format.
    if (date.IsNull())
        return ZTWString();
    ZTString text;
    ZTDiscard(date.Format(text, format), "formatting always succeeds");
    return ZTStringToWide(text, 0);
}

} // namespace zent_pict_info

ZTWString ZentPict2::KeywordWords(int32_t language) const {
    ZTWString words;
    // Only the keyword keys are held in the record. The words are read from the database on each
    // call, so without a factory the text is empty.
    if (!m_connector || !m_connector->GetFactory())
        return words;
    ClientSlwMgr keywords(m_connector->GetFactory());
    for (int32_t i = 0; i < m_keywords.GetCount(); ++i) {
        const int32_t key = m_keywords.GetAt(i);
        slwData row;
        // A result of 0 does not prove a match: the row's own key is compared with the one asked
        // for, first to decide on the fallback and then to decide whether the word is used.
        int32_t rc = keywords.LoadByKey(slwKeyObj(key, language), row);
        // A word without a text in the language falls back to the neutral one.
        if (rc == 0 && row.slwkeyi != key && language != 0)
            rc = keywords.LoadByKey(slwKeyObj(key, 0), row);
        // A keyword that cannot be read is left out and the others are still listed, as the method
        // has no way to report an error.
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
    // Missing definitions do not end the method. They only leave the user fields under their plain
    // keys, since the type is read solely when this is true.
    const bool haveDefinitions = m_connector->GetFactory() &&
                                 ImageTypeMgr(m_connector->GetFactory()).GetImageType(m_row.bldbtykeyi, type) == 0 &&
                                 type;
    LBArray2 types;
    // The rest of the method shares this rc. If the type list cannot be read, no line is added,
    // the user field loop does not start and the error is returned.
    int32_t rc = m_connector->GetImageTypeList(types);
    const bldData &r = m_row;
    // Each label serves twice, as the word searched for in the configured fields and as the text
    // before the colon, so renaming one also changes what the configuration has to contain. The
    // lines come in the order of the calls below, not in that of the configuration. As rc is
    // captured by reference, the first failed Add stops all later lines.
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
        // A type that is not in the list still gets its line, with an empty value.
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
    // This is the held text, without a lookup. After SetWorkflowRow it is empty until GetStatus or
    // SetStatus fills it.
    line(u"State", m_statusText);
    line(u"Valid_from", DateText(r.bldvfrd, "%d.%m.%Y"));
    line(u"Valid_to", DateText(r.bldused, "%d.%m.%Y"));
    line(u"Keywords", KeywordWords(keywordLanguage));
    // The order follows the field numbers: UserField1 is at index 0, so n - 1 is the index both
    // here and in the calls to the type.
    const ZTWString *free[] = {&r.bldvf1c, &r.bldvf2c, &r.bldvf3c, &r.bldvf4c, &r.bldvf5c,
                               &r.bldvf6c, &r.bldvf7c, &r.bldvf8c, &r.bldvf9c, &r.bldvf10c};
    for (int32_t n = 1; n <= 10 && rc == 0; ++n) {
        ZTWString key(u"UserField");
        key += Decimal(n);
        if (fields.Find(key) < 0)
            continue;
        // The type's own label of the field replaces the key.
        ZTWString label = key;
        // The third field, for example, gets the type's label only if its definition exists, has a
        // type other than 0 and at least three fields are in use. Otherwise the line starts with
        // UserField3.
        const UserFld2 *field = haveDefinitions ? type->GetFreeField(n - 1) : nullptr;
        if (field && field->type != 0 && type->GetUsedFreeFieldCount() >= n)
            label = type->GetFreeFieldLabel(n - 1, labelLanguage);
        // The line is added directly, because the shown label may differ from the key that was
        // searched for in the configuration.
        ZTWString text(label);
        text += u": ";
        text += *free[n - 1];
        rc = lines.Add(text);
    }
    return rc;
}

namespace zent_pict_info {

// Any value other than 0 counts as set.
ZTWString Flag(int32_t set) {
    return ZTWString(set ? u"x" : u"");
}

ZTWString Real(double value) {
    ZTWString text;
    text.Format(u"%f", value);
    return text;
}

// Tenths of a millimetre as "w.t".
ZTWString Tenths(int32_t tenths) {
    // 847 splits into 84 and 7 and gives "84.7".
    ZTWString text = Decimal(tenths / 10);
    text += u".";
    text += Decimal(tenths % 10);
    return text;
}

} // namespace zent_pict_info

int32_t ZentPict2::GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t language) {
    int32_t rc = 0;
    // Built once per language, also when the build stopped part-way.
    if (language != m_listLanguage) {
        // The kept language starts at -1, so the first call builds the lists. Later calls in the
        // same language show the kept rows even if the image has changed; ListLanguage() has to be
        // set to another value to force a new build.
        rc = BuildInfoList(m_listLabels, m_listValues, language);
        m_listLanguage = language;
    }
    labels.SetSize(0);
    values.SetSize(0);
    // Both counts are tested because a build that failed between a label and its value leaves one
    // label more; that label is not passed on.
    for (int32_t i = 0; i < m_listLabels.GetCount() && i < m_listValues.GetCount(); ++i) {
        int32_t added = labels.Add(m_listLabels.GetAt(i));
        if (!added)
            added = values.Add(m_listValues.GetAt(i));
        if (added)
            return added;
    }
    return rc;
}

int32_t ZentPict2::BuildInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t language) {
    using namespace zent_pict_info;
    labels.SetSize(0);
    values.SetSize(0);
    if (!m_connector)
        return 0;
    ZTPicIfc *pictures = m_connector->GetPicIfc();
    const bldData &r = m_row;
    const wobData &w = m_workflow;
    int32_t rc = 0;
    // Label and value are added together, so the same index in both arrays means the same row.
    // After the first failure all later rows are skipped. Without a picture interface the label is
    // empty, but the row is still there. The calls below fix the order of the table.
    auto row = [&](int32_t code, const ZTWString &value) {
        if (rc != 0)
            return;
        ZTWString label;
        if (pictures)
            pictures->GetText(label, code);
        rc = labels.Add(label);
        if (!rc)
            rc = values.Add(value);
    };
    const char *date = "%d.%m.%Y";
    row(0x10067, ImageKeyWithCheckDigit(r.bldkeyi));
    row(0x10068, r.bldbezc);
    row(0x10069, Decimal(r.bldvnrs));
    row(0x1006A, r.bldinfc);
    row(0x1006B, r.blderbc);
    row(0x1006C, DateText(r.blderfd, date));
    row(0x1006D, r.bldnlbc);
    row(0x1006E, DateText(r.blddlad, date));
    row(0x1006F, DateText(r.bldvfrd, date));
    row(0x10070, DateText(r.bldused, date));
    row(0x10071, Flag(r.bldnvls != 0));
    row(0x10098, Decimal(r.bldtyps));
    // KeywordWords reads the database, so it is not called at all once a row has failed.
    if (rc == 0)
        row(0x10074, KeywordWords(language));
    row(0x10075, Flag(r.bldflas != 0));
    row(0x10076, Flag(r.bldtmps != 0));
    row(0x10077, Flag(r.bldcors != 0));
    // Any other stored value shows as unknown rather than as the row before.
    row(0x1007F, ZTWString(r.bldpths == -1 ? u"" : r.bldpths == 1 ? u"x" : u"?"));
    row(0x10078, r.bldfnmc);
    {
        // Whole kilobytes, cut and not rounded: 1536 bytes show as 1 kB. This is the stored size,
        // so a row without one shows 0 kB and no file is measured, unlike in GetDescription.
        ZTWString size = Decimal(r.bldfszi / 1024);
        size += u" kB";
        row(0x10079, size);
    }
    row(0x1007A, r.bldftyc);
    row(0x10099, Decimal(r.bldcres));
    {
        ZTWString pixels = Decimal(r.bldbrei);
        pixels += u" x ";
        pixels += Decimal(r.bldhoei);
        row(0x1007B, pixels);
    }
    {
        // The question mark stays when the resolution is below 1, which also keeps 0 out of the
        // division. 2480 pixels at 300 dpi give 2480 * 254 / 300 + 0.5 = 2100.2, cut to 2100 and
        // shown as 210.0. The product is formed in double, so a large width cannot overflow an
        // integer.
        ZTWString mm(u"?");
        if (r.bldaufi >= 1) {
            const int32_t wt = static_cast<int32_t>(static_cast<double>(r.bldbrei) * 254 / r.bldaufi + 0.5);
            const int32_t ht = static_cast<int32_t>(static_cast<double>(r.bldhoei) * 254 / r.bldaufi + 0.5);
            mm = Tenths(wt);
            mm += u" x ";
            mm += Tenths(ht);
            mm += u" mm";
        }
        row(0x1007C, mm);
    }
    row(0x1007D, Decimal(r.bldaufi));
    row(0x1007E, Decimal(r.blddeps));
    row(0x1009A, ImageKeyWithCheckDigit(r.bldbldkeyi));
    row(0x1009B, Decimal(r.bldimjkeyi));
    {
        LBArray2 types;
        // Asked for only while all is well, so that a success here cannot overwrite an earlier
        // error.
        if (rc == 0)
            rc = m_connector->GetImageTypeList(types);
        const int32_t at = types.FindKey(r.bldbtykeyi);
        row(0x100AD, at >= 0 ? *types.GetTextAt(at) : ZTWString(u"?"));
    }
    row(0x1009C, r.bldbenc);
    row(0x1009D, Decimal(r.bldpoxi));
    row(0x1009E, Decimal(r.bldpoyi));
    row(0x1009F, Decimal(r.bldsbri));
    row(0x100A0, Decimal(r.bldshoi));
    row(0x100A1, Flag(r.blddels != 0));
    row(0x100A2, Real(r.bldminf));
    row(0x100A3, Real(r.bldmaxf));
    row(0x100A4, Decimal(r.blduvni));
    row(0x100A5, Flag(r.bldspes != 0));
    // The test is the other way round than for the flags beside it: the x appears when bldhids is
    // 0.
    row(0x100A6, Flag(r.bldhids == 0));
    row(0x100A7, Flag(r.bldldhs != 0));
    row(0x100A8, DateText(r.bldfpod, date));
    row(0x100A9, Decimal(r.bldfvni));
    row(0x100AA, Real(r.bldphwf));
    row(0x100AB, Real(r.bldphhf));
    row(0x100AC, Flag(r.bldbwfs != 0));
    row(0x10073, Decimal(r.bldatys));
    // With key 0 the connector is not asked and the value is empty; the time plan below follows
    // the same rule.
    row(0x100AF, w.wobabpkeyi != 0 ? m_connector->GetWorkPlanName(w.wobabpkeyi) : ZTWString());
    row(0x10072, m_statusText.IsEmpty() ? ZTWString(u"?") : m_statusText);
    row(0x100B0, w.wobzplkeyi != 0 ? m_connector->GetTimePlanName(w.wobzplkeyi) : ZTWString());
    row(0x100B1, DateText(w.wobdstd, date));
    row(0x100B2, DateText(w.wobdfsd, date));
    // The user fields need the type's definitions, which come through the factory. Without one the
    // list ends after the fixed rows, and the result is still 0.
    if (rc != 0 || !m_connector->GetFactory())
        return rc;
    ImageType *type = nullptr;
    rc = ImageTypeMgr(m_connector->GetFactory()).GetImageType(r.bldbtykeyi, type);
    if (rc != 0 || !type)
        return rc;
    const ZTWString *free[] = {&r.bldvf1c, &r.bldvf2c, &r.bldvf3c, &r.bldvf4c, &r.bldvf5c,
                               &r.bldvf6c, &r.bldvf7c, &r.bldvf8c, &r.bldvf9c, &r.bldvf10c};
    // The limit of 10 is the size of the array above, whatever count the type reports. Fields
    // without a definition or with type 0 give no row, so a row's position does not tell the
    // field's number.
    for (int32_t i = 0; rc == 0 && i < type->GetUsedFreeFieldCount() && i < 10; ++i) {
        const UserFld2 *field = type->GetFreeField(i);
        if (!field || field->type == 0)
            continue;
        ZTWString shown;
        ZTDiscard(FormatFieldValue(shown, *free[i], field->type, 1, 0), "an unformatted value shows as stored");
        // The fields are named in the host's language; the asked one only picks the keywords.
        rc = labels.Add(type->GetFreeFieldLabel(i, IxPlugin::GetHostType()));
        if (!rc)
            rc = values.Add(shown);
    }
    return rc;
}
