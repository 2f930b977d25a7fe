#include "managers/values/RuleAssignmentSelector.h"

#include "managers/values/ValueSelectors.h"

RuleAssignmentSelector::RuleAssignmentSelector(const ZTDataSet2 &master, int16_t masterType)
    : m_master(FirstKeyValue(master)), m_masterType(masterType) {}

int32_t RuleAssignmentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const rozData *ra = SelectedRowOf<rozData>(a);
    const rozData *rb = SelectedRowOf<rozData>(b);
    if (!ra || !rb)
        return 0;
    if (ra->rozmtys != rb->rozmtys)
        return SignOf(int64_t{ra->rozmtys} - rb->rozmtys);
    if (ra->rozmaskeyi != rb->rozmaskeyi)
        return SignOf(int64_t{ra->rozmaskeyi} - rb->rozmaskeyi);
    return SignOf(int64_t{ra->roznums} - rb->roznums);
}

int32_t RuleAssignmentSelector::Match(const ZTObject *obj) const {
    const rozData *row = SelectedRowOf<rozData>(obj);
    if (!row)
        return 0;
    auto holds = [](int32_t criterion, int32_t value) { return criterion == 0 || criterion == value; };
    return holds(m_master, row->rozmaskeyi) && holds(m_masterType, row->rozmtys) && holds(rule, row->rozprukeyi) &&
           holds(object, row->rozobjkeyi) && holds(variant, row->rozvarkeyi) && IsSelectedLive(obj, includeDeleted);
}
