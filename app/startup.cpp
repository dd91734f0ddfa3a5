#include "app/startup.h"

#include "app/classroom_client.h"
#include "app/message_window.h"
#include "app/resources/guide_text.h"
#include "app/resources/main_window_layout.h"
#include "app/schedule.h"
#include "framework/program_directory.h"
#include "framework/run_program.h"
#include "framework/ui/load_window.h"
#include "framework/whole_file.h"
#include "toolkit/windows/files.h"
#include "toolkit/windows/processes.h"
#include "toolkit/windows/window_lookup.h"

namespace {

void ShowStartupError(const std::string& text) { ShowMessage("错误", text, "知道了"); }

// Writes the guide, opens it in Notepad and makes the schedule folder; true
// when the student says the guide has been read.
bool ShowGuideOnFirstStart(const std::string& guide) {
    // Failures are not looked at: without the file Notepad shows nothing,
    // and the next start tries again.
    WriteFileBytes(guide, GuideText());
    // Quoted, so that a folder with a blank in its name still works.
    RunProgram("notepad \"" + guide + "\"");
    EnsureDirectory(LessonFolder());
    const int answer = ShowMessage("帮助说明",
                                   "您是否已仔细阅读说明？\r\n"
                                   "请仔细阅读并按照操作步骤要求后进行操作！\r\n"
                                   "操作完成之后再点击[已阅读]",
                                   "已阅读", "取消");
    return answer == 1;
}

}  // namespace

std::string GuidePath() { return ProgramDirectory() + "\\课程表如何使用？.txt"; }

HWND FindClientLoginWindow() {
    return FindWindowByClassTitle(nullptr, nullptr, kClientWindowClass, kClientLoginTitle);
}

int StartupRoutine() {
    if (!ProcessExists(kClientProcessName, false)) {
        ShowStartupError("请先 启动 腾讯课堂客户端！");
        return 0;
    }
    if (FindClientLoginWindow()) {
        ShowStartupError("请先 登录 腾讯课堂客户端！");
        return 0;
    }
    const std::string guide = GuidePath();
    if (!FileExists(guide) && !ShowGuideOnFirstStart(guide)) return 0;
    LoadWindow(MainWindowLayout());
    return 0;
}
