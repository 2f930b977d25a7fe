/*
 * Works out which attribute classes an object style defines and answers lookups for them. Init
 * collects the style's enabled categories, then runs each of its three attribute lists through a
 * category mapper and keeps the classes whose category is enabled. HasCategory and
 * GetStyleIfDefined search what Init left behind, so before Init they find nothing.
 */
#include "host/document/documents/styles/InObjectStyleAttrFilter.h"

#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_object_style_attr_filter {

// The style's three attribute lists and the keys of their category mappers.
template <class List> const AttributeBossList *ListOf(const InterfacePtr<List> &list) {
    // An absent list becomes null, which the loop in Init skips.
    return list ? &list->GetAttributes() : nullptr;
}

} // namespace in_object_style_attr_filter

int32_t InObjectStyleAttrFilter::Init(IDataBase *db, UID style, IGraphicStyleState *attributes) {
    using namespace in_object_style_attr_filter;
    // The state is reset before the first test, so a second Init, even with an invalid style,
    // leaves no entries of the previous style behind.
    m_db = db;
    m_style = style;
    m_attributes = attributes;
    m_categories.FreeBlock();
    m_classes.FreeBlock();
    m_categories.SetSorted(0);
    m_classes.SetSorted(0);
    if (!db || style == kInvalidUID)
        return 0;
    InterfacePtr<IStyleCategorySet> categories(
        static_cast<IStyleCategorySet *>(db->Instantiate(style, IStyleCategorySet::kDefaultIID)));
    if (!categories)
        return 0;
    for (const ClassID category : categories->GetEnabledCategories())
        if (const int32_t rc = m_categories.Add(static_cast<int32_t>(category)); rc != 0)
            return rc;
    // Comes before the lists are read, since AddDefinedClasses already searches the categories.
    m_categories.SetSorted(1);
    InterfacePtr<IStyleFirstAttrList> first(
        static_cast<IStyleFirstAttrList *>(db->Instantiate(style, IStyleFirstAttrList::kDefaultIID)));
    InterfacePtr<IStyleSecondAttrList> second(
        static_cast<IStyleSecondAttrList *>(db->Instantiate(style, IStyleSecondAttrList::kDefaultIID)));
    InterfacePtr<IStyleThirdAttrList> third(
        static_cast<IStyleThirdAttrList *>(db->Instantiate(style, IStyleThirdAttrList::kDefaultIID)));
    const AttributeBossList *lists[] = {ListOf(first), ListOf(second), ListOf(third)};
    // Key k belongs to list k, so both arrays have to keep the same order.
    constexpr ClassID kMapperKeys[] = {0x1B911, 0x1B91C, 0x1B961};
    InterfacePtr<IStyleSettingsRoutines> utils(
        static_cast<IStyleSettingsRoutines *>(UtilsBoss::QueryUtils(IStyleSettingsRoutines::kDefaultIID)));
    int32_t rc = 0;
    for (int32_t k = 0; k < 3 && rc == 0; ++k) {
        if (!lists[k] || !utils)
            continue;
        InterfacePtr<IStyleCategoryMapper> mapper(utils->QueryCategoryMapper(kMapperKeys[k]));
        rc = AddDefinedClasses(*lists[k], mapper.get());
    }
    m_classes.SetSorted(1);
    return rc;
}

int32_t InObjectStyleAttrFilter::AddDefinedClasses(const AttributeBossList &list, IStyleCategoryMapper *mapper) {
    if (!mapper)
        return 0;
    for (int32_t i = 0; i < list.CountBosses(); ++i) {
        const ClassID cls = list.GetClassN(i);
        const ClassID category = mapper->GetAttributeCategory(cls);
        if (category == kInvalidClass || !HasCategory(category))
            continue;
        // A class named by more than one list is kept once.
        if (const int32_t rc = m_classes.AddUnique(static_cast<int32_t>(cls)); rc != 0)
            return rc;
    }
    return 0;
}

bool InObjectStyleAttrFilter::HasCategory(ClassID category) const {
    return m_categories.Find(static_cast<int32_t>(category)) >= 0;
}

// Null tells the caller that the style does not give this class, so its own value for it matters.
IGraphicStyleState *InObjectStyleAttrFilter::GetStyleIfDefined(ClassID cls) const {
    return m_classes.Find(static_cast<int32_t>(cls)) >= 0 ? m_attributes : nullptr;
}
