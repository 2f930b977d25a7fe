#include "app/ui/SelectionContextRoutines.h"

#include "app/ui/DocDbContext.h"

SelectionContextRoutines CommonUiSelectionRoutines() {
    SelectionContextRoutines routines{};
    routines.getComponentOfItem = &GetComponentOfItem;
    routines.getComponentAtText = &GetComponentOfSelection;
    routines.collectComponentsInText = &CollectComponentsInText;
    routines.getOverlayOfItem = &GetOverlayOfItem;
    return routines;
}
