// Window layouts: a window and its controls described as plain tables, from
// which LoadWindow builds the real windows. Positions and sizes are pixels;
// a control's position is relative to its parent's client area.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Form;
class Control;

// Event handlers. The window is passed because handlers reach its controls
// through it; a handler may destroy the window.
using FormEvent = void (*)(Form& form);
using FormQuery = bool (*)(Form& form);
using ControlEvent = void (*)(Form& form, Control& control);
using ItemEvent = void (*)(Form& form, Control& control, int item);

enum class ControlKind {
    Label,        // text on a background
    ShapeBox,     // a rectangle with a line and a fill; may hold other controls
    SuperButton,  // a flat push button with colours for its states
    Timer,        // no window: ticks every period milliseconds, 0 = stopped
    GroupBox,     // a panel that holds other controls, drawn like a shape box
    CheckBox,     // a box that the user ticks, with its caption beside it
    TitleButton,  // a flat button that shows its caption as a title; no tab stop
    ImageButton,  // a flat button that shows a picture; no tab stop
    ListBox,      // a list of items, each with a text and a picture beside it
};

// No colour given: the control shows its parent's background there.
constexpr COLORREF kNoColour = CLR_INVALID;

enum class TextAlign { Left, Centre, Right };

struct FontLayout {
    std::string face;  // empty: the framework's user-interface face
    int height = -12;  // as LOGFONT's lfHeight: negative is the character height
    int weight = FW_NORMAL;
    BYTE charset = DEFAULT_CHARSET;
};

// The colours of a control in one state.
struct StateColours {
    COLORREF text = RGB(0, 0, 0);
    COLORREF background = kNoColour;
};

struct ControlLayout {
    ControlKind kind = ControlKind::Label;
    std::string name;
    std::string parent;  // the name of an earlier control; empty: the window
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool visible = true;
    FontLayout font;
    StateColours normal;
    StateColours hover;    // while the pointer is over it (buttons)
    StateColours focused;  // while it has the keyboard focus (buttons); the selected item (lists)
    COLORREF lineColour = kNoColour;
    int lineWidth = 0;
    COLORREF fillColour = kNoColour;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    bool centredVertically = false;  // labels: one line, in the middle of the height
    bool handPointer = false;
    UINT period = 0;  // timers, milliseconds
    // The PNG bytes of an image button's picture; they must outlive the layout.
    std::string_view picture;
    int itemHeight = 0;  // list boxes: the height of each item, pixels

    ControlEvent onClick = nullptr;
    ControlEvent onLeftButtonDown = nullptr;
    ControlEvent onPointerEnter = nullptr;
    ControlEvent onPointerLeave = nullptr;
    ControlEvent onTick = nullptr;
    ControlEvent onChange = nullptr;      // check boxes: the user changed the tick
    ItemEvent onItemActivated = nullptr;  // list boxes: an item double-clicked or Entered

    // The builder: ControlLayout::Make(kind, name).In(parent).At(...)...
    static ControlLayout Make(ControlKind kind, std::string name) {
        ControlLayout layout;
        layout.kind = kind;
        layout.name = std::move(name);
        return layout;
    }
    ControlLayout& In(std::string parentName) {
        parent = std::move(parentName);
        return *this;
    }
    ControlLayout& At(int x, int y, int w, int h) {
        left = x, top = y, width = w, height = h;
        return *this;
    }
    ControlLayout& Caption(std::string text) {
        caption = std::move(text);
        return *this;
    }
    ControlLayout& Hidden() {
        visible = false;
        return *this;
    }
    ControlLayout& Font(std::string face, int lfHeight, int lfWeight = FW_NORMAL,
                        BYTE lfCharset = DEFAULT_CHARSET) {
        font = FontLayout{std::move(face), lfHeight, lfWeight, lfCharset};
        return *this;
    }
    // The normal colours; the hover and focused colours start as the same.
    ControlLayout& Colours(COLORREF text, COLORREF background) {
        normal = hover = focused = StateColours{text, background};
        return *this;
    }
    ControlLayout& HoverColours(COLORREF text, COLORREF background) {
        hover = StateColours{text, background};
        return *this;
    }
    ControlLayout& FocusedColours(COLORREF text, COLORREF background) {
        focused = StateColours{text, background};
        return *this;
    }
    ControlLayout& Line(COLORREF colour, int pixels = 1) {
        lineColour = colour, lineWidth = pixels;
        return *this;
    }
    ControlLayout& Fill(COLORREF colour) {
        fillColour = colour;
        return *this;
    }
    ControlLayout& Align(TextAlign how) {
        align = how;
        return *this;
    }
    ControlLayout& WordWrap() {
        wordWrap = true;
        return *this;
    }
    ControlLayout& CentredVertically() {
        centredVertically = true;
        return *this;
    }
    ControlLayout& HandPointer() {
        handPointer = true;
        return *this;
    }
    ControlLayout& Period(UINT milliseconds) {
        period = milliseconds;
        return *this;
    }
    ControlLayout& Picture(std::string_view pngBytes) {
        picture = pngBytes;
        return *this;
    }
    ControlLayout& ItemHeight(int pixels) {
        itemHeight = pixels;
        return *this;
    }
    ControlLayout& OnClick(ControlEvent handler) {
        onClick = handler;
        return *this;
    }
    ControlLayout& OnLeftButtonDown(ControlEvent handler) {
        onLeftButtonDown = handler;
        return *this;
    }
    ControlLayout& OnPointerEnter(ControlEvent handler) {
        onPointerEnter = handler;
        return *this;
    }
    ControlLayout& OnPointerLeave(ControlEvent handler) {
        onPointerLeave = handler;
        return *this;
    }
    ControlLayout& OnTick(ControlEvent handler) {
        onTick = handler;
        return *this;
    }
    ControlLayout& OnChange(ControlEvent handler) {
        onChange = handler;
        return *this;
    }
    ControlLayout& OnItemActivated(ItemEvent handler) {
        onItemActivated = handler;
        return *this;
    }
};

enum class WindowFrame {
    Dialog,      // a title bar with a close box, no sizing, no minimise or maximise box
    Borderless,  // no frame and no title bar; it shows a taskbar button
};

struct WindowLayout {
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;  // outer size, frame included
    WindowFrame frame = WindowFrame::Dialog;
    COLORREF background = RGB(255, 255, 255);
    // A borderless window's frame: a line of this colour round its edge.
    COLORREF border = kNoColour;
    bool topmost = false;
    bool visible = true;   // shown once its created event has run
    bool centred = false;  // placed in the middle of the primary screen instead of left, top
    int icon = 0;          // the program's icon resource for the title bar and taskbar; 0: none
    // Enter presses this button when the focus is on no other button.
    std::string defaultButton;
    // Esc acts as the close box.
    bool escapeCloses = false;

    FormEvent onCreated = nullptr;
    FormQuery onCanClose = nullptr;  // no handler: the window may close
    FormEvent onDestroyed = nullptr;
    // The user's session is ending (log-off, restart, shut-down): Windows may
    // end the process at any moment once this returns, and the window is
    // not destroyed first. The session's end is agreed to without asking.
    FormEvent onSessionEnding = nullptr;

    std::vector<ControlLayout> controls;
};
