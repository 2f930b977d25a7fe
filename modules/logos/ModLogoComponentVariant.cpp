// The variant of a logo component placed or dropped before one was chosen for it: the user picks
// it among the logo's variants of the document's variant type.
#include "app/ui/DlgSelectImageList.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "modules/logos/LogoImageListData.h"
#include "modules/logos/ModLogo.h"

namespace mod_logo_component_variant {

// "Select logo variant"; "No logo variant has been assigned to the logo component "<COMPNAME>"
// yet. Please select it now!"
constexpr int32_t kTitleText = 0x606CC;
constexpr int32_t kMessageText = 0x606CD;

void Empty(int32_t &variant, IxLayObj &layout) {
    variant = 0;
    ZTDiscard(layout.Clear(), "an emptied layout object has nothing left to fail on");
}

} // namespace mod_logo_component_variant

int32_t ModLogo::RunSelectDialog(DlgSelectImageList &dialog) {
    if (const int32_t rc = dialog.DoModal())
        return -rc;
    return dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
}

int32_t ModLogo::SelectVariantForComponent(int32_t logo, int32_t variantType, const ZTWString &componentName,
                                           int32_t &variant, IxLayObj &layout) {
    using namespace mod_logo_component_variant;
    if (logo == 0)
        return 0;
    Empty(variant, layout);
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    LogoImageListData variants(GetApp());
    variants.SetThumbSize(m_thumbSize);
    int32_t rc = variants.Load(kvtKeyObj(variantType), lgoKeyObj(logo), 1);
    if (rc == 0) {
        ZTWString message = GetTextById(kMessageText);
        message.Replace(u"<COMPNAME>", componentName.GetText(), 1);
        DlgSelectImageList dialog(kTitleText);
        dialog.Setup(&variants, 0, message);
        const int32_t ok = RunSelectDialog(dialog);
        ZTKeyArr chosen;
        if (ok < 0)
            rc = -ok;
        else if (ok == 1 && (rc = dialog.GetSelectedKeys(chosen)) == 0 && chosen.GetCount() == 1) {
            // The list's keys are the indexes of its variants.
            const int32_t index = chosen.GetAt(0);
            const auto *key = index >= 0 && index < variants.GetVariants().GetCount()
                                  ? static_cast<const lvaKeyObj *>(variants.GetVariants().GetAt(index))
                                  : nullptr;
            if (LLogoVariant *found = key ? ClientLogoMgr(factory).GetLogoVariant(*key) : nullptr) {
                ZTStruct *data = layout.GetData();
                rc = data ? found->ReadBlobObject(*data) : ZTErr::ALLOCERR;
                if (rc == 0)
                    variant = key->lvakeyi;
            }
        }
    }
    if (rc != 0)
        Empty(variant, layout);
    return rc;
}
