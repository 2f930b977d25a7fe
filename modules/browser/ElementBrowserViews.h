// What the element module asks of the three palettes it makes: the element browser, the
// assigned-thumbnails palette and the web-template list. The window manager owns a palette once
// it is made; the module keeps a pointer to each for its refreshes.
#pragma once

#include <cstdint>

class LanguageContext;
class proKeyObj;
class IModuleApp;
class ZTObjArr;

class ElementBrowserView {
public:
    virtual ~ElementBrowserView() = default;
    // The palette's own creation step; a code stops the other palettes.
    [[nodiscard]] virtual int32_t Create() = 0;
    virtual void ResetCriteria(int32_t afterLogout) = 0;
    virtual void ClearAfterLogout() = 0;
    virtual void InitCriteria() = 0;
    virtual void EnsureMinimumWidth() = 0;
    virtual void UpdateButtonStates() = 0;
    [[nodiscard]] virtual int32_t RefreshComponentDetails(int32_t rebuild) = 0;
    virtual void OnLanguageChanged(const LanguageContext &language) = 0;
    // The keys (proKeyObj) of the elements selected in the result list, in selection order;
    // empty when the list cannot tell them.
    [[nodiscard]] virtual int32_t GetSelectedElementKeys(ZTObjArr &keys) = 0;
};

class AssignedThumbsView {
public:
    virtual ~AssignedThumbsView() = default;
    [[nodiscard]] virtual int32_t Create() = 0;
    virtual void SetThumbnailSize(int16_t size) = 0;
    // The thumbnails of the current element loaded again.
    [[nodiscard]] virtual int32_t Reload() = 0;
    virtual void UpdateButtons() = 0;
    // The element browser's current element (0: none); its images are read again.
    virtual void SetElement(const proKeyObj &element) = 0;
};

class WebPreviewListView {
public:
    virtual ~WebPreviewListView() = default;
    [[nodiscard]] virtual int32_t Create() = 0;
    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;
    // The buttons by the login, the listed templates and the context's current elements.
    virtual void UpdateControls() = 0;
};

// The makers of the palettes; a maker that is not given makes no palette of its kind, one that
// answers null is out of memory.
struct ElementPaletteMakers {
    ElementBrowserView *(*makeBrowser)(IModuleApp &app) = nullptr;
    AssignedThumbsView *(*makeThumbnails)(IModuleApp &app) = nullptr;
    WebPreviewListView *(*makeWebPreview)(IModuleApp &app) = nullptr;
};
