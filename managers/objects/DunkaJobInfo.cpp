/*
 * Implements the shared part of the job list entries and the text of a document job. From checks
 * the class id before it casts, and GetDisplayText appends whichever of name, variant and pages
 * are present.
 */
#include "managers/objects/DunkaJobInfo.h"

#include "base/core/misc/ZTTextHandler.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaLvaJobInfo.h"

#include <string>

DunkaJobInfo::~DunkaJobInfo() = default;

const DunkaJobInfo *DunkaJobInfo::From(const ZTObject *object) {
    if (!object)
        return nullptr;
    const int32_t id = object->GetClassId();
    // A new entry class has to be added to this test, or From answers null for it.
    return id == DunkaDocJobInfo::kClassId || id == DunkaLvaJobInfo::kClassId
               ? static_cast<const DunkaJobInfo *>(object)
               : nullptr;
}

DunkaDocJobInfo::~DunkaDocJobInfo() = default;

namespace {

void AppendNumber(ZTWString &text, int32_t value) {
    const std::string digits = std::to_string(value);
    const std::u16string wide(digits.begin(), digits.end());
    text.Append(wide.c_str());
}

} // namespace

ZTWString DunkaDocJobInfo::GetDisplayText() const {
    constexpr int32_t kPageText = 0x5000B;
    ZTWString text;
    // Catalogue "Main", variant "DE" and pages 4 to 9 give "Main  (DE) , ", the page word and " 4
    // - 9"; with both pages 4 the text ends in " 4".
    if (m_details.catalogName.GetLength() > 0) {
        text.Append(m_details.catalogName);
        text.Append(u" ");
    }
    if (m_details.variantName.GetLength() > 0) {
        text.Append(u" (");
        text.Append(m_details.variantName);
        text.Append(u") ");
    }
    if (m_details.firstPage != 0) {
        ZTWString page;
        text.Append(u", ");
        text.Append(GetTextById(page, kPageText));
        text.Append(u" ");
        AppendNumber(text, m_details.firstPage);
        if (m_details.lastPage != m_details.firstPage) {
            text.Append(u" - ");
            AppendNumber(text, m_details.lastPage);
        }
    }
    return text;
}
