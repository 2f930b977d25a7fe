#include "app/core/ModBoxName.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameUtils.h"

#include <new>

namespace mod_box_name {

// The page-item kinds of the name utility and the words of their default names; there is no
// word for kind 3.
struct TypeWord {
    int32_t kind;
    int32_t textId;
};
constexpr TypeWord kTypeWords[] = {
    {0, 0x60036}, // "Empty"
    {1, 0x60050}, // "Text"
    {2, 0x60053}, // "Asset"
    {4, 0x6005A}, // "Table"
};

} // namespace mod_box_name

ModBoxName::ModBoxName() : ModVeskLayoutBase(kModuleId) {}

ModBoxName::~ModBoxName() = default;

int32_t ModBoxName::Init() {
    for (const mod_box_name::TypeWord &word : mod_box_name::kTypeWords) {
        if (const int32_t rc = m_typeWords.Add(GetTextById(word.textId), word.kind))
            return rc;
    }
    return 0;
}

int32_t ModBoxName::MakeUniqueBoxNames(const IxUIDRefList &items) {
    return IxBoxNameUtils::CheckBoxNames(m_typeWords, items);
}

ModVeskLayoutBase *MakeModBoxName() {
    return new (std::nothrow) ModBoxName;
}
