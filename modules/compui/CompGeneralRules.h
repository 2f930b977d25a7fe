// The rules of the general page of the edit-component dialog that need no window: which control
// is enabled, whether OK may be pressed, the kind a row or a remembered INI value stands for, and
// the category filter of a template listing.
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/PalEditCompGeneralProp.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CompGeneralRules {
public:
    // The dialog modes: the text ids of the dialog's titles.
    enum : int32_t {
        ModeCreate = 0x601F9,
        ModeReadFromDocument = 0x601FA,
        ModeNewFromTemplate = 0x601FB,
        ModeEdit = 0x601FC,
        ModeAssignTemplate = 0x601FD,
        ModeCreateFromAsset = 0x60788,
        ModeTypeChanged = 0x607B0,
    };
    // The page's controls.
    enum : int32_t {
        CopyText = view_pal_edit_comp_general_prop::kCopyText,
        TextWithBox = view_pal_edit_comp_general_prop::kTextWithBox,
        LayoutObject = view_pal_edit_comp_general_prop::kLayoutObject,
        Asset = view_pal_edit_comp_general_prop::kAsset,
        CopyTextBox = view_pal_edit_comp_general_prop::kCopyTextBox,
        Logo = view_pal_edit_comp_general_prop::kLogo,
        Name = view_pal_edit_comp_general_prop::kNameEdit,
        Category = view_pal_edit_comp_general_prop::kCategoryPopup,
        Template = view_pal_edit_comp_general_prop::kTemplatePopup,
        Channel = view_pal_edit_comp_general_prop::kChannelPopup,
        Local = view_pal_edit_comp_general_prop::kLocalComponent,
        CreateInAllVariants = view_pal_edit_comp_general_prop::kCreateInAllVariants,
        PlaceInAllVariants = view_pal_edit_comp_general_prop::kPlaceInAllVariants,
        Assign = view_pal_edit_comp_general_prop::kAssignPopup,
        // The OK button the dialog asks about.
        Ok = 1,
    };
    // Field numbers the dialog's caller may lock.
    enum : int32_t {
        LockName = 1,
        LockType = 2,
        LockCategory = 3,
        LockTemplate = 4,
        LockLocal = 5,
        LockChannel = 6,
        LockPlaceInAllVariants = 7,
        LockPlaceCopyTextInAllVariants = 8,
        LockCreateInAllVariants = 9,
    };
    static constexpr int32_t kKindCount = 6;
    // The kind a page starts with, and the one a remembered kind out of range falls back to.
    static constexpr int32_t kDefaultKind = 3;
    static constexpr int32_t kLongestName = 80;

    // What the rules look at: the dialog, its row and the page's controls.
    struct State {
        int32_t mode = ModeCreate;
        std::set<int32_t> locked;
        // Component types 1 to 5 the dialog allows.
        std::set<int32_t> allowedTypes = {1, 2, 3, 4, 5};
        int32_t elementKindTwo = 0;
        int32_t copytextBoxesAtEveryElement = 0;
        int32_t useLimitText = 0;
        int32_t allowChangeTemplate = 0;
        int32_t mayModifyLayout = 1;
        int32_t layoutRightResult = 0;
        int32_t localChecked = 0;
        // The row: komkeyi, komtyps, komlf1i, komkypkeyi, komrakkeyi.
        int32_t komkeyi = 0;
        int32_t komtyps = 3;
        int32_t komlf1i = 0;
        int32_t komkypkeyi = 0;
        int32_t komrakkeyi = 0;
        // The name edit's text, the name the component had when the dialog opened, the names of
        // the element's other components, and the assign list (key, name).
        ZTWString name;
        ZTWString openedName;
        std::vector<ZTWString> existingNames;
        std::vector<std::pair<int32_t, ZTWString>> assignList;
        // The selected type button, the templates of each button's type and the characters of
        // the selected frame.
        int32_t typeButton = Asset;
        std::map<int32_t, int32_t> templateCounts;
        int32_t frameCharacters = 0;
        // The kinds that have templates, for a new component from a template.
        std::set<int32_t> kindsWithTemplates;
    };

    [[nodiscard]] static int32_t IsControlEnabled(const State &state, int32_t widget);
    // The type button's own rule: whether the user may choose it.
    [[nodiscard]] static int32_t IsTypeButtonEnabled(const State &state, int32_t button);
    // 1 when OK may be pressed.
    [[nodiscard]] static int32_t IsOkEnabled(const State &state);

    // The kind index of a type button; -1 for another id.
    [[nodiscard]] static int32_t KindOfButton(int32_t button);
    // The kind a remembered "TempKomType" stands for: the default kind when out of 0 to 5.
    [[nodiscard]] static int32_t KindOfRemembered(int32_t value);
    // The category key chosen on the page as a listing's filter: "<all>" (-1) lists any (0),
    // "<none>" (0) only those without one (-1).
    [[nodiscard]] static int32_t CategoryFilter(int32_t category);
};
