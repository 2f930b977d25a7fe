// Whether duplicating components from the element list asks the variant scope, and whether the
// duplication then runs and in all project variants. Global keys are duplicated as they are; a
// local component with one copy is duplicated without asking when the user may create components;
// a local component with several copies asks, and the all-variants choice is offered only when
// the user may create global components.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>
#include <functional>

class CompDuplicationScope {
public:
    // The copies of a local component (komkeyi) in every project variant; 0 or the error.
    using VariantLister = std::function<int32_t(int32_t komkeyi, ZTObjArr &copies)>;
    // 1 when the user may create (local) components; globalAllowed receives the global right.
    using CreateRight = std::function<int32_t(int32_t &globalAllowed)>;

    // 0 or the first error of listing the copies.
    [[nodiscard]] int32_t Build(const ZTObjArr &given, const VariantLister &copiesOf, const CreateRight &mayCreate);

    bool NeedsDialog() const { return m_needsDialog; }
    // The scope dialog's input: the all-variants choice when the global right holds, the title
    // "Duplicate component", the current-variant choice.
    int32_t DialogFlags() const;
    // After the dialog (confirmed with its choice, or not), or without one: whether the command
    // runs and with the all-variants flag.
    void Decide(bool confirmed, int32_t choice, bool &run, int32_t &allVariants) const;

private:
    bool m_hasGlobal = false;
    bool m_needsDialog = false;
    bool m_globalAllowed = false;
    bool m_localWithoutDialog = false;
};
