// Flattening the accessibility tree below a window into element records, in
// depth-first pre-order.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/accessibility/acc_object.h"

// An element's bounding box in screen pixels.
struct ElementBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// One listed element. The numbers are plain signed decimal texts.
struct ElementInfo {
    std::string childCount;
    std::string childId;  // "0" for an element with an object of its own
    std::string description;
    std::string name;  // "NAMELESS" when the element has none
    std::string stateText;
    std::string roleText;
    std::string value;
    std::string position;  // "左：" left " 顶：" top
    ElementBox box;
    std::string defaultAction;
    std::string state;
    std::string role;
    std::string reserved;  // always empty
    std::string size;      // "宽：" width " 高：" height
};

// The walk stops going deeper than this many levels below the window, and
// after examining this many elements, so that a tree whose children lead
// back to their ancestors ends. An element whose object is one of its own
// ancestors is left out with everything below it.
constexpr int kMaxListingDepth = 256;
constexpr int kMaxListedElements = 20000;

// Replaces the list with the elements below the window (not the window's
// own object). A filter is a text of decimal numbers, each followed by "|"
// ("10|42|"); an element is listed only when its role (its whole state
// value) is among them. A given filter, even an empty one, is applied; an
// omitted one is not. With skipInvisible an element whose state is exactly
// 0x8000 or 0x8001 is left out together with everything below it.
// False, with an empty list, when the window has no accessible object.
bool ListAccessibleElements(HWND window, std::vector<ElementInfo>& list,
                            const std::optional<std::string>& roleFilter = std::nullopt,
                            const std::optional<std::string>& stateFilter = std::nullopt,
                            bool skipInvisible = false);

// Appends the records of the elements and of everything below them, for
// filters prepared with a leading "|" (nullopt: no filter).
void ListElementsRecursive(const std::optional<std::string>& roleFilter,
                           const std::optional<std::string>& stateFilter, bool skipInvisible,
                           std::vector<ElementInfo>& list, std::vector<AccObject>& elements);

// The record of one element, every property read once.
ElementInfo MakeElementRecord(AccObject& element);
// The same, for a state, role and child count the caller has read already.
ElementInfo MakeElementRecord(AccObject& element, int32_t state, int32_t role, int32_t childCount);
