// Car paint: a base coat with metal flakes under a clear coat. The editor titles the floats and the
// colours by their order, so add new ones at the end.

float VYRRmaCptDiffuseStrength < float UIMin = 0; float UIMax = 1; > = 0.8;
float VYRRmaCptSpecularStrength < float UIMin = 0; float UIMax = 2; > = 0.8;
float VYRRmaCptSpecularExponent < float UIMin = 0; float UIMax = 200; > = 120;
float VYRRmaCptReflectionStrength < float UIMin = 0; float UIMax = 1; > = 0.8;
float VYRRmaCptFresnelMax < float UIMin = 0; float UIMax = 1; > = 1;
float VYRRmaCptFresnelMin < float UIMin = 0; float UIMax = 1; > = 0.1;
float VYRRmaCptFresnelExponent < float UIMin = 0; float UIMax = 10; > = 3;
float VYRRmaCptBumpHeight < float UIMin = 0; float UIMax = 2; > = 0.1;
float VYRRmaCptBumpRepeatU < float UIMin = 0; float UIMax = 20; > = 4;
float VYRRmaCptBumpRepeatV < float UIMin = 0; float UIMax = 20; > = 4;
float VYRRmaCptBrdfStrength < float UIMin = 0; float UIMax = 2; > = 0.6;
float VYRRmaCptBrdfExponent < float UIMin = 0; float UIMax = 40; > = 6;
float VYRRmaCptEnvironmentContrast < float UIMin = 0; float UIMax = 2; > = 1;
float VYRRmaCptEnvironmentSaturation < float UIMin = 0; float UIMax = 2; > = 1;
float VYRRmaCptFlakeScale < float UIMin = 0; float UIMax = 20; > = 3;

float4 VYRRmaCptAmbientColor < string UIWidget = "Color"; > = {0.1, 0.02, 0.14, 1};
float4 VYRRmaCptDiffuseColor < string UIWidget = "Color"; > = {0.3, 0.05, 0.45, 1};
float4 VYRRmaCptSpecularColor < string UIWidget = "Color"; > = {1, 1, 1, 1};
float4 VYRRmaCptBrdfColor < string UIWidget = "Color"; > = {0.9, 0.35, 0.8, 1};

texture VYRRmaCptPaintMap < string ResourceName = "VYRRmaCpt2DPaintMapNoise.dds"; >;
texture VYRRmaCptNormalMap < string ResourceName = "VYRRmaCpt2DNormalMapOrangeSkin.dds"; >;
texture VYRRmaCptReflectionMap;

technique Main { pass Shade {} }
