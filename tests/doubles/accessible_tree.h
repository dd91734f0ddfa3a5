// A test double of an accessibility server: a tree of accessible elements
// that any window serves through WM_GETOBJECT, in-process or, through
// accessible_tree_server.exe, from a process of its own. It counts every call
// it receives and every reference it hands out and gets back, and it can be
// told to misbehave.
//
// In-process:
//
//     AccessibleTree tree;
//     std::string error;
//     ASSERT_TRUE(tree.Load("object name=课堂\n> simple name=签到 role=43 box=500,300,80,31",
//                           &error)) << error;
//     // in the window procedure of any window of this thread:
//     LRESULT result;
//     if (tree.HandleMessage(window, message, wParam, lParam, &result)) return result;
//     ...
//     EXPECT_EQ(tree.OutstandingReferences(), 0);
//
// The tree lives on the thread that made it, which must have COM initialised
// as a single-threaded apartment and must dispatch its messages while
// another process calls it. Destroying the tree disconnects every object it
// handed out; calls that still arrive get RPC_E_DISCONNECTED.
//
// From another process: accessible_tree_server.exe (see its source for the
// options) serves a described tree from a window of its own, and answers the
// control messages below, which HandleMessage answers in-process too:
//
//     QueryAccessibleTree(window, AccTreeValue::kOutstandingReferences)
//
// Description format. One element per line; a ";" outside quotes also ends
// an element, so that a whole tree fits on a command line. Blank lines and
// lines starting with "#" are skipped. An element is
//
//     [">" ...] kind [property ...]
//
// The number of ">" marks is the element's depth: the first element, with
// none, is the root (the window's own object, which must be an object); an
// element with n marks is the next child of the last element with n - 1.
// Marks may be separated by blanks. Kinds:
//
//     object     a full object, with an accessible object of its own, handed
//                out in the child enumeration as VT_DISPATCH
//     simple     a simple child: its container answers for it by child id
//                (its position among the container's children, from 1); it
//                has no children
//     loop N     an entry that hands out the object of the element N levels
//                up (1: the container itself), making a cycle
//
// Properties, as key=value (a value in double quotes may hold blanks and ";",
// with \" and \\ for a quote and a backslash; texts are GBK bytes, as every
// program text):
//
//     name= value= description= action= help= shortcut=   the texts of
//                accName, accValue, accDescription, accDefaultAction, accHelp
//                and accKeyboardShortcut (an empty text answers S_FALSE)
//     role=N state=N topic=N   accRole, accState, accHelpTopic (decimal or 0x hex)
//     box=L,T,W,H              accLocation, in screen pixels; accHitTest uses it
//     count=N                  accChildCount answers N whatever the children
//     numbered                 (object) enumerated by its child id, not as an
//                              object; accChild of the id gives the object
//     focus=self|N             accFocus: the element itself or child N
//     selection=self|N|many    accSelection; many: an enumerator of the
//                              children whose state has 0x2 (selected)
//
// Example, a classroom window with a sign-in button inside a panel:
//
//     object name=课堂 role=9 box=100,50,800,600
//     > object name=面板 role=20 box=100,50,800,600
//     >> simple name=签到 role=43 box=500,300,80,31 action=点击
//     > simple name=标题 role=41
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The members a caller can reach, each counted on its own.
enum class AccMember : int {
    kQueryInterface,
    kGetTypeInfoCount,
    kGetTypeInfo,
    kGetIDsOfNames,
    kInvoke,
    kAccParent,
    kAccChildCount,
    kAccChild,
    kAccName,
    kAccValue,
    kAccDescription,
    kAccRole,
    kAccState,
    kAccHelp,
    kAccHelpTopic,
    kAccKeyboardShortcut,
    kAccFocus,
    kAccSelection,
    kAccDefaultAction,
    kAccSelect,
    kAccLocation,
    kAccNavigate,
    kAccHitTest,
    kAccDoDefaultAction,
    kPutAccName,
    kPutAccValue,
    kNext,
    kSkip,
    kReset,
    kClone,
    kOleWindow,  // IOleWindow of the root, which gives the serving window
    kCount
};

// One element of a tree as it is described.
struct AccNodeSpec {
    enum class Kind { kObject, kSimple, kLoop };
    Kind kind = Kind::kObject;
    std::string name, value, description, defaultAction, help, keyboardShortcut;
    int32_t role = 0, state = 0, helpTopic = 0;
    int32_t left = 0, top = 0, width = 0, height = 0;
    std::optional<int32_t> reportedChildCount;  // count=
    bool numbered = false;
    int loopLevels = 1;     // loop N
    std::string focus;      // "", "self" or a child id
    std::string selection;  // "", "self", a child id or "many"
};

// Ways to misbehave, to be combined.
enum AccMisbehaviour : unsigned {
    kAccBehaveWell = 0,
    // Every member call (IAccessible, IDispatch, IEnumVARIANT) fails with
    // E_FAIL; QueryInterface still works and WM_GETOBJECT is still answered.
    kAccFailEveryCall = 1,
    // Answers of unexpected VARIANT types: accRole as a text ("role"),
    // accState as a VT_R8 of the unsigned state, accFocus, accSelection,
    // accHitTest and accNavigate as a text ("?"); in the child enumeration
    // numbered entries as VT_I2 and objects as VT_UNKNOWN.
    kAccOddAnswerTypes = 2,
    // Every object handed out is a new COM object for its element, so that
    // no two hand-outs are the same object (a loop is then endless and
    // cannot be told by identity).
    kAccFreshObjects = 4,
    // Every call (QueryInterface too) first dispatches the messages waiting
    // in the serving thread's queue, as COM's modal loop does on Windows for
    // a caller waiting on another process; an in-process caller's posted
    // messages and timer ticks then run inside its calls.
    kAccDispatchMessages = 8,
};

// What a control message asks for; the members' own counts come first.
enum class AccTreeValue : int {
    kTotalCalls = static_cast<int>(AccMember::kCount),  // every call but QueryInterface
    kOutstandingReferences,
    kLastFlags,         // the flags of the last accSelect, the direction of the last accNavigate
    kLastElementType,   // the VARTYPE of their element argument
    kLastElementValue,  // its lVal when it is VT_I4
};

// Control messages a serving window answers (WM_APP range).
constexpr UINT kAccTreeQueryMessage = WM_APP + 0x3A0;  // wParam: AccTreeValue or AccMember
constexpr UINT kAccTreeResetMessage = WM_APP + 0x3A2;  // zeroes the call counts

class AccessibleTree {
public:
    // A root object with no properties and no children.
    AccessibleTree();
    ~AccessibleTree();
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;

    // Replaces the tree with a description; false, with the tree as it was and
    // a message naming the entry in error, when it does not parse.
    bool Load(const std::string& description, std::string* error = nullptr);
    // Adds an element as the last child of parent (0 is the root); its number,
    // or -1 when the parent cannot have children or a loop leads nowhere.
    int Add(int parent, const AccNodeSpec& spec);
    // An element's description, to change before it is served.
    AccNodeSpec& Node(int node);
    int NodeCount() const;

    void SetMisbehaviour(unsigned flags);
    // Called inside every counted call (see TotalCalls), with the total so
    // far; the serving thread's own work can be timed by it. Empty: none.
    void SetCallHook(std::function<void(long totalCalls)> hook);

    // The answer to WM_GETOBJECT from the window: the root for OBJID_WINDOW
    // and OBJID_CLIENT, 0 for other object ids. The root then gives that
    // window through IOleWindow.
    LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam);
    // WM_GETOBJECT and the control messages; true when the message was one.
    bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // HandleMessage for that window, as a window's message handler (the
    // shape of TestWindow's); the tree must outlive it.
    std::function<bool(UINT message, WPARAM, LPARAM, LRESULT& result)> HandlerFor(HWND window);

    long Calls(AccMember member) const;
    // Every call received but QueryInterface; members reached through
    // IDispatch::Invoke count once, as the Invoke.
    long TotalCalls() const;
    // References held by callers: every reference handed out and not yet
    // given back, to every object of the tree.
    long OutstandingReferences() const;
    // The totals, and what the last accSelect or accNavigate received.
    long Value(AccTreeValue value) const;
    void ResetCounters();

    struct Core;

private:
    std::unique_ptr<Core> core_;
};

// Asks a serving window, in this process or another, for a count.
long QueryAccessibleTree(HWND window, AccTreeValue value);
long QueryAccessibleTree(HWND window, AccMember member);
