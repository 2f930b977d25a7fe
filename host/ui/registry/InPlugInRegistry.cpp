#include "host/ui/registry/InPlugInRegistry.h"

#include "host/ui/registry/InFactoryRecord.h"

namespace in_plugin_registry {

// The plug-in's classes. The session carries the plug-in's session data, UI data and idle task; the
// start-up service's class carries the service and the application observer; the start-up command
// has its own class.
constexpr const char kClasses[] = "addin 0x7F0001\n"
                                  "    interface 0xAD021 implementation 0xAD080\n"
                                  "    interface 0xAD032 implementation 0xAD098\n"
                                  "    interface 0xAD008 implementation 0xAD043\n"
                                  // The front document last reported, on the application.
                                  "    interface 0xAD025 implementation 0x7F010C\n"
                                  // The top panel of the plug-in's dialogs: the host's panel
                                  // pieces with the plug-in's view, controller, observer and
                                  // window data provider.
                                  "class 0xAD0F0 InDialogPanelBoss\n"
                                  "    interface 0x601 implementation 0xAD004\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x603 implementation 0x7F0145\n"
                                  "    interface 0x62A implementation 0xAD001\n"
                                  "    interface 0x62C implementation 0x7F0150\n"
                                  "    interface 0xAD000 implementation 0xAD000\n"
                                  "    interface 0x11A implementation 0xAD002\n"
                                  "    interface 0x7F0606 implementation 0xAD040\n"
                                  // The action component of the framework's menu items, with
                                  // the dynamic menu that registers their actions.
                                  "class 0xAD005 InActionComponentBoss\n"
                                  "    interface 0xD201 implementation 0xAD006\n"
                                  "    interface 0x7F0616 implementation 0xAD007\n"
                                  // The top panel of the plug-in's palettes: as the dialogs'
                                  // panel, with the palette panel view and no dialog controller.
                                  "class 0xAD003 InPalettePanelBoss\n"
                                  "    interface 0x601 implementation 0xAD003\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x603 implementation 0x7F0145\n"
                                  "    interface 0xAD000 implementation 0xAD000\n"
                                  "    interface 0x11A implementation 0xAD002\n"
                                  "    interface 0x7F0606 implementation 0xAD040\n"
                                  // The flyout entries the host's dispatch hands to the panel.
                                  "    interface 0xD201 implementation 0xAD0B3\n"
                                  // The palette services that make the palettes' panels.
                                  "class 0xAD0F3 InPaletteServiceBoss\n"
                                  "    interface 0x7F1003 implementation 0xAD055\n"
                                  "    interface 0x7F0615 implementation 0xAD056\n"
                                  // The class of the palettes' flyout actions: its component
                                  // hands them to the host's flyout-menu dispatch.
                                  "class 0xAD04C InContextMenuActionComponentBoss\n"
                                  "    interface 0xD201 implementation 0xAD0B6\n"
                                  "    interface 0x171 implementation 0x7F0167\n"
                                  // The export component that takes over the host's export
                                  // action, and the two action filters, the export one last.
                                  "class 0xAD050 InExportActionComponentBoss\n"
                                  "    interface 0xD201 implementation 0xAD0B8\n"
                                  "class 0xAD0F1 InActionFilterBoss\n"
                                  "    interface 0x7F0614 implementation 0xAD057\n"
                                  "class 0xAD0F2 InExportActionFilterBoss\n"
                                  "    interface 0x7F0614 implementation 0xAD0B7\n"
                                  "class 0xAD1F0 InStartupShutdownBoss\n"
                                  "    interface 0x7F1001 implementation 0xAD044\n"
                                  "    interface 0x11A implementation 0xAD059\n"
                                  "class 0xAD029 InStartupCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD05F\n"
                                  // The command that carries a framework command; every document
                                  // carries the document observer and the command observer.
                                  "class 0xAD028 InCommandCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD05D\n"
                                  "    interface 0xAD014 implementation 0xAD05E\n"
                                  "    interface 0x1004 implementation 0x7F0109\n"
                                  // The session's text-limit state.
                                  "addin 0x7F0001\n"
                                  "    interface 0xAD106 implementation 0x7F0111\n"
                                  "addin 0x7F0003\n"
                                  "    interface 0xAD00A implementation 0xAD049\n"
                                  "    interface 0xAD029 implementation 0xAD090\n"
                                  // The document's flags and the file-handler class it had.
                                  "    interface 0xAD010 implementation 0x7F010A\n"
                                  "    interface 0xAD028 implementation 0x7F010A\n"
                                  "    interface 0xAD031 implementation 0x7F010A\n"
                                  "    interface 0xAD02A implementation 0x7F010A\n"
                                  "    interface 0xAD01E implementation 0x7F010B\n"
                                  // The responders of the document signals and of the front document.
                                  "class 0xAD03D InDocWchResponderBoss\n"
                                  "    interface 0x7F1003 implementation 0xAD03D\n"
                                  "    interface 0x7F1004 implementation 0xAD03C\n"
                                  "class 0xAD048 InDocumentChgResponderBoss\n"
                                  "    interface 0x7F1003 implementation 0x7F0127\n"
                                  "    interface 0x7F1004 implementation 0xAD048\n"
                                  // The file handler every document gets after new and open.
                                  "class 0xAD034 InDocFileHandlerBoss\n"
                                  "    interface 0xE19 implementation 0xAD03B\n"
                                  // The layout message commands and the guide commands.
                                  "class 0xAD047 InBoxCopyMsgCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD096\n"
                                  "    interface 0x1006 implementation 0x7F0113\n"
                                  "class 0xAD031 InPutIntoDocMsgCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD06E\n"
                                  "class 0xAD032 InDeleteFromDocMsgCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD06F\n"
                                  "class 0xAD033 InDeleteTextMsgCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD070\n"
                                  "    interface 0x1015 implementation 0x7F0128\n"
                                  "    interface 0x1006 implementation 0x7F0113\n"
                                  "class 0xAD04A InDeleteImageItemCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD09C\n"
                                  "class 0xAD043 InNewGuideCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD089\n"
                                  "    interface 0x3302 implementation 0x7F0116\n"
                                  "    interface 0x1002 implementation 0x7F0111\n"
                                  "class 0xAD04B InSetGuideDataCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD09E\n"
                                  "    interface 0x1002 implementation 0x7F0111\n"
                                  // The records on page items: the storage object with its owner and
                                  // copy hooks, the record commands, the records side of page items,
                                  // the document's storage and page-item lists, the copy-source record
                                  // of documents (the scrap keeps the copied storage objects as they
                                  // are: a paste takes the records from them), the database observer
                                  // on the session database's root.
                                  "class 0xAD02F InMultyStorageBoss\n"
                                  "    interface 0xAD017 implementation 0xAD066\n"
                                  "    interface 0x133 implementation 0x7F0110\n"
                                  "    interface 0x7F1006 implementation 0xAD092\n"
                                  "    interface 0x119 implementation 0x7F0105\n"
                                  "class 0xAD02C InAddSlugCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD069\n"
                                  "    interface 0xAD016 implementation 0xAD06C\n"
                                  "class 0xAD02D InSetSlugCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD06A\n"
                                  "    interface 0xAD016 implementation 0xAD06C\n"
                                  "    interface 0x1002 implementation 0x7F0111\n"
                                  "class 0xAD02E InDelSlugCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD06B\n"
                                  "    interface 0x1002 implementation 0x7F0111\n"
                                  "class 0xAD030 InDelAllSlugCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD06D\n"
                                  "class 0xAD044 InSubItemFromMultyStorageCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD08B\n"
                                  "    interface 0x1004 implementation 0x7F0109\n"
                                  "class 0xAD045 InSetPluginIgnoredCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD075\n"
                                  "addin 0x401\n"
                                  "    interface 0xAD018 implementation 0xAD067\n"
                                  "    interface 0xAD01F implementation 0x7F010A\n"
                                  "addin 0x6201\n"
                                  "    interface 0xAD018 implementation 0xAD067\n"
                                  "    interface 0xAD01F implementation 0x7F010A\n"
                                  "addin 0x7F0003\n"
                                  "    interface 0xAD019 implementation 0xAD068\n"
                                  "    interface 0xAD02E implementation 0xAD091\n"
                                  "    interface 0xAD025 implementation 0x7F010C\n"
                                  "addin 0x7F0002\n"
                                  "    interface 0xAD030 implementation 0xAD094\n"
                                  // The pop-up button: its panel builds the field and the arrow
                                  // button, whose subjects pass their changes on to the panel's.
                                  "class 0xAD024 InPopupButtonBoss\n"
                                  "    interface 0x601 implementation 0xAD050\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "class 0xAD022 InPopupButtonFieldBoss\n"
                                  "    interface 0x601 implementation 0x7F0140\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0xAD051\n"
                                  "    interface 0x603 implementation 0x7F0145\n"
                                  "class 0xAD023 InPopupButtonArrowBoss\n"
                                  "    interface 0x601 implementation 0x7F0140\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0xAD051\n"
                                  "    interface 0x603 implementation 0x7F0145\n"
                                  // The drawing area every custom control panel makes for itself:
                                  // the double-buffered view, the event handler and the generic
                                  // provider that forwards to the panel's concrete one.
                                  "class 0xAD00E InCustomCtrlAreaBoss\n"
                                  "    interface 0x601 implementation 0xAD02C\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x108 implementation 0xAD029\n"
                                  "    interface 0xAD001 implementation 0xAD02A\n"
                                  "    interface 0x7F0605 implementation 0xAD02D\n"
                                  // The list box: the custom control panel with the list box's
                                  // provider; its editor panel and the in-place editors, whose
                                  // classes tell the editors' keys apart.
                                  "class 0xAD001 InListBoxBoss\n"
                                  "    interface 0x601 implementation 0xAD02B\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x1003 implementation 0x7F010A\n"
                                  "    interface 0x11A implementation 0xAD028\n"
                                  "    interface 0xAD00E implementation 0xAD052\n"
                                  "    interface 0xAD002 implementation 0xAD014\n"
                                  "class 0xAD0F4 InInlinePanelBoss\n"
                                  "    interface 0x601 implementation 0x7F0141\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x11A implementation 0xAD04B\n"
                                  "class 0xAD0F5 InInlineEditBoss\n"
                                  "    interface 0x601 implementation 0x7F0140\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x603 implementation 0x7F0145\n"
                                  "    interface 0x62F implementation 0x7F0148\n"
                                  "    interface 0x108 implementation 0xAD04A\n"
                                  "class 0xAD01B InInlineDropDownBoss\n"
                                  "    interface 0x601 implementation 0x7F0140\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x603 implementation 0x7F0145\n"
                                  "    interface 0x637 implementation 0x7F0149\n"
                                  "    interface 0x636 implementation 0x7F014A\n"
                                  "    interface 0x108 implementation 0xAD04A\n"
                                  "class 0xAD01D InInlineCheckBoxBoss\n"
                                  "    interface 0x601 implementation 0x7F0140\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x603 implementation 0x7F0145\n"
                                  "    interface 0x62B implementation 0x7F0147\n"
                                  "    interface 0x108 implementation 0xAD04A\n"
                                  // The caret of a text selection, set from a drop.
                                  "addin 0x7F0E60\n"
                                  "    interface 0xAD00D implementation 0xAD04E\n"
                                  "addin 0x7F0E61\n"
                                  "    interface 0xAD00D implementation 0xAD04F\n"
                                  "addin 0x7F0E62\n"
                                  "    interface 0xAD00D implementation 0xAD04F\n"
                                  // The data exchange learns the plug-in's flavour from it.
                                  "class 0xAD0F6 InDataExchangeBoss\n"
                                  "    interface 0x7F060A implementation 0xAD03F\n"
                                  // The plug-in's flavour over a document's layout view.
                                  "addin 0x7F0035\n"
                                  "    interface 0x7F0607 implementation 0xAD03E\n"
                                  // The settings record of edit boxes and the tip of picture buttons.
                                  "addin 0x7F0027\n"
                                  "    interface 0x7F0603 implementation 0xAD08A\n"
                                  "addin 0x7F002A\n"
                                  "    interface 0x7F0604 implementation 0xAD074\n";

} // namespace in_plugin_registry

const char *InPlugInClassResource() {
    return in_plugin_registry::kClasses;
}

InPlugInResources InPlugInRegistry() {
    InPlugInResources resources;
    resources.registerImplementations = &InFactoryRecord::RegisterAll;
    resources.classResource = &InPlugInClassResource;
    return resources;
}
