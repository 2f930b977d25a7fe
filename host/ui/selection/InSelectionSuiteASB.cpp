#include "host/ui/selection/InSelectionSuiteASB.h"

#include <functional>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_selection_suite_asb {

// Calls the concrete suites of the current selection, last listed first, until one answers
// non-zero; that answer, or 0.
int16_t EachConcrete(const IPMUnknown *boss, const std::function<int16_t(IInSelectionSuite &)> &call) {
    InterfacePtr<IConcreteSuiteSource> selection(boss, IConcreteSuiteSource::kDefaultIID);
    if (!selection)
        return 0;
    std::vector<IPMUnknown *> suites;
    selection->GetConcreteSuites(IInSelectionSuite::kDefaultIID, suites);
    for (auto s = suites.rbegin(); s != suites.rend(); ++s) {
        InterfacePtr<IInSelectionSuite> suite(*s, IInSelectionSuite::kDefaultIID);
        if (!suite)
            continue;
        if (const int16_t answer = call(*suite))
            return answer;
    }
    return 0;
}

void Clear(IxUIDRefList &list) {
    while (list.GetCount() > 0)
        list.RemoveAt(list.GetCount() - 1);
}

} // namespace in_selection_suite_asb

using in_selection_suite_asb::EachConcrete;

InSelectionSuiteASB::~InSelectionSuiteASB() = default;

int16_t InSelectionSuiteASB::HasSelection() {
    return EachConcrete(GetBoss(), [](IInSelectionSuite &s) { return s.HasSelection(); });
}

int16_t InSelectionSuiteASB::IsTextSelection() {
    return EachConcrete(GetBoss(), [](IInSelectionSuite &s) { return s.IsTextSelection(); });
}

int16_t InSelectionSuiteASB::IsTableSelection() {
    return EachConcrete(GetBoss(), [](IInSelectionSuite &s) { return s.IsTableSelection(); });
}

void InSelectionSuiteASB::GetSelectedItems(IxUIDRefList &items) {
    in_selection_suite_asb::Clear(items);
    (void)EachConcrete(GetBoss(), [&](IInSelectionSuite &s) -> int16_t {
        s.GetSelectedItems(items);
        return 0;
    });
}

int16_t InSelectionSuiteASB::GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                              int32_t &length) {
    frame.Clear();
    story.Clear();
    start = end = length = 0;
    return EachConcrete(GetBoss(),
                        [&](IInSelectionSuite &s) { return s.GetTextSelection(frame, story, start, end, length); });
}

void InSelectionSuiteASB::GetSelectedTables(IxUIDRefList &tables) {
    in_selection_suite_asb::Clear(tables);
    (void)EachConcrete(GetBoss(), [&](IInSelectionSuite &s) -> int16_t {
        s.GetSelectedTables(tables);
        return 0;
    });
}

// Every concrete suite writes; the first listed, called last, decides.
void InSelectionSuiteASB::GetTableCellRange(IxUIDRef &table, int32_t &a, int32_t &b, int32_t &c, int32_t &d) {
    (void)EachConcrete(GetBoss(), [&](IInSelectionSuite &s) -> int16_t {
        s.GetTableCellRange(table, a, b, c, d);
        return 0;
    });
}
