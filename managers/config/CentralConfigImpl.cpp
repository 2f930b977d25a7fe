#include "managers/config/CentralConfigImpl.h"

#include "base/core/object/ZTSessionSettings.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "platform/sys/Memory.h"

namespace {

int32_t g_jpegOnly = 1;
int32_t g_updateDoneCatalogs = 0;

// The customer whose edition builds on component inheritance.
constexpr int32_t kInheritingCustomer = 4;

} // namespace

void *CentralConfigImpl::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void CentralConfigImpl::operator delete(void *block) noexcept {
    psys::Free(block);
}

int16_t CentralConfigImpl::JpegQuality() {
    return ZTSettings().bitmapMaxQuality;
}

int32_t CentralConfigImpl::JpegOnly() {
    return g_jpegOnly;
}

int32_t CentralConfigImpl::UpdateDoneCatalogs() {
    return g_updateDoneCatalogs;
}

int32_t CentralConfigImpl::TriState(char c) const {
    if (c == '1' || c == 'J' || c == 'Y')
        return 1;
    return c == 'S' ? 2 : 0;
}

int16_t CentralConfigImpl::GetWorkflowFlags() {
    return m_workflowFlags;
}

void CentralConfigImpl::GetConditionalFlashArticleField(ZTWString &field, ZTWString &op, ZTWString &operand) {
    field = ValueOf(Key::FlashField).wide;
    op = ValueOf(Key::FlashOperator).wide;
    operand = ValueOf(Key::FlashOperand).wide;
}

int32_t CentralConfigImpl::Load() {
    ZTUnknown *found = m_factory ? m_factory->QueryInterface(ICentralConfigMgr::kInterfaceId) : nullptr;
    if (!found)
        return 0;
    ZTWConfig *c = nullptr;
    const int32_t rc = static_cast<ICentralConfigMgr *>(found)->GetSection(ZTWString(u"VESK"), c, 0);
    found->Release();
    if (rc != 0 || !c)
        return rc;
    ReadValues(*c);
    Finish();
    return 0;
}

void CentralConfigImpl::Finish() {
    // The workflow keys were read only with the workflow on; what they set in the flags stays.
    if (ValueOf(Key::WorkflowEnabled).number) {
        m_workflowFlags = static_cast<int16_t>(m_workflowFlags | 1);
        if (ValueOf(Key::ResourcePlanningEnabled).number)
            m_workflowFlags = static_cast<int16_t>(m_workflowFlags | 8);
    }
    if (ValueOf(Key::Customer).number == kInheritingCustomer)
        ValueOf(Key::ComponentInheritance).number = 1;
    // The thumbnail settings are the bitmap writer's: its format and the bound of its quality.
    g_jpegOnly = ValueOf(Key::JPEGOnly).number;
    ZTSettings().bitmapJpegOnly = g_jpegOnly;
    // Quality 0 takes the writer's bound; another value becomes it.
    int32_t &quality = ValueOf(Key::ThumbnailQuality).number;
    if (quality != 0)
        ZTSettings().bitmapMaxQuality = static_cast<int16_t>(quality);
    else
        quality = ZTSettings().bitmapMaxQuality;
    g_updateDoneCatalogs = ValueOf(Key::UpdateDoneCatalogs).number;
}
