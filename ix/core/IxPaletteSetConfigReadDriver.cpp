/*
 * Turns a palette set into an ordered series of driver calls. Run brackets Walk with the document
 * calls, and Walk descends from the set to its palettes, views and actions. Each step goes through
 * this class's own operations, which hand it to the target, so the set is only read. One result
 * code runs through all the nested loops, and once it is nonzero the remaining steps are skipped.
 */
#include "ix/core/IxPaletteSetConfigReadDriver.h"

#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxViewConfig.h"

int32_t IxPaletteSetConfigReadDriver::Run(const IxPaletteSetConfig &set, int32_t withFeatures) {
    int32_t rc = BeginDocument();
    if (rc == 0)
        rc = Walk(set, withFeatures);
    const int32_t end = EndDocument();
    return rc != 0 ? rc : end;
}

int32_t IxPaletteSetConfigReadDriver::Walk(const IxPaletteSetConfig &set, int32_t withFeatures) {
    int32_t rc = BeginConfig(set.GetId(), set.GetName());
    const LBArray2 &features = set.GetFeatures();
    for (int32_t i = 0; rc == 0 && withFeatures && i < features.GetCount(); ++i) {
        const ZTWString *name = features.GetTextAt(i);
        rc = Feature(features.GetKeyAt(i), name ? *name : ZTWString());
    }
    if (rc == 0)
        rc = BeginControls();
    const IxPaletteConfigArr &palettes = set.GetPalettes();
    for (int32_t p = 0; rc == 0 && p < palettes.GetCount(); ++p) {
        const IxPaletteConfig *palette = palettes.Get(p);
        // Skipped before BeginView, so the views and controls below it vanish too and no EndView
        // is left unmatched.
        if (!palette->GetAvailable())
            continue;
        // Palettes and list views share BeginView, so only nesting tells them apart: a palette
        // with one view of two actions and one control gives BeginView, BeginView, Action, Action,
        // EndView, Action, EndView.
        rc = BeginView(palette->GetId(), palette->GetName(), palette->GetVisible());
        for (int32_t v = 0; rc == 0 && v < palette->GetViews().GetCount(); ++v) {
            const IxViewConfig *view = palette->GetViews().Get(v);
            rc = BeginView(view->GetId(), view->GetName(), view->GetVisible());
            for (int32_t a = 0; rc == 0 && a < view->GetActions().GetCount(); ++a) {
                const IxControlConfig *action = view->GetActions().Get(a);
                rc = Action(action->GetId(), action->GetName(), action->GetVisible());
            }
            if (rc == 0)
                rc = EndView();
        }
        for (int32_t c = 0; rc == 0 && c < palette->GetControls().GetCount(); ++c) {
            const IxControlConfig *control = palette->GetControls().Get(c);
            rc = Action(control->GetId(), control->GetName(), control->GetVisible());
        }
        if (rc == 0)
            rc = EndView();
    }
    if (rc == 0)
        rc = EndControls();
    if (rc == 0)
        rc = EndConfig();
    return rc;
}
