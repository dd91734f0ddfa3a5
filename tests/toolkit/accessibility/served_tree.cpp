/*
 * Sets up the tree doubles for the accessibility tests. The in-process fixture initialises COM,
 * then creates the tree and a window whose requests the tree handles, and tears them down in
 * reverse. RemoteTree writes the description to a scratch file, starts the server with a class
 * name unique to this start, and finds the server's window by that class. The free helpers pull
 * the two holders out of an AccObject and compare them by identity.
 */
#include "tests/toolkit/accessibility/served_tree.h"

#include <atomic>

#include "tests/support/test_paths.h"
#include "tests/support/wait_for.h"

void InProcessTreeTest::SetUp() {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    tree_ = std::make_unique<AccessibleTree>();
    window_ = std::make_unique<TestWindow>();
    // The window needs the tree to exist first, since its handler comes from the tree.
    window_->SetHandler(tree_->HandlerFor(window_->handle()));
}

void InProcessTreeTest::TearDown() {
    EXPECT_EQ(tree_->OutstandingReferences(), 0) << "references not given back";
    // The reference check runs while both still exist. The window goes before the tree whose
    // handler it holds, and COM is released last.
    window_.reset();
    tree_.reset();
    CoUninitialize();
}

void InProcessTreeTest::Load(const std::string& description) {
    std::string error;
    ASSERT_TRUE(tree_->Load(description, &error)) << error;
}

bool RemoteTree::Start(const std::string& description, const std::string& options) {
    static std::atomic<int> counter{0};
    // The process id and counter together, for example "-1234-0", keep two processes, or two
    // starts in one process, from finding each other's window.
    const std::string className = "MorvaneRemoteTree-" + std::to_string(GetCurrentProcessId()) +
                                  "-" + std::to_string(counter++);
    const std::string file = folder_.file("tree.txt");
    if (!WriteTestFile(file, description)) return false;
    const std::string command = "\"" + TestBinary("accessible_tree_server.exe") + "\" --file \"" +
                                file + "\" --class " + className + " " + options;
    if (!process_.Start(command)) return false;
    WaitFor(
        [&] { return (window_ = FindWindowA(className.c_str(), nullptr)) || !process_.running(); },
        20000);
    return window_ != nullptr;
}

void RemoteTree::Stop() {
    if (window_ && process_.running()) {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        // The server is asked to close first, waiting up to 5000 for its exit; process_.Stop then
        // ends whatever is left.
        process_.WaitForExit(5000);
    }
    process_.Stop();
    window_ = nullptr;
}

AccHolder OwnOf(const AccObject& element) {
    AccHolder parent, own;
    element.RawObjects(parent, own);
    return own;
}

AccHolder ParentOf(const AccObject& element) {
    AccHolder parent, own;
    element.RawObjects(parent, own);
    return parent;
}

bool SameObject(const AccHolder& a, const AccHolder& b) {
    // An empty first holder never counts as the same object.
    return !a.empty() && a.Identity().get() == b.Identity().get();
}

ElementBoxValues LocationOf(const AccObject& element, ElementBoxValues start) {
    element.Location(start.left, start.top, start.width, start.height);
    return start;
}

std::vector<std::string> NamesOf(const std::vector<ElementInfo>& list) {
    std::vector<std::string> names;
    for (const ElementInfo& info : list) names.push_back(info.name);
    return names;
}
