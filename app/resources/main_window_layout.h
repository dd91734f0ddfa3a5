// The layout of the main window, and the names of the controls that the
// program's code reaches.
#pragma once

#include "framework/ui/layout.h"

const WindowLayout& MainWindowLayout();

constexpr char kTitleBox[] = "分组框_标题";
constexpr char kTitleButton[] = "按钮_标题";
constexpr char kMinimiseButton[] = "按钮_最小化";
constexpr char kCloseButton[] = "按钮_关闭";
constexpr char kAutoSignInBox[] = "选择框_自动签到";
constexpr char kAutoEnterBox[] = "选择框_自动进入课堂";
constexpr char kSignInTimer[] = "时钟_检测签到";
constexpr char kClassTimer[] = "时钟_检测课堂";
constexpr char kAboutLabel[] = "标签_读入课程表";
constexpr char kScheduleBox[] = "分组框_课程表";
constexpr char kCourseList[] = "列表框_课程列表";
constexpr char kNoScheduleLabel[] = "标签_无课程表";
