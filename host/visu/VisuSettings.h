#pragma once

// The switches of the visualization, from the setting repository "RenderingOptionsSettings".

class VYRVisBaseEnv {
public:
    /// Whether the new visualization runs, which draws physical materials only.
    static bool IsNewVisu();
    /// Whether geometry may bring its own texture coordinates.
    static bool IsUnwrapSHM();
};

/// The shader mode in which car-paint and real-time materials are drawn by their effects.
inline constexpr int kEffectShaderMode = 1;
int VYRGetShaderMode();
/// Whether effect files can be used.
bool CgFXLibPresent();
