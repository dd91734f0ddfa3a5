// Accessible tree doubles for the tests: served from a window of the test's
// own thread, or from a server process.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/doubles/accessible_tree.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/accessibility/acc_object.h"
#include "toolkit/accessibility/element_listing.h"

// The names of listed elements, in list order.
std::vector<std::string> NamesOf(const std::vector<ElementInfo>& list);

// A test with COM initialised and a tree served from a window of its own
// thread. Every reference the test took must have come back when it ends.
class InProcessTreeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the tree with a description (format in accessible_tree.h).
    void Load(const std::string& description);
    AccessibleTree& tree() { return *tree_; }
    HWND window() const { return window_->handle(); }

private:
    std::unique_ptr<AccessibleTree> tree_;
    std::unique_ptr<TestWindow> window_;
};

// A tree served by accessible_tree_server.exe, ended with its process.
class RemoteTree {
public:
    RemoteTree() = default;
    RemoteTree(const RemoteTree&) = delete;
    RemoteTree& operator=(const RemoteTree&) = delete;
    ~RemoteTree() { Stop(); }

    // Starts the server with a description and extra options and waits for
    // its window; false when it does not come.
    bool Start(const std::string& description, const std::string& options = "");
    void Stop();
    HWND window() const { return window_; }
    long Value(AccTreeValue value) const { return QueryAccessibleTree(window_, value); }
    long Calls(AccMember member) const { return QueryAccessibleTree(window_, member); }
    long OutstandingReferences() const { return Value(AccTreeValue::kOutstandingReferences); }

private:
    ScratchFolder folder_{"tree"};
    ChildProcess process_;
    HWND window_ = nullptr;
};

// A test with COM initialised that reaches trees in server processes.
class RemoteTreeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }
};

struct ElementBoxValues {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ElementBoxValues& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

// The two interfaces an element holds, and whether two holders hold one object.
AccHolder OwnOf(const AccObject& element);
AccHolder ParentOf(const AccObject& element);
bool SameObject(const AccHolder& a, const AccHolder& b);

// The element's location as AccObject::Location gives it, starting from the
// given values (which it keeps when the location cannot be read).
ElementBoxValues LocationOf(const AccObject& element, ElementBoxValues start = {});
