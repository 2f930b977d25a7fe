/*
 * Works out which check rules apply in a mode and returns them as rule keys. GetRuleIds first
 * looks in the DocumentCheck section for a list of names stored under the mode; if the crc rows of
 * those names lead to rules, these are the whole answer. Otherwise BuildMap sets up how the mode
 * reads switch values, and a SwitchReader walks the switch tables, with rules 207, 211 and 305
 * handled between them. The sequence of these steps fixes the order of the result.
 */
#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/crcData.h"
#include "datamodel/crmData.h"
#include "managers/domain/checks/DocumentCheckConfigMgrImpl.h"
#include "managers/domain/checks/DocumentCheckText.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCrcMgr.h"
#include "managers/proxies/ClientCrmMgr.h"

#include <iterator>
#include <string>

namespace doccheck_rules {

// Numbers for CentralConfig::IsCustomer. When the switches decide, rules 207 and 211 are added for
// these customers alone.
constexpr int16_t kDunkaEditionCustomer = 4;
constexpr int16_t kBrastowCustomer = 5;

// Mapped reads a value through the mode's texts, so one setting can be on in one mode and off in
// another; YesNo ignores the mode. The key Table is read both ways: YesNo for rule 600, Mapped for
// rule 500.
enum class Read { Mapped, YesNo };

struct Switch {
    const char *section;
    const char *key;
    Read read;
    int32_t rule;
};

// The switched rules in the order the modules expect them. Rules 207, 211 and 305 are
// special and are handled where they stand.
constexpr Switch kBefore207[] = {
    {"DocumentCheck", "Corrections", Read::Mapped, 100},
    {"DocumentCheck", "Table", Read::YesNo, 600},
    {"DocumentCheck", "TextOverflow", Read::Mapped, 200},
    {"DocumentCheck", "TextPlaced", Read::Mapped, 202},
    {"DocumentCheck", "ImagePlaced", Read::Mapped, 203},
    {"DocumentCheck", "LayoutObjectPlaced", Read::Mapped, 204},
    {"DocumentCheck", "LogoPlaced", Read::Mapped, 205},
    {"DocumentCheck", "NonComponent", Read::Mapped, 201},
    {"DocumentCheck", "PlacedInProductRange", Read::Mapped, 208},
    {"DocumentCheck", "CopyTextBoxWithNonCompText", Read::Mapped, 209},
    {"DocumentCheck", "WarnPotentialCorruptZOrder", Read::Mapped, 210},
};
constexpr Switch kAfter211[] = {
    {"DocumentCheck", "InconsistentZOrder", Read::Mapped, 212},
    {"Components", "UpdateFromOriginal", Read::YesNo, 206},
    {"DocumentCheck", "ImageTemporary", Read::Mapped, 300},
    {"DocumentCheck", "ImageFromDatabase", Read::Mapped, 301},
    {"DocumentCheck", "ColorCorrected", Read::Mapped, 302},
    {"DocumentCheck", "ImageExpired", Read::Mapped, 303},
    {"DocumentCheck", "ImageComponented", Read::Mapped, 304},
};
constexpr Switch kAfter305[] = {
    {"DocumentCheck", "OrderingNumbersComplete", Read::Mapped, 403},
    {"DocumentCheck", "OrderingNumberContext", Read::Mapped, 402},
    {"DocumentCheck", "PlaceholderEmpty", Read::Mapped, 400},
    {"DocumentCheck", "PriceEmpty", Read::Mapped, 401},
    {"DocumentCheck", "Table", Read::Mapped, 500},
    {"DocumentCheck", "BoxEmpty", Read::Mapped, 800},
};

// How a mode reads a mapped switch: the texts that give `result`, every other value the default.
struct ModeMap {
    LBArray2 table;
    int32_t fallback = 1;
};

bool Equal(const ZTWString &a, const char16_t *b) {
    return a.CompareNoCase(b) == 0;
}

// The value "s" switches a rule on before saving but not after opening, "o" the other way round,
// and "b" in both. On demand, each value except the four negative ones means on.
int32_t BuildMap(const ZTWString &mode, ModeMap &map) {
    struct Text {
        const char16_t *text;
        int32_t result;
    };
    static const Text kOnDemand[] = {{u"0", 0}, {u"n", 0}, {u"no", 0}, {u"nein", 0}};
    static const Text kBeforeSave[] = {{u"s", 1}, {u"b", 1}};
    static const Text kAfterOpen[] = {{u"o", 1}, {u"b", 1}};
    const Text *texts = nullptr;
    int32_t count = 0;
    if (Equal(mode, u"DocumentCheckModeOnDemand")) {
        texts = kOnDemand, count = 4, map.fallback = 1;
    } else if (Equal(mode, u"DocumentCheckModeBeforeSave")) {
        texts = kBeforeSave, count = 2, map.fallback = 0;
    } else if (Equal(mode, u"DocumentCheckModeAfterOpen")) {
        texts = kAfterOpen, count = 2, map.fallback = 0;
    } else {
        // An unknown mode keeps an empty table, so its mapped switches all read as on.
        map.fallback = 1;
    }
    for (int32_t i = 0; i < count; ++i)
        if (const int32_t rc = map.table.Add(ZTWString(texts[i].text), texts[i].result))
            return rc;
    return 0;
}

// Holds references, so the configuration, the map and the rule list must outlive it. Each read
// sets the section anew, because the switches come from several sections and the last one set
// stays in force.
class SwitchReader {
public:
    SwitchReader(ZTWConfig &config, const ModeMap &map, ZTObjArr &rules)
        : m_config(config), m_map(map), m_rules(rules) {}

    int32_t Mapped(const char *section, const char *key) {
        m_config.SetSectionA(section, 0);
        int32_t on = m_map.fallback;
        m_config.GetEnum(ZTWString(Wide(key).c_str()), on, m_map.table, m_map.fallback);
        return on;
    }
    int32_t YesNo(const char *section, const char *key) {
        m_config.SetSectionA(section, 0);
        // Off is the default in every mode, whereas Mapped falls back to the mode's own default.
        int32_t on = 0;
        m_config.GetBool(key, on, 0);
        return on;
    }
    int32_t Number(const char *section, const char *key) {
        m_config.SetSectionA(section, 0);
        int32_t value = 0;
        m_config.GetLong(key, value, 0);
        return value;
    }
    int32_t Add(int32_t rule) { return m_rules.Add(crmKeyObj(rule)); }
    // Stops at the first rule that cannot be added; the rules added before it stay in the list.
    int32_t Apply(const Switch *switches, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const Switch &s = switches[i];
            const int32_t on = s.read == Read::Mapped ? Mapped(s.section, s.key) : YesNo(s.section, s.key);
            if (on)
                if (const int32_t rc = Add(s.rule))
                    return rc;
        }
        return 0;
    }

private:
    static std::u16string Wide(const char *text) {
        return std::u16string(text, text + std::char_traits<char>::length(text));
    }

    ZTWConfig &m_config;
    const ModeMap &m_map;
    ZTObjArr &m_rules;
};

} // namespace doccheck_rules

// Starts from an empty list, so a missing VESK section gives 0 and no rules.
int32_t DocumentCheckConfigMgrImpl::GetRuleIds(const ZTWString &mode, ZTObjArr &rules) {
    using namespace doccheck_rules;
    rules.Reset(0);
    ZTWConfig *config = nullptr;
    ClientCentralConfigMgr(Registry()).GetSection("VESK", config, 0);
    if (!config)
        return 0;

    config->SetSectionA("DocumentCheck", 0);
    ZTWString names;
    // The mode's name is itself the key; its value is a comma-separated list of crc names.
    config->GetString(mode, names, u"");
    if (names.GetLength() > 0) {
        ZTObjArr all;
        int32_t rc = ClientCrcMgr(Registry()).LoadAll(all);
        if (rc)
            return rc;
        // Lets AddMissing recognise a rule that is already in the list, so one reached through two
        // names appears once.
        const ZTDataSetKeyComparator byKey;
        const std::u16string text(names.GetText(), static_cast<size_t>(names.GetLength()));
        for (const std::u16string &part : doccheck_text::Split(text, u',')) {
            const std::u16string name = doccheck_text::Trim(part);
            for (int32_t i = 0; i < all.GetCount(); ++i) {
                const auto *crc = static_cast<const crcData *>(all.GetAt(i));
                const ZTWString &crcName = crc->crcbezc;
                // The listed name is trimmed, then must match exactly, case included. The loop
                // does not stop at a match, so rows sharing a name all contribute; a name without
                // a row is passed over.
                if (std::u16string(crcName.GetText(), static_cast<size_t>(crcName.GetLength())) != name)
                    continue;
                ZTObjArr found;
                if ((rc = ClientCrmMgr(Registry()).LoadByCrc(crcKeyObj(crc->crckeyi), found)) != 0)
                    return rc;
                // The modules look for rule keys, as the switches give them, not for rule rows.
                ZTObjArr keys;
                for (int32_t j = 0; rc == 0 && j < found.GetCount(); ++j)
                    if (const auto *row = dynamic_cast<const crmData *>(found.GetAt(j)))
                        rc = keys.Add(crmKeyObj(row->crmkeyi));
                // A failure while collecting the keys is returned before anything of this row is
                // merged into the result.
                if (rc != 0 || (rc = rules.AddMissing(keys, &byKey)) != 0)
                    return rc;
            }
        }
        // A list that leads to no rules counts as not set, and the switches below decide.
        if (rules.GetCount() > 0)
            return 0;
    }

    ModeMap map;
    int32_t rc = BuildMap(mode, map);
    if (rc)
        return rc;
    SwitchReader reader(*config, map, rules);
    rc = reader.Apply(kBefore207, std::size(kBefore207));
    CentralConfig central(Registry());
    // Rule 207 has no switch of its own: customer and mode decide.
    if (rc == 0 && central.IsCustomer(kDunkaEditionCustomer) && mode.CompareNoCase(u"DocumentCheckModeBeforeSave") == 0)
        rc = reader.Add(207);
    // The customer test comes first, so for other customers the switch is not read at all.
    if (rc == 0 && central.IsCustomer(kBrastowCustomer) &&
        reader.Mapped("DocumentCheck", "BrastowModifiedCompsFromPIMImport"))
        rc = reader.Add(211);
    if (rc == 0)
        rc = reader.Apply(kAfter211, std::size(kAfter211));
    // One of the three is enough: with ScaleEqual off and MinScale at 50, rule 305 is added. A
    // scale limit of 0 counts as not set.
    if (rc == 0 && (reader.Mapped("Images", "ScaleEqual") || reader.Number("Images", "MinScale") != 0 ||
                    reader.Number("Images", "MaxScale") != 0))
        rc = reader.Add(305);
    if (rc == 0)
        rc = reader.Apply(kAfter305, std::size(kAfter305));
    return rc;
}
