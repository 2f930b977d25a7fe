#include "host/ui/dialogs/InPopupButtonSubject.h"

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/GetClass.h"

InPopupButtonSubject::~InPopupButtonSubject() = default;

void InPopupButtonSubject::Change(ClassID theChange, PMIID protocol, void *changedBy) {
    InterfacePtr<IWidgetParent> parent(this, IWidgetParent::kDefaultIID);
    InterfacePtr<ISubject> enclosing(parent ? static_cast<ISubject *>(parent->QueryParentFor(ISubject::kDefaultIID))
                                            : nullptr);
    if (!enclosing)
        return;
    if (GetClass(GetBoss()) == hostid::kClass_AD023) {
        InterfacePtr<IPanelControlData> parts(enclosing.get(), IPanelControlData::kDefaultIID);
        IControlView *field = parts ? parts->FindWidget(hostid::kWidget_AD00A, 9999) : nullptr;
        if (field) {
            if (!field->IsEnabled())
                field->Enable(1, 1);
            InterfacePtr<ITextControlData> fieldText(field, ITextControlData::kDefaultIID);
            InterfacePtr<ITextControlData> ownText(this, ITextControlData::kDefaultIID);
            if (fieldText && ownText)
                fieldText->SetString(ownText->GetString(), 1, 0, 1);
        }
    }
    enclosing->Change(theChange, protocol, changedBy);
}
