/*
 * Reads the text selected in the front document and shows its interchange XML in an edit field. A
 * press of the button reaches ShowXml through OnControlEvent, which reads the range into an
 * IxStory, converts it and fills the field. UpdateControls greys the button out by similar
 * conditions, yet ShowXml tests its own again and returns 0 when there is nothing to read. The two
 * control pointers are either both set or both null after CreateControls, and the other methods
 * test them before use. The end of the file hands the palette's creation function to the
 * application in a table.
 */
#include "app/ui/PalTextXmlContent.h"

#include "app/core/PaletteHandles.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/AttachControls.h"
#include "app/ui/PalPreview.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPalleteUtils.h"

#include <new>

namespace pal_text_xml_content {

constexpr int32_t kButtonText = (257 << 16) | 2;
// The tools under which a text selection is read: the text tool's kind.
constexpr int16_t kTextTools = 2;
// The button's picture in the host's resources.
constexpr int32_t kButtonPicture = 30120;

} // namespace pal_text_xml_content

namespace ptxc = pal_text_xml_content;

PalTextXmlContent::PalTextXmlContent(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalTextXmlContent::~PalTextXmlContent() = default;

void PalTextXmlContent::CreateControls() {
    m_button =
        new (std::nothrow) IxImageButton(this, view_pal_text_xml_content::kNewFromDocument, ptxc::kButtonText, -1);
    m_text = new (std::nothrow) IxEdit(this, view_pal_text_xml_content::kXmlText, 0);
    // One failed allocation gives up both controls, so the palette never runs with half its set;
    // deleting the null one does nothing.
    if (!m_button || !m_text) {
        delete m_button;
        delete m_text;
        m_button = nullptr;
        m_text = nullptr;
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // AttachControls shows its error itself.
    if (AttachControls({m_button, m_text}) != 0) {
        m_button = nullptr;
        m_text = nullptr;
    }
}

void PalTextXmlContent::InitControls() {
    if (m_button)
        m_button->SetValue(ptxc::kButtonPicture);
    if (m_text) {
        m_text->SetText(ZTWString());
    }
}

void PalTextXmlContent::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // ShowXml returns 0 when there is no selection too, so only a failed read or conversion raises
    // an alert.
    if (widgetId == view_pal_text_xml_content::kNewFromDocument)
        if (const int32_t rc = ShowXml(); rc != 0)
            IxErrorAlert(rc);
}

void PalTextXmlContent::UpdateControls() {
    if (!IsShown() || !m_button)
        return;
    IxUIDRef front;
    const bool usable = IxDocUtils::GetFrontDocument(front) && IxLayoutUtils::IsToolActive(ptxc::kTextTools) &&
                        IxLayoutUtils::IsTextFrameSelected(nullptr);
    m_button->Enable(usable ? 1 : 0);
}

void PalTextXmlContent::GetSizeLimits() {
    m_minWidth = 207;
    m_minHeight = 112;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalTextXmlContent::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    // Leaving here keeps the field's frame as it was, because its new top depends on the button
    // row laid out next.
    if (row.Add(view_pal_text_xml_content::kNewFromDocument) != 0)
        return;
    int32_t controlsTop = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, controlsTop); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_text)
        return;
    // The field fills the palette below the button row.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_text->GetFrame(left, top, right, bottom);
    if (top != controlsTop)
        top = controlsTop;
    // Only the left edge survives from the old frame: with width 300, height 200 and controlsTop
    // 30 the field runs from (left, 30) to (300, 200).
    m_text->SetFrame(left, top, width, height);
}

int32_t PalTextXmlContent::ShowXml() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || !IxLayoutUtils::IsToolActive(ptxc::kTextTools))
        return 0;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!IxTextUtils::GetTextSelection(frame, story, start, end, length) || story.IsNull())
        return 0;
    // A caret stands for the whole story from its start.
    const int32_t from = start == end ? 0 : start;
    // A selection from 3 to 8 reads 5 characters from 3; a caret at 5 in a story of length 20
    // reads 20 from 0.
    const int32_t count = start == end ? length : end - start;
    IxStory text;
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, text, from, count))
        return rc;
    // The XML is built in a local string first, so a failure on the way leaves the field's earlier
    // text standing.
    ZTWString xml;
    if (const int32_t rc = StoryToXMLText(text, xml, 1, 1, 0))
        return rc;
    if (m_text)
        m_text->SetText(xml);
    return 0;
}

ZTWString PalTextXmlContent::GetXmlText() const {
    ZTWString text;
    if (m_text)
        m_text->GetText(text);
    return text;
}

int32_t CreateTextXmlContentPalette(VeskLayoutAppImpl &app) {
    // The window manager owns the palette from here on.
    return new (std::nothrow) PalTextXmlContent(app) ? 0 : ZTErr::ALLOCERR;
}

namespace {

// The login dialog offers its debug option while the debug palette exists.
int32_t DebugPaletteExists() {
    return PalDebugPtr() ? 1 : 0;
}

} // namespace

// Only function addresses are stored, so calling this creates no palette; that happens when the
// application calls an entry.
ModVeskLayoutAppUIPalettes CommonUiPalettes() {
    ModVeskLayoutAppUIPalettes palettes{};
    palettes.createPreview = &CreatePreviewPalette;
    palettes.createTextXmlContent = &CreateTextXmlContentPalette;
    palettes.resetPreview = &ResetPreviewPalette;
    palettes.debugPaletteExists = &DebugPaletteExists;
    return palettes;
}
