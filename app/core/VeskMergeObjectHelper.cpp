/*
 * Chooses a question by the class of the user's row, puts the row's name into it and shows it in a
 * modal alert. The button pressed becomes the merge code returned to the caller.
 */
#include "app/core/VeskMergeObjectHelper.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"

namespace vesk_merge_object_helper {

// The alert's question icon.
constexpr int16_t kQuestionIcon = 1;

ZTWString Question(int32_t textId, const ZTWString &name) {
    ZTWString format;
    GetTextById(format, textId);
    ZTWString text;
    text.Format(format.GetText(), name.GetText());
    return text;
}

} // namespace vesk_merge_object_helper

using namespace vesk_merge_object_helper;

int32_t VeskMergeObjectHelper::AskOverwrite(const ZTDataSet2 &mine, const ZTDataSet2 &database) {
    (void)database;
    ZTWString text;
    // Cast and class id must both match. A row of a class derived from komData or proData that
    // reports another id gets the general question, whose format receives an empty name.
    if (const auto *component = dynamic_cast<const komData *>(&mine);
        component && mine.GetClassId() == komData::kClassId)
        text = Question(kTextComponent, component->kombezc);
    else if (const auto *element = dynamic_cast<const proData *>(&mine);
             element && mine.GetClassId() == proData::kClassId)
        text = Question(kTextElement, element->probezc);
    else
        text = Question(kTextObject, ZTWString());
    const int32_t answer = IxModalAlert(text, IxAlertYes | IxAlertNo | IxAlertCancel, kQuestionIcon, IxAlertCancel);
    if (answer == IxAlertYes)
        return kOverwrite;
    if (answer == IxAlertNo)
        return kTakeDatabase;
    return kCancel;
}
