/*
 * Converts the two asset templates to and from the criteria text and keeps their rows in place
 * between calls. Reading works on a shrinking copy: TakeCriteriaField cuts one field at a time off
 * the front, so ParseCriteria has to ask for the labels in the order in which FormatCriteria
 * writes them. Both templates share the workflow row, the case flag, the Used value and the two
 * range ends, so parsing one text can change these for the other. The import row exists after
 * Reset or SetImportDefaults; before that an import text is accepted without effect.
 */
#include "modules/pictures/connectors/ZentPictTemplates.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/value/ZTDatumSettings.h"
#include "datamodel/bldData.h"
#include "datamodel/wobData.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Written as the first field, "ID:12:ZentPictCon2". ParseCriteria ignores a non-empty text that
// does not start with it.
constexpr char kConnectorId[] = "ZentPictCon2";
// Bounds the copy Narrow makes: TakeCriteriaField hands ToInt the whole rest of the text just to
// read the count at its front.
constexpr int32_t kMaxNumberText = 1000;

// The value as 8-bit text for the number readers; units beyond ASCII cannot be digits.
std::string Narrow(const ZTWString &value) {
    std::string out;
    const int32_t n = value.GetLength() < kMaxNumberText ? value.GetLength() : kMaxNumberText;
    for (int32_t i = 0; i < n; ++i) {
        const char16_t u = value.GetAt(i);
        out += u < 0x80 ? static_cast<char>(u) : '?';
    }
    return out;
}

// atoi stops at the first character that is no digit, so "12:Name" gives 12, which
// TakeCriteriaField relies on. An empty text gives 0, the value of a number field that was left
// out.
int32_t ToInt(const ZTWString &value) {
    return std::atoi(Narrow(value).c_str());
}

int32_t ToLong(const ZTWString &value) {
    return static_cast<int32_t>(std::atol(Narrow(value).c_str()));
}

ZTWString Wide(const char *text) {
    ZTWString out;
    // The step through unsigned char prevents sign extension: the byte 0xE4 becomes U+00E4, not
    // U+FFE4.
    for (; *text; ++text)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    return out;
}

// A fixed form whatever the locale, such as "2021-03-04 10:20:30"; ReadCriteriaDate recognises it
// by the dashes and the four-digit first number.
ZTWString DateTimeText(const ZTDatum &d) {
    ZTString text;
    d.Format(text, "%Y-%m-%d %H:%M:%S");
    return Wide(text.GetText());
}

ZTWString DateText(const ZTDatum &d) {
    ZTString text;
    d.Format(text, "%Y-%m-%d");
    return Wide(text.GetText());
}

// The last key gets its comma too, 5 and 9 giving "5,9,", because AddKeyList takes a key only when
// a comma follows. An empty list gives an empty text, so its field is left out.
ZTWString KeyListText(const ZTKeyArr &keys) {
    ZTWString out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        out.Append(ZTWStringFromLong(keys.GetAt(i)));
        out.AppendChar(u',');
    }
    return out;
}

// Each piece up to a comma is one key; text after the last comma is ignored.
int32_t AddKeyList(const ZTWString &value, ZTKeyArr &keys) {
    int32_t start = 0;
    // For "5,9," the first comma is at 1 and yields 5, start moves to 2, and the comma at 3 yields
    // 9. When Add fails, the keys added before it stay in the list.
    for (int32_t comma = value.FindChar(u',', 0); comma >= 0; comma = value.FindChar(u',', start)) {
        const int32_t rc = keys.Add(ToLong(value.Mid(start, comma - start)));
        if (rc != 0)
            return rc;
        start = comma + 1;
    }
    return 0;
}

void EmptyKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
}

// Keeps a field that was left out apart from a stored 0: an empty value gives whenEmpty, "0" gives
// 0.
int16_t TriState(const ZTWString &value, int16_t whenEmpty) {
    return value.IsEmpty() ? whenEmpty : static_cast<int16_t>(ToInt(value));
}

// An import template holds only yes and no: "any" (or anything else an older text stored)
// would reach the asset server as "yes".
int16_t YesNo(int16_t value) {
    return value == 1 ? 1 : 0;
}

// A date text split into its numbers and the separators between them.
struct DateParts {
    std::vector<int32_t> numbers;
    std::vector<std::string> separators; // separators[i] follows numbers[i]
    // Digits of each number as written, which the value alone loses: "04" is 4 with width 2.
    // ReadCriteriaDate finds the year by its width of 4.
    std::vector<size_t> widths;
};

// "2021-03-04 10:20:30" gives the numbers 2021, 3, 4, 10, 20, 30 and the separators "-", "-", " ",
// ":", ":" and an empty one. A text that is empty or does not start with a digit is refused.
bool SplitDate(const std::string &text, DateParts &out) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        int64_t value = 0;
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
            // Checked after each digit, so the value can neither overflow here nor be cut by the
            // cast to 32 bits below.
            if (value > 99999)
                return false;
            ++i;
        }
        out.numbers.push_back(static_cast<int32_t>(value));
        out.widths.push_back(i - start);
        std::string separator;
        while (i < text.size() && (text[i] < '0' || text[i] > '9'))
            separator += text[i++];
        // Stored even when empty, so that the three vectors have equal length and ReadTime may
        // index the separator after the last number.
        out.separators.push_back(separator);
    }
    return !out.numbers.empty();
}

// The time after the date's three numbers: none, or hours, minutes and seconds separated by
// ":", with an optional AM or PM at the end.
bool ReadTime(const DateParts &p, int32_t &hour, int32_t &minute, int32_t &second) {
    // Needs at least three numbers for a meaningful answer; a date without a time reads as
    // midnight.
    hour = minute = second = 0;
    const size_t n = p.numbers.size();
    if (n == 3)
        return p.separators[2].empty();
    if (n != 6 || p.separators[2] != " " || p.separators[3] != ":" || p.separators[4] != ":")
        return false;
    hour = p.numbers[3];
    minute = p.numbers[4];
    second = p.numbers[5];
    // What follows the seconds. Without AM or PM the hour is taken as it stands, and its range is
    // left to SetDate.
    std::string tail = p.separators[5];
    if (tail.empty())
        return true;
    for (char &c : tail)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tail != " AM" && tail != " PM")
        return false;
    // With AM or PM the clock has twelve hours: 12 AM becomes 0, 12 PM stays 12, and 1 PM becomes
    // 13. An hour such as 0 or 13 is refused.
    if (hour < 1 || hour > 12)
        return false;
    if (tail == " PM" && hour < 12)
        hour += 12;
    else if (tail == " AM" && hour == 12)
        hour = 0;
    return true;
}

// Takes calendar numbers and shifts them to the tm convention, years from 1900 and months from 0:
// March 2021 is passed as 121 and 2. False lets ReadCriteriaDate try another field order.
bool SetDate(ZTDatum &out, int32_t year, int32_t month, int32_t day, int32_t h, int32_t m, int32_t s) {
    return out.SetFromTm(year - 1900, month - 1, day, h, m, s) == 0;
}

} // namespace

ZentPictTemplates::ZentPictTemplates() = default;

// The header only declares the row types, so the rows have to be deleted here, where their full
// definitions are included.
ZentPictTemplates::~ZentPictTemplates() {
    delete m_searchRow;
    delete m_importRow;
    delete m_workflowRow;
}

// Existing rows are cleared, not replaced, so pointers from GetSearchRow, GetImportRow and
// GetWorkflowRow stay good across a reset. The case flag, the Sims value, the range ends and the
// sort settings keep their values.
int32_t ZentPictTemplates::Reset() {
    EmptyKeys(m_searchKeys);
    EmptyKeys(m_importKeys);
    EmptyKeys(m_readGroups);
    EmptyKeys(m_editGroups);
    EmptyKeys(m_clusters);
    m_used = kAny;
    if (m_searchRow)
        m_searchRow->Clear();
    if (m_workflowRow)
        m_workflowRow->Clear();
    else
        m_workflowRow = new wobData;
    if (m_importRow)
        m_importRow->Clear();
    else
        m_importRow = new bldData;
    return m_workflowRow && m_importRow ? 0 : ZTErr::ALLOCERR;
}

// Both rows are made before either is assigned, so a failure leaves no half-applied defaults. The
// key lists are not touched; they have setters of their own.
int32_t ZentPictTemplates::SetImportDefaults(const bldData &row, const wobData &workflow) {
    if (!m_importRow)
        m_importRow = new bldData;
    if (!m_workflowRow)
        m_workflowRow = new wobData;
    if (!m_importRow || !m_workflowRow)
        return ZTErr::ALLOCERR;
    *m_importRow = row;
    *m_workflowRow = workflow;
    return 0;
}

// "Name:" with the value "Cat" appends "Name:3:Cat". Because the count says where the value ends,
// the value may itself contain colons or text that looks like a label.
void ZentPictTemplates::AppendCriteriaField(ZTWString &out, const char *label, const ZTWString &value) {
    if (value.IsEmpty())
        return;
    char count[24];
    std::snprintf(count, sizeof count, "%ld:", static_cast<long>(value.GetLength()));
    out.Append(Wide(label));
    out.Append(Wide(count));
    out.Append(value);
}

// From "Name:3:CatInfo:2:ok" the label "Name:" yields "Cat" and leaves "Info:2:ok". The label is
// compared with the front of the text only, so a field nobody asks for would block every field
// after it. An empty result does not tell a missing field from one with count 0.
ZTWString ZentPictTemplates::TakeCriteriaField(ZTWString &text, const char *label) {
    const ZTWString wideLabel = Wide(label);
    if (wideLabel.IsEmpty() || text.CompareN(wideLabel.GetText(), wideLabel.GetLength()) != 0)
        return ZTWString();
    text.Delete(0, wideLabel.GetLength());
    int32_t count = ToInt(text);
    const int32_t colon = text.FindChar(u':', 0);
    if (colon < 0) {
        // A cut-off text: nothing after the label can be read.
        text.Empty();
        return ZTWString();
    }
    text.Delete(0, colon + 1);
    // A damaged count is brought into the range of what is left: a negative one reads nothing, one
    // that is too large takes the whole rest.
    if (count < 0)
        count = 0;
    if (count > text.GetLength())
        count = text.GetLength();
    return text.Extract(0, count);
}

int32_t ZentPictTemplates::ReadCriteriaDate(const ZTWString &value, ZTDatum &out) {
    // Cleared first, so that an empty text replaces whatever date the caller's variable held.
    out.SetNull();
    if (value.IsEmpty())
        return 0;
    const std::string text = Narrow(value);
    DateParts p;
    int32_t h = 0, m = 0, s = 0;
    // The order of the tests matters: ReadTime and the lines below index the first three entries,
    // which exist only once the count has been checked.
    if (SplitDate(text, p) && p.numbers.size() >= 3 && ReadTime(p, h, m, s)) {
        const std::string &a = p.separators[0];
        const std::string &b = p.separators[1];
        const int32_t n0 = p.numbers[0], n1 = p.numbers[1], n2 = p.numbers[2];
        // The form this connector writes.
        if (a == "-" && b == "-" && p.widths[0] == 4 && SetDate(out, n0, n1, n2, h, m, s))
            return 0;
        // The year stands last. Dots and dashes are read day first, so "03.04.2021" is 3 April;
        // only the slash form depends on the locale.
        if (a == b && p.widths[2] == 4 && (a == "." || a == "/" || a == "-")) {
            // Texts of older versions: the date form of the locale they were written in. The
            // current locale's field order is tried first, then the other one.
            const bool monthFirst = a == "/" && std::string(ZTDatumGetSettings().fieldOrder) == "MDY";
            // With the order MDY "03/04/2021" is read as 4 March, otherwise as 3 April by the next
            // step.
            if (monthFirst && SetDate(out, n2, n0, n1, h, m, s))
                return 0;
            if (SetDate(out, n2, n1, n0, h, m, s))
                return 0;
            // Reached when day first gave no date, as "03/25/2021" would need a month 25; the
            // first number is then tried as the month.
            if (a == "/" && !monthFirst && SetDate(out, n2, n0, n1, h, m, s))
                return 0;
        }
        // Year first with slashes, such as "2021/03/04".
        if (a == "/" && b == "/" && p.widths[0] == 4 && SetDate(out, n0, n1, n2, h, m, s))
            return 0;
    }
    // Whatever else the locale's free form reads; its code when it reads nothing.
    return out.SetText(text.c_str());
}

// Fills one template from its text. A text with a foreign id returns 0 and leaves the row and keys
// as they were, while an empty text passes the check and clears them. A failing date or key list
// ends the parse with its code and the template partly filled; RestoreCriteria then applies an
// empty text over it.
int32_t ZentPictTemplates::ParseCriteria(const ZTWString &textIn, int32_t mode) {
    if (mode != 0 && mode != 1)
        return 0;
    if (mode == 0 && !m_searchRow) {
        m_searchRow = new bldData;
        if (!m_searchRow)
            return ZTErr::ALLOCERR;
        bldData &r = *m_searchRow;
        // Set at creation, so that a first text refused by the id check still leaves a row whose
        // flags ask for anything.
        r.bldflas = r.bldtmps = r.bldcors = r.bldspes = r.bldhids = r.bldbwfs = kAny;
        r.blddels = 0;
    }
    bldData *row = mode == 0 ? m_searchRow : m_importRow;
    // Before the configuration made the import row there is nothing to fill.
    if (!row)
        return 0;
    ZTKeyArr &keys = mode == 0 ? m_searchKeys : m_importKeys;

    // A copy, since each field taken is cut off the text.
    ZTWString text(textIn);
    if (!text.IsEmpty() && TakeCriteriaField(text, "ID:") != Wide(kConnectorId))
        return 0;

    // Has to come before the fields are read: a field left out of the text leaves its column
    // untouched, and old values would otherwise survive.
    row->Clear();
    EmptyKeys(keys);

    auto takeText = [&text](const char *label, ZTWString &column) {
        const ZTWString v = TakeCriteriaField(text, label);
        if (!v.IsEmpty())
            column = v;
    };
    // The column changes only when the date could be read; the code goes back to the caller, which
    // stops there.
    auto takeDate = [&text](const char *label, ZTDatum &column) -> int32_t {
        const ZTWString v = TakeCriteriaField(text, label);
        if (v.IsEmpty())
            return 0;
        ZTDatum d;
        const int32_t rc = ReadCriteriaDate(v, d);
        if (rc == 0)
            column = d;
        return rc;
    };
    auto takeLong = [&text](const char *label, int32_t &column) {
        const ZTWString v = TakeCriteriaField(text, label);
        if (!v.IsEmpty())
            column = ToLong(v);
    };
    auto takeShort = [&text](const char *label, int16_t &column) {
        const ZTWString v = TakeCriteriaField(text, label);
        if (!v.IsEmpty())
            column = static_cast<int16_t>(ToInt(v));
    };
    auto takeKeys = [&text](const char *label, ZTKeyArr &list) {
        return AddKeyList(TakeCriteriaField(text, label), list);
    };

    takeText("Name:", row->bldbezc);
    takeText("Info:", row->bldinfc);
    takeText("Crea:", row->blderbc);
    takeText("Chg:", row->bldnlbc);
    int32_t rc = 0;
    if ((rc = takeDate("Dat:", row->blderfd)) != 0 || (rc = takeDate("ChgDat:", row->blddlad)) != 0 ||
        (rc = takeDate("StartDat:", row->bldvfrd)) != 0 || (rc = takeDate("UseDat:", row->bldused)) != 0)
        return rc;
    takeShort("Inval:", row->bldnvls);
    takeText("Lock:", row->bldbenc);
    takeLong("Type:", row->bldbtykeyi);
    takeLong("Hight:", row->bldhoei);
    takeLong("Width:", row->bldbrei);
    takeShort("BpP:", row->blddeps);
    takeLong("Dpi:", row->bldaufi);
    takeText("Form:", row->bldftyc);
    if ((rc = takeKeys("KeyW:", keys)) != 0)
        return rc;
    // FormatCriteria writes the group fields for mode 1 alone, and the condition here has to match
    // it.
    if (mode == 1) {
        if ((rc = takeKeys("WorkGroups:", m_readGroups)) != 0 || (rc = takeKeys("WorkGroupsEdit:", m_editGroups)) != 0)
            return rc;
    }
    takeText("File:", row->bldfnmc);
    ZTWString *freeFields[] = {&row->bldvf1c, &row->bldvf2c, &row->bldvf3c, &row->bldvf4c, &row->bldvf5c,
                               &row->bldvf6c, &row->bldvf7c, &row->bldvf8c, &row->bldvf9c, &row->bldvf10c};
    for (int i = 0; i < 10; ++i) {
        // Gives "VF1:" to "VF10:". The colon belongs to the label, so "VF1:" does not match the
        // start of "VF10:".
        const std::string label = "VF" + std::to_string(i + 1) + ":";
        takeText(label.c_str(), *freeFields[i]);
    }
    // Unlike Used below, a missing field is not skipped here: it sets the flag to 0.
    m_case = ToInt(TakeCriteriaField(text, "Case:"));
    if (mode == 1)
        m_sims = ToInt(TakeCriteriaField(text, "Sims:"));
    takeShort("ImLay:", row->bldflas);
    takeShort("Temp:", row->bldtmps);
    takeShort("ColC:", row->bldcors);
    takeShort("Locked:", row->bldspes);
    // Only a search asks for "any"; a new asset is either hidden or not.
    row->bldhids = TriState(TakeCriteriaField(text, "Hidden:"), mode == 0 ? kAny : 0);
    row->bldbwfs = TriState(TakeCriteriaField(text, "Color:"), mode == 0 ? kAny : 0);
    if (mode == 1) {
        // Runs after all flags are read: a stored "Temp:1:2" arrives as 2 and becomes 0, while 1
        // stays 1.
        row->bldflas = YesNo(row->bldflas);
        row->bldtmps = YesNo(row->bldtmps);
        row->bldcors = YesNo(row->bldcors);
        row->bldspes = YesNo(row->bldspes);
        row->bldhids = YesNo(row->bldhids);
        row->bldbwfs = YesNo(row->bldbwfs);
    }
    // The upper ends of the date ranges: an unreadable one is no range.
    if (ReadCriteriaDate(TakeCriteriaField(text, "DatEnd:"), m_datEnd) != 0)
        m_datEnd.SetNull();
    if (ReadCriteriaDate(TakeCriteriaField(text, "ChgDatEnd:"), m_chgDatEnd) != 0)
        m_chgDatEnd.SetNull();
    {
        // A text without this field keeps the Used value set before.
        const ZTWString used = TakeCriteriaField(text, "Used:");
        if (!used.IsEmpty())
            m_used = ToInt(used);
    }
    row->blddels = static_cast<int16_t>(ToInt(TakeCriteriaField(text, "Deleted:")));

    if (m_workflowRow) {
        wobData &w = *m_workflowRow;
        // A missing field gives key 0, and the other workflow fields are then neither read nor
        // reset. FormatCriteria leaves them out for key 0 too, so their old values do not reach a
        // text.
        w.wobabpkeyi = ToInt(TakeCriteriaField(text, "WfWorkflow:"));
        if (w.wobabpkeyi != 0) {
            w.wobstakeys = static_cast<int16_t>(ToInt(TakeCriteriaField(text, "WfStatus:")));
            w.wobzplkeyi = ToInt(TakeCriteriaField(text, "WfTimePlan:"));
            if (ReadCriteriaDate(TakeCriteriaField(text, "WfStart:"), w.wobdstd) != 0)
                w.wobdstd.SetNull();
            if (ReadCriteriaDate(TakeCriteriaField(text, "WfEnd:"), w.wobdfsd) != 0)
                w.wobdfsd.SetNull();
        }
    }
    return 0;
}

// The counterpart of ParseCriteria: a field added, moved or renamed here needs the same change
// there, at the same place in the order.
ZTWString &ZentPictTemplates::FormatCriteria(ZTWString &out, int32_t mode) const {
    out.Empty();
    const bldData *row = mode == 0 ? m_searchRow : mode == 1 ? m_importRow : nullptr;
    if (!row)
        return out;
    const ZTKeyArr &keys = mode == 0 ? m_searchKeys : m_importKeys;
    // A null date becomes an empty value, which AppendCriteriaField drops.
    auto date = [](const ZTDatum &d) { return d.IsNull() ? ZTWString() : DateTimeText(d); };
    // For these columns 0 means no value, so the field is left out and reads back as 0 from the
    // cleared row.
    auto number = [](int32_t v) { return v == 0 ? ZTWString() : ZTWStringFromLong(v); };

    AppendCriteriaField(out, "ID:", Wide(kConnectorId));
    AppendCriteriaField(out, "Name:", row->bldbezc);
    AppendCriteriaField(out, "Info:", row->bldinfc);
    AppendCriteriaField(out, "Crea:", row->blderbc);
    AppendCriteriaField(out, "Chg:", row->bldnlbc);
    AppendCriteriaField(out, "Dat:", date(row->blderfd));
    AppendCriteriaField(out, "ChgDat:", date(row->blddlad));
    AppendCriteriaField(out, "StartDat:", date(row->bldvfrd));
    AppendCriteriaField(out, "UseDat:", date(row->bldused));
    AppendCriteriaField(out, "Inval:", ZTWStringFromShort(row->bldnvls));
    AppendCriteriaField(out, "Lock:", row->bldbenc);
    AppendCriteriaField(out, "Type:", number(row->bldbtykeyi));
    AppendCriteriaField(out, "Hight:", number(row->bldhoei));
    AppendCriteriaField(out, "Width:", number(row->bldbrei));
    AppendCriteriaField(out, "BpP:", number(row->blddeps));
    AppendCriteriaField(out, "Dpi:", number(row->bldaufi));
    AppendCriteriaField(out, "Form:", row->bldftyc);
    AppendCriteriaField(out, "KeyW:", KeyListText(keys));
    if (mode == 1) {
        AppendCriteriaField(out, "WorkGroups:", KeyListText(m_readGroups));
        AppendCriteriaField(out, "WorkGroupsEdit:", KeyListText(m_editGroups));
    }
    AppendCriteriaField(out, "File:", row->bldfnmc);
    const ZTWString *freeFields[] = {&row->bldvf1c, &row->bldvf2c, &row->bldvf3c, &row->bldvf4c, &row->bldvf5c,
                                     &row->bldvf6c, &row->bldvf7c, &row->bldvf8c, &row->bldvf9c, &row->bldvf10c};
    for (int i = 0; i < 10; ++i) {
        const std::string label = "VF" + std::to_string(i + 1) + ":";
        AppendCriteriaField(out, label.c_str(), *freeFields[i]);
    }
    AppendCriteriaField(out, "Case:", ZTWStringFromInt(m_case));
    if (mode == 1)
        AppendCriteriaField(out, "Sims:", ZTWStringFromInt(m_sims));
    AppendCriteriaField(out, "ImLay:", ZTWStringFromShort(row->bldflas));
    AppendCriteriaField(out, "Temp:", ZTWStringFromShort(row->bldtmps));
    AppendCriteriaField(out, "ColC:", ZTWStringFromShort(row->bldcors));
    AppendCriteriaField(out, "Locked:", ZTWStringFromShort(row->bldspes));
    // Written even when 0, unlike the sizes above: in a search text a missing Hidden or Color
    // field is read as "any", so a "no" has to be stored.
    AppendCriteriaField(out, "Hidden:", ZTWStringFromShort(row->bldhids));
    AppendCriteriaField(out, "Color:", ZTWStringFromShort(row->bldbwfs));
    AppendCriteriaField(out, "DatEnd:", date(m_datEnd));
    AppendCriteriaField(out, "ChgDatEnd:", date(m_chgDatEnd));
    AppendCriteriaField(out, "Used:", ZTWStringFromInt(m_used));
    AppendCriteriaField(out, "Deleted:", ZTWStringFromShort(row->blddels));
    // Kept at the end of the text, because ParseCriteria stops taking fields when the workflow key
    // is 0.
    if (m_workflowRow && m_workflowRow->wobabpkeyi != 0) {
        const wobData &w = *m_workflowRow;
        AppendCriteriaField(out, "WfWorkflow:", ZTWStringFromLong(w.wobabpkeyi));
        AppendCriteriaField(out, "WfStatus:", ZTWStringFromShort(w.wobstakeys));
        AppendCriteriaField(out, "WfTimePlan:", ZTWStringFromLong(w.wobzplkeyi));
        AppendCriteriaField(out, "WfStart:", w.wobdstd.IsNull() ? ZTWString() : DateText(w.wobdstd));
        AppendCriteriaField(out, "WfEnd:", w.wobdfsd.IsNull() ? ZTWString() : DateText(w.wobdfsd));
    }
    return out;
}

int32_t ZentPictTemplates::SetSearchCriteria(const ZTWString &text) {
    const int32_t rc = ParseCriteria(text, 0);
    if (!m_searchRow)
        return rc;
    bldData &r = *m_searchRow;
    // Size and resolution are dropped from a search even when the text contains them or could not
    // be read; depth follows below.
    r.bldbrei = r.bldhoei = r.bldaufi = r.bldfszi = 0;
    r.blddeps = 0;
    // An empty text has just cleared the row, flags included; they are set to "any" so that the
    // empty search restricts nothing by them.
    if (rc == 0 && text.IsEmpty()) {
        r.bldflas = r.bldtmps = r.bldcors = r.bldnvls = r.bldspes = r.bldhids = r.bldbwfs = kAny;
        r.blddels = 0;
    }
    return rc;
}

// Takes over the descriptive values only. Size, resolution, depth, format and file name are
// parsed, which keeps the field order intact, and then emptied, so GetNewPictureData leaves them
// out.
int32_t ZentPictTemplates::SetNewPictureData(const ZTWString &text) {
    const int32_t rc = ParseCriteria(text, 1);
    if (rc != 0 || !m_importRow)
        return rc;
    bldData &r = *m_importRow;
    r.bldbrei = r.bldhoei = r.bldaufi = 0;
    r.blddeps = 0;
    r.bldftyc.Empty();
    r.bldfnmc.Empty();
    return 0;
}

int32_t ZentPictTemplates::RestoreCriteria(const ZTWString &lastSel, const ZTWString &lastImp, SubErrHand *log) {
    // Without a handler the failure passes silently; the fallback to the empty text does not
    // depend on it.
    auto unreadable = [log](const char *key, int32_t code) {
        if (!log)
            return;
        char line[160];
        std::snprintf(line, sizeof line, "ZentPictCon2: the stored \"%s\" could not be read (0x%X) and is left empty",
                      key, static_cast<unsigned>(code));
        log->WriteLogA(ZTString(line));
    };
    int32_t rc = SetSearchCriteria(lastSel);
    if (rc != 0) {
        unreadable("LastSel", rc);
        // Clears what the failed parse had already filled in. If even this fails, the import text
        // is not applied.
        rc = SetSearchCriteria(ZTWString());
        if (rc != 0)
            return rc;
    }
    rc = SetNewPictureData(lastImp);
    if (rc != 0) {
        unreadable("LastImp", rc);
        rc = SetNewPictureData(ZTWString());
    }
    return rc;
}

ZTKeyArr &ZentPictTemplates::GetNewPictureKeywords(ZTKeyArr &out) const {
    out.AssignKeys(m_importKeys);
    return out;
}

ZTKeyArr &ZentPictTemplates::GetNewPictureReadGroups(ZTKeyArr &out) const {
    out.AssignKeys(m_readGroups);
    return out;
}

ZTKeyArr &ZentPictTemplates::GetNewPictureEditGroups(ZTKeyArr &out) const {
    out.AssignKeys(m_editGroups);
    return out;
}

// The clusters have no field in the criteria text: SetNewPictureClusters fills them, Reset empties
// them, and they are not restored at login.
ZTKeyArr &ZentPictTemplates::GetNewPictureClusters(ZTKeyArr &out) const {
    out.AssignKeys(m_clusters);
    return out;
}
