// What the sign-in's tests share: the main window open with its switches on
// (no settings file), its sign-in timer slowed to once an hour so that
// every tick is the test's own (a stopped timer ignores its WM_TIMER), COM initialised for the
// listing, and the balloons recorded.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "app/sign_in.h"
#include "framework/ui/timer.h"
#include "tests/app/main_window_fixture.h"

class SignInTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        comInitialised_ = true;
        ASSERT_TRUE(Open());
        ASSERT_TRUE(SignInTimer());
        SignInTimer()->SetPeriod(kHourMs);
        tray_.Clear();
    }

    void TearDown() override {
        MainWindowTest::TearDown();
        if (comInitialised_) CoUninitialize();
    }

    Timer* SignInTimer() { return Get<Timer>(kSignInTimer); }

    // The balloons shown since the window opened: every change of the icon
    // after its tip was set.
    std::vector<NotifyIconCall> Balloons() const { return tray_.CallsOf(NIM_MODIFY); }

    static constexpr UINT kHourMs = 60 * 60 * 1000;
    static constexpr char kBalloonTitle[] = "Morvane - 腾讯课堂自动签到成功";

private:
    bool comInitialised_ = false;
};
