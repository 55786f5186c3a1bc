#pragma once

// The classic dialog toolkit as a whole.

#include "host/widgets/Notify.h"
#include "host/widgets/PreviewManager.h"
#include "host/widgets/dialog/Colors.h"
#include "host/widgets/dialog/Controls.h"
#include "host/widgets/dialog/Frames.h"
#include "host/widgets/dialog/RenderingControls.h"
#include "host/widgets/dialog/ShaderEditor.h"
#include "host/widgets/dialog/StateCommand.h"
