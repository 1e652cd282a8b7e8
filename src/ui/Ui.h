#pragma once

// Everything that a panel's layout is made of.

#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Canvas.h"
#include "ui/Motions.h"
#include "ui/Panel.h"
#include "ui/widgets/Box.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Dialog.h"
#include "ui/widgets/Dropdown.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Joystick.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Pinned.h"
#include "ui/widgets/Scroll.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/TextInput.h"
