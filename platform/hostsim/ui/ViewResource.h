// A plug-in's view resources: per dialog or panel one tree of widgets (kind, widget id, class, frame,
// text, further attributes, children), read from the plug-in's text.
//
// The form, one widget a line, children indented two spaces deeper than their parent:
//   # a comment
//   view 20001 locale 3            (a resource id; "locale N" limits it to that user-interface locale)
//   dialog 0xAD100 class 0x7F0022 frame 0 0 400 300 text "Settings"
//     button 0x602 frame 300 270 380 290 text "OK"
//     radiogroup 0xAD110 frame 10 10 200 80 title 0xAD111
//       radiobutton 0xAD112 frame 5 20 100 36 text "One"
// Attributes: class (a class id in place of the kind's), frame (left top right bottom in the parent),
// text (a translatable key or text), rsrc (picture resource id), binding (frame-binding flags),
// title (a radio group's title widget), max (an edit's maximum), hidden, disabled, tab "Title" (a tab
// selector's tab, repeatable). Kinds: panel, dialog, button, checkbox, radiobutton, radiogroup, edit,
// statictext, popup, imagebutton, splitbar, tabs. An unknown kind is read and refused when the widget
// is made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

struct ViewWidget {
    std::string kind;
    WidgetID id = kInvalidWidgetID;
    ClassID cls = kInvalidClass; // 0: the kind's host class
    PMRect frame;
    bool hasText = false;
    std::u16string text;
    RsrcID rsrc = 0;
    int32_t binding = 0;
    WidgetID title = kInvalidWidgetID;
    int32_t maxChars = 0;
    bool hidden = false;
    bool disabled = false;
    std::vector<std::u16string> tabs;
    int32_t line = 0;
    std::vector<ViewWidget> children;
};

struct ViewResource {
    RsrcID id = 0;
    int32_t locale = -1; // -1: every locale
    ViewWidget root;
};

class ViewResourceSet {
public:
    // Reads the text; false with the reason (naming the line) when a line cannot be read.
    bool Parse(const std::string &text, std::string &error);
    // The resource of the id for the locale: one written for the locale, else one for every locale.
    const ViewResource *Find(RsrcID id, int16_t locale) const;
    size_t Size() const { return fViews.size(); }

private:
    std::vector<ViewResource> fViews;
};

} // namespace hostsim
