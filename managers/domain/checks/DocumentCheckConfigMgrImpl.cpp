/*
 * Keeps the named selections of check entries in memory and stores them in the INI file as pairs
 * of keys such as Config3_Name and Config3_Settings. LoadConfigurations rebuilds the table from
 * the file and resolves the stored entry names against m_entries, which must therefore be filled
 * first. Saving, deleting and reading by name pass the name through MapName and then FindConfig,
 * so callers can use the display texts that GetConfigurationList hands out. m_configs owns the
 * configurations, so a pointer from FindConfig is dead once its configuration is removed or the
 * table is loaded again.
 */
#include "managers/domain/checks/DocumentCheckConfigMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "managers/domain/checks/DocumentCheckText.h"
#include "managers/config/DocumentCheckConfig.h"

#include <string>
#include <vector>

namespace doccheck_config {

using doccheck_text::Split;
using doccheck_text::Trim;

constexpr int32_t kAllocErr = 0x70019;

std::u16string Std(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

ZTWString Wide(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}

// The search resumes behind the inserted text, so a replacement is not replaced again in the same
// pass. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::u16string &text, const std::u16string &from, const std::u16string &to) {
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The service's escapes, in the service's order.
std::u16string Unescape(std::u16string text) {
    static const char16_t *const kPairs[][2] = {{u"\\s", u";"},  {u"\\c", u","}, {u"\\/", u"\\"}, {u"\\h", u"'"},
                                                {u"\\g", u"\""}, {u"\\(", u"<"}, {u"\\)", u">"}};
    // Each pair runs over the whole text before the next one starts, so the row order is part of
    // the result. For example, "a\cb" becomes "a,b".
    for (const auto &pair : kPairs)
        ReplaceAll(text, pair[0], pair[1]);
    return text;
}

std::string Narrow(const ZTString &text) {
    return std::string(text.GetText() ? text.GetText() : "", text.GetLength());
}

// An absent key reads as empty, just like a key set to nothing. With a null key the result is the
// section's key names, which LoadConfigurations splits at tabs.
std::string ReadIni(ZTConfig &ini, const char *key) {
    ZTString value;
    ini.GetString(key, value, "");
    return Narrow(value);
}

std::string KeyOf(int32_t number, const char *suffix) {
    return "Config" + std::to_string(number) + suffix;
}

// Switches the INI to the section for the object's lifetime.
class IniSection {
public:
    IniSection(ZTConfig &ini, const char *section) : m_ini(ini), m_saved(ini.m_section) {
        m_ini.m_section = ZTString(section);
    }
    // Restores the section on every way out of the scope, early returns included. Scopes nest:
    // LoadConfigurations holds one while SaveConfiguration opens another on the same INI.
    ~IniSection() { m_ini.m_section = m_saved; }
    IniSection(const IniSection &) = delete;
    IniSection &operator=(const IniSection &) = delete;

private:
    ZTConfig &m_ini;
    ZTString m_saved;
};

ZTWString CurrentText(int32_t id) {
    return GetTextById(id);
}

} // namespace doccheck_config

using namespace doccheck_config;

// Splitting comes before unescaping, so an escaped comma or semicolon does not cut a text apart.
// In "A,b,c;x;D,e,f" the middle field is skipped and the others are numbered 0 and 2. Results are
// appended, and those added before a failure stay in `entries`.
int32_t DocumentCheckConfigMgrImpl::ParseEntries(const ZTWString &encoded, ZTObjArr &entries) {
    const std::u16string text = Std(encoded);
    if (text.empty())
        return 0;
    const std::vector<std::u16string> fields = Split(text, u';');
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::vector<std::u16string> parts = Split(fields[i], u',');
        if (parts.size() < 3)
            continue;
        const DocumentCheckEntry entry(static_cast<int32_t>(i), Wide(parts[0]), Wide(Unescape(parts[1])),
                                       Wide(Unescape(parts[2])));
        if (entries.Add(entry) != 0)
            return kAllocErr;
    }
    return 0;
}

ZTWString DocumentCheckConfigMgrImpl::MapName(const ZTWString &name) {
    const ZTWString defaultText = CurrentText(kDefaultText);
    const ZTWString openedText = CurrentText(kDocOpenedText);
    // The length test keeps an empty name from matching an empty display text and turning into
    // DEFAULTCONFIG.
    if (defaultText.GetLength() > 0 && Std(name) == Std(defaultText))
        return ZTWString(kDefaultName);
    if (openedText.GetLength() > 0 && Std(name) == Std(openedText))
        return ZTWString(kDocOpenName);
    return name;
}

DocumentCheckConfig *DocumentCheckConfigMgrImpl::FindConfig(const ZTWString &name) const {
    const std::u16string wanted = Std(name);
    for (int32_t i = 0; i < m_configs.GetCount(); ++i) {
        auto *config = static_cast<DocumentCheckConfig *>(m_configs.GetAt(i));
        if (Std(config->GetName()) == wanted)
            return config;
    }
    return nullptr;
}

void DocumentCheckConfigMgrImpl::RemoveConfig(DocumentCheckConfig *config) {
    for (int32_t i = 0; i < m_configs.GetCount(); ++i)
        if (m_configs.GetAt(i) == config) {
            m_configs.DeleteAt(i);
            return;
        }
}

void DocumentCheckConfigMgrImpl::GetAllEntries(ZTObjArr &entries) {
    entries.CopyFrom(m_entries);
}

// The table is emptied first, so a null INI leaves it empty and returns 0. With an INI, a
// successful load leaves both special configurations in the table, without entries if nothing was
// found for them. After an error the table keeps what was read so far.
int32_t DocumentCheckConfigMgrImpl::LoadConfigurations(ZTConfig *ini, ZTTextHandler *texts) {
    m_configs.Reset(0);
    if (!ini)
        return 0;
    // Stays in force to the end of the method, because the cleanup at the bottom writes through
    // `ini` directly.
    IniSection section(*ini, kIniSection);
    int32_t rc = 0;
    for (const std::string &key : Split(ReadIni(*ini, nullptr), '\t')) {
        const size_t name = key.find("_Name");
        // For Config12_Name the suffix is found at 8, and 8 + 5 is the key's length of 13, so
        // nothing follows it; the digits are the two characters from 6 on.
        if (key.rfind("Config", 0) != 0 || name == std::string::npos || name == 0 || name + 5 != key.size() || name < 6)
            continue;
        const std::string digits = key.substr(6, name - 6);
        // Nine digits at most keep stoi within int32_t. Config_Name, without digits, counts as
        // number 0.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        const std::string value = ReadIni(*ini, key.c_str());
        // Deleting blanks the name instead of dropping the key, so an empty name means no
        // configuration.
        if (value.empty())
            continue;
        const int32_t number = digits.empty() ? 0 : std::stoi(digits);
        auto *config = new DocumentCheckConfig(number, ZTStringToWide(value.c_str(), 0));
        if (!config) {
            rc = kAllocErr;
            break;
        }
        int32_t at = -1;
        if ((rc = m_configs.AddOwned(config, &at)) != 0)
            break;
        const std::string settings = ReadIni(*ini, KeyOf(number, "_Settings").c_str());
        if (settings.empty())
            continue;
        ZTObjArr chosen;
        // The selection follows the order of the settings text. Case is ignored, entries sharing a
        // name are all taken, and a name that matches no entry is left out.
        for (const std::string &part : Split(settings, ',')) {
            const ZTWString wanted = Wide(Trim(Std(ZTStringToWide(part.c_str(), 0))));
            for (int32_t i = 0; i < m_entries.GetCount() && rc == 0; ++i) {
                const auto *entry = static_cast<const DocumentCheckEntry *>(m_entries.GetAt(i));
                if (entry->GetName().CompareNoCase(wanted) == 0)
                    rc = chosen.Add(*entry);
            }
        }
        if (rc == 0)
            rc = config->SetEntries(chosen, 1);
        if (rc)
            break;
    }
    if (rc)
        return rc;

    DocumentCheckConfig *dflt = nullptr;
    DocumentCheckConfig *open = nullptr;
    // Pass 1: the stored names; a later match replaces an earlier one.
    for (int32_t i = 0; i < m_configs.GetCount(); ++i) {
        auto *config = static_cast<DocumentCheckConfig *>(m_configs.GetAt(i));
        if (Std(config->GetName()) == kDefaultName)
            dflt = config;
        if (Std(config->GetName()) == kDocOpenName)
            open = config;
    }
    // Table order decides, not the order of `names`. Empty names are passed over, since a text
    // that could not be fetched is empty.
    auto firstNamed = [this](const std::vector<std::u16string> &names) -> DocumentCheckConfig * {
        for (int32_t i = 0; i < m_configs.GetCount(); ++i) {
            auto *config = static_cast<DocumentCheckConfig *>(m_configs.GetAt(i));
            for (const std::u16string &name : names)
                if (!name.empty() && Std(config->GetName()) == name)
                    return config;
        }
        return nullptr;
    };
    // Pass 2: configurations saved under the display texts of the current language.
    if (!dflt)
        dflt = firstNamed({Std(CurrentText(kDefaultText))});
    if (!open)
        open = firstNamed({Std(CurrentText(kDocOpenedText))});
    // Pass 3: the display texts of every language, for files written by older versions.
    std::vector<std::u16string> defaults(3), openeds(3);
    if (texts) {
        // Reading languages 2, 3 and 4 changes the caller's handler, so its language is remembered
        // here and put back after the loop.
        const int32_t language = texts->GetLanguage();
        for (int32_t l = 0; l < 3; ++l) {
            ZTWString text;
            texts->SetLanguage(2 + l);
            if (texts->GetText(kDefaultText, text) == 0)
                defaults[l] = Std(text);
            if (texts->GetText(kDocOpenedText, text) == 0)
                openeds[l] = Std(text);
        }
        texts->SetLanguage(language);
    }
    if (!dflt)
        dflt = firstNamed(defaults);
    if (!open)
        open = firstNamed(openeds);

    const std::u16string specials[2] = {kDefaultName, kDocOpenName};
    DocumentCheckConfig **found[2] = {&dflt, &open};
    for (int32_t s = 0; s < 2; ++s) {
        // A reference to dflt or open, so the assignment at the end of the loop also updates what
        // the cleanup compares against.
        DocumentCheckConfig *&config = *found[s];
        if (config && Std(config->GetName()) == specials[s])
            continue;
        // The entries move to a new configuration under the special name. If "Default" is number 1
        // and number 2 is taken, the new one gets 3; number 1 goes in the cleanup if its name is
        // among the collected display texts.
        ZTObjArr entries;
        if (config && (rc = entries.CopyFrom(config->GetEntries())) != 0)
            return rc;
        if ((rc = SaveConfiguration(Wide(specials[s]), entries, ini)) != 0)
            return rc;
        config = FindConfig(Wide(specials[s]));
    }

    // The carried-over configurations go from table and file.
    for (int32_t s = 0; s < 2; ++s)
        for (const std::u16string &name : s == 0 ? defaults : openeds) {
            if (name.empty())
                continue;
            DocumentCheckConfig *config = FindConfig(Wide(name));
            if (!config || config == *found[s])
                continue;
            // The keys are built from the configuration's number, so they are blanked before
            // RemoveConfig destroys it.
            ini->SetString(KeyOf(config->GetNumber(), "_Name").c_str(), "");
            ini->SetString(KeyOf(config->GetNumber(), "_Settings").c_str(), "");
            RemoveConfig(config);
        }
    return 0;
}

// An existing configuration keeps its number and has its entries replaced. An empty name is
// ignored and returns 0; without an INI just the table changes.
int32_t DocumentCheckConfigMgrImpl::SaveConfiguration(const ZTWString &name, const ZTObjArr &entries, ZTConfig *ini) {
    if (name.GetLength() == 0)
        return 0;
    const ZTWString mapped = MapName(name);
    DocumentCheckConfig *config = FindConfig(mapped);
    if (!config) {
        auto taken = [this](int32_t number) {
            for (int32_t i = 0; i < m_configs.GetCount(); ++i)
                if (static_cast<DocumentCheckConfig *>(m_configs.GetAt(i))->GetNumber() == number)
                    return true;
            return false;
        };
        // Takes the lowest free number: with 1, 2 and 4 in use it is 3. The search covers the
        // table, not the file, so the configurations must be loaded before a new one is written to
        // the INI.
        int32_t number = 1;
        while (taken(number))
            ++number;
        config = new DocumentCheckConfig(number, mapped);
        if (!config)
            return kAllocErr;
        if (const int32_t rc = m_configs.AddOwned(config))
            return rc;
    }
    if (const int32_t rc = config->SetEntries(entries, 1))
        return rc;
    if (ini) {
        IniSection section(*ini, kIniSection);
        // Writes the stored name, DEFAULTCONFIG and not its display text, so the file does not
        // depend on the current language.
        const ZTString nameText = ZTWideToString(config->GetName(), 0);
        const ZTString settings = ZTWideToString(config->GetEntryNames(), 0);
        ini->SetString(KeyOf(config->GetNumber(), "_Name").c_str(), nameText.GetText());
        ini->SetString(KeyOf(config->GetNumber(), "_Settings").c_str(), settings.GetText());
    }
    return 0;
}

// An unknown name returns 0 and changes nothing. A special configuration deleted here is created
// again by the next LoadConfigurations with an INI.
int32_t DocumentCheckConfigMgrImpl::DeleteConfiguration(const ZTWString &name, ZTConfig *ini) {
    DocumentCheckConfig *config = FindConfig(MapName(name));
    if (!config)
        return 0;
    if (ini) {
        IniSection section(*ini, kIniSection);
        const std::string stored = ReadIni(*ini, KeyOf(config->GetNumber(), "_Name").c_str());
        // A key edited by hand to another name is left alone.
        if (!stored.empty() && stored == Narrow(ZTWideToString(config->GetName(), 0))) {
            ini->SetString(KeyOf(config->GetNumber(), "_Name").c_str(), "");
            ini->SetString(KeyOf(config->GetNumber(), "_Settings").c_str(), "");
        }
    }
    RemoveConfig(config);
    return 0;
}

void DocumentCheckConfigMgrImpl::GetConfigurationList(LBArray2 &configurations) {
    configurations.Reset(0);
    for (int32_t i = 0; i < m_configs.GetCount(); ++i) {
        const auto *config = static_cast<const DocumentCheckConfig *>(m_configs.GetAt(i));
        ZTWString shown = config->GetName();
        if (Std(shown) == kDefaultName)
            shown = CurrentText(kDefaultText);
        else if (Std(shown) == kDocOpenName)
            shown = CurrentText(kDocOpenedText);
        // The number goes along with the text, because the sorting below changes the positions.
        configurations.Add(shown, config->GetNumber());
    }
    configurations.SortByText(1);
}

void DocumentCheckConfigMgrImpl::GetConfigurationEntries(const ZTWString &name, ZTObjArr &entries) {
    // Emptied before the lookup, so an unknown name gives no entries instead of the caller's old
    // ones.
    entries.Reset(0);
    if (const DocumentCheckConfig *config = FindConfig(MapName(name)))
        entries.CopyFrom(config->GetEntries());
}

ZTWString DocumentCheckConfigMgrImpl::GetSettingsText(const ZTWString &name) {
    // The text has the form SaveConfiguration writes under _Settings; an unknown name gives an
    // empty one.
    const DocumentCheckConfig *config = FindConfig(MapName(name));
    return config ? config->GetEntryNames() : ZTWString();
}
