#include "app/resources/message_window_layout.h"

#include "app/message_window.h"

namespace {

constexpr char kFace[] = "微软雅黑";

WindowLayout MakeMessageWindowLayout() {
    WindowLayout window;
    window.caption = "信息：";
    window.left = 50, window.top = 50, window.width = 390, window.height = 211;
    window.frame = WindowFrame::Dialog;
    window.background = RGB(249, 249, 249);
    window.topmost = true;
    window.defaultButton = "超级按钮_确定";
    window.escapeCloses = true;
    window.onCreated = OnMessageWindowCreated;
    using C = ControlLayout;
    window.controls = {
        C::Make(ControlKind::Label, "标签_信息框内容")
            .At(24, 16, 336, 88)
            .Font(kFace, -13, FW_NORMAL, GB2312_CHARSET)
            .Colours(RGB(96, 96, 96), RGB(249, 249, 249))
            .Align(TextAlign::Left)
            .WordWrap(),
        C::Make(ControlKind::ShapeBox, "外形框_控制区")
            .At(-1, 113, 450, 64)
            .Line(RGB(209, 209, 209), 1)
            .Fill(RGB(243, 243, 243)),
        C::Make(ControlKind::ShapeBox, "外形框_确认控制面板")
            .In("外形框_控制区")
            .At(145, 1, 194, 64)
            .Line(RGB(243, 243, 243), 1)
            .Fill(RGB(243, 243, 243)),
        C::Make(ControlKind::ShapeBox, "外形框_取消按钮_bg")
            .In("外形框_确认控制面板")
            .At(16, 14, 74, 34)
            .Line(RGB(192, 192, 192), 1),
        C::Make(ControlKind::SuperButton, "超级按钮_取消")
            .In("外形框_取消按钮_bg")
            .At(1, 1, 72, 32)
            .Caption("取消")
            .Font(kFace, -13, FW_NORMAL, GB2312_CHARSET)
            .Colours(RGB(96, 96, 96), RGB(236, 236, 236))
            .HoverColours(RGB(96, 96, 96), RGB(243, 243, 243))
            .HandPointer()
            .OnClick(OnMessageCancel),
        C::Make(ControlKind::ShapeBox, "外形框_确定按钮_bg")
            .In("外形框_确认控制面板")
            .At(104, 14, 74, 34)
            .Line(RGB(0, 148, 219), 1),
        C::Make(ControlKind::SuperButton, "超级按钮_确定")
            .In("外形框_确定按钮_bg")
            .At(1, 1, 72, 32)
            .Caption("确定")
            .Font(kFace, -13, FW_NORMAL, GB2312_CHARSET)
            .Colours(RGB(255, 255, 255), RGB(35, 184, 255))
            .HoverColours(RGB(255, 255, 255), RGB(62, 192, 255))
            .HandPointer()
            .OnClick(OnMessageOk),
    };
    return window;
}

}  // namespace

const WindowLayout& MessageWindowLayout() {
    static const WindowLayout layout = MakeMessageWindowLayout();
    return layout;
}
