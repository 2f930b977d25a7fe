/*
 * Keeps the recent-documents list in a section of the INI file and converts its entries to and
 * from text. AddRecentFile reads the list, puts the new entry in front, shortens the list and
 * hands it to WriteRecentFiles, which empties the old keys before it writes. Reading, writing and
 * clearing set the section of the ZTConfig they are given and do not restore it, so a caller that
 * goes on using the object must choose its own section again. ParseRecentFileEntry takes apart
 * what FormatRecentFileEntry builds.
 */
#include "app/core/RecentFiles.h"

#include "app/contracts/DocParam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace recent_files {

// A null part adds nothing: prefix "X" with database "db" gives "RecentFilesXdb", both null give
// "RecentFiles".
std::string SectionName(const char *prefix, const char *database) {
    return std::string("RecentFiles") + (prefix ? prefix : "") + (database ? database : "");
}

// The key names of the current section, trimmed, blanks left out.
std::vector<std::string> KeyNames(ZTConfig &ini) {
    // A null key name asks for the names of the section's keys, which arrive as one text separated
    // by tabs.
    ZTString all;
    ZTDiscard(ini.GetString(nullptr, all, ""), "the length of the key list; an empty section has none");
    std::vector<std::string> names;
    const std::string text(all.GetText(), all.GetLength());
    size_t start = 0;
    // The comparison includes the text's size so that the last name, which has no tab after it, is
    // handled too. For "a", tab, "b" the start runs 0, 2, 4, and 4 ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\t', start);
        if (end == std::string::npos)
            end = text.size();
        std::string name = text.substr(start, end - start);
        const size_t first = name.find_first_not_of(' ');
        if (first != std::string::npos)
            names.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
        start = end + 1;
    }
    return names;
}

// A key: decimal digits only, of any length whose value a key can hold; a larger one would come
// back as another document's key.
bool ReadKey(const std::string &text, int32_t &key) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    int64_t value = 0;
    for (const char digit : text) {
        // The limit is tested after each digit, so the 64-bit value cannot overflow however long
        // the text is. 2147483647 is accepted; 2147483648 is refused and leaves the key as it was.
        value = value * 10 + (digit - '0');
        if (value > std::numeric_limits<int32_t>::max())
            return false;
    }
    key = static_cast<int32_t>(value);
    return true;
}

// The text without line breaks and other control characters: the INI file holds the login
// settings too, and a description is anybody's text.
std::string OneLine(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    // The cast matters where char is signed: without it, bytes from 0x80 on, such as accented
    // letters, would compare as negative and be dropped.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out.push_back(c);
    return out;
}

} // namespace recent_files

int32_t ReadRecentFiles(ZTConfig *ini, const char *prefix, const char *database, std::vector<std::string> &entries) {
    entries.clear();
    if (!ini)
        return ZTErr::ALLOCERR;
    ini->m_section = recent_files::SectionName(prefix, database).c_str();
    std::vector<std::string> names = recent_files::KeyNames(*ini);
    // This is text order, which equals list order for RecentFile0 to RecentFile9. RecentFile10
    // would sort before RecentFile2, so raising the limit in AddRecentFile needs another ordering
    // here.
    std::sort(names.begin(), names.end());
    for (const std::string &name : names) {
        ZTString value;
        ZTDiscard(ini->GetString(name.c_str(), value, ""), "the length; a missing value reads empty");
        entries.emplace_back(value.GetText(), value.GetLength());
    }
    return 0;
}

int32_t WriteRecentFiles(ZTConfig *ini, const char *prefix, const char *database,
                         const std::vector<std::string> &entries) {
    if (!ini)
        return ZTErr::ALLOCERR;
    ini->m_section = recent_files::SectionName(prefix, database).c_str();
    // Keys from an earlier, longer list go first, so that the list reads back as written.
    for (const std::string &name : recent_files::KeyNames(*ini))
        ZTDiscard(ini->SetString(name.c_str(), ""), "a key that stays is written over below or read as empty");
    for (size_t i = 0; i < entries.size(); ++i) {
        // The number is the position in the list, also after a skipped entry: "a", "", "c" are
        // written as RecentFile0 and RecentFile2.
        const std::string key = "RecentFile" + std::to_string(i);
        const std::string line = recent_files::OneLine(entries[i]);
        if (!line.empty() && !ini->SetString(key.c_str(), line.c_str()))
            return ZTErr::ERR_SUBSYS;
    }
    return 0;
}

int32_t ClearRecentFiles(ZTConfig *ini, const char *prefix, const char *database) {
    if (!ini)
        return ZTErr::ALLOCERR;
    ini->m_section = recent_files::SectionName(prefix, database).c_str();
    // The first key that cannot be emptied ends the loop; the keys before it stay emptied.
    for (const std::string &name : recent_files::KeyNames(*ini))
        if (!ini->SetString(name.c_str(), ""))
            return ZTErr::ERR_SUBSYS;
    return 0;
}

std::string FormatRecentFileEntry(const std::string &name, const DocParam &job) {
    // Keys 12, 3, 4 and 5 with the name "Plan" give "$(12)$(3)$(4)$(5)$(Plan)". The order is the
    // one ParseRecentFileEntry reads.
    return "$(" + std::to_string(job._nDvfKey) + ")$(" + std::to_string(job._nPavKey) + ")$(" +
           std::to_string(job._nContentKavKey) + ")$(" + std::to_string(job._nAquKavKey) + ")$(" +
           recent_files::OneLine(name) + ")";
}

namespace recent_files {

// One "$(digits)" from the cursor on; the cursor moves to its closing parenthesis.
bool ReadNumber(const std::string &entry, size_t &cursor, int32_t &number) {
    const size_t dollar = entry.find('$', cursor);
    if (dollar == std::string::npos)
        return false;
    const size_t open = entry.find('(', dollar);
    if (open == std::string::npos)
        return false;
    const size_t close = entry.find(')', open);
    // ReadKey refuses empty parentheses, signs and blanks. On refusal neither the cursor nor the
    // number changes.
    if (close == std::string::npos || !ReadKey(entry.substr(open + 1, close - open - 1), number))
        return false;
    cursor = close;
    return true;
}

} // namespace recent_files

int32_t ParseRecentFileEntry(const std::string &entry, std::string &name, DocParam &job) {
    // Older entries hold two or three numbers before the name; a number the entry does not hold
    // leaves its field as it was. The field count is that of the entry split at "$".
    name.clear();
    job._nDvfKey = 0;
    // "$(1)$(2)$(Plan)" has three dollars and so counts 4 fields: two numbers and the name. One
    // more number makes 5 and lets the third be read, another makes 6 and lets the fourth be read.
    const size_t fields = static_cast<size_t>(std::count(entry.begin(), entry.end(), '$')) + 1;
    size_t cursor = 0;
    // Numbers read before a failure stay in the job, so its fields are to be used only after a
    // result of 1.
    if (!recent_files::ReadNumber(entry, cursor, job._nDvfKey) ||
        !recent_files::ReadNumber(entry, cursor, job._nPavKey))
        return 0;
    if (fields > 4 && !recent_files::ReadNumber(entry, cursor, job._nContentKavKey))
        return 0;
    if (fields > 5 && !recent_files::ReadNumber(entry, cursor, job._nAquKavKey))
        return 0;
    // The name runs to the entry's last closing parenthesis and may hold parentheses and dollars.
    const size_t dollar = entry.find('$', cursor);
    if (dollar == std::string::npos)
        return 0;
    const size_t open = entry.find('(', dollar);
    if (open == std::string::npos)
        return 0;
    // Searching from the end keeps parentheses inside the name: "$(Plan (b))" yields "Plan (b)".
    const size_t close = entry.rfind(')');
    // Refuses an empty name, and a last closing parenthesis that stands before the opening one.
    if (close == std::string::npos || close <= open + 1)
        return 0;
    name = entry.substr(open + 1, close - open - 1);
    return 1;
}

std::string RecentFilesDatabase(DataModelFactory *factory) {
    if (!factory)
        return std::string();
    ZTWString name;
    DataBaseMgr(factory).GetConfigurationName(name);
    const ZTString text = ZTWideToString(name, ZTCodePageMerged);
    return std::string(text.GetText(), text.GetLength());
}

int32_t AddRecentFile(ZTConfig *ini, DataModelFactory *factory, const char *prefix, const DocParam &job) {
    if (!factory)
        return 0;
    const std::string database = RecentFilesDatabase(factory);
    std::vector<std::string> entries;
    // A null ini ends here too, because ReadRecentFiles reports it as an error; the result is
    // still 0.
    if (ReadRecentFiles(ini, prefix, database.c_str(), entries) != 0)
        return 0;
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(job._nDvfKey));
    if (!document)
        return 0;
    ZTWString name;
    ZTWString second;
    if (document->GetDisplayTexts(name, second, 0, 255) != 0)
        return 0;
    const ZTString narrow = ZTWideToString(name, ZTCodePageMerged);
    const std::string entry = FormatRecentFileEntry(std::string(narrow.GetText(), narrow.GetLength()), job);
    // The whole text is compared, so the same document with another variant key or a changed name
    // counts as a separate entry.
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    entries.insert(entries.begin(), entry);
    constexpr size_t kKept = 10;
    // New entries come in at the front, so the ones cut off are those added or re-added longest
    // ago.
    if (entries.size() > kKept)
        entries.resize(kKept);
    return WriteRecentFiles(ini, prefix, database.c_str(), entries);
}
