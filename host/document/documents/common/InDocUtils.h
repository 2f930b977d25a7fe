// The host's documents as the framework sees them. So far the front document and the recovered
// state, which message delivery asks through the framework's host routines.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPathArr.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/utils/IxDocHostRoutines.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class DoubleArr;
class IDataBase;
class IPMUnknown;
class IAttrCountShortValue;
class IStyleTablesHolder;
class InAttributeColor;
class InAttributeGradient;
class InColorData;
class InGradientData;
class IxAttribute;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxUIDRef;
class IxVorgaben;
class ZTWPath;
// Reading graphic attributes and colour lists.
class IGraphicStyleState;
class IxAttributeStorage;
class LBArray2;
// Footnote options.
class IFootnoteNumberingOptions;
class InFootnoteRuleSettings;
class InFootnoteSettings;
class IxPsExportSettings;
// Text variables.
class ITextVariableItem;
class InTextVariable;
class InTextVariableArr;

class InDocUtils {
public:
    // 1 and the front document's handle (its database and root), or 0 and an empty handle.
    static int32_t GetFrontDocument(IxUIDRef &doc);
    // The document's recovered flag (document interface 0xE02); 0 without document.
    static int32_t IsDocRecovered(const IxUIDRef &doc);
    // 1 when the database is the session's own (session interface 0x7514), else 0.
    static int32_t IsSessionDatabase(const IDataBase *db);

    // A document argument that is null means the front document; without either, the getters
    // answer 0 or empty and the others do nothing.
    // The document's active layer's name; empty without document data or active layer.
    static void GetActiveLayerName(ZTWString &name, const IxUIDRef &doc);
    // Closes the document's layout windows from the last (command 0x16444): the first failing
    // close's code. Without windows the close of utility 0x16309 is scheduled for the idle pump.
    [[nodiscard]] static int32_t CloseDocument(const IxUIDRef &doc);
    // 1 and the spread, or the page, the front layout view shows; 0 and an empty handle without.
    static int32_t GetCurrentSpread(IxUIDRef &spread);
    static int32_t GetCurrentPage(IxUIDRef &page);
    // 1 when the front layout view shows a master spread.
    static int32_t IsMasterPageActive();
    // 1 when the document's front layout window shows one of its master spreads; 0 without a window.
    static int32_t IsOnMasterPage(const IxUIDRef &doc);
    // 1 and the page the document's front layout window shows; 0 and an empty handle without one.
    static int32_t GetDocumentCurrentPage(const IxUIDRef &doc, IxUIDRef &page);
    // Brings the page into the front view (command 0x53A); 1 when the command succeeded, else 0.
    static int32_t ShowPage(const IxUIDRef &page);
    static int32_t IsFrontDocDirty(const IxUIDRef &doc);
    // Marks the document modified (flag non-zero) or clears its modified state, in one undo sequence.
    static void SetFrontDocDirty(const IxUIDRef &doc, int16_t flag);
    // Hands the document to the host's document utility (0x832 operation 26).
    static void ApplyDocUtility(const IxUIDRef &doc);
    // ApplyDocUtility for the document of the first item (the root object of its database). 0.
    static int32_t ApplyDocUtilityToItems(const IxUIDRefList &items);
    static int32_t GetSpreadCount(const IxUIDRef &doc);
    // The first non-zero answer of the document utility's item test for the front view's items; 0.
    static int32_t TestFrontItems(const IxUIDRef &ignored);

    // Swatches by name. The four built-in swatches have English names in the interchange and
    // local ones in the interface language; toEnglish turns a local name into English, else
    // the reverse, ignoring case; other names pass unchanged.
    static ZTWString TranslateSwatchName(const ZTWString &name, int32_t toEnglish);
    // The colour or gradient attribute (made with classId, the caller's) of a swatch; null for an
    // invalid UID or a swatch of neither kind. 0 or 0x70019.
    [[nodiscard]] static int32_t ReadSwatch(const UIDRef &swatch, IxAttribute *&attribute, int32_t classId);
    // The swatch of that name in the document's list; with visibleOnly only one the list places.
    static UID FindSwatchByName(IDataBase *db, const ZTWString &name, int32_t visibleOnly);
    // The special swatches by their exact English names, others by name; a tint of 0 or more
    // gives the tint swatch of the one found, kInvalidUID when the document has none.
    static UID FindColorSwatch(IDataBase *db, const ZTWString &name, double tint, int32_t visibleOnly);
    // The document's swatch for a name-only, colour or gradient attribute (names pass the
    // replacement handler first). A missing name-only swatch is the None swatch; a missing colour
    // or gradient is what the error handler's policy says, else made in the target. With update,
    // a found swatch the host lets change is brought in line with the attribute.
    static UID GetSwatchAttribute(UID &out, const IxAttribute &attribute, IDataBase *db, IStyleTablesHolder *target,
                                  int32_t visibleOnly, int32_t update, IxLayObjReplaceHandler *names,
                                  IxLayObjErrHandler *errors);
    // A gradient swatch's type and stops: cleared first, empty for a swatch without gradient;
    // 0x70019 when a stop colour cannot be made (the later ones are skipped).
    [[nodiscard]] static int32_t ReadSwatchGradient(const UIDRef &swatch, InGradientData &data);
    // A flat colour swatch's colour (a tint's from its base): cleared first; only a swatch with
    // colour, tint and model is read. 0.
    [[nodiscard]] static int32_t ReadSwatchColor(const UIDRef &swatch, InColorData &data, double &tint,
                                                 int32_t &tintProperty, int16_t &model);

    // The swatch of a colour attribute by its own name, made when missing (an existing one is
    // never changed); a tint gives the tint swatch of that colour.
    static UID CreateColorSwatchFor(IStyleTablesHolder *target, IDataBase *db, const InAttributeColor &color);
    // One named RGB, four-colour or Lab swatch, process (model 0 or -1) or spot (1); kInvalidUID
    // for other spaces and models.
    static UID CreateColorSwatch(IStyleTablesHolder *target, const ZTWString &name, const InColorData &data,
                                 int16_t model);
    // A gradient swatch with a colour swatch per stop (found by colour, else made unnamed);
    // kInvalidUID without stops or when a stop colour cannot be had.
    static UID CreateGradientSwatch(IStyleTablesHolder *target, IDataBase *db, const InAttributeGradient &gradient);
    // The document's stroke style of that name (exactly, else ignoring case; with fallback
    // "Solid" when neither): non-zero with its UID and class, else 0 with kInvalidUID and
    // kInvalidClass.
    static int32_t GetStrokeType(IDataBase *db, const ZTWString &name, UID &uid, ClassID &cls, int32_t fallback);
    // A dash or stripe style the document defines: outputs emptied first and left empty for
    // other styles. 0 or the error of appending a value.
    [[nodiscard]] static int32_t ReadDashStrokeStyle(const UIDRef &style, ZTWString &name, ClassID &cls,
                                                     DoubleArr &dashes, int16_t &shortSetting, int32_t &longSetting);
    [[nodiscard]] static int32_t ReadStripeStrokeStyle(const UIDRef &style, ZTWString &name, ClassID &cls,
                                                       DoubleArr &first, DoubleArr &second);
    // The dash or stripe attribute (class and stroke class the style's) of a defined style, the
    // caller's; null for other styles. 0, 0x70019 or an append error.
    [[nodiscard]] static int32_t ReadStrokeStyleAttribute(const UIDRef &style, IxAttribute *&attribute);
    // Makes sure a dash (stripe) style of that name is in the document: found (changed on update
    // when it differs) or made and named. out is kInvalidUID for another class under that name
    // and when nothing results. 0, or the failure of a change, creation or naming.
    [[nodiscard]] static int32_t PutDashStrokeStyle(UID &out, const ZTWString &name, ClassID strokeClass,
                                                    const DoubleArr &dashes, int16_t shortSetting, int32_t longSetting,
                                                    const UIDRef &document, int32_t update);
    [[nodiscard]] static int32_t PutStripeStrokeStyle(UID &out, const ZTWString &name, ClassID strokeClass,
                                                      const DoubleArr &first, const DoubleArr &second,
                                                      const UIDRef &document, int32_t update);
    // The same from a dash or stripe attribute, by its class.
    [[nodiscard]] static int32_t PutStrokeStyle(UID &out, const IxAttribute &attribute, const UIDRef &document,
                                                int32_t update);

    // Brings a colour swatch in line with the attribute by command; 0 when nothing differs.
    [[nodiscard]] static int32_t UpdateColorSwatch(const UIDRef &swatch, const InAttributeColor &color);
    // The same for a gradient swatch; a stop colour that cannot be had changes nothing and fails.
    [[nodiscard]] static int32_t UpdateGradientSwatch(const UIDRef &swatch, IStyleTablesHolder *target,
                                                      const InAttributeGradient &gradient);

    // Image links: the links of each file brought up to date through the host's link utilities;
    // 0x9000F at the first that cannot be, the later files not tried.
    [[nodiscard]] static int32_t UpdateImageLinks(const UIDRef &document, const ZTWPathArr &paths);
    // Before output: frames with image slugs refresh their graphic, then every link resource that
    // is not current is brought up to date from its file. 0; 0x90005 for a reference that names no
    // document; the failing frame's code; 0x9000E for a missing file, 0x9000F for a link that stays
    // out of date (the path left with the error handler). Later resources are not looked at.
    [[nodiscard]] static int32_t UpdateAllImageLinks(const UIDRef &document);

    // Document state (InDocUtilsState.cpp).
    // The value of document data 0xE02 operation 8 of the document or, for a null handle, the
    // front document; 0 without either.
    static int32_t GetFrontDocState(const IxUIDRef &doc);
    // Host objects by class.
    // A new host object of the class, counted, as its interface 0x1B07; null when the class has none.
    static IAttrCountShortValue *CreateObjectOfClass(ClassID cls);
    // Output: the session's text-limit state (0xAD106), set directly; nothing without the service.
    static void SetTextLimitState(int32_t state);
    // Graphic attributes copied into interchange attributes, one value kind each (InDocUtilsAttributeCopy.cpp):
    // the source's attribute of the class, left out when the reference (may be null) has the same
    // value (reals within 1e-8). Nothing without the attribute; an attribute of the class of
    // another kind in the target is left alone. 0, or the error of the storage or of a read.
    [[nodiscard]] static int32_t CopyRealAttribute(const IGraphicStyleState *source,
                                                   const IGraphicStyleState *reference, ClassID cls,
                                                   IxAttributeStorage &target);
    [[nodiscard]] static int32_t CopyPointAttribute(const IGraphicStyleState *source,
                                                    const IGraphicStyleState *reference, ClassID cls,
                                                    IxAttributeStorage &target);
    [[nodiscard]] static int32_t CopyShortAttribute(const IGraphicStyleState *source,
                                                    const IGraphicStyleState *reference, ClassID cls,
                                                    IxAttributeStorage &target);
    [[nodiscard]] static int32_t CopyLongAttribute(const IGraphicStyleState *source,
                                                   const IGraphicStyleState *reference, ClassID cls,
                                                   IxAttributeStorage &target);
    // A class the host keeps as a class value, as a 32-bit value.
    [[nodiscard]] static int32_t CopyIdAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                                 ClassID cls, IxAttributeStorage &target);
    // The stroke type by name and class; a style the document defines as its dash or stripe
    // definition, or (flag value 2) by its name and own class only.
    [[nodiscard]] static int32_t CopyStrokeTypeAttribute(const IGraphicStyleState *source,
                                                         const IGraphicStyleState *reference, ClassID cls,
                                                         IxAttributeStorage &target, IDataBase *db, int32_t flags);
    // Dash values, rounded to single precision, only for a stroke type of class 0x5A2A.
    [[nodiscard]] static int32_t CopyDashValuesAttribute(const IGraphicStyleState *source,
                                                         const IGraphicStyleState *reference, ClassID cls,
                                                         IxAttributeStorage &target);
    // The swatch: the None swatch by name, a colour with its data, a gradient with its stops;
    // gradient (may be null) is 1 for a gradient swatch, else 0, on every path.
    [[nodiscard]] static int32_t CopyColorAttribute(const IGraphicStyleState *source,
                                                    const IGraphicStyleState *reference, ClassID cls,
                                                    IxAttributeStorage &target, IDataBase *db, int32_t *gradient);
    [[nodiscard]] static int32_t CopyStopTableAttribute(const IGraphicStyleState *source,
                                                        const IGraphicStyleState *reference, ClassID cls,
                                                        IxAttributeStorage &target);

    // Colour list tests (InDocUtilsColorList.cpp): the None swatch is neither in nor outside a
    // list, plain Black (tint 100 or -1) always in, a tint between 0 and 100 always outside, any
    // other colour by its exact name.
    static bool IsColorOutsideList(UID swatch, double tint, const ZTWString &name, UID none, UID black,
                                   const LBArray2 &names);
    static bool IsColorInList(UID swatch, double tint, const ZTWString &name, UID none, UID black,
                              const LBArray2 &names);

    // Footnote options (InDocUtilsFootnotes.cpp): styles by escaped name, rule colours by their
    // names in the interface colour list. A document without options reads and puts nothing; 0.
    static int32_t ReadFootnoteSettings(const IxUIDRef &document, InFootnoteSettings &settings);
    static int32_t PutFootnoteSettings(const IxUIDRef &document, const InFootnoteSettings &settings);
    // One rule: the first when firstRule is set, else the rule of continued footnotes.
    static int32_t ReadFootnoteRuleSettings(const IxUIDRef &document, IFootnoteNumberingOptions *options,
                                            int32_t firstRule, InFootnoteRuleSettings &rule);
    static int32_t PutFootnoteRuleSettings(const IxUIDRef &document, IFootnoteNumberingOptions *options,
                                           int32_t firstRule, const InFootnoteRuleSettings &rule);

    // Whole documents: listing, new, open, save, rename (InDocUtilsDocuments.cpp). Out handles are
    // always assigned, null when nothing was found.
    static int32_t GetDocCount();
    // 1 and the open document at the index, else 0 and a null handle.
    static int32_t GetDocument(int32_t index, IxUIDRef &doc);
    // The open documents in list order; the first failing add's code, else 0.
    [[nodiscard]] static int32_t GetDocList(IxUIDRefList &docs);
    // 1 and the document whose database holds the object, else 0 and a null handle.
    static int32_t GetRootDocument(const IxUIDRef &object, IxUIDRef &doc);
    // A new document of the page size (points) and page count through the document utility's
    // new-document command; always 0, the handle is null when none was made.
    static int32_t NewDocument(double width, double height, int32_t pageCount, IxUIDRef &doc);
    static int32_t NewLetterDocument(IxUIDRef &doc);
    // A layout window on the document: 0, or 0xA0003 for a null handle or a window not opened.
    [[nodiscard]] static int32_t ActivateLayout(const IxUIDRef &doc);
    // Opens the file with command 0xE05; the command's code.
    [[nodiscard]] static int32_t OpenDocument(const ZTWPath &path, IxUIDRef &doc, int32_t noInteraction);
    // 1 while the host is busy in a modal state (its idle tasks are told so), else 0.
    static int32_t IsHostBusy();
    // The can-save answer of the document's file handler; 0 without handler.
    static int32_t CanSaveDocument(const IxUIDRef &doc);
    // Through the document's file handler: 0, 0x90005 when there is no handler or the host's save
    // failed.
    [[nodiscard]] static int32_t SaveDocument(const IxUIDRef &doc);
    // Saves under the path, in place when it is the document's own file; codes as SaveDocument.
    [[nodiscard]] static int32_t SaveDocumentAs(const IxUIDRef &doc, const ZTWPath &path);
    // The documents module's steps (InDocUtilsDocumentLife.cpp). The close command of utility
    // 0x16309 (operation 4), scheduled: the document closes on the idle pump, after the running
    // message has returned. 0, or 0x90005 for a document not open.
    [[nodiscard]] static int32_t ScheduleCloseDocument(const IxUIDRef &doc);
    // The host's converted mark (0xE02 operation 19); 0 for a document not open.
    static int32_t IsConverted(const IxUIDRef &doc);
    // The host's preparation of an opened document; the headless host has none to run. 0.
    [[nodiscard]] static int32_t PrepareDocument(const IxUIDRef &doc);
    // The format number of one of the host's own saved document files: 0 when the running
    // release saved it (or it is no document of the host), else the release that did.
    static int32_t GetSavedFileFormat(const ZTWPath &path);
    // The document's file, empty for a document without one; 0.
    static int32_t GetDocFilePath(const IxUIDRef &doc, ZTWPath &path);
    static int32_t GetDocName(const IxUIDRef &doc, ZTWString &name);
    // Renames to name, or name "_" suffix for a non-empty suffix, with command 0xE09; its code.
    [[nodiscard]] static int32_t SetDocName(const IxUIDRef &doc, const ZTWString &name, const ZTWString &suffix);
    static int32_t IsDocOpen(const IxUIDRef &object);
    static int32_t IsDocDirty(const IxUIDRef &doc);
    // Marks the document modified, or first sets its tagged guides' state to 0 and then clears
    // the modified state; in one undo sequence.
    static void SetDocDirty(const IxUIDRef &doc, int32_t flag);
    static int32_t FileExists(const IDFile &file);
    // The document setup's page count; 0 without it.
    static int32_t GetPageCount(const IxUIDRef &doc);
    static int32_t GetMaxPageNumber() { return 999999; }
    static int32_t GetMaxPageCount() { return 9999; }

    // Storage objects whose partner is gone (InDocUtilsUnpaired.cpp): each is taken off the
    // document's storage list, then all of them go in one delete command.
    static void DeleteUnpairedItems(IPMUnknown *document);

    // Printing (InDocUtilsPrint.cpp): the document printed with its own settings (flag 1) or the
    // plug-in print service's (flag 0), the document's settings put back afterwards. 0, or 0x90002
    // "Unknown Error."; out (may be null) is the service's flag when the print ran, else 0.
    [[nodiscard]] static int32_t PrintWithSettings(const IxUIDRef &document, int16_t *out, int32_t useDocumentSettings);
    [[nodiscard]] static int32_t PrintWithDocumentSettings(const IxUIDRef &document, int16_t *out);
    [[nodiscard]] static int32_t PrintWithServiceSettings(const IxUIDRef &document);
    // A user's print of the document through the host's print dialog with the document's own
    // settings: 0 when it printed or the dialog was cancelled (cancelled 1, else 0); 0x90002
    // without a document, else the print command's failure.
    [[nodiscard]] static int32_t PrintDocument(const IxUIDRef &document, int16_t &cancelled);
    // The document's print-in-progress flag; 0 without it.
    static int32_t IsPrinting(const IxUIDRef &document);
    // The export road marks a document for the length of its export; the print flag stays the
    // printer's, so that marks kept out of a printout still show in an exported file.
    static void SetExporting(const IxUIDRef &document, bool exporting);
    // 1 while the document is printed or exported, else 0.
    static int32_t IsOutputRunning(const IxUIDRef &document);
    // PostScript of the document (all pages, or the range of the settings) into the settings' file
    // through the named print preset; the document's print settings are put back afterwards. 0,
    // 0xA0020 for an unknown preset (its name left with the error handler), else 0xA0021.
    [[nodiscard]] static int32_t WritePostScriptFile(const IxUIDRef &document, const IxPsExportSettings &settings);
    // The preset the last PostScript run used; empty when it found none.
    static const ZTWString &GetLastPrintPresetName();

    // Documents, the rest: the document's own 0xE02 to the host's document utility (0x832); a
    // null handle is no document here.
    static void ApplyDocUtilityB(const IxUIDRef &doc);
    // The document's flag after the recovered one (0xE02): 1 when it is to be saved to its own
    // path with SaveDocumentAs; 0 without document data.
    static int32_t NeedsSaveAs(const IxUIDRef &doc);
    // The workspace's frame values (0x520, asked through its 0x2201): the integer and the real. The
    // value is left as it was when an interface is missing; 0.
    static int32_t GetDocSettingInt(const IxUIDRef &doc, int32_t &value);
    static int32_t GetDocSettingReal(const IxUIDRef &doc, double &value);

    // Document presets (InDocUtilsPresets.cpp): page setup, frame values, swatches, layers, stroke styles, style groups
    // and styles, footnote options. Reading empties the presets first; 0 or the first error, what was read before it
    // stays.
    [[nodiscard]] static int32_t ReadPresets(const IxUIDRef &document, IxVorgaben &presets);
    // Putting reports only the style and footnote writers' errors.
    [[nodiscard]] static int32_t PutPresets(const IxUIDRef &document, IxVorgaben &presets, IxLayObjErrHandler *errors);

    // Text variables of a workspace (InDocUtilsTextVariables.cpp): all of them read in the table's
    // order, one filled from a host variable, and put by name (an existing one brought up to date,
    // a missing one added). Without a variable table nothing is read or put and the answer is 0.
    [[nodiscard]] static int32_t ReadTextVariables(const UIDRef &workspace, InTextVariableArr &variables);
    static int32_t ReadTextVariable(const UIDRef &workspace, ITextVariableItem *variable, InTextVariable &value);
    static int32_t PutTextVariables(const UIDRef &workspace, const InTextVariableArr &variables);
    static int32_t PutTextVariable(const UIDRef &workspace, const InTextVariable &value);

    // Behind the framework's document facades (InDocUtilsFacadeRoutines.cpp).
    // The recovered flag of the document, of the front document for a null handle; 0 without an
    // open document.
    static int32_t IsFrontDocRecovered(const IxUIDRef &doc);
    // The file-handler class the host had given the document before the plug-in's own (its
    // plug-in data 0xAD01E); kInvalidClass without that data or an open document.
    static int32_t GetDocFileState(const IxUIDRef &doc);
    // 1 when the document has a file (it was saved or opened from one), else 0.
    static int32_t IsDocSaved(const IxUIDRef &doc);

    // The document's dependence on the plug-in (InDocUtilsPluginData.cpp): dropped with the
    // plug-in's command 0xAD03A when the document depends on the plug-in but holds no object of a
    // class of it. 0, or 0xA000A when the document lacks its plug-in list.
    [[nodiscard]] static int32_t CheckPluginData(const IxUIDRef &document);

    // A swatch's colour applied to a page item as its fill (InDocUtilsSwatchApply.cpp): the colour
    // (kind 9) or gradient (kind 11) attribute through the graphic-attribute writer, which finds
    // the document's swatch of that name. 0x90002 for an attribute of another kind, else the
    // writer's result.
    [[nodiscard]] static int32_t ApplyColorAttribute(const IxUIDRef &item, const IxAttribute &color);
    [[nodiscard]] static int32_t ApplyGradientAttribute(const IxUIDRef &item, const UIDRef &swatch,
                                                        const IxAttribute &gradient);

    // Window titles and an item's view (InDocUtilsWindowTitle.cpp).
    // The title of the document's first layout window (the host titles it with the document's
    // name); emptied first, empty without a window.
    static ZTWString &GetDocWindowTitle(ZTWString &title, const IxUIDRef &doc);
    // Brings the page of the item (as InSpreadUtils::GetPageOfItem finds it) into the front view
    // with the show-page command 0x53A: the command's code; 0x90002 without the item's page, its
    // hierarchy or the front view.
    [[nodiscard]] static int32_t ProcessItemHierarchy(const IxUIDRef &item);

    // The document's identity property (InDocUtilsDocProperty.cpp): a number above 0 the host
    // gives the document and keeps with it. Option 1 reads it into the value (may be null), option
    // 0 only checks that the document has it; 0, or 0x90002 for a handle of no document.
    [[nodiscard]] static int32_t ReadDocProperty(const IxUIDRef &doc, int32_t *value, int32_t option);
    // ReadDocProperty with option 1; the id is left as it was on failure.
    [[nodiscard]] static int32_t GetDocID(const IxUIDRef &doc, int32_t &id);
    // ReadDocProperty without output, option 0.
    [[nodiscard]] static int32_t CheckDocProperty(const IxUIDRef &doc);

    // The swatch of no colour (InDocUtilsNoneSwatch.cpp): the name the document gives it; 0, or
    // 0x90002 and an empty name for a handle of no document or a host without swatches.
    [[nodiscard]] static int32_t GetNoneSwatchName(const IxUIDRef &document, ZTWString &name);
};

// The routines the framework's message delivery asks of the host (the start-up table fills
// IxEventHostRoutinesSlot with it); those whose host utilities do not exist yet stay empty.
IxEventHostRoutines InDocEventHostRoutines();

// What fills IxDocHostRoutinesSlot (the framework's document facades).
IxDocHostRoutines InDocHostRoutines();

// The host's data-handling call for a document the host opens, handed on by the plug-in object:
// the plug-in's storage objects whose partner is gone are taken away.
void HandlePluginDocumentData(IPMUnknown *document);
// What fills InPluginDocumentDataSlot (host/core/InPlugin.h).
using InDocDataRoutine = void (*)(IPMUnknown *document);
InDocDataRoutine InPluginDocumentDataRoutine();
