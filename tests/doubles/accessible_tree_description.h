// Reading the text description of an accessible tree (the format is given
// in accessible_tree.h).
#pragma once

#include <string>
#include <vector>

#include "tests/doubles/accessible_tree.h"

struct DescribedElement {
    int depth = 0;  // 0 for the root
    int line = 0;   // the entry's number in the text, from 1, for messages
    AccNodeSpec spec;
};

// The elements in text order; false with a message naming the entry when
// the text does not describe a tree.
bool ParseTreeDescription(const std::string& text, std::vector<DescribedElement>& elements,
                          std::string* error);
