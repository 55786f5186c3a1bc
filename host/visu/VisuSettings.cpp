/*
 * Reads each switch from the repository anew at every call, so nothing is cached here.
 */
#include "host/visu/VisuSettings.h"

#include "host/core/Catalogs.h"

namespace {

// `value` comes in as the default, and goes back unchanged when there is no repository.
int Setting(const char* key, int value) {
    if (const auto* settings = VYRSettingRepository::GetRepository("RenderingOptionsSettings"))
        settings->ReadSetting(key, value);
    return value;
}

} // namespace

bool VYRVisBaseEnv::IsNewVisu() { return Setting("NewVisualization", 0); }
bool VYRVisBaseEnv::IsUnwrapSHM() { return Setting("Unwrap", 0); }
int VYRGetShaderMode() { return Setting("ShaderMode", kEffectShaderMode); }
bool CgFXLibPresent() { return Setting("EffectFiles", 1); }
