// The parameters of the shader type "vyr_plastic".

float4 DiffuseColor < string UIWidget = "Color"; > = {0.85, 0.45, 0.1, 1};
float SpecularStrength < float UIMin = 0; float UIMax = 1; > = 0.5;
float SpecularExponent < float UIMin = 1; float UIMax = 128; > = 40;
float Glossy < float UIMin = 0; float UIMax = 1; > = 1;
texture DiffuseMap;

float MapSize = 100;

technique Main { pass Shade {} }
