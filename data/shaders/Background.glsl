// What lies behind the geometry, in one pass over the picture: a gradient for the sky and, when GROUND is
// defined, a grid that fades into it, with a soft shadow under each object. Each pixel's ray from the eye
// is followed down to the ground.
#ifdef VERTEX
uniform mat4 fromClip;
uniform vec4 top, bottom;
noperspective out vec4 far;
out vec4 sky;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    sky = vec4(mix(top.rgb, bottom.rgb, corner.y), 1);
    gl_Position = vec4(corner * 2 - 1, 1, 1);
    far = fromClip * gl_Position;
}
#else
noperspective in vec4 far;
in vec4 sky;
out vec4 result;

#ifdef GROUND
const float kReach = 2.2; // In radii of the scene.
uniform vec3 eye;
uniform vec4 place; // The middle, the ground's height and the scene's radius.
uniform vec4 color, gridColor, shadowColor;
uniform vec4 shadows[SHADOWS];

void main() {
    vec3 ray = far.xyz / far.w - eye;
    float along = (place.z - eye.z) / min(ray.z, -1e-6);
    vec2 offset = (eye.xy + ray.xy * along - place.xy) / place.w;
    vec2 cell = offset * 3;
    vec2 toLine = abs(fract(cell) - 0.5) / (fwidth(cell) + 0.008);
    vec3 ground = mix(gridColor.rgb, color.rgb, 0.45 + 0.55 * min(min(toLine.x, toLine.y), 1));
    for (int i = 0; i < SHADOWS; ++i) {
        vec2 fromMiddle = (place.xy + offset * place.w - shadows[i].xy) / shadows[i].z;
        float shade = max(1 - 0.6 * dot(fromMiddle, fromMiddle), 0);
        ground = mix(ground, shadowColor.rgb, shade * shade * shadows[i].w * shadowColor.a);
    }
    float fade = ray.z < 0 ? clamp(1.5 - 1.5 * dot(offset, offset) / (kReach * kReach), 0, 1) : 0;
    result = vec4(mix(sky.rgb, ground, fade), 1);
}
#else
void main() { result = sky; }
#endif
#endif
