// The main cases again, with the tree served by another process, as the
// classroom client serves its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_paths.h"
#include "tests/support/wait_for.h"
#include "tests/toolkit/accessibility/served_tree.h"
#include "toolkit/accessibility/acc_object.h"
#include "toolkit/accessibility/element_listing.h"
#include "toolkit/accessibility/role_state_texts.h"

namespace {

using Names = std::vector<std::string>;

// Each test starts one server through Serve. TearDown asks the server, while it still runs,
// whether every reference it handed out has come back. It then stops the server before the base
// class releases COM.
class CrossProcessTest : public RemoteTreeTest {
protected:
    void Serve(const std::string& description, const std::string& options = "") {
        ASSERT_TRUE(remote_.Start(description, options));
    }
    void TearDown() override {
        // Only a server whose window appeared can be asked for its counters.
        if (remote_.window()) {
            EXPECT_EQ(remote_.OutstandingReferences(), 0) << "references not given back";
        }
        remote_.Stop();
        RemoteTreeTest::TearDown();
    }

    RemoteTree remote_;
};

TEST_F(CrossProcessTest, ListsTheTreeInPreOrderWithItsTexts) {
    Serve(
        "object name=课堂 role=9\n"
        "> object name=面板 role=20 box=100,50,800,600\n"
        ">> simple name=签到 role=43 box=-5,300,80,31 action=按下\n"
        "> simple name=标题 role=41\n");
    std::vector<ElementInfo> list;
    ASSERT_TRUE(ListAccessibleElements(remote_.window(), list));
    // The window's own element is not listed; its descendants come in pre-order.
    EXPECT_EQ(NamesOf(list), (Names{"面板", "签到", "标题"}));
    ASSERT_EQ(list.size(), 3u);
    // The texts are built from the box numbers as given, a negative left included.
    EXPECT_EQ(list[1].position, "左：-5 顶：300");
    EXPECT_EQ(list[1].size, "宽：80 高：31");
    // A simple element's child id is its position among its parent's children, here the first.
    EXPECT_EQ(list[1].childId, "1");
    EXPECT_EQ(list[1].defaultAction, "按下");
    EXPECT_EQ(list[1].roleText, RoleTextFor(43));
    EXPECT_EQ(list[0].childCount, "1");
}

// Across the process boundary too, each element property is fetched once per element. Child count
// and Next are fetched once per container, so every container's children arrive in one enumeration
// call.
TEST_F(CrossProcessTest, ReadsEachPropertyOnceForEachElement) {
    Serve(
        "object name=窗口\n"
        "> object name=A\n>> simple name=A1\n>> object name=A2\n>>> simple name=A21\n"
        "> simple name=B\n");
    std::vector<ElementInfo> list;
    ASSERT_TRUE(ListAccessibleElements(remote_.window(), list));
    ASSERT_EQ(list.size(), 5u);
    const long elements = 5, containers = 3;  // the window, A and A2
    for (AccMember member :
         {AccMember::kAccState, AccMember::kAccRole, AccMember::kAccName, AccMember::kAccValue,
          AccMember::kAccDescription, AccMember::kAccDefaultAction, AccMember::kAccLocation}) {
        EXPECT_EQ(remote_.Calls(member), elements) << static_cast<int>(member);
    }
    EXPECT_EQ(remote_.Calls(AccMember::kAccChildCount), containers);
    EXPECT_EQ(remote_.Calls(AccMember::kNext), containers);
    EXPECT_EQ(remote_.Calls(AccMember::kGetIDsOfNames), 0) << "no member is looked up by name";
    EXPECT_EQ(remote_.Calls(AccMember::kInvoke), 0);
}

TEST_F(CrossProcessTest, ChildrenKeepOrderAndShapeAndAParentNeedsNoCall) {
    Serve(
        "object name=窗口\n> simple name=甲\n> object name=乙\n> simple name=丙\n"
        "> object name=丁 numbered");
    AccObject root;
    ASSERT_TRUE(root.FromWindow(remote_.window()));
    std::vector<AccObject> children;
    ASSERT_EQ(root.Children(children), 4);
    // Full objects, the numbered one included, report child id 0; simple elements report their
    // positions, 1 and 3.
    const int32_t ids[] = {1, 0, 3, 0};
    const char* names[] = {"甲", "乙", "丙", "丁"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(children[i].ChildId(), ids[i]);
        EXPECT_EQ(children[i].Name(), names[i]);
    }
    EXPECT_TRUE(SameObject(ParentOf(children[0]), OwnOf(root)));
    // This is the server's call total before Parent. If it is unchanged afterwards, a simple
    // element answered Parent from the object it was fetched through.
    const long calls = remote_.Value(AccTreeValue::kTotalCalls);
    AccObject parent;
    EXPECT_TRUE(children[2].Parent(parent));
    EXPECT_EQ(remote_.Value(AccTreeValue::kTotalCalls), calls);
    EXPECT_TRUE(SameObject(OwnOf(parent), OwnOf(root)));
    EXPECT_TRUE(children[1].Parent(parent)) << "a full object asks its server";
    EXPECT_EQ(parent.Name(), "窗口");
    EXPECT_EQ(children[1].Window(), remote_.window());
}

// The root reports three children but serves two. Children gives 0 and leaves the caller's
// one-item vector as it was, and listing still succeeds with no records.
TEST_F(CrossProcessTest, ACountLargerThanTheChildrenLeavesTheListUnchanged) {
    Serve("object name=窗口 count=3\n> simple name=甲\n> simple name=乙");
    AccObject root;
    ASSERT_TRUE(root.FromWindow(remote_.window()));
    std::vector<AccObject> list(1);
    EXPECT_EQ(root.Children(list), 0);
    EXPECT_EQ(list.size(), 1u);
    std::vector<ElementInfo> records;
    EXPECT_TRUE(ListAccessibleElements(remote_.window(), records));
    EXPECT_TRUE(records.empty());
}

// The role filter still finds 按钮一 below the panel it leaves out. Skipping invisible drops the
// panel of state 32768 with its child but keeps state 32770. The state filter compares whole
// values.
TEST_F(CrossProcessTest, FiltersAndSkippingInvisible) {
    Serve(
        "object name=窗口\n"
        "> object name=隐藏 role=20 state=32768\n>> simple name=按钮一 role=43\n"
        "> simple name=按钮二 role=43 state=32770\n"
        "> simple name=文字 role=42 state=1048576\n");
    std::vector<ElementInfo> list;
    ASSERT_TRUE(ListAccessibleElements(remote_.window(), list, std::string("43|")));
    EXPECT_EQ(NamesOf(list), (Names{"按钮一", "按钮二"}));
    ASSERT_TRUE(ListAccessibleElements(remote_.window(), list, std::nullopt, std::nullopt, true));
    EXPECT_EQ(NamesOf(list), (Names{"按钮二", "文字"}));
    ASSERT_TRUE(
        ListAccessibleElements(remote_.window(), list, std::nullopt, std::string("1048576|")));
    EXPECT_EQ(NamesOf(list), (Names{"文字"}));
}

// Two root children are listed. 丁's number 2 becomes its child id, and its name is still read
// although accChild refuses that number. State 0x80000001, sent as a real, comes back as
// -2147483647, the int32 with bit 31 set.
TEST_F(CrossProcessTest, OddAnswerTypesCrossTheProcessBoundary) {
    Serve("object name=窗口\n> object name=乙 role=20 state=0x80000001\n> object name=丁 numbered",
          "--odd");
    std::vector<ElementInfo> list;
    ASSERT_TRUE(ListAccessibleElements(remote_.window(), list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].childId, "0") << "an object as VT_UNKNOWN";
    EXPECT_EQ(list[0].role, "0") << "a role given as text";
    EXPECT_EQ(list[0].state, "-2147483647") << "a state as a real, bit 31 kept";
    EXPECT_EQ(list[1].childId, "2") << "a VT_I2 number that accChild refuses";
    EXPECT_EQ(list[1].name, "丁");
}

// With --fail only the window message is still answered. Each getter tried falls back to an empty
// name or zero, and the listing succeeds but clears the one-record vector it was given.
TEST_F(CrossProcessTest, AServerWhoseEveryCallFailsGivesFailureValues) {
    Serve("object name=窗口\n> object name=A\n> simple name=B", "--fail");
    AccObject root;
    ASSERT_TRUE(root.FromWindow(remote_.window())) << "WM_GETOBJECT is still answered";
    EXPECT_EQ(root.Name(), "");
    EXPECT_EQ(root.State(), 0);
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_EQ(root.StateText(), StateTextFor(0));
    std::vector<ElementInfo> list(1);
    EXPECT_TRUE(ListAccessibleElements(remote_.window(), list));
    EXPECT_TRUE(list.empty());
}

// Both loops lead back to ancestors, so neither is listed again, and A1 after them still is.
TEST_F(CrossProcessTest, ALoopBackToAnAncestorEnds) {
    Serve("object name=窗口\n> object name=A\n>> loop 1\n>> loop 2\n>> simple name=A1");
    std::vector<ElementInfo> list;
    ASSERT_TRUE(ListAccessibleElements(remote_.window(), list));
    EXPECT_EQ(NamesOf(list), (Names{"A", "A1"}));
}

using AccessibleTreeServer = RemoteTreeTest;

TEST_F(AccessibleTreeServer, TakesADescriptionWithChineseNamesOnItsCommandLine) {
    ChildProcess server;
    // The description goes on the command line with --tree instead of a file. ';' separates its
    // entries, and the escaped quotes keep the space inside the name.
    ASSERT_TRUE(server.Start("\"" + TestBinary("accessible_tree_server.exe") +
                             "\" --class MorvaneTreeByText --tree "
                             "\"object name=课堂;> simple name=\\\"签到 按钮\\\" role=43\""));
    HWND window = nullptr;
    // Polls until the window is found or the server has exited, with a limit of 20000.
    WaitFor(
        [&] { return (window = FindWindowA("MorvaneTreeByText", nullptr)) || !server.running(); },
        20000);
    ASSERT_NE(window, nullptr);
    std::vector<ElementInfo> list;
    ASSERT_TRUE(ListAccessibleElements(window, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "签到 按钮");
    EXPECT_EQ(list[0].role, "43");
}

}  // namespace
