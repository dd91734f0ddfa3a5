// Makes the control object for a layout entry, by its kind.
#pragma once

#include <memory>

#include "framework/ui/control.h"

std::unique_ptr<Control> MakeControl(Form& form, const ControlLayout& layout);
