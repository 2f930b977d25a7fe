/*
 * Loads and saves a set of five creation defaults in a shared configuration, one set for each pair
 * of project type and component kind. Both directions build their keys with MakeKey inside a
 * ZTConfigSection scope, so the names they use have to stay identical. Load is all or nothing: it
 * reads into locals and touches the record only once the five values are known to be there.
 */
#include "modules/compcmds/ComponentDefaults.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTConfigSection.h"
#include "modules/compcmds/ComponentKinds.h"

#include <cstdio>

namespace component_defaults {

constexpr const char *kDefaultSection = "CmpDefaults";

// "<project type>_<kind>_<name>"
void MakeKey(char *out, std::size_t size, int32_t projectType, int32_t kind, const char *name) {
    // Project type 12, kind 3 and "Print" give "12_3_Print". The casts match %ld whatever the
    // width of long. Two numbers of at most 11 characters, two underscores and an 8-letter name
    // need 33 bytes with the terminator, well inside the 96 the callers provide.
    std::snprintf(out, size, "%ld_%ld_%s", static_cast<long>(projectType), static_cast<long>(kind), name);
}

// The section is set for the whole series and put back afterwards: the configuration is shared.
} // namespace component_defaults

ComponentDefaults::ComponentDefaults(const ktyKeyObj &type, int32_t componentKind)
    : projectType(type), kind(componentKind), global(componentKind == CompKind::Asset ? 1 : 0) {}

int32_t ComponentDefaults::Load(ZTConfig &config, const char *section) {
    using component_defaults::MakeKey;
    ZTConfigSection scope(config, section ? section : component_defaults::kDefaultSection);
    char key[96];
    // These locals keep an incomplete set away from the members; reading straight into the members
    // would mix stored values with the constructor's.
    int32_t readCategory = -1, readTemplate = -1, readPrint = 1, readInternet = 0, readGlobal = 0;
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Category");
    const bool hasCategory = config.GetLong(key, readCategory, -1) != 0 && readCategory != -1;
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Template");
    const bool hasTemplate = config.GetLong(key, readTemplate, -1) != 0 && readTemplate != -1;
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Print");
    const bool hasPrint = config.GetBool(key, readPrint, 1) != 0;
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Internet");
    const bool hasInternet = config.GetBool(key, readInternet, 0) != 0;
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Global");
    const bool hasGlobal = config.GetBool(key, readGlobal, 0) != 0;
    // Four keys out of five still count as nothing stored, and the record keeps its present
    // values.
    if (!(hasCategory && hasTemplate && hasPrint && hasInternet && hasGlobal))
        return 0;
    category = readCategory;
    docTemplate = readTemplate;
    print = readPrint;
    internet = readInternet;
    global = readGlobal;
    return 1;
}

int32_t ComponentDefaults::Save(ZTConfig &config, const char *section) const {
    using component_defaults::MakeKey;
    ZTConfigSection scope(config, section ? section : component_defaults::kDefaultSection);
    char key[96];
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Category");
    // A category or template of -1 is written like any other value, but a later Load takes it as
    // missing and then rejects the whole set.
    config.SetLong(key, category);
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Template");
    config.SetLong(key, docTemplate);
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Print");
    config.SetBool(key, print);
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Internet");
    config.SetBool(key, internet);
    MakeKey(key, sizeof key, projectType.ktykeyi, kind, "Global");
    config.SetBool(key, global);
    return 1;
}
