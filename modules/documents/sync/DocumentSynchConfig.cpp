/*
 * Keeps the named synchronisation settings of the current user: an in-memory table of
 * configurations over database rows whose blob holds the settings as XML. Load fetches names and
 * keys, and GetConfiguration reads a row's content on first use and caches it. Save and Delete
 * change the database first and the table after it. A second, shorter text form, written by
 * OptionsToText and read by SetOptionsFromText, serves the user-defined setting. Both forms
 * address the options by column index, so the order of the columns in synchronizeData is part of
 * the stored format.
 */
#include "modules/documents/sync/DocumentSynchConfig.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/agrData.h"
#include "datamodel/bnuData.h"
#include "datamodel/xcgData.h"
#include "managers/proxies/ClientXcgMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace document_synch_config {

// Valid indexes run from 0 to 28. Changing the order would make texts already stored fill the
// wrong columns.
constexpr int32_t kColumns = 29;
// These columns need their own treatment; the remaining ones are 16-bit switches. Plan and time
// plan are 32-bit keys, the status is a 16-bit number and the last two are dates.
constexpr int32_t kWorkPlan = 19, kTimePlan = 20, kStatus = 21, kStartDate = 22, kEndDate = 23;
constexpr const char16_t *kType = u"dialogConfig";
constexpr const char16_t *kObject = u"SynchronizeSettingsDialog";
constexpr const char16_t *kAssignments = u"OBJ_USER_ASSIGNMENTS";

int16_t &SwitchAt(synchronizeData &row, int32_t i) {
    // The column address is untyped, so the caller must pick the accessor that fits the column.
    // Reading a key or date column through this one would take part of its bytes as a switch.
    return *static_cast<int16_t *>(row.ColumnAddress(i));
}
int16_t SwitchAt(const synchronizeData &row, int32_t i) {
    return *static_cast<const int16_t *>(row.ColumnAddress(i));
}
int32_t &KeyAt(synchronizeData &row, int32_t i) {
    return *static_cast<int32_t *>(row.ColumnAddress(i));
}
int32_t KeyAt(const synchronizeData &row, int32_t i) {
    return *static_cast<const int32_t *>(row.ColumnAddress(i));
}
ZTDatum &DateAt(synchronizeData &row, int32_t i) {
    return *static_cast<ZTDatum *>(row.ColumnAddress(i));
}
const ZTDatum &DateAt(const synchronizeData &row, int32_t i) {
    return *static_cast<const ZTDatum *>(row.ColumnAddress(i));
}
bool IsKey(int32_t i) {
    // The status is left out on purpose of the types: it is stored in 16 bits and goes through
    // SwitchAt.
    return i == kWorkPlan || i == kTimePlan;
}
bool IsDate(int32_t i) {
    return i == kStartDate || i == kEndDate;
}

std::u16string Ascii(const std::string &text) {
    // Each byte becomes one unit, which is right for ASCII only. It is used here for numbers,
    // formatted dates and column names.
    return std::u16string(text.begin(), text.end());
}
std::u16string Of(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}
ZTWString To(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}
std::string Narrow(const std::u16string &text) {
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

std::u16string FormatDate(const ZTDatum &date) {
    // A null date becomes empty text, which both readers turn back into a null date. Otherwise 5
    // March 2024 gives "05.03.2024".
    if (date.IsNull())
        return std::u16string();
    ZTString out;
    ZTDiscard(date.Format(out, "%d.%m.%Y"), "formatting always succeeds");
    return Ascii(out.GetText());
}

// Decimal digits only, at least one.
bool AllDigits(const std::u16string &text) {
    return !text.empty() && ZTWString(text.data(), static_cast<int32_t>(text.size())).IsDigits() != 0;
}

// A leading decimal number as strtol reads it; 0 when there is none.
long ReadNumber(const std::u16string &text) {
    return std::strtol(Narrow(text).c_str(), nullptr, 10);
}

std::u16string Trimmed(const std::u16string &text) {
    const size_t first = text.find_first_not_of(u" \t");
    // Text of nothing but blanks and tabs must leave here, because substr throws when it starts at
    // npos.
    if (first == std::u16string::npos)
        return std::u16string();
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

std::vector<std::u16string> Split(const std::u16string &text, char16_t at) {
    std::vector<std::u16string> parts;
    size_t from = 0;
    while (true) {
        const size_t next = text.find(at, from);
        // Empty parts are kept: "a;;b" gives "a", "" and "b", and empty text gives one empty part.
        // Callers have to skip them.
        parts.push_back(text.substr(from, next == std::u16string::npos ? std::u16string::npos : next - from));
        if (next == std::u16string::npos)
            return parts;
        from = next + 1;
    }
}

void ClearArrays(ZTObjArr &users, ZTObjArr &groups) {
    users.Reset(0);
    groups.Reset(0);
}

int32_t CopyArray(const ZTObjArr &from, ZTObjArr &to) {
    // The target is emptied before the source is read, so the two must not be the same array.
    to.Reset(0);
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (const int32_t rc = to.Add(*from.GetAt(i)))
            return rc;
    return 0;
}

void AppendProperty(std::u16string &out, const std::u16string &name, const std::u16string &value) {
    // CDATA lets names and values hold characters such as < and & without escaping.
    out += u"<property><name><![CDATA[" + name + u"]]></name>";
    if (value.empty())
        out += u"<value/>";
    else
        out += u"<value><![CDATA[" + value + u"]]></value>";
    out += u"</property>";
}

// The blob's text: its bytes up to the first zero byte, each decoded.
ZTWString BlobText(const ZTBinary &blob) {
    std::u16string text;
    const uint8_t *bytes = blob.GetData();
    // The size limits the loop too, so a blob without a zero byte is still read within its bounds.
    // The bytes 41 42 00 43 give "AB".
    for (uint32_t i = 0; bytes && i < blob.GetSize() && bytes[i] != 0; ++i)
        text.push_back(ZTCodePageToUnit(bytes[i], ZTCodePageWestern));
    return To(text);
}

// The text as stored: each unit encoded (a question mark where the code page has no byte),
// then one zero byte.
int32_t SetBlobText(ZTBinary &blob, const ZTWString &text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(text.GetLength()) + 1);
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetText()[i];
        const uint8_t byte = unit < 128 ? static_cast<uint8_t>(unit) : ZTUnitToCodePage(unit, ZTCodePageMerged);
        // A zero unit also becomes a question mark, so the stored text has no zero byte before its
        // end and BlobText doesn't stop early.
        bytes.push_back(byte ? byte : static_cast<uint8_t>('?'));
    }
    bytes.push_back(0);
    return blob.SetData(bytes.data(), static_cast<uint32_t>(bytes.size())) == 0 ? 0 : ZTErr::ALLOCERR;
}

} // namespace document_synch_config

using namespace document_synch_config;

DocumentSynchConfig::DocumentSynchConfig(int32_t key, const ZTWString &name) : m_key(key), m_name(name) {}

DocumentSynchConfig::DocumentSynchConfig(const DocumentSynchConfig &other)
    : ZTObject(other), m_key(other.m_key), m_name(other.m_name), m_loaded(other.m_loaded),
      m_options(other.m_options) {
    // The entries are copied one by one, so the copy has arrays of its own to change.
    ZTDiscard(CopyArray(other.m_users, m_users), "only a failed allocation leaves an entry out");
    ZTDiscard(CopyArray(other.m_groups, m_groups), "only a failed allocation leaves an entry out");
}

ZTObject *DocumentSynchConfig::Clone() const {
    // Gives null when the allocation fails.
    return new (std::nothrow) DocumentSynchConfig(*this);
}

void DocumentSynchConfig::GetOptions(synchronizeData &out) const {
    out = m_options;
}

void DocumentSynchConfig::SetOptions(const synchronizeData &options, int32_t clearFirst) {
    if (clearFirst)
        m_options.Clear();
    m_options = options;
    // From here on GetConfiguration serves this object from memory and doesn't read the database
    // row again.
    m_loaded = 1;
}

void DocumentSynchConfig::GetAssignments(ZTObjArr &users, ZTObjArr &groups) const {
    ZTDiscard(CopyArray(m_users, users), "only a failed allocation leaves an entry out");
    ZTDiscard(CopyArray(m_groups, groups), "only a failed allocation leaves an entry out");
}

void DocumentSynchConfig::SetAssignments(const ZTObjArr &users, const ZTObjArr &groups) {
    // This doesn't mark the object as loaded; SetOptions does. A caller filling a list entry has
    // to call both, or the next GetConfiguration replaces the assignments with the stored ones.
    ZTDiscard(CopyArray(users, m_users), "only a failed allocation leaves an entry out");
    ZTDiscard(CopyArray(groups, m_groups), "only a failed allocation leaves an entry out");
}

ZTWString DocumentSynchConfig::OptionsToText() const {
    std::u16string out;
    // The result has all 29 columns, such as "0=1;1=0;" at the start, "19=5" for a plan and "22="
    // for a null start date. Users and groups are not part of it.
    for (int32_t i = 0; i < kColumns; ++i) {
        if (i)
            out += u';';
        out += Ascii(std::to_string(i)) + u'=';
        if (IsKey(i))
            out += Ascii(std::to_string(KeyAt(m_options, i)));
        else if (IsDate(i))
            out += FormatDate(DateAt(m_options, i));
        else
            out += Ascii(std::to_string(SwitchAt(m_options, i)));
    }
    return To(out);
}

void DocumentSynchConfig::SetOptionsFromText(const ZTWString &text, int32_t clearFirst) {
    // Reading starts from a fresh row, so columns the text doesn't mention keep their initial
    // values instead of those of the current options.
    synchronizeData row;
    for (const std::u16string &rawPart : Split(Of(text), u';')) {
        const std::u16string part = Trimmed(rawPart);
        const size_t equals = part.find(u'=');
        // Without an equals sign the whole part is the index and the value is empty, so "7" alone
        // sets switch 7 to 0.
        const std::u16string index = Trimmed(part.substr(0, equals));
        const std::u16string value = equals == std::u16string::npos ? std::u16string() : Trimmed(part.substr(equals + 1));
        if (index.empty())
            continue;
        const long i = ReadNumber(index);
        // Entries with an index outside 0 to 28 are skipped without affecting the others.
        if (i < 0 || i >= kColumns)
            continue;
        const int32_t column = static_cast<int32_t>(i);
        if (IsDate(column)) {
            // "dd.mm.yyyy"; an old entry held only the year's 16 bits, a bare number that is
            // no date: left null.
            ZTDatum date;
            // The date is parsed into a local, so a failed parse leaves the row's date untouched.
            if (value.find(u'.') != std::u16string::npos && date.Parse(ZTString(Narrow(value).c_str()), "DD.MM.YYYY") == 0)
                DateAt(row, column) = date;
        } else if (IsKey(column)) {
            // An old entry of a large key kept its low 16 bits, perhaps negative: no key.
            const long number = ReadNumber(value);
            // "-5" or "0" leaves the key at 0, and "37" is taken as it is.
            if (number > 0 && number <= INT32_MAX)
                KeyAt(row, column) = static_cast<int32_t>(number);
        } else {
            // The status comes through here too, so the number is kept as it stands and not
            // reduced to 0 or 1.
            SwitchAt(row, column) = static_cast<int16_t>(ReadNumber(value));
        }
    }
    SetOptions(row, clearFirst);
}

DocumentSynchConfigList::DocumentSynchConfigList(DataModelFactory *factory) : m_factory(factory) {}

DocumentSynchConfig *DocumentSynchConfigList::Find(int32_t key) const {
    return static_cast<DocumentSynchConfig *>(m_configs.Find(key));
}

int32_t DocumentSynchConfigList::Insert(int32_t key, const ZTWString &name) {
    auto *config = new (std::nothrow) DocumentSynchConfig(key, name);
    if (!config)
        return ZTErr::ALLOCERR;
    // The table takes over the object only if the insertion succeeds; otherwise it has to be
    // deleted here.
    if (const int32_t rc = m_configs.Insert(config)) {
        delete config;
        return rc;
    }
    return 0;
}

int32_t DocumentSynchConfigList::Load() {
    // Without a factory the list stays empty, and that isn't an error.
    if (!m_factory)
        return 0;
    ZTWString user;
    DataBaseMgr(m_factory).GetUserName(user);
    LBArray2 names;
    // The query is limited to this dialog's type and object and to the current user. It brings
    // names and keys; the settings are read later, one row at a time.
    if (const int32_t rc = ClientXcgMgr(m_factory).LoadNames(ZTWString(kType), ZTWString(kObject), user, names))
        return rc;
    ZTDiscard(names.SortByText(1), "an unsorted list still lists every configuration");
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const int32_t rc = Insert(names.GetKeyAt(i), *names.GetTextAt(i)))
            return rc;
    return 0;
}

void DocumentSynchConfigList::FillList(LBArray2 &out) const {
    ZTDiscard(out.Reset(0), "a list that cannot grow stays as far as it got");
    // Walking the table moves its internal cursor, hence the const_cast. Saving and restoring the
    // cursor lets a walk already under way in a caller continue where it was.
    auto &table = const_cast<ZTHashTable &>(m_configs);
    table.SaveCursor();
    for (ZTHashObj *object = table.First(); object; object = table.Next()) {
        const auto *config = static_cast<const DocumentSynchConfig *>(object);
        ZTDiscard(out.Add(config->GetName(), config->GetKey()), "a list that cannot grow stays as far as it got");
    }
    table.RestoreCursor();
    // The walk follows the order of the hash table, so the names are sorted for display
    // afterwards.
    ZTDiscard(out.SortByText(1), "an unsorted list still lists every configuration");
}

void DocumentSynchConfigList::GetConfiguration(int32_t key, synchronizeData &options, ZTObjArr &users,
                                               ZTObjArr &groups) {
    options.Clear();
    DocumentSynchConfig *config = Find(key);
    // For an unknown key the options come back cleared, but users and groups keep what the caller
    // passed in. Callers here pass fresh arrays.
    if (!config)
        return;
    if (!config->IsLoaded()) {
        synchronizeData read;
        ZTObjArr readUsers, readGroups;
        // Only a successful read is cached. After an error the entry stays unloaded, and the next
        // call tries the database again.
        if (LoadData(key, read, readUsers, readGroups) == 0) {
            config->SetOptions(read, 1);
            config->SetAssignments(readUsers, readGroups);
        }
    }
    config->GetOptions(options);
    config->GetAssignments(users, groups);
}

int32_t DocumentSynchConfigList::LoadData(int32_t key, synchronizeData &options, ZTObjArr &users, ZTObjArr &groups) {
    options.Clear();
    if (!m_factory)
        return 0;
    xcgData row;
    if (const int32_t rc = ClientXcgMgr(m_factory).LoadByKey(xcgKeyObj(key), row))
        return rc;
    const ZTWString text = BlobText(row.xcgxmlb);
    // A row without text counts as success with cleared options, so GetConfiguration caches it and
    // doesn't read it again.
    if (text.GetLength() > 0)
        ParseXml(text, options, users, groups);
    return 0;
}

void DocumentSynchConfigList::ParseXml(const ZTWString &xml, synchronizeData &options, ZTObjArr &users,
                                       ZTObjArr &groups) {
    // All outputs are emptied first. If the text breaks off or a property is malformed, parsing
    // ends there and the properties read before it remain.
    options.Clear();
    ClearArrays(users, groups);
    const std::u16string text = Of(xml);
    constexpr size_t npos = std::u16string::npos;
    // The first occurrence of what at or behind from and before end; npos when none.
    auto find = [&text](const std::u16string &what, size_t from, size_t end) {
        const size_t at = text.find(what, from);
        // A match must lie wholly before end. This keeps the search for a tag from running into
        // the next property.
        return at == npos || at + what.size() > end ? npos : at;
    };
    const std::u16string cdata = u"<![CDATA[", cdataEnd = u"]]>";
    const size_t open = find(u"<propertyConfig>", 0, text.size());
    if (open == npos)
        return;
    const size_t end = find(u"</propertyConfig>", open, text.size());
    if (end == npos)
        return;
    size_t at = open;
    while (true) {
        const size_t property = find(u"<property>", at, end);
        if (property == npos)
            return;
        const size_t propertyEnd = find(u"</property>", property, end);
        if (propertyEnd == npos)
            return;
        // Once one search fails, npos is carried through the rest of the chain, so a single check
        // at its end covers all four steps.
        const size_t name = find(u"<name>", property, propertyEnd);
        const size_t nameEnd = name == npos ? npos : find(u"</name>", name, propertyEnd);
        const size_t nameData = nameEnd == npos ? npos : find(cdata, name, nameEnd);
        const size_t nameDataEnd = nameData == npos ? npos : find(cdataEnd, nameData + cdata.size(), nameEnd);
        if (nameDataEnd == npos)
            return;
        // The opening mark is 9 units long: with nameData 100 and nameDataEnd 112 the name starts
        // at 109 and has 3 units.
        const std::u16string key = text.substr(nameData + cdata.size(), nameDataEnd - nameData - cdata.size());
        std::u16string value;
        const size_t behindName = nameDataEnd + cdataEnd.size();
        // The value is searched for behind the name's data, so a tag-like text inside the name
        // isn't taken for it.
        const size_t valueOpen = find(u"<value>", behindName, propertyEnd);
        if (valueOpen != npos) {
            const size_t valueEnd = find(u"</value>", valueOpen, propertyEnd);
            const size_t valueData = valueEnd == npos ? npos : find(cdata, valueOpen, valueEnd);
            const size_t valueDataEnd = valueData == npos ? npos : find(cdataEnd, valueData + cdata.size(), valueEnd);
            // A value element must hold a CDATA section. Plain text between the tags ends the
            // parsing.
            if (valueDataEnd == npos)
                return;
            value = text.substr(valueData + cdata.size(), valueDataEnd - valueData - cdata.size());
        } else if (find(u"<value/>", behindName, propertyEnd) == npos) {
            return;
        }

        // A name looks like "19=" followed by the column's name. Only the index counts, so a
        // stored text still loads after a column is renamed.
        const size_t equals = key.find(u'=');
        if (equals != npos && equals > 0) {
            const std::u16string index = key.substr(0, equals);
            // AllDigits comes first because ReadNumber alone would turn a word into 0 and so hit
            // column 0.
            const long column = AllDigits(index) ? ReadNumber(index) : -1;
            if (column >= 0 && column < kColumns) {
                const int32_t i = static_cast<int32_t>(column);
                if (IsKey(i))
                    KeyAt(options, i) = static_cast<int32_t>(ReadNumber(value));
                else if (i == kStatus)
                    SwitchAt(options, i) = static_cast<int16_t>(ReadNumber(value));
                else if (IsDate(i)) {
                    if (!value.empty())
                        ZTDiscard(DateAt(options, i).SetText(Narrow(value).c_str()), "a value that is no date leaves the date null");
                } else
                    SwitchAt(options, i) = value == u"true" ? 1 : 0;
            }
        } else if (key == kAssignments) {
            for (const std::u16string &part : Split(value, u';')) {
                // A leading 0 marks a user: "0user1;12" gives the user "user1" and the group 12.
                // This test must come before the digit test, since "0123" is the user "123" and
                // not a group.
                if (!part.empty() && part[0] == u'0')
                    ZTDiscard(users.Add(bnuKeyObj(To(part.substr(1)))), "only a failed allocation leaves an entry out");
                else if (AllDigits(part))
                    ZTDiscard(groups.Add(agrKeyObj(static_cast<int32_t>(ReadNumber(part)))), "only a failed allocation leaves an entry out");
            }
        }
        // The next search starts at this property's closing tag, which can't match the opening
        // tag, so the loop moves on by one property each time.
        at = propertyEnd;
    }
}

int32_t DocumentSynchConfigList::WriteXml(const synchronizeData &options, const ZTObjArr &users,
                                          const ZTObjArr &groups, ZTWString &text) {
    std::u16string out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>";
    // Each column gets a property, those that are off or empty too. The kinds of value must match
    // what ParseXml expects for the same index.
    for (int32_t i = 0; i < options.ColumnCount(); ++i) {
        std::u16string value;
        if (IsKey(i))
            value = Ascii(std::to_string(KeyAt(options, i)));
        else if (i == kStatus)
            value = Ascii(std::to_string(SwitchAt(options, i)));
        else if (IsDate(i))
            value = FormatDate(DateAt(options, i));
        else
            value = SwitchAt(options, i) ? u"true" : u"false";
        AppendProperty(out, Ascii(std::to_string(i)) + u'=' + Ascii(options.ColumnName(i).GetText()), value);
    }
    std::u16string assignments;
    for (int32_t i = 0; i < users.GetCount(); ++i) {
        if (!assignments.empty())
            assignments += u';';
        // The 0 in front tells a user name from a group key, even when the name consists of
        // digits.
        assignments += u'0' + Of(static_cast<const bnuKeyObj *>(users.GetAt(i))->bnunamc);
    }
    for (int32_t i = 0; i < groups.GetCount(); ++i) {
        if (!assignments.empty())
            assignments += u';';
        assignments += Ascii(std::to_string(static_cast<const agrKeyObj *>(groups.GetAt(i))->agrkeyi));
    }
    // Without users and groups this writes an empty value, from which ParseXml gets one empty part
    // and adds nothing.
    AppendProperty(out, kAssignments, assignments);
    out += u"</propertyConfig>";
    text = To(out);
    return 0;
}

int32_t DocumentSynchConfigList::Save(int32_t &key, const ZTWString &name, const synchronizeData &options,
                                      const ZTObjArr &users, const ZTObjArr &groups) {
    if (!m_factory)
        return 0;
    ZTWString text;
    ZTDiscard(WriteXml(options, users, groups, text), "writing the text always succeeds");
    ClientXcgMgr configs(m_factory);
    // Key 0 asks for a new row. With another key the existing row is overwritten and name is not
    // used.
    if (key == 0) {
        // Row and table entry get the same shortened name, so the list shows the same text now and
        // after the next Load.
        const ZTWString cut = name.GetLength() > kMaxNameLength ? name.Mid(0, kMaxNameLength) : name;
        xcgData row;
        row.xcgtypc = ZTWString(kType);
        row.xcgbezc = cut;
        DataBaseMgr(m_factory).GetUserName(row.xcgusrc);
        row.xcgobjc = ZTWString(kObject);
        if (const int32_t rc = SetBlobText(row.xcgxmlb, text))
            return rc;
        xcgKeyObj made;
        if (const int32_t rc = configs.Insert(row, made))
            return rc;
        // The key is handed out before the table entry is made, so the caller knows the stored row
        // even if that last step fails.
        key = made.xcgkeyi;
        // The new entry has just key and name; its settings are read back from the database when
        // GetConfiguration first needs them.
        return Insert(key, cut);
    }
    xcgData row;
    // The row is read first so that its other columns go back unchanged and only the blob is
    // replaced.
    if (const int32_t rc = configs.LoadByKey(xcgKeyObj(key), row))
        return rc;
    if (const int32_t rc = SetBlobText(row.xcgxmlb, text))
        return rc;
    if (const int32_t rc = configs.Update(0, row))
        return rc;
    // The cached copy follows once the database has accepted the change. Without this
    // GetConfiguration would go on returning the old settings of a loaded entry.
    if (DocumentSynchConfig *config = Find(key)) {
        config->SetOptions(options, 1);
        config->SetAssignments(users, groups);
    }
    return 0;
}

int32_t DocumentSynchConfigList::Delete(int32_t key) {
    // Key 0 is the user-defined setting, which has no row to delete.
    if (key == 0 || !m_factory)
        return 0;
    const int32_t rc = ClientXcgMgr(m_factory).Delete(xcgKeyObj(key));
    // The entry leaves the table only after the row is gone, so a failed deletion keeps the
    // configuration listed.
    if (rc == 0)
        m_configs.Remove(key);
    return rc;
}
