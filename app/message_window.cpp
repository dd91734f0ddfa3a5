#include "app/message_window.h"

#include <algorithm>
#include <vector>

#include "app/line_width.h"
#include "app/resources/message_window_layout.h"
#include "framework/text.h"
#include "framework/ui/form.h"
#include "framework/ui/load_window.h"

std::string messageTitle;
std::string messageText;
std::string messageOkCaption;
std::string messageCancelCaption;
int32_t messageResult = 0;

namespace {

// The message windows open now, innermost last, each with its own answer.
struct OpenMessage {
    Form* window = nullptr;  // known from its created event on
    int32_t answer = 0;
    MessageOkAction onOk = nullptr;
};

std::vector<OpenMessage>& OpenMessages() {
    static std::vector<OpenMessage> open;
    return open;
}

// Innermost first: a window already gone may have left its address to a
// newer one, never to an older one.
OpenMessage* OpenMessageOf(const Form& window) {
    std::vector<OpenMessage>& open = OpenMessages();
    for (auto message = open.rbegin(); message != open.rend(); ++message) {
        if (message->window == &window) return &*message;
    }
    return nullptr;
}

// Records the answer in messageResult and for the window's own ShowMessage;
// the window's entry, or null.
const OpenMessage* Answer(Form& window, int32_t answer) {
    messageResult = answer;
    OpenMessage* message = OpenMessageOf(window);
    if (message) message->answer = answer;
    return message;
}

struct LabelSize {
    int width;
    int height;
};

// The label holds the widest line, by estimate, and at least three lines.
LabelSize MessageLabelSize(const std::string& text) {
    int widest = 0;
    int count = 0;
    for (const std::string& line : SplitText(text, "\r\n")) {
        const int width = EstimateLineWidth(line);
        ++count;
        if (width > widest) widest = width;
    }
    if (count < 3) count = 3;
    widest = std::max(widest + 6, 336);
    return LabelSize{widest, static_cast<int>(count * 19.8)};
}

}  // namespace

int32_t ShowMessage(const std::string& title, const std::string& text, const std::string& okCaption,
                    const std::string& cancelCaption, MessageOkAction onOk) {
    messageTitle = title;
    messageText = text;
    messageOkCaption = okCaption;
    messageCancelCaption = cancelCaption;
    // A window that cannot be made must not answer with the last one's result.
    messageResult = 0;
    // Message windows shown inside this one's loop are gone again before its
    // own LoadWindow returns, so this entry is the last one then.
    const size_t mine = OpenMessages().size();
    OpenMessages().push_back(OpenMessage{nullptr, 0, onOk});
    LoadWindow(MessageWindowLayout(), true);
    const int32_t answer = OpenMessages()[mine].answer;
    OpenMessages().resize(mine);
    return answer;
}

void OnMessageWindowCreated(Form& window) {
    // The newest ShowMessage is the one still waiting for its window.
    if (!OpenMessages().empty() && !OpenMessages().back().window) {
        OpenMessages().back().window = &window;
    }
    SetDialogFrame(WindowHandleOf(window));

    Control* label = window.FindControl("标签_信息框内容");
    Control* controlArea = window.FindControl("外形框_控制区");
    Control* buttonPanel = window.FindControl("外形框_确认控制面板");
    Control* cancelFrame = window.FindControl("外形框_取消按钮_bg");
    Control* okButton = window.FindControl("超级按钮_确定");
    Control* cancelButton = window.FindControl("超级按钮_取消");
    if (!label || !controlArea || !buttonPanel || !cancelFrame || !okButton || !cancelButton) {
        return;
    }

    window.SetCaption(messageTitle);
    label->SetCaption(messageText);
    okButton->SetCaption(messageOkCaption);
    cancelButton->SetCaption(messageCancelCaption);
    // The OK button keeps its place at the right of the panel.
    if (messageCancelCaption.empty()) cancelFrame->SetVisible(false);

    const LabelSize size = MessageLabelSize(messageText);
    label->Move(kKeep, kKeep, size.width, size.height);
    window.Move(kKeep, kKeep, size.width + 54, size.height + 124);

    // Only the area's top line shows, as a rule above the buttons: its other
    // lines lie just outside the client area.
    controlArea->Move(-1, window.ClientHeight() - controlArea->Height() + 1,
                      window.ClientWidth() + 2, kKeep);
    buttonPanel->Move(controlArea->ClientWidth() - buttonPanel->Width(), 1, kKeep, kKeep);

    // Centred on the whole primary screen by the outer size.
    window.Move((GetSystemMetrics(SM_CXSCREEN) - window.Width()) / 2,
                (GetSystemMetrics(SM_CYSCREEN) - window.Height()) / 2, kKeep, kKeep);

    messageResult = 0;
    window.SetVisible(true);
}

void OnMessageOk(Form& window, Control&) {
    const OpenMessage* message = Answer(window, 1);
    if (MessageOkAction onOk = message ? message->onOk : nullptr) onOk();
    window.Destroy();
}

void OnMessageCancel(Form& window, Control&) {
    Answer(window, 2);
    window.Destroy();
}

void SetDialogFrame(HWND window) {
    // WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT, and nothing else.
    SetWindowLongA(window, GWL_EXSTYLE, 0x10101);
    SendMessageA(window, WM_SETICON, ICON_BIG, 0);
    SendMessageA(window, WM_SETICON, ICON_SMALL, 0);
    // Windows keeps the old frame until it is told that it changed.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
