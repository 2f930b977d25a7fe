// A demo login whose registered element manager is at hand as its implementation.
#pragma once

#include "datamodel/etyData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/ElementTypeScope.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/objects/CatalogTypesSupport.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

namespace elementmgrsession {

class ElementMgrSession : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ZTUnknown *registered = factory->GetManager(IElementMgr::kInterfaceId);
        ASSERT_NE(registered, nullptr);
        registered->Release();
        impl = dynamic_cast<ElementMgrImpl *>(registered);
        ASSERT_NE(impl, nullptr);
    }

    // An element type in its store, as the catalogue-type manager loads it with its catalogue
    // type; null when the store refuses it. The store owns it.
    ElementType *CacheElementType(int32_t key) {
        etyData row;
        row.etykeyi = key;
        auto *type = new ElementType(ObjectModel(), row);
        if (ObjectMgr(ObjectModel(), ElementTypeScope::kElementTypeStore).Add(etyKeyObj(key), type) != 0) {
            delete type;
            return nullptr;
        }
        return type;
    }

    // The catalogue-type manager (types, a stand-in taking it over) and a catalogue manager that
    // find what the demo rows hold.
    void UseCatalogueStandIns(catalogtypes::CatalogTypeMgr *types) {
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogMgr::kInterfaceId,
                                                new catalogtypes::CatalogMgr(ObjectModel())),
                  0);
    }

    ElementMgrImpl *impl = nullptr;
};

} // namespace elementmgrsession
