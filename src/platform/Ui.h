#pragma once

// Everything that a screen is made of.

#include "platform/actions/Actions.h"
#include "platform/layout/Layout.h"
#include "platform/scene/Cutout.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/text/DigitText.h"
#include "platform/text/RichText.h"
#include "platform/text/Text.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/LoadingBar.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
