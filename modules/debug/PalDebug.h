// "Debug": the developer's palette. Three chained lists choose a category, an option and an item;
// the get, put and delete buttons run what the choice names, and a multi-line field shows each
// result and is the input of the actions that need text. The status line names the connection,
// the version and the user, and its copy button puts it on the clipboard.
//
// The palette runs SQL and changes documents on the session's connection, so the module makes it
// only for a user with the global right, and every action that writes asks the right again.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalDebug.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxVorgaben.h"

#include <cstdint>
#include <functional>

class DataModelFactory;
class DebugUiSwitches;
class bloData;
class IxEdit;
class IxImageButton;
class IxLayObjInfo;
class ZTObjArr;
class IxPaletteConfig;
class IxPopup;
class IxStaticText;
class IxUIDRef;
class SQLAccess;
class IModuleApp;
class ZTWPath;
class ZTBinary;
class ZTObject;
class IxCommand;
class Document;

// What the button enabling looks at: the front document, the session and the layout selection.
struct DebugPaletteState {
    int32_t frontDocument = 0;
    int32_t databaseContext = 0;
    int32_t loggedIn = 0;
    int32_t currentPage = 0;
    int32_t selectedItems = 0;
    // One selected item that the layout-object utilities know the host class of.
    int32_t itemWithHostClass = 0;
    // One selected text frame with its story's text range.
    int32_t textFrame = 0;
    int32_t textStart = 0, textEnd = 0;
    int32_t selectedTables = 0;
    int32_t tableSelectable = 0;
    int32_t selectionTool = 0;
    int32_t documentDefaults = 0;
};

// The get, put and delete buttons' states.
struct DebugButtons {
    int32_t get = 0, put = 0, del = 0;
    bool operator==(const DebugButtons &other) const {
        return get == other.get && put == other.put && del == other.del;
    }
};

class PalDebug : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalDebug;
    static constexpr int32_t kResourceId = view_pal_debug::kView;
    static constexpr int32_t kParentWindowId = 4001;
    static constexpr int32_t kTitleTextId = (219 << 16) | 1;
    static constexpr int32_t kConfigId = 76;
    // The application's feature that makes the palette part of the palette set.
    static constexpr int32_t kFeatureDebug = 1;
    // PNG resources (type 578) of the buttons.
    static constexpr int32_t kGetIcon = 20015;
    static constexpr int32_t kPutIcon = 20010;
    static constexpr int32_t kDeleteIcon = 20005;
    static constexpr int32_t kCopyIcon = 23805;
    // Categories, options and items the palette's own code refers to.
    enum : int32_t {
        kCatNone = 0,
        kCatWebServices = 5,
        kCatGeometry = 6,
        kCatTableGeometry = 4,
        kCatUtility = 8,
        kCatCommand = 9,
        kCatScript = 10,
        kCatSql = 12,
        kCatLanguage = 20,
        kCatMail = 14,
        kCatExport = 15,
        kCatLimitLayout = 16,
        kCatModules = 28,
        kCatSwitches = 29,
        kCatSolvane = 32,
        kCatSlugs = 22,
        kCatGuides = 24,
        kCatRights = 26,
        kCatMarks = 23,
        kCatUnitTests = 13,
        kCatBlobs = 17,
        kCatTableDelete = 3,
        kCatSetFont = 1,
        kCatConvertPlaceholders = 2,
        kCatOpenDocument = 33,
    };
    enum : int32_t {
        kOptScriptInput = 58,
        kOptScriptOutput = 59,
        kOptSingleStatement = 65,
        kOptBatchStatements = 66,
        kOptSuppressFormatting = 72,
        kOptShowHideLayers = 40,
        kOptPutLayObjIntoDoc = 24,
        kOptCloseDocument = 37,
        kOptLoadImages = 32,
        kOptLoadImage = 33,
        kOptLinkTextBoxes = 34,
        kOptUnlinkTextBoxes = 35,
        kOptFitPictureBox = 36,
        kOptSavePrepDoc = 19,
        kOptPutLogoIntoDoc = 22,
        kOptUpdateCopyTexts = 28,
        kOptUpdateAllFields = 31,
        kOptEnlargeOversetBoxes = 41,
        kOptImportPlaceholders = 42,
        // The image modes of the third list.
        kItemFpo = 62,
        kItemOriginal = 63,
        // Where imported blob rows go.
        kOptUpdateDataModel = 67,
        kOptUpdateDatabase = 68,
        kOptUpdateBoth = 69,
        // The flag check and repair of the layout objects an SQL select returns.
        kOptCheckBlobSql = 70,
        kOptUpdateBlobSql = 71,
    };
    // The popups' event after a choice.
    static constexpr int32_t kChosen = 1;
    static constexpr const char16_t *kProgramVersion = u"4.13.1.226";
    static constexpr const char16_t *kDefaultScript = u"$(result)=0;";

    // switches: the debug module's, which the palette lists and toggles.
    PalDebug(IModuleApp &app, DebugUiSwitches &switches);
    ~PalDebug() override;
    PalDebug(const PalDebug &) = delete;
    PalDebug &operator=(const PalDebug &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalDebug"); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    // The palette can be resized; the controls are laid out again for each new size.
    void GetSizeLimits() override;

    // The lists, each refilled keeping its key when the new entries still have it, else on the
    // first entry; then the key of the entry shown.
    [[nodiscard]] int32_t FillCategoryList();
    [[nodiscard]] int32_t FillOptionList();
    [[nodiscard]] int32_t FillItemList();
    // The entries of each list for a category (and option), in the palette's order.
    [[nodiscard]] static int32_t CategoryEntries(LBArray2 &out);
    [[nodiscard]] int32_t OptionEntries(int32_t category, LBArray2 &out) const;
    [[nodiscard]] static int32_t ItemEntries(int32_t category, int32_t option, LBArray2 &out);
    // A choice as a person makes it in a list: the entry with the key, then what the list's event
    // runs. The action's code (shown when not 0), or 0x70021 for a key the list does not offer.
    [[nodiscard]] int32_t ChooseCategory(int32_t key);
    [[nodiscard]] int32_t ChooseOption(int32_t key);
    [[nodiscard]] int32_t ChooseItem(int32_t key);
    // A button (get, put, delete or copy) pressed: what it runs; a non-zero code is shown.
    [[nodiscard]] int32_t Press(int32_t widgetId);

    // Which buttons the choice enables in the given state; separators and "<None>" none.
    [[nodiscard]] static DebugButtons ButtonsFor(int32_t category, int32_t option, int32_t item,
                                                 const DebugPaletteState &state);
    // The state of the front document, the session and the selection now.
    DebugPaletteState ReadState() const;

    // The status line: connection, version, server version, user and database, only for a user
    // with the global right; empty and hidden otherwise.
    void UpdateStatusLine();
    // The status line as 8-bit text on the clipboard; nothing happens when the clipboard cannot
    // be opened or refuses the text.
    void CopyStatusLine();

    // The switches and the plug-in's handlers with their states, and their toggles (option 0 is
    // "<All>").
    [[nodiscard]] int32_t ShowUiSwitches();
    [[nodiscard]] int32_t ToggleUiSwitch();
    [[nodiscard]] int32_t ShowHandlers();
    [[nodiscard]] int32_t ToggleHandler();
    // The script console: the output field's text runs as the script and the field shows its
    // tokens and the variable "result", or the error.
    [[nodiscard]] int32_t RunScript();
    // The SQL console over the session's cursor; the statements of the last run.
    [[nodiscard]] int32_t ShowSqlStatements();
    [[nodiscard]] int32_t ExecuteSql();
    [[nodiscard]] int32_t LimitLayout();
    // "Set dirty" marks the front document modified; "Save document" saves it and answers the
    // save's code (a user without the right is refused).
    [[nodiscard]] int32_t SetDirty();
    [[nodiscard]] int32_t SaveFrontDocument();
    // "Reduce doc. file size" of a chosen file, its two sizes shown; the front document's
    // paragraph and character styles read into the palette's two style arrays.
    [[nodiscard]] int32_t ReduceDocFileSize();
    [[nodiscard]] int32_t ReadStyles();
    int32_t GetStyleCounts(int32_t paragraph) const {
        return paragraph ? m_paragraphStyles.GetCount() : m_characterStyles.GetCount();
    }
    // The content language and the interface language switched between German (2) and
    // English (3), through the settings record and the context module.
    [[nodiscard]] int32_t ChangeLanguage();
    // "Has overflow?" of the one selected item ("Yes" or "No"), and the first selected item's
    // bounding rectangle (zeros without a selection).
    [[nodiscard]] int32_t HasOverflow();
    [[nodiscard]] int32_t GetBoundRect();
    // "GetBoxLayer": the one selected item's layer name; "GetImagePath": the image path of the
    // one selected item with a host class; else an empty text.
    [[nodiscard]] int32_t ShowItemLayerOrImage();
    // "GroupBoxes": the selected page items grouped when there are more than one.
    [[nodiscard]] int32_t GroupBoxes();
    // "GetTextRect": the one frame's selected text on the pasteboard and relative to its spread.
    [[nodiscard]] int32_t GetTextRect();
    // The page utilities: "Document start: s, end: e" of the front document; the range set from
    // the "start: " and "end: " the output field names (a missing marker changes nothing); the
    // current page's record.
    [[nodiscard]] int32_t GetPageRange();
    [[nodiscard]] int32_t SetPageRange();
    [[nodiscard]] int32_t GetPageData();
    // A new section of the "start: " to "end: " pages; the current page's record written from
    // the five numbers the field names (a spread index outside the spreads gives none), the
    // page moved to it; the documents module's configured pages added.
    [[nodiscard]] int32_t AddPageRange();
    // The output's "start: " / "end: " range handed to change for the front document, then shown.
    [[nodiscard]] int32_t ChangePageRange(int32_t (*change)(const IxUIDRef &, int32_t, int32_t, const IxUIDRef &));
    [[nodiscard]] int32_t SetPageData();
    [[nodiscard]] int32_t AddPage();
    // The writing utilities on the selection, each in its command sequence: the selected text
    // of the one frame deleted; the test component slug set on (or, remove set, taken off) the
    // selected items; a test mark of the third list's kind over the selected text, and the mark
    // of that kind at the selection start taken off.
    [[nodiscard]] int32_t DeleteText();
    // The story buffer: "<inserted text>" put into it at 5 and the whole buffer into the one
    // frame's story at its start; the frame's text read into it in the item's read mode and
    // shown; put back into the frame's story (the text tool active); the frame's whole story
    // rewritten from it with the frame's range taken out, or set in "Arial".
    [[nodiscard]] int32_t InsertText();
    [[nodiscard]] int32_t ReadStory();
    [[nodiscard]] int32_t PutStoryIntoDoc();
    [[nodiscard]] int32_t DeleteFromStory();
    [[nodiscard]] int32_t SetFontToStory();
    // The read mode of a read-mode item: 0 to 3.
    [[nodiscard]] static int32_t ReadMode(int32_t item);
    const IxStory &GetStoryBuffer() const { return m_story; }
    IxStory &EditStoryBuffer() { return m_story; }
    // The selected page items deleted, in the action's own sequence.
    [[nodiscard]] int32_t DeleteLayObjIntoDoc();
    // The selected page items read in the item's read mode into a layout object, which goes
    // through a compressed blob into the palette's buffer; the first item's page record, the
    // bounds and the blob's size shown. The buffer placed into the front document by its command
    // (the selection tool active).
    [[nodiscard]] int32_t ReadLayObj();
    [[nodiscard]] int32_t PutLayObjIntoDoc();
    const IxLayObj &GetLayObjBuffer() const { return m_layObj; }
    // The front document's defaults read into the palette and shown; applied to the front
    // document again (the defaults not empty).
    [[nodiscard]] int32_t ReadDocTemplate();
    [[nodiscard]] int32_t PutDocTemplate();
    const IxVorgaben &GetDocDefaults() const { return m_defaults; }
    // The first spread of the front document drawn into a chosen JPEG file (its button only:
    // the file dialog must never come from a control update).
    [[nodiscard]] int32_t TakeSnapshot();
    [[nodiscard]] int32_t SetSlug(int32_t remove);
    [[nodiscard]] int32_t SetMark();
    [[nodiscard]] int32_t DeleteMark();
    // "Convert layout object blobs": get writes the blob rows of the key list in the output field
    // (class names or ids) to a data-model XML file; put writes the rows of such a file into
    // table blo, updated or else inserted, for "Update database." and both. The file name is
    // asked for, starting from the palette's.
    [[nodiscard]] int32_t ExportLayoutObjectBlobs();
    [[nodiscard]] int32_t ImportLayoutObjectBlobs();
    // "Convert layout object blobs (SQL)": the output field's select over table blo; option 70
    // counts the layout objects with a picture frame whose PDF-transparency flag is off, option
    // 71 sets the flag on in them and writes each changed row back. The count is shown.
    [[nodiscard]] int32_t ConvertLayoutObjectBlobsSql(int32_t option);
    // The row's values taken by the loaded blob of its key in the edit and the read cache.
    static void TakeIntoLoadedBlobs(DataModelFactory *factory, const bloData &row);
    static constexpr int32_t kReadBlobs = 4654;
    static constexpr int32_t kEditBlobs = 4655;
    // The key list of the text, class names replaced by their ids.
    [[nodiscard]] static int32_t ReadBlobKeys(const ZTWString &text, ZTObjArr &keys);
    // "Table Delete Dialog": the selection dialog with four fixed entries, then whether the
    // matrix counts as deleted; nothing is deleted. The dialog's code.
    [[nodiscard]] int32_t ShowTableDeleteDialog();
    // "OpenDocument": the output field's "document key/variant key" opened through the documents
    // module in that variant's file; any other text opens nothing.
    [[nodiscard]] int32_t OpenDocumentByKeys();
    // "Convert document placeholders": the front document's placeholder marks made blank by the
    // fields module, which shows its own failure.
    [[nodiscard]] int32_t ConvertDocPlaceholders();
    // "SetImagePath" only asks for the one item's host class; "InstallImage" places a chosen file
    // into the one item with a host class (a cancel changes nothing).
    [[nodiscard]] int32_t SetImagePath();
    [[nodiscard]] int32_t InstallImage();
    // "RemoveBoxes": the selected page items removed. "GetStoryBoxes": the number of items
    // anchored in the one frame's text from start to end inclusive, under the text tool.
    [[nodiscard]] int32_t RemoveSelectedBoxes();
    [[nodiscard]] int32_t ShowStoryBoxes();
    // "Execute command": the chosen command on the front document; other options run nothing.
    [[nodiscard]] int32_t ExecuteCommand();
    // "ShowHideLayers": the output field lists layer names, "-(a,b)" hides them, "(a,b)" or "a,b"
    // shows them and hides every other visible layer of the front document.
    [[nodiscard]] int32_t ShowHideLayers();
    // The list's mode (1 hide) and its names, trimmed; none for an empty list.
    [[nodiscard]] static int32_t ParseLayerList(const ZTWString &text, int32_t &hide, ZTWStrArr &names);
    // "Send e-mail": the field's text to the chosen user, from the logged-in user's own address,
    // through the central configuration's SMTP server; an unreachable server is an error.
    [[nodiscard]] int32_t SendTestMail();
    // "Export doc as": the front document as PDF ("High Quality"; an SWF copy only when the
    // user asks for it, an existing one replaced only when confirmed) or PostScript ("PS File")
    // into the file the save dialog names; the settings used shown. The PDF's or PostScript's
    // code.
    [[nodiscard]] int32_t ExportFrontDocument();
    // "Web services": "getBoolean" of the session's test service with two trues and a 1; the
    // call's code (the answer is not used; it is handed out for a look).
    [[nodiscard]] int32_t CallTestService(int32_t &answer);
    // "Change font size in styles": the font size and the leading asked for written into the
    // style blobs of the stl keys the output field lists (data-set XML); the first failure
    // stops and is written as its error line. The keys read become the style-blob sample.
    [[nodiscard]] int32_t SetStyleSizes();
    [[nodiscard]] static int32_t ReadStyleKeys(const ZTWString &text, ZTObjArr &keys);
    const ZTWString &GetStyleSample() const { return m_stlSample; }
    // Interchange XML in the item's read mode (slugs and marks as attributes from item 5 on):
    // the one frame's selected text (or whole story) through the story buffer into the file the
    // prompt names, and a file's story into the buffer and, with the text tool on one frame, at
    // its selection start; the selected page items into a file, and a file's items placed into
    // the front document. The imports run in their own command sequences.
    [[nodiscard]] int32_t ExportStoryXml();
    [[nodiscard]] int32_t ImportStory();
    [[nodiscard]] int32_t ExportLayObjXml();
    [[nodiscard]] int32_t ImportLayObj();
    // The first selected table in the item's read mode into the file the prompt names; a file's
    // table put at the selection start of the one frame under the text tool (in its own
    // sequence), else placed as a new frame of the front document; the first selected table
    // deleted by its host command.
    [[nodiscard]] int32_t ExportTableXml();
    [[nodiscard]] int32_t ImportTable();
    [[nodiscard]] int32_t DeleteSelectedTable();
    // "PutLayObjIntoDocCmd": the layout object of the last blob key the output field lists,
    // written as interchange XML and as its raw blob (".bin", an existing one replaced only when
    // confirmed) when a file name is given, then placed into the front document by its command;
    // on success the key list becomes the component-blob sample.
    [[nodiscard]] int32_t PutBlobLayObjIntoDoc();
    // The stored layout object of a blob, in the layout model its writer recorded (the current
    // host kind when it records none).
    [[nodiscard]] static int32_t ReadStoredLayObj(const ZTBinary &blob, IxLayObj &out);
    // What the host can place: an XPress-style object converted with the one font the fallback
    // knows, and stories without page items put into a text frame of 100 x 100 pt.
    [[nodiscard]] static int32_t MakePlaceableLayObj(IxLayObj &layObj);
    // "The file ... exists already. Do you want to replace it?" answered with yes.
    static bool ConfirmReplace(const ZTWPath &path);
    static constexpr int32_t kTextReplaceFile = (6 << 16) | 2761;
    // The data model's statistics text for the option, empty without a login.
    [[nodiscard]] int32_t ShowFactoryStatistics();
    // "Slug information": the front document's slugs and those of each selected item, the
    // option choosing the kind (0 all); "Boxes" lists the selection's groups instead.
    [[nodiscard]] int32_t DumpSlugs();
    // The selected tables with their story range and table slug, appended to the slug dump.
    void TableSlugs(ZTWString &text);
    // "Geometry": the one selected item's page record, its page's margins (a database document
    // only) and its bounds on the pasteboard and on its page; for more items their bounds, count
    // and first page.
    [[nodiscard]] int32_t DumpGeometry();
    // "Table geometry": for the one frame under the text tool, the lines and tab fields of the
    // table mark the selection lies inside, else the one selected table as templates; the
    // output is emptied when neither applies.
    [[nodiscard]] int32_t DumpTableGeometry();
    // "Guide information": the vertical and horizontal guide counts of each spread that has any.
    [[nodiscard]] int32_t DumpGuides();
    // "User rights": the rights managers' answers for the front document, the option choosing
    // the section (0 all but the components').
    [[nodiscard]] int32_t DumpRights();
    // "Mark information": the marks of the first selected frame's story (the text tool active),
    // kind by kind as the option chooses, inside the selected range or over the whole story.
    [[nodiscard]] int32_t DumpMarks();
    // "Execute unit test": the report of the built-in table and story tests; failures go into
    // the report only.
    [[nodiscard]] int32_t RunUnitTests();
    // The statements of a console text: by the single (65) or batch (66) option; rest is what
    // stays in the field after the first statement in single mode.
    static void SplitStatements(const ZTWString &text, int32_t option, ZTWStrArr &statements, ZTWString &rest);
    // A real as the console writes it: "%f" without trailing zeros and point.
    static ZTWString RealText(double value);

    // The output field.
    const ZTWString &GetOutput() const { return m_output; }
    void SetOutput(const ZTWString &text);
    // The field's text as the user left it (with CR LF line breaks).
    ZTWString ReadOutput();
    const ZTWString &GetStatusText() const { return m_statusText; }
    int32_t IsStatusShown() const { return m_statusShown; }
    int32_t GetCategory() const { return m_category; }
    int32_t GetOption() const { return m_option; }
    int32_t GetItem() const { return m_item; }
    const LBArray2 &GetCategories() const { return m_categories; }
    const LBArray2 &GetOptions() const { return m_options; }
    const LBArray2 &GetItems() const { return m_items; }
    const DebugButtons &GetButtons() const { return m_buttons; }
    const ZTWString &GetScript() const { return m_script; }
    const ZTWString &GetFileName() const { return m_fileName; }
    const ZTWStrArr &GetSqlStatements() const { return m_sqlStatements; }

    // "Object information": the rows of the loaded objects of the option's kind (0 all, in the
    // list's order) written to the file the prompt names as data-model XML, with the binary row
    // lists beside it (".bin", an existing one replaced only when confirmed); the output field
    // emptied in every case. A file's rows taken by the objects loaded for their keys (blob rows
    // by the loaded blobs) through the object-update manager; nothing goes to the database.
    [[nodiscard]] int32_t ExportObjectInformation();
    [[nodiscard]] int32_t ImportObjectInformation();
    [[nodiscard]] static int32_t CollectObjectInformation(DataModelFactory *factory, int32_t option, ZTObjArr &rows);
    // Whether the object of an article, assignment, document, variant file, component,
    // correction or element row is loaded.
    static bool IsLoadedObjectRow(DataModelFactory *factory, const ZTObject &row);
    // The bytes beside the file as path with the extension "bin"; an unwritable file is passed over.
    static void WriteBinaryCopy(ZTWPath path, ZTBinary &bytes);
    // Where that copy goes: the file name's extension replaced by "bin", or "bin" added to a name
    // without one (a leading point starts a name, not an extension).
    static ZTWPath BinaryCopyPath(ZTWPath path);
    static constexpr int32_t kCatObjectInformation = 27;
    // "Execute command" options run through their owners' commands, and the item of option 38
    // that asks for the colour state.
    enum : int32_t {
        kOptSaveComponent = 20,
        kOptPutCompIntoDoc = 21,
        kOptRepairObjects = 25,
        kOptRemoveObjects = 26,
        kOptUpdateComp = 27,
        kOptUpdateFields = 30,
        kOptSetColor2White = 38,
        kOptSaveColorFields = 39,
        kItemColor = 2,
    };
    // The command handed to the command path with the front document (none: 0x70019), and the
    // component commands 20, 21 and 27 with the document's database context.
    [[nodiscard]] static int32_t RunOwnedCommand(const IxUIDRef &front, IxCommand *command, int32_t undo);
    [[nodiscard]] int32_t RunComponentCommand(const IxUIDRef &front, Document &context);

private:
    // The selected page items read in the item's read mode, with the first item's page record;
    // found stays false (and 0 is answered) when nothing is selected. A failed read is cleared.
    [[nodiscard]] int32_t ReadSelectedLayObj(IxLayObj &out, IxLayObjInfo &place, bool &found) const;
    // The category's action for a list change (first: the first list changed).
    [[nodiscard]] int32_t RunListChange(int32_t first);
    [[nodiscard]] int32_t RunButton(int32_t widgetId);
    // "Execute command" on the front document's page items: the image loads, text frame links
    // and the fitting; nothing without a front document or with the wrong selection.
    [[nodiscard]] int32_t RunItemCommand();
    // "Execute command" through the document, logo, component, field and overset commands: the
    // save preparation with the saved-document message after it, the single
    // current logo variant placed, the copy texts or all fields brought up to date and the
    // placeholders imported (with a database document), the selected frames enlarged.
    [[nodiscard]] int32_t RunModuleCommand();
    [[nodiscard]] int32_t ExecuteUtilityFunction(int32_t widgetId);
    [[nodiscard]] int32_t Refill(IxPopup *popup, LBArray2 &entries, int32_t &key);
    // The user holds the global right that writing actions need: 0, else the refusal.
    [[nodiscard]] int32_t CheckWriteRight() const;
    // The one-line file-name prompt: confirmed 1 and the palette's file name taken on OK.
    [[nodiscard]] int32_t AskFileName(int32_t &confirmed);
    // The file name asked, then the interchange file written to it: slugs and marks as
    // attributes from item 5 on. Nothing when the user cancels.
    [[nodiscard]] int32_t
    WriteInterchangeFile(const std::function<int32_t(const ZTWPath &path, int32_t attributes)> &write);
    // The front document, then the file name asked: confirmed 0 without a front document.
    [[nodiscard]] int32_t AskFileForFrontDocument(IxUIDRef &front, int32_t &confirmed);
    // The rows as a data-set XML file under the root element.
    [[nodiscard]] static int32_t WriteDataSetFile(const ZTWString &fileName, const char *root, const ZTObjArr &rows);
    SQLAccess *SessionCursor() const;
    // The rows of the executed select, as the console writes them.
    [[nodiscard]] int32_t WriteRows(SQLAccess &cursor, ZTWString &out);
    [[nodiscard]] int32_t WriteDescription(SQLAccess &cursor, ZTWString &out);
    // Shows a non-zero code; the code again.
    [[nodiscard]] int32_t Report(int32_t rc);
    [[nodiscard]] int32_t RewriteStory(const char16_t *sequence, int32_t setFont);

    IModuleApp &m_app;
    DebugUiSwitches &m_switches;
    IxImageButton *m_get = nullptr;
    IxImageButton *m_put = nullptr;
    IxImageButton *m_delete = nullptr;
    IxImageButton *m_copy = nullptr;
    IxPopup *m_categoryList = nullptr;
    IxPopup *m_optionList = nullptr;
    IxPopup *m_itemList = nullptr;
    IxEdit *m_outputField = nullptr;
    IxStaticText *m_status = nullptr;
    LBArray2 m_categories;
    LBArray2 m_options;
    LBArray2 m_items;
    int32_t m_category = 0;
    int32_t m_option = 0;
    int32_t m_item = 0;
    DebugButtons m_buttons;
    ZTWString m_output;
    ZTWString m_statusText;
    int32_t m_statusShown = 0;
    ZTWString m_fileName;
    ZTWString m_script;
    ZTWString m_bloSample;
    ZTWString m_stlSample;
    ZTWStrArr m_sqlStatements;
    IxStory m_story;
    IxLayObj m_layObj;
    IxVorgaben m_defaults;
    // IxStyle handles the host's style reader made.
    ZTPtrArr m_paragraphStyles;
    ZTPtrArr m_characterStyles;

    // Component z-order, the layout utilities that hide and lock page items, the order update and
    // the undo history of "Execute command".
public:
    static constexpr int32_t kCatComponentOrder = 30;
    enum : int32_t {
        kOptPutTemplateIntoDoc = 23,
        kOptUpdateCompsOrder = 29,
        kOptClearUndoHistory = 43,
        kItemSetVisible = 23,
        kItemLockBoxes = 24,
    };
    // "Component z-order": with a database document, its components that its variant files hold,
    // in the stacking order of its variant, one "komordi: ... komkeyi: ... komkavkeyi: ...
    // kombezc: ... " line each; the component load's failure is answered.
    [[nodiscard]] int32_t ShowComponentOrder();
    // "SetVisible": the page items of the current spread hidden; "LockBoxes": the selected page
    // items locked. One host step each.
    [[nodiscard]] int32_t HideCurrentItems();
    [[nodiscard]] int32_t LockSelectedBoxes();
    // Option 23 through the template module, every current component template with the current
    // template document (the last placement's code); option 29 through the components UI module;
    // option 43 through the host's undo history.
    [[nodiscard]] int32_t PutCompTemplatesIntoDoc();
    [[nodiscard]] int32_t UpdateSelectedCompsOrder();
    [[nodiscard]] int32_t ClearFrontUndoHistory();
};
