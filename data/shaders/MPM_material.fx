// The shader type "MPM_material". Its slots reach the renderer through the host's translation.

technique Main { pass Shade {} }
