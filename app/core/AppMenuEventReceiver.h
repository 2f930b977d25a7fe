// The system's own top-level menu in the host's main menu bar: login, the document, template,
// asset, configuration and automation-job commands and the show/hide items of the palettes; in
// automation mode only the automat's commands. Every menu and item is a member made with the
// receiver; the host shows the items in the order they were made, so the members stand in the
// order the menu lists them. Each rebuild sets texts, palette numbers and action ids again; an item
// a rebuild does not place stays out of the menu. Every submenu, item and list is placed, enabled
// and dispatched from the table the menu rows of the module.list files make (kMenuEntries); the
// members named there are what a row's item, text, placing and action call on.
// The session's menu event manager owns the receiver once it is made.
#pragma once

#include "ix/core/IxMenu.h"
#include "ix/core/IxMenuEventReceiver.h"
#include "ix/core/IxMenuItem.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class ConfigData;
class DocParam;
class IModConfig;
class IxUIDRef;
class Document;
class ZTObjArr;
class IxPallete;
class VeskLayoutApp;

class AppMenuEventReceiver : public IxMenuEventReceiver {
public:
    // The root menu's key, as the host's menu bar names it.
    static constexpr const char16_t *kRootMenuKey = u"0xAD200kVeskLayoutCatalogMenuItemKey";
    // The text block of the menu's texts.
    static constexpr int32_t kTextBlock = 262;

    // The application is not owned.
    explicit AppMenuEventReceiver(VeskLayoutApp *app);
    ~AppMenuEventReceiver() override;

    // What the enabled states of the interactive menu depend on, gathered once per update.
    struct Conditions {
        int32_t busy = 0;               // B
        int32_t loggedIn = 0;           // L: a manager factory
        int32_t front = 0;              // F: a front document
        int32_t database = 0;           // D: it is a database document
        int32_t temporary = 0;          // T: a temporary document
        int32_t docTemplate = 0;        // V: a template document
        int32_t loaded = 0;             // O: documents or templates loaded
        int32_t section = 0;            // S: a section document
        int32_t dunka = 0;              // K: the Dunka edition
        int32_t maySaveLocal = 0;       // R1 (with D)
        int32_t mayModifyLayout = 0;    // R2 (with D)
        int32_t ownVariant = 0;         // M (with D): the document shows its catalogue's variant
        int32_t frameSelected = 0;      // X: one page item with a frame content kind
        int32_t zereder = 0;            // Q (with L and D)
        int32_t scaleUsingVfs = 0;      // P1
        int32_t replaceNonVesk = 0;     // P2
        int32_t mayOpenTemplates = 0;   // G
        int32_t catalogTypeAllowed = 0; // C
        int32_t zivExport = 0;          // N
        int32_t limitText = 0;          // U
        int32_t mayChangeDocStatus = 0; // W
        int32_t automatActive = 0;      // A (automation mode)
    };
    // What a build places items by; known in interactive work only.
    struct Placing {
        int32_t loggedIn = 0; // L
        int32_t database = 0; // D: a database document in front
        int32_t dunka = 0;    // K
    };

    // The whole menu, for the mode the application runs in.
    void OnBuildMenus() override;
    // The enabled flag of every item, from the login, the front document, the rights and the
    // edition; after every build and every action.
    void OnUpdateMenuStates() override;
    void UpdateMenus();
    // The interactive items' flags for these conditions, and those of the automation mode.
    void UpdateStandardMenus(const Conditions &c);
    void UpdateAutomatMenus(int32_t loggedIn, int32_t automatActive);
    // The conditions as they are now.
    Conditions GatherConditions();
    // The action of the chosen item; ignored while the application is busy.
    void OnMenuAction(int32_t actionId) override;
    // Logs out when logged in, else asks for the login.
    void OnLoginLogout();
    // The settings dialog on the module's record; after OK the record is saved, 1051 is sent and
    // the context takes the language and the palette set over.
    void OnConfiguration();
    // The palette sets, with the set in force of the settings record; nothing follows the dialog.
    void OnPerspectives();
    // The last frame of each selected text thread, once, gets its overflow resolved.
    [[nodiscard]] int32_t ResolveSelectedOverflow(const IxUIDRef &document);

    // The recent-documents list of the current database configuration: at most this many items.
    static constexpr int32_t kRecentItemCount = 10;
    // The INI section's prefix before the database configuration's name.
    static constexpr const char *kRecentFilesPrefix = "CS1";
    // 1 when the action id is one of the filled recent items.
    int32_t IsRecentDocumentAction(int32_t actionId) const;
    // Opens the document of the chosen recent item; an entry that does not open leaves the list.
    void OnOpenRecentDocument(int32_t actionId);
    // Empties every entry of the list.
    void OnClearRecentDocuments();
    // Puts the job's document at the front of the list, once.
    void AddRecentDocument(const DocParam &job);

    // The project-variant, content-variant and e-proof lists of the front database document: at
    // most this many items each.
    static constexpr int32_t kVariantItemCount = 256;
    // An entry of such a list; the e-proof list's separator has the text ":-" and key -1.
    struct VariantEntry {
        ZTWString text;
        int32_t key = 0;
    };
    // A list with the document key it was built for (0: none).
    struct VariantList {
        int32_t cacheKey = 0;
        std::vector<VariantEntry> entries;
    };
    const VariantList &GetProjectVariants() const { return m_projectVariants.list; }
    const VariantList &GetContentVariants() const { return m_contentVariants.list; }
    const VariantList &GetEproofVariants() const { return m_eproofVariants.list; }
    int32_t IsProjectVariantAction(int32_t actionId) const;
    int32_t IsContentVariantAction(int32_t actionId) const;
    int32_t IsEproofAction(int32_t actionId) const;
    // Brings the front document's chosen project variant (or content variant) to the front;
    // a failure is shown.
    void OnSwitchProjectVariant(int32_t actionId);
    void OnSwitchContentVariant(int32_t actionId);
    // Asks for the e-proof jobs of the chosen document variant of the front document.
    void OnRequestEproof(int32_t actionId);

    // Hides a shown palette and shows a hidden one; nothing without a palette.
    static void TogglePalette(IxPallete *palette);

    // The mode a row belongs to.
    enum class Mode { Interactive, Automat, Both };
    // An item of the menu: the item and its submenu, the mode, what places it for a build, when
    // it is enabled and what choosing it runs with the front document (or null without one); a
    // separator is neither enabled nor run.
    struct MenuEntry {
        IxMenuItem AppMenuEventReceiver::*item;
        IxMenu AppMenuEventReceiver::*menu;
        Mode mode;
        void (*place)(AppMenuEventReceiver &r, const Placing &p);
        bool (*enabled)(const Conditions &c);
        int32_t (*run)(AppMenuEventReceiver &r, const IxUIDRef *front);
    };
    // A submenu: named under its parent, when placed, before the items take its path.
    struct SubmenuEntry {
        Mode mode;
        void (*place)(AppMenuEventReceiver &r, const Placing &p);
    };
    // A list a provider fills: built with every build, brought up to date with the items' states
    // (or not), and asked for an action: 1 when the id was one of its items.
    struct ListEntry {
        Mode mode;
        void (*build)(AppMenuEventReceiver &r, const Placing &p);
        void (*update)(AppMenuEventReceiver &r, const Conditions &c);
        int32_t (AppMenuEventReceiver::*run)(int32_t actionId);
    };

private:
    // The generated rows' functions.
    struct Rows;

    // No palette number governs the item.
    static constexpr int32_t kNoPalette = -1;

    // The items of this mode: the interactive or the automation mode.
    static bool InMode(Mode rowMode, bool automat);
    void Build(bool automat);
    void Enable(const Conditions &c, bool automat);

    // What the rows run, with the front document or null: an error to show, or 0.
    [[nodiscard]] int32_t RunLogin(const IxUIDRef *front);
    [[nodiscard]] int32_t RunAbout(const IxUIDRef *front);
    [[nodiscard]] int32_t RunAutomatStartStop(const IxUIDRef *front);
    [[nodiscard]] int32_t RunAutomatSettings(const IxUIDRef *front);
    [[nodiscard]] int32_t RunAutomatReport(const IxUIDRef *front);
    [[nodiscard]] int32_t RunDebugBatch(const IxUIDRef *front);
    [[nodiscard]] int32_t RunDocumentSettings(const IxUIDRef *front);
    [[nodiscard]] int32_t RunSaveVariant(const IxUIDRef *front);
    [[nodiscard]] int32_t RunDocumentCheck(const IxUIDRef *front);
    [[nodiscard]] int32_t RunResolveOverflow(const IxUIDRef *front);
    [[nodiscard]] int32_t RunOpenTemplate(const IxUIDRef *front);
    [[nodiscard]] int32_t RunConfiguration(const IxUIDRef *front);
    [[nodiscard]] int32_t RunPerspectives(const IxUIDRef *front);
    // The login item's text: the login, the logout, or with the debug palette the logout with
    // the database configuration and the user.
    ZTWString LoginText() const;
    // Without a configuration server in the settings: says so, then opens the settings on their
    // General tab until a server is given or the dialog is cancelled; a given server's database
    // configurations are loaded and the settings saved.
    void AskForConfigurationServer(IModConfig &config, ConfigData &settings);
    int32_t IsAutomatActive() const;
    int32_t HasDebugPalette() const;
    // A database document in front that is not the only variant open.
    int32_t AreVariantListsShown() const;
    // The jobs items' palette number and action, by edition; the limit-text item's action.
    int32_t JobsPaletteNumber(const Placing &p) const;
    // Automation mode's automat-jobs item follows the job palette's number in the palette set.
    int32_t AutomatJobsPaletteNumber(const Placing &p) const;
    int32_t JobsFeature(const Placing &p) const;
    int32_t LimitTextFeature(const Placing &p) const;
    // The lists' providers: 1 when the action was one of the list's items.
    [[nodiscard]] int32_t RunRecentAction(int32_t actionId);
    [[nodiscard]] int32_t RunProjectVariantAction(int32_t actionId);
    [[nodiscard]] int32_t RunContentVariantAction(int32_t actionId);
    [[nodiscard]] int32_t RunEproofAction(int32_t actionId);

    // A variant list with its submenu's items, made when first needed and kept for reuse.
    struct VariantItems {
        VariantList list;
        std::vector<std::unique_ptr<IxMenuItem>> items;
        int32_t filled = 0;
    };

    // The list follows the front document; its items go into the submenu only where it is placed.
    void BuildVariantItems(VariantItems &variants, IxMenu &menu, int32_t placed,
                           int32_t (Document::*keysOf)(ZTObjArr &) const, size_t minimum);
    void BuildProjectVariantItems(int32_t placed);
    void BuildContentVariantItems(int32_t placed);
    void BuildEproofItems(int32_t placed);
    void UpdateProjectVariantItems(int32_t busy);
    void UpdateContentVariantItems(int32_t busy);
    void UpdateEproofItems(int32_t busy);
    // Items 0.. of the list into the menu; at most kVariantItemCount.
    static void FillVariantItems(VariantItems &variants, IxMenu &menu);
    // The index of the filled item with the action id, or -1.
    static int32_t FindVariantItem(const VariantItems &variants, int32_t actionId);
    void SwitchToVariant(const VariantItems &variants, int32_t actionId);
    // The recent submenu with its items, when logged in and the list has entries.
    void BuildRecentItems(int32_t placed);
    // The current database configuration's name as the INI section names it.
    std::string RecentFilesDatabase() const;
    // The item in the menu with the same text as name and title.
    static void Place(IxMenuItem &item, IxMenu &menu, int32_t textId);
    // The submenu under the parent with that text.
    static void PlaceMenu(IxMenu &menu, IxMenu &parent, int32_t textId);
    // A show/hide item: its Hide text while the palette exists and is shown, else its Show text.
    static void PlaceToggle(IxMenuItem &item, IxMenu &menu, IxPallete *palette, int32_t showId, int32_t hideId);
    // Palette number and action ids; an action id already there is not added again.
    static void Govern(IxMenuItem &item, int32_t paletteNumber, std::initializer_list<int32_t> actionIds);

    int32_t IsLoggedIn() const;
    int32_t IsDunkaEdition() const;
    // The front document carries a document slug with a document-variant file key.
    int32_t IsDatabaseDocumentInFront() const;
    int32_t IsSingleVariantOpen() const;
    IxPallete *JobsPalette() const;
    IxPallete *DocumentPalette() const;
    IxPallete *PlacePalette() const;
    IxPallete *StrikePalette() const;
    IxPallete *TablePalette() const;
    IxPallete *PropertyEditPalette() const;
    IxPallete *LimitTextPalette() const;
    IxPallete *TextXmlContentPalette() const;
    IxPallete *DebugPalette() const;
    IxPallete *ElementListPalette() const;
    IxPallete *LinkListPalette() const;
    IxPallete *AssignImagesPalette() const;
    IxPallete *ArticleListPalette() const;
    IxPallete *PriceListPalette() const;
    IxPallete *IndexListPalette() const;
    IxPallete *AttributeListPalette() const;
    IxPallete *CompArtAssignListPalette() const;
    IxPallete *ImageBrowserPalette() const;
    IxPallete *CorrectPalette() const;
    IxPallete *DocPageListPalette() const;
    IxPallete *LogListPalette() const;
    IxPallete *IndexPalette() const;
    IxPallete *BoxNamePalette() const;
    IxPallete *MobilePalette() const;
    IxPallete *SectionDocumentPalette() const;
    IxPallete *CompTemplatePalette() const;
    IxPallete *ElementLayoutsPalette() const;
    IxPallete *RasterPagesPalette() const;
    IxPallete *GridListPalette() const;
    IxPallete *LogoPalette() const;
    IxPallete *ElementBrowserPalette() const;
    IxPallete *EleDetailsAssignThumbsPalette() const;
    IxPallete *EditAutomatJobsPalette() const;
    IxPallete *AutomatLogPalette() const;

    VeskLayoutApp *m_app;

    // In the order the menu lists them.
    IxMenu m_root;
    IxMenuItem m_login;
    IxMenuItem m_separator1;
    // Automation mode.
    IxMenuItem m_automatStartStop;
    IxMenuItem m_automatSettings;
    // The debug batch of automation mode, listed after the settings.
    IxMenuItem m_automatDebugBatch;
    IxMenuItem m_automatReport;
    IxMenuItem m_automatJobs;
    // Interactive work.
    IxMenuItem m_documents;
    IxMenu m_recentMenu;
    IxMenuItem m_jobs;
    IxMenuItem m_documentStatus;
    IxMenuItem m_batchPrint;
    IxMenu m_projectVariantMenu;
    IxMenu m_contentVariantMenu;
    IxMenu m_assetsMenu;
    IxMenuItem m_updateAssets;
    IxMenuItem m_assetKeys;
    IxMenuItem m_adjustAssetSize;
    IxMenuItem m_replaceLocalAssets;
    // Both modes.
    IxMenuItem m_debugBatch;
    IxMenuItem m_export;
    IxMenuItem m_positionNumbering;
    IxMenuItem m_documentSettings;
    IxMenuItem m_saveVariant;
    IxMenuItem m_automaticPlacement;
    IxMenuItem m_documentCheck;
    IxMenuItem m_documentSchedule;
    IxMenuItem m_generateIndex;
    IxMenuItem m_componentAreas;
    IxMenuItem m_resolveOverflow;
    IxMenuItem m_separator3;
    IxMenuItem m_openTemplate;
    IxMenuItem m_templateSettings;
    IxMenuItem m_copyFromTemplate;
    IxMenuItem m_separator4;
    IxMenuItem m_configuration;
    IxMenuItem m_perspectives;
    IxMenuItem m_separator5;
    IxMenu m_automatJobsMenu;
    IxMenu m_eproofMenu;
    IxMenuItem m_requestCertified;
    IxMenuItem m_requestPdf;
    IxMenuItem m_requestPostscript;
    IxMenuItem m_requestElementPdf;
    IxMenuItem m_requestComponentAreas;
    IxMenuItem m_requestZivExport;
    IxMenuItem m_requestShopExport;
    IxMenuItem m_automatJobsPalette;
    IxMenu m_palettesMenu;
    IxMenuItem m_placeholders;
    IxMenuItem m_paletteJobs;
    IxMenuItem m_strikes;
    IxMenuItem m_tables;
    IxMenuItem m_placeholderEditor;
    IxMenuItem m_limitText;
    IxMenuItem m_textXmlContent;
    // Also in automation mode.
    IxMenuItem m_debug;
    IxMenuItem m_palettesSeparator;
    IxMenu m_elementPalettesMenu;
    IxMenuItem m_elementsAndComponents;
    IxMenuItem m_linksList;
    IxMenuItem m_assignedAssets;
    IxMenuItem m_articleList;
    IxMenuItem m_priceList;
    IxMenuItem m_indexAssignments;
    IxMenuItem m_attributeList;
    IxMenuItem m_componentArticleAssignments;
    IxMenuItem m_assetLightTable;
    IxMenu m_documentPalettesMenu;
    IxMenuItem m_paletteDocuments;
    IxMenuItem m_correctionList;
    IxMenuItem m_documentPages;
    IxMenuItem m_documentCheckReport;
    IxMenuItem m_index;
    IxMenuItem m_boxIdentifications;
    IxMenuItem m_mobilePublishing;
    IxMenuItem m_sectionDocument;
    IxMenuItem m_componentTemplates;
    IxMenu m_layoutsMenu;
    IxMenuItem m_elementLayouts;
    IxMenuItem m_pageLayouts;
    IxMenuItem m_gridList;
    IxMenuItem m_logos;
    IxMenu m_searchMenu;
    IxMenuItem m_elementSearch;
    IxMenuItem m_elementSearchAssignedAssets;
    IxMenuItem m_separator2;
    IxMenuItem m_about;
    // The recent submenu's items: made after every other item, they come in the submenu's order.
    IxMenuItem m_recentItems[kRecentItemCount];
    int32_t m_recentFilled = 0;
    // The document-status right of the last database document in front, by its working plan;
    // asked again only when another plan comes to the front.
    int32_t m_docStatusWorkPlan = -1;
    int32_t m_docStatusRight = 0;
    IxMenuItem m_recentSeparator;
    IxMenuItem m_clearRecent;
    // The variant submenus' items, made after the others as the lists need them.
    VariantItems m_projectVariants;
    VariantItems m_contentVariants;
    VariantItems m_eproofVariants;

    // Generated from the menu rows: the submenus, the items by submenu and place, the lists.
    static const SubmenuEntry kSubmenus[];
    static const size_t kSubmenuCount;
    static const MenuEntry kMenuEntries[];
    static const size_t kMenuEntryCount;
    static const ListEntry kMenuLists[];
    static const size_t kMenuListCount;
};
