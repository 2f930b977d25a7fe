/*
 * Carries drop suite calls from the selection to its concrete suites. Both methods walk the suites
 * through EachConcrete, whose callback decides by its result whether the walk goes on: CanSetCaret
 * stops at the first yes, SetCaretState reaches them all.
 */
#include "host/ui/dragdrop/InCustomDropSuiteASB.h"

#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_custom_drop_suite_asb {

// The concrete drop suites of the current selection, last first.
template <class Call> bool EachConcrete(const IPMUnknown *boss, Call call) {
    InterfacePtr<IConcreteSuiteSource> selection(boss, IConcreteSuiteSource::kDefaultIID);
    if (!selection)
        return false;
    std::vector<IPMUnknown *> suites;
    selection->GetConcreteSuites(InCustomDropSuite::kDefaultIID, suites);
    // For suites A, B, C the order is C, B, A; a true result ends the walk, and an empty list
    // gives false.
    for (auto s = suites.rbegin(); s != suites.rend(); ++s) {
        InterfacePtr<InCustomDropSuite> suite(*s, InCustomDropSuite::kDefaultIID);
        if (suite && call(suite.get()))
            return true;
    }
    return false;
}

} // namespace in_custom_drop_suite_asb

InCustomDropSuiteASB::~InCustomDropSuiteASB() = default;

bool16 InCustomDropSuiteASB::CanSetCaret() {
    return in_custom_drop_suite_asb::EachConcrete(GetBoss(),
                                                  [](InCustomDropSuite *suite) { return suite->CanSetCaret() != 0; })
               ? 1
               : 0;
}

void InCustomDropSuiteASB::SetCaretState(int32_t state, RangeData *range) {
    (void)in_custom_drop_suite_asb::EachConcrete(GetBoss(), [&](InCustomDropSuite *suite) {
        // The false below keeps the walk going, so the remaining suites get the state too.
        suite->SetCaretState(state, range);
        return false;
    });
}
