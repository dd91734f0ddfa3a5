/*
 * Checks ListAccessibleElements, MakeElementRecord and ListElementsRecursive against the tree
 * double, served from a window of the test thread. Each test loads a description and lists the
 * window's descendants. It then compares names, record fields or the double's call counters. The
 * later tests make the double misbehave or grow without end, to show that the listing stops at
 * kMaxListingDepth or kMaxListedElements. The fixture's List expects every listing to succeed and
 * returns a fresh vector each time.
 */
#include "toolkit/accessibility/element_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/accessibility/served_tree.h"
#include "toolkit/accessibility/role_state_texts.h"

namespace {

using Names = std::vector<std::string>;

class ElementListingTest : public InProcessTreeTest {
protected:
    // The defaults mean no role filter, no state filter and no skipping.
    std::vector<ElementInfo> List(const std::optional<std::string>& roles = std::nullopt,
                                  const std::optional<std::string>& states = std::nullopt,
                                  bool skipInvisible = false) {
        std::vector<ElementInfo> list;
        EXPECT_TRUE(ListAccessibleElements(window(), list, roles, states, skipInvisible));
        return list;
    }
};

TEST_F(ElementListingTest, ListsEveryElementBelowTheWindowInPreOrder) {
    Load("object name=窗口\n> object name=A\n>> simple name=B\n> simple name=C");
    EXPECT_EQ(NamesOf(List()), (Names{"A", "B", "C"}));
}

TEST_F(ElementListingTest, FillsEveryFieldOfARecord) {
    Load(
        "object name=窗口\n"
        "> object name=面板 description=说明 value=值 action=按下 role=20 state=0x100004 "
        "box=10,20,30,40\n"
        ">> simple role=43 box=-5,20,81,-1\n"
        ">> simple name=x");
    const std::vector<ElementInfo> list = List();
    ASSERT_EQ(list.size(), 3u);
    const ElementInfo& panel = list[0];
    EXPECT_EQ(panel.childCount, "2");
    EXPECT_EQ(panel.childId, "0");
    EXPECT_EQ(panel.description, "说明");
    EXPECT_EQ(panel.name, "面板");
    EXPECT_EQ(panel.stateText, StateTextFor(0x100004));
    EXPECT_EQ(panel.roleText, RoleTextFor(20));
    EXPECT_EQ(panel.value, "值");
    EXPECT_EQ(panel.position,
              "\xD7\xF3\xA3\xBA"
              "10 \xB6\xA5\xA3\xBA"
              "20");
    EXPECT_EQ(panel.box.left, 10);
    EXPECT_EQ(panel.box.top, 20);
    EXPECT_EQ(panel.box.width, 30);
    EXPECT_EQ(panel.box.height, 40);
    EXPECT_EQ(panel.defaultAction, "按下");
    // The state 0x100004 is written in decimal, as 1048580.
    EXPECT_EQ(panel.state, "1048580");
    EXPECT_EQ(panel.role, "20");
    EXPECT_EQ(panel.reserved, "");
    EXPECT_EQ(panel.size,
              "\xBF\xED\xA3\xBA"
              "30 \xB8\xDF\xA3\xBA"
              "40");

    const ElementInfo& nameless = list[1];
    // An element with no name is recorded as NAMELESS. Its box numbers, -1 included, are written
    // unchanged.
    EXPECT_EQ(nameless.name, "NAMELESS");
    EXPECT_EQ(nameless.childCount, "0");
    EXPECT_EQ(nameless.childId, "1");
    EXPECT_EQ(nameless.position, "左：-5 顶：20");
    EXPECT_EQ(nameless.size, "宽：81 高：-1");
    EXPECT_EQ(nameless.box.left, -5);
    EXPECT_EQ(nameless.reserved, "");
    // The panel's second child has child id 2.
    EXPECT_EQ(list[2].childId, "2");
}

TEST_F(ElementListingTest, FiltersMatchWholeNumbersAndStillWalkBelowWhatTheyLeaveOut) {
    Load(
        "object name=窗口\n"
        "> object name=面板 role=20 state=0x100000\n"
        ">> simple name=按钮 role=43 state=0x100000\n"
        ">> simple name=文字 role=42 state=0x100004\n"
        "> simple name=另一个按钮 role=43 state=0\n"
        "> simple name=四 role=4 state=0x100000\n");
    // A filter is a list of whole numbers, each closed by '|', and both filters must match.
    // Leaving an element out does not stop the walk into its children, so 按钮 is still found below
    // the panel that "43|" leaves out.
    struct Case {
        std::optional<std::string> roles, states;
        Names expected;
    };
    const Case cases[] = {
        {"43|", std::nullopt, {"按钮", "另一个按钮"}},
        {"42|20|", std::nullopt, {"面板", "文字"}},
        {"4", std::nullopt, {}},                             // no final bar: |4| is not in |4
        {"", std::nullopt, {}},                              // a given empty filter matches nothing
        {std::nullopt, "1048576|", {"面板", "按钮", "四"}},  // the whole state, not a bit
        {"43|", "1048576|", {"按钮"}},
        {std::nullopt, std::nullopt, {"面板", "按钮", "文字", "另一个按钮", "四"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.value_or("(none)") + " / " + c.states.value_or("(none)"));
        EXPECT_EQ(NamesOf(List(c.roles, c.states)), c.expected);
    }
}

// States 32768 and 32769 cut the element and everything under it. That includes 其下 and 更下, which
// carry no state of their own. State 32770 stays, so the check is for these exact values, not for
// a bit.
TEST_F(ElementListingTest, SkippingInvisibleCutsWholeSubtreesOfExactlyThoseStates) {
    Load(
        "object name=窗口\n"
        "> object name=隐藏 state=32768\n"
        ">> simple name=隐藏之下 state=0\n"
        "> object name=隐藏且不可用 state=32769\n"
        ">> object name=其下\n"
        ">>> simple name=更下\n"
        "> simple name=还有一位 state=32770\n"
        "> simple name=可见 state=0\n");
    EXPECT_EQ(NamesOf(List(std::nullopt, std::nullopt, true)), (Names{"还有一位", "可见"}));
    EXPECT_EQ(List().size(), 7u) << "without the flag all are listed";
}

// With no accessible object the call fails and clears the three records the caller passed in.
TEST_F(ElementListingTest, AWindowWithoutAnAccessibleObjectEmptiesTheList) {
    std::vector<ElementInfo> list(3);
    EXPECT_FALSE(ListAccessibleElements(GoneWindow(), list));
    EXPECT_TRUE(list.empty());
}

// A claims three children but has one, so A is listed with count 3 and nothing below it. Node 0 is
// the window's object. Claiming nine there makes its children unfetchable, so the listing is empty
// yet still succeeds.
TEST_F(ElementListingTest, ChildrenThatCannotBeFetchedContributeNothing) {
    Load("object name=窗口\n> object name=A count=3\n>> simple name=A1\n> simple name=B");
    EXPECT_EQ(NamesOf(List()), (Names{"A", "B"}));
    EXPECT_EQ(List()[0].childCount, "3");
    tree().Node(0).reportedChildCount = 9;
    std::vector<ElementInfo> list(2);
    EXPECT_TRUE(ListAccessibleElements(window(), list));
    EXPECT_TRUE(list.empty()) << "the window's own children: still true";
}

TEST_F(ElementListingTest, ReadsEachPropertyOnceForEachElement) {
    Load(
        "object name=窗口\n"
        "> object name=A\n>> simple name=A1\n>> object name=A2\n>>> simple name=A21\n"
        "> simple name=B\n> object name=C numbered\n");
    // Counters restart after Load so that only the listing's calls are counted.
    tree().ResetCounters();
    const std::vector<ElementInfo> list = List();
    ASSERT_EQ(list.size(), 6u);
    const long elements = 6, objects = 3, simpleChildren = 3;
    EXPECT_EQ(tree().Calls(AccMember::kAccState), elements);
    EXPECT_EQ(tree().Calls(AccMember::kAccRole), elements);
    EXPECT_EQ(tree().Calls(AccMember::kAccName), elements);
    EXPECT_EQ(tree().Calls(AccMember::kAccLocation), elements);
    EXPECT_EQ(tree().Calls(AccMember::kAccChildCount), objects + 1) << "and the window's";
    // accChild for every entry enumerated by number: the simple children and C
    EXPECT_EQ(tree().Calls(AccMember::kAccChild), simpleChildren + 1);
}

// The children are fetched while the double still answers, and only then is every call made to
// fail. After that the window path lists nothing. ListElementsRecursive over the fetched children
// gives one record of fallback values each, with child ids still taken from position.
TEST_F(ElementListingTest, AServerWhoseEveryCallFailsGivesRecordsOfFailureValues) {
    Load("object name=窗口\n> object name=A\n> simple name=B");
    AccObject root;
    ASSERT_TRUE(root.FromWindow(window()));
    std::vector<AccObject> children;
    ASSERT_EQ(root.Children(children), 2);
    tree().SetMisbehaviour(kAccFailEveryCall);
    EXPECT_TRUE(List().empty());
    std::vector<ElementInfo> list;
    ListElementsRecursive(std::nullopt, std::nullopt, false, list, children);
    ASSERT_EQ(list.size(), 2u);
    for (const ElementInfo& info : list) {
        EXPECT_EQ(info.name, "NAMELESS");
        EXPECT_EQ(info.state, "0");
        EXPECT_EQ(info.role, "0");
        EXPECT_EQ(info.stateText, StateTextFor(0));
        EXPECT_EQ(info.childCount, "0");
        EXPECT_EQ(info.position, "左：0 顶：0");
        EXPECT_EQ(info.size, "宽：0 高：0");
    }
    EXPECT_EQ(list[1].childId, "2");
}

// Loops back to ancestors are not listed, and siblings after a loop still are.
TEST_F(ElementListingTest, AChildThatIsItsOwnAncestorIsNotListedAgain) {
    Load(
        "object name=窗口\n> object name=A\n>> loop 1\n>> simple name=A1\n>> loop 2\n"
        "> simple name=B");
    EXPECT_EQ(NamesOf(List()), (Names{"A", "A1", "B"}));
}

// With fresh objects each loop hands out a new object, so no ancestor matches. The chain ends only
// at the depth bound, one element per level.
TEST_F(ElementListingTest, ALoopOfNewObjectsEndsAtTheDepthBound) {
    Load("object name=窗口\n> object name=A\n>> loop 1");
    tree().SetMisbehaviour(kAccFreshObjects);
    EXPECT_EQ(List().size(), static_cast<size_t>(kMaxListingDepth));
}

// Two loops per level double the elements at each level, so the element bound is reached before
// the depth bound.
TEST_F(ElementListingTest, ABranchingLoopOfNewObjectsEndsAtTheElementBound) {
    Load("object name=窗口\n> object name=A\n>> loop 1\n>> loop 1");
    tree().SetMisbehaviour(kAccFreshObjects);
    EXPECT_EQ(List().size(), static_cast<size_t>(kMaxListedElements));
}

TEST_F(ElementListingTest, AVeryDeepChainEndsWithoutExhaustingTheStack) {
    AccNodeSpec link;
    link.name = "链";
    int node = 0;
    // Add returns the new node's index, so each link goes under the one before it, 10000 levels
    // deep.
    for (int level = 0; level < 10000; ++level) node = tree().Add(node, link);
    EXPECT_EQ(List().size(), static_cast<size_t>(kMaxListingDepth));
}

// The largest int32 count is reported as given, but A's children are not listed, and B after it
// still is.
TEST_F(ElementListingTest, AnAbsurdChildCountListsTheElementAlone) {
    Load("object name=窗口\n> object name=A count=2147483647\n>> simple name=A1\n> simple name=B");
    const std::vector<ElementInfo> list = List();
    EXPECT_EQ(NamesOf(list), (Names{"A", "B"}));
    EXPECT_EQ(list[0].childCount, "2147483647");
}

TEST_F(ElementListingTest, MakeElementRecordReadsTheElementItself) {
    Load("object name=窗口\n> simple name=甲 role=43 state=2 box=1,2,3,4");
    AccObject root, simple;
    ASSERT_TRUE(root.FromWindow(window()));
    // Child(1) fetches the simple child by its number.
    ASSERT_TRUE(root.Child(1, simple));
    const ElementInfo info = MakeElementRecord(simple);
    EXPECT_EQ(info.name, "甲");
    EXPECT_EQ(info.role, "43");
    EXPECT_EQ(info.state, "2");
    EXPECT_EQ(info.childId, "1");
    EXPECT_EQ(info.size, "宽：3 高：4");
}

}  // namespace
