#include "host/ui/controls/IxStaticTextImpl.h"

#include "ix/window/IxStaticText.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace {

// The host's alignment flags: the default, or the one for both other alignments.
constexpr int16_t kDefaultAlignmentFlags = 5;
constexpr int16_t kOtherAlignmentFlags = 7;

} // namespace

IxControl *IxStaticTextImpl::GetControl() const {
    return m_control;
}

void IxStaticTextImpl::Init() {
    IxControlImpl::Init();
    TextFromId(m_text, m_textSet, true);
    InterfacePtr<IControlView> widget = GetWidget();
    if (InterfacePtr<IStaticTextAttributes> attributes =
            InterfacePtr<IStaticTextAttributes>(widget.get(), IStaticTextAttributes::kDefaultIID))
        attributes->SetAlignment(m_alignment == 1 || m_alignment == 2 ? kOtherAlignmentFlags : kDefaultAlignmentFlags);
    ApplyStyle();
}

void IxStaticTextImpl::SetStyle(int32_t style) {
    m_style = static_cast<int16_t>(style);
    if (IsAttached())
        ApplyStyle();
}

void IxStaticTextImpl::ApplyStyle() {
    InterfacePtr<IControlView> widget = GetWidget();
    if (InterfacePtr<IStaticTextAttributes> attributes =
            InterfacePtr<IStaticTextAttributes>(widget.get(), IStaticTextAttributes::kDefaultIID))
        attributes->SetStyle(m_style);
}

void IxStaticTextImpl::RefreshTexts() {
    TextFromId(m_text, m_textSet, false);
}

void IxStaticTextImpl::SetText(const ZTWString &text) {
    m_text = text;
    m_textSet = 1;
    if (!IsAttached())
        return;
    if (InterfacePtr<IControlView> widget = GetWidget())
        SetWidgetText(widget.get(), m_text, 1, 0, 1);
}
