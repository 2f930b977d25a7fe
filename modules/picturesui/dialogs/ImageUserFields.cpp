#include "modules/picturesui/dialogs/ImageUserFields.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTCheckFieldValue.h"
#include "db/UserFld2.h"
#include "modules/picturesui/dialogs/ImageDataRules.h"

#include <algorithm>

namespace vesk::modPict {

namespace image_user_fields {

bool TakesSpecialValue(const UserFld2 &definition, int32_t mode) {
    return mode == kModeEdit && (definition.flags & (kUserFieldCustomValue | kUserFieldMultipleValues)) != 0;
}

bool Editable(const UserFld2 &definition) {
    return (definition.flags & kUserFieldEditable) != 0;
}

bool SameText(const ZTWString &a, const ZTWString &b) {
    return a.Compare(b) == 0;
}

} // namespace image_user_fields

UserFieldLook LookOfUserField(const UserFld2 &definition, int32_t mode) {
    using namespace image_user_fields;
    UserFieldLook look;
    if (definition.type == 0)
        return look;
    look.label = true;
    const bool editable = Editable(definition);
    if (definition.menuKey != 0) {
        look.popup = true;
        if (TakesSpecialValue(definition, mode)) {
            // The edit only shows the custom or multiple value; the popup chooses it.
            look.narrowed = true;
            look.popupEnabled = editable;
            look.edit = true;
        } else {
            look.popupEnabled = editable && mode != kModeView;
        }
        return look;
    }
    look.edit = look.editEnabled = true;
    look.editEditable = editable && mode != kModeView;
    look.maxLength = definition.length > 0 ? definition.length : 0;
    look.button = look.editEditable && definition.type == 1 && definition.length > 20;
    return look;
}

void NarrowUserField(UserFieldSpan &popup, UserFieldSpan &edit) {
    const int32_t width = popup.width / 2 - 10;
    const int32_t editRight = edit.left + edit.width;
    popup.width = width;
    edit.width = width;
    edit.left = editRight - width;
}

UserFieldPopup MakeUserFieldPopup(std::vector<UserFieldEntry> list, int32_t defaultKey, const UserFld2 &definition,
                                  int32_t mode, const ZTWString &value, const UserFieldTexts &texts) {
    using namespace image_user_fields;
    std::stable_sort(list.begin(), list.end(),
                     [](const UserFieldEntry &a, const UserFieldEntry &b) { return a.key < b.key; });
    UserFieldPopup popup;
    popup.entries.push_back({-1, texts.empty, ZTWString()});
    int32_t largest = 0;
    for (UserFieldEntry &entry : list) {
        largest = std::max(largest, entry.key);
        popup.entries.push_back(std::move(entry));
    }
    if (TakesSpecialValue(definition, mode)) {
        const bool custom = (definition.flags & kUserFieldCustomValue) != 0;
        popup.special = int32_t(popup.entries.size());
        popup.entries.push_back({largest + 1, custom ? texts.custom : texts.multiple, ZTWString()});
    }
    popup.selected = 0;
    const int32_t count = int32_t(popup.entries.size());
    if (value.GetLength() > 0) {
        int32_t found = -1;
        for (int32_t i = 1; i < count && found < 0; ++i)
            if (i != popup.special && SameText(popup.entries[i].value, value))
                found = i;
        if (found < 0)
            found = popup.special;
        if (found >= 0)
            popup.selected = found;
    } else if (defaultKey >= 0) {
        for (int32_t i = 1; i < count; ++i)
            if (i != popup.special && popup.entries[i].key == defaultKey) {
                popup.selected = i;
                break;
            }
    }
    return popup;
}

int32_t StoreUserFieldValue(const UserFld2 &definition, const UserFieldPopup *popup, const ZTWString &editText,
                            ZTWString &value) {
    if (definition.type == 0) {
        value = ZTWString();
        return 0;
    }
    if (definition.menuKey != 0) {
        if (!popup)
            return 0; // the list could not be read: the field keeps its value
        if (popup->selected < 0 || popup->selected >= int32_t(popup->entries.size()))
            value = ZTWString();
        else if (popup->selected == popup->special)
            value = editText;
        else
            value = popup->entries[popup->selected].value;
        return 0;
    }
    if (editText.GetLength() == 0) {
        value = ZTWString();
        return 0;
    }
    ZTWString normalised;
    if (!ZTCheckFieldValue(editText, definition.type, normalised))
        return definition.type == 4 || definition.type == 5 ? ZTErr::DAT_INVAL : ZTErr::NUM_TYPMIS;
    value = normalised;
    return 0;
}

std::vector<int32_t> PreselectMultipleValues(const std::vector<UserFieldEntry> &list, const ZTWString &stored) {
    std::vector<int32_t> chosen;
    const int32_t parts = stored.GetLength() == 0 ? 0 : stored.GetFieldCount(u',');
    for (int32_t p = 0; p < parts; ++p) {
        ZTWString part = stored.GetField(p, u',');
        part.TrimLeft(u' ');
        for (int32_t i = 0; i < int32_t(list.size()); ++i)
            if (image_user_fields::SameText(list[i].value, part)) {
                if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                    chosen.push_back(i);
                break;
            }
    }
    return chosen;
}

ZTWString JoinChosenValues(const std::vector<UserFieldEntry> &list, const std::vector<int32_t> &chosen) {
    ZTWString joined;
    bool first = true;
    for (int32_t index : chosen) {
        if (index < 0 || index >= int32_t(list.size()))
            continue;
        if (!first)
            joined += ZTWString(u", ");
        joined += list[index].value;
        first = false;
    }
    return joined;
}

bool UserHasAllClusters(const std::vector<int32_t> &userClusters, int32_t clusterCount) {
    return userClusters.empty() || int32_t(userClusters.size()) == clusterCount;
}

std::vector<int32_t> NewAssetClusters(std::vector<int32_t> defaults, const std::vector<int32_t> &userClusters,
                                      int32_t clusterCount) {
    auto add = [&defaults](int32_t key) {
        if (std::find(defaults.begin(), defaults.end(), key) == defaults.end())
            defaults.push_back(key);
    };
    if (userClusters.size() == 1)
        add(userClusters.front());
    else if (!UserHasAllClusters(userClusters, clusterCount))
        for (int32_t key : userClusters)
            add(key);
    return defaults;
}

std::vector<int32_t> ChosenClusters(std::vector<int32_t> chosen, const std::vector<int32_t> &userClusters,
                                    int32_t clusterCount) {
    if (chosen.empty() && !UserHasAllClusters(userClusters, clusterCount))
        chosen.push_back(userClusters.front());
    return chosen;
}

bool ClustersButtonOffered(int32_t clustersOn, int32_t mode, const std::vector<int32_t> &userClusters,
                           int32_t mayAdminImages) {
    if (!clustersOn || mode < kModeImport || mode > kModeArchiveCopy)
        return false;
    return mode == kModeImport || userClusters.size() != 1 || mayAdminImages != 0;
}

bool AssignmentChanged(const std::vector<int32_t> &loaded, const std::vector<int32_t> &now) {
    std::vector<int32_t> a = loaded, b = now;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a != b;
}

} // namespace vesk::modPict
