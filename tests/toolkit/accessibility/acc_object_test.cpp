/*
 * Checks how AccObject holds an element, either a full object or a simple child named by a
 * container and a child id. It also checks how such holders are built, copied, reset and moved
 * between. Each test loads kTree behind the fixture's window and takes root_ from that window.
 * Some tests change the counts or answers the server gives to test the limits AccObject keeps.
 */
#include "toolkit/accessibility/acc_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/accessibility/served_tree.h"
#include "toolkit/accessibility/role_state_texts.h"

namespace {

// A window object with two simple children around a full object, which has
// one simple child of its own, and a full object reached by its number.
constexpr char kTree[] =
    "object name=窗口 role=9 box=100,100,300,200\n"
    "> simple name=甲 role=43 box=110,110,20,10\n"
    "> object name=乙 role=20 box=150,150,100,100\n"
    ">> simple name=乙一 role=42 box=160,160,10,10\n"
    "> simple name=丙 role=41\n"
    "> object name=丁 numbered role=10\n";

class AccObjectTest : public InProcessTreeTest {
protected:
    void SetUp() override {
        InProcessTreeTest::SetUp();
        Load(kTree);
        ASSERT_TRUE(root_.FromWindow(window()));
    }
    void TearDown() override {
        // root_ is emptied before the base TearDown, so it holds no served element when the tree
        // goes.
        root_ = AccObject();
        InProcessTreeTest::TearDown();
    }

    AccObject root_;
};

TEST_F(AccObjectTest, ANewObjectIsEmptyAndEveryOperationGivesItsEmptyValue) {
    AccObject empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.ChildId(), 0);
    EXPECT_EQ(empty.ChildCount(), 0);
    EXPECT_EQ(empty.ChildVariant().type(), VT_EMPTY);
    std::vector<AccObject> list(1);
    // The list is filled first, to show that an empty object's Children does not clear it.
    list[0] = root_.Copy();
    EXPECT_EQ(empty.Children(list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Name(), "窗口") << "the list is left as it was";

    for (const std::string& text : {empty.Name(), empty.Value(), empty.Description(), empty.Help(),
                                    empty.KeyboardShortcut(), empty.DefaultAction()}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(empty.Role(), 0);
    EXPECT_EQ(empty.State(), 0);
    EXPECT_EQ(empty.HelpTopic(), 0);
    EXPECT_EQ(empty.StateText(), StateTextFor(0)) << "the text of the normal state";
    EXPECT_EQ(empty.Window(), nullptr);
    EXPECT_FALSE(empty.SetName("x"));
    EXPECT_FALSE(empty.SetValue("x"));

    // The queries leave the target on failure, while Navigate and Parent empty it.
    AccObject target = root_.Copy();
    EXPECT_FALSE(empty.Focus(target));
    EXPECT_FALSE(empty.Selection(target));
    EXPECT_FALSE(empty.HitTest(150, 150, target));
    EXPECT_EQ(target.Name(), "窗口") << "the queries leave the target as it was";
    EXPECT_FALSE(empty.Navigate(NAVDIR_FIRSTCHILD, nullptr, target));
    EXPECT_TRUE(target.IsEmpty()) << "navigation empties it";
    EXPECT_FALSE(empty.Parent(target));
    EXPECT_TRUE(target.IsEmpty());
}

TEST_F(AccObjectTest, FromWindowGivesTheWindowsObjectAsAFullObject) {
    EXPECT_FALSE(root_.IsEmpty());
    EXPECT_EQ(root_.ChildId(), 0);
    EXPECT_FALSE(OwnOf(root_).empty());
    // A full object keeps its element in its own holder, with child id 0 and no container.
    EXPECT_TRUE(ParentOf(root_).empty());
    EXPECT_EQ(root_.Name(), "窗口");
    EXPECT_EQ(root_.Window(), window());
}

TEST_F(AccObjectTest, FromWindowOfAGoneWindowFailsAndEmptiesTheObject) {
    AccObject element = root_.Copy();
    // GoneWindow gives a handle that names no window, so no object can come from it.
    EXPECT_FALSE(element.FromWindow(GoneWindow()));
    EXPECT_TRUE(element.IsEmpty());
    EXPECT_TRUE(OwnOf(element).empty());
    EXPECT_TRUE(ParentOf(element).empty());
}

TEST_F(AccObjectTest, ChildrenKeepTheEnumerationOrderAndTheShapeOfEachKind) {
    std::vector<AccObject> children;
    ASSERT_EQ(root_.Children(children), 4);
    ASSERT_EQ(children.size(), 4u);
    const AccHolder container = OwnOf(root_);

    struct Expected {
        const char* name;
        int32_t childId;
        bool simple;
    };
    // 丁 is enumerated by its number, but accChild gives its object: it is a
    // full object and the number is dropped.
    const Expected expected[] = {
        {"甲", 1, true}, {"乙", 0, false}, {"丙", 3, true}, {"丁", 0, false}};
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const AccObject& child = children[i];
        EXPECT_EQ(child.Name(), expected[i].name);
        EXPECT_EQ(child.ChildId(), expected[i].childId);
        if (expected[i].simple) {
            // A simple child shares the root's holder as its container, has no holder of its own,
            // and its child variant is its VT_I4 id.
            EXPECT_TRUE(SameObject(ParentOf(child), container));
            EXPECT_TRUE(OwnOf(child).empty());
            EXPECT_EQ(child.ChildVariant().type(), VT_I4);
            EXPECT_EQ(child.ChildVariant().get()->lVal, expected[i].childId);
        } else {
            EXPECT_TRUE(ParentOf(child).empty());
            EXPECT_FALSE(OwnOf(child).empty());
            // A full object's child variant is VT_UNKNOWN, carrying the identity pointer of its
            // own holder.
            const Variant named = child.ChildVariant();
            ASSERT_EQ(named.type(), VT_UNKNOWN);
            EXPECT_EQ(named.get()->punkVal, OwnOf(child).Identity().get());
        }
    }
}

TEST_F(AccObjectTest, ChildFetchesOneChildAndLeavesTheTargetWhenThereIsNone) {
    AccObject target;
    EXPECT_TRUE(root_.Child(2, target));
    EXPECT_EQ(target.Name(), "乙");
    EXPECT_TRUE(root_.Child(9, target)) << "past the last child: the old element stays";
    EXPECT_EQ(target.Name(), "乙");
    AccObject fresh;
    // In both Child(9) calls the answer matches whether the target is left holding an element. The
    // target holding 乙 keeps it and gives true, and a fresh target stays empty and gives false.
    EXPECT_FALSE(root_.Child(9, fresh));
    EXPECT_TRUE(fresh.IsEmpty());
    EXPECT_TRUE(root_.Child(1, target));
    EXPECT_EQ(target.ChildId(), 1);
    EXPECT_EQ(target.Name(), "甲");
}

TEST_F(AccObjectTest, ASimpleChildHasNoChildrenAndItsContainerIsItsParentWithoutACall) {
    AccObject simple;
    ASSERT_TRUE(root_.Child(1, simple));
    // Counters are reset after the child is fetched, so only the calls below are counted.
    tree().ResetCounters();
    EXPECT_EQ(simple.ChildCount(), 0);
    std::vector<AccObject> children;
    EXPECT_EQ(simple.Children(children), 0);
    AccObject parent;
    EXPECT_TRUE(simple.Parent(parent));
    EXPECT_EQ(tree().TotalCalls(), 0) << "none of it asks the server";
    EXPECT_EQ(parent.ChildId(), 0);
    EXPECT_TRUE(SameObject(OwnOf(parent), OwnOf(root_)));
}

TEST_F(AccObjectTest, ParentOfAFullObjectAsksItAndFailsAtTheTop) {
    AccObject panel;
    ASSERT_TRUE(root_.Child(2, panel));
    AccObject parent;
    EXPECT_TRUE(panel.Parent(parent));
    EXPECT_TRUE(SameObject(OwnOf(parent), OwnOf(root_)));
    // Unlike a simple child, a full object asks the server for its parent, which costs one
    // accParent call.
    EXPECT_EQ(tree().Calls(AccMember::kAccParent), 1);
    EXPECT_FALSE(root_.Parent(parent)) << "the root answers no parent";
    EXPECT_TRUE(parent.IsEmpty());
}

TEST_F(AccObjectTest, ACountLargerThanTheChildrenHandedOutLeavesTheListUnchanged) {
    // The server claims 5 children but hands out only the 4 in kTree. Children then gives 0 and
    // leaves the list of 2 untouched.
    tree().Node(0).reportedChildCount = 5;
    std::vector<AccObject> list(2);
    EXPECT_EQ(root_.Children(list), 0);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].IsEmpty());
}

TEST_F(AccObjectTest, AnAbsurdChildCountIsNotAllocatedFor) {
    tree().Node(0).reportedChildCount = 2147483647;
    // 2147483647 is the largest int32_t, and ChildCount passes it on as given.
    EXPECT_EQ(root_.ChildCount(), 2147483647);
    std::vector<AccObject> list;
    EXPECT_EQ(root_.Children(list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(tree().Calls(AccMember::kNext), 0) << "the children are not even asked for";
}

TEST_F(AccObjectTest, ACopySharesTheElementAndOutlivesNothing) {
    AccObject simple;
    // Child 3 is 丙, a simple child, so the copy shares its container.
    ASSERT_TRUE(root_.Child(3, simple));
    {
        AccObject copy = simple.Copy();
        EXPECT_EQ(copy.ChildId(), 3);
        EXPECT_TRUE(SameObject(ParentOf(copy), ParentOf(simple)));
        EXPECT_EQ(copy.Name(), "丙");
    }
    EXPECT_EQ(simple.Name(), "丙") << "the source is still usable";
}

TEST_F(AccObjectTest, SetChildAndSetObjectResetFirst) {
    AccObject element = root_.Copy();
    element.SetChild(0, OwnOf(root_));
    EXPECT_TRUE(element.IsEmpty()) << "child id 0 with only a container is an empty element";
    EXPECT_FALSE(ParentOf(element).empty());
    element.SetChild(2, AccHolder());
    EXPECT_TRUE(element.IsEmpty()) << "a simple child without a container";
    EXPECT_EQ(element.ChildId(), 2);
    element.SetObject(OwnOf(root_));
    EXPECT_EQ(element.ChildId(), 0);
    EXPECT_TRUE(ParentOf(element).empty());
    EXPECT_EQ(element.Name(), "窗口");
    // A simple child may be its own target: it becomes its container.
    AccObject simple;
    ASSERT_TRUE(root_.Child(1, simple));
    // The object is both the source and the target of Parent.
    EXPECT_TRUE(simple.Parent(simple));
    EXPECT_EQ(simple.ChildId(), 0);
    EXPECT_EQ(simple.Name(), "窗口");
}

TEST_F(AccObjectTest, FromPointFindsSimpleChildrenAndFullObjects) {
    // Shown without activation; the points below require the window at 100,100.
    ShowWindow(window(), SW_SHOWNOACTIVATE);
    RECT box;
    GetWindowRect(window(), &box);
    ASSERT_EQ(box.left, 100);
    ASSERT_EQ(box.top, 100);

    if (!PumpMessagesUntil([&] { return WindowFromPoint(POINT{115, 112}) == window(); }, 1000)) {
        // AccessibleObjectFromPoint starts from WindowFromPoint.
        GTEST_SKIP() << "WindowFromPoint finds no window on this display";
    }
    AccObject element;
    // 115,112 lies in 甲's box (110–130 across, 110–120 down), so the answer is simple child 1 of
    // the root.
    ASSERT_TRUE(element.FromPoint(115, 112));
    EXPECT_EQ(element.ChildId(), 1);
    EXPECT_TRUE(OwnOf(element).empty());
    EXPECT_TRUE(SameObject(ParentOf(element), OwnOf(root_)));
    EXPECT_EQ(element.Name(), "甲");

    ASSERT_TRUE(element.FromPoint(200, 200));  // on 乙, beside its child
    // 200,200 is inside 乙's 150–250 box but outside 乙一's 160–170, so 乙 itself is found as a full
    // object.
    EXPECT_EQ(element.ChildId(), 0);
    EXPECT_EQ(element.Name(), "乙");
    EXPECT_TRUE(ParentOf(element).empty());
}

TEST_F(AccObjectTest, OddEntryTypesFollowTheChildEntryRule) {
    tree().SetMisbehaviour(kAccOddAnswerTypes);
    std::vector<AccObject> children;
    ASSERT_EQ(root_.Children(children), 4);
    // Objects come as VT_UNKNOWN; 丁's number comes as a VT_I2, which the
    // server's accChild refuses, so 丁 is taken as simple child 4.
    EXPECT_EQ(children[1].ChildId(), 0);
    EXPECT_EQ(children[1].Name(), "乙");
    EXPECT_EQ(children[3].ChildId(), 4);
    EXPECT_EQ(children[3].Name(), "丁");
    // 甲 still comes as simple child 1.
    EXPECT_EQ(children[0].ChildId(), 1);
}

TEST_F(AccObjectTest, AServerWhoseEveryCallFailsGivesTheFailureValues) {
    AccObject panel;
    ASSERT_TRUE(root_.Child(2, panel));
    tree().SetMisbehaviour(kAccFailEveryCall);
    EXPECT_EQ(root_.ChildCount(), 0);
    std::vector<AccObject> list;
    EXPECT_EQ(root_.Children(list), 0);
    AccObject target = panel.Copy();
    EXPECT_TRUE(root_.Child(1, target)) << "the target keeps the element it held";
    // ChildId 0 shows the target still holds the panel copy, not child 1.
    EXPECT_EQ(target.ChildId(), 0);
    EXPECT_FALSE(panel.Parent(target));
    // A failed Parent empties the target, as it does elsewhere.
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(panel.Name(), "");
    EXPECT_EQ(panel.Role(), 0);
    // A failed state query gives the text of state 0.
    EXPECT_EQ(panel.StateText(), StateTextFor(0));
    EXPECT_FALSE(panel.SetName("x"));
    EXPECT_TRUE(LocationOf(panel, {1, 2, 3, 4}) == (ElementBoxValues{1, 2, 3, 4}))
        << "the variables keep their values";
}

}  // namespace
