#include "host/document/documents/common/InDocUtils.h"

#include "host/core/InTextUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

int32_t InDocUtils::ApplyColorAttribute(const IxUIDRef &item, const IxAttribute &color) {
    if (color.GetType() != IxAttributeType::Color)
        return InErr::UNKNOWN_ERROR;
    const auto &value = static_cast<const InAttributeColor &>(color);
    InGraphicAttribute fill;
    const int32_t rc = value.GetColorData().IsEmpty() ? fill.SetFillColor(value.GetName())
                                                      : fill.SetFillColor(value.GetName(), value.GetColorData(),
                                                                          value.GetTint(), value.GetColorReference());
    if (rc != 0)
        return rc;
    return InGraphicAttribute::PutIntoDoc(item, fill, nullptr, nullptr);
}

int32_t InDocUtils::ApplyGradientAttribute(const IxUIDRef &item, const UIDRef &swatch, const IxAttribute &gradient) {
    if (gradient.GetType() != IxAttributeType::Gradient)
        return InErr::UNKNOWN_ERROR;
    const auto &value = static_cast<const InAttributeGradient &>(gradient);
    ZTWString name = value.GetName();
    // A gradient read without a name goes by its swatch's.
    InterfacePtr<ISwatchRoutines> utils(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    if (name.IsEmpty() && utils && swatch.GetDataBase()) {
        PMString hostName;
        utils->GetSwatchName(hostName, swatch.GetDataBase(), swatch.GetUID());
        name = InTextUtils::ToWString(hostName);
    }
    InGraphicAttribute fill;
    if (const int32_t rc = fill.SetFillColor(name, value.GetGradientData()); rc != 0)
        return rc;
    return InGraphicAttribute::PutIntoDoc(item, fill, nullptr, nullptr);
}
