// The Additional tab's rules that need no window: how each of an asset type's ten user fields
// is shown, the entries of a list field's popup with its "<empty>" and its custom or multiple
// entry, the value a field stores on OK (a value failing its type check refuses OK with the
// field's error instead of keeping the old value unseen), the multiple choice, and the clusters
// a user must keep.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class UserFld2;

namespace vesk::modPict {

// The flags of a user-field definition.
constexpr int32_t kUserFieldEditable = 0x4;
constexpr int32_t kUserFieldMultipleValues = 0x200;
constexpr int32_t kUserFieldCustomValue = 0x400;

// One entry of a selection list: its key, the text the popup shows, the text a field stores.
struct UserFieldEntry {
    int32_t key = 0;
    ZTWString display;
    ZTWString value;
};

// The placeholder texts of the popups ("<empty>", "<Custom value>...", "<Multiple values>...").
struct UserFieldTexts {
    ZTWString empty, custom, multiple;
};

// Which of a field's four controls show and take input in a mode. Unused fields show nothing.
struct UserFieldLook {
    bool label = false;
    bool popup = false, popupEnabled = false;
    bool edit = false, editEnabled = false, editEditable = false;
    bool button = false;
    int32_t maxLength = 0; // the edit's limit; 0 for none
    bool narrowed = false; // popup and edit share the popup's place (custom or multiple value)
    bool operator==(const UserFieldLook &) const = default;
};
UserFieldLook LookOfUserField(const UserFld2 &definition, int32_t mode);

// The popup's place split for a narrowed field: the popup keeps its left edge at half its width
// (rounded toward zero) less 10, the edit gets that width with its right edge where it was.
struct UserFieldSpan {
    int32_t left = 0, width = 0;
    bool operator==(const UserFieldSpan &) const = default;
};
void NarrowUserField(UserFieldSpan &popup, UserFieldSpan &edit);

// A list field's popup: "<empty>" (key -1) first, the list's entries by key, and in edit mode for
// a field taking a custom or multiple value one entry more, keyed one above the largest key (1
// when none is above 0). The selected entry is the one whose value text equals the field's
// value, else the special entry; for an empty value the list's default (defaultKey, -1 for
// none), else "<empty>".
struct UserFieldPopup {
    std::vector<UserFieldEntry> entries;
    int32_t special = -1; // index of the custom or multiple entry, -1 without one
    int32_t selected = 0;
};
UserFieldPopup MakeUserFieldPopup(std::vector<UserFieldEntry> list, int32_t defaultKey, const UserFld2 &definition,
                                  int32_t mode, const ZTWString &value, const UserFieldTexts &texts);

// The value a field stores on OK: empty for an unused field; for a list field the selected
// entry's value text, or the edit's text when the special entry is selected; for a free field
// the edit's text checked and normalised for its type. 0, or the error of a refused text
// (DAT_INVAL for a date, NUM_TYPMIS for a number) with value left as it was.
[[nodiscard]] int32_t StoreUserFieldValue(const UserFld2 &definition, const UserFieldPopup *popup,
                                          const ZTWString &editText, ZTWString &value);

// The multiple choice: the entries whose value texts are among the stored value's parts (split at
// commas, leading blanks dropped), as indexes into the list; and the chosen entries' value texts
// joined with ", ".
std::vector<int32_t> PreselectMultipleValues(const std::vector<UserFieldEntry> &list, const ZTWString &stored);
ZTWString JoinChosenValues(const std::vector<UserFieldEntry> &list, const std::vector<int32_t> &chosen);

// Clusters. A user without clusters, or with as many as there are, counts as having them all.
bool UserHasAllClusters(const std::vector<int32_t> &userClusters, int32_t clusterCount);
// A new asset's clusters: the defaults, with the user's one cluster or, for a user who does not
// have all clusters, every cluster of the user's list added once.
std::vector<int32_t> NewAssetClusters(std::vector<int32_t> defaults, const std::vector<int32_t> &userClusters,
                                      int32_t clusterCount);
// The clusters chosen in the selection dialog: a user who does not have all clusters keeps the
// first of the own ones when choosing none.
std::vector<int32_t> ChosenClusters(std::vector<int32_t> chosen, const std::vector<int32_t> &userClusters,
                                    int32_t clusterCount);
// Whether the clusters button is offered: with clusters on, in the writing modes 0 to 3, for a
// new asset, a user without exactly one cluster, or an image administrator.
bool ClustersButtonOffered(int32_t clustersOn, int32_t mode, const std::vector<int32_t> &userClusters,
                           int32_t mayAdminImages);
// Whether an edited set differs from the one read (order ignored), so that only changed
// assignments are written.
bool AssignmentChanged(const std::vector<int32_t> &loaded, const std::vector<int32_t> &now);

} // namespace vesk::modPict
