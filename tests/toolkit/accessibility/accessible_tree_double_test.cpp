// The description format of the accessible tree double, which the classroom
// client double and its scenarios are written in.
#include <gtest/gtest.h>

#include <string>

#include "tests/doubles/accessible_tree.h"

namespace {

// One description exercises the whole format, and all of it loads. It has a '#' comment line, a
// CRLF line end, ';' as a second entry separator on one line, spaces before and between '>' marks,
// and a blank last line. The result is exactly four nodes, numbered in entry order.
TEST(AccessibleTreeDescription, ReadsEveryKindAndProperty) {
    AccessibleTree tree;
    std::string error;
    ASSERT_TRUE(
        tree.Load("# a comment\n"
                  "object name=课堂 role=9 box=1,2,3,4\r\n"
                  "> simple name=\"签到 \\\"按钮\\\"\" role=43 state=0x80000001; > object "
                  "numbered count=7 focus=self selection=many topic=-3\n"
                  "  > > loop 2\n"
                  "\n",
                  &error))
        << error;
    ASSERT_EQ(tree.NodeCount(), 4);
    EXPECT_EQ(tree.Node(0).name, "课堂");
    // The fourth number of box is the height.
    EXPECT_EQ(tree.Node(0).height, 4);
    EXPECT_EQ(tree.Node(1).kind, AccNodeSpec::Kind::kSimple);
    // A backslash-quote inside a quoted value gives a plain quote, and the space inside the quotes
    // stays part of the name.
    EXPECT_EQ(tree.Node(1).name, "签到 \"按钮\"");
    EXPECT_EQ(tree.Node(1).state, static_cast<int32_t>(0x80000001));
    EXPECT_TRUE(tree.Node(2).numbered);
    // count sets the reported child count, not the real one: node 2 has only the loop below it.
    EXPECT_EQ(tree.Node(2).reportedChildCount, 7);
    EXPECT_EQ(tree.Node(2).selection, "many");
    EXPECT_EQ(tree.Node(2).helpTopic, -3);
    EXPECT_EQ(tree.Node(3).kind, AccNodeSpec::Kind::kLoop);
    EXPECT_EQ(tree.Node(3).loopLevels, 2);
}

// The byte before each backslash opens a double-byte character, so the backslash is its second
// byte and escapes nothing. It escapes neither the 'x' in the quoted name nor the end of the
// unquoted value.
TEST(AccessibleTreeDescription, KeepsDoubleByteCharactersWhoseSecondByteIsABackslash) {
    AccessibleTree tree;
    ASSERT_TRUE(tree.Load("object name=\"\x81\\x\" value=\x81\\"));
    EXPECT_EQ(tree.Node(0).name, "\x81\\x");
    EXPECT_EQ(tree.Node(0).value, "\x81\\");
}

TEST(AccessibleTreeDescription, NamesTheEntryInError) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "no root element"},
        {"simple name=a", "entry 1: the root must be an object"},
        {"> object", "entry 1: the first element is the root"},
        {"object\nobject", "entry 2: a second root"},
        {"object\n>> object", "entry 2: deeper than the element before it allows"},
        {"object\n> simple\n>> simple", "entry 3: cannot be placed"},
        {"object\n> loop 2", "entry 2: cannot be placed"},
        {"object\n> loop", "entry 2: loop needs a number of levels of 1 or more"},
        {"object name=\"open", "entry 1: unclosed quote"},
        {"object role=x", "entry 1: bad value: role=x"},
        {"object box=1,2,3", "entry 1: bad value: box=1,2,3"},
        {"object colour=red", "entry 1: unknown property: colour"},
        {"thing", "entry 1: unknown kind: thing"},
    };
    for (const auto& c : cases) {
        AccessibleTree tree;
        // A new tree already has node 0. Naming it first lets the last check show that a failed
        // Load changes nothing.
        tree.Node(0).name = "kept";
        std::string error;
        EXPECT_FALSE(tree.Load(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(tree.Node(0).name, "kept") << "the tree stays as it was";
    }
}

}  // namespace
