/*
 * Reads and writes the colour of a page item, handling the stroke here and passing any other
 * choice on to the fill functions. Reading asks the host's graphic state, while writing gathers
 * swatch and tint in an attribute value that goes into the document in one call. Callers see the
 * tint as a fraction and the host side as a percentage, so both directions convert by 100.
 */
#include "host/core/InLayObjUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_colors {

constexpr int32_t kStroke = 1;

} // namespace in_lay_obj_utils_colors

int32_t InLayObjUtils::GetColor(const IxUIDRef &item, ZTWString &name, int16_t &none, double &tint, int32_t which) {
    if (which != in_lay_obj_utils_colors::kStroke)
        return GetFillColor(item, name, none, tint, 0);
    // Cleared before the first early return, so old values of the caller never pass for a result.
    name = ZTWString();
    none = 0;
    tint = 0;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IGraphicStyleState> state(InstantiateInterface(ref, IGraphicStyleState::kDefaultIID));
    HostInterfacePtr<IGraphicAttrRoutines> attributes(UtilsBoss::QueryUtils(IGraphicAttrRoutines::kDefaultIID));
    HostInterfacePtr<ISwatchRoutines> swatches(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID));
    if (!state || !attributes || !swatches)
        return 0;
    UID stroke = kInvalidUID;
    // Swatch and tint are read independently: without a valid swatch the name stays empty, yet the
    // tint below can still be filled in.
    if (attributes->GetStrokeSwatch(stroke, state.Get()) == 0 && stroke != kInvalidUID) {
        PMString text;
        swatches->GetSwatchName(text, ref.GetDataBase(), stroke);
        name = InTextUtils::ToWString(text);
        none = stroke == swatches->GetNoneSwatch(ref.GetDataBase()) ? 1 : 0;
    }
    double percent = 0;
    // A percentage of 40 gives 0.4 and 0 stays 0, while a negative one such as -1 gives 1.0.
    if (attributes->GetStrokeTint(percent, state.Get()) == 0)
        tint = percent >= 0 ? percent / 100.0 : 1.0;
    return 0;
}

int32_t InLayObjUtils::SetColor(const IxUIDRef &item, const ZTWString &name, int32_t which, double tint) {
    // The none flag goes in as 0, so the name alone chooses the fill.
    if (which != in_lay_obj_utils_colors::kStroke)
        return SetFillColor(item, name, 0, tint);
    InGraphicAttribute attributes;
    if (const int32_t rc = SetNamedColor(attributes, name, in_lay_obj_utils_colors::kStroke); rc != 0)
        return rc;
    if (const int32_t rc = attributes.SetStrokeTint(tint * 100.0); rc != 0)
        return rc;
    return InGraphicAttribute::PutIntoDoc(item, attributes, nullptr, nullptr);
}
