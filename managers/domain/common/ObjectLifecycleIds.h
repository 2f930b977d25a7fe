// The interface ids of the object-graph loaders, creators and writers. The interfaces are served
// by one implementation per kind of graph, each registered under an id of its own; the proxies
// (LoadObjectMgr, CreateObjectMgr, SaveObjectMgr, UpdateObjectMgr) are built with the id.
#pragma once

#include <cstdint>

namespace objectlifecycle {

// ILoadObjectMgr
constexpr int32_t kLoadCatalog = 4813;
constexpr int32_t kLoadCatalogType = 4814;
constexpr int32_t kLoadChangeInfo = 4815;
constexpr int32_t kLoadDocTemplate = 4816;
constexpr int32_t kLoadJob = 4817;
constexpr int32_t kLoadRasterElement = 4819;
constexpr int32_t kLoadRights = 4821;

// ICreateObjectMgr
constexpr int32_t kCreateChangeInfo = 4783;
constexpr int32_t kCreateCatalog = 4784;
constexpr int32_t kCreateCatalogType = 4785;
constexpr int32_t kCreateDocument = 4786;
constexpr int32_t kCreateDocTemplate = 4787;
constexpr int32_t kCreateRights = 4788;

// ISaveObjectMgr
constexpr int32_t kSaveObjects = 4840;
constexpr int32_t kUpdateObjects = 4841;

} // namespace objectlifecycle
