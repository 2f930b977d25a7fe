// The host's selection extension over a suite: each call goes to the suite (0xAD009) on the
// extension's own boss, the host-object call to the suite of that object; without a suite a call
// does nothing.
#pragma once

#include <memory>

#include "host/core/IInSelectionSuite.h"
#include "host/core/InSelectionSuite.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/SelectionBroadcast.h"

template <class Suite> class SelectionExt : public CPMUnknown<ISelectionExtension> {
public:
    explicit SelectionExt(IPMUnknown *boss) : CPMUnknown<ISelectionExtension>(boss) {}
    virtual ~SelectionExt() = default;

    void SelectionChanged(SelectionBroadcast *data, PMIID protocol, int32_t arg) override {
        if (Suite *suite = SuiteOf(GetBoss()))
            suite->ExtSelectionChanged(data, protocol, arg);
    }
    void SelectionAttributeChanged(SelectionBroadcast *data, PMIID protocol, int32_t arg) override {
        if (Suite *suite = SuiteOf(GetBoss()))
            suite->ExtSelectionAttributeChanged(data, protocol, arg);
    }
    void ExtensionCall(int32_t a, int32_t b, int32_t c, int32_t d, IPMUnknown *object) override {
        if (Suite *suite = SuiteOf(object))
            suite->ExtCall(a, b, c, d, object);
    }
    std::unique_ptr<SelectionBroadcast> CreateBroadcast() override {
        Suite *suite = SuiteOf(GetBoss());
        return suite ? suite->ExtCreateBroadcast() : nullptr;
    }
    void Startup() override {
        if (Suite *suite = SuiteOf(GetBoss()))
            suite->ExtStartup();
    }
    void Shutdown() override {
        if (Suite *suite = SuiteOf(GetBoss()))
            suite->ExtShutdown();
    }

private:
    // The suite of an object, without keeping a reference: the object holds its suite.
    static Suite *SuiteOf(const IPMUnknown *object) {
        if (!object)
            return nullptr;
        InterfacePtr<IInSelectionSuite> suite(object, IInSelectionSuite::kDefaultIID);
        return dynamic_cast<Suite *>(suite.get());
    }
};
