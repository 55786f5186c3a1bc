// The parameters of the shader type "mia_phen_material".

float4 DiffuseColor < string UIWidget = "Color"; > = {0.25, 0.45, 0.7, 1};
float DiffuseStrength < float UIMin = 0; float UIMax = 1; > = 0.8;
float4 SpecularColor < string UIWidget = "Color"; > = {1, 1, 1, 1};
float SpecularStrength < float UIMin = 0; float UIMax = 1; > = 0.7;
float SpecularExponent < float UIMin = 1; float UIMax = 128; > = 60;
float ReflectionStrength < float UIMin = 0; float UIMax = 1; > = 0.2;
float Transparency < float UIMin = 0; float UIMax = 1; > = 0;
texture DiffuseMap;
texture NormalMap;
float BumpHeight < float UIMin = 0; float UIMax = 1; > = 0.5;

float MapSize = 100;

technique Main { pass Shade {} }
