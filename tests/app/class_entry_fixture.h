// What the tests of class entry share: the classroom client double as a
// separate process, with the client's URL scheme handed to it by the shell.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/class_entry.h"
#include "app/classroom_client.h"
#include "tests/support/client_double.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "tests/support/url_scheme.h"

constexpr DWORD kUrlTimeoutMs = 15000;

inline int64_t Now() { return ClientClockMs(); }

class EnterClassTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scheme_.registered()); }

    void StartClient(const std::string& scenario) {
        ASSERT_TRUE(client_.Start(scenario)) << client_.LogText();
    }

    // Runs EnterClass and returns how long it took, in ms.
    int64_t TimedEnterClass(const std::string& room) {
        const int64_t start = Now();
        EnterClass(room);
        return Now() - start;
    }

    // The URLs the client got, waiting for at least count of them.
    std::vector<std::string> Urls(size_t count) {
        return client_.WaitForUrls(count, kUrlTimeoutMs);
    }

    std::vector<ClientLogLine> Closes() {
        EXPECT_TRUE(client_.Sync());
        return client_.Events("close");
    }

    ScratchFolder folder_;
    ClientDouble client_{folder_.path()};
    RegisteredUrlScheme scheme_{kCourseUrlScheme, ClientUrlCommand()};
};

// A window of the test's own whose timer runs inside EnterClass's wait.
class Ticker {
public:
    Ticker(UINT periodMs, std::function<void(int tick)> onTick) : onTick_(std::move(onTick)) {
        window_.SetHandler([this](UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message != WM_TIMER) return false;
            onTick_(++ticks_);
            result = 0;
            return true;
        });
        SetTimer(window_.handle(), 1, periodMs, nullptr);
    }
    ~Ticker() { KillTimer(window_.handle(), 1); }
    int ticks() const { return ticks_; }

private:
    TestWindow window_;
    std::function<void(int)> onTick_;
    int ticks_ = 0;
};

// Expects call to open the course at once. A wait would run the caller's
// timers; the time is only a backstop, since most of it is the start of
// the client's hand-off process, some 40 ms on the 64-bit build and a few
// hundred under the 32-bit build's emulation.
inline void ExpectNoWait(const std::function<void()>& call) {
    Ticker ticker(10, [](int) {});
    const int64_t start = Now();
    call();
    const int64_t elapsed = Now() - start;
    EXPECT_EQ(ticker.ticks(), 0) << "a timer ran, so it waited; it took " << elapsed << " ms";
    EXPECT_LT(elapsed, 1000) << "nothing to wait for";
}
