// A demo login whose registered element manager is at hand as its implementation.
#pragma once

#include "managers/domain/elements/ElementMgrImpl.h"
#include "tests/managers/objects/DemoSession.h"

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

    ElementMgrImpl *impl = nullptr;
};

} // namespace elementmgrsession
