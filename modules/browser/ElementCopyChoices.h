// What a copy or move of an element into other project variants is to do, as the copy dialog
// collects it: the mode, the destinations, the options and the element fields the copy clears,
// taken from a stored configuration of the dialog where the user chooses one.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>
#include <string>
#include <vector>

class DataModelFactory;
class LBArray2;
class ZTWString;
class katKeyObj;

namespace element_copy_choices {

// The copy modes.
constexpr int32_t kStraight = 1, kDuplicate = 2, kStraightPreferred = 3;
// The stored configurations of the dialog (table xcg).
constexpr const char16_t *kConfigType = u"dialogConfig";
constexpr const char16_t *kConfigObject = u"CopyElementDialog";

// The clearable element fields: the id (the column's position in the element row), the column
// and the caption's text id, in the order the field list shows them.
struct CopyField {
    int32_t id;
    const char *column;
    int32_t caption;
};
extern const CopyField kCopyFields[20];

} // namespace element_copy_choices

struct ElementCopyChoices {
    int32_t move = 0;
    int32_t copyMode = 0;
    int32_t copyComponents = 0;
    int32_t copyArticleAssignments = 0;
    int32_t createMissingArticleVariants = 0;
    int32_t copyPrices = 0;
    int32_t unplaceComponents = 0;
    // Only a configuration sets it; the caller may ignore it.
    int32_t resetWorkingPages = 0;
    // Column positions of the element row's fields, each once.
    ZTKeyArr deleteFields;
    ZTKeyArr destinations;
};

// The properties of a stored configuration's text applied to the choices: the delete fields are
// emptied first; the scan stops at the first property that breaks the form, keeping what it
// applied. Only the exact value "true" turns an option on.
void ApplyPropertyConfig(const std::u16string &text, ElementCopyChoices &choices);
// The configuration's row read and applied; the manager's code (the delete fields are emptied
// also when the row cannot be read).
[[nodiscard]] int32_t ReadCopyConfiguration(DataModelFactory &factory, int32_t key, ElementCopyChoices &choices);
// As read, then the fields the central configuration always clears added behind the others.
void ApplyCopyConfiguration(DataModelFactory &factory, int32_t key, const ZTKeyArr &defaults,
                            ElementCopyChoices &choices);
// The destinations by the copy mode: for Straight the target project's variant of each source
// variant's type (none where it has none), for Duplicate and Straight preferred the front
// document's variants; another mode leaves them. The first failed read keeps the old list.
[[nodiscard]] int32_t ComputeDestinationVariants(DataModelFactory &factory, const katKeyObj &target,
                                                 const ZTKeyArr &sourceVariants, const ZTKeyArr &documentVariants,
                                                 ElementCopyChoices &choices);
// The copy modes offered, in the order Duplicate, Straight preferred, Straight: those the words of
// the central setting name (separated by "|", in any case, blanks around them), all three when it
// names none.
std::vector<int32_t> OfferedCopyModes(const std::u16string &enforced);
// The field id of an element column name (lower case), -1 for a column that cannot be cleared.
[[nodiscard]] int32_t FieldIdFromName(const std::u16string &column);
// The fields the central setting always clears: its column names split at commas, or at
// semicolons when it holds no comma, each once; names that are no clearable column are left out.
void AddDefaultDeleteFields(const std::u16string &columns, ZTKeyArr &fields);

// The dialog's stored configurations the user may choose: his own and those of no user, those
// of others marked " (all users)". A configuration of a user who no longer exists is nobody's
// to choose.
[[nodiscard]] int32_t GetCopyConfigList(DataModelFactory &factory, const ZTWString &user, LBArray2 &configs);
