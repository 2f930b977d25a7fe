// The component commands the components module builds and runs: the commands' library fills the
// makers at start-up. Each maker answers a new command with the fields set, or null when memory is
// short; the module hands it to IxCmdUtils::ProcessCommand, which owns it from then on. While a
// maker is empty the module answers 0x70019, as for a command that cannot be made.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/komData.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ConfigW;
class Document;
class proKeyObj;
class rafKeyObj;
class IxCommand;
class IxLayObj;
class IxUIDRefList;
class IModuleApp;
class ZTBinary;
class ZTBitMapRef;
class ZTNotify;
class ZTObjArr;

// A component placed as page items.
struct PutCompFields {
    Document *document = nullptr;
    komKeyObj component;
    // The layout to place; not owned, alive while the command is made and run.
    const IxLayObj *layout = nullptr;
    // The application's INI, for the copy-text choices the command reads itself.
    ConfigW *ini = nullptr;
    // With positionGiven the layout's top-left goes to the position, else to the stored one.
    int32_t positionGiven = 0;
    ZTRealPoint position;
    int32_t updateFields = 1;
    int32_t writeBack = 0;
    int32_t fitToElement = 0;
    int32_t allVariants = 0;
    int32_t tables = 0;
    // Receives the page items the command placed, when given.
    IxUIDRefList *newItems = nullptr;
    // The items the new ones are stacked against, when given; not owned.
    const IxUIDRefList *behind = nullptr;
};

// A component placed into a story.
struct PutTextCompFields {
    Document *document = nullptr;
    komKeyObj component;
    const IxLayObj *layout = nullptr;
    ConfigW *ini = nullptr;
    // The text frame or story, and the insertion offset in the story.
    IxUIDRef textTarget;
    int32_t textPosition = 0;
    int32_t allVariants = 0;
    int32_t updateFields = 1;
    int32_t lastOfRun = 0;
    int32_t copyTextBoxLocally = 0;
    int32_t copyTextBoxToAllVariants = 0;
    int32_t placeTextBoxInAllVariants = 0;
    int32_t tables = 0;
    int32_t resolveOverflow = 0;
};

// The options of an element's placement.
struct PlaceElemFields {
    int32_t updateTables = 0;
    // 1: only components placed (komplas 1); 0: only those that are not.
    int32_t placedOnly = 0;
    // 1: only components placed before and taken out again (komplas 2).
    int32_t previouslyPlacedOnly = 0;
    int32_t keepInPage = 1;
};

struct CompCommandMakers {
    IxCommand *(*putCompIntoDoc)(IModuleApp *app, const PutCompFields &fields);
    IxCommand *(*putTextCompIntoDoc)(IModuleApp *app, const PutTextCompFields &fields);
    // The placed component laid out again from the layout and thumbnail (a null bitmap: none).
    IxCommand *(*updateComp)(IModuleApp *app, const komKeyObj &component, const IxLayObj &layout,
                             const ZTBitMapRef &thumbnail, const ZTBinary &thumbnailData);
    // Deletes the placed component's page items and records it unplaced.
    IxCommand *(*deleteCompFromDoc)(IModuleApp *app, Document &document, const komKeyObj &component,
                                    const komKeyObj &placed, int32_t valueA, int32_t valueB);
    // Stores the component's page items back as its layout, with all three save options on; a
    // picture component's image slugs read again by the boxes' file names when asked.
    IxCommand *(*saveComp)(IModuleApp *app, const IxUIDRef &document, const komKeyObj &component,
                           const IxUIDRefList &items, int32_t refreshImageSlugs);
    // Updates every placed component of the document, any variant examined when asked.
    IxCommand *(*updateAllComps)(IModuleApp *app, Document &document, int32_t anyVariant);
    // Shows the page items of the kinds given (bits: local components 1, global ones 2, items
    // without a component 4) and hides the others.
    IxCommand *(*showHideCompBoxes)(int32_t shownKinds);
    // Updates the element's components after its layout changed; with a count (not owned, it
    // outlives the run) overflow is resolved and counted into it after the run.
    IxCommand *(*updateElemComps)(IModuleApp *app, Document &document, const proKeyObj &element, int32_t assetFilter,
                                  int32_t noOrderCheck, int32_t *count);
    // The server's page layout of the document's variant applied, then its components and fields
    // brought up to date, under the progress given (not owned).
    IxCommand *(*applyPageLayout)(IModuleApp *app, Document &document, int32_t applyGlobal, int32_t forceElementLayouts,
                                  ZTNotify *progress);
    // Updates the given components (komKeyObj) of the document under the application's progress.
    IxCommand *(*updateComps)(IModuleApp *app, Document &document, const ZTObjArr &components);
    // Places the element's placeable components and records the element placed.
    IxCommand *(*placeElem)(IModuleApp *app, Document &document, const proKeyObj &element,
                            const PlaceElemFields &fields);
    // Takes the element's components out of the document and records the element unplaced.
    IxCommand *(*unplaceElem)(IModuleApp *app, Document &document, const proKeyObj &element);
    // The element laid out by the element layout, then its components laid out again; with a
    // position (not owned) the element moves there first. Under the progress given (not owned).
    IxCommand *(*applyElementLayout)(IModuleApp *app, Document &document, const proKeyObj &element,
                                     const rafKeyObj &layout, int32_t applyGlobal, const ZTRealPoint *position,
                                     ZTNotify *progress);
    // Records as not placed the document's components whose stored layout lies on the correction
    // layer but which the document does not show.
    IxCommand *(*updateCorrectionLayerComps)(IModuleApp *app, Document &document);
    // Stores the text component marked in the story's range (the frame holds its start).
    IxCommand *(*saveTextComp)(IModuleApp *app, Document &document, const komKeyObj &component, const IxUIDRef &frame,
                               const IxUIDRef &story, int32_t start, int32_t length);
    // Records the components (komKeyObj) placed or not placed in the document's variant; undone
    // by running it again.
    IxCommand *(*placeComp)(Document &document, const ZTObjArr &components, int32_t placed, int32_t keepGlobalRows,
                            int32_t keepAssignments);
};

extern ZTHookSlot<CompCommandMakers> CompCommandMakersSlot;
