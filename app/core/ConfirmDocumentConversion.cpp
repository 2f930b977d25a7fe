#include "app/core/ConfirmDocumentConversion.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxErrors.h"

namespace confirm_document_conversion {

// The framework's conversion questions (block 2) and the refusal of each format: host releases
// 1 to 5 and 7 (the sixth; 6 is never produced), then the XPress-style formats 11 to 15. Later
// host releases have no question of their own, and the host's open decides about them.
struct Conversion {
    int32_t format;
    int32_t question;
    int32_t refusal;
};
constexpr int32_t kQuestionBlock = 2 << 16;
constexpr Conversion kConversions[] = {
    {1, kQuestionBlock | 9, IxErr::CANNOT_OPENINDESIGNFILE1},
    {2, kQuestionBlock | 10, IxErr::CANNOT_OPENINDESIGNFILE2},
    {3, kQuestionBlock | 11, IxErr::CANNOT_OPENINDESIGNFILE3},
    {4, kQuestionBlock | 12, IxErr::CANNOT_OPENINDESIGNFILE4},
    {5, kQuestionBlock | 13, IxErr::CANNOT_OPENINDESIGNFILE5},
    {7, kQuestionBlock | 14, IxErr::CANNOT_OPENINDESIGNFILE6},
    {11, kQuestionBlock | 15, IxErr::CANNOT_OPENXPRESSFILE6},
    {12, kQuestionBlock | 16, IxErr::CANNOT_OPENXPRESSFILE7},
    {13, kQuestionBlock | 17, IxErr::CANNOT_OPENXPRESSFILE8},
    {14, kQuestionBlock | 18, IxErr::CANNOT_OPENXPRESSFILE9},
    {15, kQuestionBlock | 19, IxErr::CANNOT_OPENXPRESSFILE10},
};

} // namespace confirm_document_conversion

int32_t ConfirmDocumentConversion(DataModelFactory *factory, int32_t format, int32_t noQuestion) {
    (void)factory;
    if (noQuestion)
        return 0;
    for (const auto &conversion : confirm_document_conversion::kConversions) {
        if (conversion.format != format)
            continue;
        // A question: Yes and No, No preselected; only Yes goes on.
        const int32_t answer = IxModalAlert(GetTextById(conversion.question), IxAlertYes | IxAlertNo, 1, IxAlertNo);
        return answer == IxAlertYes ? 0 : conversion.refusal;
    }
    return 0;
}
