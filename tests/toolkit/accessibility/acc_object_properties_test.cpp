/*
 * Checks how AccObject reads, writes and queries the properties of served elements. A simple child
 * is asked through its container with its child id, and a full object is asked through itself.
 * Each test starts from kTree, with root_ as the window's object, simple_ as its child 1 (甲) and
 * panel_ as its child 2 (乙). Some tests switch the server to failing or odd-typed answers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/accessibility/served_tree.h"
#include "toolkit/accessibility/acc_object.h"
#include "toolkit/accessibility/role_state_texts.h"

namespace {

// Each leading > goes one level deeper. 乙 has three simple children and one full object. 乙一 and 乙三
// carry state=2, and the selection test expects their ids 1 and 3 back. box is left, top, width,
// height, as LocationOf shows for 甲.
constexpr char kTree[] =
    "object name=窗口 value=根值 role=9 state=0x100000 box=100,100,300,200 focus=self\n"
    "> simple name=甲 value=一 description=说明 help=帮助 shortcut=Alt+J action=按下 "
    "role=43 state=0x8004 topic=7 box=110,110,20,10\n"
    "> object name=乙 role=20 state=2 box=150,150,100,100 focus=1 selection=many\n"
    ">> simple name=乙一 role=42 state=2 box=160,160,10,10\n"
    ">> simple name=乙二 role=42 box=180,160,10,10\n"
    ">> simple name=乙三 role=42 state=2\n"
    ">> object name=乙四 role=42 box=200,200,20,20\n";

class AccObjectPropertiesTest : public InProcessTreeTest {
protected:
    void SetUp() override {
        InProcessTreeTest::SetUp();
        Load(kTree);
        ASSERT_TRUE(root_.FromWindow(window()));
        ASSERT_TRUE(root_.Child(1, simple_));
        ASSERT_TRUE(root_.Child(2, panel_));
    }
    // The three objects are emptied before the base TearDown, so none still holds a served element
    // when the fixture takes the tree down.
    void TearDown() override {
        root_ = AccObject();
        simple_ = AccObject();
        panel_ = AccObject();
        InProcessTreeTest::TearDown();
    }

    AccObject root_, simple_, panel_;
};

TEST_F(AccObjectPropertiesTest, ASimpleChildIsAskedThroughItsContainerWithItsId) {
    EXPECT_EQ(simple_.Name(), "甲");
    EXPECT_EQ(simple_.Value(), "一");
    EXPECT_EQ(simple_.Description(), "说明");
    EXPECT_EQ(simple_.Help(), "帮助");
    EXPECT_EQ(simple_.KeyboardShortcut(), "Alt+J");
    EXPECT_EQ(simple_.DefaultAction(), "按下");
    EXPECT_EQ(simple_.Role(), 43);
    EXPECT_EQ(simple_.State(), 0x8004);
    EXPECT_EQ(simple_.HelpTopic(), 7);
    EXPECT_EQ(simple_.RoleText(), RoleTextFor(43));
    EXPECT_TRUE(LocationOf(simple_) == (ElementBoxValues{110, 110, 20, 10}));
    // and a full object through itself
    EXPECT_EQ(root_.Name(), "窗口");
    EXPECT_EQ(root_.Value(), "根值");
    EXPECT_EQ(root_.State(), 0x100000);
    EXPECT_EQ(root_.Description(), "") << "no description: S_FALSE and no text";
}

TEST_F(AccObjectPropertiesTest, WritesChangeTheElementInItsServer) {
    EXPECT_TRUE(simple_.SetName("改名"));
    EXPECT_TRUE(simple_.SetValue("新值"));
    // The node is read straight from the server's data, which shows that the write reached it.
    EXPECT_EQ(tree().Node(1).name, "改名");
    EXPECT_EQ(simple_.Value(), "新值");
    EXPECT_EQ(root_.Name(), "窗口") << "the container keeps its own";
    tree().SetMisbehaviour(kAccFailEveryCall);
    EXPECT_FALSE(simple_.SetName("x"));
    EXPECT_FALSE(simple_.SetValue("x"));
}

TEST(StateTextFor, ListsTheSetBitsInAscendingOrderEachWithAComma) {
    auto bitText = [](DWORD bit) {
        char buffer[256] = {};
        GetStateTextA(bit, buffer, sizeof(buffer));
        return std::string(buffer);
    };
    EXPECT_EQ(StateTextFor(0), bitText(0));
    EXPECT_EQ(StateTextFor(0).find(','), std::string::npos);
    // State 0 has a text of its own rather than an empty list.
    EXPECT_NE(StateTextFor(0), "");
    // 0x8004 is bits 0x4 and 0x8000, listed lowest first with a comma after each one, the last
    // included.
    EXPECT_EQ(StateTextFor(0x8004), bitText(0x4) + "," + bitText(0x8000) + ",");
    EXPECT_EQ(StateTextFor(0x10000001), bitText(0x1) + "," + bitText(0x10000000) + ",");
    EXPECT_EQ(StateTextFor(static_cast<int32_t>(0xE0000000)), "") << "never-listed bits only";
    // Of 0xA0000002 only 0x2 is listed. Its 0x80000000 and 0x20000000 bits are left out, while
    // 0x10000000 in 0x10000001 is listed.
    EXPECT_EQ(StateTextFor(static_cast<int32_t>(0xA0000002)), bitText(0x2) + ",");
}

TEST_F(AccObjectPropertiesTest, StatesComeThroughWithEveryBitAndAsAnyNumber) {
    // 0x80000001 has the top bit set, so it is negative as an int32_t, and it must come back
    // unchanged.
    tree().Node(1).state = static_cast<int32_t>(0x80000001);
    EXPECT_EQ(simple_.State(), static_cast<int32_t>(0x80000001));
    tree().SetMisbehaviour(kAccOddAnswerTypes);  // a VT_R8 state, a text role
    EXPECT_EQ(simple_.State(), static_cast<int32_t>(0x80000001));
    EXPECT_EQ(simple_.Role(), 0);
    EXPECT_EQ(simple_.RoleText(), RoleTextFor(0));
}

TEST_F(AccObjectPropertiesTest, FocusAndSelectionTakeEachKindOfAnswer) {
    AccObject target;
    // The root answers CHILDID_SELF: the holder in use as a full object.
    EXPECT_TRUE(root_.Focus(target));
    EXPECT_EQ(target.ChildId(), 0);
    EXPECT_EQ(target.Name(), "窗口");
    // 乙 answers its child 1, a simple child of 乙.
    EXPECT_TRUE(panel_.Focus(target));
    EXPECT_EQ(target.ChildId(), 1);
    EXPECT_EQ(target.Name(), "乙一");
    // Asked of a simple child, the answer goes to its container: 窗口 again.
    EXPECT_TRUE(simple_.Focus(target));
    EXPECT_EQ(target.Name(), "窗口");
    // Nothing selected in the root: the target keeps what it held.
    EXPECT_FALSE(root_.Selection(target));
    EXPECT_EQ(target.Name(), "窗口");
    // Several selected in 乙: the enumerator it answers becomes the target.
    EXPECT_TRUE(panel_.Selection(target));
    // OwnOf shows that the enumerator answered by the server is kept as the target's own holder.
    const AccHolder selection = OwnOf(target);
    ASSERT_FALSE(selection.empty());
    EXPECT_EQ(selection.accessible(), nullptr) << "it is no accessible object";
    ComPtr<IEnumVARIANT> enumerator =
        ComPtr<IUnknown>(selection.get()).As<IEnumVARIANT>(IID_IEnumVARIANT);
    ASSERT_TRUE(enumerator);
    VARIANT ids[3];
    ULONG fetched = 0;
    enumerator->Next(3, ids, &fetched);
    ASSERT_EQ(fetched, 2u);
    EXPECT_EQ(ids[0].lVal, 1);
    EXPECT_EQ(ids[1].lVal, 3);
}

TEST_F(AccObjectPropertiesTest, FocusAnsweredWithTextEmptiesTheTarget) {
    tree().SetMisbehaviour(kAccOddAnswerTypes);
    AccObject target = root_.Copy();
    // An empty selection leaves the target alone, but a focus answered as text fails and empties
    // it.
    EXPECT_FALSE(root_.Focus(target));
    EXPECT_TRUE(target.IsEmpty());
}

TEST_F(AccObjectPropertiesTest, NavigationSendsTheStartElementAndEmptiesTheTargetAtAnEdge) {
    AccObject target;
    EXPECT_TRUE(panel_.Navigate(NAVDIR_FIRSTCHILD, nullptr, target));
    // With no start given, the start element goes out as a VT_I4 of 0, CHILDID_SELF.
    EXPECT_EQ(tree().Value(AccTreeValue::kLastFlags), NAVDIR_FIRSTCHILD);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementType), VT_I4);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementValue), 0);
    EXPECT_EQ(target.ChildId(), 1);
    EXPECT_EQ(target.Name(), "乙一");

    AccObject next;
    // Starting from 乙一 sends its child id 1, and its next sibling is 乙二.
    EXPECT_TRUE(panel_.Navigate(NAVDIR_NEXT, &target, next));
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementValue), 1);
    EXPECT_EQ(next.Name(), "乙二");

    EXPECT_TRUE(panel_.Navigate(NAVDIR_LASTCHILD, nullptr, next));
    EXPECT_EQ(next.ChildId(), 0) << "an object answered as an object";
    EXPECT_EQ(next.Name(), "乙四");

    AccObject edge = root_.Copy();
    // 乙一 is the first child, so nothing comes before it: the call fails and empties the target,
    // which held a copy of the root.
    EXPECT_FALSE(panel_.Navigate(NAVDIR_PREVIOUS, &target, edge));
    EXPECT_TRUE(edge.IsEmpty());

    AccObject empty;
    panel_.Navigate(NAVDIR_NEXT, &empty, edge);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementType), VT_ERROR) << "sent as omitted";
}

TEST_F(AccObjectPropertiesTest, SelectSendsFlagsAndElement) {
    root_.Select(SELFLAG_TAKEFOCUS);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastFlags), SELFLAG_TAKEFOCUS);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementType), VT_I4);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementValue), 0);
    root_.Select(SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION, &simple_);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastFlags), SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementValue), 1);
    AccObject empty;
    root_.Select(SELFLAG_TAKEFOCUS, &empty);
    EXPECT_EQ(tree().Value(AccTreeValue::kLastElementType), VT_ERROR);
    EXPECT_EQ(tree().Calls(AccMember::kAccSelect), 3);
}

TEST_F(AccObjectPropertiesTest, HitTestTellsSelfSimpleChildrenAndObjects) {
    struct Case {
        int32_t x, y;
        bool found;
        int32_t childId;
        const char* name;
    };
    // 乙 spans 150–250 both ways. 乙四 covers 200–220, so 205,205 lands on it. 乙一 covers 160–170.
    // 240,170 lies in 乙 but outside every child box. 50,50 lies outside the root's 100–400 by
    // 100–300.
    const Case cases[] = {
        {205, 205, true, 0, "乙四"},  // a child with an object of its own
        {165, 165, true, 1, "乙一"},  // a simple child of 乙
        {240, 170, true, 0, "乙"},    // on 乙 but on none of its children
        {50, 50, false, 0, "窗口"},   // nowhere: the target keeps the root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccObject target = root_.Copy();
        EXPECT_EQ(panel_.HitTest(c.x, c.y, target), c.found);
        EXPECT_EQ(target.ChildId(), c.childId);
        EXPECT_EQ(target.Name(), c.name);
    }
    tree().SetMisbehaviour(kAccOddAnswerTypes);
    AccObject target = root_.Copy();
    EXPECT_FALSE(panel_.HitTest(165, 165, target)) << "a text answer";
    EXPECT_EQ(target.Name(), "窗口");
}

TEST_F(AccObjectPropertiesTest, DefaultActionWindowAndRawObjects) {
    simple_.DoDefaultAction();
    EXPECT_EQ(tree().Calls(AccMember::kAccDoDefaultAction), 1);
    EXPECT_EQ(simple_.Window(), window()) << "a simple child has its container's window";
    EXPECT_EQ(panel_.Window(), window());

    AccHolder parent = OwnOf(panel_), own;
    // For a simple child, parent gets the container and own is emptied. For a full object, parent
    // is emptied and own gets the object.
    simple_.RawObjects(parent, own);
    EXPECT_EQ(parent.Identity().get(), OwnOf(root_).Identity().get());
    EXPECT_TRUE(own.empty()) << "the old content is released";
    panel_.RawObjects(parent, own);
    EXPECT_TRUE(parent.empty());
    EXPECT_EQ(own.Identity().get(), OwnOf(panel_).Identity().get());
}

}  // namespace
