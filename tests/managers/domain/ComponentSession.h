// The component and element managers of the login on the demo database, with helpers that put
// stored elements and components into their caches as opening their documents does: a component
// row with its image uses and article assignments, and the group assignments it contains.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace componentsession {

using RowKeys = std::vector<std::pair<int32_t, int32_t>>;

// Two key columns of every entry of a list of key objects of one class, in list order; an entry
// of another class is reported.
template <class Key> RowKeys PairsOf(const ZTObjArr &keys, int32_t Key::*first, int32_t Key::*second) {
    RowKeys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const Key *>(keys.GetAt(i));
        EXPECT_NE(key, nullptr) << "entry " << i << " is of another class";
        if (key)
            out.emplace_back(key->*first, key->*second);
    }
    return out;
}

// (key, variant) of the component keys of a list, in list order.
inline RowKeys ComponentPairsOf(const ZTObjArr &keys) {
    return PairsOf(keys, &komKeyObj::komkeyi, &komKeyObj::komkavkeyi);
}

class ComponentSession : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(components, nullptr);
    }

    // A stored element row in the element cache.
    void CacheElement(int32_t element, int32_t variant) {
        if (ElementCached(element, variant))
            return;
        proData row;
        ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        ASSERT_EQ(elements->RegisterElement(row), 0);
    }
    // A stored component row with its image uses and article assignments, and the group
    // assignments in which it is the container.
    void CacheComponent(int32_t component, int32_t variant) {
        const komKeyObj key(component, variant);
        ZTObjArr entries, rows;
        ASSERT_EQ(entries.Add(key), 0);
        ASSERT_EQ(ClientBvwMgr(model).LoadByComponent(key, rows), 0) << log.All();
        ASSERT_EQ(entries.AddCopies(rows), 0);
        ASSERT_EQ(ClientKazMgr(model).LoadByKom(key, rows), 0) << log.All();
        ASSERT_EQ(entries.AddCopies(rows), 0);
        ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(entries), 0) << log.All();
        ASSERT_EQ(ClientTczMgr(model).LoadByCob(key, rows), 0) << log.All();
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *assignment = new ComponentAssignment(model, *static_cast<const tczData *>(rows.GetAt(i)), 0);
            if (ObjectMgr(model, 4712).Find(assignment->GetKey()))
                delete assignment;
            else
                ASSERT_EQ(ObjectMgr(model, 4712).Add(assignment->GetKey(), assignment), 0);
        }
    }

    int Count(const std::string &fromWhere) { return std::stoi(Text("SELECT COUNT(*) FROM " + fromWhere)); }

    ComponentMgrImpl *components = nullptr;
};

} // namespace componentsession
