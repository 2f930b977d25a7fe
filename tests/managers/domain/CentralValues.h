// One key of a named central configuration replaced in a demo session's database, then read
// again by the registry (the store and the catalogue of keys).
#pragma once

#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "tests/support/DemoSession.h"

#include <cstdint>
#include <string>

namespace centralvalues {

inline int32_t Set(const std::string &database, ZTUnknown *factory, const std::string &name, const std::string &group,
                   const std::string &key, const std::string &value) {
    const std::string where = "cnfnamc = '" + name + "' AND cnfsecc = '" + group + "' AND cnftagc = '" + key + "'";
    demosession::RunSql(database, "DELETE FROM cnf WHERE " + where);
    demosession::RunSql(database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('" + name + "', '" +
                                      group + "', '" + key + "', '" + value + "')");
    ClientCentralConfigMgr(factory).Clear();
    return CentralConfig(factory).Load();
}

} // namespace centralvalues
