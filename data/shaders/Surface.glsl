// Every material. The renderer defines what a surface needs (see DefinitionsFor), and the rest is left out.
#ifdef VERTEX
uniform mat4 toClip, toMapping;
uniform vec3 origin, eye;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
out vec3 normal, toEye, mapped;

void main() {
    normal = vertexNormal;
    toEye = eye - (origin + position);
    mapped = (toMapping * vec4(position, 1)).xyz;
    gl_Position = toClip * vec4(origin + position, 1);
}
#else
#define PLANAR 0
#define FINITE_CYLINDRICAL 2
#define CUBICAL 3
#define AUTOMATIC_ADAPTIVE 4
#define MANUAL_ADAPTIVE 5
#define INFINITE_CYLINDRICAL 8
#define GLOBE 100
const float kPi = 3.14159265;

uniform vec3 ambientLight, toLight[LIGHTS], halfway[LIGHTS], diffuseLight[LIGHTS], specularLight[LIGHTS];
uniform vec3 ambient, diffuse, specular, emissive, sheen;
uniform float exponent, anisotropy, transparency, opacity, clarity, sheenExponent, side;
uniform sampler2D mapDiffuse, mapSpecular, mapGlossiness, mapAnisotropy, mapTransparency, mapOcclusion;
uniform sampler2D mapClarity, mapNormal, mapHeight, mapOpacity, mapEmissive, mapFlakes, environment;
uniform mat4 toTile;
uniform vec2 repeats;
uniform float bump, normalStrength, flakeRepeat;
uniform vec3 reflectivity;    // Facing the eye, edge on, and the exponent between them.
uniform vec3 reflectionTone;  // Blur, contrast, saturation.
uniform vec3 reflectionCurve; // From, to, and whether it applies.
in vec3 normal, toEye, mapped;
out vec4 result;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// The arc tangent of y over x, both positive, in half turns: right to 0.06 degrees, and much
// cheaper than the built-in one without a graphics card.
float QuarterTurn(float y, float x) {
    float t = (y - x) / (y + x + 1e-20), square = t * t;
    return 0.25 + t * (0.316833 + square * (-0.091893 + square * 0.025060));
}

// Longitude and latitude in half turns. The seam lies at the back, along +y.
float Longitude(vec3 p) {
    float fromAxis = QuarterTurn(abs(p.x), abs(p.y));
    return (p.y > 0 ? 1 - fromAxis : fromAxis) * (p.x < 0 ? -1 : 1);
}
float Latitude(vec3 p) { return QuarterTurn(abs(p.z), length(p.xy)) * sign(p.z); }
vec2 OnGlobe(vec3 p) { return vec2(0.5 + 0.5 * Longitude(p), 0.5 - Latitude(p)); }

#ifdef MAPPING
// Onto the nearest of `sides` upright planes, or onto the top or the bottom.
vec2 OnPlanes(vec3 p, float sides) {
    if (abs(normal.z) > length(normal.xy))
        return vec2(p.x, p.y * sign(normal.z)) / kPi;
    float angle = round(Longitude(normal) * sides / 2) * 2 * kPi / sides;
    return vec2(dot(p.xy, vec2(cos(angle), sin(angle))), p.z) / kPi;
}

// The geometry brings no coordinates of its own, so the UV mapping is spherical too.
vec2 Coordinates(vec3 p) {
#if MAPPING == PLANAR
    return p.xz / kPi;
#elif MAPPING == CUBICAL
    return OnPlanes(p, 4);
#elif MAPPING == AUTOMATIC_ADAPTIVE
    return OnPlanes(p, 8);
#elif MAPPING == MANUAL_ADAPTIVE
    return OnPlanes(p, 6);
#elif MAPPING == FINITE_CYLINDRICAL
    return abs(normal.z) > length(normal.xy) ? p.xy / kPi : vec2(Longitude(p), p.z / kPi);
#elif MAPPING == INFINITE_CYLINDRICAL
    return vec2(Longitude(p), p.z / kPi);
#else
    return vec2(Longitude(p), Latitude(p));
#endif
}

// The surface's directions along which the picture's s and t grow.
mat2x3 Tangents(vec3 n, vec2 uv) {
    vec3 acrossY = cross(dFdy(mapped), n), acrossX = cross(n, dFdx(mapped));
    mat2x3 tangents = outerProduct(acrossY, dFdx(uv)) + outerProduct(acrossX, dFdy(uv));
    float longest = max(dot(tangents[0], tangents[0]), dot(tangents[1], tangents[1]));
    return tangents * (sign(dot(acrossY, dFdx(mapped))) * inversesqrt(longest + 1e-30));
}
#endif

void main() {
    vec3 n = normalize(normal) * side, v = normalize(toEye);
    vec3 base = vec3(1), highlight = specular, glow = emissive, metal = sheen;
    float sharpness = exponent, grain = anisotropy, clear = transparency, solid = opacity, limpid = clarity;

#ifdef MAPPING
#if MAPPING == GLOBE
    vec2 uv = OnGlobe(mapped);
#else
    vec2 uv = (toTile * vec4(Coordinates(mapped), 0, 1)).xy;
#endif
    float covered = 1;
#ifdef DECAL
    vec2 inside = max(repeats, step(abs(uv - 0.5), vec2(0.5)));
    covered = inside.x * inside.y;
#endif
#ifdef DIFFUSE_MAP
    vec4 texel = texture(mapDiffuse, uv);
    base = mix(base, texel.rgb, texel.a * covered);
#endif
#ifdef OCCLUSION_MAP
    base *= Brightness(texture(mapOcclusion, uv).rgb);
#endif
#ifdef SPECULAR_MAP
    highlight = texture(mapSpecular, uv).rgb;
#endif
#ifdef GLOSSINESS_MAP
    sharpness = exp2(1 + 8 * Brightness(texture(mapGlossiness, uv).rgb));
#endif
#ifdef ANISOTROPY_MAP
    grain = Brightness(texture(mapAnisotropy, uv).rgb);
#endif
#ifdef TRANSPARENCY_MAP
    clear = Brightness(texture(mapTransparency, uv).rgb);
#endif
#ifdef CLARITY_MAP
    limpid = Brightness(texture(mapClarity, uv).rgb);
#endif
#ifdef OPACITY_MAP
    vec4 mask = texture(mapOpacity, uv);
    solid = Brightness(mask.rgb) * mask.a;
#endif
#ifdef EMISSIVE_MAP
    vec4 lit = texture(mapEmissive, uv);
    glow = lit.rgb * lit.a;
#endif
#ifdef FLAKES_MAP
    metal *= 0.6 + 1.2 * texture(mapFlakes, uv * flakeRepeat).rgb;
#endif
#if defined(NORMAL_MAP) || defined(HEIGHT_MAP)
    vec2 tilt = vec2(0);
#ifdef NORMAL_MAP
    vec4 bent = texture(mapNormal, uv);
    tilt += (bent.xy * 2 - 1) * vec2(1, -1) * (normalStrength * bent.a);
#endif
#ifdef HEIGHT_MAP
    const float kStep = 1.0 / 400;
    vec2 ahead = vec2(Brightness(texture(mapHeight, uv + vec2(kStep, 0)).rgb),
                      Brightness(texture(mapHeight, uv + vec2(0, kStep)).rgb));
    tilt += (Brightness(texture(mapHeight, uv).rgb) - ahead) * (12 * bump * covered);
#endif
    n = normalize(n + Tangents(n, uv) * tilt);
#endif
#endif

#ifdef ANISOTROPY
    vec3 east = normalize(vec3(-n.y, n.x, 1e-4));
    vec3 along = (east * cos(grain * kPi) + cross(n, east) * sin(grain * kPi)) * step(1e-3, grain);
#endif
    // White or grey lights are summed as single numbers, which takes a third of the work.
#ifdef GREY_LIGHTS
#define TONE(color) color.x
    float scattered = 0, mirrored = 0, wide = 0;
#else
#define TONE(color) color
    vec3 scattered = vec3(0), mirrored = vec3(0), wide = vec3(0);
#endif
    for (int i = 0; i < LIGHTS; ++i) {
        float facing = max(dot(n, toLight[i]), 0), away = 1 - dot(n, halfway[i]);
#ifdef ANISOTROPY
        away -= 0.45 * dot(along, halfway[i]) * dot(along, halfway[i]);
#endif
        scattered += TONE(diffuseLight[i]) * facing;
        // Close to the cosine to the power of the sharpness, and far cheaper without a graphics card.
        float peak = max(1 - away * sharpness * 0.25, 0);
        peak *= peak;
        mirrored += TONE(specularLight[i]) * (peak * peak * min(facing * 6, 1));
#ifdef SHEEN
        wide += TONE(diffuseLight[i]) * (facing * exp(-away * sheenExponent));
#endif
    }
    vec3 body = base * (ambient * ambientLight + diffuse * scattered) + metal * wide;
    vec3 shine = highlight * mirrored + glow;
    float alpha = 1;

#ifdef SEE_THROUGH
    // A wall is thicker to the eye near its edge.
    float through = clear * mix(0.4, 1, limpid) * mix(0.6, 1, sqrt(abs(dot(n, v))));
    alpha = 1 - sqrt(mix(through, clear, clear * clear * limpid));
    body = mix(body, vec3(0.9), clear * (1 - limpid) * 0.6) * alpha;
#endif
#ifdef MIRROR
    vec3 seen = textureLod(environment, OnGlobe(reflect(-v, n)), reflectionTone.x).rgb;
    seen = mix(seen, smoothstep(reflectionCurve.x, reflectionCurve.y, seen), reflectionCurve.z);
    seen = max((mix(vec3(Brightness(seen)), seen, reflectionTone.z) - 0.5) * reflectionTone.y + 0.5, 0);
    float share = mix(reflectivity.x, reflectivity.y, pow(clamp(1 - dot(n, v), 1e-4, 1), reflectivity.z));
    body = mix(body, seen, share);
    alpha = mix(alpha, 1, share);
#endif
    result = vec4(body + shine * (side > 0 ? 1 : 0.3), alpha) * solid;
}
#endif
