/*
 * Fetches the string interface anew at each request, so a changed text shows in the next tip.
 */
#include "host/ui/dialogs/InImageButtonTip.h"

PMString InImageButtonTip::GetTipText(const PMPoint &) {
    PMString tip;
    if (InterfacePtr<IStringData> text = InterfacePtr<IStringData>(this, IStringData::kDefaultIID))
        tip = text->GetString();
    return tip;
}
