#pragma once

#include <cstdint>

class IxPlugin;
class IxPaletteSetConfig;
class IxPluginImpl;
class LBArray2;

// What the plug-in object asks of its host implementation. The host library fills the slot; an
// unfilled slot (or a null entry) leaves the plug-in without implementation, and each forwarding
// operation then answers its default.
struct IxPluginHost {
    IxPluginImpl *(*create)(int32_t pluginId, IxPlugin *plugin) = nullptr;
    void (*destroy)(IxPluginImpl *impl) = nullptr;
    int32_t (*getLanguage)(IxPluginImpl *impl) = nullptr;
    int32_t (*getDataLanguage)(IxPluginImpl *impl) = nullptr;
    int32_t (*setDataLanguage)(IxPluginImpl *impl, int32_t language) = nullptr;
    // (implementation id, class name) entries; the list is emptied first.
    void (*getImplementations)(IxPluginImpl *impl, LBArray2 &out) = nullptr;
    int16_t (*isImplEnabled)(IxPluginImpl *impl, int32_t id) = nullptr;
    void (*setImplEnabled)(IxPluginImpl *impl, int32_t id, int16_t enable) = nullptr;
    // The value of the plug-in's slot 12, handed on.
    void (*takeValue)(IxPluginImpl *impl, int32_t value) = nullptr;
    // Asks the host application to quit: 1 when it will, 0 when refused. With failed set the
    // application ends with a failure status (work it was started for could not start).
    int32_t (*quitApplication)(IxPluginImpl *impl, int32_t failed) = nullptr;
    // The host palettes made again from a palette set.
    int32_t (*applyPaletteSet)(const IxPaletteSetConfig &set) = nullptr;
    // Keeps the interface language and has every open window refresh its texts.
    int32_t (*setUILanguage)(IxPluginImpl *impl, int32_t language) = nullptr;
};
