/*
 * Smoke tests that list a three-element tree in-process and from a server process. They check
 * names and print the call, interface query and reference counters for a reader to inspect.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/accessibility/served_tree.h"
#include "toolkit/accessibility/element_listing.h"

namespace {

using Smoke = InProcessTreeTest;

TEST_F(Smoke, ListsInProcess) {
    Load(
        "object name=root\n> object name=A role=9\n>> simple name=B role=43 box=1,2,3,4\n> simple "
        "name=C");
    std::vector<ElementInfo> list;
    // The root object itself is not in the list, only its descendants.
    ASSERT_TRUE(ListAccessibleElements(window(), list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[1].name, "B");
    EXPECT_EQ(list[2].name, "C");
    printf("calls %ld qi %ld refs %ld\n", tree().TotalCalls(),
           tree().Calls(AccMember::kQueryInterface), tree().OutstandingReferences());
}

using SmokeRemote = RemoteTreeTest;

TEST_F(SmokeRemote, ListsCrossProcess) {
    RemoteTree remote;
    ASSERT_TRUE(
        remote.Start("object name=root\n> object name=A role=9\n>> simple name=签到 role=43 "
                     "box=1,2,3,4\n> simple name=C"));
    std::vector<ElementInfo> list;
    ASSERT_TRUE(ListAccessibleElements(remote.window(), list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].name, "签到");
    printf("calls %ld qi %ld refs %ld\n", remote.Value(AccTreeValue::kTotalCalls),
           remote.Calls(AccMember::kQueryInterface), remote.OutstandingReferences());
    // Prints the call count of every member index below kCount, as index:count.
    for (int m = 0; m < (int)AccMember::kCount; ++m)
        printf("%d:%ld ", m, remote.Calls((AccMember)m));
    printf("\n");
    list.clear();
    // The reference count is printed again after the records are cleared.
    printf("refs after %ld\n", remote.OutstandingReferences());
}

}  // namespace
