/*
 * Computes enabled states from a State snapshot, without storing anything or touching a window.
 * The rules build on each other: IsControlEnabled applies locks, allowed types and mode to one
 * control, IsTypeButtonEnabled adds the template and frame conditions of a type button, and
 * IsOkEnabled asks the latter about the selected button. IsControlEnabled passes the Ok id on to
 * IsOkEnabled, so that OK can be asked about like the page's controls.
 */
#include "modules/compui/CompGeneralRules.h"

#include <algorithm>

namespace comp_general_rules {

bool Locked(const CompGeneralRules::State &state, int32_t field) {
    return state.locked.count(field) != 0;
}

bool Allowed(const CompGeneralRules::State &state, int32_t type) {
    return state.allowedTypes.count(type) != 0;
}

bool IsCreating(int32_t mode) {
    return mode == CompGeneralRules::ModeCreate || mode == CompGeneralRules::ModeCreateFromAsset;
}

bool SameName(const ZTWString &a, const ZTWString &b) {
    return a.Compare(b) == 0;
}

} // namespace comp_general_rules

using namespace comp_general_rules;

int32_t CompGeneralRules::KindOfButton(int32_t button) {
    // Relies on the six button ids being consecutive from CopyText to Logo; the difference is the
    // kind, so CopyText gives 0 and Logo 5.
    return button >= CopyText && button <= Logo ? button - CopyText : -1;
}

int32_t CompGeneralRules::KindOfRemembered(int32_t value) {
    // The value comes from the user's INI file and chooses one of the six kind settings.
    return value >= 0 && value < kKindCount ? value : kDefaultKind;
}

int32_t CompGeneralRules::CategoryFilter(int32_t category) {
    if (category == -1)
        return 0;
    if (category == 0)
        return -1;
    return category;
}

int32_t CompGeneralRules::IsControlEnabled(const State &state, int32_t widget) {
    const bool typeFree = !Locked(state, LockType);
    switch (widget) {
    case CopyText:
        return !state.elementKindTwo && Allowed(state, 1) && typeFree;
    case TextWithBox:
        return Allowed(state, 1) && typeFree;
    case LayoutObject:
        return Allowed(state, 2) && typeFree;
    case Asset:
        return Allowed(state, 3) && typeFree;
    case CopyTextBox:
        return (state.elementKindTwo || state.copytextBoxesAtEveryElement) && Allowed(state, 4) && typeFree;
    case Logo:
        return Allowed(state, 5) && typeFree;
    case Name:
        return !Locked(state, LockName);
    case Category:
        return !Locked(state, LockCategory);
    case Template:
        if (IsCreating(state.mode))
            return !Locked(state, LockTemplate);
        // In edit mode the lock alone does not decide: the template can be changed only for
        // komtyps 1 to 4 and with one of the two settings on, so a logo (5) keeps its template.
        if (state.mode == ModeEdit)
            return (state.useLimitText || state.allowChangeTemplate) && state.komtyps >= 1 && state.komtyps <= 4 &&
                   !Locked(state, LockTemplate);
        if (state.mode == ModeReadFromDocument && state.komkeyi != 0)
            return 0;
        return !Locked(state, LockTemplate);
    case Channel:
        return !Locked(state, LockChannel);
    case Local:
        return !Locked(state, LockLocal) && (state.mode != ModeReadFromDocument || state.komkeyi == 0);
    case CreateInAllVariants:
        return !Locked(state, LockCreateInAllVariants) && state.localChecked;
    case PlaceInAllVariants: {
        // Copy text is komtyps 1 with komlf1i 0. It has a lock of its own, so locking field 7
        // leaves it free and locking field 8 affects nothing else.
        const bool copyText = state.komtyps == 1 && state.komlf1i == 0;
        const bool free = !Locked(state, copyText ? LockPlaceCopyTextInAllVariants : LockPlaceInAllVariants);
        const bool mode = IsCreating(state.mode) || state.mode == ModeReadFromDocument || state.mode == ModeEdit;
        // Without the general layout right, layoutRightResult counts only while the component is
        // local.
        const bool right = state.mayModifyLayout || (state.layoutRightResult != 0 && state.localChecked);
        return free && mode && right;
    }
    case Assign:
        return state.mode == ModeReadFromDocument && state.assignList.size() > 1;
    case Ok:
        return IsOkEnabled(state);
    default:
        return 0;
    }
}

int32_t CompGeneralRules::IsTypeButtonEnabled(const State &state, int32_t button) {
    const int32_t kind = KindOfButton(button);
    if (kind < 0 || !IsControlEnabled(state, button))
        return 0;
    const auto found = state.templateCounts.find(button);
    const int32_t templates = found == state.templateCounts.end() ? 0 : found->second;
    // useLimitText closes this mode for every type, and copy text also needs a frame with
    // characters.
    if (state.mode == ModeNewFromTemplate)
        return !state.useLimitText && state.kindsWithTemplates.count(kind) != 0 &&
               (button != CopyText || state.frameCharacters > 0);
    switch (button) {
    case TextWithBox:
        return !state.useLimitText || templates > 0;
    case CopyText:
        return templates > 0 && (state.mode != ModeReadFromDocument || state.frameCharacters > 0);
    default:
        return !(state.useLimitText && templates == 0);
    }
}

int32_t CompGeneralRules::IsOkEnabled(const State &state) {
    const int32_t length = state.name.GetLength();
    if (length < 1 || length > kLongestName)
        return 0;
    if (IsCreating(state.mode) || state.mode == ModeNewFromTemplate || state.mode == ModeAssignTemplate) {
        // These modes need a source: a template, komlf1i set on komtyps 3, or komtyps 5, which
        // needs neither.
        const bool source = state.komkypkeyi != 0 || (state.komtyps == 3 && state.komlf1i != 0) || state.komtyps == 5;
        if (!source)
            return 0;
    }
    const bool taken = std::any_of(state.existingNames.begin(), state.existingNames.end(),
                                   [&state](const ZTWString &n) { return SameName(n, state.name); });
    if (taken) {
        if (state.mode == ModeReadFromDocument && state.komkeyi != 0) {
            // Reading from a document may reuse a taken name only when the assign list pairs
            // exactly this komkeyi with it; the same name under another key is refused.
            const bool assigned =
                std::any_of(state.assignList.begin(), state.assignList.end(), [&state](const auto &e) {
                    return e.first == state.komkeyi && SameName(e.second, state.name);
                });
            if (!assigned)
                return 0;
        } else if (state.mode != ModeEdit || !SameName(state.name, state.openedName)) {
            return 0;
        }
    }
    if (state.komrakkeyi == -1)
        return 0;
    // Edit mode skips this test; otherwise a locked type, which disables the type buttons, would
    // disable OK as well.
    if (state.mode != ModeEdit && !IsTypeButtonEnabled(state, state.typeButton))
        return 0;
    return 1;
}
